/*
 * Places the editor's parts whenever it is resized or the edit scale changes. Once the children
 * are built, resized runs layoutEditor, which places the toolbar, then either the banks panel or
 * the scaled edit area with its edit bar, then the keyboard. Any open panel is laid over them
 * last. Afterwards the geometry goes to the preferences and a change message is broadcast.
 * Dragging the resize grip sets the edit scale, and a dropped keyboard docks under the edit area
 * or the banks panel.
 */
#include "editor/main/MainComp.h"

#include "controls/displays/CorButton.h"
#include "controls/displays/ProgBar.h"
#include "controls/keyboard/KeyBrd.h"
#include "controls/scroll/HorScrollClass.h"
#include "editor/about/AboutPanel.h"
#include "editor/banks/BankComp.h"
#include "editor/editbar/EditBar.h"
#include "editor/finder/ContainerClass.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/settings/MIDI_Setup.h"
#include "editor/toolbar/AppBar.h"
#include "editor/transfer/WriteSnd.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"

namespace
{
    constexpr int toolbarHeight = 24;
    constexpr int editBarHeight = 100;
    constexpr int keyboardBaseHeight = 172;
    constexpr int unscaledPanelHeight = 330;
    constexpr int editAreaFrame = 14;        // the grip's strip under the surface
    constexpr int keyboardGap = 100;         // from the edit area's bottom to the keyboard
    constexpr int dockReach = 140;           // a keyboard dropped lower than this above the dock snaps back
}

void MainComp::resized()
{
    // Skipped until createChildren finishes, because the layout reaches every child.
    if (! childrenBuilt)
        return;

    layoutEditor();

    if (savesGeometry)
        saveGeometry();

    // Listeners of MainComp hear of each resize after the layout and the save.
    sendChangeMessage();
}

void MainComp::layoutEditor()
{
    const int w = getWidth(), h = getHeight();
    const int savedWidth = deviceModel.getSavedEditorWidth();
    // The keyboard scale is the width over the saved width: 1213 wide on a saved 2426 gives 0.5.
    deviceModel.keyboardScale = (float) w / (float) savedWidth;

    appBar->setBounds (0, 0, w, toolbarHeight);

    if (banksOpen)
    {
        // While banks are open, the edit panel is moved far above the top and out of sight, not
        // hidden.
        editorPanel->setBounds (0, -2000, w, toolbarHeight);
        banksPanel->toFront (false);
        // The banks panel gets the height under the toolbar less 20 scaled pixels: a height of 644
        // at scale 0.5 gives 620 - 10 = 610.
        banksPanel->layoutPanel (w, (int) ((float) (h - toolbarHeight) - deviceModel.keyboardScale * 20.0f));
        placeKeyboard (deviceModel.keyboardScale, banksPanel->getBoundsInParent().getBottom(), savedWidth, keyboardBaseHeight);
    }
    else
    {
        placeKeyboard (deviceModel.keyboardScale, editorPanel->getBottom() + keyboardGap, savedWidth, keyboardBaseHeight);
        // Marking the grip's drag as ended makes applyEditScale resize the edit area.
        editorPanel->getResizeGrip()->setDragState (CorButton::dragEnded);
        applyEditScale (deviceModel.getEditScale());
    }

    placeOpenPanels();
}

// Every box, dialog and overlay that is open takes the editor's new size. Placing
// the keyboard brought it to the front: they go over it again, the progress box
// (which holds the input while a transfer runs) over everything.
void MainComp::placeOpenPanels()
{
    const int w = getWidth(), h = getHeight();

    if (writeDialogOpen && writeDialog != nullptr)
    {
        writeDialog->layoutWriteDialog (w, h - toolbarHeight);
        writeDialog->toFront (false);
    }

    if (aboutOpen && aboutPanel != nullptr)
    {
        aboutPanel->placeInEditor (w, h);
        aboutPanel->toFront (false);
    }

    if (midiSetupOpen && midiSetup != nullptr)
    {
        midiSetup->placeInEditor (w, h);
        midiSetup->toFront (false);
    }

    if (finderOpen && finder != nullptr)
    {
        finder->setBounds (0, 0, w, h);
        finder->toFront (false);
    }

    if (progressBox != nullptr)
    {
        progressBox->setBounds (0, 0, w, h);
        progressBox->toFront (false);
    }
}

