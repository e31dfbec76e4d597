#include "QRVCommon/MIDIMessageParser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using tMessages = std::vector<std::vector<UBYTE>>;

tMessages ParseInChunks(const std::vector<UBYTE>& stream, size_t chunkSize)
{
    cMIDIMessageParser parser;
    tMessages messages;
    for (size_t start = 0; start < stream.size(); start += chunkSize) {
        const size_t count = std::min(chunkSize, stream.size() - start);
        parser.Parse(stream.data() + start, count, [&](const UBYTE* bytes, UWORD length) {
            messages.emplace_back(bytes, bytes + length);
        });
    }
    return messages;
}

struct sParserCase
{
    const char* mName;
    std::vector<UBYTE> mStream;
    tMessages mExpected;
};

void PrintTo(const sParserCase& testCase, std::ostream* out)
{
    *out << testCase.mName;
}

class MIDIMessageParserTest : public ::testing::TestWithParam<sParserCase>
{
};

TEST_P(MIDIMessageParserTest, CutsTheSameMessagesWhateverTheStreamIsCutInto)
{
    const sParserCase& testCase = GetParam();
    for (size_t chunkSize : {size_t(1), size_t(2), size_t(3), size_t(1024)})
        EXPECT_EQ(ParseInChunks(testCase.mStream, chunkSize), testCase.mExpected) << "chunks of " << chunkSize;
}

INSTANTIATE_TEST_SUITE_P(
    Streams, MIDIMessageParserTest,
    ::testing::Values(
        sParserCase{"RunningStatus", {0x9B, 5, 100, 5, 0, 0xC0, 1, 2}, {{0x9B, 5, 100}, {0x9B, 5, 0}, {0xC0, 1}, {0xC0, 2}}},
        sParserCase{"RealTimeInsideAMessage", {0xB0, 0xF8, 99, 0xFA, 3}, {{0xF8}, {0xFA}, {0xB0, 99, 3}}},
        sParserCase{"SysExUntilItsEnd", {0xF0, 0x7D, 1, 0xF8, 2, 0xF7, 0x90, 1, 2}, {{0xF8}, {0xF0, 0x7D, 1, 2, 0xF7}, {0x90, 1, 2}}},
        sParserCase{"SystemCommonEndsRunningStatus", {0x90, 1, 2, 0xF2, 3, 4, 5, 6, 0xF6}, {{0x90, 1, 2}, {0xF2, 3, 4}, {0xF6}}},
        sParserCase{"StrayDataAndEnds", {1, 2, 0xF7, 0x80, 0xB0, 7, 8}, {{0xB0, 7, 8}}},
        sParserCase{"SysExCutShortByAStatus", {0xF0, 1, 2, 0x90, 3, 4}, {{0x90, 3, 4}}}),
    [](const ::testing::TestParamInfo<sParserCase>& info) { return std::string(info.param.mName); });

TEST(MIDIMessageParser, DropsASysExThatNeverEndsWithinItsBound)
{
    std::vector<UBYTE> stream = {0xF0};
    stream.insert(stream.end(), cMIDIMessageParser::kMaximumSysExLength + 10, 0x11);
    stream.insert(stream.end(), {0xF7, 0x9B, 5, 100});
    EXPECT_EQ(ParseInChunks(stream, 100), (tMessages{{0x9B, 5, 100}}));
}

} // namespace
