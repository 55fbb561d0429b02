/*
 * Acts as a second X client on a framework window: each action opens its own Xlib connection,
 * sends one request to the window behind the peer's native handle, syncs and closes, so the change
 * reaches the framework from outside. The Until variants resend a request between spells of the
 * test's message loop.
 */
#include "XOutsideClient.h"
#include "MessageLoop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace XOutsideClient
{
// The peer's native handle is the X window id, carried in a pointer-sized integer.
static Window windowOf (juce::ComponentPeer& peer)
{
    return (Window) (juce::pointer_sized_uint) peer.getNativeHandle();
}

// Runs `request` on a connection of its own and waits until the server has it.
template <typename Request>
static void onOwnConnection (Request&& request)
{
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return;

    request (display);
    // XSync waits until the server has handled the request before the connection closes.
    XSync (display, False);
    XCloseDisplay (display);
}

void resize (juce::ComponentPeer& peer, int width, int height)
{
    onOwnConnection ([&] (Display* d) { XResizeWindow (d, windowOf (peer), (unsigned int) width, (unsigned int) height); });
}

void move (juce::ComponentPeer& peer, int x, int y)
{
    onOwnConnection ([&] (Display* d) { XMoveWindow (d, windowOf (peer), x, y); });
}

static bool askUntil (const std::function<void()>& ask, const std::function<bool()>& done)
{
    // Each of up to 30 rounds resends the request, then runs the message loop until done() holds
    // or 500 ms pass.
    for (int tries = 0; tries < 30 && ! done(); ++tries)
    {
        ask();
        MessageLoop::runUntil (done, 500);
    }

    return done();
}

bool resizeUntil (juce::ComponentPeer& peer, int width, int height, const std::function<bool()>& done)
{
    return askUntil ([&] { resize (peer, width, height); }, done);
}

bool moveUntil (juce::ComponentPeer& peer, int x, int y, const std::function<bool()>& done)
{
    return askUntil ([&] { move (peer, x, y); }, done);
}

SizeLimits sizeLimits (juce::ComponentPeer& peer)
{
    SizeLimits limits;

    onOwnConnection ([&] (Display* d)
    {
        XSizeHints hints {};
        long supplied = 0;

        // Zero means the window gives no normal hints, so both limits stay (0, 0).
        if (XGetWMNormalHints (d, windowOf (peer), &hints, &supplied) == 0)
            return;

        if ((hints.flags & PMinSize) != 0)
            limits.minimum = { hints.min_width, hints.min_height };

        if ((hints.flags & PMaxSize) != 0)
            limits.maximum = { hints.max_width, hints.max_height };
    });

    return limits;
}
}
