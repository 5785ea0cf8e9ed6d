#pragma once

#include "tests/support/Desktop.h"
#include "tests/support/Settings.h"
#include "tests/support/ThrowawayHome.h"

#include <gtest/gtest.h>

namespace support
{

/** A new processor in a throwaway home. The test's own thread is the message thread. */
class ProcessorFixture : public testing::Test
{
protected:
    explicit ProcessorFixture (Display display = Display::none) : desktop (display) {}

    ThrowawayHome home;
    Desktop desktop;
    juce::ScopedJuceInitialiser_GUI juceLibrary;
    Processor processor;
};

} // namespace support
