#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The switch as the driver sees it, counting what the driver sets.
class cRecordingSwitch : public cSwitchControl
{
public:
    void SetState(UBYTE state) override
    {
        mCurrentState = state;
        ++mSetStates;
    }
    void SetName(const char* name) override { mName = name; }
    int mSetStates = 0;
    std::string mName;
};

constexpr UBYTE kPoint13 = 13;

class FXListenSwitchWidgetDriverTest : public testing::Test
{
protected:
    FXListenSwitchWidgetDriverTest()
    {
        cMessagesPollLocker lock;
        mBankSwitcher = std::make_unique<cRecordingNetObject>("Bank Switcher Manager", 0x16);
        mMonitor = std::make_unique<cRecordingNetObject>("Monitor Manager", 2);
        mDriver = std::make_unique<cFXListenSwitchWidgetDriver>("FXForm De Esser 5 Listen Switch 13", &mSwitch,
                                                                eMonitorSourcePoint(kPoint13), 4);
    }
    ~FXListenSwitchWidgetDriverTest() override
    {
        cMessagesPollLocker lock;
        mDriver.reset();
        mMonitor.reset();
        mBankSwitcher.reset();
    }

    void Send(UWORD method, std::initializer_list<UBYTE> bytes)
    {
        SendParameterBytes(mSystem, *mDriver, method, bytes);
    }

    // What the rack's monitor manager heard on its parameter for that PAFL monitor.
    std::vector<std::vector<UBYTE>> Heard(UBYTE monitor)
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const cKVNetMessage& message : mMonitor->ReceivedWithMethod(UWORD(0x1000 + monitor)))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }

    void Toggle(UBYTE state)
    {
        mSwitch.mCurrentState = state;
        mSystem.Tick();
    }

    cKVNetTestSystem mSystem;
    cRecordingSwitch mSwitch;
    std::unique_ptr<cRecordingNetObject> mBankSwitcher;
    std::unique_ptr<cRecordingNetObject> mMonitor;
    std::unique_ptr<cFXListenSwitchWidgetDriver> mDriver;
};

TEST_F(FXListenSwitchWidgetDriverTest, TogglingTellsTheMonitorOfTheSurfacesPAFLWhatToListenTo)
{
    mSystem.DeliverAll();
    EXPECT_EQ(mSwitch.mName, "FXForm De Esser 5 Listen Switch 13");
    EXPECT_EQ(mSwitch.mCurrentState.load(), 0);
    Send(0x1000, {1});
    EXPECT_EQ(mDriver->GetPAFLNumber(), 1);

    Toggle(1);
    EXPECT_EQ(Heard(1), (std::vector<std::vector<UBYTE>>{{kPoint13, 4}}));
    Toggle(0);
    EXPECT_EQ(Heard(1), (std::vector<std::vector<UBYTE>>{{kPoint13, 4}, {0}}));
    EXPECT_TRUE(Heard(0).empty());

    mMonitor->ClearReceived();
    Send(0x1000, {0});
    Toggle(1);
    EXPECT_EQ(Heard(0), (std::vector<std::vector<UBYTE>>{{kPoint13, 4}}));
    EXPECT_TRUE(Heard(1).empty());
}

TEST_F(FXListenSwitchWidgetDriverTest, TheSwitchLightsWhenTheSurfacesMonitorListensToItsSource)
{
    mSystem.DeliverAll();
    Send(0x1000, {1});
    struct sCase
    {
        const char* mName;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        UBYTE mState;
    };
    const sCase cases[] = {
        {"the other monitor", 0x1001, {kPoint13, 4}, 0},
        {"this monitor", 0x1002, {kPoint13, 4}, 1},
        {"another number", 0x1002, {kPoint13, 5}, 0},
        {"another point", 0x1002, {14, 4}, 0},
        {"back again", 0x1002, {kPoint13, 4}, 1},
        {"nothing", 0x1002, {0}, 0},
    };
    for (const sCase& c : cases) {
        cKVNetMessage message = MessageWithPayload(c.mPayload);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mDriver->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = c.mMethod;
        SyscallSendMessage(message);
        mSystem.DeliverAll();
        EXPECT_EQ(mSwitch.mCurrentState.load(), c.mState) << c.mName;
        EXPECT_EQ(mDriver->GetSwitchState(), c.mState) << c.mName;
    }
    EXPECT_EQ(mDriver->GetMonitorSourcePoint(0), eMonitorSourcePoint(kPoint13));
    EXPECT_EQ(mDriver->GetMonitorSourceNumber(0), 4);
}

TEST_F(FXListenSwitchWidgetDriverTest, OnlyTheFXPointsCarryANumberAndShortSourcesAreIgnored)
{
    mSystem.DeliverAll();
    Send(0x1001, {16, 4});
    EXPECT_EQ(mDriver->GetMonitorSourcePoint(0), eMonitorSourcePoint(16));
    EXPECT_EQ(mDriver->GetMonitorSourceNumber(0), 0);
    Send(0x1001, {11, 9});
    EXPECT_EQ(mDriver->GetMonitorSourceNumber(0), 0);
    Send(0x1001, {15, 9});
    EXPECT_EQ(mDriver->GetMonitorSourceNumber(0), 9);

    cRecordingEventLogger& log = mSystem.Log();
    Send(0x1001, {12});
    Send(0x1002, {});
    Send(0x1000, {});
    EXPECT_EQ(mDriver->GetMonitorSourcePoint(0), eMonitorSourcePoint(15));
    EXPECT_EQ(mDriver->GetMonitorSourceNumber(0), 9);
    EXPECT_EQ(mDriver->GetPAFLNumber(), 0);
    EXPECT_EQ(log.CountErrors("listen source of 1 bytes for PAFL 1 ignored"), 1);
    EXPECT_EQ(log.CountErrors("listen source of 0 bytes for PAFL 2 ignored"), 1);
    EXPECT_EQ(log.CountErrors("PAFL number of 0 bytes ignored"), 1);
    // A point without a number needs no second byte.
    Send(0x1001, {3});
    EXPECT_EQ(mDriver->GetMonitorSourcePoint(0), eMonitorSourcePoint(3));
}

TEST_F(FXListenSwitchWidgetDriverTest, WithoutAPAFLMonitorTheSwitchGoesOffAndSendsNothing)
{
    mSystem.DeliverAll();
    Send(0x1002, {kPoint13, 4});
    Send(0x1000, {1});
    ASSERT_EQ(mSwitch.mCurrentState.load(), 1);
    const int setStates = mSwitch.mSetStates;
    Send(0x1000, {1});
    EXPECT_EQ(mSwitch.mSetStates, setStates);

    Send(0x1000, {2});
    EXPECT_EQ(mSwitch.mCurrentState.load(), 0);
    mMonitor->ClearReceived();
    Toggle(1);
    Toggle(0);
    Toggle(1);
    EXPECT_TRUE(Heard(0).empty());
    EXPECT_TRUE(Heard(1).empty());
    EXPECT_EQ(mSwitch.mCurrentState.load(), 1) << "the operator's state stays";
}

} // namespace
