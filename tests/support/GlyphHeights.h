#pragma once

#include <juce_graphics/juce_graphics.h>
#include <limits>

// A software renderer that notes the height, in pixels, of every glyph it draws.
class GlyphHeights : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit GlyphHeights (const juce::Image& image) : juce::LowLevelGraphicsSoftwareRenderer (image) {}

    void drawGlyph (int glyphNumber, const juce::AffineTransform& t) override
    {
        smallest = std::min (smallest, getFont().getHeight() * getPhysicalPixelScaleFactor());
        ++glyphs;
        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, t);
    }

    struct Drawn { float smallest; int glyphs; };

    float smallest = std::numeric_limits<float>::max();
    int glyphs = 0;
};
