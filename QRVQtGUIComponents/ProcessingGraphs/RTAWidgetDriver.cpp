#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetDriver.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetBase.h"

cRTAWidgetDriver::cRTAWidgetDriver(const char* name, UBYTE bands, cRTAWidgetBase* widget)
    : cNetObject(name, UWORD(bands + 3), false, false)
    , mBands(bands)
    , mWidget(widget)
{
}

cRTAWidgetDriver::~cRTAWidgetDriver()
{
    Unregister();
}

void cRTAWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    switch (message.mMethod) {
    case P_ALL_BANDS:
        AllBands(message);
        return;
    case P_PEAK_BAND:
        if (CheckParameterPayloadLength(*this, message, 1))
            mWidget->NewPeakBand(message.GetDataBufferUBYTE(0));
        return;
    case P_PEAK_BAND_SHOWN:
        if (CheckParameterPayloadLength(*this, message, 1))
            mWidget->SetPeakBandIsVisible(message.GetDataBufferUBYTE(0) != 0);
        return;
    default:
        if (CheckParameterPayloadLength(*this, message, 2))
            mWidget->NewMeterValue(UBYTE(message.mMethod - P_BAND_LEVEL), message.GetDataBufferSWORD(0));
        return;
    }
}

void cRTAWidgetDriver::AllBands(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, kAllBandsPeakOffset + 1))
        return;
    // The message holds 31 bands whatever this driver's count: a wider driver reads those.
    const int bands = mBands < kAllBandsCount ? int(mBands) : kAllBandsCount;
    for (int band = 0; band < bands; ++band)
        mWidget->NewMeterValue(UBYTE(band), message.GetDataBufferSWORD(2 * band));
    mWidget->NewPeakBand(message.GetDataBufferUBYTE(kAllBandsPeakOffset));
}
