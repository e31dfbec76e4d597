#include "QRVCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"

#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/FXTapUtility.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXTapNoteWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QRect>

namespace {

using tPanel = cStereoBeatDelayControlUnit;

// The program's slots.
constexpr UWORD kLeftDelaySlot = 0;
constexpr UWORD kRightDelaySlot = 1;
constexpr UWORD kLeftNoteSlot = 11;
constexpr UWORD kRightNoteSlot = 12;

constexpr SWORD kBeatMeterBottom = -12288;
constexpr SWORD kBeatMeterTop = 0;
constexpr SWORD kBeatMeterOffset = 4608;
constexpr UWORD kGlobalTapTempoParameter = 0x1000;

// The tap LEDs' one step; held by the meters, so it lives as long as the program.
SWORD gBeatTapThresholds[1] = {cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_PROG_BEAT_DELAY)};

struct sRotary
{
    UWORD mSlot;
    QRect mRect;
};
const sRotary kRotaries[tPanel::kNumberOfRotaries] = {
    {5, {73, 71, 40, 40}}, {6, {186, 71, 40, 40}}, {7, {565, 71, 40, 40}},
    {8, {674, 71, 40, 40}}, {3, {565, 194, 40, 40}}, {4, {674, 194, 40, 40}},
};

struct sSwitch
{
    UWORD mSlot;
    QRect mRect;
    // Top, right, bottom, left, in base units; all 0 for none.
    int mInsets[4];
    bool mInverted;
};
const sSwitch kSwitches[tPanel::NUMBER_OF_SWITCHES] = {
    {9, {376, 159, 41, 35}, {0, 0, 0, 0}, false},
    {2, {620, 130, 41, 35}, {0, 0, 0, 0}, false},
    {10, {285, 209, 51, 47}, {5, 15, 5, 15}, true},
    {14, {372, 209, 51, 47}, {5, 15, 5, 15}, true},
    {13, {459, 209, 51, 47}, {5, 15, 5, 15}, false},
};

const QRect kLeftTapRect(276, 91, 67, 58);
const QRect kRightTapRect(450, 91, 67, 58);
const QRect kBPMTapRect(363, 91, 67, 58);
const QRect kTapRects[tPanel::NUMBER_OF_TAPS] = {kLeftTapRect, kRightTapRect, kRightTapRect, kBPMTapRect,
                                                 kLeftTapRect, kRightTapRect, kBPMTapRect};

struct sNote
{
    UWORD mSlot;
    int mNameNumber;
    QPoint mAt;
};
const sNote kNotes[tPanel::NUMBER_OF_NOTES] = {
    {kLeftNoteSlot, 108, {284, 80}}, {kLeftNoteSlot, 156, {458, 80}}, {kRightNoteSlot, 109, {458, 80}},
    {kLeftNoteSlot, 12, {284, 80}},  {kLeftNoteSlot, 60, {458, 80}},  {kRightNoteSlot, 13, {458, 80}},
};

const QRect kLabelRects[tPanel::NUMBER_OF_LABELS] = {
    {306, 67, 6, 9}, {477, 67, 9, 9}, {289, 73, 37, 9}, {463, 73, 40, 9},
    {377, 67, 35, 15}, {389, 198, 12, 13}, {392, 250, 5, 14},
};

void PlaceRect(QWidget* widget, const QRect& r)
{
    cFXPanelBuilding::Place(widget, r.x(), r.y(), r.width(), r.height());
}

void SetShown(QWidget* widget, bool shown)
{
    if (widget != nullptr)
        widget->setVisible(shown);
}

} // namespace

