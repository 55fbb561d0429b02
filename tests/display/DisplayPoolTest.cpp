#include <gtest/gtest.h>

#include "tests/support/DisplayPool.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// This program starts no threads, so its forked children may do anything.
namespace
{
struct OneDisplayPool
{
    OneDisplayPool()
    {
        char pattern[] = "/tmp/quendrel-pool-XXXXXX";
        folder = mkdtemp (pattern);
        std::ofstream (folder + "/0") << ":55\n";
        setenv ("QUENDREL_DISPLAY_POOL", folder.c_str(), 1);
    }

    ~OneDisplayPool()
    {
        std::remove ((folder + "/0").c_str());
        rmdir (folder.c_str());
    }

    std::string folder;
};

// Runs `body` in a child process and returns its exit code (-1 when killed).
template <typename Body>
int inChild (Body body)
{
    const auto pid = fork();

    if (pid == 0)
        _exit (body());

    int status = 0;
    waitpid (pid, &status, 0);
    return WIFEXITED (status) ? WEXITSTATUS (status) : -1;
}
}

TEST (DisplayPool, AChildLeftBehindByATestDoesNotKeepItsDisplay)
{
    const OneDisplayPool pool;
    int pipeToLeftBehind[2];
    ASSERT_EQ (pipe (pipeToLeftBehind), 0);
    pid_t leftBehind = 0;

    // A test process takes the display, forks a child that goes on running,
    // and ends.
    const auto first = inChild ([&]
    {
        if (! DisplayPool::claimDisplay())
            return 1;

        const auto child = fork();

        if (child == 0)
        {
            sleep (60);     // killed below; ends by itself if the test stops early
            _exit (0);
        }

        (void) ! write (pipeToLeftBehind[1], &child, sizeof (child));
        return 0;
    });
    ASSERT_EQ (first, 0);
    ASSERT_EQ (read (pipeToLeftBehind[0], &leftBehind, sizeof (leftBehind)), (ssize_t) sizeof (leftBehind));

    // The next test process gets the display at once.
    const auto next = inChild ([]
    {
        alarm (5);
        return DisplayPool::claimDisplay() && std::getenv ("DISPLAY") == std::string (":55") ? 0 : 1;
    });

    kill (leftBehind, SIGKILL);
    close (pipeToLeftBehind[0]);
    close (pipeToLeftBehind[1]);
    EXPECT_EQ (next, 0) << "the display was still held by the first process's child";
}

TEST (DisplayPool, TwoLivingProcessesNeverShareADisplay)
{
    const OneDisplayPool pool;
    ASSERT_TRUE (DisplayPool::claimDisplay());
    setenv ("QUENDREL_DISPLAY_POOL", pool.folder.c_str(), 1);

    // While this process holds the only display, another one waits.
    const auto other = inChild ([]
    {
        alarm (1);
        DisplayPool::claimDisplay();
        return 0;
    });

    EXPECT_EQ (other, -1) << "a second process took the display this one holds";
}
