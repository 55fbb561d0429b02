#pragma once

// Keyboard focus and the active window belong to an X display, not to a
// process: two test processes on one display take each other's focus.
// scripts/with-display.sh offers a pool of displays (QUENDREL_DISPLAY_POOL, a
// folder with one file per display naming it); each test process takes one
// that no other process holds, for as long as it runs.
namespace DisplayPool
{
    // Points DISPLAY at a display of the pool that this process now holds,
    // waiting while every one is held. Without a pool, DISPLAY stays as it
    // is. False when the pool cannot be read.
    bool claimDisplay();
}
