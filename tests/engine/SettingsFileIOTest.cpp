/*
 * Checks the file helpers of the settings folder: fixed paths, which entries count as present, and
 * a capped read that gives the whole file or nothing. It also checks an atomic write that goes
 * through a temporary file beside the target. Each test starts and ends with an empty folder. The
 * write creates missing folders, replaces content fully, writes through a symbolic link and keeps
 * a replaced file's permissions. It refuses folders, pipes and files whose owner may not write,
 * leaving them as they were and reporting why.
 */
#include <gtest/gtest.h>

#include "engine/files/AtomicFileWrite.h"
#include "engine/files/CappedFileRead.h"
#include "engine/files/SettingsPaths.h"
#include "tests/support/SettingsFolder.h"

#include <sys/stat.h>

namespace
{
juce::MemoryBlock blockOf (const std::string& text)
{
    return juce::MemoryBlock (text.data(), text.size());
}

// Returns the nine permission bits of the file, or -1 when stat fails, as for a missing file.
int permissionsOf (const juce::File& file)
{
    struct stat info;
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 0777) : -1;
}

class SettingsFileIO : public ::testing::Test
{
protected:
    void SetUp() override     { TestSettings::clear(); }
    void TearDown() override  { TestSettings::clear(); }

    // Most tests write this one file, so each test clears the folder around it.
    juce::File target = SettingsPaths::settingsFolder().getChildFile ("example.dat");
};
}

TEST_F (SettingsFileIO, PathsLieInTheSettingsFolder)
{
    // The folder is VoxletSettings under the user's application data folder, and the three file
    // names are fixed.
    const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("VoxletSettings");

    EXPECT_EQ (SettingsPaths::settingsFolder(), folder);
    EXPECT_EQ (SettingsPaths::preferencesFile(), folder.getChildFile ("p5plugst.dat"));
    EXPECT_EQ (SettingsPaths::groupStoreFile(), folder.getChildFile ("Ph5_data.dat"));
    EXPECT_EQ (SettingsPaths::portSettingsFile(), folder.getChildFile ("ravozad5plports.dat"));
}

TEST_F (SettingsFileIO, OnlyAFileCountsAsPresent)
{
    EXPECT_FALSE (SettingsPaths::isPresent (target));

    // A folder of that name does not count.
    ASSERT_TRUE (target.createDirectory().wasOk());
    EXPECT_FALSE (SettingsPaths::isPresent (target));

    ASSERT_TRUE (target.deleteRecursively());
    TestSettings::writeFile (target.getFileName(), blockOf ("x"));
    EXPECT_TRUE (SettingsPaths::isPresent (target));
}

