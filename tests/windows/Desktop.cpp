#include "tests/support/Desktop.h"

#include <windows.h>

namespace support
{
namespace
{

juce::String lastMessageBox;

juce::String textOf (HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW (window, text, static_cast<int> (std::size (text)));
    return text;
}

/** The longest text, since the others are the icon's and the button's. */
juce::String messageIn (HWND box)
{
    juce::String message;

    for (auto* child = GetWindow (box, GW_CHILD); child != nullptr; child = GetWindow (child, GW_HWNDNEXT))
        if (const auto text = textOf (child); text.length() > message.length())
            message = text;

    return message;
}

/** A message box holds the message loop until it is closed, so a timer has to close it. */
void CALLBACK closeMessageBox (HWND, UINT, UINT_PTR, DWORD)
{
    if (auto* box = FindWindowW (L"#32770", nullptr); box != nullptr && IsWindowVisible (box))
    {
        lastMessageBox = textOf (box) + ": " + messageIn (box);
        EndDialog (box, IDOK);
    }
}

} // namespace

// The whole run shares the display that it was started on.
Desktop::Desktop (Display) {}
Desktop::~Desktop() = default;

juce::String dismissMessageBox()
{
    const auto timer = SetTimer (nullptr, 0, USER_TIMER_MINIMUM, closeMessageBox);
    deliverMessages();
    KillTimer (nullptr, timer);

    return std::exchange (lastMessageBox, {});
}

} // namespace support
