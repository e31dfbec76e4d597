#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

namespace {

using tManager = cAudioSendReceivePointManager;

// The action tick runs every 20 ms on the syscall thread: sending a marked table takes nothing
// from the heap once the manager's message has been sized by its first send.
TEST(PatchTableTickAllocationTest, SendingAMarkedTableAllocatesNothing)
{
    cKVNetTestSystem system(false);
    tManager manager;
    cRecordingNetObject listener("Patch Table Listener", tManager::kNumberOfParameters);
    listener.SetKeepingReceived(false);
    AddListener(system, manager, tManager::kInputChannelTableMethod, listener, tManager::kInputChannelTableMethod, false);

    // The input channels' table goes to a linked object; the main Velox link's, the largest
    // (1536 bytes), is built whole even with nobody linked.
    for (eAudioTargetType type : {INPUT_CHANNEL_TARGET, VELOX_OUTPUT_TARGET}) {
        for (unsigned short source = 0; source < 3; ++source) {
            manager.PerformTaskSetTargetToHaveSource(type, 0, SOURCE_KORVO_INPUT, source);
            ASSERT_TRUE(manager.IsTargetTypeDirty(type));
            cAllocationCounter::Start();
            manager.ActionTick();
            cAllocationCounter::Stop();
            system.DeliverAll();
            EXPECT_FALSE(manager.IsTargetTypeDirty(type));
            if (source > 0)
                EXPECT_EQ(cAllocationCounter::Count(), 0) << "target type " << type << ", send " << source;
        }
    }
}

} // namespace
