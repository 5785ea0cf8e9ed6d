#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quillmora
{

/** The preference that holds the zoom factor. */
inline constexpr auto kPreference_EditorScale = "EditorScale";

/** The window's base size and its zoom.

    The factor is a float that is never snapped to its step, and the size is truncated, so zooming out from the top
    gives a window one pixel smaller than zooming in did.
*/
struct Quillmora_EditorInfo
{
    /** Clamps the factor, with NaN counting as too small, and resizes the window. */
    void setScale (float newScale);

    juce::Component* editor = nullptr;
    int width = 422;
    int height = 520;
    float scale = 1.0f;
    float scaleStep = 0.2f;
    float minScale = 0.8f;
    float maxScale = 2.0f;
};

} // namespace quillmora
