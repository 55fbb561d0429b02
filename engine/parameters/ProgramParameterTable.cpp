/*
 * Builds, at construction, the lookup columns for program-record bytes from the static rows of
 * ParameterTableData, and the getters below read them. The constructor walks the rows once, in
 * order. Captions, maximum and the layout columns are therefore indexed by row position. The
 * 256-entry uint8 arrays are indexed by each row's byte value. Host index 0 is kept for the
 * program number code, and host indices 1 to 58 come from the row that carries that hostIndex.
 */
#include "engine/parameters/ProgramParameterTable.h"
#include "engine/parameters/ParameterTableData.h"

namespace
{
    template <typename Column>
    bool isInside (const Column& column, int index)
    {
        // The >= 0 test runs first so the size_t cast cannot turn a negative index into a huge one
        // that passes the size test.
        return index >= 0 && (size_t) index < (size_t) column.size();
    }

    // Linear search that returns the first row with this hostIndex, or nullptr when no row has it.
    const ParameterTableData::Row* findRowOfHostIndex (int hostIndex)
    {
        for (const auto& row : ParameterTableData::rows)
            if (row.hostIndex == hostIndex)
                return &row;

        return nullptr;
    }

    ParameterTableData::ControlSize controlSizeOf (const ParameterTableData::Row& row)
    {
        for (const auto& size : ParameterTableData::controlSizes)
            if (size.kind == row.controlKind)
                return size;

        // Used only when no controlSizes entry has the row's control kind: a row inside a section
        // (section != 0) gets the section slot size, and any other row gets the empty slot size.
        return row.section != 0 ? ParameterTableData::sectionSlotWithoutControl
                                : ParameterTableData::emptySlotWithoutControl;
    }
}

ProgramParameterTable::ProgramParameterTable()
{
    for (const auto& row : ParameterTableData::rows)
    {
        // The per-byte arrays hold 256 entries, so any byte value up to 255 has its own slot.
        const auto b = (size_t) row.byte;
        captions.add (row.caption);
        sectionId[b] = (juce::uint8) row.section;
        displayKind[b] = (juce::uint8) row.displayKind;
        minimum[b] = (juce::uint8) row.minimum;
        maximum.add ((float) row.maximum);
    }

    // Slot 100 (programNumberCode) takes the program number's maximum from programNumberMaximum,
    // replacing the value any row put there.
    maximum.set (programNumberCode, (float) ParameterTableData::programNumberMaximum);

    hostParameterNames.add (ParameterTableData::programHostName);
    // The program number is wired as host index 0 in both directions before the loop fills indices
    // 1 and up.
    hostMap[0] = (juce::uint8) programNumberCode;
    reverseHostMap[(size_t) programNumberCode] = 0;

    for (int h = 1; h < numHostParameters; ++h)
    {
        const auto* row = findRowOfHostIndex (h);
        jassert (row != nullptr);

        // If a host index has no row, the assertion fires in a debug build; otherwise it is
        // skipped, leaving its hostMap slot at 0 and adding no name for it.
        if (row == nullptr)
            continue;

        hostParameterNames.add (row->hostName);
        hostMap[(size_t) h] = (juce::uint8) row->byte;
        // The reverse map lets getHostIndexOfCode answer with one lookup; bytes that no host
        // parameter carries keep 0.
        reverseHostMap[(size_t) row->byte] = (juce::uint8) h;
    }

    // The receive map is the identity: NRPN n maps to byte n for n from 0 to 99.
    for (int n = 0; n < numReceivedNrpns; ++n)
        receiveMap.add ((juce::uint16) n);

    buildControlLayout();
}

void ProgramParameterTable::buildControlLayout()
{
    // clearQuick empties the columns but keeps their storage, so calling this again rebuilds the
    // same layout in the same memory.
    controlX.clearQuick();
    controlY.clearQuick();
    controlWidth.clearQuick();
    controlHeight.clearQuick();
    controlKind.clearQuick();

    for (const auto& row : ParameterTableData::rows)
    {
        const auto size = controlSizeOf (row);
        controlX.add ((juce::uint16) row.controlX);
        controlY.add ((juce::uint16) size.y);
        controlWidth.add ((juce::uint16) size.width);
        controlHeight.add ((juce::uint16) size.height);
        controlKind.add ((juce::uint16) row.controlKind);
    }
}

juce::String ProgramParameterTable::getCaption (int byte) const
{
    // juce::StringArray gives an empty string for an index outside the array.
    return captions[byte];
}

int ProgramParameterTable::getSectionId (int byte) const
{
    return isInside (sectionId, byte) ? sectionId[(size_t) byte] : 0;
}

int ProgramParameterTable::getDisplayKind (int byte) const
{
    return isInside (displayKind, byte) ? displayKind[(size_t) byte] : 0;
}

int ProgramParameterTable::getMinimum (int byte) const
{
    return isInside (minimum, byte) ? minimum[(size_t) byte] : 0;
}

float ProgramParameterTable::getMaximum (int code) const
{
    // juce::Array's operator[] gives 0 for an index outside the array.
    return maximum[code];
}

juce::String ProgramParameterTable::getHostParameterName (int hostIndex) const
{
    return hostParameterNames[hostIndex];
}

int ProgramParameterTable::getHostMapEntry (int hostIndex) const
{
    if (hostIndex < 0 || hostIndex >= numHostParameters)
        return -1;

    return hostMap[(size_t) hostIndex];
}

int ProgramParameterTable::getHostIndexOfCode (int code) const
{
    if (code == programNumberCode)
        return 0;

    // Codes above 100 are refused even though reverseHostMap has 256 slots.
    if (code < 0 || code >= programNumberCode)
        return -1;

    // Host index 0 is the program number, so 0 here means no host parameter.
    const auto hostIndex = reverseHostMap[(size_t) code];
    // Example: if byte 5 is carried by host index 7, code 5 gives 7; a byte with no host parameter
    // reads 0 and gives -1.
    return hostIndex == 0 ? -1 : hostIndex;
}

int ProgramParameterTable::getReceiveMapEntry (int nrpnNumber) const
{
    // Numbers past the 100 entries, such as 120, give 0 through Array's checked operator[].
    return receiveMap[nrpnNumber];
}

int ProgramParameterTable::getControlKind (int byte) const
{
    return controlKind[byte];
}

juce::Rectangle<int> ProgramParameterTable::getControlBounds (int byte) const
{
    // The four columns are separate arrays, so each one is checked before any is read.
    if (! isInside (controlX, byte) || ! isInside (controlY, byte)
        || ! isInside (controlWidth, byte) || ! isInside (controlHeight, byte))
        return {};

    return { controlX[byte], controlY[byte], controlWidth[byte], controlHeight[byte] };
}
