#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/SurfaceClientsFixture.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/SignalCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The touch screen's mirrors of the offline surface's and rack's state, linked to the objects of
// the running system: what each follows is taken from the object it linked there, and from no
// other sender.
namespace {

std::vector<UBYTE> RedSetting()
{
    cKVNetMessage message;
    cUnusedSoftSetting(SF_UNUSED, RGB_LED_RED).SetLengthAndPackMessage(message);
    return PayloadOf(message);
}

class SurfaceClientsFollowTest : public ::testing::Test, protected cSurfaceClientsFixture
{
protected:
    SurfaceClientsFollowTest()
    {
        {
            cMessagesPollLocker lock;
            mCopyPasteReset = std::make_unique<cUICopyPasteResetManager>("Follow Test Copy Paste Reset Status");
            mListen = std::make_unique<cUIListenManager>("Follow Test Listen Manager");
            mSoftControls = std::make_unique<cUISoftControlManager>("Follow Test Soft Control Manager");
            mDevices = std::make_unique<cUIExternalDeviceManager>();
        }
        Settle();
    }
    ~SurfaceClientsFollowTest() override
    {
        cMessagesPollLocker lock;
        mCopyPasteReset.reset();
        mListen.reset();
        mSoftControls.reset();
        mDevices.reset();
    }

    struct sFollowed
    {
        const char* mName;
        const QObject& mClient;
        const cNetObject& mObject;
        UWORD mMethod;
        const char* mSource;
        std::vector<UBYTE> mPayload;
        // What the client holds that the change shows in, where it says nothing.
        std::function<std::string()> mHeld;
    };

    std::unique_ptr<cUICopyPasteResetManager> mCopyPasteReset;
    std::unique_ptr<cUIListenManager> mListen;
    std::unique_ptr<cUISoftControlManager> mSoftControls;
    std::unique_ptr<cUIExternalDeviceManager> mDevices;
    cRecordingNetObject mStranger{"Stranger", 1};
    cRecordingNetObject mPassedOn{"Passed On", 2};
};

TEST_F(SurfaceClientsFollowTest, EachFollowedParameterIsTakenFromItsSourceOnly)
{
    using tCPR = cUICopyPasteResetManager;
    using tListen = cUIListenManager;
    using tSoft = cUISoftControlManager;
    using tDevices = cUIExternalDeviceManager;
    const auto pafl = [this] { return std::to_string(mListen->GetPAFLNumber()); };
    const auto point = [this] { return std::to_string(int(mListen->CurrentPoint())); };
    // A monitor source is passed on to the rack: what the recorder hears of it.
    AddListener(mRack.System(), *mListen, tListen::P_MONITOR_SOURCE_BUS_0, mPassedOn, PARAMETER_BASE, false);
    AddListener(mRack.System(), *mListen, tListen::P_MONITOR_SOURCE_BUS_1, mPassedOn, PARAMETER_BASE + 1, false);
    const auto passedOn = [this](UWORD bus) {
        return [this, bus] { return std::to_string(mPassedOn.ReceivedWithMethod(UWORD(PARAMETER_BASE + bus)).size()); };
    };
    // In order: a cancel ends the listen the monitor source before it started.
    const std::vector<sFollowed> followed = {
        {"pending task", *mCopyPasteReset, *mCopyPasteReset, tCPR::P_PENDING_TASK, tCPR::kSwitchInterpreterName,
         {COPY_TASK}, {}},
        {"task status", *mCopyPasteReset, *mCopyPasteReset, tCPR::P_STATUS, tCPR::kSurfaceManagerName, {1}, {}},
        {"task completed", *mCopyPasteReset, *mCopyPasteReset, tCPR::P_TASK_COMPLETED, tCPR::kSurfaceManagerName,
         {COPY_TASK, GATE_TARGET, CST_INPUT, 0}, {}},
        {"monitor source 1", *mListen, *mListen, tListen::P_MONITOR_SOURCE_BUS_0, "Monitor Manager",
         {tListen::MONITOR_MBC_BAND_2, 3, 4}, passedOn(0)},
        {"monitor source 2", *mListen, *mListen, tListen::P_MONITOR_SOURCE_BUS_1, "Monitor Manager",
         {tListen::MONITOR_MBC_BAND_2, 3, 4}, passedOn(1)},
        {"listen cancel", *mListen, *mListen, tListen::P_LISTEN_CANCEL, "Control Surface Channel Selector Lite", {1},
         point},
        {"listen bus", *mListen, *mListen, tListen::P_PAFL_NUMBER, "Bank Switcher Manager", {2}, pafl},
        {"first switch setting", *mSoftControls, *mSoftControls, tSoft::P_SWITCH_SETTING, tSoft::kSurfaceObjectName,
         RedSetting(), {}},
        {"last LED setting", *mSoftControls, *mSoftControls, tSoft::P_LED_SETTING + tSoft::kNumberOfSoftKeys - 1,
         tSoft::kSurfaceObjectName, RedSetting(), {}},
        {"devices registered", *mDevices, *mDevices, tDevices::kDevicesRegistered, tDevices::kRackObjectName, {1}, {}},
        {"capacity exceeded", *mDevices, *mDevices, tDevices::kDeviceCapacityExceeded, tDevices::kRackObjectName, {1},
         {}},
        {"system active", *mDevices, *mDevices, tDevices::kSystemActive, tDevices::kRackObjectName, {1}, {}},
    };
    for (const sFollowed& row : followed) {
        SCOPED_TRACE(row.mName);
        const cNetObject* source = Find<cNetObject>(row.mSource);
        ASSERT_NE(source, nullptr) << row.mSource;
        const cSignalCounter signals(row.mClient);
        const std::string held = row.mHeld ? row.mHeld() : std::string();
        const auto unchanged = [&] {
            Deliver();
            return signals.Count() == 0 && (!row.mHeld || row.mHeld() == held);
        };
        ExpectTakenOnlyFromSource(mRack.System(), row.mObject, row.mMethod, row.mPayload, *source, mStranger,
                                  unchanged, [&] {
                                      PostToObjectAs(mRack.System(), row.mObject, row.mMethod, row.mPayload,
                                                     LOCAL_CONNECTION_ID, source->GetHandle());
                                  });
    }
    EXPECT_TRUE(mStranger.Received().empty()) << "a refusal is not answered";
}

} // namespace
