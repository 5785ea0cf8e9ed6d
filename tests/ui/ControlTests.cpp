/*
 * Works the window's knobs and switches with made-up mouse events and checks three results: the
 * parameter's value, what the host hears and what is painted. The fixture listens to the processor
 * and adds to one string, which takeHeard() returns and empties, so each check covers what came
 * since the last. Controls are found by their top left corner. The last tests set parameters
 * directly and read the picture of the canvas and its connectors.
 */
#include "tests/ui/WindowFixture.h"
#include "ui/widgets/Quillmora_Knob.h"
#include "ui/widgets/Quillmora_Label.h"

#include <thread>

using namespace support;

namespace
{

constexpr juce::uint32 background = 0xff2a2a2a, blue = 0xff52b4eb, yellow = 0xffd9e360, orange = 0xfff4824b,
                       red = 0xffe65758;

/** Hears what a host hears: "[" for the start of a gesture, the ID for a change, and "]" for the end. */
class Controls : public WindowFixture, private juce::AudioProcessorListener
{
protected:
    Controls() { processor.addListener (this); }
    // The processor belongs to a base class and outlives heard, so the listener has to be removed
    // here.
    ~Controls() override { processor.removeListener (this); }

    std::string takeHeard() { return std::exchange (heard, {}); }

    // Heights are pixels above the press, not steps from one to the next, so { 40, 100 } ends 100
    // up. y grows downwards, hence the minus.
    static void drag (juce::Component& knob, std::initializer_list<float> heights, int keys = 0, int numClicks = 1)
    {
        knob.mouseDown (mouseEvent (knob, 0.0f, keys, numClicks));

        for (const float height : heights)
            knob.mouseDrag (mouseEvent (knob, -height, keys, numClicks));

        knob.mouseUp (mouseEvent (knob));
    }

