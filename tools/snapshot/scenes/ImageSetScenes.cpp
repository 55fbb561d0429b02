/*
 * Registers snapshot scenes that draw the image set directly: knob frames, piano keys, the
 * envelope background, and a contact sheet of every entry in Pictures::table. The knob, key and
 * envelope scenes each own an StsResor and paint from it. ContactSheet runs one layout routine
 * twice: once without a Graphics to find its height, and again in paint to draw. Registration goes
 * through add, which pushes straight onto Snapshot::allScenes from a lambda run at static
 * initialisation.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "controls/images/Pictures.h"
#include "controls/images/StsResor.h"
#include "controls/look/Fonts.h"

// The image set's knobs, keys and envelope background, and a contact sheet of
// every picture of the plug-in.
// Named, not anonymous: the scene files compile together.
namespace ImageSetScenes
{
    // Used as the fill by the knob and key scenes. EnvelopeScene paints no fill of its own.
    const juce::Colour sceneBackground (0xff1b1d20);

    class KnobScene : public juce::Component
    {
    public:
        // The size is width() times scale by 70 times scale. For example, kind 2 at 0.5 gives 40
        // by 35, and any other kind at 1 gives 60 by 70.
        KnobScene (int frameToShow, int kind, float scaleToUse)
            : frame (frameToShow), iconKind (kind), scale (scaleToUse)
        {
            images.loadIcons();
            setSize ((int) ((float) width() * scale), (int) (70.0f * scale));
        }

        void paint (juce::Graphics& g) override
        {
            g.fillAll (sceneBackground);
            images.drawKnob (g, width(), frame, iconKind, scale);
        }

    private:
        // Kind 2 knobs are 80 wide, and every other kind is 60 wide.
        int width() const { return iconKind == 2 ? 80 : 60; }

        StsResor images;
        int frame, iconKind;
        float scale;
    };

    class KeysScene : public juce::Component
    {
    public:
        explicit KeysScene (bool heldToShow) : held (heldToShow) { setSize (60, 160); }

        // setOrigin is cumulative, so the second white key is drawn at x 26 and the black key at
        // 26 - 8 = 18. held affects the first white key and the black key, and the second white
        // key is always drawn up.
        void paint (juce::Graphics& g) override
        {
            g.fillAll (sceneBackground);
            images.drawWhiteKey (g, 1.0f, held);
            g.setOrigin (26, 0);
            images.drawWhiteKey (g, 1.0f, false);
            g.setOrigin (-8, 0);
            images.drawBlackKey (g, 1.0f, held);
        }

    private:
        StsResor images;
        bool held;
    };

    class EnvelopeScene : public juce::Component
    {
    public:
        explicit EnvelopeScene (float scaleToUse) : scale (scaleToUse)
        {
            images.loadEnvelopeBackground();
            // The envelope background is 202 by 76 at scale 1 and 101 by 38 at scale 0.5.
            setSize ((int) (202.0f * scale), (int) (76.0f * scale));
        }

        void paint (juce::Graphics& g) override { images.drawEnvelopeBackground (g, scale); }

    private:
        StsResor images;
        float scale;
    };

    // Every picture at its own size (wide ones shrunk to the sheet's width),
    // on a checkerboard so transparency shows, with its file name.
    class ContactSheet : public juce::Component
    {
    public:
        // Calling layout with nullptr only measures and returns the total height, so the size and
        // the painting come from the same routine and cannot disagree.
        ContactSheet() { setSize (sheetWidth, layout (nullptr)); }

        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colour (0xff3a3c40));
            layout (&g);
        }

    private:
        static constexpr int sheetWidth = 1240, gap = 12, labelHeight = 14;

        // A picture shrinks only if it is wider than 1216 (1240 minus two gaps); for example, a
        // 2432-wide picture is drawn at half size. A cell is at least 110 wide even when its
        // picture is narrower, and its height adds 14 for the label. A cell that would cross the
        // right margin starts a new row below the tallest cell so far. An empty table returns 24.
        int layout (juce::Graphics* g) const
        {
            int x = gap, y = gap, rowHeight = 0;

            for (auto& info : Pictures::table)
            {
                const float shrink = juce::jmin (1.0f, (float) (sheetWidth - 2 * gap) / (float) info.width);
                const int w = juce::jmax ((int) ((float) info.width * shrink), 110);
                const int h = (int) ((float) info.height * shrink) + labelHeight;

                if (x + w > sheetWidth - gap)
                {
                    x = gap;
                    y += rowHeight + gap;
                    rowHeight = 0;
                }

                // The drawn area uses the picture's own shrunk width, not w, so the checkerboard
                // covers only the picture while the label gets the full cell width.
                if (g != nullptr)
                    drawCell (*g, info, { x, y, (int) ((float) info.width * shrink), h - labelHeight }, w);

                x += w + gap;
                rowHeight = juce::jmax (rowHeight, h);
            }

            return y + rowHeight + gap;
        }

        static void drawCell (juce::Graphics& g, const PictureInfo& info, juce::Rectangle<int> area, int cellWidth)
        {
            g.fillCheckerBoard (area.toFloat(), 6.0f, 6.0f, juce::Colour (0xff8a8a8a), juce::Colour (0xff6a6a6a));
            g.setOpacity (1.0f);
            g.drawImage (Pictures::get (info.id), area.toFloat());
            g.setColour (juce::Colours::white);
            g.setFont (Fonts::arial (11.0f));
            // The label sits one pixel below the image, 13 pixels high, and is cut with an
            // ellipsis if it is wider than the cell.
            g.drawText (juce::String (info.fileName) + " " + juce::String (info.width) + "x" + juce::String (info.height),
                        area.getX(), area.getBottom() + 1, cellWidth, labelHeight - 1, juce::Justification::centredLeft, true);
        }
    };

    // This bypasses Registrar and appends a name and maker pair to allScenes directly. The maker
    // ignores the context and calls make on every render.
    template <typename Make>
    void add (const juce::String& name, Make make)
    {
        Snapshot::allScenes().push_back ({ name, [make] (Snapshot::Context&) -> std::unique_ptr<juce::Component> { return make(); } });
    }

    // Three kinds, three frames and two scales give 18 knob scenes, named like
    // knob_kind2_frame30_scale050. With the five scenes below, that makes 23 scenes.
    const bool registered = []
    {
        for (int kind = 0; kind < 3; ++kind)
            for (int frame : { 0, 30, 60 })
                for (float scale : { 1.0f, 0.5f })
                    add ("knob_kind" + juce::String (kind) + "_frame" + juce::String (frame) + (scale < 1.0f ? "_scale050" : "_scale100"),
                         [=] { return std::make_unique<KnobScene> (frame, kind, scale); });

        add ("keys_up", [] { return std::make_unique<KeysScene> (false); });
        add ("keys_down", [] { return std::make_unique<KeysScene> (true); });
        add ("envelope_background_scale100", [] { return std::make_unique<EnvelopeScene> (1.0f); });
        add ("envelope_background_scale050", [] { return std::make_unique<EnvelopeScene> (0.5f); });
        add ("pictures_contact_sheet", [] { return std::make_unique<ContactSheet>(); });
        return true;
    }();
}
