#pragma once

// 32-bit codes posted by the device model to tell the editor what changed.
namespace StateCode
{
    constexpr int ParameterChanged         = 0x10000000;
    constexpr int EditBufferChanged        = 0x40000000;
    constexpr int GlobalsReceived          = 0x41000000;
    constexpr int GlobalsRequested         = 0x42000000;
    constexpr int TransferFinished         = 0x43000000;
    constexpr int TransferProgress         = 0x44000000;
    constexpr int GroupDataChanged         = 0x46000000;
    constexpr int MidiChannelChanged       = 0x48000000;
    constexpr int HostProgramChanged       = 0x50000000;
    constexpr int VelocityIndicatorChanged = 0x52100000;
    constexpr int OctaveIndicatorChanged   = 0x52200000;
    constexpr int ProgramFinderRequested   = 0x52300000;

    // Program parameter p (0-99) of the edit buffer is now v.
    constexpr int parameterChanged (int p, int v)     { return ParameterChanged + p * 1024 + v; }

    // Program p of group g was stored during a bulk receive.
    constexpr int transferProgress (int g, int p)     { return TransferProgress + g * 256 + p; }

    // A host MIDI message for the editor: (status + 1) * 1048576 + d1 * 128 + d2.
    constexpr int midiEventCode (int status, int data) { return (status + 1) * 1048576 + data; }

    constexpr bool isMidiEventCode (int code)          { return code > 0 && code < ParameterChanged; }
}

// Told once for every posted state code. The implementer only schedules its
// update; it reads the queue later on the message thread.
class stateListener
{
public:
    virtual ~stateListener() = default;
    virtual void deviceStateChanged() = 0;
};
