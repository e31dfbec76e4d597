#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQWidget.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMeterNetObjects.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompOverallGainCurveWidget.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompWidget.h"
#include "tests/QRVCommon/TouchScreen/Dynamics/DynamicsGraphLooks.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>

#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

namespace {

struct sQuietDrivers : public iDynamicsDynEQGraphDriver,
                       public iDynamicsMultiBCompFreqDriver,
                       public iDynamicsMultiBCompGainDriver
{
    void DynEQFrequencyDragged(ePelmoDynEQBandSubType, UWORD) override {}
    void DynEQFrequencyDragpointActive(ePelmoDynEQBandSubType) override {}
    void DynEQCutBoostDragged(ePelmoDynEQBandSubType, UWORD) override {}
    void DynEQCutBoostDragpointActive(ePelmoDynEQBandSubType) override {}
    double DynEQGetRatioForCutBoost(signed char index) override { return cDynamicsDynEQBand::RatioSlopeForIndex(index); }
    void MultiBCompFrequencyDragged(eDynMBCFreqParam, UWORD) override {}
    void MultiBCompFrequencyDragpointActive(eDynMBCFreqParam) override {}
    void MultiBandCompGainDragged(ePelmoMBCBandSubType, UWORD) override {}
    void MultiBandCompGainDragpointActive(ePelmoMBCBandSubType) override {}
};

// Meter rounds keep arriving on the syscall thread while the graphs are made, shown, flipped
// between band counts and deleted: the meter objects go under the messages-poll lock, so no
// message reaches a deleted object or a deleted widget (AddressSanitizer watches).
TEST(DynamicsGraphTeardownTest, GraphsGoWhileMeterMessagesArrive)
{
    cKVNetTestSystem system(false);
    system.StartSyscallThread();
    sDynamicsGraphLooks looks;
    sQuietDrivers drivers;
    std::atomic<UWORD> dynEQHandle{INVALID_HANDLE};
    std::atomic<UWORD> multibandHandle{INVALID_HANDLE};
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread sender([&] {
        SWORD level = -3000;
        while (!stop.load()) {
            for (UBYTE band = 0; band < 4; ++band) {
                for (UWORD handle : {dynEQHandle.load(), multibandHandle.load()}) {
                    if (handle == INVALID_HANDLE)
                        continue;
                    cKVNetMessage message(2);
                    message.mConnectionId = LOCAL_CONNECTION_ID;
                    message.mDestination = handle;
                    message.mSource = INVALID_HANDLE;
                    message.mMethod = UWORD(cDynamicsBandMeterNetObject::kFirstBandMethod + band);
                    message.SetDataBufferSWORD(level, 0);
                    SyscallSendMessage(message);
                    sent.fetch_add(1);
                }
            }
            level = level > -100 ? SWORD(-3000) : SWORD(level + 53);
            std::this_thread::yield();
        }
    });

    for (int round = 0; round < 12; ++round) {
        auto dynEQ = std::make_unique<cDynamicsDynEQWidget>(&drivers, "Teardown DynEQ Meter Netobject", &looks.mStyle,
                                                            &looks.mLineData);
        auto multiband = std::make_unique<cDynamicsMultiBCompWidget>(&drivers, &drivers, "Teardown Meter Netobject",
                                                                     &looks.mStyle, &looks.mLineData);
        dynEQ->resize(400, 200);
        multiband->resize(400, 220);
        dynEQ->show();
        multiband->show();
        dynEQHandle = dynEQ->GetMeter()->GetHandle();
        multibandHandle = multiband->GetGainCurveWidget()->GetMeter()->GetHandle();
        const int before = sent.load();
        // Bounded: a few hundred messages reach the objects while the GUI thread paints.
        for (int spin = 0; spin < 200000 && (sent.load() < before + 400 || dynEQ->GetMeter()->GetMeterValue(3) == 0);
             ++spin)
            QCoreApplication::processEvents();
        EXPECT_NE(dynEQ->GetMeter()->GetMeterValue(3), 0) << "meter rounds reached the graph in round " << round;
        multiband->SetNumberOfActiveBands(round % 2 == 0, 20000, 35000, 50000);
        multiband->SetBypass(round % 3 == 0);
        QCoreApplication::processEvents();
        if (round % 2 == 0) {
            dynEQ.reset();
            multiband.reset();
        } else {
            multiband.reset();
            dynEQ.reset();
        }
        // Handles of the deleted objects stay in the sender's hands for a while: the registry
        // drops what it can no longer deliver.
        QCoreApplication::processEvents();
        dynEQHandle = INVALID_HANDLE;
        multibandHandle = INVALID_HANDLE;
    }
    stop = true;
    sender.join();
    EXPECT_TRUE(system.WaitUntilIdle());
    EXPECT_GT(sent.load(), 0);
}

} // namespace
