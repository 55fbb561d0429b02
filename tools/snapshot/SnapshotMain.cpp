#include "tools/snapshot/AlikeScenes.h"
#include "tools/snapshot/SamePictures.h"
#include "tools/snapshot/SnapshotScene.h"
#include "support/MessageLoop.h"
#include "support/SettingsFolder.h"
#include "support/TemporaryHome.h"

#include <iostream>

// snapshot <output folder> [part of a scene name]
// Renders every registered scene (or those whose name contains the filter) to
// "<output folder>/<scene name>.png". Runs with HOME in a fresh temporary folder,
// so the real settings are never read or written. Fails when two scenes render
// the same picture, unless AlikeScenes names them.
namespace
{
    constexpr const char* usage =
        "usage: snapshot <output folder> [part of a scene name]\n"
        "Renders each scene (or each whose name holds the given part) to <output folder>/<scene name>.png;\n"
        "fails when two scenes render the same picture (unless tools/snapshot/AlikeScenes.h names them).\n";

    bool writePng (const juce::Image& image, const juce::File& file)
    {
        file.deleteFile();
        juce::FileOutputStream out (file);

        if (! out.openedOk())
            return false;

        juce::PNGImageFormat png;
        return png.writeImageToStream (image, out);
    }

    enum class Rendered { written, repeated, nothing, failed };

    // Each scene starts from its own state: a processor of its own on an empty
    // settings folder, so no scene sees what an earlier one left behind.
    Rendered renderScene (const Snapshot::Scene& scene, const juce::File& folder, SamePictures& rendered)
    {
        TestSettings::clear();
        Snapshot::Context context;
        auto component = scene.make (context);

        if (component == nullptr || component->getWidth() <= 0 || component->getHeight() <= 0)
        {
            std::cerr << "scene " << scene.name << " made nothing to render\n";
            return Rendered::nothing;
        }

        MessageLoop::runFor (20);   // timers and asynchronous updates settle
        auto image = component->createComponentSnapshot (component->getLocalBounds(), true, 1.0f);
        const auto file = folder.getChildFile (scene.name + ".png");

        if (! writePng (image, file))
        {
            std::cerr << "cannot write " << file.getFullPathName() << "\n";
            return Rendered::failed;
        }

        std::cout << file.getFullPathName() << "\n";

        component.reset();
        MessageLoop::runFor (0);   // what the scene left to delete goes before its processor

        const auto same = rendered.add (scene.name, image);

        if (same.isEmpty() || AlikeScenes::areAlike (same, scene.name))
            return Rendered::written;

        std::cerr << "scenes " << same << " and " << scene.name << " render the same picture\n";
        return Rendered::repeated;
    }

    int renderScenes (const juce::File& folder, const juce::String& filter)
    {
        int written = 0, repeated = 0;
        SamePictures rendered;

        for (auto& scene : Snapshot::allScenes())
        {
            if (filter.isNotEmpty() && ! scene.name.contains (filter))
                continue;

            const auto result = renderScene (scene, folder, rendered);

            if (result == Rendered::failed)
                return 1;

            if (result == Rendered::written || result == Rendered::repeated)
                ++written;

            if (result == Rendered::repeated)
                ++repeated;
        }

        TestSettings::clear();
        std::cout << written << " snapshots written\n";

        if (repeated > 0)
        {
            std::cerr << repeated << " scenes render the same picture as another\n";
            return 1;
        }

        return 0;
    }
}

int main (int argc, char** argv)
{
    const juce::StringArray arguments (argv + 1, argc - 1);

    // No option renders anything: --help and -h ask for the usage, any other is a mistake.
    for (auto& argument : arguments)
    {
        if (! argument.startsWith ("-"))
            continue;

        const bool asked = argument == "--help" || argument == "-h";
        (asked ? std::cout : std::cerr) << usage;
        return asked ? 0 : 2;
    }

    if (arguments.isEmpty() || arguments.size() > 2)
    {
        std::cerr << usage;
        return 2;
    }

    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const juce::String filter (argc > 2 ? argv[2] : "");

    if (! folder.createDirectory())
        return 1;

    const TemporaryHome home ("quendrel-snapshot-home");

    if (! home.isValid())
        return 1;

    juce::ScopedJuceInitialiser_GUI framework;
    return renderScenes (folder, filter);
}
