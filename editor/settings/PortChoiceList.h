#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

// The choices of one port field of the MIDI settings: "NONE" first, then the
// devices of one direction with their identifiers, and the selected position
// (0 = "NONE", n = device n - 1). A menu lists the choices as they were when
// it was built; what the user picks is found again by its identifier, so a
// device list that changed meanwhile never opens another device.
class PortChoiceList
{
public:
    static constexpr const char* noneName = "NONE";

    PortChoiceList();

    // Names only, as the owner hands them over; identifiers unknown.
    void setNames (const juce::StringArray& deviceNames);

    // The devices as they are now, keeping the selected device selected
    // (by identifier, else by name); a selected device that is gone leaves "NONE".
    void refresh (const juce::Array<juce::MidiDeviceInfo>& devices);

    int size() const noexcept                    { return names.size(); }
    const juce::StringArray& getNames() const    { return names; }
    juce::String nameAt (int position) const;    // "NONE" outside the list

    int getSelected() const noexcept             { return selected; }
    void setSelected (int position) noexcept     { selected = position; }
    juce::String selectedName() const            { return nameAt (selected); }

    // Every choice, id = position + 1 ("NONE" is id 1).
    juce::PopupMenu buildMenu() const;

    // The position in `devicesNow` of the choice with menu id `id`: 0 for
    // "NONE", n for device n - 1, -1 when the id is no choice of this list or
    // its device is gone.
    int resolve (int id, const juce::Array<juce::MidiDeviceInfo>& devicesNow) const;

private:
    juce::StringArray names, identifiers;
    int selected = 0;
};
