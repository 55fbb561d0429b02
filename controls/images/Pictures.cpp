#include "controls/images/Pictures.h"

const PictureInfo& Pictures::info (PictureId id)
{
    return table[(size_t) id];
}

juce::Image Pictures::get (PictureId)
{
    return {};   // the embedded pictures are not generated yet
}
