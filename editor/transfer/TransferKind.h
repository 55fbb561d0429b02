#pragma once

// What a transfer of whole program groups does: the first argument of
// MainComp::startTransfer, kept by the device model as transferMode while the
// transfer runs (idle: -1).
namespace TransferKind
{
    constexpr int idle = -1;
    constexpr int receiveGroup = 0;            // one group
    constexpr int receiveUserGroups = 7;       // groups 0-4
    constexpr int receiveFactoryGroups = 8;    // groups 5-9
    constexpr int receiveAllGroups = 9;        // groups 0-9
    constexpr int transmitGroup = 100;         // the current group to a chosen group
    constexpr int transmitUserGroups = 107;    // groups 0-4, each to itself
    constexpr int transmitFactoryGroups = 108; // groups 5-9, each to itself

    constexpr bool isReceive (int kind)
    {
        return kind == receiveGroup || kind == receiveUserGroups
            || kind == receiveFactoryGroups || kind == receiveAllGroups;
    }

    constexpr bool isTransmit (int kind)
    {
        return kind == transmitGroup || kind == transmitUserGroups || kind == transmitFactoryGroups;
    }

    // The group a transfer starts from: the chosen group for kinds 0 and 100,
    // 5 for the factory kinds, else 0.
    constexpr int firstGroup (int kind, int group)
    {
        if (kind == receiveGroup || kind == transmitGroup)
            return group;

        return kind == receiveFactoryGroups || kind == transmitFactoryGroups ? 5 : 0;
    }
}
