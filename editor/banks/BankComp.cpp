/*
 * Builds the banks panel's children, places them through BankLayout and the PanelScroller, and
 * turns their clicks into BankCompCode reports. layoutPanel picks the form from the width and lets
 * the scroller fit the content size. placeChildren then moves each child to its BankLayout place
 * minus the scroll offset, and the scroller calls placeChildren again whenever it scrolls.
 * Category clicks only refill the grid; group, FILE, MIDI and PRESETS clicks and switch toggles
 * each leave a code in panelCode and notify listeners synchronously.
 */
#include "editor/banks/BankComp.h"
#include "editor/banks/GroupListing.h"
#include "editor/frontpanel/EditSurface.h"
#include "engine/parameters/ValueTexts.h"

namespace
{
    std::unique_ptr<StsBut> framedButton (const juce::String& text, int id)
    {
        return std::make_unique<StsBut> (text, id, StsBut::framedStyle);
    }
}

// placeChildren indexes places.groups and places.categories by button index, so a mismatch in
// these counts stops the build instead of reading past the arrays.
static_assert (BankLayout::numGroups == BankComp::numGroups && BankLayout::numCategories == BankComp::numCategoryButtons);

BankComp::BankComp (VoxletAudioProcessor* ownerProcessor)
    : owner (ownerProcessor),
      okButton (std::make_unique<StsBut> ("OK", 0, StsBut::pictureStyle)),
      fileButton (framedButton ("FILE", 6)),
      midiButton (framedButton ("MIDI", 6)),
      presetsButton (framedButton ("PRESETS", 6)),
      grid (std::make_unique<StsGrid> (ownerProcessor)),
      useLoadedDataSwitch (std::make_unique<SwitchLED> ("Use Loaded Data", 10.0f))
{
    createGroupButtons();
    createMenuButtons();

    addChildComponent (*useLoadedDataSwitch);
    useLoadedDataSwitch->addListener (this);
    useLoadedDataSwitch->setVisible (true);

    createGrid();

    // Only the size given here lasts; placeChildren later moves each button to its place without
    // resizing it.
    okButton->setButtonBounds (0, 0, 70, 18, true);
    okButton->setVisible (true);

    for (auto* b : groupButtons)
    {
        b->setButtonBounds (0, 0, 80, 18, true);
        b->setVisible (true);
    }

    for (auto* b : { fileButton.get(), midiButton.get(), presetsButton.get() })
    {
        b->setButtonBounds (0, 0, 70, 18, true);
        b->setVisible (true);
    }

    createCategoryButtons();
}

BankComp::~BankComp() = default;

void BankComp::createGroupButtons()
{
    for (int i = 0; i < numGroups; ++i)
    {
        // A button's index in groupButtons is its group number, which stsButClicked passes on to
        // the grid.
        auto* b = groupButtons.add (new StsBut (GroupListing::groupButtonCaption (i), 0, StsBut::framedStyle));
        addChildComponent (b);
        b->addListener (this);
    }
}

void BankComp::createMenuButtons()
{
    for (auto* b : { fileButton.get(), midiButton.get(), presetsButton.get(), okButton.get() })
    {
        addChildComponent (b);
        b->addListener (this);
    }
}

void BankComp::createGrid()
{
    addChildComponent (*grid);
    GroupListing::setUpProgramGrid (*grid);
    // A new panel's grid lists group 0.
    grid->fillProgramGrid (StsGrid::groupList, 0);
    grid->setVisible (true);
}

// Button 0 lists the programs without a category. Buttons 20-27 exist for
// the categories the category menu can assign but never show.
void BankComp::createCategoryButtons()
{
    for (int i = 0; i < numCategoryButtons; ++i)
    {
        // A button's index in categoryButtons is the category number passed to fillProgramGrid.
        const auto caption = i == 0 ? juce::String ("-----") : categoryName (i);
        auto* b = categoryButtons.add (new StsBut (caption, 0, StsBut::framedStyle));
        addChildComponent (b);
        b->addListener (this);
    }

    for (int i = 0; i < numShownCategories; ++i)
    {
        // Buttons 20-27 stay hidden and unsized, yet placeChildren still gives them positions.
        categoryButtons[i]->setButtonBounds (0, 0, 70, 18, true);
        categoryButtons[i]->setVisible (true);
    }
}

