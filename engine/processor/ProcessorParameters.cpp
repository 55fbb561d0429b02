#include "engine/processor/VoxletAudioProcessor.h"

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

void VoxletAudioProcessor::openGesture (int hostIndex)
{
    if (! juce::isPositiveAndBelow (hostIndex, (int) gestureOpen.size()) || gestureOpen[(size_t) hostIndex] != 0)
        return;

    gestureOpen[(size_t) hostIndex] = 1;
    beginParameterChangeGesture (hostIndex);
}

void VoxletAudioProcessor::closeGesture (int hostIndex)
{
    if (! juce::isPositiveAndBelow (hostIndex, (int) gestureOpen.size()) || gestureOpen[(size_t) hostIndex] == 0)
        return;

    gestureOpen[(size_t) hostIndex] = 0;
    endParameterChangeGesture (hostIndex);
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

void VoxletAudioProcessor::changeListenerCallback (juce::ChangeBroadcaster*)
{
    for (const auto& change : deviceModel.takeHostParameterChanges())
        if (change.code < 1000)
            deviceValueChanged (change.code, change.value);
}

void VoxletAudioProcessor::timerCallback()
{
    for (int h = 0; h < (int) pendingGestureEnds.size(); ++h)
    {
        if (pendingGestureEnds[(size_t) h])
        {
            pendingGestureEnds[(size_t) h] = false;
            closeGesture (h);
        }
    }
}

void VoxletAudioProcessor::deviceValueChanged (int, int)
{
}
