#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The listener list every control of ours keeps: raw pointers it does not own,
// added once under the list's lock, called from the last added to the first
// without the lock. A call that deletes the control (a dialog closed from its
// own button) ends the walk: the control is never touched afterwards.
template <typename ListenerType>
class ControlListenerList
{
public:
    void add (ListenerType* listener)
    {
        if (listener == nullptr)
            return;

        const juce::ScopedLock sl (lock);
        listeners.addIfNotAlreadyThere (listener);
    }

    void remove (ListenerType* listener)
    {
        const juce::ScopedLock sl (lock);
        listeners.removeFirstMatchingValue (listener);
    }

    int size() const
    {
        const juce::ScopedLock sl (lock);
        return listeners.size();
    }

    // Calls callback (listener) on each listener, last added first. Returns false
    // when owner was deleted by one of the calls; the caller must then return at
    // once without touching its members.
    template <typename Callback>
    bool call (juce::Component& owner, Callback&& callback)
    {
        juce::Array<ListenerType*> snapshot;
        {
            const juce::ScopedLock sl (lock);
            snapshot = listeners;
        }

        const juce::Component::BailOutChecker checker (&owner);

        for (int i = snapshot.size(); --i >= 0;)
        {
            callback (*snapshot.getUnchecked (i));

            if (checker.shouldBailOut())
                return false;
        }

        return true;
    }

private:
    juce::Array<ListenerType*> listeners;
    juce::CriticalSection lock;
};
