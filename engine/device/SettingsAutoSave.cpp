/*
 * Polls the model on a timer and compares fresh copies of the preferences and group store with the
 * last ones seen, to time changes. It saves once changes settle or have waited four delays.
 */
#include "engine/device/SettingsAutoSave.h"
#include "engine/device/MidiCntrState.h"

SettingsAutoSave::SettingsAutoSave (MidiCntrState& owner)
    : model (owner)
{
    restartTimer();
}

SettingsAutoSave::~SettingsAutoSave()
{
    stopTimer();
}

void SettingsAutoSave::setDelay (int milliseconds)
{
    delayMs = juce::jmax (1, milliseconds);
    restartTimer();
}

void SettingsAutoSave::restartTimer()
{
    // Polls at a quarter of the delay, kept between 5 and 250 ms: the default of 2000 gives 250.
    startTimer (juce::jlimit (5, 250, delayMs / 4));
}

void SettingsAutoSave::timerCallback()
{
    const auto now = juce::Time::getMillisecondCounter();
    auto preferences = model.getPreferencesCopy();
    auto store = model.buildGroupStore();

    if (preferences != seenPreferences || store != seenStore)
    {
        seenPreferences = std::move (preferences);
        seenStore = std::move (store);
        lastChangeMs = now;
    }

    if (! model.hasUnsavedSettings (seenPreferences, seenStore))
    {
        unsaved = false;
        return;
    }

    if (! unsaved)
    {
        unsaved = true;
        firstUnsavedMs = now;
    }

    // Unsigned subtraction stays right across the counter's wrap.
    const auto quiet = now - lastChangeMs >= (juce::uint32) delayMs;
    const auto waitedLongEnough = now - firstUnsavedMs >= (juce::uint32) delayMs * 4;

    if (! (quiet || waitedLongEnough))
        return;

    // A save that failed is tried again after another delay.
    if (! model.saveSettings())
    {
        // Resetting both times makes the retry wait a full quiet delay.
        lastChangeMs = now;
        firstUnsavedMs = now;
    }
}
