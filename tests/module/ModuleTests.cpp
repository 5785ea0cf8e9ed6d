/*
 * Checks the built module as a host meets it: its names and class IDs, its parameters and their
 * texts, the channel layouts and the saved state. The fixture loads a new plug-in for each test,
 * and the expected values are written out here, so that a change in the module shows up as a
 * failure. The test of the class IDs calls the module's factory directly; the others go through
 * JUCE's hosting.
 */
#include "tests/module/ModuleFixture.h"
#include "tests/support/Documents.h"
#include "tests/support/Signals.h"
#include "tools/host/Playing.h"

#include <pluginterfaces/base/ipluginbase.h>

#include <map>

using namespace support;

namespace
{

struct ExpectedParameter
{
    const char *id, *name;
    // These belong to the normalised values 0, the default and 0.75. The last one shows a
    // control's curve: 0.75 is halfway from the centre to the top, where a straight scale from
    // -100 to 100 would read + 50.0 % and not + 25.0 %.
    const char *lowestText, *defaultText, *threeQuartersText;
};

// clang-format off
constexpr ExpectedParameter expectedParameters[] = {
    { "Dimension",          "Dimension",         "100.0 %",   "200.0 %",  "325.0 %" },
    { "Scale",              "Scale",             "0.0 %",     "50.0 %",   "75.0 %" },
    { "Expansion",          "Expansion",         "- 180 deg", "0.00 deg", "+ 22 deg" },
    { "Resonance",          "Resonance",         "0.0 %",     "50.0 %",   "75.0 %" },
    { "LFO1Frequency",      "LFO1 Frequency",    "0.05 Hz",   "1.50 Hz",  "3.76 Hz" },
    { "LFO1Chaos",          "LFO1 Chaos",        "Off",       "Off",      "On" },
    { "LFO1DimensionDepth", "LFO1 Dimension D.", "- 100.0 %", "0.0 %",    "+ 25.0 %" },
    { "LFO2Frequency",      "LFO2 Frequency",    "0.05 Hz",   "1.50 Hz",  "3.76 Hz" },
    { "LFO2Chaos",          "LFO2 Chaos",        "Off",       "Off",      "On" },
    { "LFO2ScaleDepth",     "LFO2 Scale D.",     "- 100.0 %", "0.0 %",    "+ 25.0 %" },
    { "LFO2ExpansionDepth", "LFO2 Expansion D.", "- 100.0 %", "0.0 %",    "+ 25.0 %" },
    { "PreDelay",           "Pre Delay",         "- 1000 ms", "0.0 ms",   "+ 250 ms" },
    { "Mix",                "Mix",               "0.0 %",     "100.0 %",  "75.0 %" },
};
// clang-format on

} // namespace

using Module = ModuleFixture;