cStereoBeatDelayControlUnit::cStereoBeatDelayControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_STEREO_TAP_DELAY)
{
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap(images->GetBeatDelayFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cStereoBeatDelayControlUnit::~cStereoBeatDelayControlUnit() = default;

QByteArray cStereoBeatDelayControlUnit::GlobalTapTempoName()
{
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return QByteArray(rack != nullptr ? rack->GetUnitPrefix() : "") + "FX Global Tap Tempo";
}

cRotaryWidget* cStereoBeatDelayControlUnit::GetRotary(int n) const
{
    return n >= 0 && n < kNumberOfRotaries ? mRotaries[size_t(n)] : nullptr;
}

void cStereoBeatDelayControlUnit::CreateComponents()
{
    cFXImages* images = cFXPanelBuilding::Images();
    const auto flags = GetControlFlags();

    mReceivePointDisplay = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(74));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(75), &mLibraryDriver);

    if (images != nullptr) {
        const QImage labels[NUMBER_OF_LABELS] = {
            images->GetBeatDelayLabel_L(),     images->GetBeatDelayLabel_R(),       images->GetBeatDelayLabel_L_TAP(),
            images->GetBeatDelayLabel_R_TAP(), images->GetBeatDelayLabel_TAP(),     images->GetBeatDelayLabel_Fraction(),
            images->GetBeatDelayLabel_Note(),
        };
        for (int n = 0; n < NUMBER_OF_LABELS; ++n) {
            mLabels[size_t(n)] = new cImageWidget(this);
            mLabels[size_t(n)]->SetImage(labels[n], cImageWidget::SCALE_MODE_STRETCH);
        }
    } else {
        for (cImageWidget*& label : mLabels)
            label = new cImageWidget(this);
    }

    for (cRotaryWidget*& rotary : mRotaries) {
        rotary = new cRotaryWidget(flags, this);
        if (images != nullptr)
            rotary->SetAffinePotImages(images->GetBeatDelayTFTControlAffinePot(), false);
    }

    cSwitchImages* switchImages[NUMBER_OF_SWITCHES] = {};
    if (images != nullptr) {
        switchImages[SWITCH_LINK] = images->GetBeatDelayLinkSwitch();
        switchImages[SWITCH_SCATTER] = images->GetBeatDelayScatterSwitch();
        switchImages[SWITCH_LOCK] = images->GetBeatDelayVerticalSwitch();
        switchImages[SWITCH_NOTE_STYLE] = images->GetBeatDelayVerticalSwitch();
        switchImages[SWITCH_BPM] = images->GetBeatDelayVerticalSwitch();
    }
    for (int n = 0; n < NUMBER_OF_SWITCHES; ++n) {
        auto* control = switchImages[n] != nullptr ? new cUserControlSwitch(switchImages[n], flags, this)
                                                   : new cUserControlSwitch(UBYTE(2), flags, this);
        control->SetInverted(kSwitches[n].mInverted);
        mSwitches[size_t(n)] = control;
    }

    const sFontStyle& valueStyle = cFXPanelBuilding::FontStyle(76);
    const sFontStyle& unitsStyle = cFXPanelBuilding::FontStyle(77);
    for (cValueWidget*& tap : mTaps) {
        tap = new cValueWidget(valueStyle, unitsStyle, images != nullptr ? images->GetBeatDelayTapImages() : nullptr,
                               flags, this);
        tap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        tap->SetDontToggleConnection(true);
        tap->SetReportMousePressTimes(true);
        tap->SetMouseMoveControlEnabled(false);
    }

    for (int n = 0; n < NUMBER_OF_NOTES; ++n) {
        auto* note = new cFXTapNoteWidget(flags, this);
        if (images != nullptr)
            note->Init(n < NOTE_LEFT ? images->GetBeatDelayFractionImages() : images->GetBeatDelayNoteImages(), false);
        mNotes[size_t(n)] = note;
    }

    for (int side = 0; side < 2; ++side) {
        auto* led = new cMeterWidget(this);
        led->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        led->SetStepped(1, gBeatTapThresholds, cBasicMeterWidget::VERTICAL);
        led->Init(kBeatMeterBottom, kBeatMeterTop, METER_STYLE_DEFAULT_BALLISTICS,
                  images != nullptr ? images->GetBeatDelayMeterImages() : nullptr, kBeatMeterOffset);
        cFXPanelBuilding::LinkMeter(this, led, cFXPanelBuilding::TapMeterName(this, side == 0), side == 0 ? 31 : 32,
                                    cFXPanelBuilding::kNoBallistics, -cFXPanelBuilding::kNoBallistics);
        mLEDs[size_t(side)] = led;
    }

    using tPressSlot = void (cStereoBeatDelayControlUnit::*)(long);
    const tPressSlot presses[NUMBER_OF_TAPS] = {
        &tPanel::LeftTapPressed,       &tPanel::LeftLinkedTapPressed,  &tPanel::RightTapPressed,
        &tPanel::BPMTapPressed,        &tPanel::GlobalLeftTapPressed,  &tPanel::GlobalRightTapPressed,
        &tPanel::GlobalBPMTapPressed,
    };
    for (int n = 0; n < NUMBER_OF_TAPS; ++n) {
        connect(mTaps[size_t(n)], &cValueWidgetBase::MousePressTime, this, presses[n]);
        connect(mTaps[size_t(n)], &cUserControl::ConnectionChanged, this,
                [this, n](bool connected) { TapConnectionChanged(eTap(n), connected); });
    }
    // After the switch's own change has finished.
    for (eSwitch which : {SWITCH_LOCK, SWITCH_BPM, SWITCH_NOTE_STYLE, SWITCH_LINK})
        connect(mSwitches[size_t(which)], &cUserControlSwitch::StateChangedSignal, this,
                &cStereoBeatDelayControlUnit::ControlsState, Qt::QueuedConnection);
    ControlsState();
}

