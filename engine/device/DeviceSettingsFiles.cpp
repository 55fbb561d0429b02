/*
 * Loads and saves the device's preferences file, its group store file and its port settings file,
 * and guards the in-memory preferences block with a spin lock. Preferences and group store are
 * saved by merging this session's bytes over what the file holds now, against a baseline of what
 * was last loaded or written. That merge runs under a lock held across instances and processes.
 * Every read or write records in unreadableFiles whether the file could be read. Latency values
 * are copied from the preferences into atomics, with the delays stored before the mode.
 */
#include "engine/device/MidiCntrState.h"
#include "engine/files/AtomicFileWrite.h"
#include "engine/files/CappedFileRead.h"
#include "engine/files/FolderWriteLock.h"
#include "engine/files/GroupStore.h"
#include "engine/files/LatencySettings.h"
#include "engine/files/PortSettingsFile.h"
#include "engine/files/PreferencesBlock.h"
#include "engine/files/SettingsMerge.h"
#include "engine/files/SettingsPaths.h"
#include "engine/programs/FactoryPrograms.h"

juce::File MidiCntrState::getSettingsFolder()    { return SettingsPaths::settingsFolder(); }
juce::File MidiCntrState::getPreferencesFile()   { return SettingsPaths::preferencesFile(); }
juce::File MidiCntrState::getBankStoreFile()     { return SettingsPaths::groupStoreFile(); }
juce::File MidiCntrState::getPortSettingsFile()  { return SettingsPaths::portSettingsFile(); }

// One save at a time over the shared settings files: between the instances in
// one host, and between processes. Without the lock nothing is written, and the
// save counts as failed.
template <typename Save>
static bool withSettingsFilesLocked (Save&& save)
{
    // The function-local static gives one critical section to all instances in the process, and it
    // is taken before the folder lock; because of the && below, save runs only while the folder
    // lock is held.
    static juce::CriticalSection instancesLock;
    const juce::ScopedLock sl (instancesLock);

    const FolderWriteLock processesLock (SettingsPaths::settingsFolder());
    return processesLock.isHeld() && save();
}

//==============================================================================
void MidiCntrState::loadOrSavePreferences (int mode)
{
    const auto file = getPreferencesFile();

    // A non-zero mode saves by merging; zero loads.
    if (mode != 0)
    {
        writePreferencesMerged();
        return;
    }

    if (! SettingsPaths::isPresent (file))
    {
        setDefaultPreferences();
        // With the written defaults as the baseline, a later merge carries over only what this
        // session changes.
        savedPreferences = getPreferencesCopy();

        // Another instance may have written its own meanwhile: that one stays,
        // and this session's changes are merged over it when they are saved.
        withSettingsFilesLocked ([&]
        {
            // Presence is checked again inside the lock, because the first check ran without it; a
            // failed write is not retried, and the defaults stay in memory.
            return ! SettingsPaths::isPresent (file) && writeFileAtomically (file, savedPreferences);
        });
        return;
    }

    const auto read = readFileCapped (file, SettingsPaths::maxFileSize);
    noteFileReadable (file, ! read.unreadable);
    const auto& bytes = read.bytes;
    auto loaded = PreferencesBlock::fromFileBytes (bytes);
    auto block = loaded.has_value() ? std::move (*loaded) : PreferencesBlock::fresh();
    // When the bytes parse, the baseline is exactly what was on disk; when they do not, the fresh
    // block is both the preferences and the baseline.
    savedPreferences = loaded.has_value() ? bytes : block;

    // Parsing happens before the lock, so the spin lock is held only for the swap.
    const juce::SpinLock::ScopedLockType sl (preferencesLock);
    preferences.swapWith (block);
}

using MergeFunction = juce::MemoryBlock (*) (const juce::MemoryBlock& file, const juce::MemoryBlock& baseline,
                                              const juce::MemoryBlock& ours);

// Writes ours merged over the file's current bytes; ours then becomes the baseline.
// A file that is there but cannot be read is left as it is.
static bool writeMerged (const juce::File& file, juce::MemoryBlock& baseline, const juce::MemoryBlock& ours,
                         MergeFunction merge, bool& unreadable)
{
    // merge gets the file's current bytes, the baseline and ours, in that order.
    return withSettingsFilesLocked ([&]
    {
        const auto current = readFileCapped (file, SettingsPaths::maxFileSize);
        unreadable = current.unreadable;

        if (unreadable || ! writeFileAtomically (file, merge (current.bytes, baseline, ours)))
            return false;

        // Only after a successful write does the baseline move on, so a failed save is merged
        // again in full next time.
        baseline = ours;
        return true;
    });
}

