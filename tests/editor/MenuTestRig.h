#pragma once

#include "editor/main/MainComp.h"
#include "editor/menus/NamedPrograms.h"
#include "engine/programs/SysExPacking.h"
#include "librarian/files/FileMan.h"
#include "support/EmulatorPacking.h"
#include "support/FreshFolder.h"
#include "support/InstrumentLink.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

// The editor's main component on a processor connected to the instrument
// emulator. The state codes that actions post stay in the device model's
// queue for the test to read: the main component does not drain them here.
class MenuTestRig
{
public:
    MenuTestRig()
    {
        main = std::make_unique<MainComp> (*link.getProcessor());
        main->setSize (1000, 644);
        device().removeStateListener (main.get());

        // The main component asks for the global settings when it is built.
        EXPECT_TRUE (link.waitForCode (StateCode::GlobalsReceived));
        link.forgetCodes();
        link.instrument().clearReceived();
    }

    MidiCntrState& device()                 { return link.device(); }
    Bank_Program& group (int g)             { return *device().getGroup (g); }
    Bank_Program& hostGroup()               { return *device().programGroup; }

    // What a toolbar menu opened now names.
    NamedPrograms named()                   { return NamedPrograms::takeFrom (device()); }

    // Codes posted since the last call.
    std::vector<int> takeCodes()
    {
        auto codes = link.collectedCodes();
        link.forgetCodes();
        return codes;
    }

    // Every dialog is answered with this file (an empty File cancels).
    void answerDialogsWith (const juce::File& file)
    {
        main->fileMan.runDialog = [this, file] (const juce::String& title, const juce::File& start, int,
                                                std::function<void (const juce::File&)> answer)
        {
            dialogTitles.add (title);
            proposedNames.add (start.getFileName());
            answer (file);
        };
    }

    // Lets the dialog's answer and the action behind it run.
    void settle()                           { MessageLoop::runFor (30); }

    InstrumentLink link { InstrumentLink::Owner::processor };
    std::unique_ptr<MainComp> main;
    juce::StringArray dialogTitles, proposedNames;
};

namespace MenuTest
{
    // A record whose every byte differs from its neighbours, high bits included.
    inline ByteArray record (int n, const char* name = nullptr)
    {
        ByteArray r (ProgramRecord::size);

        for (size_t i = 0; i < r.size(); ++i)
            r[i] = (juce::uint8) ((n * 37 + (int) i * 11) & 0xFF);

        const juce::String text = juce::String (name != nullptr ? name : "Program") .paddedRight (' ', 16);

        for (int i = 0; i < ProgramRecord::nameLength; ++i)
            r[(size_t) (ProgramRecord::nameOffset + i)] = (juce::uint8) text[i];

        r[ProgramRecord::categoryOffset] = (juce::uint8) (n % ProgramRecord::numCategories);
        return r;
    }

    inline juce::File scratchFile (const juce::String& name)
    {
        auto file = FreshFolder::forThisTest().getChildFile (name);
        file.deleteFile();
        return file;
    }

    inline juce::File writeFile (const juce::String& name, const juce::MemoryBlock& bytes)
    {
        auto file = scratchFile (name);
        file.replaceWithData (bytes.getData(), bytes.getSize());
        return file;
    }

    inline ByteArray bytesOf (const juce::MemoryBlock& block)
    {
        auto* b = static_cast<const juce::uint8*> (block.getData());
        return ByteArray (b, b + block.getSize());
    }

    inline ByteArray fileBytes (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return bytesOf (block);
    }

    // The edit-buffer dump of a record as the instrument packs it: header, 152 bytes, end.
    inline ByteArray editBufferDump (const ByteArray& record)
    {
        EmulatorPacking::Record r {};
        std::copy_n (record.begin(), r.size(), r.begin());
        const auto packed = EmulatorPacking::pack (r);

        ByteArray dump { 0xF0, 0x01, 0x32, 0x03 };
        dump.insert (dump.end(), packed.begin(), packed.end());
        dump.push_back (0xF7);
        return dump;
    }

    constexpr int editBufferChanged = StateCode::EditBufferChanged;
    constexpr int groupDataChanged = StateCode::GroupDataChanged;
}
