#pragma once

namespace quillmora
{

/** A random ramp: once a period it draws a target between 0 and 1 and sets off towards it in a straight line.

    The slope is fixed when the target is drawn, so a ramp whose rate falls on the way overshoots, and the output
    leaves 0..1. The numbers come from the process-wide `rand`, which Halvo never seeds.
*/
class ChaosGenerator
{
public:
    /** Like reset(), this makes the next sample start from a fresh random value. */
    void prepare (float sampleRate);
    void reset();

    /** `rate` holds the number of periods a second for each sample. */
    void generateBlock (const float* rate, float* output, int n);

    /** The part of the way to each target that one period covers. */
    float rateFactor = 1.0f;

private:
    float drawIncrement (float rate) const;

    float invSampleRate = 1.0f / 44100.0f;
    float rampPhase = 0.0f;
    bool needsInit = true;
    float value = 0.0f;
    float increment = 0.0f;
};

} // namespace quillmora
