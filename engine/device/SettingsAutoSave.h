#pragma once

#include <juce_events/juce_events.h>

class MidiCntrState;

// Saves the preferences and the group store on the message thread soon after
// they last changed, so a host that crashes loses at most the last few seconds.
// Changes are found by content, whichever path made them. A save waits until
// nothing changed for the delay, or at most four delays after the first change.
class SettingsAutoSave : private juce::Timer
{
public:
    static constexpr int defaultDelayMs = 2000;

    explicit SettingsAutoSave (MidiCntrState& model);
    ~SettingsAutoSave() override;

    void setDelay (int milliseconds);
    int getDelay() const noexcept    { return delayMs; }

private:
    void timerCallback() override;
    void restartTimer();

    MidiCntrState& model;
    int delayMs = defaultDelayMs;
    juce::MemoryBlock seenPreferences, seenStore;
    juce::uint32 lastChangeMs = 0, firstUnsavedMs = 0;
    bool unsaved = false;

    JUCE_DECLARE_NON_COPYABLE (SettingsAutoSave)
};
