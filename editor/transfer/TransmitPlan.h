#pragma once

#include <optional>

// The programs a transmit sends, one per pacing tick: for kind 100 the 40
// programs of the source group to the start group, programs 0-39 in order; for
// kinds 107 and 108 each group from the start group up to group 4 or 9 to
// itself, programs 0-39 of each in order.
namespace TransmitPlan
{
    struct Step
    {
        int sourceGroup = 0, destinationGroup = 0, program = 0;
        bool last = false;

        bool operator== (const Step& other) const
        {
            return sourceGroup == other.sourceGroup && destinationGroup == other.destinationGroup
                && program == other.program && last == other.last;
        }
    };

    // How many programs the transmit sends; 0 for a kind that is no transmit
    // or a start group outside its range.
    int length (int kind, int startGroup);

    // Step `index` (0 for the first tick); nothing past the end.
    std::optional<Step> step (int kind, int sourceGroup, int startGroup, int index);
}