void cStereoBeatDelayControlUnit::LayoutComponents()
{
    cFXPanelBuilding::Place(mLibraryScroller, 56, 205, 186, 33);
    cFXPanelBuilding::Place(mReceivePointDisplay, 56, 165, 186, 33);
    for (int n = 0; n < NUMBER_OF_LABELS; ++n)
        PlaceRect(mLabels[size_t(n)], kLabelRects[n]);
    for (int n = 0; n < kNumberOfRotaries; ++n)
        PlaceRect(mRotaries[size_t(n)], kRotaries[n].mRect);
    for (int n = 0; n < NUMBER_OF_SWITCHES; ++n) {
        PlaceRect(mSwitches[size_t(n)], kSwitches[n].mRect);
        const int* insets = kSwitches[n].mInsets;
        if (insets[0] != 0 || insets[1] != 0 || insets[2] != 0 || insets[3] != 0) {
            const QRect vertical = cFXGUIIdentity::GetResizedRect(0, 0, insets[1], insets[0]);
            const QRect other = cFXGUIIdentity::GetResizedRect(0, 0, insets[3], insets[2]);
            mSwitches[size_t(n)]->SetOffsets(vertical.height(), vertical.width(), other.height(), other.width());
        }
    }
    for (int n = 0; n < NUMBER_OF_TAPS; ++n)
        PlaceRect(mTaps[size_t(n)], kTapRects[n]);
    for (int n = 0; n < NUMBER_OF_NOTES; ++n)
        PlaceRect(mNotes[size_t(n)], QRect(kNotes[n].mAt, QSize(48, 76)));
    PlaceRect(mLEDs[0], QRect(344, 109, 15, 15));
    PlaceRect(mLEDs[1], QRect(432, 109, 15, 15));
}

