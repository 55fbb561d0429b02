#pragma once

#include <gtest/gtest.h>
#include "librarian/presets/Plugin_Bank.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "support/MessageLoop.h"
#include "LibraryTestRecords.h"

// The preset-bank page as the library window shows it (1000 x 528), on a
// processor of its own, with its file dialogs answered by the test.
namespace PluginBankTestSupport
{
    struct Dialog
    {
        juce::String title;
        juce::File start;
        int mode = 0;
    };

    struct Recorder : PlugFileListener
    {
        std::vector<int> events;
        int doubleClicks = 0;
        void plugFileEvent (int code, int) override   { events.push_back (code); }
        void plugFileDoubleClicked (int, int) override { ++doubleClicks; }
    };

    struct BankPageFixture : ::testing::Test
    {
        BankPageFixture()
        {
            page.setBounds (0, 0, 1000, 528);
            page.runDialog = [this] (const juce::String& title, const juce::File& start, int mode,
                                     std::function<void (const juce::File&)> answer)
            {
                dialogs.push_back ({ title, start, mode });
                pendingAnswer = std::move (answer);
            };
        }

        Bank_Program& hostGroup() { return *processor.deviceModel.programGroup; }

        // Answers the open dialog (an empty File cancels) and lets the answer arrive.
        void answerDialog (const juce::File& file)
        {
            ASSERT_TRUE (pendingAnswer != nullptr) << "no dialog is open";
            auto answer = std::move (pendingAnswer);
            pendingAnswer = nullptr;
            answer (file);

            bool arrived = false;
            juce::MessageManager::callAsync ([&arrived] { arrived = true; });
            ASSERT_TRUE (MessageLoop::runUntil ([&arrived] { return arrived; }));
        }

        bool promptShown()
        {
            auto* prompt = page.getPrompt();
            return prompt != nullptr && prompt->isVisible();
        }

        juce::String promptMessage()
        {
            return promptShown() ? page.getPrompt()->getMessageText() : juce::String();
        }

        // Every slot of the host's group, and the edit buffer, to compare before and after.
        std::vector<ByteArray> hostState()
        {
            std::vector<ByteArray> state;
            for (int slot = 0; slot < 40; ++slot)
                state.push_back (hostGroup().getProgram (slot));
            state.push_back (hostGroup().getEditBuffer());
            return state;
        }

        VoxletAudioProcessor processor;
        Plugin_Bank page { &processor };
        std::vector<Dialog> dialogs;
        std::function<void (const juce::File&)> pendingAnswer;
    };
}
