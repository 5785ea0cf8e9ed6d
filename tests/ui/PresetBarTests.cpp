/*
 * Works the preset bar through its buttons and its controller, and checks the name shown, the
 * folder that saving starts in and the programs started. On Linux, scripts in the test's home take
 * the place of the file dialog and the file browser and note their arguments in one log.
 * takeStarted() waits for that log and deletes it, so each start has to be taken before the next.
 */
#include "tests/support/Documents.h"
#include "tests/ui/WindowFixture.h"
#include "ui/PresetController.h"

using namespace support;

namespace
{

class PresetBar : public WindowFixture
{
protected:
    bool showsName (const juce::String& name) const
    {
        // A second button with the same bounds and the expected text is painted, and the two
        // pictures have to agree in every pixel.
        quillmora::Quillmora_TextButton model;
        model.setBounds (at (150, 15).getBounds());
        model.setText (name);

        const auto expected = picture (model);
        const auto shown = picture (at (150, 15));

        for (int y = 0; y < shown.getHeight(); ++y)
            for (int x = 0; x < shown.getWidth(); ++x)
                if (shown.getPixelAt (x, y) != expected.getPixelAt (x, y))
                    return false;

        return true;
    }

    // The controller is built from this and the next member, so both are declared before it.
    quillmora::PresetManager& presets = processor.presetManager;
    juce::Component parent;
    quillmora::PresetController bar { parent, presets, 422 };
};

} // namespace

TEST_F (PresetBar, TheArrowsStepAndTheNameFollows)
{
    EXPECT_TRUE (showsName ("Default"));

    // The last save leaves c current. The arrow at 311 steps back to b, and the one at 336 goes on
    // to c and then round to a. The name follows by message, so the new one does not show right
    // after the click.
    for (const auto* name : { "a.qm", "b.qm", "c.qm" })
        presets.savePreset (home.file (name));

    for (const auto& [arrowX, name] : { std::pair { 311, "b" }, { 336, "c" }, { 336, "a" } })
    {
        click (at (arrowX, 16));
        EXPECT_FALSE (showsName (name));

        deliverMessages();
        EXPECT_TRUE (showsName (name));
    }
}

TEST_F (PresetBar, SavingStartsInTheUserFolderHoweverTheFactoryPathIsSpelled)
{
    EXPECT_EQ (bar.getSaveLocation(), home.presets ("User/Default.qm"));

    // Factory gives way to User when it is the folder's whole name. A folder that merely begins
    // with it, or a file called Factory, stays as it is.
    const std::pair<const char*, const char*> cases[] = { { "Factory/Hall.qm", "User/Hall.qm" },
                                                          { "User/Mine.qm", "User/Mine.qm" },
                                                          { "Factory Floor/Factory.qm", "Factory Floor/Factory.qm" } };

    for (const auto& [current, start] : cases)
    {
        presets.setCurrentPreset (home.presets (current).getFullPathName());
        EXPECT_EQ (bar.getSaveLocation(), home.presets (start)) << current;
    }
}

#if JUCE_LINUX

#include <sys/wait.h>

namespace
{

/** Puts stand-ins for the desktop's programs first on the path. Each notes how it was started. */
class PresetBarOnLinux : public PresetBar
{
protected:
    PresetBarOnLinux()
    {
        install ("zenity", R"(echo "$PWD $*" >> ~/started)");
        // Notes the number of arguments and the first one, then runs until the log is deleted, so
        // it is still alive when the test looks for child processes.
        install ("xdg-open", R"(echo "$# $1" >> ~/started; while [ -e ~/started ]; do sleep 0.01; done)");
        setenv ("PATH", (home.file ("bin").getFullPathName() + ":" + usualPath).toRawUTF8(), 1);
    }

    ~PresetBarOnLinux() override { setenv ("PATH", usualPath.toRawUTF8(), 1); }

    void install (const juce::String& name, const std::string& script) const
    {
        writeFile (home.file ("bin/" + name), "#!/bin/sh\n" + script + "\n").setExecutePermission (true);
    }

    juce::String takeStarted() const
    {
        const auto log = home.file ("started");
        // The closing newline shows that the line is complete. Without the wait, a start could be
        // read half written or missed.
        EXPECT_TRUE (waitUntil ([&] { return log.loadFileAsString().endsWith ("\n"); }));

        auto line = log.loadFileAsString().trimEnd();
        log.deleteFile();
        return line;
    }

    void pressName (int keys) { bar.mouseDown (mouseEvent (parent, 0.0f, keys)); }

    const juce::String usualPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
};

} // namespace

TEST_F (PresetBarOnLinux, EachDialogStartsWhereTheUserExpects)
{
    home.presets ("Factory").createDirectory();
    home.presets ("User").createDirectory();

    const auto root = home.presets().getFullPathName();
    const juce::String load = " --file-selection --title=Load Preset --file-filter=*.qm --filename=";

    // A plain press on the name starts in Factory. With Alt it starts in the root, as the load
    // button at 361 does, and the save button at 388 starts in User.
    pressName (0);
    EXPECT_EQ (takeStarted(), root + "/Factory" + load + "Default.qm");

    pressName (Keys::altModifier);
    EXPECT_EQ (takeStarted(), root + load + "Presets");

    click (at (361, 16));
    EXPECT_EQ (takeStarted(), root + load + "Presets");

    click (at (388, 16));
    EXPECT_EQ (takeStarted(),
               root + "/User --file-selection --title=Save Preset --save --file-filter=*.qm --filename=Default.qm");
}

TEST_F (PresetBarOnLinux, RevealingOpensAFolderAndRunsNothingFromThePath)
{
    // A touch with a relative name would now leave its file where the last check looks.
    home.folder.setAsCurrentWorkingDirectory();
    install ("program", "touch ~/pwned");

    // A shell that was handed this name unquoted or in double quotes would run parts of it.
    const auto trap = home.file ("$(touch pwned) `touch pwned` \"; touch pwned; \"");
    trap.createDirectory();

    const auto reveal = [&] (const juce::File& file)
    {
        presets.setCurrentPreset (file.getFullPathName());
        pressName (Keys::ctrlModifier | Keys::altModifier);
    };

    // Neither of these is in a folder, so the next case's line is the first.
    reveal (home.file ("bin/program/Preset.qm"));
    reveal (home.file ("missing/Preset.qm"));

    for (const auto& file : { trap.getChildFile ("Preset.qm"), trap })
    {
        reveal (file);

        // The browser is still running, and it is no child of ours.
        EXPECT_EQ (waitpid (-1, nullptr, WNOHANG), -1);
        // The 1 means that the whole name arrived as one argument, spaces and quotes included.
        // Taking the line also lets the script end.
        EXPECT_EQ (takeStarted(), "1 " + trap.getFullPathName());
    }

    EXPECT_FALSE (home.file ("pwned").exists());
}

#endif
