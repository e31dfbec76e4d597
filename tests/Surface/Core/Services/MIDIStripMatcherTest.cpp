#include "Surface/Core/Services/MasterMIDIStripMatcher.h"
#include "Surface/Core/Services/VariableMIDIRunningStatusFixer.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MIDIStripMatcherTest : public ::testing::Test
{
protected:
    MIDIStripMatcherTest()
    {
        mSystem.DeliverAll();
        for (int identifier : {5, 6})
            AddListener(mSystem, mMatcher, UWORD(cMIDIStripMatcher::kMatchParameter + identifier), mStrip,
                        UWORD(0x1000 + identifier), false);
    }
    void Set(int identifier, std::vector<UBYTE> pattern)
    {
        pattern.insert(pattern.begin(), UBYTE(pattern.size()));
        PostToObject(mSystem, mMatcher, UWORD(cMIDIStripMatcher::kSettingParameter + identifier), pattern);
    }
    void Receive(const std::vector<UBYTE>& bytes)
    {
        for (UBYTE byte : bytes)
            mMatcher.ProcessByte(byte);
        mSystem.DeliverAll();
    }
    std::vector<UWORD> Matched(int identifier) const
    {
        std::vector<UWORD> values;
        for (const cKVNetMessage& message : mStrip.ReceivedWithMethod(UWORD(0x1000 + identifier)))
            values.push_back(message.GetDataBufferUBYTE(0));
        return values;
    }

    cKVNetTestSystem mSystem;
    cMasterMIDIStripMatcher mMatcher;
    cRecordingNetObject mStrip{"Matched Strip", 0x10};
};

TEST_F(MIDIStripMatcherTest, AVariableByteMatchesAnyValueAndReportsIt)
{
    Set(5, {0x91, 0x05, 0xFF});
    Set(6, {0x91, 0x06, 0x40});
    Receive({0x91, 0x05, 0x11, 0x91, 0x05, 0x7F, 0x91, 0x06, 0x40, 0x91, 0x06, 0x41});
    EXPECT_EQ(Matched(5), (std::vector<UWORD>{0x11, 0x7F}));
    EXPECT_EQ(Matched(6), (std::vector<UWORD>{0})) << "a pattern without a variable byte reports 0";
}

TEST_F(MIDIStripMatcherTest, RunningStatusMatchesOnBothSides)
{
    Set(5, {0xB1, 0x05, 0xFF});
    Receive({0xB1, 0x04, 0x10, 0x05, 0x20, 0x05, 0x30});
    EXPECT_EQ(Matched(5), (std::vector<UWORD>{0x20, 0x30}));
    std::vector<UBYTE> expanded;
    cVariableMIDIRunningStatusFixer().FixRunningStatus({0xB1, 0x01, 0xFF, 0x02, 0xFF}, expanded);
    EXPECT_EQ(expanded, (std::vector<UBYTE>{0xB1, 0x01, 0xFF, 0xB1, 0x02, 0xFF}));
}

TEST_F(MIDIStripMatcherTest, ANewSettingReplacesTheOldAndIsToldToLateLinks)
{
    cRecordingNetObject editor("MIDI Strip Editor", 0x10);
    AddListener(mSystem, mMatcher, UWORD(cMIDIStripMatcher::kSettingParameter + 5), editor, 0x1000, false);
    Set(5, {0x91, 0x05, 0xFF});
    EXPECT_EQ(editor.ReceivedWithMethod(0x1000).size(), 1u) << "a setting is passed on";
    Set(5, {0x92, 0x05, 0xFF});
    Receive({0x91, 0x05, 0x11, 0x92, 0x05, 0x22});
    EXPECT_EQ(Matched(5), (std::vector<UWORD>{0x22}));

    cRecordingNetObject late("Late MIDI Strip", 0x10);
    AddListener(mSystem, mMatcher, UWORD(cMIDIStripMatcher::kSettingParameter + 5), late, 0x1000, true);
    ASSERT_EQ(late.ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(0x1000)[0]), (std::vector<UBYTE>{3, 0x92, 0x05, 0xFF}));

    PostToObject(mSystem, mMatcher, UWORD(cMIDIStripMatcher::kSettingParameter + 5), {4, 0x93, 0x05});
    Receive({0x92, 0x05, 0x33});
    EXPECT_EQ(Matched(5), (std::vector<UWORD>{0x22, 0x33})) << "a setting shorter than its length is refused";
}

} // namespace
