/*
 * Plays a user at the window of the built module: xdotool works the pointer and the keyboard on a
 * private X display, while the tests read back pixels, window titles and the values that the host
 * sees. The window runs in this same process and reacts only while the message loop turns, so an
 * action is followed by an await for its effect. Instance joins a plug-in to its window, which can
 * close and open again while the plug-in lives on.
 */
#include "tests/module/ModuleFixture.h"
#include "tests/module/Screen.h"
#include "tests/support/Desktop.h"
#include "tests/support/Documents.h"
#include "tools/host/PluginWindow.h"

#include <dlfcn.h>

using namespace support;

namespace
{

using Spot = juce::Point<int>;

// In the window's base size.
constexpr Spot scaleKnob { 165, 247 }, mixKnob { 349, 439 }, chaosSwitch { 140, 438 }, zoomIn { 412, 510 };
constexpr Spot presetName { 211, 25 }, previous { 321, 26 }, next { 346, 26 }, load { 371, 26 }, save { 396, 26 };
constexpr Spot nextTip { 347, 25 };

constexpr std::uint32_t blue = 0x52b4eb, yellow = 0xd9e360, red = 0xe65758, white = 0xdcdcdc, grey = 0x808080;
constexpr auto warningTitle = "Quillmora Halvo";

/** Throws, which ends the test, if the condition never comes to hold. */
void await (const std::string& what, const std::function<bool()>& condition)
{
    const auto stirAndCheck = [&]
    {
        stirPointer();
        return condition();
    };

    if (! waitUntil (stirAndCheck))
        throw std::runtime_error ("waited in vain for " + what);
}

/** Runs a program to its end while the message loop turns, and returns its output. */
juce::String run (const juce::String& command)
{
    juce::ChildProcess process;
    process.start (command, juce::ChildProcess::wantStdOut);

    // A wait that did not turn the message loop would freeze the very window that the program is
    // working on.
    if (! waitUntil ([&] { return ! process.isRunning(); }))
        throw std::runtime_error (command.toStdString() + " never ended");

    return process.readAllProcessOutput().trim();
}

bool isOnScreen (const juce::String& title)
{
    // The dots stand in for spaces, which would split the argument, and the anchors keep "Halvo"
    // from matching the warning's "Quillmora Halvo".
    return run ("xdotool search --onlyvisible --name ^" + title.replace (" ", ".") + "$").isNotEmpty();
}

void awaitFocusOn (const juce::String& title)
{
    await (title.toStdString(), [&] { return run ("xdotool getwindowfocus getwindowname") == title; });
}

/** Presses Return until the dialog goes, since a file dialog ignores it while it still reads the folder. */
void confirm (const juce::String& title)
{
    awaitFocusOn (title);
    // The key press sits in the condition so that each check repeats it. It prints nothing, so
    // isEmpty holds and the title decides.
    await ("the end of " + title.toStdString(),
           [&] { return run ("xdotool key Return").isEmpty() && ! isOnScreen (title); });
}

/** An instance of the built module, and a user who works its window with the real mouse. */
struct Instance
{
    void open (int left = 60)
    {
        window = std::make_unique<host::PluginWindow> (*plugin, Spot (left, 60));
        awaitDrawn();
    }

    void awaitDrawn() const
    {
        await ("the window to be drawn", [this] { return colourAt (scaleKnob) == blue && colourAt (mixKnob) == red; });
    }

    juce::Component& editor() const { return *window->getContentComponent(); }
    // Multiplies before it divides, as 165 / 422 would be 0 in whole numbers. In a window 506
    // wide, 165 becomes 83490 / 422 = 197.
    Spot onScreen (Spot spot) const { return editor().getScreenPosition() + spot * editor().getWidth() / 422; }
    std::uint32_t colourAt (Spot spot) const { return screenColourAt (onScreen (spot).x, onScreen (spot).y); }

    // The point's text "225, 307" loses its comma to give " mousemove 225 307", and the leading
    // space lets commands be chained.
    juce::String moveTo (Spot spot) const { return " mousemove " + onScreen (spot).toString().removeCharacters (","); }
    void click (Spot spot) const { run ("xdotool" + moveTo (spot) + " click 1"); }

    void dragUp (Spot spot, int pixels) const
    {
        run ("xdotool" + moveTo (spot) + " mousedown 1" + moveTo (spot.translated (0, -pixels)) + " mouseup 1");
    }

    /** Waits until the host knows of the value. */
    void awaitValue (const juce::String& name, const juce::String& text) const
    {
        await ((name + " at " + text).toStdString(),
               [&] { return parameterNamed (*plugin, name).getCurrentValueAsText() == text; });
    }

    void awaitPreset (const juce::String& name) const
    {
        // The slash and the closing quote hold the match to the whole file name, so "Cave" is not
        // found in "OldCave.qm".
        await ("the preset " + name.toStdString(),
               [&] { return savedDocument (*plugin).contains ("/" + name + ".qm\""); });
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin = host::loadPlugin (bundle);
    // Declared after the plug-in so that it is destroyed first, since it shows that plug-in's
    // editor.
    std::unique_ptr<host::PluginWindow> window;
};

class EndToEnd : public testing::Test
{
protected:
    EndToEnd() { home.presets ("User").createDirectory(); }

