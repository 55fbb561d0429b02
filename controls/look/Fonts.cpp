#include "controls/look/Fonts.h"
#include "FontData.h"

// "Arial" and "Arial Black" are the system's own where it lists them. Elsewhere
// they become Liberation Sans (regular and bold), metric-compatible with Arial
// and carried in the plug-in, so no text is ever drawn in a missing face.
namespace
{
    struct FontFaces
    {
        bool systemArial = false;
        bool systemArialBlack = false;
        juce::Typeface::Ptr regular, bold;
    };

    juce::Typeface::Ptr embedded (const char* data, int size)
    {
        return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
    }

    const FontFaces& faces()
    {
        static const FontFaces instance = []
        {
            FontFaces f;
            const auto names = juce::Font::findAllTypefaceNames();
            f.systemArial = names.contains ("Arial");
            f.systemArialBlack = names.contains ("Arial Black");
            f.regular = embedded (FontData::LiberationSansRegular_ttf, FontData::LiberationSansRegular_ttfSize);
            f.bold = embedded (FontData::LiberationSansBold_ttf, FontData::LiberationSansBold_ttfSize);
            return f;
        }();

        return instance;
    }

    juce::Font carried (const juce::Typeface::Ptr& face, float height, int styleFlags)
    {
        juce::Font font (face);
        font.setHeight (height);
        font.setUnderline ((styleFlags & juce::Font::underlined) != 0);
        return font;
    }
}

juce::Font Fonts::arial (float height, int styleFlags)
{
    const auto& f = faces();

    if (f.systemArial)
        return juce::Font ("Arial", height, styleFlags);

    return carried ((styleFlags & juce::Font::bold) != 0 ? f.bold : f.regular, height, styleFlags);
}

juce::Font Fonts::arialBlack (float height)
{
    const auto& f = faces();

    if (f.systemArialBlack)
        return juce::Font ("Arial Black", height, juce::Font::plain);

    return carried (f.bold, height, juce::Font::plain);
}

bool Fonts::usesCarriedFaces()
{
    return ! faces().systemArial;
}
