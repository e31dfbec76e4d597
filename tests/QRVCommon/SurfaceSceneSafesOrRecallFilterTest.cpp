#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/KVNetTestSystem.h"

#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

using cSurfaceSafes = cSurfaceSceneSafesOrRecallFilter;

cSurfaceSafes ScatteredSurfaceFilter(unsigned seed)
{
    cSurfaceSafes filter;
    std::mt19937 random(seed);
    auto* bytes = reinterpret_cast<unsigned char*>(&filter);
    for (std::size_t i = 0; i < sizeof(filter); ++i)
        bytes[i] = random() % 3 == 0 ? 1 : 0;
    return filter;
}

class SurfaceSceneSafesTest : public ::testing::Test
{
protected:
    QByteArray Written(const cSurfaceSafes& filter)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        buffer << filter;
        return bytes;
    }

    bool Read(QByteArray bytes, cSurfaceSafes& filter, qint64* consumed = nullptr)
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const bool result = ReadSurfaceSceneSafesOrRecallFilter(buffer, filter);
        if (consumed != nullptr)
            *consumed = buffer.pos();
        return result;
    }

    cKVNetTestSystem mSystem{false};
};

TEST_F(SurfaceSceneSafesTest, AnyFlagOfAnyMemberIsSeenAndOrCombinesThem)
{
    const std::vector<std::function<void(cSurfaceSafes&)>> setters = {
        [](cSurfaceSafes& f) { f.mOther.mLinxOutputSampleRate = true; },
        [](cSurfaceSafes& f) { f.mSoftkey[25].mSoftkey = true; },
        [](cSurfaceSafes& f) { f.mMIDIStrip[31].mNameColour = true; },
        [](cSurfaceSafes& f) { f.mPreamp[295].mSafe = true; },
        [](cSurfaceSafes& f) { f.mIPControllers.mController[47] = true; },
        [](cSurfaceSafes& f) { f.mSoftRotary.mRight[2] = true; },
        [](cSurfaceSafes& f) { f.mGPIOController[7].mOutput[7] = true; },
    };
    for (std::size_t i = 0; i < setters.size(); ++i) {
        cSurfaceSafes filter;
        EXPECT_FALSE(filter.AreAnyFiltersSet());
        setters[i](filter);
        EXPECT_TRUE(filter.AreAnyFiltersSet()) << i;
        EXPECT_FALSE(filter == cSurfaceSafes()) << i;
        filter.Reset();
        EXPECT_FALSE(filter.AreAnyFiltersSet()) << i;
    }

    cSurfaceSafes softkey;
    softkey.mSoftkey[2].mSoftkey = true;
    cSurfaceSafes strip;
    strip.mMIDIStrip[1].mNameColour = true;
    softkey.Or(strip);
    cSurfaceSafes expected;
    expected.mSoftkey[2].mSoftkey = true;
    expected.mMIDIStrip[1].mNameColour = true;
    EXPECT_TRUE(softkey == expected);
}

TEST_F(SurfaceSceneSafesTest, TheMessageFormFillsItsBytesFromTheOffsetAndReadsBack)
{
    const cSurfaceSafes sent = ScatteredSurfaceFilter(7);
    cKVNetMessage message(600);
    message.SetDataBufferUBYTE(0xAB, 0);
    message.SetDataBufferUBYTE(0xCD, 577);
    int offset = 1;
    ASSERT_TRUE(sent.AddSceneSafesOrRecallFilterToKVNetMessage(message, offset));
    EXPECT_EQ(offset, 577);
    EXPECT_EQ(message.GetDataBufferUBYTE(0), 0xAB);
    EXPECT_EQ(message.GetDataBufferUBYTE(577), 0xCD);

    cSurfaceSafes received;
    offset = 1;
    ASSERT_TRUE(received.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset));
    EXPECT_EQ(offset, 577);
    EXPECT_TRUE(received == sent);

    // The soft rotaries travel right before left, at 442.
    cKVNetMessage rotaries(576);
    const std::vector<UBYTE> clear(576, 0);
    rotaries.SetDataBufferBytes(clear.data(), 576, 0);
    rotaries.SetDataBufferUBYTE(1, 442);
    offset = 0;
    ASSERT_TRUE(received.GetSceneSafesOrRecallFilterFromKVNetMessage(rotaries, offset));
    cSurfaceSafes rightPageOne;
    rightPageOne.mSoftRotary.mRight[0] = true;
    EXPECT_TRUE(received == rightPageOne);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(SurfaceSceneSafesTest, AMessageTooShortForTheFilterIsRefused)
{
    const cSurfaceSafes before = ScatteredSurfaceFilter(8);
    cSurfaceSafes filter = before;
    cKVNetMessage message(576);
    const std::vector<UBYTE> clear(576, 0);
    message.SetDataBufferBytes(clear.data(), 576, 0);
    int offset = 1;
    EXPECT_FALSE(filter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset));
    EXPECT_FALSE(filter.AddSceneSafesOrRecallFilterToKVNetMessage(message, offset));
    EXPECT_EQ(offset, 1);
    EXPECT_TRUE(filter == before);
    EXPECT_EQ(message.GetDataBufferUBYTE(575), 0);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 2);
}

