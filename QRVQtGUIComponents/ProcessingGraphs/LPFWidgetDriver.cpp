#include "QRVQtGUIComponents/ProcessingGraphs/LPFWidgetDriver.h"

#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"

cLPFWidgetDriver::cLPFWidgetDriver(const char* name, cParametricWidget* widget)
    : cGraphNetObject(name, 2, widget)
    , mWidget(widget)
{
    widget->setObjectName(QString::fromLatin1(name));
}

cLPFWidgetDriver::~cLPFWidgetDriver()
{
    Unregister();
}

void cLPFWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kBypassParameter:
        if (HasPayload(message, 1))
            mWidget->SetLPFBypass(message.GetDataBufferUBYTE(0));
        break;
    case kFreqParameter:
        NewFreq(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cLPFWidgetDriver::NewFreq(const cKVNetMessage& message)
{
    if (!HasPayload(message, 2))
        return;
    mFreq = message.GetDataBufferUWORD(0);
    mWidget->SetLPFFreq(mFreq);
}

void cLPFWidgetDriver::ActionTick()
{
    const UWORD freq = mWidget->GetLPFGraphFreq();
    if (freq != mFreq) {
        mFreq = freq;
        SendFreqMessage();
    }
    RestFromTicks();
}

void cLPFWidgetDriver::ReSend()
{
    SendFreqMessage();
}

void cLPFWidgetDriver::SendFreqMessage()
{
    SendWord(kFreqParameter, mFreq);
}