bool MidiCntrState::writePreferencesMerged()
{
    // If the folder lock is not held, the lambda never runs, unreadable stays false, and the file
    // is noted as readable.
    auto unreadable = false;
    // The preferences are snapshotted under the spin lock, so the merge and the write run without
    // holding it.
    const auto written = writeMerged (getPreferencesFile(), savedPreferences, getPreferencesCopy(),
                                      SettingsMerge::mergePreferences, unreadable);
    noteFileReadable (getPreferencesFile(), ! unreadable);
    return written;
}

bool MidiCntrState::writeGroupStoreMerged()
{
    auto unreadable = false;
    const auto written = writeMerged (getBankStoreFile(), savedGroupStore, buildGroupStore(),
                                      SettingsMerge::mergeGroupStore, unreadable);
    noteFileReadable (getBankStoreFile(), ! unreadable);
    return written;
}

// Files are tracked by file name alone, so two paths with the same name share one entry.
void MidiCntrState::noteFileReadable (const juce::File& file, bool readable)
{
    if (readable)
        unreadableFiles.removeString (file.getFileName());
    else
        unreadableFiles.addIfNotAlreadyThere (file.getFileName());
}

bool MidiCntrState::saveSettings()
{
    // Both writes are made before the results are combined, so the group store is still written
    // when the preferences fail.
    const auto preferencesWritten = writePreferencesMerged();
    const auto storeWritten = writeGroupStoreMerged();
    return preferencesWritten && storeWritten;
}

bool MidiCntrState::hasUnsavedSettings (const juce::MemoryBlock& preferencesNow, const juce::MemoryBlock& groupStoreNow) const
{
    // The caller supplies the current bytes; they are compared with the baselines from the last
    // load or successful write.
    return preferencesNow != savedPreferences || groupStoreNow != savedGroupStore;
}

void MidiCntrState::setSettingsSaveDelay (int milliseconds)
{
    // With no auto-save object, the delay is ignored.
    if (settingsAutoSave != nullptr)
        settingsAutoSave->setDelay (milliseconds);
}

void MidiCntrState::setDefaultPreferences()
{
    auto block = PreferencesBlock::fresh();
    const juce::SpinLock::ScopedLockType sl (preferencesLock);
    preferences.swapWith (block);
}

int MidiCntrState::getPreferenceInt (int position) const
{
    const juce::SpinLock::ScopedLockType sl (preferencesLock);
    return PreferencesBlock::readInt (preferences, position);
}

void MidiCntrState::setPreferenceInt (int position, int value)
{
    const juce::SpinLock::ScopedLockType sl (preferencesLock);
    PreferencesBlock::writeInt (preferences, position, value);
}

int MidiCntrState::getPreferenceByte (int position) const
{
    const juce::SpinLock::ScopedLockType sl (preferencesLock);
    // A position outside the block reads as 0. For example, a position equal to the block's size
    // returns 0.
    return juce::isPositiveAndBelow (position, (int) preferences.getSize()) ? (int) static_cast<const juce::uint8*> (preferences.getData())[position] : 0;
}

void MidiCntrState::setPreferenceByte (int position, int value)
{
    const juce::SpinLock::ScopedLockType sl (preferencesLock);

    // An out-of-range write is ignored, and the value keeps only its low 8 bits, so 300 is stored
    // as 44.
    if (juce::isPositiveAndBelow (position, (int) preferences.getSize()))
        static_cast<juce::uint8*> (preferences.getData())[position] = (juce::uint8) value;
}

juce::MemoryBlock MidiCntrState::getPreferencesCopy() const
{
    const juce::SpinLock::ScopedLockType sl (preferencesLock);
    return preferences;
}

//==============================================================================
// The delays go in before the mode, so a mode that switches delays on never
// meets the old delays.
static void applyLatency (std::array<std::atomic<int>, 7>& target, std::atomic<int>& mode,
                          const LatencySettings::Delays& delays, int newMode)
{
    for (size_t k = 0; k < target.size(); ++k)
        target[k].store (delays[k]);

    mode.store (newMode);
}

void MidiCntrState::setLatencySettings (int mode, const juce::Array<int>& delays)
{
    const auto values = LatencySettings::fromArray (delays);
    {
        const juce::SpinLock::ScopedLockType sl (preferencesLock);
        // Only the preference write needs the spin lock; the atomics are updated after it is
        // released.
        LatencySettings::store (preferences, mode, values);
    }
    applyLatency (latencyDelays, latencyMode, values, mode);
}

