#pragma once

namespace quillmora
{

inline constexpr double twoPi = 6.283185307179586476925;

/** Like std::clamp, except that NaN gives `lowest`, so the result is always safe to turn into an index. */
constexpr float limit (float value, float lowest, float highest)
{
    const float raised = value > lowest ? value : lowest;
    return raised < highest ? raised : highest;
}

} // namespace quillmora
