#include "IPController/Common/LCDScreenDriverBase.h"

#include "IPController/Common/IPCtlrPayloadText.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

namespace {

enum eScreenParameter : UWORD
{
    BORDER_COLOUR = 0x1000,
    MIX_SEND_COLOUR,
    NORTH_WIDGET,
    NORTH_WIDGET_STATE,
    MID_AREA_TEXT_1,
    MID_AREA_TEXT_2,
    EAST_WIDGET_TYPE,
    EAST_FADER_VALUE,
    EAST_METER_VALUE,
    SOUTH_WIDGET,
    SOUTH_WIDGET_STATE,
    SOUTH_GAIN_VALUE,
    SOUTH_PAN_VALUE,
};

// The button records: type, off image, on image, state, then the label.
constexpr UWORD kButtonHeadLength = 4;
constexpr UWORD kSouthTextHeadLength = 2;

// The text from offset, cut to the field: the screen's texts are fields of a fixed width, and a
// longer text from a peer would run past them.
struct sFieldText
{
    sFieldText(const cKVNetMessage& message, int offset, int field)
    {
        CopyIPCtlrPayloadText(message, mText, field, offset);
    }
    char mText[cLCDView::kTextLength + 1];
};

// A record shorter than its head is a peer's fault: its fields would be read past the payload.
bool HasBytes(const cKVNetMessage& message, UWORD length, const char* name)
{
    if (message.GetLength() >= length)
        return true;
    DebugErrTrace(TRACE_HERE, "%s record refused: %d bytes", name, int(message.GetLength()));
    return false;
}

} // namespace

cLCDScreenNetObject::cLCDScreenNetObject(const char* name, cLCDScreenDriverBase& driver)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mDriver(driver)
{
}

cLCDScreenNetObject::~cLCDScreenNetObject()
{
    Unregister();
}

void cLCDScreenNetObject::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < BORDER_COLOUR || method > SOUTH_PAN_VALUE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (method == NORTH_WIDGET) {
        NorthWidget(message);
        return;
    }
    if (method == SOUTH_WIDGET) {
        SouthWidget(message);
        return;
    }
    if (method == MID_AREA_TEXT_1 || method == MID_AREA_TEXT_2) {
        const int field = method == MID_AREA_TEXT_1 ? cLCDView::kTextLength : cLCDView::kMidAreaText2Length;
        const sFieldText text(message, 0, field);
        if (method == MID_AREA_TEXT_1)
            mDriver.SetMidAreaText1(text.mText);
        else
            mDriver.SetMidAreaText2(text.mText);
        return;
    }
    if (!HasBytes(message, 1, GetName()))
        return;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    switch (method) {
    case BORDER_COLOUR:
        mDriver.SetBorderColour(eIPCtlrLCDBacklightColours(byte));
        return;
    case MIX_SEND_COLOUR:
        mDriver.SetMixSendColour(eIPCtlrLCDBacklightColours(byte));
        return;
    case NORTH_WIDGET_STATE:
        mDriver.SetNorthButtonWidgetState(UBYTEToBool(byte));
        return;
    case EAST_WIDGET_TYPE:
        mDriver.SetEastWidgetType(eLCDEastWidgetType(byte));
        return;
    case EAST_FADER_VALUE:
        mDriver.SetEastFaderWidgetValue(byte);
        return;
    case EAST_METER_VALUE:
        mDriver.SetEastMeterWidgetValue(byte);
        return;
    case SOUTH_WIDGET_STATE:
        mDriver.SetSouthButtonWidgetState(UBYTEToBool(byte));
        return;
    case SOUTH_GAIN_VALUE:
        mDriver.SetSouthGainWidgetValue(byte);
        return;
    case SOUTH_PAN_VALUE:
        mDriver.SetSouthPanWidgetValue(SBYTE(byte));
        return;
    default:
        return;
    }
}

void cLCDScreenNetObject::NorthWidget(const cKVNetMessage& message)
{
    if (!HasBytes(message, 1, GetName()))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    mDriver.SetNorthWidgetType(eLCDNorthWidgetType(type));
    if (type == NorthText) {
        mDriver.SetNorthTextWidgetText(sFieldText(message, 1, cLCDView::kTextLength).mText);
    } else if (type == NorthButton) {
        if (!HasBytes(message, kButtonHeadLength, GetName()))
            return;
        mDriver.SetNorthButtonImages(eLCDButtonImages(message.GetDataBufferUBYTE(1)),
                                     eLCDButtonImages(message.GetDataBufferUBYTE(2)));
        mDriver.SetNorthButtonWidgetState(UBYTEToBool(message.GetDataBufferUBYTE(3)));
        mDriver.SetNorthButtonText(sFieldText(message, kButtonHeadLength, cLCDView::kTextLength).mText);
    } else {
        DebugErrTrace(TRACE_HERE, "Unknown North widget type");
    }
}

void cLCDScreenNetObject::SouthWidget(const cKVNetMessage& message)
{
    if (!HasBytes(message, 1, GetName()))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    mDriver.SetSouthWidgetType(eLCDSouthWidgetType(type));
    switch (type) {
    case SouthText:
        if (!HasBytes(message, kSouthTextHeadLength, GetName()))
            return;
        mDriver.SetSouthTextWidgetTextAlign(eTextHAlign(message.GetDataBufferUBYTE(1)));
        mDriver.SetSouthTextWidgetText(sFieldText(message, kSouthTextHeadLength, cLCDView::kTextLength).mText);
        return;
    case SouthButton:
        if (!HasBytes(message, kButtonHeadLength, GetName()))
            return;
        mDriver.SetSouthButtonImages(eLCDButtonImages(message.GetDataBufferUBYTE(1)),
                                     eLCDButtonImages(message.GetDataBufferUBYTE(2)));
        mDriver.SetSouthButtonWidgetState(UBYTEToBool(message.GetDataBufferUBYTE(3)));
        mDriver.SetSouthButtonText(sFieldText(message, kButtonHeadLength, cLCDView::kTextLength).mText);
        return;
    case SouthGain:
    case SouthPan:
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown South widget type");
        return;
    }
}

cLCDScreenDriverBase::cLCDScreenDriverBase(const char* name)
    : mNetObject(std::make_unique<cLCDScreenNetObject>(name, *this))
{
}

cLCDScreenDriverBase::~cLCDScreenDriverBase() = default;
