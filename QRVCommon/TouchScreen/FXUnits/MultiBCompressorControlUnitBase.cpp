#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorControlUnitBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/LinkCommandHandOff.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXThresholdFocusedMeterWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXThresholdMeterWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompOverallGainCurveWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/TransparentMouseWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QMetaObject>
#include <QTimer>

#include <iterator>

namespace {

// The program's parameters, by band position.
constexpr UWORD kThresholdSlot = 0;
constexpr UWORD kBandInSlot = 4;
constexpr UWORD kGainSlot = 8;
constexpr UWORD kRatioSlot = 12;
constexpr UWORD kCrossOverSlot = 20;
constexpr UWORD kSlopeSlot = 23;
constexpr UWORD kTrimSlot = 24;
constexpr UWORD kTypeSlot = 25;
constexpr UWORD kKneeSlot = 26;
constexpr UWORD kBypassSlot = 27;
constexpr UWORD kAttackSlot = 28;
constexpr UWORD kReleaseSlot = 32;

// Meter types of the unit: threshold meters 36 + band, graph band gains 40 + band, output taps.
constexpr ULONG kThresholdMeterType = 36;
constexpr ULONG kGraphMeterType = 40;
constexpr ULONG kLeftTapMeterType = 31;
constexpr ULONG kRightTapMeterType = 32;
constexpr UBYTE kFirstListenPoint = 12;

// The graph's scale: 20 Hz to 10 kHz in steps, decades, +-6 and +-12 dB and the 0 dB line.
const UWORD kMBCFrequencyLines[] = {10699, 13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398,
                                 26007, 28702, 30615, 32098, 33310, 34335, 35223, 36005, 36707,
                                 41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014};
const int kMBCGainLines[] = {-12, -6, 6, 12};
const UWORD kMBCMajorFrequencyLines[] = {21398, 36707, 52014};
const int kMBCMajorGainLines[] = {0};
const sGainFreqGraphLineData kMBCLineData(kMBCFrequencyLines, kMBCGainLines, kMBCMajorFrequencyLines, kMBCMajorGainLines,
                                       int(std::size(kMBCFrequencyLines)), int(std::size(kMBCGainLines)),
                                       int(std::size(kMBCMajorFrequencyLines)), int(std::size(kMBCMajorGainLines)));

// Built once, at the first panel, when the fonts exist.
const sGraphStyleData& MBCGraphStyle()
{
    static const sGraphStyleData style(cFontManager::Instance()->mArial10, 0, 3, 1, 0, QColor(85, 85, 85),
                                       QColor(125, 125, 125), QColor(0, 0, 0), QColor(145, 145, 145));
    return style;
}

const Qt::Alignment kMBCCentred = Qt::AlignHCenter | Qt::AlignVCenter;

} // namespace

SWORD cMultiBCompressorControlUnitBase::ThresholdCode(UWORD raw)
{
    const int decibels = (int(raw) - 32768) / 16; // toward zero
    return SWORD(decibels * 256);
}

UWORD cMultiBCompressorControlUnitBase::RatioIndex(UWORD raw)
{
    const int index = int(SWORD(raw - 32768)) / 16;
    return index < 0 ? 0 : UWORD(index);
}

cMultiBCompressorControlUnitBase::cMultiBCompressorControlUnitBase(const char* name, cFormBase* parentForm,
                                                                   cFXUnit* fxUnit, eFXUnitType type,
                                                                   const QString& helpTag, QImage background,
                                                                   const sBandTable& table)
    : cFXControlUnitBase(name, parentForm, fxUnit, type)
    , mTable(table)
{
    mHelpTag = helpTag;
    if (!background.isNull())
        CreateBackgroundPixmap(background);
}

void cMultiBCompressorControlUnitBase::BuildPanel()
{
    CreateComponents();
    LayoutComponents();
    CreateControls();
    LinkSignalsAndInit();
}

void cMultiBCompressorControlUnitBase::ConnectToNamedSlot(const QObject* sender, const QMetaMethod& signal,
                                                          const QByteArray& slot, Qt::ConnectionType type)
{
    const QMetaObject* meta = metaObject();
    const int index = meta->indexOfSlot(QByteArray(slot + "()").constData());
    if (sender == nullptr || index < 0) {
        DebugErrTrace(TRACE_HERE, "%s has no slot %s() for %s", meta->className(), slot.constData(),
                      sender != nullptr ? qPrintable(sender->objectName()) : "no sender");
        return;
    }
    connect(sender, signal, this, meta->method(index), type);
}

cMultiBCompressorControlUnitBase::~cMultiBCompressorControlUnitBase()
{
    mListenSwitches.Clear();
}

