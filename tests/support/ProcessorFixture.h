#pragma once

#include "tests/support/Settings.h"
#include "tests/support/ThrowawayHome.h"

#include <gtest/gtest.h>

namespace support
{

/** A new processor in a throwaway home. The test's own thread is the message thread. */
class ProcessorFixture : public testing::Test
{
protected:
    ThrowawayHome home;
    juce::ScopedJuceInitialiser_GUI juceLibrary;
    Processor processor;
};

} // namespace support