void cStereoBeatDelayControlUnit::CreateControls()
{
    for (int n = 0; n < kNumberOfRotaries; ++n)
        cFXPanelBuilding::BindParameter(this, mRotaries[size_t(n)], kRotaries[n].mSlot);

    // The tap displays step from the tapped interval; all three left ones set the left delay,
    // the BPM one showing it as a tempo.
    auto bindTap = [this](eTap tap, UWORD slot, int nameNumber, const cKVCCFormat* format) {
        cFXPanelBuilding::sBindOptions options;
        options.mKind = cUserControl::DELTA;
        options.mNameNumber = nameNumber;
        options.mFormat = format;
        mTapDrivers[size_t(tap)] = cFXPanelBuilding::BindParameter(this, mTaps[size_t(tap)], slot, options);
    };
    bindTap(TAP_LEFT, kLeftDelaySlot, 0, nullptr);
    bindTap(TAP_LEFT_LINKED, kLeftDelaySlot, 49, nullptr);
    bindTap(TAP_BPM, kLeftDelaySlot, 50, sFXCCFormat::GetKVCCFormat(IFX_FORMAT_BPM_NO_UNITS));
    bindTap(TAP_RIGHT, kRightDelaySlot, 0, nullptr);

    cFXPanelBuilding::sBindOptions plain;
    plain.mFollowSuspendFlag = false;
    for (int n = 0; n < NUMBER_OF_SWITCHES; ++n)
        cFXPanelBuilding::BindParameter(this, mSwitches[size_t(n)], kSwitches[n].mSlot, plain);

    const ULONG program = GetFXUnit() != nullptr ? GetFXUnit()->GetIFXDSPProgType() : IFX_PROG_BEAT_DELAY;
    for (int n = 0; n < NUMBER_OF_NOTES; ++n) {
        cFXPanelBuilding::sBindOptions note = plain;
        note.mNameNumber = kNotes[n].mNameNumber;
        cFXPanelBuilding::BindParameter(this, mNotes[size_t(n)], kNotes[n].mSlot, note);
        mNotes[size_t(n)]->SetStateMapForLinearOffsetParam(cFXProgramDefine::GetParameterType(program, kNotes[n].mSlot));
    }

    // The global tap tempo, shared by every unit: no range link.
    const QByteArray global = GlobalTapTempoName();
    const eTap globals[3] = {TAP_GLOBAL_LEFT, TAP_GLOBAL_RIGHT, TAP_GLOBAL_BPM};
    for (int n = 0; n < 3; ++n) {
        const QByteArray name = cFXPanelBuilding::UnitObjectName(this, ("AltControl " + QByteArray::number(n + 1)).constData());
        const cKVCCFormat* format = sFXCCFormat::GetKVCCFormat(n == 2 ? IFX_FORMAT_BPM_NO_UNITS : IFX_FORMAT_DELAY_MS);
        auto* driver = new cUserControlDriverWrapper(format, mTaps[size_t(globals[n])], name.constData(),
                                                     cFXTapUtility::GetGlobalMsMin(), cFXTapUtility::GetGlobalMsMax(),
                                                     false, GetExternalControllerManager(), cUserControl::DELTA);
        driver->Link(global.constData(), kGlobalTapTempoParameter, 0, true);
        mTapDrivers[size_t(globals[n])] = driver;
    }

    // What each display reads: the linked and global ones show the unit's own delays.
    const eTap shownFrom[NUMBER_OF_TAPS] = {TAP_LEFT, TAP_LEFT, TAP_RIGHT, TAP_BPM, TAP_LEFT, TAP_RIGHT, TAP_BPM};
    for (int n = 0; n < NUMBER_OF_TAPS; ++n)
        if (cUserControlDriverWrapper* source = mTapDrivers[size_t(shownFrom[n])])
            mTaps[size_t(n)]->ConnectToValueInterpreter(source->GetValueInterpreter());
    if (cUserControlDriverWrapper* bpm = mTapDrivers[TAP_BPM])
        connect(bpm->GetValueInterpreter(), &cKVCCValueInterpreterQObject::ValueChanged, this,
                &cStereoBeatDelayControlUnit::BPMChanged);
}

void cStereoBeatDelayControlUnit::TapPressed(eTap tap, int64_t timeStamp)
{
    int minimum = cFXTapUtility::GetGlobalMsMin();
    int maximum = cFXTapUtility::GetGlobalMsMax();
    if (tap < TAP_GLOBAL_LEFT) {
        const ULONG program = GetFXUnit() != nullptr ? GetFXUnit()->GetIFXDSPProgType() : IFX_PROG_BEAT_DELAY;
        const sIFXParameterType& type =
            cFXProgramDefine::GetParameterType(program, tap == TAP_RIGHT ? kRightDelaySlot : kLeftDelaySlot);
        minimum = type.mMinimum;
        maximum = type.mMaximum;
    }
    const int interval = mTapMemories[size_t(tap)].Press(timeStamp, minimum, maximum);
    if (interval == cFXTapMemory::kNoInterval)
        return;
    if (cUserControlDriverWrapper* driver = mTapDrivers[size_t(tap)])
        driver->PostContinuousControllerValue(UWORD(interval));
}

