/*
 * Tests how UserFileIO reads and writes user files. A read returns the file's bytes or a Problem
 * code saying why not. A write replaces the file whole, and a failed write leaves what was there.
 * Every problem except none has a text, and items that are not regular files, such as a named pipe
 * or a device, are refused. Each test works in its own folder from scratchFolder.
 */
#include <gtest/gtest.h>
#include "librarian/files/UserFileIO.h"
#include "LibraryTestRecords.h"

#include <atomic>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace LibraryTestRecords;
using Problem = UserFileIO::Problem;

TEST (UserFileIO, ReadingGivesTheBytesOrSaysWhyNot)
{
    const auto folder = scratchFolder ("read");
    writeBytes (folder.getChildFile ("empty.syx"), {});
    writeBytes (folder.getChildFile ("five.syx"), bytes ({ 1, 2, 3, 4, 5 }));
    folder.getChildFile ("folder.syx").createDirectory();

    {
        // Larger than the cap, without writing 64 MB: a sparse file.
        juce::FileOutputStream out (folder.getChildFile ("huge.syx"));
        ASSERT_TRUE (out.openedOk());
        // Seeking to maxFileSize and writing one byte makes the file maxFileSize + 1 bytes long,
        // one byte over the cap, while only one byte is stored on disk.
        out.setPosition (UserFileIO::maxFileSize);
        out.writeByte (1);
    }

    // Each case pairs a file name with the problem and bytes the read must give; every failed read
    // is expected to give no bytes at all.
    struct Case { const char* name; Problem problem; juce::MemoryBlock expected; };
    const Case cases[] =
    {
        { "empty.syx",   Problem::none,     {} },
        { "five.syx",    Problem::none,     bytes ({ 1, 2, 3, 4, 5 }) },
        { "missing.syx", Problem::missing,  {} },
        { "folder.syx",  Problem::isFolder, {} },
        { "huge.syx",    Problem::tooLarge, {} },
    };

    for (auto& c : cases)
    {
        const auto read = UserFileIO::readUserFile (folder.getChildFile (c.name));
        EXPECT_EQ (read.problem, c.problem) << c.name;
        EXPECT_BYTES (read.bytes, c.expected) << c.name;
    }

    // A default juce::File has no path, and it is reported the same way as a file that does not
    // exist.
    EXPECT_EQ (UserFileIO::readUserFile (juce::File()).problem, Problem::missing);
}

TEST (UserFileIO, AWriteReplacesTheFileWhole)
{
    // The folders sub/dir do not exist yet, so the first write must create them before it
    // succeeds.
    const auto file = scratchFolder ("write").getChildFile ("sub/dir/Bank.fxb");

    ASSERT_TRUE (UserFileIO::writeUserFile (file, bytes ({ 1, 2, 3, 4, 5, 6 })));
    // A shorter second write: if any of bytes 2 to 6 from the first write were left, the read
    // below would not give just 9.
    ASSERT_TRUE (UserFileIO::writeUserFile (file, bytes ({ 9 })));

    EXPECT_BYTES (UserFileIO::readUserFile (file).bytes, bytes ({ 9 }));
    // Exactly one entry in the folder means the writes leave no temporary or extra file beside
    // Bank.fxb.
    EXPECT_EQ (file.getParentDirectory().findChildFiles (juce::File::findFilesAndDirectories, false, "*", juce::File::FollowSymlinks::no).size(), 1);
}

TEST (UserFileIO, AFailedWriteIsReportedAndLosesNothing)
{
    const auto folder = scratchFolder ("fail");
    const auto target = folder.getChildFile ("Library.p5_l");
    writeBytes (target, bytes ({ 7, 7, 7 }));

    // A folder in place of the file, and a parent that is a file.
    const auto aFolder = folder.getChildFile ("AFolder.p5_l");
    aFolder.createDirectory();
    // A write onto a folder fails, and the folder is still there afterwards.
    EXPECT_FALSE (UserFileIO::writeUserFile (aFolder, bytes ({ 1 })));
    EXPECT_TRUE (aFolder.isDirectory());

    // The parent is a regular file, so the path cannot be created; the file's own bytes 7 7 7 must
    // come through unchanged.
    EXPECT_FALSE (UserFileIO::writeUserFile (target.getChildFile ("inside"), bytes ({ 1 })));
    EXPECT_BYTES (UserFileIO::readUserFile (target).bytes, bytes ({ 7, 7, 7 }));

    EXPECT_FALSE (UserFileIO::writeUserFile (juce::File(), bytes ({ 1 })));
}

TEST (UserFileIO, EveryProblemHasATextAndNoneHasNone)
{
    EXPECT_EQ (UserFileIO::problemText (Problem::none), "");

    for (auto p : { Problem::missing, Problem::isFolder, Problem::tooLarge, Problem::unreadable,
                    Problem::tooShort, Problem::nothingFound, Problem::writeFailed })
        EXPECT_FALSE (UserFileIO::problemText (p).isEmpty());
}

TEST (UserFileIO, OnlyRegularFilesAreRead)
{
    const auto pipe = scratchFolder ("pipe").getChildFile ("Bank.p5_l");
    // A named pipe: opening it for reading blocks until some writer opens it.
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

    // Should a reader open the pipe, a writer lets it go after three seconds.
    std::atomic<bool> finished { false };
    // The writer first waits up to 3000 ms, then keeps opening the pipe for writing without
    // blocking and closing it. This frees a reader stuck in open, so a reader that does open the
    // pipe ends the test late rather than hanging it.
    std::thread writer ([&]
    {
        const auto until = juce::Time::getMillisecondCounter() + 3000;

        while (! finished && juce::Time::getMillisecondCounter() < until)
            juce::Thread::sleep (10);

        while (! finished)
        {
            const auto fd = ::open (pipe.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK);

            if (fd >= 0)
                ::close (fd);

            juce::Thread::sleep (10);
        }
    });

    const auto started = juce::Time::getMillisecondCounter();
    const auto fromPipe = UserFileIO::readUserFile (pipe);
    const auto waited = juce::Time::getMillisecondCounter() - started;
    // Set before join so the writer leaves whichever of its two loops it is in.
    finished = true;
    writer.join();

    // Under 1000 ms means the read refused the pipe at once, well before the writer's 3000 ms wait
    // could have let it go.
    EXPECT_LT (waited, 1000u);
    EXPECT_EQ (UserFileIO::problemText (fromPipe.problem), "The chosen item is not a regular file.");

    // /dev/zero is a device that yields zeros without end; the read must refuse it and give no
    // bytes.
    const auto fromDevice = UserFileIO::readUserFile (juce::File ("/dev/zero"));
    EXPECT_EQ (UserFileIO::problemText (fromDevice.problem), "The chosen item is not a regular file.");
    EXPECT_EQ (fromDevice.bytes.getSize(), 0u);
}