TEST_F (SettingsFileIO, CappedReadGivesWholeFileOrNothing)
{
    constexpr size_t cap = 64;

    struct Case { const char* name; int size; bool folder; size_t expectedSize; };
    // Files up to and including the cap come back whole. One byte more gives nothing, as do a
    // missing file, a folder and an empty file.
    const Case cases[] {
        { "missing",       -1, false, 0 },
        { "folder",        -1, true,  0 },
        { "empty",          0, false, 0 },
        { "one byte",       1, false, 1 },
        { "exactly cap",   64, false, 64 },
        { "one over cap",  65, false, 0 },
        { "far over cap", 100000, false, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TestSettings::clear();

        juce::MemoryBlock written;

        if (c.folder)
        {
            ASSERT_TRUE (target.createDirectory().wasOk());
        }

        if (c.size >= 0)
        {
            written.setSize ((size_t) c.size);

            // Bytes run 0, 1, 2 and so on, so a partial or shifted read would not compare equal.
            for (int i = 0; i < c.size; ++i)
                written[i] = (char) i;

            TestSettings::writeFile (target.getFileName(), written);
            ASSERT_TRUE (target.create().wasOk());   // writing no bytes deletes the file
        }

        const auto read = readWholeFileCapped (target, cap);
        EXPECT_EQ (read.getSize(), c.expectedSize);

        if (c.expectedSize > 0)
        {
            EXPECT_EQ (read, written);
        }
    }
}

TEST_F (SettingsFileIO, AtomicWriteCreatesFoldersAndReplacesWholeFile)
{
    // The settings folder does not exist yet, so the first write must create it.
    ASSERT_FALSE (SettingsPaths::settingsFolder().exists());

    EXPECT_TRUE (writeFileAtomically (target, blockOf ("a much longer first content")));
    EXPECT_EQ (TestSettings::readFile (target.getFileName()), blockOf ("a much longer first content"));

    // A shorter second content leaves none of the longer first one behind.
    EXPECT_TRUE (writeFileAtomically (target, blockOf ("short")));
    EXPECT_EQ (TestSettings::readFile (target.getFileName()), blockOf ("short"));

    // Empty content still leaves a file, of zero bytes.
    EXPECT_TRUE (writeFileAtomically (target, {}));
    EXPECT_TRUE (target.existsAsFile());
    EXPECT_EQ (target.getSize(), 0);

    // The temporary file is gone after the write, and it lies in the target's own folder.
    EXPECT_FALSE (temporaryFileFor (target).exists());
    EXPECT_EQ (temporaryFileFor (target).getParentDirectory(), target.getParentDirectory());
}

TEST_F (SettingsFileIO, StaleTemporaryFileDoesNotLeakIntoTheResult)
{
    // A leftover temporary file longer than the new content must not add its tail.
    TestSettings::writeFile (temporaryFileFor (target).getFileName(), blockOf ("left over from a crash, and long"));

    EXPECT_TRUE (writeFileAtomically (target, blockOf ("new")));
    EXPECT_EQ (TestSettings::readFile (target.getFileName()), blockOf ("new"));
}

TEST_F (SettingsFileIO, OldFileSurvivesWhenTheTemporaryFileCannotBeMade)
{
    TestSettings::writeFile (target.getFileName(), blockOf ("old content"));

    // A folder holding a file where the temporary file would go: works as root too.
    const auto blocker = temporaryFileFor (target);
    ASSERT_TRUE (blocker.getChildFile ("inside").create().wasOk());

    // The write fails without touching the old file or removing the folder in its way.
    EXPECT_FALSE (writeFileAtomically (target, blockOf ("new content")));
    EXPECT_EQ (TestSettings::readFile (target.getFileName()), blockOf ("old content"));
    EXPECT_TRUE (blocker.isDirectory());
}

TEST_F (SettingsFileIO, FolderInPlaceOfTheTargetIsLeftAlone)
{
    ASSERT_TRUE (target.createDirectory().wasOk());

    // A folder at the target is neither replaced nor left with a temporary file beside it.
    EXPECT_FALSE (writeFileAtomically (target, blockOf ("bytes")));
    EXPECT_TRUE (target.isDirectory());
    EXPECT_FALSE (temporaryFileFor (target).exists());
}

TEST_F (SettingsFileIO, TargetNamesUpToTheLongestLegalNameCanBeWritten)
{
    for (const int length : { 200, 234, 250, 255 })
    {
        SCOPED_TRACE (length);
        const auto longTarget = SettingsPaths::settingsFolder().getChildFile (juce::String::repeatedString ("n", length));

        EXPECT_TRUE (writeFileAtomically (longTarget, blockOf ("long name")));
        EXPECT_EQ (TestSettings::readFile (longTarget.getFileName()), blockOf ("long name"));
        // The temporary file's name stays under 32 characters, so it fits even where the target's
        // name is 255 long.
        EXPECT_LT (temporaryFileFor (longTarget).getFileName().length(), 32);
    }
}

TEST_F (SettingsFileIO, ALinkIsWrittenThroughToItsTarget)
{
    const auto elsewhere = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("synced");
    const auto linked = elsewhere.getChildFile ("real.dat");
    ASSERT_TRUE (elsewhere.createDirectory().wasOk());
    ASSERT_TRUE (SettingsPaths::settingsFolder().createDirectory().wasOk());
    ASSERT_TRUE (linked.replaceWithText ("old"));
    // target becomes a symbolic link to real.dat outside the settings folder.
    ASSERT_TRUE (linked.createSymbolicLink (target, true));

    // A read-only target is left alone; a writable one keeps its permissions.
    ASSERT_EQ (::chmod (linked.getFullPathName().toRawUTF8(), 0444), 0);
    EXPECT_FALSE (writeFileAtomically (target, blockOf ("through the link")));
    EXPECT_EQ (linked.loadFileAsString(), "old");
    ASSERT_EQ (::chmod (linked.getFullPathName().toRawUTF8(), 0600), 0);

    // With the linked file writable, the write goes through the link: the link stays, and the file
    // gets the content and keeps 0600.
    EXPECT_TRUE (writeFileAtomically (target, blockOf ("through the link")));

    EXPECT_TRUE (target.isSymbolicLink());
    EXPECT_EQ (linked.loadFileAsString(), "through the link");
    EXPECT_EQ (permissionsOf (linked), 0600);
    // Removes the folder outside the settings folder, which TearDown does not clear.
    elsewhere.deleteRecursively();
}

TEST_F (SettingsFileIO, AReplacedFileKeepsItsPermissions)
{
    // Modes mixing owner, group and other bits all survive the replacement.
    for (const int permissions : { 0600, 0640, 0604, 0620, 0700 })
    {
        SCOPED_TRACE (permissions);
        TestSettings::writeFile (target.getFileName(), blockOf ("old"));
        ASSERT_EQ (::chmod (target.getFullPathName().toRawUTF8(), (mode_t) permissions), 0);

        EXPECT_TRUE (writeFileAtomically (target, blockOf ("new")));
        EXPECT_EQ (TestSettings::readFile (target.getFileName()), blockOf ("new"));
        EXPECT_EQ (permissionsOf (target), permissions);
    }
}

// Tests run as root, to whom permissions are no bar: the write itself must see them.
TEST_F (SettingsFileIO, AFileItsOwnerMayNotWriteIsLeftAlone)
{
    // Every mode lacks the owner write bit, whatever the other bits allow.
    for (const int permissions : { 0444, 0400, 0555, 0000, 0466 })
    {
        SCOPED_TRACE (permissions);
        TestSettings::writeFile (target.getFileName(), blockOf ("kept"));
        ASSERT_EQ (::chmod (target.getFullPathName().toRawUTF8(), (mode_t) permissions), 0);

        // Both the write and removeWrittenFile report readOnlyFile, and the content, the mode and
        // the absence of a temporary file stay as they were.
        EXPECT_EQ (writeFileAtomicallySayingWhy (target, blockOf ("new")), WriteOutcome::readOnlyFile);
        EXPECT_EQ (removeWrittenFile (target), WriteOutcome::readOnlyFile);
        EXPECT_EQ (TestSettings::readFile (target.getFileName()), blockOf ("kept"));
        EXPECT_EQ (permissionsOf (target), permissions);
        EXPECT_FALSE (temporaryFileFor (target).exists());

        // Makes the file writable again, so the next case and TearDown can replace and clear it.
        ASSERT_EQ (::chmod (target.getFullPathName().toRawUTF8(), 0644), 0);
    }
}

TEST_F (SettingsFileIO, APipeInPlaceOfTheTargetIsLeftAlone)
{
    ASSERT_TRUE (SettingsPaths::settingsFolder().createDirectory().wasOk());
    // A named pipe at the target path.
    ASSERT_EQ (::mkfifo (target.getFullPathName().toRawUTF8(), 0644), 0);

    EXPECT_EQ (writeFileAtomicallySayingWhy (target, blockOf ("bytes")), WriteOutcome::notAFile);
    EXPECT_EQ (removeWrittenFile (target), WriteOutcome::notAFile);

    struct stat info;
    // lstat confirms that the pipe itself is still there and was not replaced by a file.
    ASSERT_EQ (::lstat (target.getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_TRUE (S_ISFIFO (info.st_mode));
}

TEST_F (SettingsFileIO, ATemporaryFileACrashLeftReadOnlyDoesNotStopTheWrite)
{
    TestSettings::writeFile (temporaryFileFor (target).getFileName(), blockOf ("left over"));
    // A read-only leftover temporary file.
    ASSERT_EQ (::chmod (temporaryFileFor (target).getFullPathName().toRawUTF8(), 0444), 0);

    EXPECT_TRUE (writeFileAtomically (target, blockOf ("new")));
    EXPECT_EQ (TestSettings::readFile (target.getFileName()), blockOf ("new"));
    // The new file gets 0644, not the leftover's 0444.
    EXPECT_EQ (permissionsOf (target), 0644);
}
