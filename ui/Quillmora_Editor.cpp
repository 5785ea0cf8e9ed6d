/*
 * Builds the plug-in's controls and lays them out in pixels of the unzoomed size. The constructor
 * walks a table of knob groups, and the add functions turn each row into a knob, a caption, a
 * value and sometimes a connector, all tied to the row's parameter ID. Positions are counted from
 * the top for the title and canvas, and from the bottom for the knobs and switches. The zoom
 * buttons are the only controls handled here: they change the shared zoom record and store the
 * result as a preference.
 */
#include "ui/Quillmora_Editor.h"

#include "engine/parameters/ProductConstants.h"
#include "ui/look/Colours.h"
#include "ui/look/Fonts.h"
#include "ui/look/WidgetColourIds.h"

#include <optional>

namespace quillmora
{
namespace
{

// In pixels of the base size.
constexpr int zoomButtonSize = 20;
constexpr int titleMargin = 15, titleWidth = 150;
constexpr int canvasMargin = 20, canvasTop = 50, canvasHeight = 150;
// The column and row pitch run from corner to corner, so 92 leaves 26 pixels between knobs 66
// wide, and 96 leaves 30 below each knob for its caption and value.
constexpr int gridLeft = 40, gridAboveBottom = 306, columnPitch = 92, rowPitch = 96;
constexpr int knobSize = 66, labelHeight = 20;
constexpr int connectorWidth = 9, connectorHeight = 100;
// The switches' centres are at 140 and 190. Their midpoint, 165, is the centre of the knob that
// column 1 would hold: 40 + 92 + 33.
constexpr int switch1Left = 128, switch2Left = 178, switchAboveBottom = 94, switchWidth = 24, switchHeight = 26;

// From one top left corner to the other.
constexpr juce::Point captionFromKnob { 0, 60 };
// Only 14 pixels below the caption, so these labels, 20 high, overlap by 6. Their centred text
// keeps the lines apart.
constexpr juce::Point valueFromKnob { 0, 74 };
// Spans from 65 above the knob's corner to 35 below it. The knob above has its middle at -96 + 33
// = -63 and this one at 33, so the connector runs roughly from middle to middle.
constexpr juce::Point connectorFromKnob { -6, -65 };
constexpr juce::Point captionFromSwitch { -20, 40 };

enum Polarity
{
    unipolar,
    bipolar
};

} // namespace

/** A knob with its caption and value, and for a modulation depth the connector to the knob above it. */
struct Quillmora_Editor::KnobGroup
{
    // A reference, so the ID must outlive the group. The groups themselves last only as long as
    // the constructor.
    const juce::String& parameterID;
    const char* caption;
    int column, row;
    Polarity polarity;
    juce::Colour colour;
    // Left empty, as in the rows that name no second colour, it means that the group has no
    // connector.
    std::optional<juce::Colour> connectorDimColour = {};
};

// The canvas and the preset bar are built from the parameters and zoom members, so the class must
// declare those two first: members are initialized in order of declaration, not in the order of
// this list.
Quillmora_Editor::Quillmora_Editor (QuillmoraTemplateAudioProcessor& processor, Quillmora_EditorInfo& zoomRecord)
    : parameters (processor.parameters),
      preferenceManager (processor.preferenceManager),
      zoom (zoomRecord),
      canvas (parameters, kParameter_Dimension, kParameter_Scale, kParameter_Expansion),
      presetBar (*this, processor.presetManager, zoom.width)
{
    addZoomButton (zoomOutButton, Quillmora_ShapeButton::topLeftCorner, 0, 0);
    addZoomButton (zoomInButton, Quillmora_ShapeButton::bottomRightCorner, zoom.width - zoomButtonSize,
                   zoom.height - zoomButtonSize);
    addTitleAndCanvas();

    // clang-format off
    const KnobGroup groups[] = {
        { kParameter_Dimension,     "Dimension", 0, 0, unipolar, Colours::blue },
        { kParameter_Scale,         "Scale",     1, 0, unipolar, Colours::blue },
        { kParameter_Expansion,     "Expansion", 2, 0, bipolar,  Colours::blue },
        { kParameter_Resonance,     "Resonance", 3, 0, unipolar, Colours::blue },
        { kParameter_LFO1Dimension, "Depth",     0, 1, bipolar,  Colours::yellow, Colours::darkYellow },
        { kParameter_LFO2Scale,     "Depth",     1, 1, bipolar,  Colours::orange, Colours::darkOrange },
        { kParameter_LFO2Expansion, "Depth",     2, 1, bipolar,  Colours::orange, Colours::darkOrange },
        { kParameter_PreDelay,      "Pre Delay", 3, 1, bipolar,  Colours::red },
        { kParameter_LFO1Frequency, "Frequency", 0, 2, unipolar, Colours::yellow },
        { kParameter_LFO2Frequency, "Frequency", 2, 2, unipolar, Colours::orange },
        { kParameter_Mix,           "Mix",       3, 2, unipolar, Colours::red },
    };
    // clang-format on

    for (const auto& group : groups)
    {
        // Children are added in table order, and JUCE draws later ones in front. A connector
        // therefore lies over the caption and value of the knob above it, whose row comes earlier.
        addKnobGroup (group);

        // The two switches take the place of the next knob.
        if (group.parameterID == kParameter_LFO1Frequency)
        {
            addChaosSwitch (kParameter_LFO1Chaos, switch1Left, Colours::yellow);
            addChaosSwitch (kParameter_LFO2Chaos, switch2Left, Colours::orange);
        }
    }
}

Quillmora_Editor::~Quillmora_Editor()
{
    zoomInButton.removeListener (this);
    zoomOutButton.removeListener (this);
}

void Quillmora_Editor::buttonClicked (juce::Button* button)
{
    // Without this check, a click from some other button would count as zooming out, the second
    // branch below.
    if (button != &zoomOutButton && button != &zoomInButton)
        return;

    zoom.setScale (button == &zoomInButton ? zoom.scale + zoom.scaleStep : zoom.scale - zoom.scaleStep);
    // Reads the scale back from the record after setScale() instead of storing the requested sum,
    // so the preference holds the scale that is in effect.
    preferenceManager.setPreference (kPreference_EditorScale, zoom.scale);
}

//==============================================================================
void Quillmora_Editor::addZoomButton (Quillmora_ShapeButton& button, int shape, int x, int y)
{
    button.setBounds (x, y, zoomButtonSize, zoomButtonSize);
    button.setShape (shape);
    button.setColour (buttonNormalColourId, Colours::grey);
    button.setColour (buttonPressedColourId, Colours::white);
    button.addListener (this);
    addAndMakeVisible (button);
}

void Quillmora_Editor::addTitleAndCanvas()
{
    titleLabel.setBounds (titleMargin, titleMargin, titleWidth, labelHeight);
    titleLabel.setText (kProductName + " " + kProductVersion, juce::dontSendNotification);
    titleLabel.setFont (Fonts::title());
    titleLabel.setJustificationType (juce::Justification::left);
    titleLabel.setColour (juce::Label::textColourId, Colours::grey);
    addAndMakeVisible (titleLabel);

    // The canvas has equal margins at both sides and covers 50 to 200 pixels from the top.
    canvas.setBounds (canvasMargin, canvasTop, zoom.width - 2 * canvasMargin, canvasHeight);
    canvas.setColour (displayColourId, Colours::blue);
    addAndMakeVisible (canvas);
}

void Quillmora_Editor::addKnobGroup (const KnobGroup& group)
{
    // The knob at column 2, row 1 gets x = 40 + 184 = 224 and y = height - 306 + 96, which is 210
    // above the bottom.
    const juce::Point corner (gridLeft + group.column * columnPitch,
                              zoom.height - gridAboveBottom + group.row * rowPitch);

    // The editor's list of children keeps the address of the new knob, so the container must not
    // move its elements as it grows. The same holds for the labels, connectors and switches.
    auto& knob = knobs.emplace_back (parameters, group.parameterID);
    knob.setBounds (corner.x, corner.y, knobSize, knobSize);
    knob.setColour (knobColourId, group.colour);
    knob.setColour (knobPointerColourId, Colours::background);

    // The centre mark shows where a bipolar parameter changes sign.
    if (group.polarity == bipolar)
        knob.enableCentreMark();

    addAndMakeVisible (knob);
    addCaption (group.caption, corner + captionFromKnob, group.colour);
    addLabel (valueLabels.emplace_back (parameters, group.parameterID), corner + valueFromKnob, group.colour);

    if (group.connectorDimColour.has_value())
    {
        auto& connector = connectors.emplace_back (parameters, group.parameterID);
        // The rectangle starts at the origin and is moved twice. For the knob at column 0, row 1
        // its corner is x = 40 - 6 = 34 and 210 + 65 = 275 above the bottom.
        connector.setBounds (juce::Rectangle (connectorWidth, connectorHeight) + corner + connectorFromKnob);
        connector.setColour (displayColourId, group.colour);
        connector.setColour (displayDimColourId, *group.connectorDimColour);
        addAndMakeVisible (connector);
    }
}

void Quillmora_Editor::addChaosSwitch (const juce::String& parameterID, int x, juce::Colour colour)
{
    auto& dotSwitch = dotSwitches.emplace_back (parameters, parameterID);
    dotSwitch.setBounds (x, zoom.height - switchAboveBottom, switchWidth, switchHeight);
    dotSwitch.setColour (dotSwitchColourId, colour);
    addAndMakeVisible (dotSwitch);

    // Placed from the switch, so the caption follows if the switch moves. Its top is 94 - 40 = 54
    // above the bottom, level with the bottom row's knob captions at 114 - 60.
    addCaption ("Chaos", dotSwitch.getPosition() + captionFromSwitch, colour);
}

void Quillmora_Editor::addCaption (const juce::String& text, juce::Point<int> position, juce::Colour colour)
{
    auto& caption = captions.emplace_back();
    caption.setText (text, juce::dontSendNotification);
    caption.setFont (Fonts::bigger());
    addLabel (caption, position, colour);
}

void Quillmora_Editor::addLabel (juce::Label& label, juce::Point<int> position, juce::Colour colour)
{
    // Labels are as wide as a knob, so centred text lies under the knob's middle when both share
    // the same x. For a switch, the offset of -20 puts the label's middle at 13, next to the
    // switch's own 12.
    label.setBounds (position.x, position.y, knobSize, labelHeight);
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, colour);
    addAndMakeVisible (label);
}

} // namespace quillmora
