/*
 * Feeds byte pieces through one EmulatorWireParser and compares the whole messages it reports with
 * the expected ones. A table of cases covers SysEx split across pieces, real-time bytes inside
 * other messages, running status, and input that must be dropped. Two further tests cover an
 * overlong SysEx and a long run of random bytes.
 */
#include <gtest/gtest.h>
#include "tests/support/EmulatorWireParser.h"

namespace
{
    using Bytes = std::vector<juce::uint8>;

    // One parser sees all pieces in order, so an unfinished message carries over into the next
    // piece; messages are collected in callback order.
    std::vector<Bytes> parse (const std::vector<Bytes>& pieces)
    {
        EmulatorWireParser parser;
        std::vector<Bytes> messages;

        for (const auto& piece : pieces)
            parser.push (piece.data(), (int) piece.size(), [&] (const Bytes& m) { messages.push_back (m); });

        return messages;
    }

    struct ParserCase
    {
        const char* name;
        std::vector<Bytes> pieces;
        std::vector<Bytes> expected;
    };
}

TEST (EmulatorWireParser, CutsTheStreamIntoMessages)
{
    // Real-time bytes such as 0xf8, 0xfa and 0xfc come out at once, ahead of the message they
    // interrupt, and leave both a SysEx and running status intact. A system common byte such as
    // 0xf6 ends running status, so the 0x3c 0x40 after it are dropped. A status byte or a new 0xf0
    // drops an unfinished SysEx, and a message still short when input ends is never reported.
    const std::vector<ParserCase> cases {
        { "whole SysEx", { { 0xf0, 0x01, 0x32, 0x06, 0xf7 } }, { { 0xf0, 0x01, 0x32, 0x06, 0xf7 } } },
        { "SysEx over pieces", { { 0xf0, 0x01 }, { 0x32 }, { 0x05, 0x02, 0x03, 0xf7 } },
          { { 0xf0, 0x01, 0x32, 0x05, 0x02, 0x03, 0xf7 } } },
        { "two messages in one piece", { { 0xf0, 0x01, 0x32, 0x06, 0xf7, 0x90, 0x3c, 0x40 } },
          { { 0xf0, 0x01, 0x32, 0x06, 0xf7 }, { 0x90, 0x3c, 0x40 } } },
        { "real-time inside SysEx comes first", { { 0xf0, 0x01, 0xf8, 0x32 }, { 0xfa, 0x06, 0xf7 } },
          { { 0xf8 }, { 0xfa }, { 0xf0, 0x01, 0x32, 0x06, 0xf7 } } },
        { "real-time inside a channel message", { { 0xb0, 0x63, 0xfc, 0x00 } }, { { 0xfc }, { 0xb0, 0x63, 0x00 } } },
        { "running status", { { 0xb0, 0x63, 0x00, 0x62, 0x05 }, { 0x06, 0x00 } },
          { { 0xb0, 0x63, 0x00 }, { 0xb0, 0x62, 0x05 }, { 0xb0, 0x06, 0x00 } } },
        { "running status survives real-time", { { 0x90, 0x3c, 0x40, 0xf8, 0x3e, 0x41 } },
          { { 0x90, 0x3c, 0x40 }, { 0xf8 }, { 0x90, 0x3e, 0x41 } } },
        { "two-byte messages", { { 0xc3, 0x07, 0x08, 0xd0, 0x40 } }, { { 0xc3, 0x07 }, { 0xc3, 0x08 }, { 0xd0, 0x40 } } },
        { "song position", { { 0xf2, 0x05 }, { 0x00, 0xfb } }, { { 0xf2, 0x05, 0x00 }, { 0xfb } } },
        { "system common ends running status", { { 0x90, 0x3c, 0x40, 0xf6, 0x3c, 0x40 } }, { { 0x90, 0x3c, 0x40 }, { 0xf6 } } },
        { "status byte drops an unfinished SysEx", { { 0xf0, 0x01, 0x32, 0x90, 0x3c, 0x40 } }, { { 0x90, 0x3c, 0x40 } } },
        { "new SysEx drops an unfinished one", { { 0xf0, 0x01, 0x32 }, { 0xf0, 0x01, 0x32, 0x0e, 0xf7 } },
          { { 0xf0, 0x01, 0x32, 0x0e, 0xf7 } } },
        { "stray F7 and data without status", { { 0xf7, 0x10, 0x20, 0x90, 0x3c, 0x40 } }, { { 0x90, 0x3c, 0x40 } } },
        { "short channel message left open", { { 0x90, 0x3c } }, {} },
        { "empty piece", { {} }, {} },
    };

    for (const auto& c : cases)
        EXPECT_EQ (parse (c.pieces), c.expected) << c.name;
}

TEST (EmulatorWireParser, DropsOverlongSysExAndRecovers)
{
    // maxSysExSize + 10 bytes framed by 0xf0 and 0xf7 with 0x11 in between, so only its length
    // disqualifies it.
    Bytes tooLong (EmulatorWireParser::maxSysExSize + 10, 0x11);
    tooLong.front() = 0xf0;
    tooLong.back() = 0xf7;

    const auto messages = parse ({ tooLong, { 0xf0, 0x01, 0x32, 0x06, 0xf7 } });

    // The overlong message is dropped, and the SysEx after it still comes through whole.
    EXPECT_EQ (messages, (std::vector<Bytes> { { 0xf0, 0x01, 0x32, 0x06, 0xf7 } }));
}

TEST (EmulatorWireParser, SurvivesRandomBytes)
{
    juce::Random random (3);
    EmulatorWireParser parser;

    // 2000 pieces of 0 to 299 random bytes, all through the same parser, so its state carries
    // across pieces.
    for (int n = 0; n < 2000; ++n)
    {
        Bytes piece ((size_t) random.nextInt (300));

        for (auto& b : piece)
            b = (juce::uint8) random.nextInt (256);

        parser.push (piece.data(), (int) piece.size(), [] (const Bytes& m)
        {
            // Whatever the input, each reported message is non-empty, starts with a status byte
            // and fits within maxSysExSize.
            ASSERT_FALSE (m.empty());
            ASSERT_GE (m[0], 0x80);
            ASSERT_LE (m.size(), EmulatorWireParser::maxSysExSize);
        });
    }
}
