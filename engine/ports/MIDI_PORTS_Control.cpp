/*
 * Keeps the lists of available MIDI devices and the single open input and output, tracked by their
 * entries. A rescan builds a new list that reuses entries still matching a device. followOpenEntry
 * then finds the open entry again, updating its index or closing it. Opening a port always closes
 * that direction's open port first. closeOutput and openOutput publish or withdraw sendingOutput
 * under senderLock, nested inside outputLifetimeLock.
 */
#include "engine/ports/MIDI_PORTS_Control.h"

MIDI_PORTS_Control::MIDI_PORTS_Control() = default;

MIDI_PORTS_Control::~MIDI_PORTS_Control()
{
    // Both ports are closed before the entry lists are released, so the input is stopped and
    // sendingOutput is cleared before any port is destroyed.
    closeInput();
    closeOutput();
}

void MIDI_PORTS_Control::timerCallback()
{
    // The timer does nothing except stop itself the first time it fires.
    stopTimer();
}

//==============================================================================
static juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& devices)
{
    juce::StringArray names;

    for (const auto& d : devices)
        names.add (d.name);

    return names;
}

void MIDI_PORTS_Control::refreshInputNames()
{
    inputNames = namesOf (MidiDevices::availableInputs());
}

void MIDI_PORTS_Control::refreshOutputNames()
{
    outputNames = namesOf (MidiDevices::availableOutputs());
}

bool MIDI_PORTS_Control::deviceListDiffers (const juce::Array<juce::MidiDeviceInfo>& devices, bool isInput) const
{
    const auto& list = isInput ? inputs : outputs;

    if (devices.size() != list.size())
        return true;

    // The comparison goes position by position, so the same devices in a new order count as
    // different and cause a rebuild.
    for (int i = 0; i < devices.size(); ++i)
        if (! list.getUnchecked (i)->matches (devices.getReference (i)))
            return true;

    return false;
}

void MIDI_PORTS_Control::refreshDeviceList (bool isInput)
{
    const auto devices = isInput ? MidiDevices::availableInputs() : MidiDevices::availableOutputs();

    if (! deviceListDiffers (devices, isInput))
        return;

    auto& list = isInput ? inputs : outputs;
    juce::ReferenceCountedArray<MidiDeviceListEntry> rebuilt;

    for (const auto& info : devices)
    {
        MidiDeviceListEntry::Ptr entry;

        for (auto* existing : list)
        {
            // The contains check keeps two devices with the same name and identifier from sharing
            // one entry; the second gets its own.
            if (existing->matches (info) && ! rebuilt.contains (existing))
            {
                entry = existing;
                break;
            }
        }

        if (entry == nullptr)
            entry = new MidiDeviceListEntry (info);

        rebuilt.add (entry);
    }

    // After the swap, the old array is released with rebuilt, and entries that were not reused
    // stay alive only if an open-entry pointer still holds them.
    list.swapWith (rebuilt);
    followOpenEntry (isInput);
}

// After a rescan the open port keeps its entry: its index follows the entry's
// new position, and a device that is gone from the list is closed.
void MIDI_PORTS_Control::followOpenEntry (bool isInput)
{
    if (isInput)
    {
        if (openInputEntry == nullptr)
            return;

        // closeInput sets inputIndex back to -1, so an entry that has left the list ends with no
        // index.
        inputIndex = inputs.indexOf (openInputEntry.get());

        if (inputIndex < 0)
            closeInput();

        return;
    }

    if (openOutputEntry == nullptr)
        return;

    outputIndex = outputs.indexOf (openOutputEntry.get());

    if (outputIndex < 0)
        closeOutput();
}

int MIDI_PORTS_Control::indexOfIdentifier (bool isInput, const juce::String& identifier) const
{
    const auto& list = isInput ? inputs : outputs;

    for (int i = 0; i < list.size(); ++i)
        if (list.getUnchecked (i)->identifier == identifier)
            return i;

    return -1;
}

//==============================================================================
void MIDI_PORTS_Control::closePort (bool isInput, int index)
{
    // The index only signals whether something is open; the port that is closed is found through
    // its entry.
    if (index < 0)
        return;

    if (isInput)
        closeInput();
    else
        closeOutput();
}

// Stopping and deleting the input waits for a callback in progress, so nothing
// reaches the callback after this returns.
void MIDI_PORTS_Control::closeInput()
{
    // The entry is copied first so it stays alive while its port stops, even after the member no
    // longer points at it.
    auto entry = openInputEntry;
    openInputEntry = nullptr;
    inputIndex = -1;

    if (entry != nullptr && entry->input != nullptr)
    {
        entry->input->stop();
        entry->input.reset();
    }

    inputOpen = false;
}

void MIDI_PORTS_Control::closeOutput()
{
    const juce::ScopedLock lifetime (outputLifetimeLock);
    auto entry = openOutputEntry;

    {
        // senderLock covers only the pointer swap, so senders wait only briefly.
        const juce::ScopedLock sl (senderLock);
        sendingOutput = nullptr;
        outputOpen = false;
    }

    openOutputEntry = nullptr;
    outputIndex = -1;

    // The output is destroyed after senderLock is released, but still under outputLifetimeLock, so
    // a SysEx write holding that lock finishes first.
    if (entry != nullptr)
        entry->output.reset();
}

bool MIDI_PORTS_Control::openInput (int index, juce::MidiInputCallback* callback)
{
    // The previous port is closed even when this open then fails, which leaves nothing open.
    closeInput();

    // ReferenceCountedArray's operator[] gives null for an index outside the list, which the next
    // test turns into false.
    auto entry = inputs[index];

    if (entry == nullptr || callback == nullptr)
        return false;

    entry->input = MidiDevices::openInput (entry->identifier, callback);

    if (entry->input == nullptr)
        return false;

    openInputEntry = entry;
    inputIndex = index;
    entry->input->start();
    inputOpen = true;
    return true;
}

bool MIDI_PORTS_Control::openOutput (int index)
{
    closeOutput();

    auto entry = outputs[index];

    if (entry == nullptr)
        return false;

    auto port = MidiDevices::openOutput (entry->identifier);

    if (port == nullptr)
        return false;

    // The port's sender is started before the port is published to senders, so anything queued to
    // it finds the sender running.
    port->startBackgroundThread();

    const juce::ScopedLock lifetime (outputLifetimeLock);
    entry->output = std::move (port);

    {
        const juce::ScopedLock sl (senderLock);
        sendingOutput = entry->output.get();
        outputOpen = true;
    }

    openOutputEntry = entry;
    outputIndex = index;
    return true;
}
