#include "Surface/Core/PreferencesManager.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"

cPreferencesManager::cPreferencesManager()
    : cNetObject("Preferences Manager", kNumberOfParameters, false, false)
{
}

cPreferencesManager::~cPreferencesManager()
{
    Unregister();
}

bool cPreferencesManager::IsPreference(UWORD parameter)
{
    switch (parameter) {
    case kSceneStoreConfirmationParameter:
    case kSceneRecallConfirmationParameter:
    case kSceneAutoUpdateParameter:
    case kSceneAutoIncrementParameter:
    case kSceneMoveCurrentWithEmbeddedParameter:
    case kSceneDisableSurfaceControlsParameter:
        return true;
    default:
        return false;
    }
}

UBYTE cPreferencesManager::GetValue(UWORD parameter) const
{
    return IsPreference(parameter) ? mValues[parameter - PARAMETER_BASE] : 0;
}

void cPreferencesManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsPreference(message.mMethod)) {
        if (!IsOwnParameter(message.mMethod))
            cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mValues[message.mMethod - PARAMETER_BASE] = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
    InformOtherObjects(message);
}

void cPreferencesManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsPreference(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(GetValue(sourceMethod), 0);
    SyscallSendMessage(mMessage);
}

void cPreferencesManager::ControlBlocked()
{
    cMessagesPollLocker locker;
    PrepareOwnParameterMessage(kControlBlockedParameter, 0);
    InformOtherObjects(mMessage);
}
