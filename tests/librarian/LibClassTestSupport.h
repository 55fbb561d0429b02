#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <optional>
#include <vector>
#include "engine/processor/VoxletAudioProcessor.h"
#include "librarian/files/LibraryFileFormat.h"
#include "librarian/library/LibClass.h"
#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/window/LibraryCommandId.h"
#include "LibraryTestRecords.h"
#include "support/MessageLoop.h"

// A library page on a processor, with its file dialogs answered by the test.
namespace LibClassTestSupport
{
    using namespace LibraryTestRecords;

    enum class Answer { yes, no, cancel };

    // Runs every message posted so far (and those they post in turn).
    inline void drainMessages()
    {
        for (int round = 0; round < 3; ++round)
        {
            bool reached = false;
            juce::MessageManager::callAsync ([&reached] { reached = true; });
            MessageLoop::runUntil ([&reached] { return reached; });
        }
    }

    inline juce::MemoryBlock libraryImage (const std::vector<ByteArray>& records)
    {
        const auto joined = join (records);
        return LibraryFileFormat::image (joined.getData(), joined.getSize());
    }

    inline ByteArray recordsOf (const StsFile& list)
    {
        return list.getStore().bytes();
    }

    inline ByteArray recordsOf (const std::vector<ByteArray>& records)
    {
        return listOf (join (records));
    }

    struct PageFixture
    {
        VoxletAudioProcessor processor;
        std::unique_ptr<LibClass> page;
        std::vector<juce::File> dialogAnswers;   // one per dialog, in turn; an empty File cancels
        int dialogsRun = 0;

        PageFixture()
        {
            getDefaultLibraryFile().deleteFile();
            makePage();
        }

        ~PageFixture()
        {
            page.reset();
            getDefaultLibraryFile().deleteFile();
        }

        // A page as the window makes it: sized, its default library read.
        void makePage()
        {
            page = std::make_unique<LibClass> (&processor);
            page->setBounds (0, 50, 1000, 528);
            page->getList().runDialog = [this] (auto&, auto&, int, std::function<void (const juce::File&)> reply)
            {
                const auto answer = dialogsRun < (int) dialogAnswers.size() ? dialogAnswers[(size_t) dialogsRun] : juce::File();
                ++dialogsRun;
                reply (answer);
            };
            page->loadDefaultLibrary();
        }

        StsFile& list() { return page->getList(); }

        void fill (const std::vector<ByteArray>& records)
        {
            list().importRecords (join (records), 0);
            list().commitPending (false);
        }

        void press (int buttonIndex)
        {
            page->libButClicked (&page->getButton (buttonIndex), page->getButton (buttonIndex).getId());
            drainMessages();
        }

        bool promptShowing() const
        {
            return page->getPrompt() != nullptr && page->getPrompt()->isVisible();
        }

        // The prompt box's button with this id, when it shows one.
        LibBut* promptButton (int id) const
        {
            if (! promptShowing())
                return nullptr;

            for (auto* child : page->getPrompt()->getChildren())
                if (auto* button = dynamic_cast<LibBut*> (child))
                    if (button->getId() == id && button->isVisible())
                        return button;

            return nullptr;
        }

        juce::String promptText() const
        {
            if (! promptShowing())
                return {};

            for (auto* child : page->getPrompt()->getChildren())
                if (auto* label = dynamic_cast<juce::Label*> (child))
                    return label->getText();

            return {};
        }

        // Presses YES (or OK), NO or CANCEL in the open question; false when it has no such button.
        bool answer (Answer a)
        {
            const auto id = a == Answer::yes ? LibraryCommandId::done
                          : a == Answer::no  ? LibraryCommandId::no
                                             : LibraryCommandId::cancel;
            auto* button = promptButton (id);

            if (button == nullptr)
                return false;

            button->sendClick();
            drainMessages();
            return true;
        }

        // The captions of the prompt's visible buttons, OK / NO / CANCEL order.
        juce::StringArray promptCaptions() const
        {
            juce::StringArray captions;

            for (auto id : { LibraryCommandId::done, LibraryCommandId::no, LibraryCommandId::cancel })
                if (auto* b = promptButton (id))
                    captions.add (b->getCaption());

            return captions;
        }
    };
}
