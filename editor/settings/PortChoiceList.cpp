/*
 * Keeps the choices of one port field. Position 0 is always NONE, and each later position is one
 * device, with its name and identifier held in two parallel arrays. refresh rebuilds both arrays
 * from the devices present now and moves the selection along with its device. buildMenu numbers
 * the items position + 1. resolve maps a picked id back to a position in the current device list
 * through positionOf.
 */
#include "editor/settings/PortChoiceList.h"

namespace
{
    // Positions are 1-based to leave room for NONE, so a match at index 2 returns 3. An empty
    // identifier makes the search compare names instead.
    int positionOf (const juce::Array<juce::MidiDeviceInfo>& devices, const juce::String& identifier,
                    const juce::String& name)
    {
        for (int i = 0; i < devices.size(); ++i)
            if (identifier.isNotEmpty() ? devices.getReference (i).identifier == identifier
                                        : devices.getReference (i).name == name)
                return i + 1;

        return -1;
    }
}

PortChoiceList::PortChoiceList()
{
    setNames ({});
}

void PortChoiceList::setNames (const juce::StringArray& deviceNames)
{
    names = { noneName };
    names.addArray (deviceNames);
    identifiers.clear();
    // Names handed over without devices get empty identifiers, so later lookups for them fall back
    // to matching by name.
    identifiers.add ({});

    for (int i = 0; i < deviceNames.size(); ++i)
        identifiers.add ({});
}

void PortChoiceList::refresh (const juce::Array<juce::MidiDeviceInfo>& devices)
{
    // The selection is read before the arrays are rebuilt, because after the rebuild the old
    // position may point at another device.
    const auto keptIdentifier = selected > 0 ? identifiers[selected] : juce::String();
    const auto keptName = selected > 0 ? names[selected] : juce::String();

    names = { noneName };
    identifiers = { juce::String() };

    for (const auto& d : devices)
    {
        names.add (d.name);
        identifiers.add (d.identifier);
    }

    // An empty kept name means NONE was selected and stays 0. A device that has gone away makes
    // positionOf return -1, which is clamped to NONE.
    selected = keptName.isEmpty() ? 0 : juce::jmax (0, positionOf (devices, keptIdentifier, keptName));
}

juce::String PortChoiceList::nameAt (int position) const
{
    // Any position outside the list, such as -1 or size(), reads as NONE.
    return juce::isPositiveAndBelow (position, names.size()) ? names[position] : juce::String (noneName);
}

juce::PopupMenu PortChoiceList::buildMenu() const
{
    juce::PopupMenu menu;

    for (int i = 0; i < names.size(); ++i)
        menu.addItem (i + 1, names[i]);

    return menu;
}

int PortChoiceList::resolve (int id, const juce::Array<juce::MidiDeviceInfo>& devicesNow) const
{
    const int position = id - 1;

    if (! juce::isPositiveAndBelow (position, names.size()))
        return -1;

    // NONE needs no lookup and resolves to 0 even when there are no devices.
    if (position == 0)
        return 0;

    // The identifier stored when the menu was built is searched for in devicesNow, so a device
    // that has moved returns its new position and a device that has gone returns -1.
    return positionOf (devicesNow, identifiers[position], names[position]);
}
