#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quillmora::Fonts
{

// Each font is made on first use and then shared by every window of the module. They cannot be plain constants:
// making a typeface needs JUCE's own statics, which may not exist yet while the module loads.

/** The embedded typeface, from which the others are made. */
const juce::Font& base();

/** Captions. */
const juce::Font& bigger();

/** Values. */
const juce::Font& label();

/** The product's name and the preset's. */
const juce::Font& title();

} // namespace quillmora::Fonts
