// A small VST3 host for the Windows module, run under Wine: it loads the
// module as a DAW does and checks what a DAW relies on. Prints one line per
// check and a closing "N passed, N failed"; exits non-zero on any failure.
//   quendrel_wine_host <path of Contents\x86_64-win\Quendrel.vst3>
#include <juce_audio_processors/juce_audio_processors.h>
#include <cstdio>
#include <set>

#include "MessageLoop.h"
#include "WindowCapture.h"
#include "NoiseBlock.h"

namespace
{
// What the Linux module reports through the same hosting: our 317 parameters
// and the framework's own, and the size of a fresh instance's state.
constexpr int linuxParameterCount = 2399;
constexpr size_t linuxStateSize = 7224;

// Tallies the checks; each prints one line at once, flushed so it is out before the next call into
// the module.
struct Report
{
    int passed = 0, failed = 0;

    void check (bool ok, const juce::String& what)
    {
        std::printf ("%s %s\n", ok ? "ok  " : "FAIL", what.toRawUTF8());
        std::fflush (stdout);
        // Both arms of the conditional are lvalues, so it picks which counter to increment.
        ++(ok ? passed : failed);
    }
};

// The framework's Windows VST3 hosting takes the module file inside the bundle.
struct Loaded
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    std::unique_ptr<juce::AudioPluginInstance> instance;

    // Lists the module's plug-ins; an instance is made only when there is exactly one, at 48 kHz
    // with 512-sample blocks, and otherwise stays null. The error text is dropped.
    explicit Loaded (const juce::String& moduleFile)
    {
        format.findAllTypesForFile (descriptions, moduleFile);

        if (descriptions.size() == 1)
        {
            juce::String error;
            instance = format.createInstanceFromDescription (*descriptions[0], 48000.0, 512, error);
        }
    }
};

// The folder sits under the path APPDATA names; an unset APPDATA starts from an empty path.
juce::File settingsFolder()
{
    return juce::File (juce::SystemStats::getEnvironmentVariable ("APPDATA", {})).getChildFile ("VoxletSettings");
}

// Checks identity, MIDI flags, programs and parameters; after the first two checks it stops when
// there is no instance, so nothing below uses a null one.
void checkDescriptionAndPrograms (Report& r, Loaded& host)
{
    r.check (host.descriptions.size() == 1, "one plug-in in the module");
    r.check (host.instance != nullptr, "an instance is created");

    if (host.instance == nullptr)
        return;

    const auto& d = *host.descriptions[0];
    r.check (d.name == "Quendrel" && d.manufacturerName == "Brackwater" && d.version == "1.4.1",
             "name, maker and version: " + d.name + ", " + d.manufacturerName + ", " + d.version);
    r.check (d.isInstrument && d.category == "Instrument|Synth", "an instrument: " + d.category);

    auto& plugin = *host.instance;
    r.check (plugin.acceptsMidi() && plugin.producesMidi(), "MIDI in and out");
    r.check (plugin.getNumPrograms() == 40, "40 programs: " + juce::String (plugin.getNumPrograms()));
    r.check (plugin.getProgramName (0) == "It's a Dorizar 5" && plugin.getProgramName (39) == "Analog Ensemble",
             "first and last program names: " + plugin.getProgramName (0) + ", " + plugin.getProgramName (39));

    const auto& parameters = plugin.getParameters();
    r.check (parameters.size() == linuxParameterCount,
             "parameter count: " + juce::String (parameters.size()));

    // The name checks index up to 316, so they need at least 317 parameters and run even when the
    // count check failed.
    if (parameters.size() >= 317)
        r.check (parameters[0]->getName (100) == "PROGRAM" && parameters[19]->getName (100) == "FILTER CUTOFF"
                     && parameters[316]->getName (100) == "CHANNELPRESS",
                 "parameter names at 0, 19, 316: " + parameters[0]->getName (100) + ", "
                     + parameters[19]->getName (100) + ", " + parameters[316]->getName (100));
}

// Blocks with host MIDI: audio passes untouched and the host's notes are not
// sent back to it.
void checkProcessing (Report& r, juce::AudioPluginInstance& plugin)
{
    // Buses are enabled first so the channel counts describe the full layout; preparing uses the
    // rate and block size the instance was created with.
    r.check (plugin.enableAllBuses() && plugin.getTotalNumInputChannels() == 2
                 && plugin.getTotalNumOutputChannels() == 2,
             "stereo in and out");
    plugin.prepareToPlay (48000.0, 512);

    juce::Random random (7);
    // Both flags only go from true to false, so one differing sample or one non-empty block fails
    // its check.
    bool audioUntouched = true, midiNotEchoed = true;

    // Each block gets fresh noise and one note, 60 in block 0 up to 75 in block 15, on at sample
    // 10 and off at 400.
    for (int block = 0; block < 16; ++block)
    {
        juce::AudioBuffer<float> buffer (2, 512), expected (2, 512);

        fillWithNoise (expected, random);

        // expected keeps the input for comparison after processing changes buffer in place.
        buffer.makeCopyOf (expected);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60 + block, (juce::uint8) 100), 10);
        midi.addEvent (juce::MidiMessage::noteOff (1, 60 + block), 400);
        plugin.processBlock (buffer, midi);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 512; ++i)
                audioUntouched = audioUntouched && buffer.getSample (ch, i) == expected.getSample (ch, i);

        // After processBlock the MidiBuffer holds what the plug-in sends out, so an empty buffer
        // means no notes came back.
        midiNotEchoed = midiNotEchoed && midi.isEmpty();
    }

    r.check (audioUntouched, "16 blocks: audio passes untouched");
    r.check (midiNotEchoed, "16 blocks: the host's notes are not sent back to the host");
    plugin.releaseResources();
}