//==============================================================================
void BankComp::layoutPanel (int width, int height)
{
    setBounds (0, 24, width, height);
    form = BankLayout::formFor (width);
    // The content size depends on the visible size: the grid takes whole rows of the visible
    // height, and in the narrow form everything below follows the grid.
    scroller.fit ([this] (juce::Point<int> visible) { return BankLayout::placesFor (form, visible).content; });
    placeChildren();
    repaint();
}

// Buttons and the switch keep the sizes they were given at construction.
void BankComp::placeChildren()
{
    // The grid height is whole 46-px rows of the visible height less 60: a visible height of 400
    // gives (400 - 60) / 46 = 7 rows, so 322 px.
    const auto places = BankLayout::placesFor (form, scroller.getVisibleSize());
    // Subtracting the offset from every place moves the whole content up and left as the panel
    // scrolls.
    const auto offset = scroller.getOffset();

    for (int i = 0; i < groupButtons.size(); ++i)
        groupButtons[i]->setTopLeftPosition (places.groups[(size_t) i] - offset);

    fileButton->setTopLeftPosition (places.file - offset);
    midiButton->setTopLeftPosition (places.midi - offset);
    presetsButton->setTopLeftPosition (places.presets - offset);
    useLoadedDataSwitch->setTopLeftPosition (places.useLoadedData - offset);

    for (int j = 0; j < categoryButtons.size(); ++j)
        categoryButtons[j]->setTopLeftPosition (places.categories[(size_t) j] - offset);

    okButton->setTopLeftPosition (places.ok - offset);
    grid->setBounds (places.grid - offset);

    // The preview has a place only once createPreview has built it.
    if (preview != nullptr)
        preview->setBounds (places.preview - offset);
}

// Each opening shows the panel from its top, where the grid is.
void BankComp::visibilityChanged()
{
    if (isVisible())
        scroller.scrollToStart();
}

void BankComp::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // A wheel the scroller does not use goes on to the default Component handling, which passes it
    // to the parent.
    if (! scroller.scrollByWheel (e, wheel))
        Component::mouseWheelMove (e, wheel);
}

void BankComp::createPreview()
{
    if (preview != nullptr)
        return;

    preview = std::make_unique<EditSurface> (owner, previewScale);
    preview->setShadeColour (juce::Colour (0x88030403));
    addChildComponent (*preview);
    // These are the wide form's preview bounds; the next placeChildren moves the preview to the
    // current form's place.
    preview->setBounds (420, 40, 705, 132);
    preview->setVisible (true);
    // A fresh preview shows the edit buffer at once, instead of waiting for the owner's next
    // refresh.
    refreshPreview();
}

void BankComp::refreshPreview()
{
    if (preview != nullptr)
        preview->refreshAllControls();
}

//==============================================================================
void BankComp::stsButClicked (StsBut* button, int)
{
    // A category click refills the grid and reports nothing.
    if (const auto j = categoryButtons.indexOf (button); j >= 0)
    {
        grid->fillProgramGrid (StsGrid::categoryList, j);
        return;
    }

    if (const auto i = groupButtons.indexOf (button); i >= 0)
    {
        grid->fillProgramGrid (StsGrid::groupList, i);
        // The grid is refilled before the report, so the owner already finds it showing the chosen
        // group.
        report (BankCompCode::groupChosen);
        return;
    }

    // OK matches none of these branches and reports nothing here; the owner listens to it
    // directly.
    if (button == fileButton.get())
        report (BankCompCode::groupFileMenu);
    else if (button == midiButton.get())
        report (BankCompCode::transferMenu);
    else if (button == presetsButton.get())
        report (BankCompCode::groupMenu);
}

// Each toggle is reported on its own; the owner reads the switch's state.
void BankComp::switchLedToggled (SwitchLED*, bool)
{
    report (BankCompCode::useLoadedDataSet);
}

void BankComp::changeListenerCallback (juce::ChangeBroadcaster*) {}

void BankComp::report (int code)
{
    // The code is stored before the synchronous message, so listeners calling getPanelCode during
    // the callback read this event's code, and no later report can overwrite it first.
    panelCode = code;
    sendSynchronousChangeMessage();
}

void BankComp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff141414));
}
