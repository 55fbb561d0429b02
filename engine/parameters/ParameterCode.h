#pragma once

// The integer codes shared by the device model, the host-parameter queue and the
// processor: 0-99 program parameters, then the program number, controllers,
// poly aftertouch, pitch bend and channel pressure.
namespace ParameterCode
{
    constexpr int programNumber = 100;
    constexpr int firstController = 159;
    constexpr int firstAftertouch = 287;
    constexpr int pitchBend = 415;
    constexpr int channelPressure = 416;
    constexpr int skippedFrom = 1000;
}
