#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quillmora
{

/** A push button drawn as one bare line of text. It fires when the mouse goes down, not when it is released. */
class Quillmora_TextButton final : public juce::TextButton
{
public:
    Quillmora_TextButton();

    /** Sets the text that is drawn, which is not the base class's button text. */
    void setText (juce::String newText);

    void paint (juce::Graphics& g) override;

private:
    juce::String displayText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmora_TextButton)
};

} // namespace quillmora
