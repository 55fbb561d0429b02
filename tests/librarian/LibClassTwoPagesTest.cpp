#include <gtest/gtest.h>
#include "LibClassTestSupport.h"
#include "LibraryPageActions.h"

// Two library pages on one settings folder, as two plug-in instances have:
// each page's additions, deletions, renames and clears hold, whatever the
// other page did before it wrote.
namespace TwoPagesTest
{
using namespace LibClassTestSupport;
using namespace LibraryPageActions;

enum class Act { add, remove, rename, clear };

struct Step
{
    int page;              // 0: A, 1: B
    Act act;
    const char* name = "";
    const char* newName = "";
};

struct Scenario
{
    const char* what;
    std::vector<Step> steps;
    juce::StringArray kept;   // the names the file holds afterwards, in order
};

void run (PageFixture& f, const Step& step)
{
    switch (step.act)
    {
        case Act::add:
            // Every page's current program is the same apart from the name it is given.
            f.processor.deviceModel.programGroup->setEditBuffer (record (77));
            addCurrentNamed (f, step.name);
            break;
        case Act::remove: deleteNamed (f, step.name); break;
        case Act::rename: renameNamed (f, step.name, step.newName); break;
        case Act::clear:  clearAll (f); break;
    }

    EXPECT_FALSE (f.promptShowing()) << f.promptText();
}

TEST (LibClassTwoPages, EachPagesChangesHoldOverTheOthers)
{
    constexpr int a = 0, b = 1;
    const Scenario scenarios[] =
    {
        { "A deletes while B adds", { { a, Act::remove, "Two" }, { b, Act::add, "Five" } },
          { "One", "Three", "Five" } },
        { "A renames while B is unchanged, then B deletes another",
          { { a, Act::rename, "Two", "Deux" }, { b, Act::remove, "Three" } },
          { "One", "Deux" } },
        { "A clears all, then B adds", { { a, Act::clear }, { b, Act::add, "Five" } },
          { "Five" } },
        { "both add the same program", { { a, Act::add, "Five" }, { b, Act::add, "Five" } },
          { "One", "Two", "Three", "Five" } },
        { "both delete", { { a, Act::remove, "One" }, { b, Act::remove, "Three" } },
          { "Two" } },
        { "B deletes a record A renamed: the rename holds",
          { { a, Act::rename, "Two", "Deux" }, { b, Act::remove, "Two" } },
          { "One", "Deux", "Three" } },
        { "A renames a record B deleted: the delete holds",
          { { b, Act::remove, "Two" }, { a, Act::rename, "Two", "Deux" } },
          { "One", "Three" } },
        { "A adds, B renames and deletes, A adds again",
          { { a, Act::add, "Five" }, { b, Act::rename, "One", "Uno" }, { b, Act::remove, "Three" },
            { a, Act::add, "Six" } },
          { "Uno", "Two", "Five", "Six" } },
    };

    for (auto& s : scenarios)
    {
        SCOPED_TRACE (s.what);
        PageFixture pages[2];
        pages[a].fill ({ record (1, "One"), record (2, "Two"), record (3, "Three") });
        pages[b].page.reset();
        pages[b].makePage();

        for (auto& step : s.steps)
            run (pages[step.page], step);

        const auto kept = s.kept.joinIntoString (", ");
        EXPECT_EQ (namesInFile().joinIntoString (", "), kept);

        // The page that wrote last shows what the file holds, and so does a new page.
        EXPECT_EQ (namesShown (pages[s.steps.back().page]).joinIntoString (", "), kept);
        pages[a].page.reset();
        pages[a].makePage();
        EXPECT_EQ (namesShown (pages[a]).joinIntoString (", "), kept);
    }
}
}
