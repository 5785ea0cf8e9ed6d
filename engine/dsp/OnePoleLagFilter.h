#pragma once

#include "engine/dsp/Maths.h"

#include <algorithm>
#include <cmath>

namespace quillmora
{

/** Turns a parameter's steps into an exponential glide, with a time constant of about 40 ms.

    A new filter glides up from 0; only reset() makes it jump. In single precision the glide comes to rest a
    little short of its target, where a step has become too small to change the state. Both are part of the sound.
*/
template <typename T>
class OnePoleLagFilter
{
public:
    void prepare (T newSampleRate)
    {
        sampleRate = newSampleRate;
        coefficient = static_cast<T> (1.0 - std::exp (-twoPi / static_cast<double> (lagSeconds * sampleRate)));
    }

    /** Makes the next block, even an empty one, jump to its target. */
    void reset() { snapFlag = 0; }

    void generateBlock (T target, T* output, int n)
    {
        if (snapFlag != glide)
        {
            snapFlag = glide;
            state = target;
        }

        if (state == target)
        {
            std::fill_n (output, n, target);
            return;
        }

        const auto step = [target, share = coefficient] (T from) { return from + share * (target - from); };
        T value = state;

        // A step that changes nothing will change nothing the next time either.
        if (step (value) == value)
            std::fill_n (output, n, value);
        else
            std::generate_n (output, n, [&] { return value = step (value); });

        state = value;
    }

private:
    static constexpr T lagSeconds = static_cast<T> (0.25);
    static constexpr int glide = -1;

    T coefficient = 0;
    T state = 0;
    T sampleRate = 44100;
    int snapFlag = glide;
};

} // namespace quillmora
