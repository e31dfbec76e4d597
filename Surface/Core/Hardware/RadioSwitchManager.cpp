#include "Surface/Core/Hardware/RadioSwitchManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/Hardware/SurfaceUserAccess.h"

#include <cstdio>

cRadioSwitchManager::cRadioSwitchManager(const char* name, const char* keyFormat, UBYTE keys)
    : cNetObject(name, UWORD(keys + 4), false, false)
    , mSwitchNameFormat(keyFormat != nullptr ? keyFormat : "")
    , mNumberOfSwitches(keys)
{
    CreateAssignments();
}

cRadioSwitchManager::~cRadioSwitchManager()
{
    Unregister();
}

void cRadioSwitchManager::CreateAssignments()
{
    for (UBYTE key = 0; key < mNumberOfSwitches; ++key) {
        char name[96];
        std::snprintf(name, sizeof(name), mSwitchNameFormat.c_str(), key + 1);
        CreateAssignmentsUtility(GetName(), UWORD(kFirstKey + key), name, PARAMETER_BASE, true, 0, 1);
    }
}

void cRadioSwitchManager::SendByte(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cRadioSwitchManager::SetSwitchState(UBYTE key, UBYTE state)
{
    if (key < mNumberOfSwitches)
        SendByte(UWORD(kFirstKey + key), state);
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
        if (value >= mNumberOfSwitches) {
            DebugErrTrace(TRACE_HERE, "Radio Switch %s, Out-of-range, %d", GetName(), int(value));
            return;
        }
        if (value != mCurrentSwitch) {
            const UBYTE old = mCurrentSwitch;
            mCurrentSwitch = value;
            if (!mInhibited) {
                SendByte(UWORD(kFirstKey + old), 0);
                SendByte(UWORD(kFirstKey + value), 1);
            }
        }
        InformOtherObjects(message);
        return;
    }
    if (message.mMethod == kInhibit) {
        mInhibited = UBYTEToBool(value);
        SendByte(UWORD(kFirstKey + mCurrentSwitch), mInhibited ? 0 : 1);
        InformOtherObjects(message);
        return;
    }
    if (message.mMethod < kFirstKey) {
        // The press notice is only sent; 0x1001 is not used.
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UBYTE key = UBYTE(message.mMethod - kFirstKey);
    if (value != 0)
        KeyOn(key);
    else
        KeyOff(key);
}

void cRadioSwitchManager::KeyOn(UBYTE key)
{
    if (mInhibited) {
        SendByte(UWORD(kFirstKey + key), 0);
    } else if (key != mCurrentSwitch) {
        SendByte(UWORD(kFirstKey + mCurrentSwitch), 0);
        mPreviousSwitch = mCurrentSwitch;
        mCurrentSwitch = key;
        SendByte(UWORD(kFirstKey + key), 1);
        SendByte(kSelected, key);
    }
    SendByte(kPressed, key);
}

void cRadioSwitchManager::KeyOff(UBYTE key)
{
    if (key == mCurrentSwitch && mPreviousSwitch != mCurrentSwitch) {
        mCurrentSwitch = mPreviousSwitch;
        mPreviousSwitch = key;
        SendByte(UWORD(kFirstKey + mCurrentSwitch), 1);
        SendByte(kSelected, mCurrentSwitch);
    } else if (mCurrentSwitch == mPreviousSwitch) {
        // The group never ends with no key lit.
        SendByte(UWORD(kFirstKey + mCurrentSwitch), 1);
    }
}

void cRadioSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    UBYTE value = 0;
    if (sourceMethod == kInhibit)
        value = mInhibited ? 1 : 0;
    else if (sourceMethod == kSelected)
        value = mCurrentSwitch;
    else if (sourceMethod >= kFirstKey && IsOwnParameter(sourceMethod))
        value = sourceMethod - kFirstKey == mCurrentSwitch ? 1 : 0;
    else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(mMessage);
}

void cRotaryFnRadioSwitchMgr::EntrypointMessage(cKVNetMessage& message)
{
    const bool key = message.mMethod >= kFirstKey && IsOwnParameter(message.mMethod);
    if (key && !cSurfaceUserAccess::HasPermission(cSurfaceUserAccess::PERMISSION_ROTARY_FUNCTION_KEYS)) {
        cSurfaceUserAccess::Refused();
        SetSwitchState(UBYTE(message.mMethod - kFirstKey), 0);
        return;
    }
    cRadioSwitchManager::EntrypointMessage(message);
}
