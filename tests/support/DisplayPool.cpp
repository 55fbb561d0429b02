#include "DisplayPool.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

static std::string readDisplayName (const std::string& slot)
{
    std::ifstream in (slot);
    std::string name;
    std::getline (in, name);
    return name;
}

// Holds the slot's lock until the process ends (the descriptor is never
// closed; the system lets the lock go when the process exits, however it ends).
static bool tryToHold (const std::string& slot)
{
    const int descriptor = open (slot.c_str(), O_RDONLY | O_CLOEXEC);

    if (descriptor < 0)
        return false;

    if (flock (descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;

    close (descriptor);
    return false;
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
            if (! tryToHold (slot))
                continue;

            const auto name = readDisplayName (slot);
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
