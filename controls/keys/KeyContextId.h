#pragma once

// The panel that owns the computer keyboard at the moment.
namespace KeyContextId
{
    constexpr int main = 0;
    constexpr int programBanks = 103;
    constexpr int writeDialog = 105;
    constexpr int aboutBox = 108;
    constexpr int libraryPage = 110;
    constexpr int presetBankPage = 111;
}
