#pragma once

// Told by a key strip about the keys and mouse gestures it caught. An
// implementer with no use for an operation gives it an empty body or returns false.
class KeyPlayListener
{
public:
    virtual ~KeyPlayListener() = default;

    virtual void keyPlayNotify() {}

    // keyCode is a KeyCommandCode, contextId a KeyContextId; command carries ctrl.
    // Returns whether the listener used the key.
    virtual bool keyCommand (int contextId, int keyCode, bool shift, bool alt, bool ctrl, bool command) = 0;

    // Positions in the strip's parent.
    virtual void keyPlayMouseDown (int x, int y) = 0;
    virtual void keyPlayMouseUp (int x, int y) = 0;
    virtual void keyPlayMouseDrag (int x, int y) = 0;
};
