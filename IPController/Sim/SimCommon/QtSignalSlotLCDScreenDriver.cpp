#include "IPController/Sim/SimCommon/QtSignalSlotLCDScreenDriver.h"

#include "KVNet/Core/DebugTrace.h"



namespace {

// The field counts characters, not bytes: the whole text is decoded first, so a name with
// multi-byte characters keeps its length and is never split inside a character.
QString FieldText(const char* text, int field)
{
    return QString::fromUtf8(text).left(field);
}

double ByteFraction(UBYTE value)
{
    return double(float(value) / 255.0f);
}

} // namespace

cQtSignalSlotLCDScreenDriver::cQtSignalSlotLCDScreenDriver(const char* name, QObject* parent)
    : QObject(parent)
    , cLCDScreenDriverBase(name)
    , mBorderColour(DefaultColour())
    , mMixSendColour(DefaultColour())
    , mNorthButtonOffColour(DefaultColour())
    , mNorthButtonOnColour(DefaultColour())
    , mSouthButtonOffColour(DefaultColour())
    , mSouthButtonOnColour(DefaultColour())
{
    qRegisterMetaType<sLCDScreenPosting>("sLCDScreenPosting");
    // Queued even on the driver's own thread, so every value arrives in the order it was sent;
    // the posting is copied into the event queue and applied on the driver's thread.
    connect(this, &cQtSignalSlotLCDScreenDriver::ElementPosted, this, &cQtSignalSlotLCDScreenDriver::TakePosting,
            Qt::QueuedConnection);
}

cQtSignalSlotLCDScreenDriver::cQtSignalSlotLCDScreenDriver(QObject* parent)
    : cQtSignalSlotLCDScreenDriver("", parent)
{
}

cQtSignalSlotLCDScreenDriver::~cQtSignalSlotLCDScreenDriver() = default;

QColor cQtSignalSlotLCDScreenDriver::DefaultColour()
{
    return QColor(30, 30, 30);
}

QColor cQtSignalSlotLCDScreenDriver::LCDBacklightColourToQColor(eIPCtlrLCDBacklightColours colour)
{
    switch (colour) {
    case 1: return QColor(255, 69, 74);
    case 2: return QColor(46, 204, 113);
    case 3: return QColor(245, 215, 110);
    case 4: return QColor(68, 108, 179);
    case 5: return QColor(200, 80, 200);
    case 6: return QColor(78, 205, 196);
    case 7: return QColor(225, 225, 225);
    default: return DefaultColour();
    }
}

QColor cQtSignalSlotLCDScreenDriver::ButtonImageTypeToQColor(eLCDButtonImages image)
{
    switch (image) {
    case ButtonImageOff: return QColor(130, 130, 130);
    case ButtonImageRed: return QColor(237, 28, 36);
    case ButtonImageGreen: return QColor(140, 197, 64);
    case ButtonImageYellow: return QColor(255, 242, 0);
    case ButtonImageBlue: return QColor(0, 174, 239);
    }
    DebugErrTrace(TRACE_HERE, "Unknown eLCDButtonImages type");
    return QColor(225, 225, 225);
}

template <typename tValue>
void cQtSignalSlotLCDScreenDriver::Post(tValue cQtSignalSlotLCDScreenDriver::*field, tValue value,
                                        void (cQtSignalSlotLCDScreenDriver::*changed)())
{
    Q_EMIT ElementPosted(sLCDScreenPosting{[field, value = std::move(value), changed](cQtSignalSlotLCDScreenDriver& driver) {
        driver.*field = value;
        (driver.*changed)();
    }});
}

void cQtSignalSlotLCDScreenDriver::TakePosting(const sLCDScreenPosting& posting)
{
    posting.mApply(*this);
}

