/*
 * Works out a transmit schedule by arithmetic alone, with no stored state. length counts the
 * programs to send. step maps a tick index to its source group, destination group and program.
 */
#include "editor/transfer/TransmitPlan.h"
#include "editor/transfer/TransferKind.h"
#include "engine/programs/ProgramRecord.h"

namespace TransmitPlan
{
namespace
{
    constexpr int perGroup = ProgramRecord::programsPerGroup;

    int lastGroupOf (int kind)
    {
        return kind == TransferKind::transmitUserGroups ? ProgramRecord::numUserGroups - 1
                                                        : ProgramRecord::numGroups - 1;
    }

    bool isValidGroup (int group)    { return group >= 0 && group < ProgramRecord::numGroups; }
}

int length (int kind, int startGroup)
{
    if (! TransferKind::isTransmit (kind) || ! isValidGroup (startGroup))
        return 0;

    if (kind == TransferKind::transmitGroup)
        return perGroup;

    // For example, kind 108 starting at group 7 runs through group 9, giving 3 * 40 = 120 steps. A
    // kind 107 plan starting above its last group computes a negative count, which is clamped to
    // 0.
    return juce::jmax (0, lastGroupOf (kind) - startGroup + 1) * perGroup;
}

std::optional<Step> step (int kind, int sourceGroup, int startGroup, int index)
{
    const auto total = length (kind, startGroup);

    if (index < 0 || index >= total)
        return std::nullopt;

    // Only kind 100 reads sourceGroup. The other kinds send each group to itself, so for them
    // sourceGroup is ignored.
    if (kind == TransferKind::transmitGroup && ! isValidGroup (sourceGroup))
        return std::nullopt;

    Step s;
    // For example, index 45 of a kind 107 plan starting at group 2 is program 5 of group 3.
    s.program = index % perGroup;
    s.destinationGroup = startGroup + index / perGroup;
    s.sourceGroup = kind == TransferKind::transmitGroup ? sourceGroup : s.destinationGroup;
    s.last = index == total - 1;
    return s;
}
}
