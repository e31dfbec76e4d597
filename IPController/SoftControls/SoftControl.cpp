#include "IPController/SoftControls/SoftControl.h"

#include "KVNet/Core/DebugTrace.h"

#include <cstdio>

cSoftControl::cSoftControl(const char* name, const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                           cSoftLEDCallback* callback)
    : cSoftControl(name, 0, false, setting, keyIndex, isLED, callback)
{
}

cSoftControl::cSoftControl(const char* name, UWORD numberOfParameters, const cSoftSetting& setting, UWORD keyIndex,
                           bool isLED, cSoftLEDCallback* callback)
    : cSoftControl(name, numberOfParameters, false, setting, keyIndex, isLED, callback)
{
}

cSoftControl::cSoftControl(const char* name, UWORD numberOfParameters, bool tickScan, const cSoftSetting& setting,
                           UWORD keyIndex, bool isLED, cSoftLEDCallback* callback)
    : cNetObject(name, numberOfParameters, tickScan, false)
    , mIsLED(isLED)
    , mKeyIndex(keyIndex)
    , mCallback(callback)
    , mColour(setting.GetColour())
    , mSetting(setting.CreateNewCopy())
{
    Init(setting, isLED, callback);
}

void cSoftControl::Init(const cSoftSetting& setting, bool isLED, cSoftLEDCallback* callback)
{
    mCallback = callback;
    mIsLED = isLED;
    mSwitchState = false;
    mLEDState = false;
    mDirty = false;
    mAssigned = false;
    mColour = setting.GetColour();
}

cSoftControl::~cSoftControl()
{
    if (mCallback != nullptr && mLEDState) {
        mLEDState = false;
        mCallback->SetLEDState(mKeyIndex, RGB_LED_OFF);
    }
}

void cSoftControl::SwitchStateChanged(bool pressed)
{
    mSwitchState = pressed;
    SwitchStateChangedAction(pressed);
}

void cSoftControl::SetLEDState(bool on)
{
    if (mCallback == nullptr || on == mLEDState)
        return;
    mLEDState = on;
    mCallback->SetLEDState(mKeyIndex, on ? mColour : RGB_LED_OFF);
}

void cSoftControl::FormatName(char (&name)[kNameSize], const char* prefix, bool isLED, UWORD keyIndex,
                              eSoftFunction function)
{
    std::snprintf(name, kNameSize, "%s Soft %s Control %d : Function ID %d", prefix, isLED ? "LED" : "Switch",
                  int(keyIndex), int(function));
}

void cSoftControl::SendByte(UWORD parameter, UBYTE value)
{
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cSoftControl::SendWord(UWORD parameter, UWORD value)
{
    PrepareOwnParameterMessage(parameter, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cSoftControl::SendBytes(UWORD parameter, const UBYTE* bytes, UWORD count)
{
    PrepareOwnParameterMessage(parameter, count);
    if (count > 0)
        mMessage.SetDataBufferBytes(bytes, count, 0);
    InformOtherObjects(mMessage);
}

bool cSoftControl::ReadByte(const cKVNetMessage& message, UBYTE& value)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "Message 0x%X without its value", unsigned(message.mMethod));
        return false;
    }
    value = message.GetDataBufferUBYTE(0);
    return true;
}

bool cSoftControl::ReadWord(const cKVNetMessage& message, UWORD& value)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Message 0x%X without its value", unsigned(message.mMethod));
        return false;
    }
    value = message.GetDataBufferUWORD(0);
    return true;
}
