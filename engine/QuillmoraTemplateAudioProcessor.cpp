/*
 * Runs the signal path of the plug-in and ties its parameters to it. Each pass copies the input
 * into work buffers, turns parameters into one value a sample, lets two oscillators bend some of
 * those values, feeds the diffusion network, delays either the wet or the dry path, and mixes the
 * two back into the host's buffer. The steps talk to each other only through the work buffers, so
 * their order in processBlock() matters. prepareToPlay() has to size those buffers first; until it
 * succeeds, processBlock() leaves the audio as it is.
 */
#include "engine/QuillmoraTemplateAudioProcessor.h"

#include "engine/dsp/Maths.h"
#include "engine/parameters/ProductConstants.h"
#include "presets/StoredDocument.h"

#include <algorithm>
#include <cmath>
#include <new>

using namespace quillmora;

namespace
{

constexpr double tailSeconds = 300.0;
constexpr float shortestPreDelaySeconds = 0.001f;

// How far an oscillator at full depth moves each control, in the network's units.
constexpr float dimensionSwing = 2.0f;
constexpr float scaleSwing = 0.075f;
constexpr float expansionSwing = 0.666f;

// Chaos takes up to this much off an oscillator's level, along a ramp that goes only half way to each target.
constexpr float amplitudeChaosDepth = 0.666f;
constexpr float amplitudeChaosRateFactor = 0.5f;

// From a parameter's plain value to the target of its smoother.
constexpr auto fromPercent = [] (float percent) { return percent * 0.01f; };
constexpr auto fromDegrees = [] (float degrees) { return degrees * (1.0f / 180.0f); };
// A resonance of 100 becomes a stage gain of 0.55, well under the 1 at which an all-pass stage
// would ring without decay.
constexpr auto fromResonance = [] (float percent) { return percent * 0.0055f; };
constexpr auto fromHertz = [] (float hertz) { return hertz; };
// The result is smoothed like any other control, so a switch fades over instead of clicking.
constexpr auto fromSwitch = [] (float state) { return state != 0.0f ? 1.0f : 0.0f; };

// Turns milliseconds into seconds and keeps the sign, which later picks the path to delay.
// Anything between 0 and 1 ms either way is pushed out to a full millisecond: 0.4 gives 0.001,
// -0.4 gives -0.001, while exactly 0 stays 0 and 20 gives 0.02.
float fromPreDelay (float milliseconds)
{
    if (milliseconds != 0.0f && std::abs (milliseconds) < 1.0f)
        return std::copysign (shortestPreDelaySeconds, milliseconds);

    return milliseconds * 0.001f;
}

/** One NaN or infinity would circle in the network's feedback for good, so it counts as silence. */
void copyFinite (const float* source, float* destination, int n)
{
    for (int k = 0; k < n; ++k)
        destination[k] = std::isfinite (source[k]) ? source[k] : 0.0f;
}

} // namespace

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new QuillmoraTemplateAudioProcessor();
}

//==============================================================================
QuillmoraTemplateAudioProcessor::QuillmoraTemplateAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      parameters (*this, nullptr)
{
    // The parameters must exist before connectControls() runs, because it looks up each one's
    // value by its ID and keeps the pointer.
    for (auto& parameter : createParameters())
        parameters.createAndAddParameter (std::move (parameter));

    parameters.state = juce::ValueTree ("Parameters");
    connectControls();
}