QByteArray cMultiBCompressorControlUnitBase::FXObjectName(const char* suffix, int number) const
{
    QByteArray text = QByteArray(GetControlUnitName()) + " FX:" + QByteArray::number(cFXPanelBuilding::UnitNumber(this)) +
                      ' ' + suffix;
    if (number >= 0)
        text += ' ' + QByteArray::number(number);
    return cFXPanelBuilding::ObjectName(this, text);
}

int cMultiBCompressorControlUnitBase::PositionOfProgramBand(int band) const
{
    for (int p = 0; p < mTable.mBandCount; ++p)
        if (mTable.mProgramBands[p] == band)
            return p;
    return -1;
}

void cMultiBCompressorControlUnitBase::CreateComponents()
{
    cFXImages* images = cFXPanelBuilding::Images();
    const auto flags = GetControlFlags();
    const sFontStyle& valueFont = cFXPanelBuilding::FontStyle(63);
    const sFontStyle& unitsFont = cFXPanelBuilding::FontStyle(64);
    // Small enough for "Hard Knee" and "Auto Punch" on one line of a 75-wide switch.
    const sFontStyle& labelFont = cFontManager::Instance()->mWhite8DemiBold;
    const int bands = mTable.mBandCount;

    mNameDisplay = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(57));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(59), &mLibraryDriver);

    const auto makeMomentary = [&]() {
        auto* button = new cSwitchWidget(this);
        if (images != nullptr)
            button->SetSwitchImages(images->GetMBCGreyGreenMomentrySwitch());
        button->SetMomentary(true);
        button->SetFonts(labelFont, labelFont, labelFont);
        return button;
    };
    mSlopeSwitch = new cUserControlSwitch(UBYTE(3), flags, this);
    mSlopeSwitch->hide();
    mSlopeButton = makeMomentary();
    mTypeSwitch = new cUserControlSwitch(UBYTE(6), flags, this);
    mTypeSwitch->hide();
    mTypeButton = makeMomentary();
    mKneeSwitch = new cUserControlSwitch(images != nullptr ? images->GetMBCGreyGreenLatchingSwitch() : nullptr, flags, this);
    mKneeSwitch->SetFonts(labelFont, labelFont, labelFont);
    mKneeSwitch->SetLabelText(QStringLiteral("Hard Knee"), QStringLiteral("Soft Knee"));
    mBypassSwitch = new cUserControlSwitch(images != nullptr ? images->GetMBCGreyRedLatchingSwitch() : nullptr, flags, this);
    mBypassSwitch->SetFonts(labelFont, labelFont, labelFont);
    mBypassSwitch->SetLabelText(QStringLiteral("Bypass"), QStringLiteral("Bypass"));
    mTrim = new cValueWidget(valueFont, unitsFont, images != nullptr ? images->GetMBCTrimTFTControlImages() : nullptr,
                             flags, this);
    mTrim->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    for (int p = 0; p < bands; ++p) {
        mBands[p].mAttackBox = new cImageWidget(this);
        if (images != nullptr)
            mBands[p].mAttackBox->SetImage((images->*mTable.mAttackBoxImages[p])(), cImageWidget::SCALE_MODE_STRETCH);
    }
    for (int p = 0; p < bands; ++p)
        mBands[p].mSelectArea = new cTransparentMouseWidget(this);
    for (int p = 0; p < bands; ++p)
        mBands[p].mPanel = new cTransparentMouseWidget(this);
    for (int p = 0; p < bands; ++p) {
        mBands[p].mListen = new cSwitchWidget(mBands[p].mSelectArea);
        if (images != nullptr)
            mBands[p].mListen->SetSwitchImages(images->GetMBCPFLSwitch());
    }
    for (int c = 0; c < mTable.mCrossOverCount; ++c) {
        mCrossOvers[c] = new cValueWidget(valueFont, unitsFont,
                                          images != nullptr ? images->GetMBCFrequencyTFTControlImages() : nullptr, flags,
                                          this);
        mCrossOvers[c]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    for (int p = 0; p < bands; ++p)
        mBands[p].mIn = new cUserControlSwitch(images != nullptr ? images->GetMBCInSwitch() : nullptr, flags,
                                               mBands[p].mPanel);
    const auto makeBandControl = [&](QWidget* parent, sValueWidgetImages* controlImages) {
        auto* control = new cFXMouseRedirectingValueWidget(valueFont, unitsFont, controlImages, flags, parent);
        control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return control;
    };
    for (int p = 0; p < bands; ++p)
        mBands[p].mGain = makeBandControl(mBands[p].mPanel, images != nullptr ? images->GetMBCSmallTFTControlImages() : nullptr);
    for (int p = 0; p < bands; ++p)
        mBands[p].mRatio = makeBandControl(mBands[p].mPanel, images != nullptr ? images->GetMBCSmallTFTControlImages() : nullptr);
    for (int p = 0; p < bands; ++p)
        mBands[p].mThreshold =
            makeBandControl(mBands[p].mPanel, images != nullptr ? images->GetMBCSquareTFTControlImages() : nullptr);
    for (int p = 0; p < bands; ++p) {
        sBand& band = mBands[p];
        band.mThresholdMeter = new cFXThresholdMeterWidget(-18688, 512, band.mPanel);
        band.mThresholdMeterDriver = cFXPanelBuilding::LinkMeter(
            this, band.mThresholdMeter, FXObjectName("Thresh Meter", mTable.mProgramBands[p] + 1),
            kThresholdMeterType + mTable.mProgramBands[p]);
    }
    for (int p = 0; p < bands; ++p) {
        sBand& band = mBands[p];
        band.mFocusedMeter = new cFXThresholdFocusedMeterWidget(-6912, -3072, band.mThreshold);
        band.mFocusedMeterDriver = cFXPanelBuilding::LinkMeter(
            this, band.mFocusedMeter, FXObjectName("ThrshFoc Meter", mTable.mProgramBands[p] + 1),
            kThresholdMeterType + mTable.mProgramBands[p]);
    }
    for (int p = 0; p < bands; ++p) {
        sBand& band = mBands[p];
        band.mLinkLabel = new cTextDisplay(QStringLiteral("Link"), cFXPanelBuilding::FontStyle(62), band.mAttackBox);
        band.mLinkLabel->SetActiveColour(QColor(255, 200, 0));
        band.mAttackLabel = new cTextDisplay(QStringLiteral("Attack"), cFXPanelBuilding::FontStyle(61), band.mAttackBox);
        band.mReleaseLabel = new cTextDisplay(QStringLiteral("Release"), cFXPanelBuilding::FontStyle(61), band.mAttackBox);
        for (cTextDisplay* label : {band.mLinkLabel, band.mAttackLabel, band.mReleaseLabel})
            label->SetAlignment(kMBCCentred);
        band.mAttackLabel->SetActiveColour(Qt::white);
        band.mReleaseLabel->SetActiveColour(Qt::white);
    }
    for (int p = 0; p < bands; ++p) {
        sValueWidgetImages* attackImages = images != nullptr ? images->GetMBCAttackRelTFTControlImages() : nullptr;
        mBands[p].mAttack = makeBandControl(mBands[p].mAttackBox, attackImages);
        mBands[p].mRelease = makeBandControl(mBands[p].mAttackBox, attackImages);
    }
    for (int side = 0; side < 2; ++side) {
        mMeterHolders[side] = new cColouredWidget(this, QColor(0, 0, 0));
        mOutputMeters[side] = new cMeterWidget(mMeterHolders[side]);
        mOutputMeters[side]->Init(-12288, 0, METER_STYLE_SQUARE_THREE_COLOUR, nullptr, 4608);
        mOutputMeterDrivers[side] =
            cFXPanelBuilding::LinkMeter(this, mOutputMeters[side], cFXPanelBuilding::TapMeterName(this, side == 0),
                                        side == 0 ? kLeftTapMeterType : kRightTapMeterType);
    }
    for (int p = 0; p < bands; ++p) {
        sBand& band = mBands[p];
        band.mFade = new cImageWidget(band.mPanel);
        band.mAttackBoxFade = new cImageWidget(band.mAttackBox);
        for (cImageWidget* fade : {band.mFade, band.mAttackBoxFade}) {
            if (images != nullptr)
                fade->SetImage(fade == band.mFade ? images->GetMBCBandPanelFade() : images->GetMBCAttackRelPanelFade(),
                               cImageWidget::SCALE_MODE_STRETCH);
            fade->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    mLinkButton = new cSwitchWidget(this);
    mLinkButton->setObjectName(QStringLiteral("LinkButton"));
    mRelativeButton = new cSwitchWidget(this);
    mRelativeButton->setObjectName(QStringLiteral("RelButton"));
    if (images != nullptr) {
        mLinkButton->SetSwitchImages(images->GetMBCLinkSwitch());
        mRelativeButton->SetSwitchImages(images->GetMBCRelativeSwitch());
    }
    mLargeGraphBackground = new cImageWidget(this);
    if (images != nullptr)
        mLargeGraphBackground->SetImage(images->GetMultiBCompLargeGraphBackground(), cImageWidget::SCALE_MODE_STRETCH);
    mLargeGraphBackground->hide();
    const QByteArray graphName = cFXPanelBuilding::UnitObjectName(this, "Meter Netobject");
    mGraph = new cMultiBCompWidget(graphName.constData(), mTable.mGraphBands, &MBCGraphStyle(), &kMBCLineData, this);
    LinkGraphMeters();
    mGraphSizeArea = new cTransparentMouseWidget(this);

    // The hidden controls of the link and relative modes: their values live in the panel only.
    static const cKVCCFormat kRawFormat(cKVCCFormat::DONT_INTERPRET, cKVCCFormat::NO_DECIMAL_PLACES);
    const auto makeHidden = [&](const char* name, cUserControlDriverWrapper*& driver) {
        auto* control = new cFXMouseRedirectingValueWidget(valueFont, flags, cValueWidgetBase::eDisplayStyle(0), this);
        control->hide();
        const QByteArray objectName = FXObjectName(name);
        driver = new cUserControlDriverWrapper(&kRawFormat, control, objectName.constData(), 0, 65535, false,
                                               GetExternalControllerManager(), cUserControl::LINEAR);
        return control;
    };
    mLinkControl = makeHidden(mTable.mLinkDriverName, mLinkDriver);
    mRelativeControl = makeHidden(mTable.mRelativeDriverName, mRelativeDriver);

    mBuilderWait = new QTimer(this);
    mBuilderWait->setInterval(1);
    connect(mBuilderWait, &QTimer::timeout, this, &cMultiBCompressorControlUnitBase::RetryAttachGroup);

    mLargeGraph = false;
    mControlMode = MBC_CONTROL_NORMAL;
    mActiveControl = MBC_ACTIVE_NONE;
    mLinkValue = 0;
    mLinkValueArmed = false;
    mRelativeValue = 0;
}

void cMultiBCompressorControlUnitBase::LinkGraphMeters()
{
    cMultiBCompMeterNetObject* meters =
        mGraph->GetOverallGainCurveWidget() != nullptr ? mGraph->GetOverallGainCurveWidget()->GetMeterNetObject() : nullptr;
    if (meters == nullptr || GetFXUnit() == nullptr)
        return;
    const UBYTE unit = GetFXUnit()->GetFXUnitNumber();
    cMessagesPollLocker lock;
    for (int p = 0; p < mTable.mBandCount; ++p) {
        sParameterLinkingCommand command;
        command.SetSourcePath("Metering Repeater");
        command.mSourceParam = cMeteringUtility::GetParamPoint(kGraphMeterType + mTable.mProgramBands[p], unit);
        command.SetDestinationPath(meters->GetName());
        command.mDestParam = UWORD(cMultiBCompMeterNetObject::kFirstMeterMethod + p);
        HandLinkCommandToSystemBuilder(command, false);
    }
}

void cMultiBCompressorControlUnitBase::LayoutComponents()
{
    cFXPanelBuilding::Place(mGraphSizeArea, 684, 0, 106, 40);
    cFXPanelBuilding::Place(mLargeGraphBackground, 99, 36, 581, 235);
    LayoutGraph();
    cFXPanelBuilding::Place(mLibraryScroller, 685, 180, 99, 20);
    cFXPanelBuilding::Place(mNameDisplay, 685, 205, 99, 28);
    cFXPanelBuilding::Place(mSlopeButton, 12, 5, 75, 27);
    cFXPanelBuilding::Place(mTypeButton, 12, 48, 75, 27);
    cFXPanelBuilding::Place(mKneeSwitch, 12, 90, 75, 27);
    cFXPanelBuilding::Place(mLinkButton, 687, 41, 47, 35);
    const QRect linkOffsets = cFXGUIIdentity::GetResizedRect(687, 41, 5, 5);
    mLinkButton->SetOffsets(linkOffsets.width(), linkOffsets.height());
    cFXPanelBuilding::Place(mRelativeButton, 736, 41, 47, 35);
    const QRect relativeOffsets = cFXGUIIdentity::GetResizedRect(736, 41, 5, 5);
    mRelativeButton->SetOffsets(relativeOffsets.width(), relativeOffsets.height());
    cFXPanelBuilding::Place(mTrim, 691, 118, 57, 27);
    cFXPanelBuilding::Place(mMeterHolders[0], 757, 101, 10, 59);
    cFXPanelBuilding::Place(mMeterHolders[1], 767, 101, 10, 59);
    for (int side = 0; side < 2; ++side) {
        // Two pixels at the holder's outer side, one at its inner side.
        const int w = mMeterHolders[side]->width();
        const int h = mMeterHolders[side]->height();
        mOutputMeters[side]->setGeometry(side == 0 ? 2 : 1, 2, w - 3, h - 4);
    }
    cFXPanelBuilding::Place(mBypassSwitch, 698, 238, 75, 27);
    for (int c = 0; c < mTable.mCrossOverCount; ++c)
        cFXPanelBuilding::Place(mCrossOvers[c], mTable.mCrossOverX[c], 5, 65, 27);

    const QRect inTopLeft = cFXGUIIdentity::GetResizedRect(6, 14, 10, 10);
    const QRect inBottomRight = cFXGUIIdentity::GetResizedRect(46, 41, 10, 2);
    for (int p = 0; p < mTable.mBandCount; ++p) {
        sBand& band = mBands[p];
        cFXPanelBuilding::Place(band.mAttackBox, 2, 132, 93, 138);
        cFXPanelBuilding::Place(band.mSelectArea, mTable.mSelectAreaX[p], 0, 63, 35);
        cFXPanelBuilding::Place(band.mListen, 30, 10, 30, 17);
        cFXPanelBuilding::Place(band.mPanel, mTable.mBandPanelX[p], 175, 138, 94);
        cFXPanelBuilding::Place(band.mIn, 6, 14, 50, 29);
        band.mIn->SetOffsets(inTopLeft.height(), inBottomRight.width(), inBottomRight.height(), inTopLeft.width());
        cFXPanelBuilding::Place(band.mGain, 80, 15, 54, 27);
        cFXPanelBuilding::Place(band.mRatio, 80, 63, 54, 27);
        cFXPanelBuilding::Place(band.mThreshold, 5, 46, 55, 44);
        cFXPanelBuilding::Place(band.mFocusedMeter, 45, 5, 4, 34);
        cFXPanelBuilding::Place(band.mThresholdMeter, 62, 15, 15, 75);
        cFXPanelBuilding::Place(band.mFade, 2, 2, 134, 90);
        // Our font cuts the word at 25 pixels; 32 holds it.
        cFXPanelBuilding::Place(band.mLinkLabel, 5, 12, 32, 15);
        cFXPanelBuilding::Place(band.mAttackLabel, 9, 35, 75, 15);
        cFXPanelBuilding::Place(band.mAttack, 9, 50, 75, 27);
        cFXPanelBuilding::Place(band.mReleaseLabel, 9, 84, 75, 15);
        cFXPanelBuilding::Place(band.mRelease, 9, 99, 75, 27);
        cFXPanelBuilding::Place(band.mAttackBoxFade, 3, 3, 87, 132);
    }
}

void cMultiBCompressorControlUnitBase::LayoutGraph()
{
    mLargeGraphBackground->setVisible(mLargeGraph);
    cFXPanelBuilding::Place(mGraph, 103, 40, 573, mLargeGraph ? 227 : 128);
}

void cMultiBCompressorControlUnitBase::CreateControls()
{
    for (int p = 0; p < mTable.mBandCount; ++p)
        mListenSwitches.Add(this, mBands[p].mListen, UBYTE(kFirstListenPoint + mTable.mProgramBands[p]));
    for (int c = 0; c < mTable.mCrossOverCount; ++c) {
        mCrossOverDrivers[c] = cFXPanelBuilding::BindParameter(this, mCrossOvers[c], UWORD(kCrossOverSlot + c));
        if (mCrossOverDrivers[c] != nullptr)
            mCrossOvers[c]->ConnectToValueInterpreter(mCrossOverDrivers[c]->GetValueInterpreter());
    }
    const int bands = mTable.mBandCount;
    const auto bindValue = [this](cValueWidgetBase* control, UWORD slot) {
        cUserControlDriverWrapper* driver = cFXPanelBuilding::BindParameter(this, control, slot);
        if (driver != nullptr)
            control->ConnectToValueInterpreter(driver->GetValueInterpreter());
        return driver;
    };
    for (int p = 0; p < bands; ++p)
        mBands[p].mInDriver = cFXPanelBuilding::BindParameter(this, mBands[p].mIn, UWORD(kBandInSlot + mTable.mProgramBands[p]));
    for (int p = 0; p < bands; ++p)
        mBands[p].mGainDriver = bindValue(mBands[p].mGain, UWORD(kGainSlot + mTable.mProgramBands[p]));
    cFXUnit* unit = GetFXUnit();
    for (int p = 0; p < bands && unit != nullptr; ++p) {
        // The ratio shows its name from the ratio table; its value stays the raw parameter.
        const UWORD slot = UWORD(kRatioSlot + mTable.mProgramBands[p]);
        const QByteArray name = cFXPanelBuilding::ParamControlName(this, slot);
        auto* ratio = new cUserControlDataRepresenter(mBands[p].mRatio, name.constData(),
                                                      cFXGUIIdentity::GetMBCRatioRepresentedData(),
                                                      GetExternalControllerManager(), cUserControl::LINEAR, true);
        char object[cFXUnit::kLinkNameSize] = {};
        unit->GetFXCCNameToLinkTo(object, slot);
        ratio->LinkRange(object, unit->GetFXCCRangeParamToLinkTo(slot), 0);
        ratio->Link(object, unit->GetFXCCValueParamToLinkTo(slot), 0, true);
        mBands[p].mRatioDriver = ratio;
    }
    for (int p = 0; p < bands; ++p)
        mBands[p].mThresholdDriver = bindValue(mBands[p].mThreshold, UWORD(kThresholdSlot + mTable.mProgramBands[p]));
    mSlopeDriver = cFXPanelBuilding::BindParameter(this, mSlopeSwitch, kSlopeSlot);
    mTrimDriver = bindValue(mTrim, kTrimSlot);
    mTypeDriver = cFXPanelBuilding::BindParameter(this, mTypeSwitch, kTypeSlot);
    mKneeDriver = cFXPanelBuilding::BindParameter(this, mKneeSwitch, kKneeSlot);
    mBypassDriver = cFXPanelBuilding::BindParameter(this, mBypassSwitch, kBypassSlot);
    for (int p = 0; p < bands; ++p)
        mBands[p].mAttackDriver = bindValue(mBands[p].mAttack, UWORD(kAttackSlot + mTable.mProgramBands[p]));
    for (int p = 0; p < bands; ++p)
        mBands[p].mReleaseDriver = bindValue(mBands[p].mRelease, UWORD(kReleaseSlot + mTable.mProgramBands[p]));
}

void cMultiBCompressorControlUnitBase::LinkSignalsAndInit()
{
    const int bands = mTable.mBandCount;
    connect(mGraphSizeArea, &cTransparentMouseWidget::Pressed, this, &cMultiBCompressorControlUnitBase::ToggleGraphMode);
    connect(mSlopeButton, &cSwitchWidget::Pressed, mSlopeSwitch, &cUserControlSwitch::AdvanceState);
    connect(mSlopeSwitch, &cUserControlSwitch::StateChangedSignal, this,
            &cMultiBCompressorControlUnitBase::SlopeStateChanged, Qt::QueuedConnection);
    connect(mTypeButton, &cSwitchWidget::Pressed, mTypeSwitch, &cUserControlSwitch::AdvanceState);
    connect(mTypeSwitch, &cUserControlSwitch::StateChangedSignal, this,
            &cMultiBCompressorControlUnitBase::TypeStateChanged, Qt::QueuedConnection);

    // A press anywhere on a band selects it first, then (for the band controls) makes its group
    // active in the link and relative modes.
    const QMetaMethod areaPressed = QMetaMethod::fromSignal(&cTransparentMouseWidget::Pressed);
    const QMetaMethod switchPressed = QMetaMethod::fromSignal(&cSwitchWidget::Pressed);
    const QMetaMethod userSwitchPressed = QMetaMethod::fromSignal(&cUserControlSwitch::Pressed);
    const QMetaMethod controlPressed = QMetaMethod::fromSignal(&cValueWidgetBase::Pressed);
    const QMetaMethod stateChanged = QMetaMethod::fromSignal(&cUserControlSwitch::StateChangedSignal);
    const QMetaMethod valueChanged = QMetaMethod::fromSignal(&cValueInterpreterQObject::ValueChanged);
    const auto bandSlot = [this](int p, const char* kind) {
        return "Band" + QByteArray::number(mTable.mProgramBands[p]) + kind;
    };
    const auto selected = [this](int p) { return QByteArray(mTable.mBandNames[p]) + "BandSelected"; };
    for (int p = 0; p < bands; ++p)
        ConnectToNamedSlot(mBands[p].mSelectArea, areaPressed, selected(p));
    for (int p = 0; p < bands; ++p)
        ConnectToNamedSlot(mBands[p].mListen, switchPressed, selected(p));
    for (int p = 0; p < bands; ++p)
        ConnectToNamedSlot(mBands[p].mPanel, areaPressed, selected(p));
    for (int p = 0; p < bands; ++p)
        ConnectToNamedSlot(mBands[p].mIn, userSwitchPressed, selected(p));
    for (int p = 0; p < bands; ++p)
        ConnectToNamedSlot(mBands[p].mGain, controlPressed, selected(p));
    for (int p = 0; p < bands; ++p)
        ConnectToNamedSlot(mBands[p].mRatio, controlPressed, selected(p));
    for (int p = 0; p < bands; ++p)
        ConnectToNamedSlot(mBands[p].mThreshold, controlPressed, selected(p));
    for (int p = 0; p < bands; ++p) {
        const sBand& band = mBands[p];
        ConnectToNamedSlot(band.mAttack, controlPressed, bandSlot(p, "AttackPressed"));
        ConnectToNamedSlot(band.mRelease, controlPressed, bandSlot(p, "ReleasePressed"));
        ConnectToNamedSlot(band.mGain, controlPressed, bandSlot(p, "GainPressed"));
        ConnectToNamedSlot(band.mThreshold, controlPressed, bandSlot(p, "ThresholdPressed"));
        ConnectToNamedSlot(band.mRatio, controlPressed, bandSlot(p, "RatioPressed"));
    }
    for (int p = 0; p < bands; ++p) {
        const QByteArray block = "BlockBand" + QByteArray::number(mTable.mProgramBands[p]);
        ConnectToNamedSlot(mBands[p].mIn, stateChanged, block);
        ConnectToNamedSlot(mBypassSwitch, stateChanged, block);
    }
    for (int p = 0; p < bands; ++p)
        BlockBand(p);

    connect(mLinkButton, &cSwitchWidget::Pressed, this, &cMultiBCompressorControlUnitBase::LinkPressed);
    connect(mRelativeButton, &cSwitchWidget::Pressed, this, &cMultiBCompressorControlUnitBase::RelativePressed);
    connect(mLinkButton, &cSwitchWidget::Pressed, mLinkControl, &cUserControl::PublicToggleConnection);
    connect(mRelativeButton, &cSwitchWidget::Pressed, mRelativeControl, &cUserControl::PublicToggleConnection);
    connect(mLinkControl, &cUserControl::ConnectionChanged, this,
            &cMultiBCompressorControlUnitBase::LinkRelConectionChanged);
    connect(mRelativeControl, &cUserControl::ConnectionChanged, this,
            &cMultiBCompressorControlUnitBase::LinkRelConectionChanged);
    connect(mLinkDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cMultiBCompressorControlUnitBase::LinkedControlChange);
    connect(mRelativeDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cMultiBCompressorControlUnitBase::RelativeControlChange);
    if (!HasExternalControl()) {
        // Without a surface control the band controls hand their drags to the hidden control.
        for (int p = 0; p < bands; ++p)
            for (cFXMouseRedirectingValueWidget* control :
                 {mBands[p].mAttack, mBands[p].mRelease, mBands[p].mGain, mBands[p].mThreshold, mBands[p].mRatio})
                control->EventRedirectTo(mLinkControl, true);
        for (int p = 0; p < bands; ++p)
            for (cFXMouseRedirectingValueWidget* control : {mBands[p].mGain, mBands[p].mThreshold, mBands[p].mRatio})
                control->EventRedirectTo(mRelativeControl, true);
    }

    SlopeStateChanged();
    TypeStateChanged();
    mActiveBand = 1;
    SetActiveBand(0);
    mControlMode = MBC_CONTROL_LINK;
    mActiveControl = MBC_ACTIVE_NONE;
    SetControlMode(MBC_CONTROL_NORMAL);

    const auto interpreter = [](const cUserControlDriverWrapper* driver) -> const QObject* {
        return driver != nullptr ? driver->GetValueInterpreter() : nullptr;
    };
    for (int p = 0; p < bands; ++p) {
        if (mBands[p].mThresholdDriver != nullptr)
            ConnectToNamedSlot(interpreter(mBands[p].mThresholdDriver), valueChanged, bandSlot(p, "ThresholdChanged"));
        ThresholdChanged(p);
    }
    for (int c = 0; c < mTable.mCrossOverCount; ++c)
        if (mCrossOverDrivers[c] != nullptr)
            ConnectToNamedSlot(interpreter(mCrossOverDrivers[c]), valueChanged,
                               "Band" + QByteArray::number(c) + "FrequencyChanged");
    for (int c = 0; c < mTable.mCrossOverCount; ++c)
        FrequencyChanged(c);
    for (int p = 0; p < bands; ++p)
        if (mBands[p].mGainDriver != nullptr)
            ConnectToNamedSlot(interpreter(mBands[p].mGainDriver), valueChanged, bandSlot(p, "GainChanged"));
    for (int p = 0; p < bands; ++p)
        GainChanged(p);
    for (int p = 0; p < bands; ++p)
        if (mBands[p].mRatioDriver != nullptr)
            ConnectToNamedSlot(interpreter(mBands[p].mRatioDriver), valueChanged, bandSlot(p, "RatioChanged"));
    for (int p = 0; p < bands; ++p)
        RatioChanged(p);
}

namespace {

UWORD MBCCurrentValue(const cUserControlDriverWrapper* driver)
{
    return driver != nullptr && driver->GetValueInterpreter() != nullptr ? driver->GetValueInterpreter()->GetCurrentValue()
                                                                        : 0;
}

} // namespace

void cMultiBCompressorControlUnitBase::SetActiveBand(UBYTE position)
{
    if (position == mActiveBand || position >= mTable.mBandCount)
        return;
    for (int p = 0; p < mTable.mBandCount; ++p)
        mBands[p].mAttackBox->hide();
    mActiveBand = position;
    mBands[position].mAttackBox->show();
}

void cMultiBCompressorControlUnitBase::ThresholdChanged(int position)
{
    sBand& band = mBands[position];
    const SWORD code = ThresholdCode(MBCCurrentValue(band.mThresholdDriver));
    band.mThresholdMeter->SetThreshold(code);
    band.mFocusedMeter->SetThreshold(code);
    mGraph->SetThreshold(UBYTE(position), code);
}

void cMultiBCompressorControlUnitBase::FrequencyChanged(int crossover)
{
    const UWORD f1 = MBCCurrentValue(mCrossOverDrivers[0]);
    const UWORD f2 = MBCCurrentValue(mCrossOverDrivers[1]);
    if (mTable.mCrossOverCount == 3)
        mGraph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreqParam(crossover), f1, f2, MBCCurrentValue(mCrossOverDrivers[2]));
    else
        mGraph->SetThreeBandFreqs(cMultiBCompWidget::eMBCFreqParam(crossover), f1, f2);
}

void cMultiBCompressorControlUnitBase::GainChanged(int position)
{
    mGraph->SetGain(UBYTE(position), cFXProgramDefine::GetFromOffsetHalved(MBCCurrentValue(mBands[position].mGainDriver)));
}

void cMultiBCompressorControlUnitBase::RatioChanged(int position)
{
    mGraph->SetRatio(UBYTE(position), RatioIndex(MBCCurrentValue(mBands[position].mRatioDriver)));
}

void cMultiBCompressorControlUnitBase::BlockBand(int position)
{
    sBand& band = mBands[position];
    const bool in = band.mIn->GetCurrentState() != 0;
    const bool bypassed = mBypassSwitch->GetCurrentState() != 0;
    band.mFade->setVisible(bypassed || !in);
    band.mAttackBoxFade->setVisible(bypassed || !in);
    mGraph->SetBypass(bypassed);
    mGraph->SetMBCBandIn(UBYTE(position), in);
}

void cMultiBCompressorControlUnitBase::SlopeStateChanged()
{
    const UBYTE state = mSlopeSwitch->GetCurrentState();
    const QString name = cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode(state));
    mSlopeButton->SetLabelText(name, name);
    mGraph->SetMBCSlopeMode(eMBCompSlopeMode(state));
}

