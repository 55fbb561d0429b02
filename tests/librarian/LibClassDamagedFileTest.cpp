#include <gtest/gtest.h>
#include "LibClassTestSupport.h"
#include "LibraryPageActions.h"

// The default library file cut short under a page that shows its records
// (emptied, or cut inside the first record, as a power cut can leave a file
// that was not synced): it holds no record, which does not mean the library is
// empty. The page keeps what it shows, applies its change to that and writes it.
namespace DamagedFileTest
{
using namespace LibClassTestSupport;
using namespace LibraryPageActions;

const auto one = record (1, "One"), two = record (2, "Two"), three = record (3, "Three");

// The file holds the first bytes of the image, and nothing after them.
void cutShort (const juce::File& file, const juce::MemoryBlock& image, size_t keptBytes)
{
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    out.setPosition (0);
    ASSERT_TRUE (out.truncate().wasOk());
    out.write (image.getData(), keptBytes);
}

TEST (LibClassDamagedFile, AChangeOverAFileCutShortKeepsTheRecordsShown)
{
    struct Cut { const char* what; size_t keptBytes; };
    const Cut cuts[] = { { "emptied", 0 }, { "cut inside the head tag", 7 }, { "cut inside the first record", 100 },
                         { "one byte short of a record", LibraryFileFormat::minimumSize - 1 } };

    struct Change { const char* what; std::function<void (PageFixture&)> act; const char* kept; };
    const Change changes[] =
    {
        { "ADD CURRENT", [] (PageFixture& f) { addCurrentNamed (f, "Bass"); }, "One, Two, Three, Bass" },
        { "DELETE",      [] (PageFixture& f) { deleteNamed (f, "Two"); },       "One, Three" },
        { "RENAME",      [] (PageFixture& f) { renameNamed (f, "Two", "Deux"); }, "One, Deux, Three" },
    };

    for (const auto& cut : cuts)
        for (const auto& change : changes)
        {
            SCOPED_TRACE (juce::String (change.what) + ", file " + cut.what);
            PageFixture f;
            f.fill ({ one, two, three });

            const auto file = getDefaultLibraryFile();
            const auto image = libraryImage ({ one, two, three });
            cutShort (file, image, cut.keptBytes);
            ASSERT_EQ (file.getSize(), (juce::int64) cut.keptBytes);

            change.act (f);

            EXPECT_FALSE (f.promptShowing()) << f.promptText();
            EXPECT_EQ (namesShown (f).joinIntoString (", "), change.kept);
            EXPECT_EQ (namesInFile().joinIntoString (", "), change.kept);
        }
}
}
