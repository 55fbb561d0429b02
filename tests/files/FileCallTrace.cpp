/*
 * Runs a function in a forked child under ptrace and, from the kernel's syscall stops, records
 * which calls created, wrote, synced, renamed or removed files directly inside one folder. run
 * resumes the child from one syscall stop to the next. At each entry the Tracer reads the call's
 * path arguments from the child's memory and prepares a pending event; at each successful exit it
 * commits that event. For opening calls it also maps the returned descriptor to its path, so later
 * writes, syncs and relative paths can be tied to a file. Off Linux, both functions report no
 * tracing.
 */
#include "tests/files/FileCallTrace.h"

#if defined (__linux__)
 #include <cerrno>
 #include <csignal>
 #include <fcntl.h>
 #include <map>
 #include <optional>
 #include <sys/ptrace.h>
 #include <sys/stat.h>
 #include <sys/syscall.h>
 #include <sys/wait.h>
 #include <unistd.h>

namespace FileCallTrace
{
namespace
{
using Word = unsigned long long;

std::string readText (pid_t child, Word address)
{
    std::string text;

    // Reads one machine word at a time and stops at the first zero byte, at a failed read, or once
    // 4096 characters are gathered; address 0 gives an empty string.
    while (address != 0 && text.size() < 4096)
    {
        // PEEKDATA returns the word itself, which may legitimately be -1, so only errno tells a
        // failed read apart.
        errno = 0;
        const auto word = ::ptrace (PTRACE_PEEKDATA, child, (void*) address, nullptr);

        if (errno != 0)
            break;

        const auto* bytes = reinterpret_cast<const char*> (&word);

        for (size_t k = 0; k < sizeof (word); ++k)
        {
            if (bytes[k] == 0)
                return text;

            text += bytes[k];
        }

        address += sizeof (word);
    }

    return text;
}

// What the traced child's calls name, followed call by call.
class Tracer
{
public:
    Tracer (pid_t childToTrace, std::string folderToWatch)
        : child (childToTrace), folder (std::move (folderToWatch)) {}

    void entered (const __ptrace_syscall_info& info)
    {
        const auto& a = info.entry.args;
        // Each entry starts a fresh Call, so a path or event left by an earlier call cannot be
        // committed again.
        call = { (long) info.entry.nr, {} };

        switch (call.number)
        {
           #ifdef SYS_open
            case SYS_open:       opening (pathAt (AT_FDCWD, a[0]), (int) a[1]); break;
           #endif
           #ifdef SYS_creat
            case SYS_creat:      opening (pathAt (AT_FDCWD, a[0]), O_CREAT); break;
           #endif
            case SYS_openat:     opening (pathAt ((int) a[0], a[1]), (int) a[2]); break;
            case SYS_write:
            case SYS_pwrite64:
            case SYS_writev:
            case SYS_pwritev:    onFile ((int) a[0], Event::write); break;
            case SYS_fsync:
            case SYS_fdatasync:  onFile ((int) a[0], Event::sync); break;
            // The descriptor is forgotten at entry, whether or not the close succeeds.
            case SYS_close:      files.erase ((int) a[0]); break;
           #ifdef SYS_rename
            case SYS_rename:     renaming (pathAt (AT_FDCWD, a[0]), pathAt (AT_FDCWD, a[1])); break;
           #endif
            case SYS_renameat:
            case SYS_renameat2:  renaming (pathAt ((int) a[0], a[1]), pathAt ((int) a[2], a[3])); break;
           #ifdef SYS_unlink
            case SYS_unlink:     removing (pathAt (AT_FDCWD, a[0])); break;
           #endif
            case SYS_unlinkat:   removing (pathAt ((int) a[0], a[1])); break;
            default:             break;
        }
    }

    void left (const __ptrace_syscall_info& info)
    {
        // Failed calls and calls on other files leave nothing; only calls that set a path are
        // committed.
        if (info.exit.is_error || call.path.empty())
            return;

        const auto descriptor = (int) info.exit.rval;

        // For an opening call, the return value is the new descriptor.
        if (isOpening (call.number))
            files[descriptor] = call.path;

        if (call.creates)
        {
            struct stat made;
            const auto mode = ::lstat (call.path.c_str(), &made) == 0 ? (int) (made.st_mode & 0777) : -1;
            // creates is only set for a direct child of the folder, so dropping folder.size() + 1
            // characters leaves just the name. The mode is read right after the call, or -1 if
            // lstat fails.
            events.push_back ({ Event::create, call.path.substr (folder.size() + 1), {}, mode });
        }

        if (call.done.has_value())
            events.push_back (*call.done);
    }

    std::vector<Event> events;

private:
    struct Call
    {
        long number = -1;
        std::string path;                 // opened, for the descriptor the call returns
        bool creates = false;
        std::optional<Event> done;        // recorded once the call succeeded
    };

    static bool isOpening (long number)
    {
       #ifdef SYS_open
        if (number == SYS_open)
            return true;
       #endif
       #ifdef SYS_creat
        if (number == SYS_creat)
            return true;
       #endif
        return number == SYS_openat;
    }

