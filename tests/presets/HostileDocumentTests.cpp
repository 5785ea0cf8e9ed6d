/*
 * Throws malformed, oversized and randomly damaged documents at the two ways in, preset files and
 * project-state blocks, and checks that a document is either applied with values in range or
 * leaves the state as it was. The handwritten documents are restored on a thread with little
 * stack; the mutated ones start from bytes that the processor itself saved. The yardstick is a
 * state captured before the first load.
 */
#include "tests/presets/StoreFixture.h"
#include "tests/support/Signals.h"
#include "tools/host/Playing.h"

using namespace support;

namespace
{

// The closing tags stay "</a>" whatever the opening is, so `opening` must leave exactly one <a>
// open. A depth of 2 gives "<a><a></a></a>".
std::string nested (int depth, const std::string& opening = "<a>")
{
    return repeat (opening, depth) + repeat ("</a>", depth);
}

std::string mutate (std::string bytes, juce::Random& random)
{
    // clang-format off
    const std::string splinters[] = {
        "nan", "inf", "-1e99", "e99999999999",
        "<", ">", "/>", "</", "\"", "<!--", "<!-- & -->", "<![CDATA[", "<?", "<?a?>x",
        "&", "&#x", "&#", "&#0;", "&#233;", "&lt;", "&#xFFFFFFFF;", "&<a>;",
        "\xf0", "\xc0\x80", "\xff\xfe", std::string (1, '\0'),
    };
    // clang-format on

    for (int edits = 1 + random.nextInt (2); --edits >= 0;)
    {
        // The + 1 lets `at` reach the end of the text, so an edit can also append there.
        const auto at = static_cast<size_t> (random.nextInt (static_cast<int> (bytes.size()) + 1));
        const auto& splinter = splinters[random.nextInt (static_cast<int> (std::size (splinters)))];

        switch (random.nextInt (6))
        {
            case 0: bytes.replace (at, 1, 1, static_cast<char> (random.nextInt (256))); break;
            // Takes out 0 to 39 bytes, fewer near the end. With 0 the text stays as it was, so a
            // mutant can equal its source.
            case 1: bytes.erase (at, random.nextInt (40)); break;
            // Repeats an earlier stretch: with `at` at 100, bytes 50 to 109 are copied in front of
            // byte 100.
            case 2: bytes.insert (at, bytes.substr (at / 2, 60)); break;
            case 3: bytes.insert (at, splinter); break;
            // Cuts off the rest, so the text ends in the splinter.
            case 4: bytes.replace (at, bytes.npos, splinter); break;
            // Aims just behind the next quote, often the start or end of an attribute value. With
            // no quote left, npos + 1 wraps to 0 and the splinter goes to the front.
            default: bytes.insert (std::min (bytes.find ('"', at) + 1, bytes.size()), splinter); break;
        }
    }

    return bytes;
}

#ifdef __SANITIZE_ADDRESS__
constexpr size_t smallStackBytes = 512 * 1024; // the sanitizer pads every frame
#else
constexpr size_t smallStackBytes = 128 * 1024;
#endif

/** Hosts call from threads with far less stack than a main thread has. */
void onSmallStack (std::function<void()> work)
{
    struct Worker : juce::Thread
    {
        explicit Worker (std::function<void()> job) : Thread ("small stack", smallStackBytes), task (std::move (job)) {}
        void run() override { task(); }

        std::function<void()> task;
    } worker (std::move (work));

    // A failed assertion returns from this helper alone, not from the test that called it.
    ASSERT_TRUE (worker.startThread());
    // Waits without a limit, because the job refers to the caller's locals and `worker` itself
    // lives on this stack.
    worker.waitForThreadToExit (-1);
}

} // namespace

using HostileDocuments = StoreFixtureWithDisplay;