    /** How much of a widget's pixel is covered, from 0 to 1. */
    static float opacity (juce::Component& widget, int x, int y)
    {
        return picture (widget).getPixelAt (x, y).getFloatAlpha();
    }

private:
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { heard += "["; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { heard += "]"; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
    {
        heard +=
            dynamic_cast<juce::RangedAudioParameter&> (*processor.getParameters()[index]).paramID.toStdString() + ";";
    }

    std::string heard;
};

} // namespace

TEST_F (Controls, EachKnobEditsItsOwnParameterInOneGestureAndShowsIt)
{
    const std::tuple<std::string, int, int, juce::uint32, bool, const char*> knobs[] = {
        { "Dimension", 40, 214, blue, false, "100.0 %" },
        { "Scale", 132, 214, blue, false, "0.0 %" },
        { "Expansion", 224, 214, blue, true, "- 180 deg" },
        { "Resonance", 316, 214, blue, false, "0.0 %" },
        { "LFO1DimensionDepth", 40, 310, yellow, true, "- 100.0 %" },
        { "LFO2ScaleDepth", 132, 310, orange, true, "- 100.0 %" },
        { "LFO2ExpansionDepth", 224, 310, orange, true, "- 100.0 %" },
        { "PreDelay", 316, 310, red, true, "- 1000 ms" },
        { "LFO1Frequency", 40, 406, yellow, false, "0.05 Hz" },
        { "LFO2Frequency", 224, 406, orange, false, "0.05 Hz" },
        { "Mix", 316, 406, red, false, "0.0 %" },
    };

    for (const auto& [id, x, y, colour, hasCentreMark, lowestText] : knobs)
    {
        SCOPED_TRACE (id);
        // At 0.3 % of the range per pixel, -400 already reaches the lowest value and -500 changes
        // nothing more, so the ID is heard once.
        drag (at (x, y), { -400, -500 });

        EXPECT_EQ (takeHeard(), "[" + id + ";]");
        EXPECT_EQ (at<juce::Label> (x, y + 74).getText(), lowestText);
        // The middle of the dial is coloured, and a spot in the background colour shows where it
        // points: lower left at the lowest value, top at half way, lower right at the highest.
        EXPECT_EQ (pixel (x + 33, y + 33), colour);
        EXPECT_EQ (pixel (x + 20, y + 46), background);
        EXPECT_EQ (opacity (at (x, y), 33, 2) > 0.0f, hasCentreMark);
    }
}

TEST_F (Controls, ADragContinuesFromWhatIsShownAndShiftMakesItFine)
{
    auto& knob = at (132, 214);

    // Scale starts at 50, and 100 pixels at 0.3 each make it 80.
    drag (knob, { 40, 100 });
    EXPECT_NEAR (valueOf (processor, "Scale"), 80, 1.0e-3);

    setValues (processor, { { "Scale", 20 } });
    // Shift makes a pixel worth a tenth, so 20 - 100 * 0.03 = 17. The drag starts from the 20 set
    // from outside, not from where the last drag ended.
    drag (knob, { -100 }, Keys::shiftModifier);
    EXPECT_NEAR (valueOf (processor, "Scale"), 17, 1.0e-3);

    // The first move runs past the top and stops at 100, and 10 pixels back from there give 97. If
    // the overshoot were kept, 990 would still show 100.
    drag (knob, { 1000, 990 });
    EXPECT_NEAR (valueOf (processor, "Scale"), 97, 1.0e-3);
}

TEST_F (Controls, AResetHoldsUntilItsRelease)
{
    for (const auto& [keys, numClicks] :
         { std::pair { 0, 2 }, { Keys::altModifier, 1 }, { Keys::altModifier | Keys::shiftModifier, 1 } })
    {
        drag (at (316, 406), { -100 });
        EXPECT_NEAR (valueOf (processor, "Mix"), 70, 1.0e-3);
        takeHeard();

        // The press resets Mix to 100 and the move after it is ignored. Otherwise 50 pixels down
        // would give 85 without Shift, and a second change would be heard.
        drag (at (316, 406), { -50 }, keys, numClicks);
        EXPECT_EQ (valueOf (processor, "Mix"), 100);
        EXPECT_EQ (takeHeard(), "[Mix;]");
    }
}

TEST_F (Controls, EachPressTogglesASwitch)
{
    for (const auto& [id, x, colour] :
         { std::tuple { std::string ("LFO1Chaos"), 128, yellow }, { "LFO2Chaos", 178, orange } })
    {
        for (const bool on : { true, false })
        {
            click (at (x, 426));
            EXPECT_EQ (takeHeard(), "[" + id + ";]");
            EXPECT_EQ (valueOf (processor, id), on ? 1.0f : 0.0f);
            EXPECT_EQ (pixel (x + 12, 438), on ? colour : background);
        }
    }
}

TEST_F (Controls, ClosingTheWindowInMidDragEndsTheGesture)
{
    at (40, 214).mouseDown (mouseEvent (at (40, 214)));
    // Destroying the knob has to close the gesture that the press opened, or the host would wait
    // for its end. Nothing moved, so no ID is heard.
    window.reset();
    EXPECT_EQ (takeHeard(), "[]");
}

TEST_F (Controls, AutomationFromAnotherThreadShowsOnTheMessageThread)
{
    // join() makes sure that the values are set before the checks, while this thread has not yet
    // handled a message.
    const auto automate = [this] (const Settings& settings)
    { std::thread ([&] { setValues (processor, settings); }).join(); };

    automate ({ { "Scale", 10 } });
    automate ({ { "Scale", 100 }, { "LFO1Chaos", 1 } });
    EXPECT_EQ (at<juce::Label> (132, 288).getText(), "50.0 %");
    EXPECT_EQ (pixel (132 + 33, 214 + 15), background);

    // One delivery brings the newest value, and the 10 set before it is not shown.
    deliverMessages();
    EXPECT_EQ (at<juce::Label> (132, 288).getText(), "100.0 %");
    EXPECT_EQ (pixel (132 + 33, 214 + 15), blue);
    EXPECT_EQ (pixel (132 + 46, 214 + 46), background);
    EXPECT_EQ (pixel (140, 438), yellow);

    // A change that is still on its way when the window closes.
    automate ({ { "Scale", 30 } });
    // The new window reads 30 at once. A message meant for the old window comes due in the last
    // line, when that window is gone.
    reopen();
    EXPECT_EQ (at<juce::Label> (132, 288).getText(), "30.0 %");
    deliverMessages();
}

TEST_F (Controls, AWidgetWithAnUnknownIDDoesNothing)
{
    quillmora::Quillmora_Knob knob (processor.parameters, "Unknown");
    drag (knob, { 100 });
    drag (knob, {}, Keys::altModifier);

    EXPECT_EQ (takeHeard(), "");
    EXPECT_EQ (quillmora::Quillmora_Label (processor.parameters, "Unknown").getText(), "");
}

TEST_F (Controls, DimensionLightsTheCanvasFromTheLeft)
{
    // The opacity of four groups of four columns. At 250 the third group is half lit: 0.1 + 0.5 *
    // 0.35 = 0.275.
    const std::pair<float, std::array<float, 4>> cases[] = {
        { 100, { 0.45f, 0.1f, 0.1f, 0.1f } },
        { 250, { 0.45f, 0.45f, 0.275f, 0.1f } },
        { 400, { 0.45f, 0.45f, 0.45f, 0.45f } },
    };

    for (const auto& [dimension, groups] : cases)
    {
        setValues (processor, { { "Dimension", dimension } });

        for (int column = 0; column < 16; ++column)
            EXPECT_NEAR (opacity (at (20, 50), 15 + column * 187 / 8, 81), groups[column / 4], 0.01)
                << dimension << ", column " << column;
    }
}

TEST_F (Controls, ScaleAndExpansionShapeTheCanvas)
{
    // The first and last row of pixels that a column's two bars touch, outlines included.
    const std::tuple<float, float, int, int, int> cases[] = {
        { 50, 0, 0, 62, 121 },    { 50, 0, 15, 28, 87 },    { 0, 0, 15, 44, 87 },
        { 100, 180, 0, 70, 145 }, { 100, 180, 1, 50, 125 }, { 100, -180, 0, 54, 129 },
    };

    // Column 15 shows scale stretching the bars upwards, from row 44 at 0 to row 28 at 50. Column
    // 0 shows expansion moving them, with the top at 70 for 180 and at 54 for -180 and the height
    // unchanged.
    for (const auto& [scale, expansion, column, top, bottom] : cases)
    {
        setValues (processor, { { "Scale", scale }, { "Expansion", expansion } });
        const auto image = picture (at (20, 50));
        std::vector<int> rows;

        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt (15 + column * 187 / 8, y).getAlpha() > 4)
                rows.push_back (y);

        EXPECT_EQ (std::pair (rows.at (0), rows.back()), std::pair (top, bottom))
            << scale << ", " << expansion << ", column " << column;
    }
}

TEST_F (Controls, AConnectorIsDimOnlyWhileItsDepthIsZero)
{
    for (const auto& [id, x] :
         { std::pair { "LFO1DimensionDepth", 34 }, { "LFO2ScaleDepth", 126 }, { "LFO2ExpansionDepth", 218 } })
    {
        for (const float depth : { 0.0f, 0.001f, -50.0f, 0.0f })
        {
            setValues (processor, { { id, depth } });
            auto& connector = at (x, 245);

            // The line lies across two pixel columns, so their sum gives its opacity however they
            // share it. A depth of 0.001 already lights it, and the second zero checks that it
            // goes dim again.
            EXPECT_NEAR (opacity (connector, 1, 50) + opacity (connector, 2, 50), depth == 0.0f ? 0.125 : 1.0, 0.02)
                << id << depth;
            EXPECT_EQ (opacity (connector, 6, 50), 0.0f);
        }
    }
}
