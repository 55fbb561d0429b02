/*
 * Lists every embedded picture by id and pairs each id with its file name and its expected pixel
 * size. Drawing code looks up decoded pictures through Pictures::get and draws them through source
 * and destination rectangles. Many of those rectangles are literals that match the sizes in the
 * table, so a picture of a different size would draw cropped or stretched. The table must hold
 * exactly one row per id, in enum order, and a compile-time check enforces the count. Decoding
 * happens once per process, and every caller gets the same pixels.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

// Every embedded picture of the plug-in. The sizes are binding: controls draw
// through source rectangles measured on these pictures.
enum class PictureId
{
    // buttons, switches, check boxes
    buttonFace16, buttonFace18, buttonFace20, buttonFace22,
    switchLed,
    checkOn, checkOff, checkPressed,
    // program grid
    gridRow, gridThumb,
    // location display, rate slider, zoom grip
    digitStrip, locationBackground,
    rateSlider, rateSliderLit,
    zoomGrip, zoomGripSmall,
    // parameter controls
    parameterButtonA, parameterLeds,
    // image set
    knobStrip, knobScale0, knobScale1, knobScale2,
    // StsResor draws the envelope background at 202 x 76 times the scale, which matches this
    // picture's row.
    envelopeBackground,
    // The key pictures are drawn whole into 25 x 152 (white) and 16 x 100 (black) times the scale,
    // and PianoPad lays keys out with the same numbers, so resizing these pictures means changing
    // those literals as well.
    whiteKey, whiteKeyDown, blackKey, blackKeyDown,
    // keyboard panel, toolbar and edit bar
    wheelWell, panelStrip, velocityBox, wheelStrip, octaveMap,
    // scroll bars
    horScroll, verScroll,
    // front panel and edit bar
    parameterButtonB, parameterButtonC,
    modelBadge5, modelBadge10, lcdBackground,
    // global settings
    globalValueBox, globalSwitch, closeBox,
    // about box
    aboutDorizar5, aboutDorizar10,
    // librarian
    captionButtons, libButtonBody, libButtonCap, listThumb,

    // Must stay the last enumerator: its value is the number of pictures, and the static_assert
    // below compares the table length with it.
    numPictures
};

// One table row: the id the row belongs to, the picture's file and the size the drawing code
// assumes for it.
struct PictureInfo
{
    // Repeats the row's position as an id so that a row placed out of order can be noticed when
    // reading the table.
    PictureId id;
    const char* fileName;   // under resources/pictures
    // Pixel size the file is expected to have; StsResor, KeyBrd and OctaveKeyClass also hard-code
    // several of these sizes in their draw calls.
    int width, height;
};

namespace Pictures
{
    // One row per picture, in the order of PictureId.
    inline constexpr PictureInfo table[] =
    {
        { PictureId::buttonFace16,       "button_face_16.png",        100,  16 },
        { PictureId::buttonFace18,       "button_face_18.png",        100,  18 },
        { PictureId::buttonFace20,       "button_face_20.png",        100,  20 },
        { PictureId::buttonFace22,       "button_face_22.png",        100,  22 },
        { PictureId::switchLed,          "switch_led.png",             28,   9 },
        { PictureId::checkOn,            "check_on.png",               20,  11 },
        { PictureId::checkOff,           "check_off.png",              20,  11 },
        { PictureId::checkPressed,       "check_pressed.png",          20,  11 },
        { PictureId::gridRow,            "grid_row.png",              240,  62 },
        { PictureId::gridThumb,          "grid_thumb.png",             14,  31 },
        { PictureId::digitStrip,         "digit_strip.png",            24, 349 },
        { PictureId::locationBackground, "location_background.png",   160,  79 },
        { PictureId::rateSlider,         "rate_slider.png",           200,  18 },
        { PictureId::rateSliderLit,      "rate_slider_lit.png",       200,  18 },
        { PictureId::zoomGrip,           "zoom_grip.png",              50,  14 },
        { PictureId::zoomGripSmall,      "zoom_grip_small.png",        14,  14 },
        { PictureId::parameterButtonA,   "parameter_button_a.png",     52,  70 },
        { PictureId::parameterLeds,      "parameter_leds.png",         30,  30 },
        { PictureId::knobStrip,          "knob_strip.png",           3655,  55 },
        { PictureId::knobScale0,         "knob_scale_0.png",           80,  80 },
        { PictureId::knobScale1,         "knob_scale_1.png",           80,  80 },
        { PictureId::knobScale2,         "knob_scale_2.png",           80,  80 },
        { PictureId::envelopeBackground, "envelope_background.png",   202,  76 },
        { PictureId::whiteKey,           "white_key.png",              25, 152 },
        { PictureId::whiteKeyDown,       "white_key_down.png",         25, 152 },
        { PictureId::blackKey,           "black_key.png",              16, 100 },
        { PictureId::blackKeyDown,       "black_key_down.png",         16, 100 },
        { PictureId::wheelWell,          "wheel_well.png",             81, 206 },
        { PictureId::panelStrip,         "panel_strip.png",          2180, 184 },
        { PictureId::velocityBox,        "velocity_box.png",           27,  13 },
        { PictureId::wheelStrip,         "wheel_strip.png",          1888, 200 },
        { PictureId::octaveMap,          "octave_map.png",            269,  18 },
        { PictureId::horScroll,          "hor_scroll.png",            153,  18 },
        { PictureId::verScroll,          "ver_scroll.png",             16, 153 },
        { PictureId::parameterButtonB,   "parameter_button_b.png",     52,  70 },
        { PictureId::parameterButtonC,   "parameter_button_c.png",     52,  70 },
        { PictureId::modelBadge5,        "model_badge_5.png",         300,  60 },
        { PictureId::modelBadge10,       "model_badge_10.png",        300,  60 },
        { PictureId::lcdBackground,      "lcd_background.png",        238,  64 },
        { PictureId::globalValueBox,     "global_value_box.png",      200,  18 },
        { PictureId::globalSwitch,       "global_switch.png",          40,  12 },
        { PictureId::closeBox,           "close_box.png",              30,  30 },
        { PictureId::aboutDorizar5,      "about_dorizar_5.png",       512, 400 },
        { PictureId::aboutDorizar10,     "about_dorizar_10.png",      512, 400 },
        { PictureId::captionButtons,     "caption_buttons.png",        54,  30 },
        { PictureId::libButtonBody,      "lib_button_body.png",       200,  48 },
        { PictureId::libButtonCap,       "lib_button_cap.png",         10,  48 },
        { PictureId::listThumb,          "list_thumb.png",             25,  43 },
    };

    // Catches a missing or extra row but not a row whose id sits at the wrong position, so keep
    // each row's id matching its index.
    static_assert (std::size (table) == (size_t) PictureId::numPictures, "one row per picture");

    const PictureInfo& info (PictureId id);

    // The decoded picture, decoded once per process and shared (copies of a
    // juce::Image share their pixels). An empty image when the data is missing
    // or does not decode. Safe from any thread.
    juce::Image get (PictureId id);
}
