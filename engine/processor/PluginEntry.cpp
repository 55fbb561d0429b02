/*
 * Gives the plug-in framework a new VoxletAudioProcessor when asked.
 */
#include "engine/processor/VoxletAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VoxletAudioProcessor();
}