    std::string pathAt (int base, Word address) const
    {
        auto path = readText (child, address);

        // Absolute paths and unreadable ones are returned as read.
        if (path.empty() || path[0] == '/')
            return path;

        if (base == AT_FDCWD)
        {
            char cwd[4096] = {};
            // For a path relative to the working directory, the child's current directory is read
            // from its /proc entry; the path stays relative if that link cannot be read.
            const auto link = "/proc/" + std::to_string (child) + "/cwd";
            const auto length = ::readlink (link.c_str(), cwd, sizeof (cwd) - 1);
            return length > 0 ? std::string (cwd, (size_t) length) + "/" + path : path;
        }

        const auto dir = files.find (base);
        // For a path relative to a directory descriptor, it is joined to the path recorded when
        // that descriptor was opened, if it was.
        return dir != files.end() ? dir->second + "/" + path : path;
    }

    // The file's name in the watched folder, "." for the folder; empty when elsewhere.
    std::string nameIn (const std::string& path) const
    {
        if (path == folder)
            return ".";

        const auto slash = path.find_last_of ('/');

        // Only direct children count: with folder /tmp/x, /tmp/x/a gives "a", while /tmp/x/sub/a
        // and /tmp/xy give empty.
        if (slash == std::string::npos || path.compare (0, slash, folder) != 0 || slash != folder.size())
            return {};

        return path.substr (slash + 1);
    }

    void opening (const std::string& path, int flags)
    {
        call.path = path;

        struct stat before;
        // Creation is recorded only with O_CREAT, for a name inside the folder, and when lstat
        // finds no file before the call; opening an existing file with O_CREAT is not a create.
        call.creates = (flags & O_CREAT) != 0 && ! nameIn (path).empty() && nameIn (path) != "."
                    && ::lstat (path.c_str(), &before) != 0;
    }

    void onFile (int descriptor, Event::Kind kind)
    {
        const auto file = files.find (descriptor);

        // Descriptors opened before tracing began, or for files outside the folder, are ignored.
        if (file == files.end() || nameIn (file->second).empty())
            return;

        call.path = file->second;
        call.done = Event { kind, nameIn (file->second), {}, -1 };
    }

    void renaming (const std::string& from, const std::string& to)
    {
        // A rename into or out of the folder is kept, with the outside side's name left empty.
        if (nameIn (from).empty() && nameIn (to).empty())
            return;

        call.path = from;
        call.done = Event { Event::rename, nameIn (from), nameIn (to), -1 };
    }

    void removing (const std::string& path)
    {
        if (nameIn (path).empty())
            return;

        call.path = path;
        call.done = Event { Event::unlink, nameIn (path), {}, -1 };
    }

    pid_t child;
    std::string folder;
    std::map<int, std::string> files;     // the child's open descriptors
    Call call;
};
}

bool isAvailable()
{
    bool ok = false;
    // A trivial body run on /: ok comes back true only if forking, tracing and a normal exit all
    // worked.
    run ("/", [] { return true; }, ok);
    return ok;
}

std::vector<Event> run (const std::string& folder, const std::function<bool()>& body, bool& ok)
{
    ok = false;
    const auto child = ::fork();

    if (child < 0)
        return {};

    if (child == 0)
    {
        // Exit status 2 makes ok false in the parent when tracing cannot start.
        if (::ptrace (PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit (2);

        ::raise (SIGSTOP);
        ::_exit (body() ? 0 : 1);
    }

    int status = 0;

    // The child stops itself right after TRACEME, so the options are set before any of body's
    // calls run.
    if (::waitpid (child, &status, 0) != child || ! WIFSTOPPED (status))
        return {};

    ::ptrace (PTRACE_SETOPTIONS, child, nullptr, (void*) (long) (PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));

    Tracer tracer (child, folder);
    int signalToPass = 0;

    for (;;)
    {
        // Resumes until the next syscall entry or exit, delivering any signal held back from the
        // last stop.
        if (::ptrace (PTRACE_SYSCALL, child, nullptr, (void*) (long) signalToPass) != 0)
            break;

        signalToPass = 0;

        if (::waitpid (child, &status, 0) != child)
            break;

        if (WIFEXITED (status))
        {
            // ok needs a normal exit with status 0, which the child gives only when body returned
            // true.
            ok = WEXITSTATUS (status) == 0;
            break;
        }

        if (WIFSIGNALED (status))
            break;

        if (! WIFSTOPPED (status))
            continue;

        // With TRACESYSGOOD set, syscall stops report SIGTRAP | 0x80; any other stop is a signal
        // meant for the child.
        if (WSTOPSIG (status) != (SIGTRAP | 0x80))
        {
            // SIGSTOP is swallowed; other signals are passed on at the next resume.
            signalToPass = WSTOPSIG (status) == SIGSTOP ? 0 : WSTOPSIG (status);
            continue;
        }

        __ptrace_syscall_info info {};

        // Returns the number of bytes filled, so 0 or an error means no usable info.
        if (::ptrace (PTRACE_GET_SYSCALL_INFO, child, (void*) sizeof (info), &info) <= 0)
            continue;

        if (info.op == PTRACE_SYSCALL_INFO_ENTRY)
            tracer.entered (info);
        else if (info.op == PTRACE_SYSCALL_INFO_EXIT)
            tracer.left (info);
    }

    // Events come in the order the calls completed.
    return tracer.events;
}
}
#else
namespace FileCallTrace
{
// Without Linux ptrace, tracing is reported unavailable.
bool isAvailable()  { return false; }

std::vector<Event> run (const std::string&, const std::function<bool()>&, bool& ok)
{
    ok = false;
    return {};
}
}
#endif