// Builds the table that the lifecycle methods and smoothParameters() loop over. Its rows point to
// the parameters' atomics and to members of this object, so the audio thread needs no lookup by
// name. A new control needs a row here, or its buffer is neither sized nor filled.
void QuillmoraTemplateAudioProcessor::connectControls()
{
    const auto valueOf = [this] (const juce::String& id) { return parameters.getRawParameterValue (id); };

    // clang-format off
    controls = { {
        { valueOf (kParameter_Dimension),     fromPercent,   &dimensionSmoother,     &dimensionBuffer },
        { valueOf (kParameter_Scale),         fromPercent,   &scaleSmoother,         &scaleBuffer },
        { valueOf (kParameter_Expansion),     fromDegrees,   &expansionSmoother,     &expansionBuffer },
        { valueOf (kParameter_Resonance),     fromResonance, &resonanceSmoother,     &resonanceBuffer },
        { valueOf (kParameter_LFO1Frequency), fromHertz,     &lfo1FrequencySmoother, &lfo1FrequencyBuffer },
        { valueOf (kParameter_LFO1Chaos),     fromSwitch,    &lfo1ChaosSmoother,     &lfo1ChaosBuffer },
        { valueOf (kParameter_LFO1Dimension), fromPercent,   &lfo1DimensionSmoother, &lfo1DimensionBuffer },
        { valueOf (kParameter_LFO2Frequency), fromHertz,     &lfo2FrequencySmoother, &lfo2FrequencyBuffer },
        { valueOf (kParameter_LFO2Chaos),     fromSwitch,    &lfo2ChaosSmoother,     &lfo2ChaosBuffer },
        { valueOf (kParameter_LFO2Scale),     fromPercent,   &lfo2ScaleSmoother,     &lfo2ScaleBuffer },
        { valueOf (kParameter_LFO2Expansion), fromPercent,   &lfo2ExpansionSmoother, &lfo2ExpansionBuffer },
        { valueOf (kParameter_PreDelay),      fromPreDelay,  &preDelaySmoother,      &preDelayBuffer },
        { valueOf (kParameter_Mix),           fromPercent,   &mixSmoother,           &mixBuffer },
    } };
    // clang-format on
}

const juce::String QuillmoraTemplateAudioProcessor::getName() const
{
    return kProductName;
}

double QuillmoraTemplateAudioProcessor::getTailLengthSeconds() const
{
    return tailSeconds;
}

// Stereo into mono is refused. A second input therefore implies a second output, and the later
// steps can decide on the right channel from the output count alone.
bool QuillmoraTemplateAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto in = layout.getMainInputChannelSet();
    const auto out = layout.getMainOutputChannelSet();

    return (in == mono && out == mono) || (in == mono && out == stereo) || (in == stereo && out == stereo);
}

//==============================================================================
void QuillmoraTemplateAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    copyXmlToBinary (presetManager.createStateXml(), destination);
}

void QuillmoraTemplateAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // The document belongs to a temporary that lasts until this statement ends, so the pointer is
    // good for the length of the call only.
    presetManager.loadStateFromXml (readDocumentFromStateBlock (data, sizeInBytes).get());
}

//==============================================================================
void QuillmoraTemplateAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    const auto rate = static_cast<float> (sampleRate);

    // Preparing a smoother changes its coefficient but not its state, so a glide carries on from
    // where it was. Only reset() makes it jump.
    for (const auto& control : controls)
        control.smoother->prepare (rate);

    modulator1.prepare (rate);
    modulator2.prepare (rate);

    // allocate() sets the block size before it has sized the work buffers. If memory runs out
    // after that, the size must go back to 0, or processBlock() would write into buffers that are
    // too short.
    try
    {
        allocate (rate, samplesPerBlock);
    }
    catch (const std::bad_alloc&)
    {
        // An exception would take the host down. Unprepared, Halvo lets the audio pass instead.
        preparedBlockSize = 0;
    }
}

void QuillmoraTemplateAudioProcessor::allocate (float sampleRate, int samplesPerBlock)
{
    for (auto* line : { &dryDelayL, &dryDelayR, &wetDelayL, &wetDelayR })
        line->prepare (sampleRate);

    // The network decides the block size, since it keeps its earlier one when the host announces 0
    // or less. The work buffers have to follow that size, so this comes before them.
    diffusion.prepare (sampleRate, samplesPerBlock);
    preparedBlockSize = diffusion.getBlockSize();

    // The assignment replaces a vector's contents, not the vector itself, so the pointers in the
    // table and the references in the modulators stay valid.
    for (const auto& control : controls)
        *control.buffer = WorkBuffer (preparedBlockSize);

    for (auto* buffer : { &inputBufferL, &inputBufferR, &wetBufferL, &wetBufferR, &outputBufferL, &outputBufferR,
                          &lfo1Buffer, &lfo1FrequencyChaosBuffer, &lfo1AmplitudeChaosBuffer, &lfo2Buffer,
                          &lfo2FrequencyChaosBuffer, &lfo2AmplitudeChaosBuffer })
        *buffer = WorkBuffer (preparedBlockSize);
}