void checkState (Report& r, const juce::String& moduleFile, juce::AudioPluginInstance& plugin)
{
    // Program 5 is chosen before saving so the restore can be seen to bring it back.
    plugin.setCurrentProgram (5);
    juce::MemoryBlock saved;
    plugin.getStateInformation (saved);
    r.check (saved.getSize() == linuxStateSize, "state size: " + juce::String ((int) saved.getSize()));

    // The restore goes into a separate instance loaded from the same module file.
    Loaded second (moduleFile);

    if (second.instance == nullptr)
    {
        r.check (false, "a second instance for the restore");
        return;
    }

    second.instance->setStateInformation (saved.getData(), (int) saved.getSize());
    juce::MemoryBlock resaved;
    second.instance->getStateInformation (resaved);
    // The restored instance must save exactly the bytes it was given.
    r.check (resaved == saved, "state restored into a new instance saves the same bytes");
    r.check (second.instance->getCurrentProgram() == 5, "the current program comes back");
}

// The host's window around the editor; JUCE under Wine repaints only when the
// system asks, so the test asks for its redraws itself.
void checkEditor (Report& r, juce::AudioPluginInstance& plugin)
{
    auto* editor = plugin.createEditorIfNeeded();
    r.check (editor != nullptr, "the editor opens");

    if (editor == nullptr)
        return;

    r.check (editor->getWidth() == 1000 && editor->getHeight() == 644,
             "editor size: " + juce::String (editor->getWidth()) + " x " + juce::String (editor->getHeight()));

    {
        // The editor sits inside a temporary desktop window of our own, which the block scope
        // destroys before the editor is deleted.
        juce::Component window;
        window.addAndMakeVisible (editor);
        window.setSize (editor->getWidth(), editor->getHeight());
        window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        window.setVisible (true);

        // Half a second of message loop lets the window and its peer appear.
        MessageLoop::runFor (500);
        r.check (window.getPeer() != nullptr && window.isShowing(), "the editor's window is on screen");

        // The plug-in's editor is a window of the module's own inside ours:
        // read what the screen shows.
        juce::Image image;

        // Without a peer the image stays empty and the size check below fails.
        if (auto* peer = window.getPeer())
            image = redrawAndCaptureWindow (peer->getNativeHandle());

        std::set<juce::uint32> colours;

        // Every second pixel each way: 500 by 322 samples for 1000 by 644, and more than 100
        // distinct colours tells a drawn editor from a blank or flat window.
        for (int y = 0; y < image.getHeight(); y += 2)
            for (int x = 0; x < image.getWidth(); x += 2)
                colours.insert (image.getPixelAt (x, y).getARGB());

        r.check (image.getWidth() == 1000 && image.getHeight() == 644 && colours.size() > 100,
                 "the editor shows on screen: " + juce::String (image.getWidth()) + " x "
                     + juce::String (image.getHeight()) + ", " + juce::String ((int) colours.size()) + " colours");
        // The editor is detached so the window's destruction leaves it for the deletion below.
        window.removeChildComponent (editor);
    }

    // The plug-in is told before the editor goes; the loop then runs so messages posted by the
    // close are handled.
    plugin.editorBeingDeleted (editor);
    delete editor;
    MessageLoop::runFor (200);
    // Getting here without a crash is what this check records.
    r.check (true, "the editor closes");
}

// Two data files must exist in the settings folder; main deletes that folder before loading, so
// they were written during this run.
void checkSettingsFiles (Report& r)
{
    const auto folder = settingsFolder();
    r.check (folder.getFullPathName().containsIgnoreCase ("AppData\\Roaming\\VoxletSettings"),
             "settings folder: " + folder.getFullPathName());

    for (auto name : { "p5plugst.dat", "Ph5_data.dat" })
        r.check (folder.getChildFile (name).existsAsFile(), juce::String ("written: ") + name);
}
}

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: quendrel_wine_host <module file>\n");
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI framework;
    const juce::String moduleFile (argv[1]);
    // Clearing the folder first means the files checked at the end come from this run.
    settingsFolder().deleteRecursively();

    Report report;
    {
        // The instance lives only in this block, so it is destroyed before the settings files are
        // checked.
        Loaded host (moduleFile);
        checkDescriptionAndPrograms (report, host);

        if (host.instance != nullptr)
        {
            checkProcessing (report, *host.instance);
            checkState (report, moduleFile, *host.instance);
            checkEditor (report, *host.instance);
        }
    }
    // Lets messages left by the destroyed instance run before the files are read.
    MessageLoop::runFor (200);
    checkSettingsFiles (report);

    std::printf ("%d passed, %d failed\n", report.passed, report.failed);
    // Exit 1 on any failed check; a usage error exits 2 above.
    return report.failed == 0 ? 0 : 1;
}
