#include "DisplayPool.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace DisplayPool
{
static std::vector<std::string> listSlots (const std::string& pool)
{
    std::vector<std::string> slots;

    if (auto* folder = opendir (pool.c_str()))
    {
        while (auto* entry = readdir (folder))
            if (entry->d_name[0] != '.')
                slots.push_back (pool + "/" + entry->d_name);

        closedir (folder);
    }

    std::sort (slots.begin(), slots.end());
    return slots;
}

// The display's name, the slot's first line. Read through the descriptor that
// holds the lock: closing any other descriptor of the file would let it go.
static std::string readDisplayName (int descriptor)
{
    char text[64] = {};
    const auto length = pread (descriptor, text, sizeof (text) - 1, 0);
    std::string name (text, (size_t) std::max<ssize_t> (length, 0));
    return name.substr (0, name.find ('\n'));
}

// Holds the slot's lock until the process ends (the descriptor is never
// closed; the system lets the lock go when the process exits, however it ends).
// A record lock belongs to this process alone: a child it forks does not hold
// it, so a child left running after the test ends does not keep the display.
// Returns the descriptor, or -1 when another process holds the slot.
static int tryToHold (const std::string& slot)
{
    const int descriptor = open (slot.c_str(), O_RDWR | O_CLOEXEC);

    if (descriptor < 0)
        return -1;

    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;

    if (fcntl (descriptor, F_SETLK, &whole) == 0)
        return descriptor;

    close (descriptor);
    return -1;
}

bool claimDisplay()
{
    const char* pool = std::getenv ("QUENDREL_DISPLAY_POOL");

    if (pool == nullptr || *pool == '\0')
        return true;

    const auto slots = listSlots (pool);

    if (slots.empty())
    {
        std::fprintf (stderr, "display pool %s holds no display\n", pool);
        return false;
    }

    const auto started = std::chrono::steady_clock::now();
    bool told = false;

    for (;;)
    {
        for (const auto& slot : slots)
        {
            const int held = tryToHold (slot);

            if (held < 0)
                continue;

            const auto name = readDisplayName (held);
            setenv ("DISPLAY", name.c_str(), 1);
            // A process this one starts shares its display rather than
            // waiting for another.
            unsetenv ("QUENDREL_DISPLAY_POOL");
            return ! name.empty();
        }

        if (! told && std::chrono::steady_clock::now() - started > std::chrono::seconds (30))
        {
            std::fprintf (stderr, "waiting for a display of the pool: all %d are held\n", (int) slots.size());
            told = true;
        }

        std::this_thread::sleep_for (std::chrono::milliseconds (20));
    }
}
}
