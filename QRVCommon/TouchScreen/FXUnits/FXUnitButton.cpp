#include "QRVCommon/TouchScreen/FXUnits/FXUnitButton.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontFamilies.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TextDisplayFit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kDesignWidth = 92;
constexpr int kDesignHeight = 78;
constexpr int kNamePointSize = 6;
// The number's plate ends at x 25; the names' rows end at x 90.
constexpr int kNumberRight = 25;
constexpr int kNameRowRight = 90;
constexpr SWORD kMeterMinimum = -12288;
constexpr SWORD kMeterMaximum = 0;
constexpr SWORD kMeterScaleOffset = 4608;
constexpr ULONG kLeftMeterType = 33;
constexpr ULONG kRightMeterType = 34;

// Sources that make a unit a system FX (fed from a mix or an input); with such a feed the
// meters show only when the first output returns somewhere that meters it.
const eAudioSourceType kSystemFXSources[] = {
    SOURCE_LOCAL_INPUT, SOURCE_IO_PORT_1_INPUT, SOURCE_IO_PORT_2_INPUT, SOURCE_IO_PORT_3_INPUT,
    SOURCE_DIRECT_OUT,  SOURCE_MONO_GROUP,      SOURCE_STEREO_GROUP,    SOURCE_MONO_AUX,
    SOURCE_STEREO_AUX,  SOURCE_MAIN,            SOURCE_MONO_MATRIX,     SOURCE_STEREO_MATRIX,
    SOURCE_FX_RETURN,   SOURCE_FX_SEND,
};

bool IsSystemFXSource(eAudioSourceType type)
{
    return std::find(std::begin(kSystemFXSources), std::end(kSystemFXSources), type) != std::end(kSystemFXSources);
}

// An input channel, an FX return channel or a mix's external input: in the rack's numbering the
// mixes' external inputs are the targets 13 to 22 (23 to 32 are their insert returns).
bool IsMeteredTarget(eAudioTargetType type)
{
    return type == INPUT_CHANNEL_TARGET || type == FX_RETURN_CHANNEL_TARGET ||
           (type >= MONO_GROUP_EXTERNAL_INPUT_TARGET && type <= STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET);
}

QImage ImageOf(QImage (cFXImages::*getter)())
{
    cFXImages* images = cUIManagerHolder::Instance()->GetFXImages();
    return images != nullptr ? (images->*getter)() : QImage();
}

} // namespace

cFXUnitButton::cFXUnitButton(cFXUnitParent* parent, cFXUnit* fxUnit, const cControlData& controlData,
                             QWidget* parentWidget)
    : QWidget(parentWidget), cControlData(controlData), mFXUnitParent(parent), mFXUnit(fxUnit)
{
    setFixedSize(cQRVScreenScaling::Truncated(kDesignWidth), cQRVScreenScaling::Truncated(kDesignHeight));
    // The pixmaps take the cache's images over as they are (no copy of the pixels).
    mNumberOffPixmap = QPixmap::fromImage(ImageOf(&cFXImages::GetFXUnitLabelNumberOff));
    mNumberOnPixmap = QPixmap::fromImage(ImageOf(&cFXImages::GetFXUnitLabelNumberOn));
    if (mFXUnit == nullptr) {
        DebugErrTrace(TRACE_HERE, "An FX unit button needs its unit");
        return;
    }
    mFXUnitType = mFXUnit->GetSFXUnitType().mType;
    const int number = mFXUnit->GetFXUnitNumber() + 1;
    setObjectName(QString::asprintf("FX Unit %02d Button", number));
    const cFontManager* fonts = cFontManager::Instance();

    // Our stand-in Arial cuts the 16-point numbers from 10 up at their 24-pixel plate, and the
    // 8-point names run past their 12-pixel rows: the number takes the 14-point black and the
    // names the 6-point white of the same weight, the largest whose line fits a row's height.
    const sFontStyle numberStyle(&fonts->mArial14, &cFontManager::kBlack);
    cTextDisplay* numberText = new cTextDisplay(QString::number(number), numberStyle, this);
    numberText->setObjectName(QStringLiteral("NumberText"));
    numberText->setGeometry(cQRVScreenScaling::GetScaledGeometry(1, 0, kNumberRight - 1, 45));
    mNameFont = sFont(QFont(QString::fromLatin1(FontFamilies::kArial), kNamePointSize, QFont::DemiBold),
                      fonts->GetScalingFactor());
    const sFontStyle nameStyle(&mNameFont, &cFontManager::kWhite);
    // The number plate runs down the button's whole left edge, so the names start beside it (a
    // row from the button's edge put "Bus Unavailable" on the grey plate and lost the "E" of
    // "Empty Rack" on the lit one); a name wider than the narrower row takes a smaller size of
    // the font before it ends in an ellipsis.
    mReceivePointNameText = new cTextDisplay(QString(), nameStyle, this);
    mReceivePointNameText->setObjectName(QStringLiteral("ReceivePointNameText"));
    mReceivePointNameText->setGeometry(
        cQRVScreenScaling::GetScaledGeometry(kNumberRight, 49, kNameRowRight - kNumberRight, 12));
    mProgramNameText = new cTextDisplay(QString(), nameStyle, this);
    mProgramNameText->setObjectName(QStringLiteral("ProgramNameText"));
    mProgramNameText->setGeometry(
        cQRVScreenScaling::GetScaledGeometry(kNumberRight, 62, kNameRowRight - kNumberRight, 12));
    mReceivePointNameFit = new cTextDisplayFit(mReceivePointNameText, nameStyle);
    mProgramNameFit = new cTextDisplayFit(mProgramNameText, nameStyle);
    mReceivePointNameFit->Show(mFXUnit->GetFirstReceivePointName());
    mProgramNameFit->Show(mFXUnit->GetProgramName());
    connect(mFXUnit, &cFXUnit::FirstReceivePointNameChanged, mReceivePointNameFit, &cTextDisplayFit::Show);
    connect(mFXUnit, &cFXUnit::ProgramNameChanged, mProgramNameFit, &cTextDisplayFit::Show);

    mLeftMeter = new cMeterWidget(this);
    mLeftMeter->setGeometry(cQRVScreenScaling::GetScaledGeometry(81, 0, 6, 45));
    mRightMeter = new cMeterWidget(this);
    mRightMeter->setGeometry(cQRVScreenScaling::GetScaledGeometry(86, 0, 6, 45));
    MakeMeter(mLeftMeter, "Left", kLeftMeterType);
    MakeMeter(mRightMeter, "Right", kRightMeterType);

    // The signals share their names with the unit's patch-point overrides.
    using tUnitSignal = void (cFXUnit::*)(cFXUnit*);
    connect(mFXUnit, static_cast<tUnitSignal>(&cFXUnit::ReceivePointUpdated), this, &cFXUnitButton::ShowHideMeters);
    connect(mFXUnit, static_cast<tUnitSignal>(&cFXUnit::SendPointUpdated), this, &cFXUnitButton::ShowHideMeters);
    connect(mFXUnit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXUnitButton::ShowHideMeters);
    connect(mFXUnit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXUnitButton::IFXDSPProgTypeChanged);
    connect(mFXUnit, &cFXUnit::FXIsDualMonoInsert, this, &cFXUnitButton::ShowHideMeters);
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
            &cFXUnitButton::ShowHideMeters);

    SetButtonPixmaps();
    ShowHideMeters();
}

