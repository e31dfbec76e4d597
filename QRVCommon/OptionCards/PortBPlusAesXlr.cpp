#include "QRVCommon/OptionCards/PortBPlusAesXlr.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/OptionCards/PortBPlusAESXLRNetObject.h"

#include <cstdio>

cPortBPlusAesXlr::cPortBPlusAesXlr(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress)
    : cOptionCardDriverBase(manager, cardAddress)
    , mSlotControlAddress(slotControlAddress)
{
    AddDriver(kCardDriverOrder, 0);
    USBStart();
}

cPortBPlusAesXlr::~cPortBPlusAesXlr()
{
    mNetObject.reset();
    RemoveDriver();
}

bool cPortBPlusAesXlr::USBSetup()
{
    return mSetupState == 0;
}

void cPortBPlusAesXlr::USBReturn()
{
    if (mSetupState == 0) {
        mSetupState = 1;
        return;
    }
    DebugErrTrace(TRACE_HERE, "Unhandled state, mSetupState = %d", int(mSetupState));
}

void cPortBPlusAesXlr::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex)
{
    if (mNetObject)
        return;
    char name[64];
    std::snprintf(name, sizeof(name), cPortBPlusAESXLRNetObject::kNameFormat, PortNumber(portIndex));
    mNetObject = std::make_unique<cPortBPlusAESXLRNetObject>(name, storage);
}

cNetObject* cPortBPlusAesXlr::GetNetObject()
{
    return mNetObject.get();
}

void cPortBPlusAesXlr::SetRecallFilter(bool safe)
{
    if (mNetObject)
        mNetObject->SetRecallFilter(safe);
}