void cStereoBeatDelayControlUnit::TapConnectionChanged(eTap tap, bool connected)
{
    if (!connected)
        mTapMemories[size_t(tap)].Disarm();
}

void cStereoBeatDelayControlUnit::BPMChanged()
{
    cUserControlDriverWrapper* driver = mTapDrivers[TAP_BPM];
    if (driver == nullptr || driver->GetValueInterpreter() == nullptr)
        return;
    const UWORD bpm = cFXTapMemory::MsToBPM(driver->GetValueInterpreter()->GetCurrentValue());
    for (eNote note : {NOTE_LEFT, NOTE_LEFT_LINKED, NOTE_RIGHT, FRACTION_LEFT, FRACTION_LEFT_LINKED, FRACTION_RIGHT})
        mNotes[size_t(note)]->SetBPM(bpm);
}

bool cStereoBeatDelayControlUnit::IsOn(eSwitch which) const
{
    return mSwitches[size_t(which)] != nullptr && mSwitches[size_t(which)]->GetCurrentState() != 0;
}

void cStereoBeatDelayControlUnit::ControlsState()
{
    for (eTap tap : {TAP_LEFT, TAP_LEFT_LINKED, TAP_RIGHT, TAP_GLOBAL_LEFT, TAP_GLOBAL_RIGHT, TAP_BPM, TAP_GLOBAL_BPM})
        mTaps[size_t(tap)]->PublicRequestDisconnection();
    for (eNote note : {NOTE_LEFT, NOTE_LEFT_LINKED, NOTE_RIGHT, FRACTION_LEFT, FRACTION_LEFT_LINKED, FRACTION_RIGHT})
        mNotes[size_t(note)]->PublicRequestDisconnection();

    const bool bpmMode = IsOn(SWITCH_BPM);
    const bool linked = IsOn(SWITCH_LINK);
    const bool locked = IsOn(SWITCH_LOCK);
    const bool noteStyle = IsOn(SWITCH_NOTE_STYLE);

    SetShown(mLabels[LABEL_L_TAP], !bpmMode);
    SetShown(mLabels[LABEL_R_TAP], !bpmMode);
    for (eLabel label : {LABEL_TAP, LABEL_L, LABEL_R, LABEL_FRACTION, LABEL_NOTE})
        SetShown(mLabels[size_t(label)], bpmMode);
    SetShown(mSwitches[SWITCH_NOTE_STYLE], bpmMode);

    SetShown(mTaps[TAP_GLOBAL_LEFT], !bpmMode && locked);
    SetShown(mTaps[TAP_GLOBAL_RIGHT], !bpmMode && locked);
    SetShown(mTaps[TAP_LEFT], !bpmMode && !locked);
    SetShown(mTaps[TAP_LEFT_LINKED], !bpmMode && !locked && linked);
    SetShown(mTaps[TAP_RIGHT], !bpmMode && !locked && !linked);
    SetShown(mTaps[TAP_BPM], bpmMode && !locked);
    SetShown(mTaps[TAP_GLOBAL_BPM], bpmMode && locked);

    SetShown(mNotes[NOTE_LEFT], bpmMode && noteStyle);
    SetShown(mNotes[NOTE_LEFT_LINKED], bpmMode && noteStyle && linked);
    SetShown(mNotes[NOTE_RIGHT], bpmMode && noteStyle && !linked);
    SetShown(mNotes[FRACTION_LEFT], bpmMode && !noteStyle);
    SetShown(mNotes[FRACTION_LEFT_LINKED], bpmMode && !noteStyle && linked);
    SetShown(mNotes[FRACTION_RIGHT], bpmMode && !noteStyle && !linked);
}

#include "moc_StereoBeatDelayControlUnit.cpp"
