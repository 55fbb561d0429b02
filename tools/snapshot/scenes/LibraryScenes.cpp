/*
 * Registers library-page and librarian-window scenes. fill replaces a list's contents with
 * generated programs, and makePage builds a 1000 x 528 page on the context's processor and fills
 * it. Each scene then selects, filters, scrolls or raises one prompt on that page. The prompt
 * scenes come from a table that is turned into registrars during static initialisation, each on a
 * page of 8 records.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/DZR_Program.h"
#include "librarian/library/LibClass.h"
#include "librarian/library/LibraryPromptId.h"
#include "librarian/store/LibraryNotSaved.h"
#include "librarian/window/Lib_Manager_Comp.h"

// The library page and the librarian window as the user sees them.
// Named, not anonymous: the scene files compile together.
namespace LibraryScenes
{
const char* const names[] = { "Warm Pad", "Brass Stab", "Deep Bass", "Glass Bells", "Sync Lead",
                              "Choir Ahh", "Pluck 5ths", "Strings Wide", "Noise Sweep", "Poly Keys",
                              "Sub Drone", "Soft Flute", "Hard Sync", "Vox Formant", "Arp Seq 1" };

// Records of five categories (0, 2, 4, 6, 8), in turn.
void fill (StsFile& list, int records)
{
    list.clearLibrary();
    juce::MemoryBlock joined;

    // Each round builds one program and appends its block, so a single importRecords call takes
    // all the records back to back, in order.
    for (int k = 0; k < records; ++k)
    {
        DZR_Program program;
        program.setName (juce::String (names[k % 15]) + (k >= 15 ? " " + juce::String (k / 15 + 1) : juce::String()));
        // (k % 5) * 2 cycles through 0, 2, 4, 6 and 8, so each value appears 8 times in 40
        // records. Byte 0 gets k, cast to a byte.
        program.programData[93] = (juce::uint8) ((k % 5) * 2);
        program.programData[0] = (juce::uint8) k;
        const auto block = program.getProgramBlock();
        joined.append (block.getData(), block.getSize());
    }

    list.importRecords (joined, 0);
    list.commitPending (false);
}

std::unique_ptr<LibClass> makePage (Snapshot::Context& context, int records)
{
    auto page = std::make_unique<LibClass> (&context.processor());
    page->setSize (1000, 528);
    fill (page->getList(), records);
    return page;
}

const Snapshot::Registrar emptyPage ("library-page-empty", [] (Snapshot::Context& context)
{
    return makePage (context, 0);
});

const Snapshot::Registrar filledPage ("library-page-filled", [] (Snapshot::Context& context)
{
    auto page = makePage (context, 40);
    page->getList().selectRow (2);
    page->getList().setScrollPosition (1);
    return page;
});

const Snapshot::Registrar filteredPage ("library-page-filtered", [] (Snapshot::Context& context)
{
    auto page = makePage (context, 40);
    // Row 1 is selected after the filter is applied, so it is taken from the list as
    // categorySelected leaves it.
    page->categorySelected (4);
    page->getList().selectRow (1);
    return page;
});

// One scene per question of the page.
struct PromptScene { const char* name; std::function<void (LibClass&)> ask; };

const PromptScene promptScenes[] =
{
    { "append", [] (LibClass& p) { p.showMessage ("Append Programs?", "YES", "NO", "CANCEL", 256, 5); } },
    { "save-before-replacing", [] (LibClass& p) { p.showMessage ("Save the Current Library?", "YES", "NO", "CANCEL", 256, 6); } },
    { "save-before-clearing", [] (LibClass& p) { p.showMessage ("Save Current Library?", "YES", "NO", "CANCEL", 768, 6); } },
    { "delete", [] (LibClass& p) { p.getList().selectRow (3); p.askDelete(); } },
    { "rename", [] (LibClass& p) { p.getList().selectRow (3); p.askRename(); } },
    { "program-name", [] (LibClass& p) { p.askAddCurrent(); } },
    { "already-exists", [] (LibClass& p)
        {
            p.askAddCurrent();
            // The first program-name prompt is answered with 0 before the second ask, so the scene
            // shows what asking again raises after that answer.
            p.textMsgOk (LibraryPromptId::programName, 0);
            p.askAddCurrent();
        } },
    { "replace-file", [] (LibClass& p) { p.showMessage ("Replace Untitled.p5_l?", "YES", {}, "CANCEL", LibraryPromptId::replaceFile, 0); } },
    { "write-failed", [] (LibClass& p) { p.showMessage ("The file could not be written.", {}, "OK", {}, 0, 0); } },
    { "not-saved", [] (LibClass& p)
        {
            p.showMessage (LibraryNotSaved::text (LibraryNotSaved::notAdded ("Strings Wide 12 "), UserFileIO::Problem::tooLarge,
                                                  "default_Lib..p5_l"), {}, "OK", {}, 0, 0);
        } },
    { "not-saved-busy", [] (LibClass& p)
        {
            p.showMessage (LibraryNotSaved::text (LibraryNotSaved::notAdded ("Strings Wide 12 "), UserFileIO::Problem::busy,
                                                  "default_Lib..p5_l"), {}, "OK", {}, 0, 0);
        } },
};

struct PromptRegistrars
{
    PromptRegistrars()
    {
        for (auto& scene : promptScenes)
        {
            // The function is copied out of the table entry, so each registrar's lambda owns its
            // own copy.
            auto ask = scene.ask;
            registrars.push_back (std::make_unique<Snapshot::Registrar> (
                juce::String ("library-prompt-") + scene.name,
                [ask] (Snapshot::Context& context) -> std::unique_ptr<juce::Component>
                {
                    // Each prompt scene builds a fresh page of 8 records, so the delete and rename
                    // prompts have a row 3 to select.
                    auto page = makePage (context, 8);
                    ask (*page);
                    return page;
                }));
        }
    }

    // Owns the registrars. The global prompts below holds them, so they last for the life of the
    // program.
    std::vector<std::unique_ptr<Snapshot::Registrar>> registrars;
};

const PromptRegistrars prompts;

const Snapshot::Registrar windowPresetBank ("library-window-preset-bank", [] (Snapshot::Context& context)
{
    auto window = std::make_unique<Lib_Manager_Comp> (&context.processor());
    // No page is switched to, so the window shows the page it opens with.
    window->setSize (1000, 620);
    return window;
});

const Snapshot::Registrar windowLibrary ("library-window-library", [] (Snapshot::Context& context)
{
    auto window = std::make_unique<Lib_Manager_Comp> (&context.processor());
    window->setSize (1000, 620);
    // The library page is shown before it is fetched and filled. Its 24 records are then filtered
    // by category 2, and row 0 is selected.
    window->showLibraryPage();
    auto* page = window->getLibraryPage();
    fill (page->getList(), 24);
    page->categorySelected (2);
    page->getList().selectRow (0);
    return window;
});
}