void MainComp::applyEditScale (float scale)
{
    auto* grip = editorPanel->getResizeGrip();
    const int state = grip->getDragState();

    // Only a moved or ended drag resizes the parts; any other state updates just the zoom shown on
    // the grip.
    if (state == CorButton::dragMoved || state == CorButton::dragEnded)
    {
        const int w = getWidth();
        // The panel height is the scale times 330 plus the 14-pixel frame: scale 0.8 gives 264 +
        // 14 = 278.
        editorPanel->setSize (w, (int) (scale * (float) unscaledPanelHeight + (float) editAreaFrame));
        editorPanel->updateScrollRange();
        editBar->setBounds (0, editorPanel->getHeight() + toolbarHeight, w, editBarHeight);
        placeKeyboard (deviceModel.keyboardScale, editorPanel->getBottom() + keyboardGap,
                       deviceModel.getSavedEditorWidth(), keyboardBaseHeight);
    }

    // The percentage is truncated: a scale of 0.755 shows 75.
    grip->setZoomPercent ((int) (scale * 100.0f));
    grip->repaint();
}

void MainComp::placeKeyboard (float scale, int y, int baseWidth, int baseHeight)
{
    keyboard->setScale (scale, y, baseWidth, baseHeight);
}

// The grip's lower edge v in the edit area sets the edit scale.
void MainComp::setEditScaleFromGrip (int gripBottom)
{
    // The surface is scrolled back to its start before the scale changes.
    if (auto* scroll = editorPanel->getHorizontalScrollBar())
    {
        scroll->setValue (0);
        editorPanel->scrollToStep (0);
    }

    // The grip's bottom less the frame is held to 165..330, so the scale stays between 0.5 and 1:
    // a bottom of 279 gives 265, and 265 / 330 is about 0.803.
    const int clamped = juce::jlimit (165, unscaledPanelHeight, gripBottom - editAreaFrame);
    const float scale = juce::jmin (1.0f, (float) clamped / (float) unscaledPanelHeight);
    deviceModel.setEditScale (scale);
    applyEditScale (scale);
}

void MainComp::corButtonDragged (CorButton* source, int, int, int newHeight)
{
    // Only drags of the editor panel's resize grip set the edit scale; any other source is
    // ignored.
    if (editorPanel != nullptr && source == editorPanel->getResizeGrip())
        setEditScaleFromGrip (newHeight);
}

// After a drag: back to the dock line when dropped near it, else left where it is.
void MainComp::dockKeyboard()
{
    const int dockLine = banksOpen ? banksPanel->getBoundsInParent().getBottom() : editorPanel->getBottom() + keyboardGap;

    // The keyboard docks when its top is lower than the dock line minus 140 scaled pixels: at
    // scale 1 with the line at 454, any y greater than 314, even below the line, snaps to 454.
    if ((float) keyboard->getY() > (float) dockLine - dockReach * keyboard->getScale())
        keyboard->setTopLeftPosition (0, dockLine);

    // Brought to the front whether it docked or not.
    keyboard->toFront (false);
}

void MainComp::saveGeometry()
{
    using namespace PreferencesLayout;
    deviceModel.setPreferenceInt (editorX, getX());
    deviceModel.setPreferenceInt (editorY, getY());
    deviceModel.setPreferenceInt (editorWidth, getWidth());
    deviceModel.setPreferenceInt (editorHeight, getHeight());
    deviceModel.setPreferenceInt (keyboardX, keyboard->getX());
    deviceModel.setPreferenceInt (keyboardY, keyboard->getY());
    deviceModel.setPreferenceInt (keyboardWidth, keyboard->getWidth());
    deviceModel.setPreferenceInt (keyboardHeight, keyboard->getHeight());
    // The scale is stored in thousandths as an int: 0.8125 is saved as 812.
    deviceModel.setPreferenceInt (keyboardScale, (int) (deviceModel.keyboardScale * 1000.0f));
    deviceModel.setPreferenceInt (editPanelWidth, editorPanel->getWidth());
    deviceModel.setPreferenceInt (editPanelHeight, editorPanel->getHeight());
}
