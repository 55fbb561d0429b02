#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// What each of the 128 bytes of a program record is: caption, front-panel
// section, display kind, range, host parameter and control placement; the names
// of the 59 host parameters that carry program bytes, the maps between host
// indices and record bytes, and the map from received NRPN numbers to bytes.
class ProgramParameterTable
{
public:
    static constexpr int numRecordBytes = 128;
    static constexpr int numHostParameters = 59;
    static constexpr int programNumberCode = 100;
    static constexpr int numReceivedNrpns = 100;
    static constexpr juce::uint16 noControl = 65535;

    ProgramParameterTable();

    // Empties and refills the five layout arrays; the result is always the same.
    void buildControlLayout();

    // Checked reads: an index outside a column gives 0 or an empty text.
    juce::String getCaption (int byte) const;
    int getSectionId (int byte) const;
    int getDisplayKind (int byte) const;
    int getMinimum (int byte) const;
    float getMaximum (int code) const;                // code 0-127; 100 is the program number (399)
    juce::String getHostParameterName (int hostIndex) const;
    int getHostMapEntry (int hostIndex) const;        // record byte or 100; -1 outside 0-58
    int getHostIndexOfCode (int code) const;          // codes 0-100; -1 when no host parameter carries the code
    int getReceiveMapEntry (int nrpnNumber) const;    // 0 for numbers the map does not cover
    int getControlKind (int byte) const;              // 0 outside 0-127
    juce::Rectangle<int> getControlBounds (int byte) const;   // empty outside 0-127

    // The columns, indexed as the table gives them.
    juce::Array<juce::uint16> controlX, controlY, controlWidth, controlHeight;
    juce::StringArray captions;
    juce::StringArray hostParameterNames;
    std::array<juce::uint8, 256> displayKind {};
    std::array<juce::uint8, 256> sectionId {};
    std::array<juce::uint8, 256> minimum {};
    juce::Array<float> maximum;
    juce::Array<int> sectionFrames[4];
    std::array<juce::uint8, 256> reverseHostMap {};
    std::array<juce::uint8, 256> hostMap {};
    juce::Array<juce::uint16> controlKind;
    juce::Array<juce::uint16> receiveMap;
};
