/*
 * Applies a clamped zoom factor to the window by resizing its component.
 */
#include "ui/Quillmora_EditorInfo.h"

#include <algorithm>

namespace quillmora
{

void Quillmora_EditorInfo::setScale (float newScale)
{
    scale = newScale >= minScale ? std::min (newScale, maxScale) : minScale;

    // At 1.2, a width of 422 gives 506.4, truncated to 506.
    const auto zoomed = [this] (int pixels) { return static_cast<int> (static_cast<float> (pixels) * scale); };

    editor->setVisible (false);
    editor->setSize (zoomed (width), zoomed (height));
    editor->setVisible (true);
}

} // namespace quillmora
