#include "Surface/Core/SurfaceSwitchManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <algorithm>

cSurfaceSwitchManager::cSurfaceSwitchManager()
    : cNetObject(kObjectName, kNumberOfSwitches, false, false)
{
    CreateAssignments();
}

cSurfaceSwitchManager::~cSurfaceSwitchManager()
{
    Unregister();
}

void cSurfaceSwitchManager::CreateAssignments()
{
    struct sKey
    {
        const char* mName;
        eSurfaceSwitchType mType;
        bool mBothWays;
    };
    const sKey keys[] = {
        {"Control Surface Setup Switch", SWITCH_SETUP, true},
        {"Control Surface Listen Switch", SWITCH_LISTEN, true},
        {"Control Surface Copy Switch", SWITCH_COPY, false},
        {"Control Surface Paste Switch", SWITCH_PASTE, false},
        {"Control Surface Reset Switch", SWITCH_RESET, true},
        {"Control Surface Safes Switch", SWITCH_SAFES, false},
        {"Control Surface Freeze In Layers Switch", SWITCH_FREEZE_IN_LAYERS, false},
    };
    for (const sKey& key : keys)
        CreateAssignmentsUtility(key.mName, PARAMETER_BASE, GetName(), ParameterOf(key.mType), key.mBothWays, 0, 0);
}

// Links and the store protocol do not touch the keys held: a new link is to learn them.
void cSurfaceSwitchManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    ReleaseCurrentSwitches();
    if (CheckParameterPayloadLength(*this, message, 1))
        HandleEntrypointMessage(message, eSurfaceSwitchType(message.mMethod - PARAMETER_BASE + 1));
}

void cSurfaceSwitchManager::ReleaseCurrentSwitches()
{
    while (!mPressed.empty()) {
        const UBYTE type = mPressed.front();
        mPressed.erase(std::remove(mPressed.begin(), mPressed.end(), type), mPressed.end());
        if (type < SWITCH_SETUP || type > SWITCH_FREEZE_IN_LAYERS) {
            DebugErrTrace(TRACE_HERE, "Unhandled enum %d", int(type));
            continue;
        }
        PrepareOwnParameterMessage(ParameterOf(type), 1);
        mMessage.SetDataBufferUBYTE(0, 0);
        InformOtherObjects(mMessage);
    }
}

void cSurfaceSwitchManager::HandleEntrypointMessage(const cKVNetMessage& message, eSurfaceSwitchType type)
{
    const bool pressed = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (pressed) {
        if (CurrentlyPressedSwitchesContains(type) || !SwitchIsAllowedWithCurrenlyPressedSwitches(type))
            return;
        mPressed.push_back(type);
        InformOtherObjects(message);
    } else if (CurrentlyPressedSwitchesContains(type)) {
        mPressed.erase(std::remove(mPressed.begin(), mPressed.end(), UBYTE(type)), mPressed.end());
        InformOtherObjects(message);
    }
}

bool cSurfaceSwitchManager::SwitchIsAllowedWithCurrenlyPressedSwitches(eSurfaceSwitchType type) const
{
    if (mPressed.empty())
        return true;
    return mPressed.size() == 1 && mPressed.front() == SWITCH_RESET &&
           (type == SWITCH_SAFES || type == SWITCH_FREEZE_IN_LAYERS);
}

bool cSurfaceSwitchManager::CurrentlyPressedSwitchesContains(eSurfaceSwitchType type) const
{
    return std::find(mPressed.begin(), mPressed.end(), UBYTE(type)) != mPressed.end();
}

void cSurfaceSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(
        BoolToUBYTE(CurrentlyPressedSwitchesContains(eSurfaceSwitchType(sourceMethod - PARAMETER_BASE + 1))), 0);
    SyscallSendMessage(mMessage);
}
