/*
 * Registers preset-bank page scenes. page sets the host's current program on the processor, builds
 * the bank at the library window's page size and asks it to reveal that program. Some scenes then
 * open a dialog, a rename prompt or a message on top.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "librarian/presets/Plugin_Bank.h"

// The preset-bank page as the library window shows it (1000 x 528), with the
// host's 40 programs, and each of its overlays.
// Named, not anonymous: the scene files compile together.
namespace PresetBankScenes
{
std::unique_ptr<Plugin_Bank> page (Snapshot::Context& context, int hostProgram)
{
    auto& processor = context.processor();
    // The host program is set before the bank is built and revealed. The scrolled scene passes 33,
    // so the revealed program lies further down than program 2.
    processor.setCurrentProgram (hostProgram);

    auto bank = std::make_unique<Plugin_Bank> (&processor);
    bank->setBounds (0, 0, 1000, 528);
    bank->revealHostProgram();
    return bank;
}

const Snapshot::Registrar top ("preset-bank-page", [] (Snapshot::Context& c)
{
    return page (c, 2);
});

const Snapshot::Registrar scrolled ("preset-bank-page-scrolled", [] (Snapshot::Context& c)
{
    return page (c, 33);
});

const Snapshot::Registrar nothingSelected ("preset-bank-page-nothing-selected", [] (Snapshot::Context& c)
{
    // This scene skips both setting the host program and calling revealHostProgram.
    auto bank = std::make_unique<Plugin_Bank> (&c.processor());
    bank->setBounds (0, 0, 1000, 528);
    return bank;
});

const Snapshot::Registrar setCurrent ("preset-bank-set-current", [] (Snapshot::Context& c)
{
    auto bank = page (c, 11);
    bank->showSetCurrentDialog();
    return bank;
});

const Snapshot::Registrar rename ("preset-bank-rename", [] (Snapshot::Context& c)
{
    auto bank = page (c, 4);
    bank->askRename();
    return bank;
});

const Snapshot::Registrar message ("preset-bank-message", [] (Snapshot::Context& c)
{
    auto bank = page (c, 4);
    bank->showMessage ("The file is too short to hold what it should.");
    return bank;
});
}
