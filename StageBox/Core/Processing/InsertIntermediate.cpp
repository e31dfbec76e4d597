#include "StageBox/Core/Processing/InsertIntermediate.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

cInsertIntermediate::cInsertIntermediate(const char* name, const char* unitName, const char* partnerName)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mUnitName(unitName != nullptr ? unitName : "")
    , mPartnerName(partnerName != nullptr ? partnerName : "")
{
    CreateAssignments();
}

cInsertIntermediate::~cInsertIntermediate()
{
    Unregister();
}

void cInsertIntermediate::CreateAssignments()
{
    for (UWORD method : {kAssignedMethod, kBypassMethod, kLevelModeMethod})
        CreateAssignmentsUtility(mUnitName.c_str(), method, GetName(), method, true, 0, 1);
    if (mPartnerName.empty())
        return;
    for (UWORD method : {kBypassMethod, kLevelModeMethod})
        CreateAssignmentsUtility(GetName(), method, mPartnerName.c_str(), method, false, 0, 1);
}

bool cInsertIntermediate::IsFromUnit(const cKVNetMessage& message) const
{
    if (message.mConnectionId != LOCAL_CONNECTION_ID || gRegistryRouter == nullptr)
        return false;
    const cNetObject* sender = gRegistryRouter->GetObject(message.mSource);
    return sender != nullptr && mUnitName == sender->GetName();
}

void cInsertIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    // The unit refuses an assignment from anyone but the channel mapper; so does its copy here,
    // which would otherwise show front ends a return that is not patched.
    if (message.mMethod == kAssignedMethod && !IsFromUnit(message)) {
        DebugErrTrace(TRACE_HERE, "Insert needs to be assigned via the channel mapper");
        return;
    }
    mValues[message.mMethod - PARAMETER_BASE] = message.GetDataBufferUBYTE(0);
    InformOtherObjects(message);
}

void cInsertIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mValues[sourceMethod - PARAMETER_BASE], 0);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