void cQtSignalSlotLCDScreenDriver::SetBorderColour(eIPCtlrLCDBacklightColours colour)
{
    Post(&cQtSignalSlotLCDScreenDriver::mBorderColour, LCDBacklightColourToQColor(colour),
         &cQtSignalSlotLCDScreenDriver::BorderColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetMixSendColour(eIPCtlrLCDBacklightColours colour)
{
    Post(&cQtSignalSlotLCDScreenDriver::mMixSendColour, LCDBacklightColourToQColor(colour),
         &cQtSignalSlotLCDScreenDriver::MixSendColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthWidgetType(eLCDNorthWidgetType type)
{
    Post(&cQtSignalSlotLCDScreenDriver::mNorthWidgetType, int(type),
         &cQtSignalSlotLCDScreenDriver::NorthWidgetTypeChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage)
{
    Post(&cQtSignalSlotLCDScreenDriver::mNorthButtonOffColour, ButtonImageTypeToQColor(offImage),
         &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOffColourChanged);
    Post(&cQtSignalSlotLCDScreenDriver::mNorthButtonOnColour, ButtonImageTypeToQColor(onImage),
         &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOnColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonText(const char* text)
{
    Post(&cQtSignalSlotLCDScreenDriver::mNorthText, FieldText(text, cLCDView::kTextLength),
         &cQtSignalSlotLCDScreenDriver::NorthTextChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonWidgetState(bool on)
{
    Post(&cQtSignalSlotLCDScreenDriver::mNorthButtonState, on,
         &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetStateChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthTextWidgetText(const char* text)
{
    SetNorthButtonText(text);
}

void cQtSignalSlotLCDScreenDriver::SetMidAreaText1(const char* text)
{
    Post(&cQtSignalSlotLCDScreenDriver::mMidAreaText1, FieldText(text, cLCDView::kTextLength),
         &cQtSignalSlotLCDScreenDriver::MidAreaText1Changed);
}

void cQtSignalSlotLCDScreenDriver::SetMidAreaText2(const char* text)
{
    Post(&cQtSignalSlotLCDScreenDriver::mMidAreaText2, FieldText(text, cLCDView::kMidAreaText2Length),
         &cQtSignalSlotLCDScreenDriver::MidAreaText2Changed);
}

void cQtSignalSlotLCDScreenDriver::SetEastWidgetType(eLCDEastWidgetType type)
{
    Post(&cQtSignalSlotLCDScreenDriver::mEastWidgetType, int(type),
         &cQtSignalSlotLCDScreenDriver::EastWidgetTypeChanged);
}

void cQtSignalSlotLCDScreenDriver::SetEastFaderWidgetValue(UBYTE value)
{
    Post(&cQtSignalSlotLCDScreenDriver::mEastFaderValue, ByteFraction(value),
         &cQtSignalSlotLCDScreenDriver::EastFaderWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetEastMeterWidgetValue(UBYTE value)
{
    Post(&cQtSignalSlotLCDScreenDriver::mEastMeterValue, ByteFraction(value),
         &cQtSignalSlotLCDScreenDriver::EastMeterWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthWidgetType(eLCDSouthWidgetType type)
{
    Post(&cQtSignalSlotLCDScreenDriver::mSouthWidgetType, int(type),
         &cQtSignalSlotLCDScreenDriver::SouthWidgetTypeChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage)
{
    Post(&cQtSignalSlotLCDScreenDriver::mSouthButtonOffColour, ButtonImageTypeToQColor(offImage),
         &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetOffColourChanged);
    Post(&cQtSignalSlotLCDScreenDriver::mSouthButtonOnColour, ButtonImageTypeToQColor(onImage),
         &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetOnColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonText(const char* text)
{
    Post(&cQtSignalSlotLCDScreenDriver::mSouthText, FieldText(text, cLCDView::kTextLength),
         &cQtSignalSlotLCDScreenDriver::SouthTextChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonWidgetState(bool on)
{
    Post(&cQtSignalSlotLCDScreenDriver::mSouthButtonState, on,
         &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetStateChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthGainWidgetValue(UBYTE value)
{
    Post(&cQtSignalSlotLCDScreenDriver::mSouthGainValue, ByteFraction(value),
         &cQtSignalSlotLCDScreenDriver::SouthGainWidgetValueChanged);
}

// The bar runs from -1 to 1: a negative byte reaches -128 at most, a positive one 127.
void cQtSignalSlotLCDScreenDriver::SetSouthPanWidgetValue(SBYTE value)
{
    const float fraction = value < 0 ? float(value) / 128.0f : float(value) / 127.0f;
    Post(&cQtSignalSlotLCDScreenDriver::mSouthPanValue, double(fraction),
         &cQtSignalSlotLCDScreenDriver::SouthPanWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthTextWidgetTextAlign(eTextHAlign align)
{
    Post(&cQtSignalSlotLCDScreenDriver::mSouthTextAlignment, int(align),
         &cQtSignalSlotLCDScreenDriver::SouthTextAlignmentChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthTextWidgetText(const char* text)
{
    SetSouthButtonText(text);
}

#include "moc_QtSignalSlotLCDScreenDriver.cpp"
