#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <vector>

namespace support
{

enum class Display
{
    none,
    own
};

/** Gives a test a display of its own, with a window manager. Make it before JUCE is started. */
class Desktop
{
public:
    explicit Desktop (Display display);
    ~Desktop();

private:
    std::vector<int> processIds;

    JUCE_DECLARE_NON_COPYABLE (Desktop)
};

/** Turns the message loop until the condition holds, and returns false if it never does. */
[[nodiscard]] inline bool waitUntil (const std::function<bool()>& condition)
{
    const auto deadline = juce::Time::getCurrentTime() + juce::RelativeTime::seconds (30);

    while (! condition())
    {
        if (juce::Time::getCurrentTime() > deadline)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }

    return true;
}

/** Delivers every message posted so far. */
inline void deliverMessages()
{
    const auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    static_cast<void> (waitUntil ([&] { return *delivered; }));
}

/** Closes the message box that is showing or on its way, and returns "title: message"; empty if there is none. */
juce::String dismissMessageBox();

} // namespace support
