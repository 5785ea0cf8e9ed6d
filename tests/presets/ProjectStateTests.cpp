/*
 * Checks what a project state contains and what loading a document does to the parameters and the
 * preset path. Rules shared by preset files and state blocks run once for each way in, through one
 * `load`; the rest deal with the block's own form, its path and its length field. Tests first set
 * values that differ from the expected ones, so that a load which did nothing cannot pass. The
 * last test runs playback, host calls and preset work on three threads at once.
 */
#include "tests/presets/StoreFixture.h"
#include "tests/support/Signals.h"
#include "tools/host/Playing.h"

#include <atomic>
#include <thread>

using namespace support;

using ProjectState = StoreFixture;

namespace
{

/** What holds for preset files and project states alike. */
class EitherWayIn : public StoreFixture, public testing::WithParamInterface<std::string>
{
protected:
    // Wraps the same document either as a file or as a block, so the tests need not know which way
    // they are running.
    void load (const std::string& text)
    {
        if (GetParam() == "PresetFile")
            presets.loadPreset (writeFile (home.file ("Loaded.qm"), text));
        else
            restore (processor, stateBlock (text));
    }
};

} // namespace

// The lambda makes the parameter itself the suffix of the test's name, which is why the strings
// hold letters alone.
INSTANTIATE_TEST_SUITE_P (Loading, EitherWayIn, testing::Values ("PresetFile", "StateBlock"),
                          [] (const auto& way) { return way.param; });

TEST_P (EitherWayIn, AValueIsClampedOrTakesItsDefault)
{
    // The exponent 4294967297 is 2^32 + 1. Wrapped to 32 bits it would be 1, giving 10 and 0.1
    // where 100 and 0 are expected. Not-a-number, a missing value and an id in the wrong case give
    // the default of 50, and of two entries for one id the last counts.
    const std::pair<std::string, float> cases[] = {
        { entry ("Scale", "25"), 25 },
        { entry ("Scale", "1e9"), 100 },
        { entry ("Scale", "1e4294967297"), 100 },
        { entry ("Scale", "1E-4294967297"), 0 },
        { entry ("Scale", "-inf"), 0 },
        { entry ("Scale", "nan"), 50 },
        { entry ("Scale", "-NaN"), 50 },
        { "<PARAM id='Scale'/>", 50 },
        { entry ("scale", "25"), 50 },
        { "", 50 },
        { entry ("Scale", "10") + entry ("Scale", "25"), 25 },
    };

    for (const auto& [entries, expected] : cases)
    {
        // No case expects 75, so a value that was merely left alone fails.
        setValues (processor, { { "Scale", 75 } });
        load (document (entries));
        EXPECT_EQ (valueOf (processor, "Scale"), expected) << entries;
    }
}

TEST_P (EitherWayIn, WhatAnEditorOrAnotherVersionMayHaveWrittenIsRead)
{
    const auto mix = entry ("Mix", "25");
    // Widens each byte to a two-byte unit, which is right for ASCII text alone. `lowByte` is the
    // byte's place in the unit: "<" becomes 3C 00 with 0 (little-endian) and 00 3C with 1
    // (big-endian).
    const auto utf16 = [] (const std::string& mark, const std::string& text, size_t lowByte)
    {
        std::string units (2 * text.size(), '\0');

        for (size_t i = 0; i < text.size(); ++i)
            units[2 * i + lowByte] = text[i];

        return mark + units;
    };

    // One comment holds a second Mix entry with the value 1, which must not be read, and
    // "&#77;&#x69;x" spells Mix in character references.
    const std::string cases[] = {
        "\xef\xbb\xbf" + document (mix),
        utf16 ("\xff\xfe", document (mix), 0),
        utf16 ("\xfe\xff", document (mix), 1),
        "\n<?xml version='1.0' encoding='utf-8' standalone='yes'?>\r" + document ("\r\n\t" + mix + "\n"),
        "<!-- drums & bass -->" + document (mix + "<!--> a < b <?c?> " + entry ("Mix", "1") + " -->") + "<!---->",
        document (repeat ("<!-- a note -->", 200) + mix),
        document ("<PARAM\n  id = '&#77;&#x69;x' value='25' ></PARAM >"),
        document (mix + "<_x:n-1 a='&amp;&lt;&gt;&quot;&apos;' b=\"'>\">H\xc3\xb6hle &#x1F3B5; &#127925;</_x:n-1>"),
    };

    for (const auto& text : cases)
    {
        setValues (processor, { { "Mix", 75 } });
        load (text);
        EXPECT_EQ (valueOf (processor, "Mix"), 25.0f) << text;
    }
}

