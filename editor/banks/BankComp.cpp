#include "editor/banks/BankComp.h"
#include "controls/buttons/StsBut.h"
#include "controls/buttons/SwitchLED.h"
#include "controls/grid/StsGrid.h"
#include "editor/frontpanel/EditSurface.h"

BankComp::BankComp (VoxletAudioProcessor* o)
    : owner (o),
      okButton (std::make_unique<StsBut> ("OK", 0, StsBut::pictureStyle)),
      grid (std::make_unique<StsGrid> (o)),
      useLoadedDataSwitch (std::make_unique<SwitchLED> ("Use Loaded Data", 10.0f))
{
    addAndMakeVisible (*okButton);
    addAndMakeVisible (*grid);
    addAndMakeVisible (*useLoadedDataSwitch);
}

BankComp::~BankComp() = default;

void BankComp::layoutPanel (int width, int height)
{
    setBounds (0, 24, width, height);
}

void BankComp::createPreview()
{
    if (preview == nullptr)
        preview = std::make_unique<EditSurface> (owner, 0.4f);
}