TEST_F(SurfaceSceneSafesTest, ADefaultFilterIsVersionZerosAndTheEndMarkerAndReadsBack)
{
    const QByteArray bytes = Written(cSurfaceSafes());
    ASSERT_EQ(bytes.size(), 578);
    EXPECT_EQ(bytes[0], 9);
    EXPECT_EQ(bytes.count('\0'), 576);
    EXPECT_EQ(UBYTE(bytes[577]), 0x92);

    const cSurfaceSafes sent = ScatteredSurfaceFilter(9);
    cSurfaceSafes read;
    qint64 consumed = 0;
    EXPECT_TRUE(Read(Written(sent), read, &consumed));
    EXPECT_EQ(consumed, 578);
    EXPECT_TRUE(read == sent);

    // In the file the left soft rotary comes first, and the expander ports follow them.
    cSurfaceSafes one;
    one.mSoftRotary.mLeft[0] = true;
    one.mPreamp[40].mSafe = true;
    const QByteArray layout = Written(one);
    EXPECT_EQ(layout[1 + 186], 1);
    EXPECT_EQ(layout[1 + 192], 1);
}

TEST_F(SurfaceSceneSafesTest, AVersion5FilterSetsEverySoftRotaryPageFromItsOneByte)
{
    QByteArray bytes(1 + 172, '\0');
    bytes[0] = 5;
    bytes[1 + 6] = 1;   // the soft rotary byte, after the illumination
    bytes[1 + 7] = 1;   // output polarity
    bytes[1 + 99] = 1;  // the surface's first input, after the soft keys and MIDI strips
    bytes[1 + 171] = char(0x92);
    cSurfaceSafes filter = ScatteredSurfaceFilter(10);
    ASSERT_TRUE(Read(bytes, filter));

    cSurfaceSafes expected;
    for (int page = 0; page < 3; ++page)
        expected.mSoftRotary.mLeft[page] = expected.mSoftRotary.mRight[page] = true;
    expected.mOther.mOutputPolarity = true;
    expected.mPreamp[0].mSafe = true;
    EXPECT_TRUE(filter == expected) << "the expander port sockets and the GPIO units read clear";
}

TEST_F(SurfaceSceneSafesTest, ABadStreamIsRefusedAndLeavesTheFlags)
{
    const cSurfaceSafes before = ScatteredSurfaceFilter(11);
    const QByteArray good = Written(before);
    QByteArray unknown = good;
    unknown[0] = 10;
    struct sCase
    {
        const char* mName;
        QByteArray mBytes;
        qint64 mConsumed;
        const char* mTrace;
    };
    const sCase cases[] = {
        {"unknown version", unknown, 1, "Invalid Surface Scene Safes Or Recall Filter Version: 10"},
        {"cut short", good.left(300), 300, "Truncated SceneSafesOrRecallFilter"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        mSystem.Log().Clear();
        cSurfaceSafes filter = before;
        qint64 consumed = 0;
        EXPECT_FALSE(Read(c.mBytes, filter, &consumed));
        EXPECT_EQ(consumed, c.mConsumed);
        EXPECT_EQ(mSystem.Log().CountErrors(c.mTrace), 1);
        EXPECT_TRUE(filter == before);
    }

    QByteArray unmarked = good;
    unmarked[577] = 0x86;
    cSurfaceSafes filter;
    EXPECT_FALSE(Read(unmarked, filter));
    EXPECT_EQ(mSystem.Log().CountErrors("Unexpected Surface Scene Safes Data length: 0"), 1);
    EXPECT_TRUE(filter == before);
}

} // namespace
