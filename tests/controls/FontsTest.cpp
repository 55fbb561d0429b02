/*
 * Checks the Fonts helpers that hand out Arial and Arial Black. Where the system lacks Arial, the
 * carried Liberation Sans faces are used in their place. Drawn captions must stay inside their
 * box, and bold faces must measure wider than regular ones. renderCaption rasterises a caption and
 * sorts the dark pixels by whether they fall inside the text area.
 */
#include "controls/look/Fonts.h"

#include <gtest/gtest.h>

namespace
{
    // Draws the caption dark on light into a 120 x 24 box and counts the
    // pixels the text darkened inside and outside its centred area.
    struct Inked { int inside = 0, outside = 0; };

    Inked renderCaption (const juce::Font& font, const juce::String& text, juce::Rectangle<int> textArea)
    {
        // The final true clears the new image, and the white fill then sets a known background
        // before drawing.
        juce::Image canvas (juce::Image::RGB, 120, 24, true);
        {
            juce::Graphics g (canvas);
            g.fillAll (juce::Colours::white);
            g.setColour (juce::Colours::black);
            g.setFont (font);
            g.drawText (text, textArea, juce::Justification::centred, false);
        }

        Inked inked;
        for (int y = 0; y < canvas.getHeight(); ++y)
            for (int x = 0; x < canvas.getWidth(); ++x)
                if (canvas.getPixelAt (x, y).getBrightness() < 0.5f)
                    (textArea.contains (x, y) ? inked.inside : inked.outside)++;
        return inked;
    }
}

TEST (Fonts, WithoutArialTheCarriedLiberationSansStandsIn)
{
    const bool systemArial = juce::Font::findAllTypefaceNames().contains ("Arial");
    // The carried faces are in use exactly when the system has no Arial.
    EXPECT_EQ (Fonts::usesCarriedFaces(), ! systemArial);

    if (systemArial)
        GTEST_SKIP() << "this system has Arial";

    EXPECT_EQ (Fonts::arial (12.0f).getTypefacePtr()->getName(), "Liberation Sans");
    EXPECT_EQ (Fonts::arial (12.0f, juce::Font::bold).getTypefacePtr()->getStyle(), "Bold");
    EXPECT_EQ (Fonts::arial (12.0f).getTypefacePtr()->getStyle(), "Regular");
    EXPECT_EQ (Fonts::arialBlack (11.0f).getTypefacePtr()->getStyle(), "Bold");
    // The same typeface object is returned at both sizes, so the face is built once and shared.
    EXPECT_EQ (Fonts::arial (12.0f).getTypefacePtr(), Fonts::arial (16.0f).getTypefacePtr());   // made once
}

TEST (Fonts, CaptionsAreDrawnWhereTheTextShouldBe)
{
    struct Case { juce::Font font; const char* text; float height; };
    const Case cases[] = {
        { Fonts::arial (12.0f), "Cancel", 12.0f },
        { Fonts::arial (14.0f, juce::Font::bold), "OK", 14.0f },
        { Fonts::arialBlack (11.0f), "POLY MODE", 11.0f },
    };

    for (auto& [font, text, height] : cases)
    {
        SCOPED_TRACE (text);
        EXPECT_FLOAT_EQ (font.getHeight(), height);
        const auto inked = renderCaption (font, text, { 10, 2, 100, 20 });
        // More than 15 dark pixels inside shows that text was drawn. None outside shows it was
        // neither clipped off nor placed elsewhere.
        EXPECT_GT (inked.inside, 15);
        EXPECT_EQ (inked.outside, 0);
    }
}

TEST (Fonts, BoldIsWiderAndHeightsAreKept)
{
    EXPECT_FLOAT_EQ (Fonts::arial (13.0f).getHeight(), 13.0f);
    EXPECT_FLOAT_EQ (Fonts::arialBlack (9.0f).getHeight(), 9.0f);
    // Bold must differ in metrics, not only in name.
    EXPECT_GT (Fonts::arial (12.0f, juce::Font::bold).getStringWidthFloat ("CANCEL"),
               Fonts::arial (12.0f).getStringWidthFloat ("CANCEL"));

    // Arial's metrics: "Cancel" at height 12 is about 33 px wide.
    EXPECT_NEAR (Fonts::arial (12.0f).getStringWidthFloat ("Cancel"), 33.0f, 4.0f);
}
