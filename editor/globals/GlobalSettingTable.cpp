/*
 * Every lookup by item number goes through one bounds-checked row finder, so an item outside the
 * table returns the fallback each getter defines and never reads past the array. Value texts pass
 * two checks. globalValueText first turns away switches and values above the row's maximum. The
 * row's text type then picks a rule: an offset number, a channel phrase, or an index into a fixed
 * list. Any index that a list does not cover comes back as the table's unnamed-value text.
 */
#include "editor/globals/GlobalSettingTable.h"

namespace
{
    using Texts = std::initializer_list<const char*>;

    // Returns null for a negative item or one at or past numItems, and every getter below tests
    // for that null.
    const GlobalItemRow* rowOf (int item)
    {
        if (! juce::isPositiveAndBelow (item, GlobalSettingTable::numItems))
            return nullptr;

        return &GlobalSettingTable::rows[(size_t) item];
    }

    // Indexes into the list. For example, MIDI OUT SELECT allows bytes up to 3 but has only three
    // texts, so byte 3 lands here and gives the unnamed text.
    juce::String fromList (Texts texts, int value)
    {
        if (! juce::isPositiveAndBelow (value, (int) texts.size()))
            return GlobalSettingTable::unnamedValue;

        return *(texts.begin() + value);
    }

    juce::String signedText (int value)
    {
        return juce::String (value);
    }

    juce::String textOfType (GlobalTextType type, int value)
    {
        using T = GlobalTextType;

        switch (type)
        {
            // Stored bytes 0..24 show as -12..12: byte 12 reads 0 and byte 0 reads -12.
            case T::coarseTune:      return signedText (value - 12);
            // Stored bytes 0..100 show as -50..50, with byte 50 reading 0.
            case T::fineTune:        return signedText (value - 50);
            // Byte 0 means every channel, and 1..16 each name one channel.
            case T::midiChannel:     return value == 0 ? juce::String ("All Channels") : "Channel " + juce::String (value);
            case T::clockMode:       return fromList ({ "OFF", "Out Master", "Slave", "Slave Thru" }, value);
            case T::clockPort:       return fromList ({ "MIDI port", "USB" }, value);
            case T::parameterMode:   return fromList ({ "OFF", "CC", "NRPN" }, value);
            case T::sysExPort:       return fromList ({ "MIDI", "USB" }, value);
            case T::outSelect:       return fromList ({ "MIDI", "USB", "MIDI/USB" }, value);
            case T::seqJack:         return fromList ({ "Normal", "Trigger", "Gate", "Trigger+Gate" }, value);
            case T::potMode:         return fromList ({ "Relative", "PassThru", "Jump" }, value);
            case T::sustainPolarity: return fromList ({ "Norm Open", "Norm Closed", "Sus O/Seq C", "Sus C/Seq O" }, value);
            // The zero-based byte is shown one-based, so byte 0 reads Curve 1.
            case T::curve:           return "Curve " + juce::String (value + 1);
            case T::monoStereo:      return fromList ({ "Stereo", "Mono" }, value);
            case T::ledSwitch:       return {};
            // The byte indexes the 17 tuning names, and ALT TUNINGS' maximum is 16, so every byte
            // in range has a name.
            case T::tunings:
                if (! juce::isPositiveAndBelow (value, (int) std::size (GlobalSettingTable::tuningNames)))
                    return GlobalSettingTable::unnamedValue;

                return GlobalSettingTable::tuningNames[value];
        }

        // This is reached only for a type value outside the enum, because every case above
        // returns.
        return GlobalSettingTable::unnamedValue;
    }
}

// Each getter falls back when rowOf finds no row: an empty name, -1 for NRPN, style and text type,
// and zero for every number.
juce::String globalItemName (int item)  { auto* r = rowOf (item); return r != nullptr ? juce::String (r->caption) : juce::String(); }
int globalItemNrpn (int item)           { auto* r = rowOf (item); return r != nullptr ? r->nrpn : -1; }
int globalItemMax (int item)            { auto* r = rowOf (item); return r != nullptr ? r->maximum : 0; }
int globalItemStyle (int item)          { auto* r = rowOf (item); return r != nullptr ? (int) r->style : -1; }
int globalItemX (int item)              { auto* r = rowOf (item); return r != nullptr ? r->x : 0; }
int globalItemY (int item)              { auto* r = rowOf (item); return r != nullptr ? r->y : 0; }
int globalItemWidth (int item)          { auto* r = rowOf (item); return r != nullptr ? r->width : 0; }
int globalItemHeight (int item)         { auto* r = rowOf (item); return r != nullptr ? r->height : 0; }
int globalItemLabelX (int item)         { auto* r = rowOf (item); return r != nullptr ? r->labelX : 0; }
int globalItemLabelY (int item)         { auto* r = rowOf (item); return r != nullptr ? r->labelY : 0; }
int globalItemTextType (int item)       { auto* r = rowOf (item); return r != nullptr ? (int) r->textType : -1; }

juce::String globalValueText (int item, int value)
{
    const auto* row = rowOf (item);

    if (row == nullptr)
        return {};

    // This is tested before the range, so a switch shows no text even for a byte above its
    // maximum.
    if (row->style == GlobalItemStyle::ledSwitch)
        return {};

    // The byte is checked against the row's maximum, not the list's size: a byte of 2 for MIDI
    // CLOCK PORT (maximum 1) stops here even though its list has two entries.
    if (value < 0 || value > row->maximum)
        return GlobalSettingTable::unnamedValue;

    return textOfType (row->textType, value);
}
