/*
 * Creates the plug-in's editor and restores its stored zoom; the content keeps its base-size
 * bounds and is magnified by a transform, so its layout needs no knowledge of the zoom.
 */
#include "ui/QuillmoraTemplateAudioProcessorEditor.h"

#include "ui/look/Colours.h"

// Defined here so that the engine includes no user interface.
juce::AudioProcessorEditor* QuillmoraTemplateAudioProcessor::createEditor()
{
    return new QuillmoraTemplateAudioProcessorEditor (*this);
}

QuillmoraTemplateAudioProcessorEditor::QuillmoraTemplateAudioProcessorEditor (QuillmoraTemplateAudioProcessor& owner)
    : AudioProcessorEditor (owner), audioProcessor (owner)
{
    content.setBounds (0, 0, zoom.width, zoom.height);
    addAndMakeVisible (content);

    const double storedScale = audioProcessor.preferenceManager.getPreference (quillmora::kPreference_EditorScale, 1.0);
    zoom.setScale (static_cast<float> (storedScale));
}

void QuillmoraTemplateAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (quillmora::Colours::background);
}

void QuillmoraTemplateAudioProcessorEditor::resized()
{
    // The transform applies to drawing and mouse positions alike, so the controls need no scaling
    // of their own.
    content.setTransform (juce::AffineTransform::scale (zoom.scale));
}
