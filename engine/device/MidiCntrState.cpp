/*
 * Builds the device model and keeps its shared queues. Construction zeroes the globals and
 * preferences, loads the preferences, settles the MIDI channel, creates the program banks and
 * fills them from the group store, opens the saved ports and reads the flags and latency settings.
 * State codes and host-parameter changes are appended to bounded deques under deviceLock from any
 * thread and taken by the reader in one swap. Teardown removes the auto-saver, releases held
 * computer-key notes and closes the ports before the preferences and group store are saved and the
 * banks freed.
 */
#include "engine/device/MidiCntrState.h"
#include "engine/device/ComputerKeyNotes.h"
#include "engine/files/AtomicFileWrite.h"
#include "engine/files/LatencySettings.h"
#include "engine/files/PreferencesLayout.h"

namespace
{
    constexpr int outputDrainMilliseconds = 30;
}

MidiCntrState::MidiCntrState()
{
    computerKeyNotes.fill (0);
    createBanks();
}

MidiCntrState::~MidiCntrState()
{
    // The auto-saver was built with a reference to this object, so it is removed before the stores
    // it saves are written and cleared below.
    settingsAutoSave.reset();

    // The output's thread gets the note-offs out before the port closes.
    if (ComputerKeyNotes::releaseAll (*this) > 0)
        juce::Thread::sleep (outputDrainMilliseconds);

    // Stop the input first, so that nothing arriving during shutdown reaches freed data.
    closePorts();
    loadOrSavePreferences (1);
    saveGroupStore();
    groups.clear();
    programGroup.reset();
    midiPorts.reset();
}

void MidiCntrState::createBanks()
{
    globals.fill (0);
    // Sized and zero-filled before loading, so preference reads stay inside the block even when
    // nothing is loaded.
    preferences.setSize (PreferencesLayout::blockSize, true);
    heldNotes.assign (128, 0);

    removeStaleTemporaryFiles (getSettingsFolder());
    loadOrSavePreferences (0);

    const auto channel = getPreferenceByte (PreferencesLayout::midiChannel);

    // A stored channel outside 1..16, such as 0 from a zeroed block, becomes 1 and is written
    // back.
    if (channel >= 1 && channel <= 16)
    {
        midiChannel = channel;
    }
    else
    {
        midiChannel = 1;
        setPreferenceByte (PreferencesLayout::midiChannel, 1);
    }

    for (int g = 0; g < ProgramRecord::numGroups; ++g)
    {
        // Banks below numUserGroups are user banks and the rest factory banks, each named with its
        // index, e.g. "User Bank 0".
        const auto name = g < ProgramRecord::numUserGroups ? "User Bank " : "Factory Bank ";
        groups.add (new Bank_Program (name + juce::String (g)));
    }

    fillGroupsFromStore (readGroupStore());
    // Taken right after the fill, so the first save compares against exactly what was loaded.
    savedGroupStore = buildGroupStore();

    programGroup = std::make_unique<Bank_Program> ("Program Group");
    programGroup->initialise (Bank_Program::factoryMode);

    openSavedPorts();
    clockOutputEnabled = getPreferenceByte (PreferencesLayout::clockOutput) == 1;
    hostToDeviceThru = getPreferenceByte (PreferencesLayout::hostToDeviceThru) == 1;
    deviceToHostThru = getPreferenceByte (PreferencesLayout::deviceToHostThru) == 1;
    programChangeAutomation = getPreferenceByte (PreferencesLayout::programChangeAutomation) == 1;
    hostToDeviceThru = true;
    loadLatencySettings();

    // Created last, once every piece of state it saves exists.
    settingsAutoSave = std::make_unique<SettingsAutoSave> (*this);
}

//==============================================================================
void MidiCntrState::postStateCode (int code)
{
    // A new program or channel on the instrument: the next parameter NRPN names its number again.
    if (code == StateCode::EditBufferChanged || code == StateCode::MidiChannelChanged)
        resetRunningNrpn();

    {
        const juce::ScopedLock sl (deviceLock);

        // When the queue already holds maxQueuedStateCodes entries, the oldest are dropped to make
        // room.
        while (stateCodes.size() >= maxQueuedStateCodes)
            stateCodes.pop_front();

        stateCodes.push_back (code);

        // Iterating backwards keeps the loop valid if a listener removes itself during its
        // callback; the critical section is re-entrant on the same thread.
        for (int i = stateListeners.size(); --i >= 0;)
            stateListeners.getUnchecked (i)->deviceStateChanged();
    }

    if (code == StateCode::EditBufferChanged)
    {
        editBufferReplaced = true;
        sendChangeMessage();
    }
}

