#include <gtest/gtest.h>

#include "controls/parameters/StsCont.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/main/MainComp.h"
#include "engine/parameters/HostParameterLayout.h"
#include "support/MessageLoop.h"
#include "tests/controls/ControlEmulatorSupport.h"
#include "tests/controls/ControlMouse.h"

TEST (FrontPanelDump, Dump)
{
    InstrumentLink link { InstrumentLink::Owner::processor };
    ASSERT_TRUE (link.isConnected());
    MainComp editor (*link.getProcessor());
    editor.setSize (1000, 644);
    auto& surface = *editor.editorPanel->getSurface();
    surface.renderAtScale (1.0f);
    auto& table = link.device().parameterTable;

    for (auto* c : surface.getControls())
    {
        const auto b = c->getBaseBounds();
        const auto p = c->getParameterIndex();
        printf ("{ %3d, %3d, %4d, %3d, %3d, %d },  // %s min %d max %g\n", p,
                HostParameterLayout::getHostIndexOfCode (table, p),
                (int) b.getCentreX(), (int) b.getCentreY(), c->getControlKind(), 0,
                HostParameterLayout::getName (table, HostParameterLayout::getHostIndexOfCode (table, p)).toRawUTF8(),
                (int) (juce::int8) table.getMinimum (p), table.getMaximum (p));
    }
}
