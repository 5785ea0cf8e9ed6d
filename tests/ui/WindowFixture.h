/*
 * Opens the processor's editor and lets a test find, press and picture its controls without a real
 * mouse. at() looks a control up by position, and the free functions send it events or paint it
 * into an image.
 */
#pragma once

#include "tests/support/ProcessorFixture.h"

#include <stdexcept>

namespace support
{

using Keys = juce::ModifierKeys;

// The event gives its own position as that of the press, so it carries no drag distance, and a
// control has to remember where it was pressed.
inline juce::MouseEvent mouseEvent (juce::Component& target, float y = 0.0f, int keys = 0, int numClicks = 1)
{
    const juce::Point position (5.0f, y);
    const auto now = juce::Time::getCurrentTime();

    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             Keys (keys | Keys::leftButtonModifier),
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             &target,
             &target,
             now,
             position,
             now,
             numClicks,
             false };
}

inline void click (juce::Component& target)
{
    target.mouseDown (mouseEvent (target));
    target.mouseUp (mouseEvent (target));
}

inline juce::Image picture (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

/** A processor with its window, off screen. Positions are in the window's base size. */
class WindowFixture : public ProcessorFixture
{
protected:
    void reopen()
    {
        // The old window goes first. The next line alone would create the new one while the old
        // one still stood.
        window.reset();
        window.reset (processor.createEditor());
    }

    juce::Component& content() const { return *window->getChildComponent (0); }

    /** The control whose top left corner is at the position. */
    template <typename Control = juce::Component>
    Control& at (int x, int y) const
    {
        // The position has to match exactly, and a control of another type than asked for makes
        // the cast throw.
        for (auto* child : content().getChildren())
            if (child->getPosition() == juce::Point (x, y))
                return dynamic_cast<Control&> (*child);

        throw std::runtime_error ("no control there");
    }

    // Counted in the window's real size, so at zoom 2 a base position has to be doubled.
    juce::uint32 pixel (int x, int y) const { return picture (*window).getPixelAt (x, y).getARGB(); }

    std::unique_ptr<juce::AudioProcessorEditor> window { processor.createEditor() };
};

} // namespace support
