#pragma once

// What a category chosen from the category menu is for.
namespace CategoryMenuPurpose
{
    enum Purpose
    {
        storedProgram = 88,   // the category of a program stored in a group
        writeDialog = 89      // the category the write dialog's display shows
    };
}
