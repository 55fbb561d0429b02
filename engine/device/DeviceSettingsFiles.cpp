#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/programs/FactoryPrograms.h"

juce::File MidiCntrState::getSettingsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("VoxletSettings");
}

juce::File MidiCntrState::getPreferencesFile()   { return getSettingsFolder().getChildFile ("p5plugst.dat"); }
juce::File MidiCntrState::getBankStoreFile()     { return getSettingsFolder().getChildFile ("Ph5_data.dat"); }
juce::File MidiCntrState::getPortSettingsFile()  { return getSettingsFolder().getChildFile ("ravozad5plports.dat"); }

void MidiCntrState::loadOrSavePreferences (int mode)
{
    if (mode == 0)
        setDefaultPreferences();
}

void MidiCntrState::setDefaultPreferences()
{
    const juce::SpinLock::ScopedLockType sl (preferencesLock);
    preferences.setSize (PreferencesLayout::blockSize);
    preferences.fillWith (0);
}

int MidiCntrState::getPreferenceInt (int position) const
{
    const juce::SpinLock::ScopedLockType sl (preferencesLock);

    if (position < 0 || (size_t) position + 4 > preferences.getSize())
        return 0;

    auto* b = static_cast<const juce::uint8*> (preferences.getData()) + position;
    return (int) (((juce::uint32) b[0] << 24) | ((juce::uint32) b[1] << 16) | ((juce::uint32) b[2] << 8) | b[3]);
}

void MidiCntrState::setPreferenceInt (int position, int value)
{
    const juce::SpinLock::ScopedLockType sl (preferencesLock);

    if (position < 0 || (size_t) position + 4 > preferences.getSize())
        return;

    auto* b = static_cast<juce::uint8*> (preferences.getData()) + position;
    const auto v = (juce::uint32) value;
    b[0] = (juce::uint8) (v >> 24);
    b[1] = (juce::uint8) (v >> 16);
    b[2] = (juce::uint8) (v >> 8);
    b[3] = (juce::uint8) v;
}

int MidiCntrState::getPreferenceByte (int position) const
{
    const juce::SpinLock::ScopedLockType sl (preferencesLock);
    return juce::isPositiveAndBelow (position, (int) preferences.getSize()) ? (int) static_cast<const juce::uint8*> (preferences.getData())[position] : 0;
}

void MidiCntrState::setPreferenceByte (int position, int value)
{
    const juce::SpinLock::ScopedLockType sl (preferencesLock);

    if (juce::isPositiveAndBelow (position, (int) preferences.getSize()))
        static_cast<juce::uint8*> (preferences.getData())[position] = (juce::uint8) value;
}

juce::MemoryBlock MidiCntrState::getPreferencesCopy() const
{
    const juce::SpinLock::ScopedLockType sl (preferencesLock);
    return preferences;
}

void MidiCntrState::setLatencySettings (int, const juce::Array<int>&) {}
void MidiCntrState::loadLatencySettings() {}

juce::MemoryBlock MidiCntrState::readGroupStore() const   { return {}; }
juce::MemoryBlock MidiCntrState::buildGroupStore() const  { return {}; }
void MidiCntrState::saveGroupStore() {}

void MidiCntrState::fillGroupsFromStore (const juce::MemoryBlock&)
{
    for (int g = 0; g < ProgramRecord::numGroups; ++g)
        groups[g]->loadFactoryBank (g % FactoryPrograms::numFactoryGroups);
}

void MidiCntrState::loadOrSavePortSettings (int) {}
void MidiCntrState::readPortSettings() {}
void MidiCntrState::writePortSettings() {}
