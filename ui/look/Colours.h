#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quillmora::Colours
{

inline const juce::Colour background { 0xff2a2a2a };
inline const juce::Colour white { 0xffdcdcdc }; // a light grey, unlike juce::Colours::white
inline const juce::Colour grey { 0xff808080 };

// The network.
inline const juce::Colour blue { 0xff52b4eb };

// Oscillator 1.
inline const juce::Colour yellow { 0xffd9e360 };
inline const juce::Colour darkYellow { 0x20d9e360 };

// Oscillator 2.
inline const juce::Colour orange { 0xfff4824b };
inline const juce::Colour darkOrange { 0x20f4824b };

// Pre-delay and mix.
inline const juce::Colour red { 0xffe65758 };

} // namespace quillmora::Colours
