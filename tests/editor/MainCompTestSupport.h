#pragma once

#include <gtest/gtest.h>

#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/main/MainComp.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "tests/support/MessageLoop.h"

// A processor with fresh preferences and its editor window, as a host opens it.
class MainCompTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        processor = std::make_unique<VoxletAudioProcessor>();
        device().setDefaultPreferences();
    }

    void TearDown() override
    {
        editor.reset();
        MessageLoop::runFor (0);
        processor.reset();
    }

    VoxletAudioProcessorEditor& openEditor()
    {
        editor = std::make_unique<VoxletAudioProcessorEditor> (*processor);
        drain();
        return *editor;
    }

    void closeEditor()
    {
        editor.reset();
        MessageLoop::runFor (0);
    }

    MidiCntrState& device()   { return processor->deviceModel; }
    MainComp& main()          { return editor->getMainComp(); }

    // The state codes posted so far, handled as the editor's update handles them.
    void drain()              { main().handleUpdateNowIfNeeded(); }

    void post (int code)      { device().postStateCode (code); drain(); }

    std::unique_ptr<VoxletAudioProcessor> processor;
    std::unique_ptr<VoxletAudioProcessorEditor> editor;
};
