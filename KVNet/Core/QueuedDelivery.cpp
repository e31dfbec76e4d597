#include "KVNet/Core/QueuedDelivery.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

#include <algorithm>

namespace {

// The queue holds at most the builder's one message, and the builder waits for a missing object.
bool OnlyTheBuildersLookUpLeft(const cRegistryRouter& router)
{
    const cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsWaitingForMissingObject() && router.QueuedMessageCount() <= 1;
}

} // namespace

bool IsMessageQueueSettled()
{
    const cRegistryRouter* router = gRegistryRouter.Load();
    return router == nullptr || router->QueuedMessageCount() == 0 || OnlyTheBuildersLookUpLeft(*router);
}

ULONG DeliverQueuedUntilSettled(ULONG maximumMessages)
{
    cRegistryRouter* router = gRegistryRouter.Load();
    if (router == nullptr)
        return 0;
    // Checked between steps: the builder's look-up and its answer alternate, so one check alone
    // may fall between a look-up and the registration it finds.
    constexpr ULONG kStep = 500;
    ULONG delivered = 0;
    int onlyTheBuilderLeft = 0;
    while (delivered < maximumMessages) {
        const ULONG step = std::min(kStep, maximumMessages - delivered);
        const ULONG done = router->DeliverQueuedMessages(step);
        delivered += done;
        if (done < step)
            break;
        onlyTheBuilderLeft = OnlyTheBuildersLookUpLeft(*router) ? onlyTheBuilderLeft + 1 : 0;
        if (onlyTheBuilderLeft == 2)
            break;
    }
    return delivered;
}
