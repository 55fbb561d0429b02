#pragma once

// The command ids the librarian's buttons carry to their LibButListeners.
namespace LibraryCommandId
{
    constexpr int no = 1200;            // "NO" of the prompt box
    constexpr int done = 1201;          // "DONE" on the pages, "OK" in the dialogs
    constexpr int cancel = 1202;        // "Cancel" / "CANCEL"
    constexpr int rename = 1203;
    constexpr int deleteProgram = 1204;
    constexpr int clearAll = 1205;
    constexpr int apply = 1206;         // created hidden, never shown
    constexpr int addCurrent = 1207;
    constexpr int save = 1209;
    constexpr int presetBankLoad = 1211;
    constexpr int libraryTab = 1217;
    constexpr int presetBankTab = 1218;
    constexpr int setCurrent = 1316;
    constexpr int libraryLoad = 1319;
}
