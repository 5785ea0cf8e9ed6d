/*
 * Loads one embedded typeface and derives three sized fonts from it, each held in a function-local
 * static, so the first call constructs the font and later calls return a reference to the same
 * object.
 */
#include "ui/look/Fonts.h"

#include <BinaryData.h>

namespace quillmora::Fonts
{

const juce::Font& base()
{
    static const juce::Font font (juce::Typeface::createSystemTypefaceFor (BinaryData::SourceSans3Regular_ttf,
                                                                           BinaryData::SourceSans3Regular_ttfSize));
    return font;
}

const juce::Font& bigger()
{
    static const auto font = base().withPointHeight (12.0f);
    return font;
}

const juce::Font& label()
{
    static const auto font = base().withPointHeight (10.0f);
    return font;
}

const juce::Font& title()
{
    static const auto font = base().withPointHeight (13.0f);
    return font;
}

} // namespace quillmora::Fonts
