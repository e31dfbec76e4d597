#include "Surface/Core/SceneSelect/SceneSelectNetObject.h"
#include "Surface/Core/SceneSelect/ScreenStateEcho.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct sRelay
{
    UWORD mSelectParameter;
    UWORD mFrontEndParameter;
};

// The front end's links from its side, as it makes them.
constexpr sRelay kFrontEndRelays[] = {
    {0x1000, 0x1011}, {0x1001, 0x1017}, {0x1002, 0x1018}, {0x1003, 0x1012}, {0x1004, 0x1013},
    {0x1006, 0x1015}, {0x1009, 0x1016}, {0x1008, 0x1010},
};

// The surface's scene switches and LED, the switch manager, the scene front end and two scene
// soft keys of each mode that has a key parameter, all as recording objects.
class SceneSelectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSelect = std::make_unique<cSceneSelectNetObject>();
        mSystem.DeliverAll();
        for (const sRelay& relay : kFrontEndRelays)
            AddListener(mSystem, *mSelect, relay.mSelectParameter, mFrontEnd, relay.mFrontEndParameter, false);
        Link(*mSelect, 0x1005, mFrontEnd, 0x1014);
        AddListener(mSystem, mFrontEnd, 0x1020, *mSelect, 0x1007, true);
        for (cRecordingNetObject* key : {&mNextKeyA, &mNextKeyB})
            Link(*mSelect, 0x1003, *key, 0x1000);
    }

    // Both ways, as a bidirectional link is made.
    void Link(cNetObject& first, UWORD firstParameter, cNetObject& second, UWORD secondParameter)
    {
        AddListener(mSystem, first, firstParameter, second, secondParameter, false);
        AddListener(mSystem, second, secondParameter, first, firstParameter, false);
    }

    static int Count(const cRecordingNetObject& object, UWORD method)
    {
        return int(object.ReceivedWithMethod(method).size());
    }

    void ClearAll()
    {
        for (cRecordingNetObject* object : {&mGo, &mNext, &mPrevious, &mStore, &mUpdate, &mInsertNew, &mAutoLED,
                                            &mSwitchManager, &mFrontEnd, &mNextKeyA, &mNextKeyB})
            object->ClearReceived();
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mGo{"Control Surface Go Switch"};
    cRecordingNetObject mNext{"Control Surface Next Switch"};
    cRecordingNetObject mPrevious{"Control Surface Previous Switch"};
    cRecordingNetObject mStore{"Control Surface Store Switch"};
    cRecordingNetObject mUpdate{"Control Surface Update Switch"};
    cRecordingNetObject mInsertNew{"Control Surface Insert New Switch"};
    cRecordingNetObject mAutoLED{"Control Surface Auto LED"};
    cRecordingNetObject mSwitchManager{"Surface Switch Manager", 8};
    cRecordingNetObject mFrontEnd{"Scene Manager Intermediate", 0x24};
    cRecordingNetObject mNextKeyA{"Scene Control Soft Key 1"};
    cRecordingNetObject mNextKeyB{"Scene Control Soft Key 2"};
    std::unique_ptr<cSceneSelectNetObject> mSelect;
};

TEST_F(SceneSelectTest, NextReachesTheFrontEndAndEveryNextSoftKeyButNeverItsSender)
{
    ClearAll();
    mNext.SetParameter(0, 1);
    mSystem.DeliverAll();
    EXPECT_EQ(mFrontEnd.Value(0x12), 1);
    EXPECT_EQ(Count(mNextKeyA, 0x1000), 1);
    EXPECT_EQ(Count(mNextKeyB, 0x1000), 1);

    ClearAll();
    mNextKeyA.SetParameter(0, 1);
    mSystem.DeliverAll();
    EXPECT_EQ(Count(mFrontEnd, 0x1012), 1);
    EXPECT_EQ(Count(mNextKeyB, 0x1000), 1);
    EXPECT_EQ(Count(mNextKeyA, 0x1000), 0);
    EXPECT_EQ(Count(mNext, 0x1000), 0);
}

TEST_F(SceneSelectTest, EachSceneSwitchReachesItsFrontEndParameter)
{
    struct sSwitchCase
    {
        cRecordingNetObject* mSwitch;
        UWORD mFrontEndParameter;
    };
    const sSwitchCase cases[] = {
        {&mGo, 0x1011}, {&mPrevious, 0x1013}, {&mStore, 0x1015}, {&mUpdate, 0x1010}, {&mInsertNew, 0x1016},
    };
    for (const sSwitchCase& test : cases) {
        SCOPED_TRACE(test.mSwitch->GetName());
        ClearAll();
        test.mSwitch->SetParameter(0, 1);
        mSystem.DeliverAll();
        ASSERT_EQ(mFrontEnd.Received().size(), 1u);
        EXPECT_EQ(mFrontEnd.Received()[0].mMethod, test.mFrontEndParameter);
    }

    // Scene go soft keys go straight to the select object's own parameters.
    ClearAll();
    SendParameterBytes(mSystem, *mSelect, 0x1001, {1});
    SendParameterBytes(mSystem, *mSelect, 0x1002, {1});
    EXPECT_EQ(Count(mFrontEnd, 0x1017), 1);
    EXPECT_EQ(Count(mFrontEnd, 0x1018), 1);
}

TEST_F(SceneSelectTest, ResetTravelsBothWaysAndAutoUpdateReachesTheLED)
{
    ClearAll();
    mFrontEnd.SetParameter(0x14, 1);
    mSystem.DeliverAll();
    EXPECT_EQ(Count(mSwitchManager, 0x1004), 1);
    EXPECT_EQ(Count(mFrontEnd, 0x1014), 0);

    ClearAll();
    mSwitchManager.SetParameter(4, 0);
    mSystem.DeliverAll();
    EXPECT_EQ(Count(mFrontEnd, 0x1014), 1);
    EXPECT_EQ(Count(mSwitchManager, 0x1004), 0);

    ClearAll();
    mFrontEnd.SetParameter(0x20, 1);
    mSystem.DeliverAll();
    EXPECT_EQ(mAutoLED.Value(0), 1);
}

TEST(ScreenStateEchoTest, AScreenStateReachesEveryOtherScreenOnly)
{
    cKVNetTestSystem system;
    cScreenStateEcho echo;
    cRecordingNetObject processing("Processing Screen State NetObject");
    cRecordingNetObject settings("Settings Screen State NetObject");
    cRecordingNetObject third("Third Screen State NetObject");
    for (cRecordingNetObject* screen : {&processing, &settings, &third}) {
        AddListener(system, echo, cScreenStateEcho::kScreenStateParameter, *screen, 0x1000, false);
        AddListener(system, *screen, 0x1000, echo, cScreenStateEcho::kScreenStateParameter, false);
    }
    for (cRecordingNetObject* screen : {&processing, &settings, &third})
        screen->ClearReceived();

    processing.SetParameter(0, 0x0102);
    system.DeliverAll();
    EXPECT_TRUE(processing.Received().empty());
    ASSERT_EQ(settings.Received().size(), 1u);
    EXPECT_EQ(PayloadOf(settings.Received()[0]), (std::vector<UBYTE>{1, 2}));
    EXPECT_EQ(third.Received().size(), 1u);
}

} // namespace
