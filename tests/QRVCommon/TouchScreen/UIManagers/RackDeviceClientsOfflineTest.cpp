#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "TouchScreen/Core/UIExternalDevice.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The two clients on the editor's offline rack, as the UI manager holder makes them.
class RackDeviceClientsOfflineTest : public ::testing::Test, protected cOfflineRackAndSurface
{
protected:
    RackDeviceClientsOfflineTest()
    {
        cMessagesPollLocker lock;
        mAutoMicMixer = std::make_unique<cUIAutoMicMixerManager>();
        mDevices = std::make_unique<cUIExternalDeviceManager>();
    }
    ~RackDeviceClientsOfflineTest() override
    {
        cMessagesPollLocker lock;
        mDevices.reset();
        mAutoMicMixer.reset();
    }
    void Settle(int ticks = 2)
    {
        for (int i = 0; i < ticks; ++i) {
            mRack.System().Tick();
            mRack.DeliverAll();
        }
        QCoreApplication::processEvents();
    }

    std::unique_ptr<cUIAutoMicMixerManager> mAutoMicMixer;
    std::unique_ptr<cUIExternalDeviceManager> mDevices;
};

TEST_F(RackDeviceClientsOfflineTest, AFormsDriverChangesTheRacksMicMixerThroughTheClient)
{
    cRecordingNetObject driver{"AMM HPF Driver", 1};
    cRecordingNetObject rackListener{"AMM Rack HPF Listener", 1};
    CreateAssignmentsUtility(mAutoMicMixer->GetName(), 0x1187, driver.GetName(), 0x1000, true, 0, 1);
    CreateAssignmentsUtility(cUIAutoMicMixerManager::kRackObjectName, 0x1107, rackListener.GetName(), 0x1000, false, 0, 1);
    Settle();
    EXPECT_EQ(driver.Value(0), 10699);
    driver.SetParameter(0, 12000);
    Settle();
    EXPECT_EQ(rackListener.Value(0), 12000);
}

TEST_F(RackDeviceClientsOfflineTest, TheRackEndsALocateTheMirrorStarted)
{
    Settle();
    cUIExternalDevice& mirror = *mDevices->GetExternalDevice(0);
    QSignalSpy locate(&mirror, &cUIExternalDevice::LocateChanged);
    mirror.PostLocateOn(true);
    Settle(1);
    ASSERT_EQ(locate.count(), 1);
    EXPECT_TRUE(mirror.IsLocateOn());
    Settle(160);
    ASSERT_EQ(locate.count(), 2);
    EXPECT_FALSE(mirror.IsLocateOn());
    // An empty slot reads as no receiver.
    EXPECT_EQ(mirror.Gain(0), cUIExternalDevice::kNoGain);
    EXPECT_EQ(mirror.AudioSource(0), sAudioSource());
    EXPECT_EQ(mirror.Freq(3), cUIExternalDevice::kNoFrequency);
}

} // namespace
