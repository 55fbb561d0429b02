#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include "engine/files/AtomicFileWrite.h"
#include "tests/files/FileCallTrace.h"

// What a power cut can leave of a replaced file: the calls the write makes,
// watched from outside. This program starts no threads, so its traced child
// may run the framework's file code.
namespace
{
using Event = FileCallTrace::Event;

struct TracedFolder
{
    TracedFolder()
    {
        char pattern[] = "/tmp/quendrel-sync-XXXXXX";
        folder = juce::File (juce::String (::mkdtemp (pattern)));
        ::umask (022);
    }

    ~TracedFolder()  { folder.deleteRecursively(); }

    std::vector<Event> trace (const std::function<bool()>& body)
    {
        bool ok = false;
        auto events = FileCallTrace::run (folder.getFullPathName().toStdString(), body, ok);
        EXPECT_TRUE (ok);
        return events;
    }

    juce::File folder;
};

juce::MemoryBlock bytesOf (const char* text)   { return { text, std::strlen (text) }; }

// Where in the events the first one that matches is; -1 when none does.
template <typename Match>
long indexOf (const std::vector<Event>& events, Match match, size_t from = 0)
{
    for (auto k = from; k < events.size(); ++k)
        if (match (events[k]))
            return (long) k;

    return -1;
}

long lastIndexOf (const std::vector<Event>& events, Event::Kind kind, const std::string& name)
{
    for (auto k = events.size(); k-- > 0;)
        if (events[k].kind == kind && events[k].name == name)
            return (long) k;

    return -1;
}

std::string octal (int value)
{
    char text[16];
    std::snprintf (text, sizeof (text), "%o", value);
    return text;
}

std::string describe (const std::vector<Event>& events)
{
    static const char* kinds[] = { "create", "write", "sync", "rename", "unlink" };
    std::string text;

    for (const auto& e : events)
        text += std::string (kinds[e.kind]) + " " + e.name + (e.to.empty() ? "" : " -> " + e.to)
              + (e.mode >= 0 ? " mode 0" + octal (e.mode) : "") + "\n";

    return text;
}
}

// The new bytes reach the disk before they replace the old file, and the
// folder's new entry after; the temporary file is private from its first
// moment when the old file was.
TEST (FileSync, AReplacedFileIsOnTheDiskBeforeAndAfterTheRename)
{
    if (! FileCallTrace::isAvailable())
        GTEST_SKIP() << "this kernel lets no process trace its child";

    struct Case { const char* name; int oldMode; int createdMode; };
    const Case cases[] =
    {
        { "private file", 0600, 0600 },
        { "group-readable file", 0640, 0640 },
        { "new file", -1, 0644 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TracedFolder traced;
        const auto target = traced.folder.getChildFile ("p5plugst.dat");

        if (c.oldMode >= 0)
        {
            ASSERT_TRUE (target.replaceWithText ("old"));
            ASSERT_EQ (::chmod (target.getFullPathName().toRawUTF8(), (mode_t) c.oldMode), 0);
        }

        const auto events = traced.trace ([&] { return writeFileAtomically (target, bytesOf ("new bytes")); });
        SCOPED_TRACE (describe (events));
        // The temporary file's name carries the writing process's id: the one renamed over the target.
        const auto renamed = indexOf (events, [] (const Event& e) { return e.kind == Event::rename && e.to == "p5plugst.dat"; });
        ASSERT_GE (renamed, 0);
        const auto temporary = events[(size_t) renamed].name;

        const auto created = indexOf (events, [&] (const Event& e) { return e.kind == Event::create && e.name == temporary; });
        ASSERT_GE (created, 0);
        EXPECT_EQ (events[(size_t) created].mode, c.createdMode);

        const auto lastWrite = lastIndexOf (events, Event::write, temporary);
        ASSERT_GT (lastWrite, created);
        ASSERT_GT (renamed, lastWrite);

        const auto synced = indexOf (events, [&] (const Event& e) { return e.kind == Event::sync && e.name == temporary; },
                                     (size_t) lastWrite);
        EXPECT_TRUE (synced > lastWrite && synced < renamed);

        const auto folderSynced = indexOf (events, [] (const Event& e) { return e.kind == Event::sync && e.name == "."; },
                                           (size_t) renamed);
        EXPECT_GT (folderSynced, renamed);

        EXPECT_EQ (target.loadFileAsString(), "new bytes");
    }
}

// A file removed (the library once its last record goes) stays removed.
TEST (FileSync, ARemovedFileIsGoneFromTheFolderOnTheDisk)
{
    if (! FileCallTrace::isAvailable())
        GTEST_SKIP() << "this kernel lets no process trace its child";

    TracedFolder traced;
    const auto target = traced.folder.getChildFile ("default_Lib..p5_l");
    ASSERT_TRUE (target.replaceWithText ("old"));

    const auto events = traced.trace ([&] { return removeWrittenFile (target) == WriteOutcome::written; });
    SCOPED_TRACE (describe (events));

    const auto removed = indexOf (events, [] (const Event& e) { return e.kind == Event::unlink && e.name == "default_Lib..p5_l"; });
    ASSERT_GE (removed, 0);
    EXPECT_GT (indexOf (events, [] (const Event& e) { return e.kind == Event::sync && e.name == "."; }, (size_t) removed), removed);
    EXPECT_FALSE (target.exists());
}
