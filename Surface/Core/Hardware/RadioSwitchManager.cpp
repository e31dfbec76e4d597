#include "Surface/Core/Hardware/RadioSwitchManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstdio>

cRadioSwitchManager::cRadioSwitchManager(const char* name, const char* memberFormat, UBYTE members)
    : cNetObject(name, UWORD(1 + members), false, false)
    , mMembers(members)
    , mStates(members, false)
{
    for (UBYTE m = 0; m < members; ++m) {
        char member[96];
        std::snprintf(member, sizeof(member), memberFormat, m + 1);
        CreateAssignmentsUtility(member, PARAMETER_BASE, GetName(), UWORD(kFirstMember + m), true, 0, 1);
    }
}

cRadioSwitchManager::~cRadioSwitchManager()
{
    Unregister();
}

void cRadioSwitchManager::InformByte(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cRadioSwitchManager::Select(UBYTE member, bool tellMember)
{
    for (UBYTE m = 0; m < mMembers; ++m) {
        if (m == member || !mStates[m])
            continue;
        mStates[m] = false;
        InformByte(UWORD(kFirstMember + m), 0);
    }
    mStates[member] = true;
    if (tellMember)
        InformByte(UWORD(kFirstMember + member), 1);
    if (member != mSelected) {
        mSelected = member;
        InformByte(kSelected, member);
    }
}

void cRadioSwitchManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (message.mMethod == kSelected) {
        if (value >= mMembers) {
            DebugErrTrace(TRACE_HERE, "%s - member %d refused: it has %d", GetName(), int(value), int(mMembers));
            return;
        }
        Select(value, true);
        return;
    }
    const UBYTE member = UBYTE(message.mMethod - kFirstMember);
    if (value != 0)
        Select(member, false);
    else
        mStates[member] = false;
}

void cRadioSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod))
        return;
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(sourceMethod == kSelected ? mSelected : UBYTE(mStates[sourceMethod - kFirstMember]), 0);
    SyscallSendMessage(mMessage);
}
