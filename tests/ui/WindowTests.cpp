/*
 * Checks the window as a whole: where its controls lie, what its typeface can draw, and how it
 * zooms and stores the zoom. The zoom tests read the window's size after each step and open new
 * windows to see which zoom was kept.
 */
#include "tests/support/Documents.h"
#include "tests/ui/WindowFixture.h"
#include "ui/look/Fonts.h"

using namespace support;

using Window = WindowFixture;

TEST_F (Window, HoldsEveryControlInItsPlaceAndOrder)
{
    // Children come in painting order, so the list fixes which control lies on top as well as
    // where each one is. Joined into one text, the lists show at which line they part.
    juce::StringArray found;

    for (auto* child : content().getChildren())
    {
        const auto* label = dynamic_cast<juce::Label*> (child);
        found.add (child->getBounds().toString() + (label != nullptr ? " " + label->getText() : ""));
        EXPECT_TRUE (child->isVisible());
    }

    const auto* title = "15 15 150 20 Halvo " HALVO_VERSION;

    // clang-format off
    const juce::StringArray expected {
        "150 15 122 20", "311 16 20 20", "336 16 20 20", "361 16 20 20", "388 16 20 20",
        "0 0 20 20", "402 500 20 20", title, "20 50 382 150",
        "40 214 66 66",  "40 274 66 20 Dimension",  "40 288 66 20 200.0 %",
        "132 214 66 66", "132 274 66 20 Scale",     "132 288 66 20 50.0 %",
        "224 214 66 66", "224 274 66 20 Expansion", "224 288 66 20 0.00 deg",
        "316 214 66 66", "316 274 66 20 Resonance", "316 288 66 20 50.0 %",
        "40 310 66 66",  "40 370 66 20 Depth",      "40 384 66 20 0.0 %",  "34 245 9 100",
        "132 310 66 66", "132 370 66 20 Depth",     "132 384 66 20 0.0 %", "126 245 9 100",
        "224 310 66 66", "224 370 66 20 Depth",     "224 384 66 20 0.0 %", "218 245 9 100",
        "316 310 66 66", "316 370 66 20 Pre Delay", "316 384 66 20 0.0 ms",
        "40 406 66 66",  "40 466 66 20 Frequency",  "40 480 66 20 1.50 Hz",
        "128 426 24 26", "108 466 66 20 Chaos",
        "178 426 24 26", "158 466 66 20 Chaos",
        "224 406 66 66", "224 466 66 20 Frequency", "224 480 66 20 1.50 Hz",
        "316 406 66 66", "316 466 66 20 Mix",       "316 480 66 20 100.0 %",
    };
    // clang-format on

    EXPECT_EQ (found.joinIntoString ("\n").toStdString(), expected.joinIntoString ("\n").toStdString());
}

TEST_F (Window, TheLongestCaptionFitsInTheEmbeddedTypeface)
{
    const auto font = at<juce::Label> (316, 274).getFont();

    // The typeface itself is compared as well, since another one could be about as wide by chance.
    EXPECT_EQ (font.getTypefacePtr(), quillmora::Fonts::base().getTypefacePtr());
    EXPECT_NEAR (font.getStringWidthFloat ("Resonance"), 54.0f, 2.0f); // its label has room for 56
}

TEST_F (Window, TheTypefaceHasLatinGreekAndCyrillicLetters)
{
    // Each letter is laid out alone at the same origin, so two outlines give equal text when their
    // shapes are equal.
    const auto outlineOf = [] (juce::juce_wchar letter)
    {
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (quillmora::Fonts::title(), juce::String::charToString (letter), 0.0f, 0.0f);

        juce::Path outline;
        glyphs.createPath (outline);
        return outline.toString();
    };

    // Letters that a typeface lacks all draw alike.
    for (const auto& [one, another] :
         { std::pair { L'\u00f6', L'\u0142' }, { L'\u03bb', L'\u03ce' }, { L'\u0436', L'\u044f' } })
        EXPECT_NE (outlineOf (one), outlineOf (another)) << static_cast<int> (one);
}

TEST_F (Window, ZoomsInStepsAndReopensAtTheLastOne)
{
    const auto size = [this] { return juce::String (window->getWidth()) + "x" + juce::String (window->getHeight()); };
    EXPECT_EQ (size(), "422x520");

    // Each step adds 0.2 and the size is cut to whole pixels: 422 * 1.2 = 506.4 gives 506. The
    // last entry repeats because the zoom stops at 2.
    for (const auto* expected : { "506x624", "590x728", "675x832", "759x936", "844x1040", "844x1040" })
    {
        // The size is read before the release, as the press alone makes the step.
        at (402, 500).mouseDown (mouseEvent (at (402, 500)));
        EXPECT_EQ (size(), expected);
        at (402, 500).mouseUp (mouseEvent (at (402, 500)));
    }

    EXPECT_EQ (pixel (2 * 349, 2 * 439), 0xffe65758); // the middle of the Mix knob
    // A new manager has to find the zoom in what was stored, not in the window's own state.
    EXPECT_EQ (quillmora::PreferenceManager().getPreference ("EditorScale", 0.0), 2.0);

    // On the way down, rounding errors leave the zoom a hair below the round figure, so 1.6 gives
    // a height of 831 in place of 832, and 1 gives 421x519. The zoom stops at 0.8, and the
    // repeated entry checks that.
    for (const auto* expected : { "759x936", "675x831", "590x727", "506x623", "421x519", "337x416", "337x416" })
    {
        click (at (0, 0));
        EXPECT_EQ (size(), expected);
        EXPECT_TRUE (window->isVisible());

        reopen();
        EXPECT_EQ (size(), expected);
    }
}

TEST_F (Window, AStoredZoomIsClampedButNotWrittenBack)
{
    // A zoom between two steps is kept: 422 * 1.5 = 633. Others are brought into 0.8 to 2, and
    // what is not a number ends at the lowest, 337 wide.
    for (const auto& [stored, width] :
         { std::pair { "1.5", 633 }, { "3", 844 }, { "0.5", 337 }, { "nan", 337 }, { "large", 337 } })
    {
        const auto settings = std::string ("<PROPERTIES><VALUE name='EditorScale' val='") + stored + "'/></PROPERTIES>";
        writeFile (home.preferences(), settings);

        {
            // The processor is made after the file is written and is gone before the file is read
            // back, so a write made while it closes would show too.
            Processor next;
            EXPECT_EQ (std::unique_ptr<juce::Component> (next.createEditor())->getWidth(), width) << stored;
        }

        EXPECT_EQ (readFile (home.preferences()), settings);
    }
}
