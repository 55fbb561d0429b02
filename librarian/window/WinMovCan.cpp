/*
 * Sizes the close strip to 17 x 30 and calls winToolCommand on each listener, passing this strip
 * and the given code.
 */
#include "librarian/window/WinMovCan.h"

WinMovCan::WinMovCan()
{
    setSize (17, 30);
}

void WinMovCan::addListener (winToolListener* listener)     { listeners.add (listener); }
void WinMovCan::removeListener (winToolListener* listener)  { listeners.remove (listener); }

void WinMovCan::sendCode (int code)
{
    listeners.call (*this, [this, code] (winToolListener& l) { l.winToolCommand (this, code); });
}
