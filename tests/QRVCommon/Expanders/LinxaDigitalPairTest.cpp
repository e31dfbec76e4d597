#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/Expanders/DigitalInputDriverBase.h"
#include "QRVCommon/Expanders/DigitalOutputDriverBase.h"
#include "QRVCommon/Expanders/LinxaDigitalInput.h"
#include "QRVCommon/Expanders/LinxaDigitalOutput.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;
using tCall = std::pair<UWORD, int>;

// One pair of each kind on a driver that records what reaches the hardware.
class cRecordingPairDriver : public cDigitalInputDriverBase, public cDigitalOutputDriverBase
{
public:
    void SetSRCBypass(UWORD pair, bool bypass) override { mBypassCalls.emplace_back(pair, bypass ? 1 : 0); }
    void SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate) override { mRateCalls.emplace_back(pair, int(rate)); }
    cLinxaDigitalInput* GetLinxaDigitalInput(UWORD pair) const override { return pair == 0 ? mInput : nullptr; }
    cLinxaDigitalOutput* GetLinxaDigitalOutput(UWORD pair) const override { return pair == 0 ? mOutput : nullptr; }

    std::vector<tCall> mBypassCalls;
    std::vector<tCall> mRateCalls;
    cLinxaDigitalInput* mInput = nullptr;
    cLinxaDigitalOutput* mOutput = nullptr;
};

class LinxaDigitalPairTest : public ::testing::Test
{
protected:
    LinxaDigitalPairTest() { Build(); }

    ~LinxaDigitalPairTest() override
    {
        mInput.reset();
        mOutput.reset();
        mSystem.DeliverAll();
    }

    // Builds both objects again on the same storage file, as a restart does.
    void Build()
    {
        mInput.reset();
        mOutput.reset();
        mSystem.DeliverAll();
        mStorage.reset();
        mDriver.mBypassCalls.clear();
        mDriver.mRateCalls.clear();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x1000, false, true);
        mInput = std::make_unique<cLinxaDigitalInput>(*mStorage, &mDriver, 7, "Test Digital Input, Number 08");
        mOutput = std::make_unique<cLinxaDigitalOutput>(*mStorage, &mDriver, 9, "Test Digital Output, Number 10");
        mDriver.mInput = mInput.get();
        mDriver.mOutput = mOutput.get();
        mSystem.DeliverAll();
    }

    std::pair<UWORD, tBytes> Ask(cNetObject& object, UWORD method, const tBytes& payload = {})
    {
        return LastReplyOf(RequestFromObject(mSystem, object, method, payload, mClient));
    }
    tBytes Record(cNetObject& object) { return Ask(object, M_ALL_GET_CURRENT_STORE).second; }

    cKVNetTestSystem mSystem;
    cRecordingEventLogger mLog;
    cTemporaryStorageFile mFile;
    cRecordingPairDriver mDriver;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cLinxaDigitalInput> mInput;
    std::unique_ptr<cLinxaDigitalOutput> mOutput;
    cRecordingNetObject mClient{"Test Scene Client", 0x10};
};

// Bypass off and rate 3 on fresh storage, applied at construction; what was set survives a restart.
TEST_F(LinxaDigitalPairTest, StoredValuesReachTheDriverAtConstruction)
{
    EXPECT_EQ(mDriver.mBypassCalls, (std::vector<tCall>{{7, 0}}));
    EXPECT_EQ(mDriver.mRateCalls, (std::vector<tCall>{{9, 3}}));
    EXPECT_EQ(Record(*mInput), (tBytes{1, 0}));
    EXPECT_EQ(Record(*mOutput), (tBytes{1, 3}));

    SendParameterBytes(mSystem, *mInput, 0x1000, {5});
    SendParameterBytes(mSystem, *mOutput, 0x1000, {1});
    EXPECT_EQ(mDriver.mBypassCalls.back(), tCall(7, 1));
    EXPECT_EQ(mDriver.mRateCalls.back(), tCall(9, 1));

    Build();
    EXPECT_EQ(mDriver.mBypassCalls, (std::vector<tCall>{{7, 1}}));
    EXPECT_EQ(mDriver.mRateCalls, (std::vector<tCall>{{9, 1}}));
    EXPECT_EQ(Record(*mInput), (tBytes{1, 1})) << "the bypass is kept as a flag";
}

