#include "QRVCommon/OptionCards/PortBAdapter.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/OptionCards/MADIOptionCardDriver.h"
#include "QRVCommon/OptionCards/OptionCardSettings.h"
#include "QRVCommon/OptionCards/PassiveOptionCardDrivers.h"
#include "QRVCommon/OptionCards/VelaOptionCardDriver.h"

namespace {

constexpr UBYTE kAdapterLastRackPortIndex = 2;
constexpr UBYTE kAdapterFirstSurfacePortIndex = 3;

} // namespace

cPortBAdapter::cPortBAdapter(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress, UBYTE portIndex)
    : cOptionCardDriverBase(manager, cardAddress)
    , mSlotControlAddress(slotControlAddress)
    , mPortIndex(portIndex)
{
    AddDriver(kCardDriverOrder, 0);
    USBStart();
    mCardID = portIndex <= kAdapterLastRackPortIndex
                  ? OptionCardSettings::ReadCardID(OptionCardSettings::kRackKey, portIndex)
                  : OptionCardSettings::ReadCardID(OptionCardSettings::kSurfaceKey, portIndex - kAdapterFirstSurfacePortIndex);
}

cPortBAdapter::~cPortBAdapter()
{
    mInnerDriver.reset();
    RemoveDriver();
}

void cPortBAdapter::SetupCard()
{
    if (mInnerDriver)
        return;
    cUSBManager& manager = GetUSBManager();
    const UBYTE address = GetUSBAddress();
    switch (mCardID) {
    case 2:
    case 8:
        mInnerDriver = std::make_unique<cEthersoundOptionCardDriver>(manager, address);
        break;
    case 3:
        mInnerDriver = std::make_unique<cVelaOptionCardDriver>(manager, address);
        break;
    case 4:
        mInnerDriver = std::make_unique<cMADIOptionCardDriver>(manager, address);
        mInnerDriver->SetupCard();
        break;
    case 6:
        DebugErrTrace(TRACE_HERE, "Option card NYI, mOptionCardId = 0x%X", unsigned(mCardID));
        break;
    case 11:
        mInnerDriver = std::make_unique<cDanteOptionCardDriver>(manager, address);
        break;
    case 14:
    case 15:
        mInnerDriver = std::make_unique<cWavesOptionCardDriver>(manager, address);
        break;
    default:
        break;
    }
}

bool cPortBAdapter::USBSetup()
{
    if (!mSetupPending)
        return false;
    const UBYTE payload[1] = {0xFF};
    WriteBusFrame(mSlotControlAddress, kSlotControlRegister, payload, 1);
    mSetupPending = false;
    return true;
}

void cPortBAdapter::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex)
{
    if (mInnerDriver)
        mInnerDriver->CreateNetObjects(storage, portIndex);
}

cNetObject* cPortBAdapter::GetNetObject()
{
    return mInnerDriver ? mInnerDriver->GetNetObject() : nullptr;
}

void cPortBAdapter::SetRecallFilter(bool safe)
{
    if (mInnerDriver)
        mInnerDriver->SetRecallFilter(safe);
}