    ThrowawayHome home;
    // Desktop puts its own server into DISPLAY, which ThrowawayHome::moveIn sets to "none", so the
    // home has to come first.
    Desktop desktop { Display::own };
};

} // namespace

TEST_F (EndToEnd, AMusicianEditsSavesLoadsStepsAndZooms)
{
    // JUCE starts here, after the fixture has brought up the display, and before the instance so
    // as to outlive it.
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    Instance halvo;
    halvo.open();

    // The knob moves by 0.3 % for each pixel: 100 pixels take it from its default of 50 % to 80 %,
    // and 200 down from there to 20 %.
    halvo.dragUp (scaleKnob, 100);
    halvo.awaitValue ("Scale", "80.0 %");

    halvo.click (chaosSwitch);
    halvo.awaitValue ("LFO1 Chaos", "On");
    await ("the switch to light", [&] { return halvo.colourAt (chaosSwitch) == yellow; });

    // The dialog offers "Default.qm" in the user's folder, with the name selected.
    halvo.click (save);
    awaitFocusOn ("Save Preset");
    run ("xdotool type Cave");
    confirm ("Save Preset");
    halvo.awaitPreset ("User/Cave");

    halvo.awaitDrawn();
    halvo.dragUp (scaleKnob, -200);
    halvo.awaitValue ("Scale", "20.0 %");

    halvo.click (presetName);
    confirm ("Load Preset");
    halvo.awaitValue ("Scale", "80.0 %");

    // By name these two stand on either side of Cave: the previous arrow finds Attic, and the next
    // one goes back to Cave and then on to Foreign, which is no preset document. Attic holds Scale
    // alone, so LFO1 Chaos falls back to Off.
    writeFile (home.presets ("User/Attic.qm"), document (entry ("Scale", "5")));
    writeFile (home.presets ("User/Foreign.qm"), "<Other/>");

    halvo.awaitDrawn();
    halvo.click (previous);
    halvo.awaitValue ("Scale", "5.0 %");
    halvo.awaitValue ("LFO1 Chaos", "Off");

    halvo.click (next);
    halvo.awaitValue ("Scale", "80.0 %");

    // The warning comes up while the arrow is still held, and the pointer leaves before it goes.
    run ("xdotool" + halvo.moveTo (next) + " mousedown 1");
    await ("the arrow to look pressed", [&] { return halvo.colourAt (nextTip) == grey && isOnScreen (warningTitle); });
    run ("xdotool" + halvo.moveTo (scaleKnob) + " mouseup 1");
    confirm (warningTitle);
    halvo.awaitPreset ("User/Cave");
    await ("the arrow to look released", [&] { return halvo.colourAt (nextTip) == white; });

    halvo.click (zoomIn);
    await ("the host's window to grow", [&] { return halvo.editor().getLocalBounds() == juce::Rectangle (506, 624); });
    halvo.awaitDrawn();

    // Only the window goes. The plug-in stays, and the next window has to come up with the same
    // zoom and the switch still lit.
    halvo.window.reset();
    await ("the window to close", [] { return ! isOnScreen ("Halvo"); });

    halvo.open();
    EXPECT_EQ (halvo.editor().getLocalBounds(), juce::Rectangle (506, 624));
    await ("the switch to be lit again", [&] { return halvo.colourAt (chaosSwitch) == yellow; });
}

TEST_F (EndToEnd, TheWindowMayCloseUnderADialogOrTheWarning)
{
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    // The next arrow comes to this file below, and its foreign content brings up the warning.
    writeFile (home.presets ("Factory/Default.qm"), "<Other/>");

    Instance halvo;
    halvo.open();
    halvo.click (load);
    awaitFocusOn ("Load Preset");

    halvo.click (save);
    await ("one dialog to replace the other",
           [] { return isOnScreen ("Save Preset") && ! isOnScreen ("Load Preset"); });

    halvo.window.reset();
    await ("the dialog to go with the window", [] { return ! isOnScreen ("Save Preset") && ! isOnScreen ("Halvo"); });

    // The warning outlives the window, and is still open when the module is unloaded.
    halvo.open();
    halvo.click (next);
    awaitFocusOn (warningTitle);

    halvo.window.reset();
    await ("the window to close", [] { return ! isOnScreen ("Halvo"); });
    await ("the warning to be there still", [] { return isOnScreen (warningTitle); });
}

TEST_F (EndToEnd, OneInstancesWindowWorksOnWhenAnothersCloses)
{
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    auto first = std::make_unique<Instance>();
    Instance second;
    first->open();
    second.open (700);

    first->dragUp (scaleKnob, 100);
    first->awaitValue ("Scale", "80.0 %");
    first.reset();

    second.dragUp (scaleKnob, -100);
    second.awaitValue ("Scale", "20.0 %");
}

TEST_F (EndToEnd, TheModuleSurvivesBeingLoadedOpenedAndUnloadedAgainAndAgain)
{
    for (int round = 0; round < 4; ++round)
    {
        {
            // Each temporary Instance ends with its statement and JUCE with the inner block, so
            // neither still holds the module when it is looked for.
            const juce::ScopedJuceInitialiser_GUI juceLibrary;

            // The second instance meets fonts that outlived the first one's JUCE.
            for (int instance = 0; instance < 2; ++instance)
                Instance().open (60 + 600 * instance);
        }

        // RTLD_NOLOAD loads nothing and returns a handle only if the module is still in memory, so
        // null shows that it was unloaded.
        ASSERT_EQ (dlopen (binary.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    }
}
