/*
 * Owns the 65 keys and the overlay that receives all mouse input. layout positions the white keys
 * first, then the black keys over them. It also sets the hit edges that KeyOverlay uses, and puts
 * the overlay on top.
 */
#include "controls/keyboard/PianoPad.h"
#include "controls/keyboard/KeyboardMath.h"
#include "controls/parameters/Scaled.h"

PianoPad::PianoPad (MidiCntrState* deviceModel)
    : device (deviceModel)
{
    setOpaque (true);
    juce::Array<PianoKey*> inOrder;

    for (int i = 0; i < KeyboardMath::numKeys; ++i)
    {
        // The plain-pointer array handed to the overlay; the keys themselves are owned by the keys
        // array.
        inOrder.add (keys.add (new PianoKey (device, i)));
        addAndMakeVisible (keys.getLast());
    }

    overlay.setKeys (inOrder);
    addAndMakeVisible (overlay);
}

PianoPad::~PianoPad()
{
    // Ends any sounding note before the keys are destroyed.
    releaseAllKeys();
}

void PianoPad::layout (float s)
{
    scale = s;
    const auto whiteWidth = Scaled::px (s, 25.0f);
    setBounds (Scaled::px (s, 232.0f), Scaled::px (s, 20.0f), KeyboardMath::numWhiteKeys * whiteWidth, Scaled::px (s, 151.0f));

    int x = 0;

    for (auto* key : keys)
    {
        key->setScale (s);

        if (key->isBlack())
            continue;

        key->setLayout ({ x, 0, whiteWidth, Scaled::px (s, 152.0f) });
        key->hitEdge = x;
        key->hitWidth = whiteWidth;
        x += whiteWidth;
    }

    const auto blackWidth = Scaled::px (s, 16.0f);

    for (int i = 0; i < keys.size(); ++i)
    {
        auto* key = keys[i];

        if (! key->isBlack())
            continue;

        // Octave offset plus the scaled in-octave offset: key 13 at scale 1 gives 25 x 7 + 15 =
        // 190.
        const auto bx = (int) ((float) (whiteWidth * (i / KeyboardMath::semitonesPerOctave) * 7)
                               + (float) KeyboardMath::blackKeyOffset (i) * s);
        key->setLayout ({ bx, 0, blackWidth, Scaled::px (s, 100.0f) });
        key->hitEdge = bx;
        key->hitWidth = blackWidth;

        // Moves the next white key's hit edge past the black key: 190 + 16 + 2 = 208. An
        // OwnedArray index past the end yields nullptr.
        if (auto* next = keys[i + 1])
            next->hitEdge = (int) ((float) (bx + blackWidth) + 2.0f * s);

        key->toFront (false);
    }

    overlay.setBounds (0, 0, getWidth(), Scaled::px (s, 152.0f));
    // Keeps the overlay above the black keys so that it receives every press.
    overlay.toFront (false);
}

void PianoPad::releaseAllKeys()
{
    for (auto* key : keys)
        key->release();
}

void PianoPad::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff111111));
}