void MidiCntrState::loadLatencySettings()
{
    LatencySettings::Delays values;
    {
        const juce::SpinLock::ScopedLockType sl (preferencesLock);

        // A block without the marker is reset before the delays are read from it.
        if (! LatencySettings::hasMarker (preferences))
            LatencySettings::reset (preferences);

        values = LatencySettings::readDelays (preferences);

        // Delays found out of range are stored back with the stored mode and the delays just read.
        if (! LatencySettings::delaysInRange (preferences))
            LatencySettings::store (preferences, LatencySettings::readStoredMode (preferences), values);
    }
    // The applied mode is 0 here, whatever mode is stored; in this file, only setLatencySettings
    // applies another mode.
    applyLatency (latencyDelays, latencyMode, values, 0);
}

//==============================================================================
juce::MemoryBlock MidiCntrState::readGroupStore()
{
    auto read = readFileCapped (getBankStoreFile(), SettingsPaths::maxFileSize);
    noteFileReadable (getBankStoreFile(), ! read.unreadable);
    return std::move (read.bytes);
}

juce::MemoryBlock MidiCntrState::buildGroupStore() const
{
    GroupStore::Groups data;

    // A group with no object leaves its slot default-constructed in the store.
    for (int g = 0; g < ProgramRecord::numGroups; ++g)
        if (auto* group = getGroup (g))
            data[(size_t) g] = group->getProgramData();

    return GroupStore::build (data);
}

void MidiCntrState::saveGroupStore()
{
    writeGroupStoreMerged();
}

void MidiCntrState::fillGroupsFromStore (const juce::MemoryBlock& store)
{
    auto stored = GroupStore::parse (store);

    for (int g = 0; g < ProgramRecord::numGroups; ++g)
    {
        auto* group = getGroup (g);

        if (group == nullptr)
            continue;

        auto& data = stored[(size_t) g];

        // A group with no stored data gets a factory bank chosen by wrapping its index, so group
        // numFactoryGroups gets factory bank 0.
        if (data.has_value())
            group->setProgramData (std::move (*data));
        else
            group->loadFactoryBank (g % FactoryPrograms::numFactoryGroups);
    }
}

//==============================================================================
static void writePortFile (const juce::StringArray& items)
{
    // The result of the write is not checked.
    writeFileAtomically (MidiCntrState::getPortSettingsFile(), PortSettingsFile::build (items));
}

// The port file's bytes; anything at its path that cannot be read whole (a
// folder, a pipe, a file over the cap or one that does not open) is unreadable.
static CappedRead readPortFile()
{
    const auto file = MidiCntrState::getPortSettingsFile();

    // A folder at the path is reported as unreadable without trying to read it.
    if (file.isDirectory())
    {
        CappedRead folder;
        folder.unreadable = true;
        return folder;
    }

    return readFileCapped (file, SettingsPaths::maxFileSize);
}

void MidiCntrState::loadOrSavePortSettings (int mode)
{
    // The item list is brought up to its required entries before either path uses it.
    PortSettingsFile::ensureItems (portSettings);

    if (mode != 0)
        writePortSettings();
    else
        readPortSettings();
}

// A missing or nearly empty file is written from the list; one that cannot be
// read is left as it is, and the ports stay at their defaults.
void MidiCntrState::readPortSettings()
{
    PortSettingsFile::ensureItems (portSettings);
    const auto read = readPortFile();
    noteFileReadable (getPortSettingsFile(), ! read.unreadable);

    if (read.unreadable)
        return;

    // A file of at most largestRewrittenFile bytes is overwritten with the current list instead of
    // being parsed.
    if (read.bytes.getSize() <= PortSettingsFile::largestRewrittenFile)
    {
        writePortFile (portSettings);
        return;
    }

    auto parsed = PortSettingsFile::parse (read.bytes, portSettings);
    portSettings = parsed.items;

    // A chunk option of 0 leaves the live largeSysEx setting as it is.
    if (parsed.sysExChunkOption != 0 && midiPorts != nullptr)
        midiPorts->largeSysEx = parsed.sysExChunkOption;
}

void MidiCntrState::writePortSettings()
{
    PortSettingsFile::ensureItems (portSettings);

    // The live large-SysEx setting is copied into the list so the file records it.
    if (midiPorts != nullptr)
        portSettings.set (PortSettingsFile::sysExChunkOption, juce::String (midiPorts->largeSysEx.load()));

    // The file is read only to learn whether it is readable; an unreadable one is not overwritten.
    const auto unreadable = readPortFile().unreadable;
    noteFileReadable (getPortSettingsFile(), ! unreadable);

    if (! unreadable)
        writePortFile (portSettings);
}
