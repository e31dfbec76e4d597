#include "tests/QRVEditor/RemoteConnection/RemoteConnectionStateMachineTest.h"

#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"
#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"

#include <memory>

namespace {

// The state machine against a live show recall manager, whose links the builder is left to give up:
// seconds of waiting, so the plain tree runs it only (label Slow).
class RemoteConnectionPush : public RemoteConnectionStateMachine
{
};

// A push waits in the busy step for a show recall on the live system that nothing there starts:
// the editor asks for it once the builder has made the links with the live manager.
TEST_F(RemoteConnectionPush, APushAsksTheLiveSystemForTheRecallItWaitsFor)
{
    std::unique_ptr<cSystemBusyStatusManager> busy;
    std::unique_ptr<cShowRecallActivationManager> activation;
    {
        cMessagesPollLocker lock;
        busy = std::make_unique<cSystemBusyStatusManager>();
        activation = std::make_unique<cShowRecallActivationManager>(*busy);
    }
    cRecordingNetObject live("Live Show Recall Activation Manager", 10);
    AddListener(mSystem, *activation, PARAMETER_BASE + 8, live, PARAMETER_BASE, false);
    mManager.SetShowRecallActivationManager(activation.get());
    mServices.mBusyPolls = 1000000;

    mManager.ConnectToUnit("Stage Rack", "10.0.0.7", true, M::CT_STAGEBOX_ONLY);
    ASSERT_TRUE(RunUntilState("ConnectoToStageBoxOnly"));
    AnswerAsLiveUnit(M::kRemoteStageBoxDiscoveryName, "Stage Rack");
    mManager.StageBoxInitialEnquiryComplete();
    ASSERT_TRUE(RunUntilState("SyncingSystemBusy"));
    // No live rack answers here: its links would be looked for without end.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    EXPECT_TRUE(mSystem.RunUntil([&] { return !live.ReceivedWithMethod(PARAMETER_BASE).empty(); }, 2000));
    mSystem.RunUntil([] { return false; }, 300);
    EXPECT_EQ(live.ReceivedWithMethod(PARAMETER_BASE).size(), 1u) << "asked once";

    Q_EMIT mManager.UserCancelledConnectionAttemptSignal();
    gSystemBuilder->AbortAllLinksAndExitbusy();
    EXPECT_TRUE(RunUntilState("Unconnected"));
    mManager.SetShowRecallActivationManager(nullptr);
    cMessagesPollLocker lock;
    activation.reset();
    busy.reset();
}

} // namespace
