#include "QRVQtGUIComponents/ProcessingGraphs/SinglePEQWidgetDriver.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SinglePEQWidget.h"

#include <QMetaObject>

cSinglePEQWidgetDriver::cSinglePEQWidgetDriver(const char* name, cSinglePEQWidget* widget)
    : cGraphNetObject(name, 18, widget)
    , mWidget(widget)
    , mGain(widget->GetGraphGain())
    , mFreq(widget->GetGraphFreq())
    , mWidth(widget->GetGraphQ())
    , mType(widget->GetEQType())
    , mBandBypass(widget->GetBandBypass())
    , mFreqMin(widget->GetFreqRangeMin())
    , mFreqMax(widget->GetFreqRangeMax())
{
}

cSinglePEQWidgetDriver::~cSinglePEQWidgetDriver()
{
    Unregister();
}

void cSinglePEQWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kBypassParameter:
        if (HasPayload(message, 1))
            mWidget->SetBypass(message.GetDataBufferUBYTE(0) != 0);
        break;
    case kGainParameter:
        if (HasPayload(message, 2)) {
            mGain = UWORDToGain(message.GetDataBufferUWORD(0));
            mWidget->SetGain(mGain);
        }
        break;
    case kFreqParameter:
        if (HasPayload(message, 2)) {
            mFreq = message.GetDataBufferUWORD(0);
            mWidget->SetFreq(mFreq);
        }
        break;
    case kWidthParameter:
        if (HasPayload(message, 2)) {
            mWidth = message.GetDataBufferUWORD(0);
            mWidget->SetQ(mWidth);
        }
        break;
    case kTypeParameter:
        if (HasPayload(message, 1)) {
            mType = message.GetDataBufferUBYTE(0);
            mWidget->SetEQType(mType);
        }
        break;
    case kConstantQParameter:
        DebugErrTrace(TRACE_HERE, "PEQ Graph Driver ConstQ. Handling NYI");
        break;
    case kBandBypassParameter:
        if (HasPayload(message, 1)) {
            mBandBypass = message.GetDataBufferUBYTE(0);
            mWidget->SetBandBypass(mBandBypass);
        }
        break;
    case kFreqRangeParameter:
        // The range moves the graph's axis and its read-outs: that is the GUI thread's work.
        if (HasPayload(message, 4)) {
            QMetaObject::invokeMethod(mWidget, "SetFreqRange", Qt::QueuedConnection,
                                      Q_ARG(UWORD, message.GetDataBufferUWORD(0)),
                                      Q_ARG(UWORD, message.GetDataBufferUWORD(2)));
        }
        break;
    case kWidthRangesParameter:
        DebugErrTrace(TRACE_HERE, "PEQ Graph Driver QRanges. Handling NYI");
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSinglePEQWidgetDriver::ActionTick()
{
    const GAIN gain = mWidget->GetGraphGain();
    if (gain != mGain) {
        mGain = gain;
        SendGainMessage();
    }
    const UWORD freq = mWidget->GetGraphFreq();
    if (freq != mFreq) {
        mFreq = freq;
        SendFreqMessage();
    }
    const UWORD width = mWidget->GetGraphQ();
    if (width != mWidth) {
        mWidth = width;
        SendQMessage();
    }
    const UBYTE type = mWidget->GetEQType();
    if (type != mType) {
        mType = type;
        SendEQTypeMessage();
    }
    const UBYTE bandBypass = mWidget->GetBandBypass();
    if (bandBypass != mBandBypass) {
        mBandBypass = bandBypass;
        SendBandBypassMessage();
    }
    RestFromTicks();
}

void cSinglePEQWidgetDriver::ReSend()
{
    SendGainMessage();
    SendFreqMessage();
    SendQMessage();
    SendFreqRangeMessage();
}

void cSinglePEQWidgetDriver::SendGainMessage()
{
    SendWord(kGainParameter, GainToUWORD(mGain));
}

void cSinglePEQWidgetDriver::SendFreqMessage()
{
    SendWord(kFreqParameter, mFreq);
}

void cSinglePEQWidgetDriver::SendQMessage()
{
    SendWord(kWidthParameter, mWidth);
}

void cSinglePEQWidgetDriver::SendEQTypeMessage()
{
    SendByte(kTypeParameter, mType);
}

void cSinglePEQWidgetDriver::SendBandBypassMessage()
{
    SendByte(kBandBypassParameter, mBandBypass);
}

void cSinglePEQWidgetDriver::SendFreqRangeMessage()
{
    SendRange(kFreqRangeParameter, mFreqMin, mFreqMax);
}