// Clears what lasts from one block to the next. The work buffers can stay as they are, since a
// pass fills the ones it uses before reading them.
void QuillmoraTemplateAudioProcessor::reset()
{
    for (const auto& control : controls)
        control.smoother->reset();

    modulator1.reset();
    modulator2.reset();

    for (auto* line : { &dryDelayL, &dryDelayR, &wetDelayL, &wetDelayR })
        line->clear();

    diffusion.clear();
}

//==============================================================================
void QuillmoraTemplateAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (preparedBlockSize == 0)
        return;

    const juce::ScopedNoDenormals noDenormals;

    // One pass, unless the block is longer than the host announced. An empty block gets its pass too.
    int start = 0;

    do
    {
        // With 512 frames prepared, a block of 1200 is done in passes of 512, 512 and 176. For an
        // empty block n is 0, yet the smoothers still carry out a pending jump.
        const int n = std::min (buffer.getNumSamples() - start, preparedBlockSize);

        // The host's buffer holds the input and takes the output, so the input is copied out
        // before mixInto() overwrites it.
        readInput (buffer, start, n);
        smoothParameters (n);
        modulateDimension (n);
        modulateScaleAndExpansion (n);
        diffuse (n);
        applyPreDelay (n);
        mixInto (buffer, start, n);

        start += n;
    } while (start < buffer.getNumSamples());
}

void QuillmoraTemplateAudioProcessor::readInput (const juce::AudioBuffer<float>& buffer, int start, int n)
{
    copyFinite (buffer.getReadPointer (0) + start, inputBufferL.data(), n);

    if (getTotalNumInputChannels() > 1)
        copyFinite (buffer.getReadPointer (1) + start, inputBufferR.data(), n);
    else if (isStereo())
        std::copy_n (inputBufferL.data(), n, inputBufferR.data());
}

void QuillmoraTemplateAudioProcessor::smoothParameters (int n)
{
    // Each parameter is read once a pass, so a change made meanwhile waits for the next pass. The
    // smoother spreads the step over the samples.
    for (const auto& control : controls)
        control.smoother->generateBlock (control.toTarget (*control.plainValue), control.buffer->data(), n);
}

void QuillmoraTemplateAudioProcessor::modulateDimension (int n)
{
    modulator1.generateBlock (n);

    for (int k = 0; k < n; ++k)
    {
        const float offset = dimensionSwing * lfo1Buffer[k] * lfo1DimensionBuffer[k];
        // With the oscillator at 1 and full depth, a dimension of 2.5 would become 4.5 and is held
        // at 4, the last tap.
        dimensionBuffer[k] = limit (dimensionBuffer[k] + offset, 1.0f, 4.0f);
    }
}

void QuillmoraTemplateAudioProcessor::modulateScaleAndExpansion (int n)
{
    modulator2.generateBlock (n);

    // Scale moves to one side of its setting only, and may pass 1.
    for (int k = 0; k < n; ++k)
    {
        // Adding 1 makes the offset one-sided: at full depth, oscillator values of -1, 0 and 1 add
        // 0, 0.075 and 0.15.
        const float offset = (lfo2Buffer[k] + 1.0f) * scaleSwing * lfo2ScaleBuffer[k];
        // The order of the arguments matters: with 0 first, std::max also turns a NaN into 0.
        scaleBuffer[k] = std::max (0.0f, scaleBuffer[k] + offset);
    }

    for (int k = 0; k < n; ++k)
    {
        const float offset = expansionSwing * lfo2Buffer[k] * lfo2ExpansionBuffer[k];
        expansionBuffer[k] = limit (expansionBuffer[k] + offset, -1.0f, 1.0f);
    }
}

