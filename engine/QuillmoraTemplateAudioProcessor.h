#pragma once

#include "engine/dsp/ChaosGenerator.h"
#include "engine/dsp/Diffusion.h"
#include "engine/dsp/OnePoleLagFilter.h"
#include "engine/dsp/SimpleDelay.h"
#include "engine/dsp/WavetableLFO.h"
#include "engine/parameters/ParameterSet.h"
#include "presets/PreferenceManager.h"
#include "presets/PresetManager.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <vector>

/** One instance of Halvo: its parameters, its place in the host's lifecycle, and the road the signal takes.

    Controls travel like audio, in work buffers with one value a sample, and each step runs over the whole block
    before the next begins. processBlock() and reset() take no lock and allocate nothing.

    Hosts also build instances only to ask them questions, so construction has no effect outside the instance.
*/
class QuillmoraTemplateAudioProcessor final : public juce::AudioProcessor
{
public:
    QuillmoraTemplateAudioProcessor();

    bool isBusesLayoutSupported (const BusesLayout& layout) const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}
    void reset() override;

    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    const juce::String getName() const override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    juce::AudioProcessorValueTreeState parameters;
    quillmora::PresetManager presetManager { parameters };
    quillmora::PreferenceManager preferenceManager;

private:
    using WorkBuffer = std::vector<float>;
    using Smoother = quillmora::OnePoleLagFilter<float>;

    /** The way from one parameter to its work buffer. */
    struct Control
    {
        const std::atomic<float>* plainValue;
        float (*toTarget) (float plainValue);
        Smoother* smoother;
        WorkBuffer* buffer;
    };

    /** One oscillator with its chaos, and the work buffers they read and fill. */
    struct Modulator
    {
        void prepare (float sampleRate);
        void reset();
        void generateBlock (int n);

        quillmora::WavetableLFO& lfo;
        quillmora::ChaosGenerator &frequencyChaos, &amplitudeChaos;
        WorkBuffer &frequency, &chaosAmount, &frequencyRamp, &amplitudeRamp, &output;
    };

    void connectControls();
    void allocate (float sampleRate, int samplesPerBlock);
    bool isStereo() const { return getTotalNumOutputChannels() > 1; }

    void readInput (const juce::AudioBuffer<float>& buffer, int start, int n);
    void smoothParameters (int n);
    void modulateDimension (int n);
    void modulateScaleAndExpansion (int n);
    void diffuse (int n);
    void applyPreDelay (int n);
    void mixInto (juce::AudioBuffer<float>& buffer, int start, int n);

    WorkBuffer inputBufferL, inputBufferR, wetBufferL, wetBufferR, outputBufferL, outputBufferR;
    WorkBuffer dimensionBuffer, scaleBuffer, expansionBuffer, resonanceBuffer;
    WorkBuffer lfo1FrequencyBuffer, lfo1ChaosBuffer, lfo1DimensionBuffer;
    WorkBuffer lfo2FrequencyBuffer, lfo2ChaosBuffer, lfo2ScaleBuffer, lfo2ExpansionBuffer;
    WorkBuffer preDelayBuffer, mixBuffer;
    WorkBuffer lfo1Buffer, lfo1FrequencyChaosBuffer, lfo1AmplitudeChaosBuffer;
    WorkBuffer lfo2Buffer, lfo2FrequencyChaosBuffer, lfo2AmplitudeChaosBuffer;

    Smoother dimensionSmoother, scaleSmoother, expansionSmoother, resonanceSmoother;
    Smoother lfo1FrequencySmoother, lfo1ChaosSmoother, lfo1DimensionSmoother;
    Smoother lfo2FrequencySmoother, lfo2ChaosSmoother, lfo2ScaleSmoother, lfo2ExpansionSmoother;
    Smoother preDelaySmoother, mixSmoother;

    quillmora::WavetableLFO lfo1;
    quillmora::ChaosGenerator lfo1FrequencyChaos, lfo1AmplitudeChaos;
    quillmora::WavetableLFO lfo2;
    quillmora::ChaosGenerator lfo2FrequencyChaos, lfo2AmplitudeChaos;
    quillmora::SimpleDelay dryDelayL, dryDelayR, wetDelayL, wetDelayR;
    quillmora::Diffusion diffusion;

    std::array<Control, quillmora::kNumParameters> controls {};

    // clang-format off
    Modulator modulator1 { lfo1, lfo1FrequencyChaos, lfo1AmplitudeChaos, lfo1FrequencyBuffer, lfo1ChaosBuffer,
                           lfo1FrequencyChaosBuffer, lfo1AmplitudeChaosBuffer, lfo1Buffer };
    Modulator modulator2 { lfo2, lfo2FrequencyChaos, lfo2AmplitudeChaos, lfo2FrequencyBuffer, lfo2ChaosBuffer,
                           lfo2FrequencyChaosBuffer, lfo2AmplitudeChaosBuffer, lfo2Buffer };
    // clang-format on

    int preparedBlockSize = 0; // the length of the work buffers; 0 while unprepared

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuillmoraTemplateAudioProcessor)
};