TEST_P (EitherWayIn, WhatIsSavedAfterwardsIsCompleteAndInItsUsualForm)
{
    setValues (processor, { { "Scale", 75 } });
    // Scale is missing, so it goes back from 75 to 50, and 1e9 for Mix is clamped to 100. Both are
    // the defaults, so the saved entries must equal those of a new instance, with the unknown
    // parts gone and the element's name in its usual case.
    load ("<Quillmora product='Halvo' version='9'><parameters odd='1'>text<Extra/>" + entry ("Unknown", "3")
          + entry ("Mix", "1e9") + "</parameters></Quillmora>");

    EXPECT_NE (stateOf (processor).find ("<Parameters>" + defaultEntries() + "</Parameters>"), std::string::npos)
        << stateOf (processor);
}

TEST_P (EitherWayIn, ASwitchReadsExactlyOffOrOnWhateverTheHostWrote)
{
    auto& chaos = *processor.parameters.getParameter ("LFO2Chaos");

    // Values between off and on, as a host may send them.
    for (const float written : { 0.39f, 0.61f })
    {
        for (const auto& [stored, expected] :
             { std::pair { "0", 0.0f }, { "1", 1.0f }, { "0.3", 0.0f }, { "0.7", 1.0f } })
        {
            chaos.setValueNotifyingHost (written);
            load (document (entry ("LFO2Chaos", stored)));
            // Compared exactly: a load that took 0.39 for off already and skipped the write would
            // leave 0.39 behind.
            EXPECT_EQ (chaos.getValue(), expected) << written << " then " << stored;
        }
    }
}

TEST_F (ProjectState, TheBlockHasItsExactForm)
{
#if JUCE_WINDOWS
    const std::string root = "C:/Program Files/Common Files/";
#else
    // The path is stored relative to the home folder, not with the user's own folder spelled out.
    const std::string root = "~/.local/share/";
#endif

    // Unlike a preset file, the block has no line breaks or indentation, and it names the preset's
    // path in place of product and version.
    EXPECT_EQ (stateOf (processor), stateBlock ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Quillmora presetPath=\""
                                                + root + "Quillmora/Halvo/Presets/Factory/Default.qm\"><Parameters>"
                                                + defaultEntries() + "</Parameters></Quillmora>"));
}

TEST_F (ProjectState, RestoresTheLatestValuesAndAnyPath)
{
    Processor source;
    // The quotes, the ampersand and the angle brackets have to be escaped in the attribute. No
    // such file is made; the path is carried as mere text.
    const auto path = home.file (juce::CharPointer_UTF8 ("<\"H\xc3\xb6hle\" &<!DOCTYPE>.qm")).getFullPathName();
    source.presetManager.setCurrentPreset (path);

    for (auto* parameter : source.getParameters())
        parameter->setValueNotifyingHost (0.75f);

    restore (processor, stateOf (source));
    EXPECT_EQ (plainValuesOf (processor), plainValuesOf (source));
    EXPECT_EQ (presets.getCurrentPresetPath(), path);
    EXPECT_TRUE (changeAnnounced());
}

TEST_F (ProjectState, WhateverPathWasLoadedWhatIsSavedRestores)
{
    const std::string letter = "\xd0\xb6", note = "\xf0\x9f\x8e\xb5";

    // The note takes 4 bytes: 4095 of them and the slash make 16381 bytes, which are kept, while
    // 4096 make 16385, which are dropped. "&#1078;" is the same letter as `letter`, so its 10000
    // references come to 20000 bytes once decoded.
    const std::pair<std::string, bool> cases[] = {
        { "/" + repeat (letter, 30000), false },
        { "/" + repeat ("&#1078;", 10000), false },
        { "/" + repeat (note, 4096), false },
        { "/" + repeat (note, 4095), true },
        { "/&#x3FFFFF;&#1;", true },
    };

    for (const auto& [path, isKept] : cases)
    {
        Processor first, second;
        restore (first, stateBlock ("<Quillmora presetPath='" + path + "'><Parameters>" + entry ("Mix", "25")
                                    + "</Parameters></Quillmora>"));
        // The second instance reads what the first one saved, not the handwritten block. If the
        // path was dropped, the values must still arrive.
        restore (second, stateOf (first));

        EXPECT_EQ (valueOf (second, "Mix"), 25.0f) << path.size();
        EXPECT_EQ (second.presetManager.getCurrentPresetPath().startsWith ("/"), isKept) << path.size();
    }
}

