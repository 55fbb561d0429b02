#pragma once

// The codes that name program parameters and controller values between the
// device model and the host: 0-99 program byte n of the edit buffer, 100 the
// program number, then controllers, poly aftertouch, pitch bend and pressure.
namespace ParameterCode
{
    constexpr int programNumber = 100;
    constexpr int firstController = 159;
    constexpr int firstAftertouch = 287;
    constexpr int pitchBend = 415;
    constexpr int channelPressure = 416;
}
