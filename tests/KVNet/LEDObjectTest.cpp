#include "KVNet/Core/LEDObject.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class cFakeLEDDriver : public cLEDBaseDriver
{
public:
    explicit cFakeLEDDriver(const char* name)
        : cLEDBaseDriver(name)
    {
    }
    void WriteLed(UBYTE state) override { mWrites.push_back(state); }
    cLEDObject& Object() { return *static_cast<cLEDObject*>(GetAudioObject()); }

    std::vector<UBYTE> mWrites;
};

class LEDObjectTest : public ::testing::Test
{
protected:
    LEDObjectTest() { AddListener(mSystem, mDriver.Object(), cLEDObject::kStateParameter, mListener, 0x1000, false); }

    std::vector<UBYTE> PassedOn() const
    {
        std::vector<UBYTE> states;
        for (const cKVNetMessage& message : mListener.ReceivedWithMethod(0x1000))
            states.push_back(PayloadOf(message).at(0));
        return states;
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mListener{"LED Listener"};
    cFakeLEDDriver mDriver{"Test LED"};
};

TEST_F(LEDObjectTest, EveryStateIsWrittenButOnlyChangesArePassedOn)
{
    for (UBYTE state : {UBYTE(1), UBYTE(1), UBYTE(0), UBYTE(7)})
        SendParameterBytes(mSystem, mDriver.Object(), 0x1000, {state});
    EXPECT_EQ(mDriver.mWrites, (std::vector<UBYTE>{1, 1, 0, 7}));
    EXPECT_EQ(PassedOn(), (std::vector<UBYTE>{1, 0, 7}));
    EXPECT_EQ(mDriver.Object().GetState(), 7);
}

TEST_F(LEDObjectTest, SyncUpSendsTheStoredState)
{
    SendParameterBytes(mSystem, mDriver.Object(), 0x1000, {5});
    cRecordingNetObject late("Late LED Listener");
    AddListener(mSystem, mDriver.Object(), cLEDObject::kStateParameter, late, 0x1003, true);
    ASSERT_EQ(late.ReceivedWithMethod(0x1003).size(), 1u);
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(0x1003)[0]), std::vector<UBYTE>{5});
}

TEST_F(LEDObjectTest, WithoutADriverStatesAreStoredAndPassedOn)
{
    cLEDObject bare("Bare LED", nullptr);
    AddListener(mSystem, bare, cLEDObject::kStateParameter, mListener, 0x1001, false);
    SendParameterBytes(mSystem, bare, 0x1000, {4});
    EXPECT_EQ(bare.GetState(), 4);
    EXPECT_EQ(mListener.ReceivedWithMethod(0x1001).size(), 1u);
}

TEST_F(LEDObjectTest, AnEmptyPayloadIsRefused)
{
    SendParameterBytes(mSystem, mDriver.Object(), 0x1000, {});
    EXPECT_EQ(mSystem.Log().CountErrors("Method 0x1000 of \"Test LED\" refused: payload length 0, expected 1"), 1);
    EXPECT_TRUE(mDriver.mWrites.empty());
    EXPECT_TRUE(PassedOn().empty());
}

} // namespace
