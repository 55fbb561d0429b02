#pragma once

#include "controls/menus/ParDes.h"

class MidiCntrState;

// The library page's LOAD menu: where programs come from.
namespace LibraryLoadMenu
{
    constexpr int firstGroup = 100;         // 100-109: "Load From " + the name of group 0-9
    constexpr int libraryFile = 200;
    constexpr int programGroupFile = 300;
    constexpr int presetBank = 777;

    // The items in order, separators as id 0.
    void fill (ParDes& items, const MidiCntrState& device);
}
