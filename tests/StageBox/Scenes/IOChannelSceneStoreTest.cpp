#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Hardware/AnalogueInputDriverBase.h"
#include "StageBox/Core/Hardware/IOChannelDriverBase.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// A preamp record: version 1, gain (big-endian, 1/256 dB), pad, phantom power.
tBytes PreampRecord(SWORD gain, UBYTE pad, UBYTE phantomPower, UBYTE version = 1)
{
    return {version, UBYTE(UWORD(gain) >> 8), UBYTE(gain & 0xFF), pad, phantomPower};
}

class IOChannelSceneStoreTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem;
    cRecordingEventLogger mLog;
    cAnalogueInputDriverBase mPreamps{"Test Preamp, Number %02d", 2};
    cIOChannelDriverBase mOutputs{"Test Digital Output, Number %02d", 2, 1};
    cRecordingNetObject mClient{"Test Scene Client", 0x20};

    cIOChannelNetObject& Preamp() { return *mPreamps.GetChannel(0); }
    cIOChannelNetObject& Output() { return *mOutputs.GetChannel(0); }
    std::pair<UWORD, tBytes> Ask(cIOChannelNetObject& channel, UWORD method, const tBytes& payload = {})
    {
        return LastReplyOf(RequestFromObject(mSystem, channel, method, payload, mClient));
    }
};

// What is stored comes back on the gain, pad and phantom links, and a store reads it again.
TEST_F(IOChannelSceneStoreTest, PreampRecordAppliesToItsLinksAndStoresBack)
{
    AddListener(mSystem, Preamp(), 0x1001, mClient, 0x1001, false);
    AddListener(mSystem, Preamp(), 0x1004, mClient, 0x1004, false);
    PostToObject(mSystem, Preamp(), M_ALL_SET_CURRENT_STORE, PreampRecord(10240, 1, 0));
    const std::vector<cKVNetMessage> gains = mClient.ReceivedWithMethod(0x1001);
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].GetDataBufferUWORD(0), GainToUWORD(10240));
    ASSERT_EQ(mClient.ReceivedWithMethod(0x1004).size(), 1u);
    EXPECT_EQ(PayloadOf(mClient.ReceivedWithMethod(0x1004)[0]), tBytes{1});
    EXPECT_EQ(Preamp().GetValue(cIOChannelNetObject::kGainNoTrackingParameter), GainToUWORD(10240));

    EXPECT_EQ(Ask(Preamp(), M_ALL_GET_CURRENT_STORE), std::make_pair(UWORD(M_REPLY_OK), PreampRecord(10240, 1, 0)));

    // A gain set from the surface is what the next store holds.
    SendParameterBytes(mSystem, Preamp(), 0x1001, {UBYTE(GainToUWORD(7680) >> 8), UBYTE(GainToUWORD(7680))});
    EXPECT_EQ(Ask(Preamp(), M_ALL_GET_CURRENT_STORE).second, PreampRecord(7680, 1, 0));

    PostToObject(mSystem, Preamp(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(Ask(Preamp(), M_ALL_GET_CURRENT_STORE).second, PreampRecord(6912, 0, 0));
}

TEST_F(IOChannelSceneStoreTest, BadRecordsChangeNothing)
{
    PostToObject(mSystem, Preamp(), M_ALL_SET_CURRENT_STORE, PreampRecord(10240, 1, 1));
    struct sCase
    {
        cIOChannelNetObject* mChannel;
        tBytes mRecord;
        const char* mError;
    };
    const sCase cases[] = {
        {&Preamp(), PreampRecord(2560, 0, 0, 0), "Mismatched version numbers"},
        {&Preamp(), {1, 0x0A, 0x00, 0}, "status record too short"},
        {&Output(), {2, 3}, "Mismatched version numbers"},
        {&Output(), {1}, "status record too short"},
    };
    for (const sCase& c : cases) {
        mLog.Clear();
        PostToObject(mSystem, *c.mChannel, M_ALL_SET_CURRENT_STORE, c.mRecord);
        EXPECT_EQ(mLog.CountErrors(c.mError), 1) << c.mError;
    }
    EXPECT_EQ(Ask(Preamp(), M_ALL_GET_CURRENT_STORE).second, PreampRecord(10240, 1, 1));
    EXPECT_EQ(Ask(Output(), M_ALL_GET_CURRENT_STORE).second, (tBytes{1, 0}));
}

// A safed channel keeps its value through a recall, but a direct set still applies.
TEST_F(IOChannelSceneStoreTest, RecallFilterHoldsOnlyTheIfNotSafedRecall)
{
    mOutputs.SetRecallFilter(0, true);
    EXPECT_TRUE(mOutputs.GetRecallFilter(0));
    EXPECT_FALSE(mOutputs.GetRecallFilter(1));
    PostToObject(mSystem, Output(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 2});
    PostToObject(mSystem, *mOutputs.GetChannel(1), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 2});
    EXPECT_EQ(Output().GetValue(0), 0);
    EXPECT_EQ(mOutputs.GetChannel(1)->GetValue(0), 2);
    PostToObject(mSystem, Output(), M_ALL_SET_CURRENT_STORE, {1, 3});
    EXPECT_EQ(Ask(Output(), M_ALL_GET_CURRENT_STORE).second, (tBytes{1, 3}));

    mLog.Clear();
    mOutputs.SetRecallFilter(2, true);
    EXPECT_EQ(mLog.CountErrors("out of range"), 1);
}

// Scene updates: tracked channels answer only once changed, and a relative update moves the gain
// by the difference of the two records within 5 to 60 dB.
TEST_F(IOChannelSceneStoreTest, TrackedAndRelativeUpdates)
{
    PostToObject(mSystem, Preamp(), M_ALL_SET_CURRENT_STORE, PreampRecord(14080, 0, 1));
    PostToObject(mSystem, Preamp(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(Ask(Preamp(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);
    tBytes relative = PreampRecord(5120, 0, 0);
    const tBytes later = PreampRecord(7680, 0, 0);
    relative.insert(relative.end(), later.begin(), later.end());
    EXPECT_EQ(Ask(Preamp(), M_ALL_RELATIVE_UPDATE_CURRENT_STORE, relative).first, M_REPLY_FAIL);

    SendParameterBytes(mSystem, Preamp(), 0x1003, {1});
    EXPECT_EQ(Ask(Preamp(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE),
              std::make_pair(UWORD(M_REPLY_OK), PreampRecord(14080, 0, 1)));
    EXPECT_EQ(Ask(Preamp(), M_ALL_RELATIVE_UPDATE_CURRENT_STORE, relative),
              std::make_pair(UWORD(M_REPLY_OK), PreampRecord(15360, 0, 1)));
    EXPECT_EQ(Ask(Preamp(), M_ALL_RELATIVE_UPDATE_CURRENT_STORE, {1, 0, 0}).first, M_REPLY_FAIL);
    // Nothing of an update is applied.
    EXPECT_EQ(Ask(Preamp(), M_ALL_GET_CURRENT_STORE).second, PreampRecord(14080, 0, 1));
}

} // namespace
