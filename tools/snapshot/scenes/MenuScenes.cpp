/*
 * Renders each editor menu as a still picture. MenuItemsView flattens a PopupMenu into lines with
 * listMenuItems and measures each line through the shared popup look. It paints the lines one
 * under another with the look's own item drawing, each indented by its depth, beside a grey column
 * of ids. menuScene wraps a menu builder in a registrar kept in a function-local list, and the
 * registered flag calls it once per menu during static initialisation.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "controls/look/Fonts.h"
#include "controls/look/QuendrelLook.h"
#include "controls/menus/CategoryMenu.h"
#include "editor/menus/EditorMenuBuilders.h"
#include "editor/menus/MenuItemList.h"

// Each editor menu's items as the popup look draws them, submenus opened in
// place and indented, with every item's id in a column at the left.
// Named, not anonymous: the scene files compile together.
namespace MenuScenes
{
class MenuItemsView : public juce::Component
{
public:
    explicit MenuItemsView (const juce::PopupMenu& menu)
        : lines (listMenuItems (menu))
    {
        // Row heights are stored so that paint can reuse them. The width counts each line's
        // indent: a 100-pixel item at depth 1 needs 124, giving 48 + 124 + 16 = 188 across. The
        // height adds 4 pixels above and 4 below the rows.
        int height = 0, widest = 0;

        for (const auto& line : lines)
        {
            int w = 0, h = 0;
            look->getIdealPopupMenuItemSize (line.text, line.isSeparator, -1, w, h);
            rowHeights.push_back (h);
            height += h;
            widest = juce::jmax (widest, w + line.depth * indent);
        }

        setSize (idColumn + widest + 16, height + 8);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colours::black);
        int y = 4;

        for (size_t i = 0; i < lines.size(); ++i)
        {
            const auto& line = lines[i];
            const auto h = rowHeights[i];
            const auto x = idColumn + line.depth * indent;
            const juce::Rectangle<int> area (x, y, getWidth() - x - 4, h);

            // Lines whose id is 0 get no number in the id column.
            if (line.id != 0)
            {
                g.setColour (juce::Colours::grey);
                g.setFont (Fonts::arial (12.0f));
                g.drawText (juce::String (line.id), 4, y, idColumn - 10, h, juce::Justification::centredRight);
            }

            look->drawPopupMenuItem (g, area, line.isSeparator, line.isEnabled, false, line.isTicked,
                                     line.isSubmenu, line.text, {}, nullptr, nullptr);
            y += h;
        }
    }

private:
    static constexpr int idColumn = 48, indent = 24;

    SharedPopupLook look;
    std::vector<MenuItemLine> lines;
    std::vector<int> rowHeights;
};

void menuScene (const char* name, std::function<juce::PopupMenu()> build)
{
    // This function-local static is created on the first call, so it exists whatever order this
    // file's globals are built in. It keeps the registrars for the life of the program.
    static std::vector<Snapshot::Registrar> registrars;
    registrars.emplace_back (juce::String ("menu_") + name, [build] (Snapshot::Context&)
    {
        // build runs each time the scene is made, not when it is registered.
        return std::unique_ptr<juce::Component> (std::make_unique<MenuItemsView> (build()));
    });
}

const char* const editBufferName = "Warm Brass      ";

const bool registered = []
{
    menuScene ("file", [] { return EditorMenus::mainMenu (editBufferName); });
    menuScene ("edit_clipboard_empty", [] { return EditorMenus::editMenu (editBufferName, {}); });
    menuScene ("edit_clipboard_full", [] { return EditorMenus::editMenu (editBufferName, "Glass Pad       "); });
    menuScene ("send", [] { return EditorMenus::sendMenu (editBufferName, "Sync Lead 2"); });
    menuScene ("param", [] { return EditorMenus::sectionMenu(); });
    menuScene ("model", [] { return EditorMenus::modelMenu(); });
    menuScene ("category", [] { return buildCategoryMenu(); });
    menuScene ("program", [] { return EditorMenus::programMenu ("Deep Sub", "Glass Pad       "); });
    menuScene ("group_user", [] { return EditorMenus::groupMenu (2); });
    menuScene ("group_factory", [] { return EditorMenus::groupMenu (7); });
    menuScene ("group_file", [] { return EditorMenus::groupFileMenu(); });
    menuScene ("transfer", [] { return EditorMenus::transferMenu (3); });
    return true;
}();
}
