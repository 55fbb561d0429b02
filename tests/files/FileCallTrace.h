#pragma once

#include <functional>
#include <string>
#include <vector>

// What a child process did to the files of one folder, seen from outside as
// the kernel runs it (ptrace): the calls that decide what a crash or a power
// cut leaves behind. Linux only.
namespace FileCallTrace
{
    struct Event
    {
        enum Kind { create, write, sync, rename, unlink };

        Kind kind;
        std::string name;     // the file's name in the folder; "." for the folder itself
        std::string to;       // rename: the new name
        int mode = -1;        // create: the file's permission bits the moment it exists
    };

    // False where the kernel lets no process trace its child.
    bool isAvailable();

    // Runs body in a traced child process and returns its calls on the folder's
    // files, in order. ok is false when the child did not end normally or
    // body returned false.
    std::vector<Event> run (const std::string& folder, const std::function<bool()>& body, bool& ok);
}