TEST_F (ProjectState, ValuesAndPathAreRestoredEachWithoutTheOther)
{
    // Neither a length beyond the data nor a missing zero byte matters.
    auto block = stateBlock (
        "<Quillmora presetPath=''><Parameters>" + entry ("Mix", "25") + "</Parameters></Quillmora>", 1 << 30);
    block.pop_back();

    restore (processor, block);
    // An empty path counts as none: the name stays and no change is announced, though the values
    // are applied.
    EXPECT_EQ (presets.getCurrentPresetName(), "Default");
    EXPECT_FALSE (changeAnnounced());

    restore (processor,
             stateBlock ("<Quillmora presetPath='" + home.file ("Cave.qm").getFullPathName().toStdString() + "'/>"));
    EXPECT_EQ (presets.getCurrentPresetName(), "Cave");
    // Still the value from the first block, as the second has no parameters.
    EXPECT_EQ (valueOf (processor, "Mix"), 25.0f);
}

TEST_F (ProjectState, ABlockOfAnotherKindChangesNothing)
{
    const auto text = document (entry ("Mix", "25"));
    const auto before = stateOf (processor);

    // In order: no data, the first 8 bytes alone, another opening mark, stated lengths of 0, -1
    // and 70, text that is not XML, and a root element in the wrong case.
    for (const auto& block :
         { std::string(), stateBlock (text).substr (0, 8), "VC3!" + stateBlock (text).substr (4), stateBlock (text, 0),
           stateBlock (text, -1), stateBlock (text, 70), stateBlock ("not XML"),
           stateBlock ("<quillmora presetPath='/a.qm'><Parameters/></quillmora>") })
    {
        restore (processor, block);
        EXPECT_EQ (stateOf (processor), before) << block;
    }
}

TEST_F (ProjectState, StaysWholeWhileOtherThreadsPlayLoadAndSave)
{
    // Every document sets both values alike, so a state in which they differ was torn.
    const auto pair = [] (const char* value) { return entry ("Resonance", value) + entry ("Scale", value); };
    const auto preset = writePreset ("Low.qm", pair ("25"));
    // High.qm is not written to disk; its name merely shows which document was restored last.
    const auto project = stateBlock ("<Quillmora presetPath='" + home.file ("High.qm").getFullPathName().toStdString()
                                     + "'><Parameters>" + pair ("75") + "</Parameters></Quillmora>");

    processor.prepareToPlay (48000, 64);
    std::atomic<bool> done = false;
    std::atomic<int> hostRounds = 0;

    std::thread audioThread (
        [&]
        {
            while (! done)
            {
                auto audio = noise (2, 256);
                // Shifts the noise by 0.5 towards the middle of the parameter's range. The
                // remainder keeps the index within the 256 samples.
                processor.parameters.getParameter ("Mix")->setValueNotifyingHost (audio.getSample (0, hostRounds % 256)
                                                                                  + 0.5f);
                host::play (processor, audio, 64);
                EXPECT_TRUE (isFinite (audio));
            }
        });

    std::thread hostThread (
        [&]
        {
            for (; ! done; ++hostRounds)
            {
                restore (processor, project);
                const auto state = stateOf (processor);
                // Resonance and Scale stand next to each other in the saved order, so the joined
                // text is found when both have the same value. The restore before it rules out the
                // defaults of 50.
                EXPECT_TRUE (state.find (pair ("25.0")) != state.npos || state.find (pair ("75.0")) != state.npos)
                    << state;
                std::this_thread::yield();
            }
        });

    // Goes on until the host thread has done 100 rounds as well, so that the threads really
    // overlap.
    for (int round = 0; round < 100 || hostRounds < 100; ++round)
    {
        presets.loadPreset (preset);
        presets.savePreset (home.file ("Saved.qm"));
        presets.loadNextPreset();
        // Which name is current depends on when the host thread last restored, so any of the three
        // is right.
        EXPECT_TRUE (juce::StringArray ({ "Low", "High", "Saved" }).contains (presets.getCurrentPresetName()));
        deliverMessages();
    }

    // Both threads use locals of this test and must be joined before it returns.
    done = true;
    audioThread.join();
    hostThread.join();
}
