#pragma once

#include "EmulatorMemory.h"
#include "EmulatorMessages.h"
#include "EmulatorNrpnReceiver.h"

// The instrument's behaviour, without threads or devices: what it does with
// each complete message it receives, what it answers, and what its front
// panel sends. Channel messages count only on its own MIDI channel.
class EmulatorInstrument
{
public:
    using Bytes = EmulatorMessages::Bytes;
    using NrpnChange = EmulatorNrpnReceiver::Change;

    static constexpr int numParameters = 100;
    static constexpr size_t maxNrpnsKept = 100000;
    static constexpr int maxGlobalsDumpSize = 1000;

    // Applies the message; returns the answer, empty when there is none.
    Bytes receive (const Bytes& message);

    // Front panel: selects the program (when it exists) and returns the bank
    // select and program change the instrument sends.
    Bytes selectProgram (int group, int program);

    // Front panel: changes the parameter as an NRPN received would and
    // returns the NRPN the instrument sends.
    Bytes editParameter (int number, int value);

    void setGlobalsDumpSize (int count);

    EmulatorMemory memory;
    std::vector<NrpnChange> receivedNrpns;

private:
    Bytes receiveSysEx (const Bytes& message);
    void receiveChannelMessage (const Bytes& message);
    void receiveControlChange (int controller, int value);
    void applyNrpn (NrpnChange change);
    void store (NrpnChange change);

    EmulatorNrpnReceiver nrpnReceiver;
    int bankSelect = 0;
    int globalsDumpSize = EmulatorMemory::numGlobals;
};