void MidiCntrState::addStateListener (stateListener* listener)
{
    const juce::ScopedLock sl (deviceLock);
    stateListeners.addIfNotAlreadyThere (listener);
}

void MidiCntrState::removeStateListener (stateListener* listener)
{
    const juce::ScopedLock sl (deviceLock);
    stateListeners.removeAllInstancesOf (listener);
}

std::vector<int> MidiCntrState::takeStateCodes()
{
    std::deque<int> codes;
    {
        const juce::ScopedLock sl (deviceLock);
        // Swapping under the lock keeps it held only briefly; the codes come back in the order
        // they were posted.
        codes.swap (stateCodes);
    }
    return { codes.begin(), codes.end() };
}

void MidiCntrState::queueHostParameter (int code, int value)
{
    {
        const juce::ScopedLock sl (deviceLock);

        // Both deques are trimmed together so that codes[i] and values[i] stay a pair.
        while (hostParameterCodes.size() >= maxQueuedHostParameters)
        {
            hostParameterCodes.pop_front();
            hostParameterValues.pop_front();
        }

        hostParameterCodes.push_back (code);
        hostParameterValues.push_back (value);
    }

    sendChangeMessage();
}

std::vector<HostParameterChange> MidiCntrState::takeHostParameterChanges()
{
    std::deque<int> codes, values;
    {
        const juce::ScopedLock sl (deviceLock);
        codes.swap (hostParameterCodes);
        values.swap (hostParameterValues);
    }

    std::vector<HostParameterChange> changes;
    changes.reserve (codes.size());

    for (size_t i = 0; i < codes.size(); ++i)
        changes.push_back ({ codes[i], values[i] });

    return changes;
}

//==============================================================================
Bank_Program* MidiCntrState::getGroup (int group) const
{
    // OwnedArray returns nullptr for an index out of range, which storeProgram checks.
    return groups[group];
}

void MidiCntrState::storeProgram (bool toGroup, int group, int slot, const juce::MemoryBlock& record)
{
    if (toGroup)
    {
        if (auto* target = getGroup (group))
        {
            target->setProgramBlock (slot, record);
            postStateCode (StateCode::GroupDataChanged);
        }
    }
    else
    {
        auto* data = static_cast<const juce::uint8*> (record.getData());
        programGroup->setEditBuffer (ByteArray (data, data + record.getSize()));
    }

    // Posted for a group store too, so the running NRPN is reset and editBufferReplaced set either
    // way.
    postStateCode (StateCode::EditBufferChanged);
}

int MidiCntrState::getHostProgramIndex()
{
    int index = hostProgramIndex.load();

    if (index < 0)
    {
        // The compare-exchange writes 0 only if the index still holds this negative value, so a
        // concurrent setHostProgramIndex is not overwritten.
        hostProgramIndex.compare_exchange_strong (index, 0);
        return 0;
    }

    return juce::jmin (index, ProgramRecord::programsPerGroup - 1);
}

void MidiCntrState::setHostProgramIndex (int index)
{
    // Clamped on write, e.g. -3 becomes 0.
    hostProgramIndex = juce::jlimit (0, ProgramRecord::programsPerGroup - 1, index);
}

void MidiCntrState::loadHostProgram()
{
    const auto index = getHostProgramIndex();
    programGroup->setEditBuffer (programGroup->getProgram (index));
    postStateCode (StateCode::EditBufferChanged);
}

//==============================================================================
void MidiCntrState::setHostSampleRate (int rate)
{
    sampleRate = (double) rate;

    switch (rate)
    {
        case 48000:  sampleRateCode = 1; break;
        case 88200:  sampleRateCode = 2; break;
        case 96000:  sampleRateCode = 3; break;
        case 176400: sampleRateCode = 4; break;
        case 192000: sampleRateCode = 5; break;
        // Rates not listed, including 44100, map to code 0; the code indexes latencyDelays.
        default:     sampleRateCode = 0; break;
    }
}

int MidiCntrState::currentLatencyDelay() const
{
    // A latencyMode of 100 or more means no delay; a code outside latencyDelays also gives 0.
    if (latencyMode.load() >= 100)
        return 0;

    const auto code = sampleRateCode.load();
    if (! juce::isPositiveAndBelow (code, (int) latencyDelays.size()))
        return 0;

    return LatencySettings::limitDelay (latencyDelays[(size_t) code].load());
}

void MidiCntrState::resetHeldNotesAndDeviceBuffer()
{
    const juce::ScopedLock sl (deviceLock);

    // Grown to at least 128 first, so that the fill over the first 128 entries stays in bounds.
    if (heldNotes.size() < 128)
        heldNotes.resize (128);

    std::fill (heldNotes.begin(), heldNotes.begin() + 128, (juce::uint8) 0);
    deviceToHostBuffer.clear();
}
