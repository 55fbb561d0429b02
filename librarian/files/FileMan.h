#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>
#include <vector>
#include "engine/programs/DZR_Program.h"
#include "librarian/files/UserFileIO.h"

// Runs the open and save dialogs of the user's files and reads program files.
// Dialogs are asynchronous: choosing a file and acting on it are separate, so
// the action is a plain function that tests call with a path. FileMan shows
// nothing itself; it is a component only to be held like the other parts.
class FileMan : public juce::Component,
                private juce::AsyncUpdater
{
public:
    enum Mode { openMode = 98, saveMode = 99 };

    // Receives the file to act on; an empty File when the dialog was cancelled
    // or returned nothing usable.
    using Chosen = std::function<void (const juce::File&)>;

    // Asks the user whether an existing file may be replaced, and answers.
    using ReplaceQuestion = std::function<void (const juce::File& file, std::function<void (bool replace)> answer)>;

    FileMan();
    ~FileMan() override;

    // Starts the dialog of a kind; false (and nothing shown) for an unknown mode.
    bool chooseFile (int mode, int kind, const juce::String& defaultName, Chosen onChosen);

    // Title and patterns of a kind's dialog.
    void setupDialog (int kind);

    // What the dialog's callback runs with the file the user chose (an empty
    // File when cancelled): sets chosenPath, applies the save-extension rule,
    // asks before replacing a file the platform did not warn about, then calls onChosen.
    void dialogClosed (int mode, int kind, const juce::File& result, Chosen onChosen);

    // Whole file; an empty block when it is missing, a folder, unreadable or too large.
    juce::MemoryBlock readFile (const juce::String& path);

    // Program dumps of a program group file into loadedProgram; true when at least one was found.
    bool readProgramDumps (const juce::String& path);

    // The first SysEx message of a file into loadedProgram; true when it held a program.
    bool readSingleProgram (const juce::String& path);

    // The editor's load dialogs: choose, then read; done gets whether a file was read.
    void openProgramGroupFile (std::function<void (bool)> done);
    void openSingleProgramFile (std::function<void (bool)> done);

    // Writes a user file atomically; false, with lastProblem set, when it failed.
    bool writeFile (const juce::File& file, const juce::MemoryBlock& bytes);

    // A save: the dialog of a save kind, then the bytes (made only once a file
    // was chosen) written to it. done gets whether the file was written; a
    // cancelled dialog and a failed write both give false.
    void saveFile (int kind, const juce::String& defaultName,
                   std::function<juce::MemoryBlock()> makeBytes, std::function<void (bool)> done);

    juce::MemoryBlock messageBlock;
    juce::MemoryBlock dataBlock;
    juce::String chosenPath;
    juce::String title;
    juce::StringArray wildcards;
    std::unique_ptr<DZR_Program> loadedProgram;

    // Set by the page that owns the dialog; without it such a file is never replaced.
    // An answer that comes after this FileMan has gone does nothing.
    ReplaceQuestion askBeforeReplacing;

    // A window the question opened on the desktop: closed, unanswered, when
    // this FileMan goes, as its file chooser is.
    void closesWithThis (juce::Component* questionWindow);

    // Shows a dialog in place of the platform's (tests answer it themselves):
    // title, starting file, mode, and the function that takes the answer.
    using DialogRunner = std::function<void (const juce::String&, const juce::File&, int mode,
                                             std::function<void (const juce::File&)> answer)>;
    DialogRunner runDialog;

    // Why the last read or write gave nothing; none after a success.
    UserFileIO::Problem lastProblem = UserFileIO::Problem::none;

private:
    struct Answer
    {
        int mode, kind;
        juce::File result;
        Chosen onChosen;
    };

    void launch (int mode, const juce::File& start, Chosen onChosen, int kind);
    void handleAsyncUpdate() override;
    void saveTargetChosen (const juce::File& typed, int kind, Chosen onChosen);
    void openAndRead (int kind, std::function<bool (const juce::String&)> read, std::function<void (bool)> done);

    std::unique_ptr<juce::FileChooser> chooser;
    std::vector<Answer> answers;   // acted on at the next pass; dropped when this goes
    juce::Component::SafePointer<juce::Component> question;

    JUCE_DECLARE_WEAK_REFERENCEABLE (FileMan)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileMan)
};