TEST_F (Module, PresentsItselfAsHalvo)
{
    const auto description = plugin->getPluginDescription();
    EXPECT_EQ (description.name, "Halvo");
    EXPECT_EQ (description.manufacturerName, "Quillmora");
    EXPECT_EQ (description.version, "1.0.1");
    EXPECT_EQ (description.category, "Fx|Modulation");

    host::prepare (*plugin, 2, 2, 48000, 512);
    EXPECT_EQ (plugin->getTailLengthSeconds(), 300.0);
    EXPECT_FALSE (plugin->acceptsMidi() || plugin->producesMidi() || plugin->supportsDoublePrecisionProcessing());
    EXPECT_EQ (plugin->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    // Stereo into mono must be refused. It is tried last, after the checks that want a prepared
    // plug-in.
    EXPECT_FALSE (host::prepare (*plugin, 2, 1, 48000, 512));
}

TEST_F (Module, KeepsTheClassIDsThatProjectsFindItBy)
{
    juce::DynamicLibrary library (binary.getFullPathName());
    // The caller owns a reference to the factory, so it is released below, while library still
    // keeps the code loaded.
    auto* factory = reinterpret_cast<GetFactoryProc> (library.getFunction ("GetPluginFactory"))();

    Steinberg::PFactoryInfo maker;
    factory->getFactoryInfo (&maker);
    EXPECT_STREQ (maker.vendor, "Quillmora");
    EXPECT_STREQ (maker.email, "");
    EXPECT_EQ (maker.flags, 16);

    std::map<std::string, juce::String> ids;

    for (int i = 0; i < factory->countClasses(); ++i)
    {
        Steinberg::PClassInfo info;
        factory->getClassInfo (i, &info);
        // The map keeps one ID for each category. A missing category reads as an empty text below
        // and fails the comparison.
        ids[info.category] = juce::String::toHexString (info.cid, sizeof (info.cid), 4);
    }

    factory->release();
    EXPECT_EQ (ids["Audio Module Class"], "abcdef01 9182faeb 514c4d52 68616c76");
    EXPECT_EQ (ids["Component Controller Class"], "abcdef01 1234abcd 514c4d52 68616c76");
}

TEST_F (Module, OffersThirteenParametersAndABypass)
{
    const auto& parameters = plugin->getParameters();
    ASSERT_EQ (parameters.size(), 14);
    EXPECT_EQ (parameters[13]->getName (100), "Bypass");

    for (int i = 0; i < 13; ++i)
    {
        const auto& expected = expectedParameters[i];
        const auto& parameter = *plugin->getHostedParameter (i);
        SCOPED_TRACE (expected.id);

        // Automation lanes know a parameter by this hash of its ID.
        EXPECT_EQ (parameter.getParameterID().getIntValue(), juce::String (expected.id).hashCode() & 0x7fffffff);
        EXPECT_EQ (parameter.getName (100), expected.name);
        EXPECT_TRUE (parameter.isAutomatable());
        EXPECT_EQ (parameter.getValue(), parameter.getDefaultValue());
        EXPECT_EQ (parameter.getText (0.0f, 100), expected.lowestText);
        EXPECT_EQ (parameter.getText (parameter.getValue(), 100), expected.defaultText);
        EXPECT_EQ (parameter.getText (0.75f, 100), expected.threeQuartersText);
        // Typing back the lowest text must give exactly 0, so the space after the sign in "- 1000
        // ms" has to be understood.
        EXPECT_EQ (parameter.getValueForText (expected.lowestText), 0.0f);
    }
}

TEST_F (Module, PlaysInEveryLayout)
{
    // With no resonance the network is a plain delay: at 100 kHz, 378 frames to the first tap.
    for (const auto* name : { "Dimension", "Scale", "Resonance" })
        parameterNamed (*plugin, name).setValue (0.0f);

    for (const auto& [numInputs, numOutputs] : { std::pair { 1, 1 }, { 1, 2 }, { 2, 2 } })
    {
        // At this rate 3.78 ms is a whole number of frames, so the output is a shifted copy of the
        // input. At 48 kHz it would be 181.44 frames, and single samples could not be compared.
        ASSERT_TRUE (host::prepare (*plugin, numInputs, numOutputs, 100000, 512));
        plugin->reset();

        const auto input = noise (numOutputs, 2000);
        auto output = input;
        host::play (*plugin, output, 512);

        // A mono input is expected on both outputs, hence the min. The first 378 frames are left
        // out, as their input would lie before the start.
        for (int channel = 0; channel < numOutputs; ++channel)
            for (int k = 378; k < 2000; ++k)
                ASSERT_NEAR (output.getSample (channel, k),
                             input.getSample (std::min (channel, numInputs - 1), k - 378), 1.0e-3)
                    << numInputs << " to " << numOutputs << ", frame " << k;
    }
}

TEST_F (Module, AProjectRestoresEveryValueAndThePresetPathInANewInstance)
{
    const std::string path = "presetPath=\"/music/Cave.qm\"";
    // The path goes in before the values are set, since taking in a whole state could replace
    // them.
    setComponentState (*plugin, stateBlock ("<Quillmora " + path + "/>"));

    // Steps of 0.07 give each continuous parameter a value of its own, at most 0.91, so two that
    // were swapped would show.
    for (int i = 0; i < 13; ++i)
        plugin->getParameters()[i]->setValue (
            plugin->getParameters()[i]->isDiscrete() ? 1.0f : 0.07f * static_cast<float> (i + 1));

    juce::MemoryBlock project;
    plugin->getStateInformation (project);

    const auto reopened = host::loadPlugin (bundle);
    reopened->setStateInformation (project.getData(), static_cast<int> (project.getSize()));

    for (int i = 0; i < 13; ++i)
        EXPECT_NEAR (reopened->getParameters()[i]->getValue(), plugin->getParameters()[i]->getValue(), 1.0e-6) << i;

    EXPECT_TRUE (savedDocument (*reopened).contains (path)) << savedDocument (*reopened);
}
