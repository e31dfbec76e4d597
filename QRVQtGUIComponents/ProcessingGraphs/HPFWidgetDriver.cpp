#include "QRVQtGUIComponents/ProcessingGraphs/HPFWidgetDriver.h"

#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"

cHPFWidgetDriver::cHPFWidgetDriver(const char* name, cParametricWidget* widget)
    : cGraphNetObject(name, 4, widget)
    , mWidget(widget)
{
    widget->setObjectName(QString::fromLatin1(name));
}

cHPFWidgetDriver::~cHPFWidgetDriver()
{
    Unregister();
}

void cHPFWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kBypassParameter:
        if (HasPayload(message, 1))
            mWidget->SetHPFBypass(message.GetDataBufferUBYTE(0));
        break;
    case kFreqParameter:
        NewFreq(message);
        break;
    case kTypeParameter:
        NewType(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cHPFWidgetDriver::NewFreq(const cKVNetMessage& message)
{
    if (!HasPayload(message, 2))
        return;
    mFreq = message.GetDataBufferUWORD(0);
    mWidget->SetHPFFreq(mFreq);
}

void cHPFWidgetDriver::NewType(const cKVNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    mType = message.GetDataBufferUBYTE(0);
    mWidget->SetHPFType(eHighPassType(mType));
}

void cHPFWidgetDriver::ActionTick()
{
    const UWORD freq = mWidget->GetHPFGraphFreq();
    if (freq != mFreq) {
        mFreq = freq;
        SendFreqMessage();
    }
    const int type = mWidget->GetHPFType();
    if (type != mType) {
        mType = type;
        SendHPFTypeMessage();
    }
    RestFromTicks();
}

void cHPFWidgetDriver::ReSend()
{
    SendHPFTypeMessage();
    SendFreqMessage();
}

void cHPFWidgetDriver::SendFreqMessage()
{
    SendWord(kFreqParameter, mFreq);
}

void cHPFWidgetDriver::SendHPFTypeMessage()
{
    SendByte(kTypeParameter, UBYTE(mType));
}
