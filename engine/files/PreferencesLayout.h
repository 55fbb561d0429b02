/*
 * Names the byte offsets of the preferences block's fields and the latency constants, shared by
 * PreferencesBlock, LatencySettings and SettingsMerge.
 */
#pragma once

// Byte positions in the preferences block ("p5plugst.dat"). Ints are signed
// 32-bit, big-endian.
namespace PreferencesLayout
{
    // The least file size that fromFileBytes and mergePreferences will treat as holding a
    // preferences block.
    constexpr int blockSize = 400;

    // single bytes
    constexpr int hostToDeviceThru = 4;
    constexpr int midiChannel = 6;
    constexpr int clockOutput = 7;
    constexpr int deviceToHostThru = 10;
    constexpr int programChangeAutomation = 11;
    constexpr int computerKeysEnabled = 220;
    constexpr int keyboardBaseNote = 221;
    constexpr int keyboardVelocity = 222;

    // ints
    constexpr int editorX = 12;
    constexpr int editorY = 16;
    // The ints from editorX to keyboardScale sit four bytes apart; SettingsMerge's isIntField
    // depends on this spacing to keep each one's bytes together.
    constexpr int editorWidth = 20;
    constexpr int editorHeight = 24;
    constexpr int editorScale = 28;
    constexpr int panelModel = 32;
    constexpr int editPanelWidth = 36;
    constexpr int editPanelHeight = 40;
    constexpr int keyboardX = 44;
    constexpr int keyboardY = 48;
    constexpr int keyboardWidth = 52;
    constexpr int keyboardHeight = 56;
    constexpr int keyboardScale = 60;
    constexpr int latencyMarker = 68;
    // Delays 0-5 sit at 172-192, the stored mode at 196 and delay 6 at 200, so isIntField treats
    // every fourth position from 172 to 200, the mode included, as an int.
    constexpr int latencyDelays = 172;     // entries 0-5, four bytes apart
    constexpr int latencyModeStored = 196;
    constexpr int latencyDelay6 = 200;

    constexpr int latencyMarkerValue = 333;
    constexpr int latencyModeAfterReset = 402;
    constexpr int numLatencyDelays = 7;
    constexpr int maxLatencyDelay = 1000;   // milliseconds, the latency slider's range
}
