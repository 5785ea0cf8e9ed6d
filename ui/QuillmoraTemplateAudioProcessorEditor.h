#pragma once

#include "engine/QuillmoraTemplateAudioProcessor.h"
#include "ui/Quillmora_Editor.h"
#include "ui/Quillmora_EditorInfo.h"

/** The plug-in's window: the background, and the zoom around the one component that holds every control.

    It opens at the zoom that the user last chose, and only the zoom changes its size.
*/
class QuillmoraTemplateAudioProcessorEditor final : public juce::AudioProcessorEditor
{
public:
    explicit QuillmoraTemplateAudioProcessorEditor (QuillmoraTemplateAudioProcessor& owner);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    QuillmoraTemplateAudioProcessor& audioProcessor;
    quillmora::Quillmora_EditorInfo zoom { this };
    quillmora::Quillmora_Editor content { audioProcessor, zoom };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuillmoraTemplateAudioProcessorEditor)
};
