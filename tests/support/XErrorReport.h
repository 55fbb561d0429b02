#pragma once

// The framework leaves Xlib's default error handler in place outside a
// standalone application, and that handler ends the process. Tests install
// this one instead: an X error fails the running test with the error's text,
// and the process goes on.
namespace XErrorReport
{
    void install();
}
