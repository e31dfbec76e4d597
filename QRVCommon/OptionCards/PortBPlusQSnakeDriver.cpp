#include "QRVCommon/OptionCards/PortBPlusQSnakeDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/OptionCards/PortBPlusVelox.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"

cPortBPlusQSnakeDriver::cPortBPlusQSnakeDriver(cUSBManager& usbManager, const char* name,
                                               cNonVolatileStorageManager& storage, UBYTE usbAddress, UBYTE slot,
                                               UWORD setupWord1, UWORD setupWord2, bool startInMessageState)
    : cQSnakeDriverBase(usbManager, name, storage, usbAddress, setupWord1, setupWord2, startInMessageState)
    , mSlot(slot)
{
    SetTransferState(startInMessageState ? 1 : 4, 0);
}

cPortBPlusQSnakeDriver::~cPortBPlusQSnakeDriver() = default;

namespace {

bool IsVeloxCard(UBYTE cardId)
{
    return cardId == 17 || cardId == 25;
}

} // namespace

// A link through a Velox card talks only while the card carries the expander format.
bool cPortBPlusQSnakeDriver::IsTransactionAllowed() const
{
    if (mPortBManager == nullptr || !mPortBManager->IsSPITransactionAllowed(mSlot))
        return false;
    const cPortBPlusVelox* velox = SlotVelox();
    if (velox == nullptr)
        return true;
    return velox->GetCurrentTxFormat() == eVeloxTxFormat(2);
}

bool cPortBPlusQSnakeDriver::IsVeloxLinkUp(UBYTE link) const
{
    if (!StartsInMessageState() || mPortBManager == nullptr)
        return false;
    if (link > 1) {
        DebugErrTrace(TRACE_HERE, "Invalid LinkNumber %d", int(link));
        return false;
    }
    const cPortBPlusVelox* velox = SlotVelox();
    if (velox == nullptr)
        return false;
    return link == 0 ? velox->IsLinkAUp() : velox->IsLinkBUp();
}

const cPortBPlusVelox* cPortBPlusQSnakeDriver::SlotVelox() const
{
    if (!IsVeloxCard(mPortBManager->GetCardID(mSlot)))
        return nullptr;
    return dynamic_cast<const cPortBPlusVelox*>(mPortBManager->GetDriver(mSlot));
}
