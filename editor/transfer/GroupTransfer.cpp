/*
 * Marks the device model as transferring. For a receive, it also sets up a bulk receive starting
 * at the first group and requests that group's program 0.
 */
#include "editor/transfer/GroupTransfer.h"
#include "editor/transfer/TransferKind.h"
#include "engine/device/MidiCntrState.h"

namespace GroupTransfer
{
void begin (MidiCntrState& device, int kind, int group)
{
    device.transferActive = true;
    device.transferMode = kind;

    // A transmit stops here, leaving bulkReceive and the tick counter untouched.
    if (! TransferKind::isReceive (kind))
        return;

    const auto first = TransferKind::firstGroup (kind, group);
    device.bulkReceive = true;
    device.transmitStartGroup = first;
    device.transmitTicks = 0;
    device.requestChainProgram (first, 0);
}
}
