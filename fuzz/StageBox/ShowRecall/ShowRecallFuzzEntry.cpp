#include "fuzz/StageBox/ShowRecall/ShowRecallFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"
#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

namespace {

// More than any input's handlers post unless one never stops.
constexpr ULONG kDeliveryLimit = 20000;

UWORD FuzzMethod(UBYTE byte)
{
    if (byte == 0xFE)
        return M_OBJECT_REMOVE_FROM_INFORM_LIST;
    if (byte == 0xFF)
        return M_OBJECT_DELETED;
    return UWORD(PARAMETER_BASE + byte % 12);
}

} // namespace

sShowRecallFuzzOutcome RunShowRecallFuzzInput(cKVNetTestSystem& system, const UBYTE* data, size_t size)
{
    sShowRecallFuzzOutcome outcome;
    cSystemBusyStatusManager busy;
    cShowRecallActivationManager manager(busy);
    cRecordingNetObject follower("Show Recall Fuzz Follower", 16);
    system.DeliverAll(kDeliveryLimit);
    AddListener(system, manager, PARAMETER_BASE + 2, follower, PARAMETER_BASE + 0, true);
    for (UWORD parameter = 0; parameter < 10; ++parameter) {
        if (parameter != 2)
            AddListener(system, manager, UWORD(PARAMETER_BASE + parameter), follower, UWORD(PARAMETER_BASE + parameter), false);
    }
    AddListener(system, busy, PARAMETER_BASE + 1, follower, PARAMETER_BASE + 10, false);

    size_t at = 0;
    while (at < size && outcome.mQueueDrained && outcome.mConsistent) {
        const UBYTE kind = data[at++] % 5;
        if (kind <= 1) {
            if (size - at < 3 || size - at - 3 < data[at + 2])
                break;
            const UBYTE length = data[at + 2];
            cKVNetMessage message(length);
            message.mConnectionId = data[at];
            message.mSource = follower.GetHandle();
            message.mMethod = FuzzMethod(data[at + 1]);
            if (length > 0)
                message.SetDataBufferBytes(data + at + 3, length, 0);
            at += 3 + length;
            if (kind == 0) {
                message.mDestination = busy.GetHandle();
                busy.EntrypointMessage(message);
            } else {
                message.mDestination = manager.GetHandle();
                manager.EntrypointMessage(message);
            }
        } else {
            if (at >= size)
                break;
            const UBYTE argument = data[at++];
            if (kind == 2) {
                busy.ConnectionTerminated(argument, true);
                manager.ConnectionTerminated(argument, true);
            } else if (kind == 3) {
                system.Tick(argument % 8 + 1);
            } else {
                manager.SetEditorMode((argument & 1) != 0, "Live Rack/", (argument & 2) != 0);
            }
        }
        outcome.mQueueDrained = system.DeliverAll(kDeliveryLimit) < kDeliveryLimit;
        outcome.mConsistent = !manager.IsShowRecallPending() || manager.IsShowRecallActive();
    }
    return outcome;
}