void QuillmoraTemplateAudioProcessor::diffuse (int n)
{
    // Null pointers tell the network to skip its right chain.
    const float* inputR = isStereo() ? inputBufferR.data() : nullptr;
    float* wetR = isStereo() ? wetBufferR.data() : nullptr;

    diffusion.processBlock (inputBufferL.data(), inputR, dimensionBuffer.data(), scaleBuffer.data(),
                            expansionBuffer.data(), resonanceBuffer.data(), wetBufferL.data(), wetR, n);
}

// Delays both paths in place, yet at most one of them by more than 0 at a given sample. At -20 ms
// the wet lines get -0.02, which counts as 0, and after the sign flip the dry lines get 0.02. All
// lines in use run on every pass, so their history is current when the sign changes.
void QuillmoraTemplateAudioProcessor::applyPreDelay (int n)
{
    const auto delay = [&] (SimpleDelay& lineL, WorkBuffer& left, SimpleDelay& lineR, WorkBuffer& right)
    {
        lineL.processBlock (left.data(), preDelayBuffer.data(), left.data(), n);

        if (isStereo())
            lineR.processBlock (right.data(), preDelayBuffer.data(), right.data(), n);
    };

    // A line takes a negative time as 0, so the sign decides which of the two paths is delayed.
    delay (wetDelayL, wetBufferL, wetDelayR, wetBufferR);

    // Flipping the buffer in place is fine because smoothParameters() refills it on the next pass.
    // The wet lines must have read it by now.
    for (int k = 0; k < n; ++k)
        preDelayBuffer[k] = -preDelayBuffer[k];

    delay (dryDelayL, inputBufferL, dryDelayR, inputBufferR);
}

void QuillmoraTemplateAudioProcessor::mixInto (juce::AudioBuffer<float>& buffer, int start, int n)
{
    const auto mix = [&] (const WorkBuffer& dry, const WorkBuffer& wet, WorkBuffer& output, int channel)
    {
        // A linear cross-fade: with a mix of 0.25, a dry sample of 1 and a wet one of 0.5 give
        // 0.75 + 0.125 = 0.875.
        for (int k = 0; k < n; ++k)
            output[k] = (1.0f - mixBuffer[k]) * dry[k] + mixBuffer[k] * wet[k];

        std::copy_n (output.data(), n, buffer.getWritePointer (channel) + start);
    };

    mix (inputBufferL, wetBufferL, outputBufferL, 0);

    if (isStereo())
        mix (inputBufferR, wetBufferR, outputBufferR, 1);
}

//==============================================================================
void QuillmoraTemplateAudioProcessor::Modulator::prepare (float sampleRate)
{
    // Set for the amplitude ramp alone; the frequency ramp keeps its factor of 1 and heads all the
    // way to each target.
    amplitudeChaos.rateFactor = amplitudeChaosRateFactor;

    frequencyChaos.prepare (sampleRate);
    amplitudeChaos.prepare (sampleRate);
    lfo.prepare (sampleRate);
}

void QuillmoraTemplateAudioProcessor::Modulator::reset()
{
    frequencyChaos.reset();
    amplitudeChaos.reset();
    lfo.reset();
}

void QuillmoraTemplateAudioProcessor::Modulator::generateBlock (int n)
{
    // The ramps run with chaos off as well; the switch only fades their effect in and out.
    frequencyChaos.generateBlock (frequency.data(), frequencyRamp.data(), n);
    // Both ramps take their pace from the unbent frequency, so they must run before the loop below
    // overwrites it.
    amplitudeChaos.generateBlock (frequency.data(), amplitudeRamp.data(), n);

    // At full chaos a 2 Hz oscillator runs at 1 Hz where the ramp is 0, at 2 Hz where it is 0.5
    // and at 3 Hz where it is 1. The ramp can overshoot 0..1, so these are not hard limits.
    for (int k = 0; k < n; ++k)
        frequency[k] += chaosAmount[k] * frequency[k] * (frequencyRamp[k] - 0.5f);

    lfo.generateBlock (frequency.data(), output.data(), n);

    // At full chaos, a ramp value of 1 leaves 0.334 of the level and a value of 0 leaves all of
    // it.
    for (int k = 0; k < n; ++k)
        output[k] *= 1.0f - chaosAmount[k] * amplitudeRamp[k] * amplitudeChaosDepth;
}
