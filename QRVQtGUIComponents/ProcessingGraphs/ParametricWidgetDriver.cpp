#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidgetDriver.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"

cParametricWidgetDriver::cParametricWidgetDriver(const char* name, UBYTE numberOfBands, cParametricWidget* widget)
    : cGraphNetObject(name, UWORD(8 * numberOfBands + 10), widget)
    , mWidget(widget)
    , mNumberOfBands(numberOfBands)
    , mBandPassFreq(widget->GetBandPassFreq())
{
    widget->setObjectName(QString::fromLatin1(name));
    for (UBYTE band = 0; band < mNumberOfBands; ++band) {
        mGain.push_back(widget->GetGraphGain(band));
        mFreq.push_back(widget->GetGraphFreq(band));
        mWidth.push_back(widget->GetGraphQ(band));
        mType.push_back(widget->GetEQType(band));
        mFreqMin.push_back(widget->GetFreqRangeMin(band));
        mFreqMax.push_back(widget->GetFreqRangeMax(band));
        mBandBypass.push_back(widget->GetBandBypass(band));
    }
}

cParametricWidgetDriver::~cParametricWidgetDriver()
{
    Unregister();
}

UWORD cParametricWidgetDriver::Parameter(eKind kind, UBYTE band) const
{
    return UWORD(kFirstBandParameter + kind * mNumberOfBands + band);
}

void cParametricWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kBandPassFreqParameter) {
        if (HasPayload(message, 2)) {
            mBandPassFreq = message.GetDataBufferUWORD(0);
            mWidget->SetBandPassFreq(mBandPassFreq);
        }
        return;
    }
    if (method == kBandPassParameter) {
        if (HasPayload(message, 1))
            mWidget->SetBandPass(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    }
    if (method == kBypassParameter) {
        if (HasPayload(message, 1))
            mWidget->SetBypass(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    }
    if (mNumberOfBands == 0 || method < kFirstBandParameter ||
        method >= kFirstBandParameter + NUMBER_OF_KINDS * mNumberOfBands) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const int offset = method - kFirstBandParameter;
    const UBYTE band = UBYTE(offset % mNumberOfBands);
    switch (eKind(offset / mNumberOfBands)) {
    case KIND_GAIN:
        NewGain(band, message);
        break;
    case KIND_FREQ:
        NewFreq(band, message);
        break;
    case KIND_WIDTH:
        NewQ(band, message);
        break;
    case KIND_TYPE:
        NewEQType(band, message);
        break;
    case KIND_CONSTANT_Q:
        DebugErrTrace(TRACE_HERE, "PEQ Graph Driver ConstQ. Handling NYI");
        break;
    case KIND_BAND_BYPASS:
        NewBandBypass(band, message);
        break;
    case KIND_FREQ_RANGE:
        NewFreqRange(band, message);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "PEQ Graph Driver QRanges. Handling NYI");
        break;
    }
}

void cParametricWidgetDriver::NewGain(UBYTE band, const cKVNetMessage& message)
{
    if (!HasPayload(message, 2))
        return;
    mGain[band] = UWORDToGain(message.GetDataBufferUWORD(0));
    mWidget->SetGain(band, mGain[band]);
}

void cParametricWidgetDriver::NewFreq(UBYTE band, const cKVNetMessage& message)
{
    if (!HasPayload(message, 2))
        return;
    mFreq[band] = message.GetDataBufferUWORD(0);
    mWidget->SetFreq(band, mFreq[band]);
}

void cParametricWidgetDriver::NewQ(UBYTE band, const cKVNetMessage& message)
{
    if (!HasPayload(message, 2))
        return;
    mWidth[band] = message.GetDataBufferUWORD(0);
    mWidget->SetQ(band, mWidth[band]);
}

void cParametricWidgetDriver::NewEQType(UBYTE band, const cKVNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    mType[band] = message.GetDataBufferUBYTE(0);
    mWidget->SetEQType(band, mType[band]);
}

void cParametricWidgetDriver::NewBandBypass(UBYTE band, const cKVNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    mBandBypass[band] = message.GetDataBufferUBYTE(0);
    mWidget->SetBandBypass(band, mBandBypass[band]);
}

// The cache keeps the range of construction: a range is the rack's to change, never the graph's.
void cParametricWidgetDriver::NewFreqRange(UBYTE band, const cKVNetMessage& message)
{
    if (!HasPayload(message, 4))
        return;
    mWidget->SetFreqRange(band, message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2));
}

void cParametricWidgetDriver::ActionTick()
{
    for (UBYTE band = 0; band < mNumberOfBands; ++band) {
        const GAIN gain = mWidget->GetGraphGain(band);
        if (gain != mGain[band]) {
            mGain[band] = gain;
            SendGainMessage(band);
        }
        const UWORD freq = mWidget->GetGraphFreq(band);
        if (freq != mFreq[band]) {
            mFreq[band] = freq;
            SendFreqMessage(band);
        }
        const UWORD width = mWidget->GetGraphQ(band);
        if (width != mWidth[band]) {
            mWidth[band] = width;
            SendQMessage(band);
        }
        const UBYTE type = mWidget->GetEQType(band);
        if (type != mType[band]) {
            mType[band] = type;
            SendEQTypeMessage(band);
        }
    }
    const UWORD bandPassFreq = mWidget->GetBandPassFreq();
    if (bandPassFreq != mBandPassFreq) {
        mBandPassFreq = bandPassFreq;
        SendBandPassFreqMessage();
    }
    RestFromTicks();
}

void cParametricWidgetDriver::ReSend()
{
    for (UBYTE band = 0; band < mNumberOfBands; ++band) {
        SendGainMessage(band);
        SendFreqMessage(band);
        SendQMessage(band);
        SendFreqRangeMessage(band);
    }
    SendBandPassFreqMessage();
}

void cParametricWidgetDriver::SendGainMessage(UBYTE band)
{
    if (band < mNumberOfBands)
        SendWord(Parameter(KIND_GAIN, band), GainToUWORD(mGain[band]));
}

void cParametricWidgetDriver::SendFreqMessage(UBYTE band)
{
    if (band < mNumberOfBands)
        SendWord(Parameter(KIND_FREQ, band), mFreq[band]);
}

void cParametricWidgetDriver::SendQMessage(UBYTE band)
{
    if (band < mNumberOfBands)
        SendWord(Parameter(KIND_WIDTH, band), mWidth[band]);
}

void cParametricWidgetDriver::SendEQTypeMessage(UBYTE band)
{
    if (band < mNumberOfBands)
        SendByte(Parameter(KIND_TYPE, band), mType[band]);
}

void cParametricWidgetDriver::SendFreqRangeMessage(UBYTE band)
{
    if (band < mNumberOfBands)
        SendRange(Parameter(KIND_FREQ_RANGE, band), mFreqMin[band], mFreqMax[band]);
}

void cParametricWidgetDriver::SendBandPassFreqMessage()
{
    SendWord(kBandPassFreqParameter, mBandPassFreq);
}
