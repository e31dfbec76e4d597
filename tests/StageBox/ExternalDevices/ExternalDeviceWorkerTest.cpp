#include "StageBox/Core/ExternalDevices/ExternalDeviceController.h"
#include "tests/StageBox/ExternalDevices/ExternalDeviceFixture.h"
#include "tests/support/PrivateLoopback.h"

#include <QElapsedTimer>

#include <pthread.h>
#include <sched.h>

#include <thread>

namespace {

class ExternalDeviceWorkerTest : public ExternalDeviceFixture
{
protected:
    void SetUp() override
    {
        ExternalDeviceFixture::SetUp();
        // The worker of the fixture stands aside: these tests run the real thread.
        mWorker.reset();
    }
};

TEST_F(ExternalDeviceWorkerTest, RequestsEmittedWhileTheThreadStartsAreCarriedOut)
{
    auto controller = std::make_unique<cExternalDeviceController>(Manager());
    Q_EMIT Manager().DeviceSetAllAudioSourceRequested("C0FFEE00", DevCategoryQLXD, 2, 0, {SOURCE_LOCAL_INPUT, 3}, {},
                                                      {}, {});
    // The name and the source reach the device in messages of their own; a slow worker
    // (under ThreadSanitizer) can be caught between the two.
    const sAudioSource expected{SOURCE_LOCAL_INPUT, 3};
    const bool carriedOut = cKVNetTestSystem::WaitFor([&] {
        mSystem.DeliverAll();
        return std::string(Device(49).GetNodeName()) == "C0FFEE00" && Device(49).GetAudioSource(0) == expected;
    });
    EXPECT_TRUE(carriedOut);
    EXPECT_EQ(std::string(Device(49).GetNodeName()), "C0FFEE00");
    EXPECT_EQ(Device(49).GetAudioSource(0), expected);
    controller.reset();
    mSystem.DeliverAll();
}

// Whether this process may raise a thread to the round-robin policy the worker asks for.
bool MayRaiseToRealTime()
{
    bool permitted = false;
    std::thread probe([&permitted] {
        sched_param parameters{};
        parameters.sched_priority = cExternalDeviceWorker::kRealTimePriority;
        permitted = pthread_setschedparam(pthread_self(), SCHED_RR, &parameters) == 0;
    });
    probe.join();
    return permitted;
}

TEST_F(ExternalDeviceWorkerTest, ThreadRaisesItsPriorityOnlyWhenPermittedAndServesEitherWay)
{
    auto controller = std::make_unique<cExternalDeviceController>(Manager());
    Q_EMIT Manager().DeviceSetAllAudioSourceRequested("C0FFEE01", DevCategoryULXD, 1, 0, {}, {}, {}, {});
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([this] {
        mSystem.DeliverAll();
        return std::string(Device(49).GetNodeName()) == "C0FFEE01";
    }));
    controller.reset();
    EXPECT_EQ(mSystem.Log().HasError("Unable to set ExternalDevice priority"), !MayRaiseToRealTime());
}

TEST_F(ExternalDeviceWorkerTest, ActiveIntegrationWithoutItsInterfaceDoesNotHoldUpTheStop)
{
    // A namespace of its own has no "en0", wherever the test runs.
    EnterPrivateLoopback();
    Manager().UpdateShureSystemActive(true);
    // At once, while the worker may still be making the receiver side, and once it waits.
    for (int runMs : {0, 5, 100}) {
        QElapsedTimer timer;
        timer.start();
        auto controller = std::make_unique<cExternalDeviceController>(Manager());
        QThread::msleep(runMs);
        controller.reset();
        EXPECT_LT(timer.elapsed(), runMs + 2000) << "after " << runMs << " ms";
    }
    mSystem.DeliverAll();
}

} // namespace
