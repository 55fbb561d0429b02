#include "controls/look/Fonts.h"
#include "FontData.h"

// "Arial" and "Arial Black" are the system's own where it lists them. Elsewhere
// they become Liberation Sans (regular and bold), metric-compatible with Arial
// and carried in the plug-in, so no text is ever drawn in a missing face.
namespace
{
    // Made on first use, released at the framework's shutdown with the glyphs
    // the faces have cached.
    class FontFaces : public juce::DeletedAtShutdown
    {
    public:
        FontFaces()
        {
            const auto names = juce::Font::findAllTypefaceNames();
            systemArial = names.contains ("Arial");
            systemArialBlack = names.contains ("Arial Black");
            regular = embedded (FontData::LiberationSansRegular_ttf, FontData::LiberationSansRegular_ttfSize);
            bold = embedded (FontData::LiberationSansBold_ttf, FontData::LiberationSansBold_ttfSize);
        }

        ~FontFaces() override { clearSingletonInstance(); }

        JUCE_DECLARE_SINGLETON (FontFaces, false)

        bool systemArial = false;
        bool systemArialBlack = false;
        juce::Typeface::Ptr regular, bold;

    private:
        static juce::Typeface::Ptr embedded (const char* data, int size)
        {
            return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
        }
    };

    JUCE_IMPLEMENT_SINGLETON (FontFaces)

    const FontFaces& faces()
    {
        return *FontFaces::getInstance();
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
