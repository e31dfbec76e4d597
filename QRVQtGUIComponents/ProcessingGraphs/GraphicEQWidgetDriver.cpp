#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetBase.h"

cGraphicEQWidgetDriver::cGraphicEQWidgetDriver(const char* name, UBYTE bands, cGraphicEQWidgetBase* widget)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mWidget(widget)
    , mBands(bands)
{
    mWidget->SetName(name);
}

cGraphicEQWidgetDriver::~cGraphicEQWidgetDriver()
{
    Unregister();
}

void cGraphicEQWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case P_BYPASS:
        if (CheckParameterPayloadLength(*this, message, 1))
            mWidget->SetBypassed(message.GetDataBufferUBYTE(0) != 0);
        return;
    case P_BAND_COEFFICIENTS:
        BandCoefficients(message);
        return;
    case P_REDRAW:
        Redraw();
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cGraphicEQWidgetDriver::BandCoefficients(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, kCoefficientsLength))
        return;
    const UBYTE band = message.GetDataBufferUBYTE(0);
    // The band indexes the widget's per-band arrays.
    if (band >= mBands) {
        DebugErrTrace(TRACE_HERE, "%s: coefficients for band %u of a %u-band GEQ refused", GetName(), unsigned(band),
                      unsigned(mBands));
        return;
    }
    mWidget->SetGraphData(band, message.GetDataBufferSLONG(1), message.GetDataBufferSLONG(5),
                          message.GetDataBufferSLONG(9), message.GetDataBufferSLONG(13),
                          message.GetDataBufferSLONG(17));
}

void cGraphicEQWidgetDriver::Redraw()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannel* channel = holder->GetCurrentlySelectedChannel();
    if (channel == nullptr)
        return;
    if (mFirstRedrawPending) {
        // A graph made after the selection has missed the coefficients of its bands: selecting
        // the channel again has the rack send them all.
        cUIChannelSelectListener* listener = holder->GetChannelSelectListener();
        if (listener != nullptr)
            listener->SelectChannel(channel->Key());
        mFirstRedrawPending = false;
    }
    mWidget->RequestInvalidateGraph();
}
