#include "tests/editor/MainCompTestSupport.h"

#include <sys/stat.h>
#include "controls/keyboard/KeyBrd.h"
#include "tests/support/SettingsFolder.h"

// The port file is a named pipe: the editor's status line says the file could
// not be read, and opening and closing the MIDI settings leaves the pipe be.
TEST_F (MainCompTest, StatusLineTellsOfAPortFileThatCannotBeRead)
{
    processor.reset();
    TestSettings::clear();
    TestSettings::folder().createDirectory();
    const auto portFile = TestSettings::folder().getChildFile ("ravozad5plports.dat");
    ASSERT_EQ (::mkfifo (portFile.getFullPathName().toRawUTF8(), 0600), 0);
    processor = std::make_unique<VoxletAudioProcessor>();

    openEditor();
    const auto notice = juce::String ("   Could not read ravozad5plports.dat: defaults in use, file left unchanged");
    EXPECT_EQ (main().keyboard->getStatusText(), MainComp::offLineText + notice);

    main().showMidiSettings();
    main().closeMidiSettings();
    post (StateCode::GlobalsReceived);
    EXPECT_EQ (main().keyboard->getStatusText(), MainComp::onLineText + notice);

    closeEditor();
    processor.reset();
    struct stat info;
    EXPECT_TRUE (::lstat (portFile.getFullPathName().toRawUTF8(), &info) == 0 && S_ISFIFO (info.st_mode));
    TestSettings::clear();
}
