#include "IPController/Common/IPCtlrBrightnessDriverBase.h"

#include "KVNet/Core/DebugTrace.h"

cIPCtlrBrightnessNetObject::cIPCtlrBrightnessNetObject(const char* name, cIPCtlrBrightnessDriverBase& driver)
    : cNetObject(name, 1, false, false)
    , mDriver(driver)
{
}

cIPCtlrBrightnessNetObject::~cIPCtlrBrightnessNetObject()
{
    Unregister();
}

void cIPCtlrBrightnessNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kBrightness) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.IsInPayload(0, 6)) {
        DebugErrTrace(TRACE_HERE, "%s - brightness refused: %d bytes", GetName(), int(message.GetLength()));
        return;
    }
    SetBrightnessValue(message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2), message.GetDataBufferUWORD(4));
}

void cIPCtlrBrightnessNetObject::SetBrightnessValue(UWORD first, UWORD second, UWORD third)
{
    mDriver.SetBrightnessValue(first, second, third);
}

cIPCtlrBrightnessDriverBase::cIPCtlrBrightnessDriverBase(const char* name)
    : mNetObject(std::make_unique<cIPCtlrBrightnessNetObject>(name, *this))
{
}

cIPCtlrBrightnessDriverBase::~cIPCtlrBrightnessDriverBase() = default;