void cMultiBCompressorControlUnitBase::TypeStateChanged()
{
    const sMBCType type = cFXGUIIdentity::GetMBCType(mTypeSwitch->GetCurrentState());
    mTypeButton->SetLabelText(type.mName, type.mName);
    const bool byHand = type.mControlsActive != 0;
    for (int p = 0; p < mTable.mBandCount; ++p) {
        sBand& band = mBands[p];
        for (cTextDisplay* label : {band.mLinkLabel, band.mAttackLabel, band.mReleaseLabel})
            label->SetActive(byHand);
        band.mAttack->setEnabled(byHand);
        band.mRelease->setEnabled(byHand);
    }
}

void cMultiBCompressorControlUnitBase::ToggleGraphMode()
{
    mLargeGraph = !mLargeGraph;
    if (mLargeGraph) {
        // The large graph covers the band panels: their controls let the surface go.
        for (int p = 0; p < mTable.mBandCount; ++p)
            mBands[p].mGain->PublicRequestDisconnection();
        for (int p = 0; p < mTable.mBandCount; ++p)
            mBands[p].mThreshold->PublicRequestDisconnection();
        for (int p = 0; p < mTable.mBandCount; ++p)
            mBands[p].mRatio->PublicRequestDisconnection();
        mLinkControl->PublicRequestDisconnection();
        mRelativeControl->PublicRequestDisconnection();
    }
    LayoutGraph();
}

#include "moc_MultiBCompressorControlUnitBase.cpp"
