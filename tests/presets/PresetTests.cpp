/*
 * Drives the preset manager through saving, loading and stepping, and checks the files left on
 * disk, the current preset's name and the parameter values. A change message counts as the sign
 * that a preset was taken, so failed operations are also checked for its absence. The tests that
 * can raise the warning box use the fixture with a display and dismiss the box before they go on.
 */
#include "tests/presets/StoreFixture.h"

#if JUCE_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace support;

using Presets = StoreFixture;
using PresetWarning = StoreFixtureWithDisplay;

TEST_F (Presets, ANewInstanceNamesTheDefaultPresetButTouchesNoFile)
{
    {
        // Covers construction and destruction both: neither may leave a file or folder behind.
        const Processor shortLived;
    }
    EXPECT_EQ (home.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);

    writeFile (home.presets ("Factory/Default.qm"), document (entry ("Mix", "10")));

    const Processor next;
    // The default preset is named and listed but not loaded: Mix stays at 100, not the 10 in the
    // file.
    EXPECT_EQ (next.presetManager.getCurrentPresetName(), "Default");
    EXPECT_EQ (next.presetManager.getPresetList().size(), 1);
    EXPECT_EQ (valueOf (next, "Mix"), 100.0f);
}

TEST_F (Presets, ASavedFileHasItsExactFormAndReplacesTheOldOne)
{
    // The old content is longer than the new, so a save that overwrote in place without truncating
    // would leave a tail of x. The name has two dots, and just the last part is taken off as its
    // extension.
    const auto file = writeFile (home.file ("My.Preset.txt"), std::string (5000, 'x'));
    presets.savePreset (file);

    EXPECT_EQ (readFile (file), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                                "<Quillmora product=\"Halvo\" version=\"1.0.1\">\r\n"
                                "  <Parameters>\r\n"
                                    + defaultEntries ("    ", "\r\n") + "  </Parameters>\r\n</Quillmora>\r\n");
    EXPECT_EQ (presets.getCurrentPresetName(), "My.Preset");
    // A helper file left beside the preset would make this 2.
    EXPECT_EQ (home.folder.getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_TRUE (changeAnnounced());
}

TEST_F (Presets, TheFactoryDefaultIsWhatANewInstanceSaves)
{
    presets.savePreset (home.file ("New.qm"));

    const juce::File sources (juce::CharPointer_UTF8 (HALVO_SOURCE_DIR));
    // Compares byte for byte, so a change to a default value, the version or the layout calls for
    // a new resources/Default.qm.
    EXPECT_EQ (readFile (sources.getChildFile ("resources/Default.qm")), readFile (home.file ("New.qm")));
}

TEST_F (Presets, SavingTakesTheLatestValuesWithoutAMessageLoopUnderAnyName)
{
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (0.75f);

    // Both Linux names are 255 bytes long: 126 letters of 2 bytes plus ".qm", and "a." plus 253. A
    // save that appended something to the name for a temporary file would fail on them.
    const std::string names[] = {
        "H\xc3\xb6hle.qm",
#if JUCE_LINUX // the longest that a file system takes; Windows limits the whole path instead
        repeat ("\xd0\xb6", 126) + ".qm",
        "a." + repeat ("b", 253),
#endif
    };

    for (const auto& name : names)
    {
        const auto file = home.file (name);
        // No messages are delivered between setting the values and this save, so it cannot rely on
        // an update that is still queued.
        presets.savePreset (file);

        Processor other;
        other.presetManager.loadPreset (file);
        EXPECT_EQ (plainValuesOf (other), plainValuesOf (processor)) << name;
        EXPECT_EQ (other.presetManager.getCurrentPresetPath(), file.getFullPathName());
    }
}

TEST_F (Presets, ASaveIntoAMissingFolderChangesNothing)
{
    presets.savePreset (home.file ("missing/New.qm"));

    EXPECT_FALSE (home.file ("missing").exists());
    EXPECT_EQ (presets.getCurrentPresetName(), "Default");
    EXPECT_FALSE (changeAnnounced());
}

#if JUCE_LINUX
TEST_F (Presets, ASaveOnAFullDiskLeavesTheOldFileAndTheCurrentPreset)
{
    const auto file = writeFile (home.file ("Old.qm"), "precious");

    // Unlike permission bits, a limit on file size binds root too.
    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    // Unless it is ignored, this signal ends the process when a write crosses the limit; ignored,
    // it lets the write fail with an error.
    std::signal (SIGXFSZ, SIG_IGN);

    // With 0 the first byte fails; with 100 the document is cut off partway.
    for (const rlim_t room : { 0, 100 })
    {
        // The hard limit stays as it was, because an unprivileged process could not raise it
        // again.
        const rlimit tight { room, usual.rlim_max };
        setrlimit (RLIMIT_FSIZE, &tight);
        presets.savePreset (file);
        // Lifted before the checks, so that their own output is not limited.
        setrlimit (RLIMIT_FSIZE, &usual);

        EXPECT_EQ (readFile (file), "precious") << room;
        EXPECT_EQ (home.folder.getNumberOfChildFiles (juce::File::findFiles), 1);
        EXPECT_EQ (presets.getCurrentPresetName(), "Default");
        EXPECT_FALSE (changeAnnounced());
    }
}
#endif

TEST_F (Presets, SteppingWalksTheSortedFolderAndWrapsAtBothEnds)
{
    for (const auto* name :
         { "beta.qm", "Zeta.qm", ".hidden.qm", "alpha.qm", "Loud.QM", "notes.txt", "folder.qm/inner.qm" })
        writePreset (name);

#if JUCE_WINDOWS
    const juce::StringArray order { ".hidden", "alpha", "beta", "Loud", "Zeta" };
    // The other spelling of the name must still be found in the folder, as case does not matter on
    // Windows.
    presets.setCurrentPreset (home.file (".HIDDEN.qm").getFullPathName());
#else
    // Upper case sorts before lower case here, and Loud.QM is left out because the extension has
    // to match in case. Text files and presets in subfolders are not visited on either platform.
    const juce::StringArray order { ".hidden", "Zeta", "alpha", "beta" };
    presets.setCurrentPreset (home.file (".hidden.qm").getFullPathName());
#endif

    // Starts at order[0]. With four presets, i = 4 gives order[4 % 4], the first again.
    for (int i = 1; i <= order.size(); ++i)
    {
        presets.loadNextPreset();
        EXPECT_EQ (presets.getCurrentPresetName(), order[i % order.size()]);
    }

    // The walk forward ended at order[0], so the first step back wraps to the last preset.
    for (int i = order.size(); --i >= 0;)
    {
        presets.loadPreviousPreset();
        EXPECT_EQ (presets.getCurrentPresetName(), order[i]);
    }
}

TEST_F (Presets, SteppingFromAMissingPresetLoadsTheDefaultIfThereIsOne)
{
    writePreset ("Neighbour.qm");
    presets.setCurrentPreset (home.file ("Gone.qm").getFullPathName());

    presets.loadNextPreset();
    // There is no default file yet, so the step does nothing, although Neighbour.qm is there.
    EXPECT_EQ (presets.getCurrentPresetName(), "Gone");

    writeFile (home.presets ("Factory/Default.qm"), document (entry ("Mix", "25")));
    presets.loadPreviousPreset();
    EXPECT_EQ (presets.getCurrentPresetName(), "Default");
    EXPECT_EQ (valueOf (processor, "Mix"), 25.0f);
}

TEST_F (PresetWarning, OnlyAForeignFileEarnsItAndNoRejectedFileChangesAnything)
{
    const std::string values = "<Parameters>" + entry ("Mix", "1") + "</Parameters>";
    const juce::String warning = "Quillmora Halvo: Unable to read data from preset \"Odd.One\": incompatible format. "
                                 "Please remove this file from the preset folder.";

    // An empty second value means that no box may appear. The warning goes to well-formed
    // documents with another root or product, compared exactly in case and spacing; broken text
    // and a document without parameters are dropped silently.
    const std::pair<std::string, juce::String> cases[] = {
        { "<quillmora product='Halvo'>" + values + "</quillmora>", warning },
        { "<Quillmora product='Halvo '>" + values + "</Quillmora>", warning },
        { "<Quillmora product='halvo'>" + values + "</Quillmora>", warning },
        { "<Quillmora>" + values + "</Quillmora>", warning },
        { "<Quillmora product='Halvo'/>", {} },
        { "<Quillmora product='Halvo'>" + values, {} },
        { "not XML", {} },
        { "", {} },
    };

    // A value other than the default of 50, so that a rejected file that reset the parameters
    // would be noticed.
    setValues (processor, { { "Scale", 5 } });
    const auto before = stateOf (processor);
    // The first pass below checks this load too, since a changed state or an announcement would
    // show there.
    presets.loadPreset (home.file ("Missing.qm"));

    for (const auto& [text, expected] : cases)
    {
        presets.loadPreset (writeFile (home.file ("Odd.One.qm"), text));

        EXPECT_EQ (dismissMessageBox(), expected) << text;
        EXPECT_EQ (stateOf (processor), before) << text;
        EXPECT_FALSE (changeAnnounced()) << text;
    }
}

TEST_F (PresetWarning, SteppingStopsAtAForeignFileEveryTime)
{
    writeFile (home.file ("b.qm"), "<Other/>");
    writePreset ("c.qm");
    presets.loadPreset (writePreset ("a.qm"));

    // The failed step leaves "a" current, so the second attempt meets "b" again and does not slip
    // past it to "c".
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        presets.loadNextPreset();
        EXPECT_TRUE (dismissMessageBox().contains ("\"b\""));
        EXPECT_EQ (presets.getCurrentPresetName(), "a");
    }
}
