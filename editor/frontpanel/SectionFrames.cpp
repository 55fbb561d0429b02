/*
 * Writes the panel's section frames into the table's four columns (x, y, width, height), indexed
 * by section number, and reads a section's x back for the menu.
 */
#include "editor/frontpanel/SectionFrames.h"
#include "engine/parameters/ProgramParameterTable.h"

void SectionFrames::build (ProgramParameterTable& table)
{
    for (auto& column : table.sectionFrames)
    {
        column.clearQuick();
        column.insertMultiple (0, 0, numEntries);
    }

    for (const auto& f : frames)
    {
        table.sectionFrames[0].set (f.section, f.x);
        table.sectionFrames[1].set (f.section, f.y);
        table.sectionFrames[2].set (f.section, f.width);
        table.sectionFrames[3].set (f.section, f.height);
    }
}

int SectionFrames::scrollValueOfItem (const ProgramParameterTable& table, int item)
{
    constexpr int entryOfItem[] = { -1, 0, 1, 4, 11 };

    if (item < 2 || item > 4)
        return 0;

    const auto& xs = table.sectionFrames[0];
    const auto entry = entryOfItem[item];
    // Item 3 gives section 4's x, 711 after build; an empty column gives 0.
    return entry < xs.size() ? xs.getUnchecked (entry) : 0;
}