TEST_F (HostileDocuments, WhatCouldHarmTheParserIsUnreadable)
{
    const auto mix = entry ("Mix", "25");
    // Mix is 100 here, so the 25 that many of the cases carry would show up if one of them were
    // applied.
    const auto before = stateOf (processor);

    const std::string cases[] = {
        document (mix + nested (100000)),
        document (mix + nested (5000)),
        document (mix + nested (5000, "<a b='/>'>")),
        document (mix + nested (5000, "<a><!--</a>-->")),
        document (mix + repeat ("<a\xc0\xbe", 5000)), // an overlong ">"
        document (mix + repeat ("<a>", 120)),         // as deep as the parser is let go
        document (mix + repeat (" ", 1000000)),
        "<!DOCTYPE q [ <!ENTITY e \"<a>&e;</a>\"> ]>" + document (mix + "&e;"),
        document (mix + "&<a>&#x;"),
        "<Quillmora><?a?>x</Quillmora>",
        document (mix + "<?xml?>x"),
        document (mix + "<<!---->?a?>x"),
        document (mix + repeat ("&", 64000) + ";"),
        document (mix + repeat ("&", 130000) + "x"),
        document (mix + "<a b='&#x000000041;'/>"),
        document (mix + "<a b='&#x400000;'/>"), // as a preset's name, it overruns JUCE's strings
        "<Quillmora product='Halvo'><Parameters>" + mix + "</",
        "\xef\xbb\xbf",
        "<Quillmora>&#x",
        "<Quillmora>\xf0",
    };

    for (const auto& text : cases)
    {
        presets.loadPreset (writeFile (home.file ("Hostile.qm"), text));

        auto block = stateBlock (text);
        block.pop_back(); // the closing zero would hide a read past the text
        onSmallStack ([&] { restore (processor, block); });

        // Nothing is reset between cases, so a document that got through makes the later ones fail
        // as well; the first failure is the one to look at.
        EXPECT_EQ (stateOf (processor), before) << text.substr (0, 150);
    }
}

TEST_F (HostileDocuments, ADocumentFarLargerThanOursIsStillRead)
{
    // The 40 levels stay below the 120 that the test above expects to be refused. Mix comes last,
    // so a reader that gave up early would miss it.
    const auto text = document (repeat (entry ("FromTheFuture", "1"), 1000) + nested (40) + entry ("Mix", "25"));
    onSmallStack ([&] { restore (processor, stateBlock (text)); });
    EXPECT_EQ (valueOf (processor, "Mix"), 25.0f);
}

TEST_F (HostileDocuments, MutatedOnesAreAppliedInRangeOrChangeNothing)
{
    constexpr int numRounds = 3000;
    const auto file = home.file ("Mutant.qm");

    presets.savePreset (file);
    const std::string originals[] = { readFile (file), stateOf (processor) };

    // Moves the values away from those in `originals`, so that applying a mutant shows as a
    // change.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (0.75f);

    // The state includes the preset's path. A mutant that is taken replaces Before.qm with
    // Mutant.qm there, even if its values happen to match.
    presets.setCurrentPreset (home.file ("Before.qm").getFullPathName());
    const auto before = stateOf (processor);
    const auto valuesBefore = plainValuesOf (processor);

    processor.prepareToPlay (48000, 64);
    // The fixed seed makes a failing round come up again in the next run.
    juce::Random random (3);
    int numApplied = 0;

    for (int round = 0; round < numRounds; ++round)
    {
        restore (processor, before);
        // Swallows the announcement that the reset itself may have caused, so that the check below
        // sees the mutant's alone.
        changeAnnounced();

        const bool isPreset = round % 4 == 0;
        const auto bytes = mutate (originals[isPreset ? 0 : 1], random);
        SCOPED_TRACE (bytes);

        if (isPreset)
        {
            presets.loadPreset (writeFile (file, bytes));
            dismissMessageBox();

            // A preset is taken if and only if it is announced.
            ASSERT_EQ (stateOf (processor) != before, changeAnnounced());
        }
        else
        {
            restore (processor, bytes);

            // These are the least marks of a document of ours. The check goes one way: without
            // them nothing may change, with them either outcome is fine.
            const bool canBeOurs = bytes.rfind ("VC2!", 0) == 0 && bytes.find ("Quillmora") != bytes.npos
                                   && bytes.find ("</") != bytes.npos;
            ASSERT_TRUE (canBeOurs || plainValuesOf (processor) == valuesBefore);
        }

        numApplied += plainValuesOf (processor) != valuesBefore ? 1 : 0;

        for (auto* parameter : processor.getParameters())
        {
            const auto& ranged = dynamic_cast<juce::RangedAudioParameter&> (*parameter);
            const float value = valueOf (processor, ranged.paramID);
            ASSERT_TRUE (value >= ranged.getNormalisableRange().start && value <= ranged.getNormalisableRange().end)
                << value;
        }

        // Values in range are not enough; the audio made from them must be finite too.
        auto audio = noise (2, 64, round);
        host::play (processor, audio, 64);
        ASSERT_TRUE (isFinite (audio));
    }

    // The run means something only if it sees plenty of both outcomes.
    EXPECT_GT (numApplied, numRounds / 10);
    // With 3000 rounds, the applied ones must number between 301 and 2699.
    EXPECT_LT (numApplied, numRounds * 9 / 10);
}
