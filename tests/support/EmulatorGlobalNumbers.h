#pragma once

// The instrument's global settings as its NRPN numbers reach them: which byte
// of its globals dump each number sets. The two orders differ (fine tune is
// the first number but the second byte), and some numbers set nothing the
// dump carries.
namespace EmulatorGlobalNumbers
{
    // The dump byte NRPN `number` sets; -1 for a number that sets none.
    int dumpByteOf (int number);
}
