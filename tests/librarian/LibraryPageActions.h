#pragma once

#include <gtest/gtest.h>
#include "LibClassTestSupport.h"
#include "librarian/library/LibraryLoadMenu.h"

// What a musician does on the library page, by the names the records show.
namespace LibraryPageActions
{
    using LibClassTestSupport::Answer;
    using LibClassTestSupport::PageFixture;

    inline int recordNamed (PageFixture& f, const juce::String& name)
    {
        for (int n = 0; n < f.list().getRecordCount(); ++n)
            if (f.list().getRecordName (n).trimEnd() == name)
                return n;

        return -1;
    }

    inline juce::StringArray namesShown (PageFixture& f)
    {
        juce::StringArray names;

        for (int n = 0; n < f.list().getRecordCount(); ++n)
            names.add (f.list().getRecordName (n).trimEnd());

        return names;
    }

    // The names of the records the default library file holds, in order.
    inline juce::StringArray namesInFile()
    {
        const auto records = DefaultLibraryFile::readRecords (getDefaultLibraryFile());
        RecordStore store;
        store.replaceWith (records.getData(), records.getSize());

        juce::StringArray names;

        for (int n = 0; n < store.size(); ++n)
            names.add (store.getRecordName (n).trimEnd());

        return names;
    }

    // ADD CURRENT, naming the current program in the prompt.
    inline void addCurrentNamed (PageFixture& f, const juce::String& name)
    {
        f.press (LibClass::addCurrentButton);
        ASSERT_EQ (f.promptText(), "Program name: ");
        f.page->getPrompt()->nameField.setText (name);
        f.answer (Answer::yes);
    }

    inline void deleteNamed (PageFixture& f, const juce::String& name)
    {
        f.list().selectRecord (recordNamed (f, name));
        f.press (LibClass::deleteButton);
        f.answer (Answer::yes);
    }

    inline void renameNamed (PageFixture& f, const juce::String& name, const juce::String& newName)
    {
        f.list().selectRecord (recordNamed (f, name));
        f.press (LibClass::renameButton);
        f.page->getPrompt()->nameField.setText (newName);
        f.answer (Answer::yes);
    }

    // CLEAR ALL, not saving the library first.
    inline void clearAll (PageFixture& f)
    {
        f.press (LibClass::clearAllButton);

        if (f.promptShowing())
            f.answer (Answer::no);
    }

    // LOAD from a library file, then the answers to the questions that follow.
    inline void loadAnswering (PageFixture& f, const juce::File& source, std::initializer_list<Answer> answers)
    {
        f.dialogAnswers = { source };
        f.dialogsRun = 0;
        f.page->loadMenuChosen (LibraryLoadMenu::libraryFile);
        LibClassTestSupport::drainMessages();

        for (auto a : answers)
            f.answer (a);
    }
}
