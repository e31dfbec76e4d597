#include "StageBox/Core/Processing/SideChainSelectIntermediate.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

cSideChainSelectIntermediate::cSideChainSelectIntermediate(const char* name, const char* unitName,
                                                           const char* partnerName)
    : cNetObject(name, 1, false, false)
    , mUnitName(unitName != nullptr ? unitName : "")
    , mPartnerName(partnerName != nullptr ? partnerName : "")
{
    CreateAssignmentsUtility(mUnitName.c_str(), kSourceMethod, GetName(), kSourceMethod, true, 0, 1);
    if (!mPartnerName.empty())
        CreateAssignmentsUtility(GetName(), kSourceMethod, mPartnerName.c_str(), kSourceMethod, false, 0, 0);
}

cSideChainSelectIntermediate::~cSideChainSelectIntermediate()
{
    Unregister();
}

void cSideChainSelectIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kSourceMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    mSourceType = message.GetDataBufferUBYTE(0);
    mSourceNumber = message.GetDataBufferUBYTE(1);
    InformOtherObjects(message);
}

void cSideChainSelectIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                   UWORD sourceMethod)
{
    if (sourceMethod != kSourceMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(2);
    mMessage.SetDataBufferUBYTE(mSourceType, 0);
    mMessage.SetDataBufferUBYTE(mSourceNumber, 1);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
