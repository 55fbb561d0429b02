#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include "StsFileTestSupport.h"
#include "librarian/files/LibraryFileFormat.h"
#include "librarian/store/DefaultLibraryFile.h"

// Two processes, each with its own library list on the one default library
// file, as two hosts running the plug-in have.
namespace TwoProcessesTest
{
using namespace LibraryTestRecords;

constexpr int startRecords = 240, rounds = startRecords / 2, freeSteps = 60;

ByteArray startRecord (int k)   { return record (k, "Start"); }
ByteArray addedRecord (int k)   { return record (1000 + k, "Added"); }
ByteArray laterRecord (int k)   { return record (3000 + k, "Later"); }

// One end of a pipe each way, to take turns.
struct Turns
{
    int toOther, fromOther;

    void pass() const   { const char c = 't'; EXPECT_EQ (::write (toOther, &c, 1), 1); }
    bool wait() const   { char c; return ::read (fromOther, &c, 1) == 1; }
};

// The other process: in each round it adds a record after this one deleted
// one; then, free-running, it deletes records while this one adds.
[[noreturn]] void runOtherProcess (const juce::File& file, Turns turns)
{
    auto ok = true;
    {
        StsFileTestSupport::ListFixture other;
        other.list.useDefaultLibraryFile (file);

        for (int k = 0; k < rounds && turns.wait(); ++k)
        {
            other.list.addProgram ("Added", block (addedRecord (k)));
            ok = ok && ! other.list.defaultLibraryWriteFailed();
            turns.pass();
        }

        for (int k = 1; k < 2 * freeSteps; k += 2)
        {
            other.list.deleteRecord (other.list.getStore().indexOf (block (startRecord (k))));
            ok = ok && ! other.list.defaultLibraryWriteFailed();
        }
    }

    ::_exit (ok ? 0 : 1);
}

TEST (DefaultLibraryTwoProcesses, DeletionsInOneAndAdditionsInTheOtherAllHold)
{
    const auto file = getDefaultLibraryFile();
    std::vector<ByteArray> start;

    for (int k = 0; k < startRecords; ++k)
        start.push_back (startRecord (k));

    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    const auto joined = join (start);
    writeBytes (file, LibraryFileFormat::image (joined.getData(), joined.getSize()));

    int toChild[2], toParent[2];
    ASSERT_EQ (::pipe (toChild), 0);
    ASSERT_EQ (::pipe (toParent), 0);
    const auto child = ::fork();
    ASSERT_GE (child, 0);

    if (child == 0)
        runOtherProcess (file, { toParent[1], toChild[0] });

    const Turns turns { toChild[1], toParent[0] };
    {
        StsFileTestSupport::ListFixture page;
        page.list.useDefaultLibraryFile (file);

        // In turns, the other process writing last: the even records go.
        for (int k = 0; k < rounds; ++k)
        {
            page.list.deleteRecord (page.list.getStore().indexOf (block (startRecord (2 * k))));
            EXPECT_FALSE (page.list.defaultLibraryWriteFailed());
            turns.pass();
            ASSERT_TRUE (turns.wait());
        }

        // Both at once: the other deletes the first odd records, this one adds.
        for (int k = 0; k < freeSteps; ++k)
            page.list.addProgram ("Later", block (laterRecord (k)));
    }

    int status = 0;
    ASSERT_EQ (::waitpid (child, &status, 0), child);
    EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0);

    for (auto descriptor : { toChild[0], toChild[1], toParent[0], toParent[1] })
        ::close (descriptor);

    const auto kept = DefaultLibraryFile::readRecords (file);
    RecordStore library;
    library.replaceWith (kept.getData(), kept.getSize());

    EXPECT_EQ (library.size(), startRecords / 2 - freeSteps + rounds + freeSteps);

    for (int k = 0; k < startRecords; ++k)
        EXPECT_EQ (library.libraryContains (block (startRecord (k))), k % 2 == 1 && k >= 2 * freeSteps) << k;

    for (int k = 0; k < rounds; ++k)
        EXPECT_TRUE (library.libraryContains (block (addedRecord (k)))) << k;

    for (int k = 0; k < freeSteps; ++k)
        EXPECT_TRUE (library.libraryContains (block (laterRecord (k)))) << k;
}
}
