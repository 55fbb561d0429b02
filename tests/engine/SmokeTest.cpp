/*
 * Constructs the audio processor and checks the name it reports.
 */
#include <gtest/gtest.h>
#include "engine/processor/VoxletAudioProcessor.h"

TEST (Smoke, ProcessorConstructs)
{
    VoxletAudioProcessor processor;
    EXPECT_EQ (processor.getName(), "Dorizar 5 Voxlet");
}
