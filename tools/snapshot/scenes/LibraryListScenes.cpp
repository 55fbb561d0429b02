/*
 * Builds a library list sized for 15 rows of 34 pixels and fills it with generated programs. Their
 * blocks are joined into one block and imported, then a row is selected and the list scrolled. The
 * three registered scenes vary the record count, the selection and the scroll.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "engine/programs/DZR_Program.h"
#include "librarian/store/StsFile.h"

// The library list as the library page lays it out: 15 rows of 34 pixels.
// Named, not anonymous: the scene files compile together.
namespace LibraryListScenes
{
const char* const names[] = { "Warm Pad", "Brass Stab", "Deep Bass", "Glass Bells", "Sync Lead",
                              "Choir Ahh", "Pluck 5ths", "Strings Wide", "Noise Sweep", "Poly Keys",
                              "Sub Drone", "Soft Flute", "Hard Sync", "Vox Formant", "Arp Seq 1" };

std::unique_ptr<StsFile> makeList (int records, int selectedRow, int scroll)
{
    auto list = std::make_unique<StsFile>();
    list->setRowHeight (34);
    list->setListWidth (302);
    list->setSize (334, 15 * 34);

    juce::MemoryBlock joined;

    for (int k = 0; k < records; ++k)
    {
        DZR_Program program;
        // Names repeat every 15 records and carry a number from the second round on: k = 17 gives
        // "Deep Bass 2" and k = 32 gives "Deep Bass 3".
        program.setName (juce::String (names[k % 15]) + (k >= 15 ? " " + juce::String (k / 15 + 1) : juce::String()));
        program.programData[93] = (juce::uint8) ((k * 7) % 20);
        const auto block = program.getProgramBlock();
        joined.append (block.getData(), block.getSize());
    }

    list->importRecords (joined, 0);
    list->commitPending (false);
    list->selectRow (selectedRow);
    list->setScrollPosition (scroll);
    return list;
}

const Snapshot::Registrar filled ("library-list-filled", [] (Snapshot::Context&)
{
    return makeList (40, 4, 3);
});

const Snapshot::Registrar fewRows ("library-list-few-rows", [] (Snapshot::Context&)
{
    return makeList (5, 0, 0);
});

const Snapshot::Registrar empty ("library-list-empty", [] (Snapshot::Context&)
{
    // With no records, an empty block is imported and row -1 is selected.
    return makeList (0, -1, 0);
});
}