// The store protocol on both kinds: a recalled record is applied and told to the links, a
// store reads it back, the defaults come back on request and a new link learns the value.
TEST_F(LinxaDigitalPairTest, StoreProtocolAppliesRecordsAndDefaults)
{
    struct sCase
    {
        cLinxaDigitalPair* mObject;
        const std::vector<tCall>* mCalls;
        UWORD mPair;
        UBYTE mRecalled;
        UBYTE mDefault;
    };
    const sCase cases[] = {
        {mInput.get(), &mDriver.mBypassCalls, 7, 1, 0},
        {mOutput.get(), &mDriver.mRateCalls, 9, 0, 3},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mObject->GetName());
        cRecordingNetObject listener("Test Pair Listener", 2);
        AddListener(mSystem, *c.mObject, 0x1000, listener, 0x1000, true);
        ASSERT_EQ(listener.ReceivedWithMethod(0x1000).size(), 1u);
        EXPECT_EQ(PayloadOf(listener.ReceivedWithMethod(0x1000)[0]), tBytes{c.mDefault});

        PostToObject(mSystem, *c.mObject, M_ALL_SET_CURRENT_STORE, {1, c.mRecalled});
        EXPECT_EQ(c.mCalls->back(), tCall(c.mPair, c.mRecalled));
        ASSERT_EQ(listener.ReceivedWithMethod(0x1000).size(), 2u);
        EXPECT_EQ(PayloadOf(listener.ReceivedWithMethod(0x1000)[1]), tBytes{c.mRecalled});
        EXPECT_EQ(Ask(*c.mObject, M_ALL_GET_CURRENT_STORE), std::make_pair(UWORD(M_REPLY_OK), tBytes{1, c.mRecalled}));

        const size_t callsBefore = c.mCalls->size();
        PostToObject(mSystem, *c.mObject, M_ALL_SET_CURRENT_STORE, {1, c.mRecalled});
        EXPECT_EQ(c.mCalls->size(), callsBefore) << "an equal record is not applied again";
        EXPECT_EQ(listener.ReceivedWithMethod(0x1000).size(), 2u);

        PostToObject(mSystem, *c.mObject, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
        EXPECT_EQ(c.mCalls->back(), tCall(c.mPair, c.mDefault));
        EXPECT_EQ(PayloadOf(listener.ReceivedWithMethod(0x1000).back()), tBytes{c.mDefault});
        EXPECT_EQ(Record(*c.mObject), (tBytes{1, c.mDefault}));
    }
}

// Tracked updates: an equal record leaves the input unchanged, so it declines the update, while
// the output counts any recall as a change.
TEST_F(LinxaDigitalPairTest, EqualRecordMarksOnlyTheOutputChanged)
{
    for (cLinxaDigitalPair* object : {static_cast<cLinxaDigitalPair*>(mInput.get()),
                                      static_cast<cLinxaDigitalPair*>(mOutput.get())}) {
        PostToObject(mSystem, *object, M_CURRENT_STORE_TRACKING_CHANGES, {1});
        EXPECT_EQ(Ask(*object, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL) << object->GetName();
    }
    PostToObject(mSystem, *mInput, M_ALL_SET_CURRENT_STORE, {1, 0});
    PostToObject(mSystem, *mOutput, M_ALL_SET_CURRENT_STORE, {1, 3});
    EXPECT_EQ(Ask(*mInput, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);
    EXPECT_EQ(Ask(*mOutput, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), std::make_pair(UWORD(M_REPLY_OK), tBytes{1, 3}));

    PostToObject(mSystem, *mInput, M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_EQ(Ask(*mInput, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), std::make_pair(UWORD(M_REPLY_OK), tBytes{1, 1}));
}

// Records and values from outside are checked before use; a refused one changes nothing.
TEST_F(LinxaDigitalPairTest, BadRecordsAndValuesAreRefused)
{
    struct sCase
    {
        cLinxaDigitalPair* mObject;
        UWORD mMethod;
        tBytes mPayload;
        const char* mError;
    };
    const sCase cases[] = {
        {mInput.get(), M_ALL_SET_CURRENT_STORE, {0, 1}, "Mismatched version numbers"},
        {mOutput.get(), M_ALL_SET_CURRENT_STORE, {2, 0}, "Mismatched version numbers"},
        {mInput.get(), M_ALL_SET_CURRENT_STORE, {1}, "status record too short"},
        {mOutput.get(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {}, "status record too short"},
        {mOutput.get(), M_ALL_SET_CURRENT_STORE, {1, 4}, "out of range"},
        {mOutput.get(), 0x1000, {0xFF}, "out of range"},
        {mInput.get(), 0x1000, {}, "needs 1 byte"},
        {mOutput.get(), M_CURRENT_STORE_TRACKING_CHANGES, {}, "empty tracking request"},
    };
    for (const sCase& c : cases) {
        mLog.Clear();
        PostToObject(mSystem, *c.mObject, c.mMethod, c.mPayload);
        EXPECT_EQ(mLog.CountErrors(c.mError), 1) << c.mError;
    }
    EXPECT_EQ(mDriver.mBypassCalls.size(), 1u);
    EXPECT_EQ(mDriver.mRateCalls.size(), 1u);
    EXPECT_EQ(Record(*mInput), (tBytes{1, 0}));
    EXPECT_EQ(Record(*mOutput), (tBytes{1, 3}));
}

// A safed pair keeps its value through a recall; a direct set still applies.
TEST_F(LinxaDigitalPairTest, RecallFilterHoldsOnlyTheIfNotSafedRecall)
{
    static_cast<cDigitalOutputDriverBase&>(mDriver).SetRecallFilter(0, true);
    static_cast<cDigitalInputDriverBase&>(mDriver).SetRecallFilter(0, true);
    EXPECT_TRUE(mOutput->GetRecallFilter());
    PostToObject(mSystem, *mOutput, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0});
    PostToObject(mSystem, *mInput, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1});
    EXPECT_EQ(Record(*mOutput), (tBytes{1, 3}));
    EXPECT_EQ(Record(*mInput), (tBytes{1, 0}));

    static_cast<cDigitalOutputDriverBase&>(mDriver).SetRecallFilter(0, false);
    PostToObject(mSystem, *mOutput, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0});
    EXPECT_EQ(Record(*mOutput), (tBytes{1, 0}));
    PostToObject(mSystem, *mInput, M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_EQ(Record(*mInput), (tBytes{1, 1}));
}

} // namespace