cFXUnitButton::~cFXUnitButton() = default;

void cFXUnitButton::MakeMeter(cMeterWidget* meter, const char* side, ULONG meterType)
{
    const QByteArray name =
        QString::asprintf("FX Unit %02d Button Meter %s", mFXUnit->GetFXUnitNumber() + 1, side).toLatin1();
    meter->Init(kMeterMinimum, kMeterMaximum, METER_STYLE_DEFAULT, nullptr, kMeterScaleOffset);
    meter->DisableOverlay(true);
    // The driver is the meter's Qt child and goes with it; it names the meter after itself.
    cMeterWidgetDriverWrapper* driver =
        new cMeterWidgetDriverWrapper(meter, ApplyPrefix(GetTouchScreenType(), name.constData()).mName);
    driver->Link("Metering Repeater", cMeteringUtility::GetParamPoint(meterType, mFXUnit->GetFXUnitNumber()), 0);
}

void cFXUnitButton::SetOn(bool on)
{
    if (on == mOn)
        return;
    mOn = on;
    cDrawingUtility::Update(this);
}

void cFXUnitButton::SetButtonPixmaps()
{
    cFXImages* images = cUIManagerHolder::Instance()->GetFXImages();
    if (images == nullptr) {
        mLogoOffPixmap = QPixmap();
        mLogoOnPixmap = QPixmap();
        return;
    }
    mLogoOffPixmap = QPixmap::fromImage(images->GetFXUnitButtonLogoOff(mFXUnitType));
    mLogoOnPixmap = QPixmap::fromImage(images->GetFXUnitButtonLogoOn(mFXUnitType));
}

void cFXUnitButton::SetFXReceivePointName(QString name)
{
    if (mReceivePointNameFit != nullptr)
        mReceivePointNameFit->Show(name);
}

void cFXUnitButton::SetFXProgramName(QString name)
{
    if (mProgramNameFit != nullptr)
        mProgramNameFit->Show(name);
}

void cFXUnitButton::ShowHideMeters()
{
    if (mFXUnit == nullptr)
        return;
    const sAudioSource source = mFXUnit->GetAudioSourceForFirstAudioReceivePoint();
    const sAudioTarget target = mFXUnit->GetAudioTargetForFirstAudioSendPoint();
    const bool unmetered = IsSystemFXSource(source.mSourceType) && !IsMeteredTarget(target.mTargetType);
    if (unmetered || mFXUnit->IsExpandedIO()) {
        mLeftMeter->hide();
        mRightMeter->hide();
        return;
    }
    mLeftMeter->show();
    mRightMeter->setVisible(cFXUnit::TreatTargetAsStereo(target) || mFXUnit->IsFXDualMonoInsert());
}

void cFXUnitButton::IFXDSPProgTypeChanged(cFXUnit*)
{
    if (mFXUnit == nullptr)
        return;
    const eFXUnitType type = mFXUnit->GetSFXUnitType().mType;
    if (type == mFXUnitType)
        return;
    mFXUnitType = type;
    SetButtonPixmaps();
    cDrawingUtility::Update(this);
}

void cFXUnitButton::paintEvent(QPaintEvent*)
{
    const double factor = cScreenScaling::GetScalingFactor();
    const QPixmap& number = mOn ? mNumberOnPixmap : mNumberOffPixmap;
    const QPixmap& logo = mOn ? mLogoOnPixmap : mLogoOffPixmap;
    QPainter painter(this);
    if (!number.isNull())
        painter.drawPixmap(QRectF(0, 0, int(number.width() * factor), int(number.height() * factor)), number,
                           QRectF(number.rect()));
    if (!logo.isNull())
        painter.drawPixmap(QRectF(int(number.width() * factor), 0, int(logo.width() * factor),
                                  int(logo.height() * factor)),
                           logo, QRectF(logo.rect()));
}

void cFXUnitButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || mFXUnitParent == nullptr || mFXUnit == nullptr)
        return;
    mFXUnitParent->FXUnitSelected(mFXUnit->GetFXUnitNumber(), true);
}

#include "moc_FXUnitButton.cpp"
