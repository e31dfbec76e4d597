#include "QRVCommon/TouchScreen/FXUnits/FXTapTempoDelayControlUnit.h"

#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/FXTapUtility.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/FXUnits/FX4FigureValueWidget.h"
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

using tPanel = cFXTapTempoDelayControlUnit;

// The program's slots.
constexpr UWORD kLeftDelaySlot = 0;
constexpr UWORD kRightDelaySlot = 1;

constexpr SWORD kBeatMeterBottom = -12288;
constexpr SWORD kBeatMeterTop = 0;
constexpr SWORD kBeatMeterOffset = 4608;
constexpr UWORD kGlobalTapTempoParameter = 0x1000;

// The tap LEDs' one step; held by the meters, so it lives as long as the program.
SWORD gBeatTapThresholds[1] = {cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_PROG_BEAT_DELAY)};

void PlaceIfAny(QWidget* widget, const QRect& r)
{
    if (widget != nullptr)
        cFXPanelBuilding::Place(widget, r.x(), r.y(), r.width(), r.height());
}

void SetShown(QWidget* widget, bool shown)
{
    if (widget != nullptr)
        widget->setVisible(shown);
}

} // namespace

cFXTapTempoDelayControlUnit::cFXTapTempoDelayControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit,
                                                         const sLook& look)
    : cFXControlUnitBase(name, parentForm, fxUnit, look.mUnitType), mLook(look)
{
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap(mLook.mImages(images).mBackground);
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cFXTapTempoDelayControlUnit::~cFXTapTempoDelayControlUnit() = default;

QByteArray cFXTapTempoDelayControlUnit::GlobalTapTempoName()
{
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return QByteArray(rack != nullptr ? rack->GetUnitPrefix() : "") + "FX Global Tap Tempo";
}

cRotaryWidget* cFXTapTempoDelayControlUnit::GetRotary(int n) const
{
    return n >= 0 && n < kNumberOfRotaries ? mRotaries[size_t(n)] : nullptr;
}

void cFXTapTempoDelayControlUnit::CreateComponents()
{
    cFXImages* cache = cFXPanelBuilding::Images();
    const sImages images = cache != nullptr ? mLook.mImages(cache) : sImages();
    const auto flags = GetControlFlags();

    mReceivePointDisplay =
        cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(mLook.mReceivePointStyle));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(mLook.mLibraryStyle),
                                                               &mLibraryDriver);

    for (int n = 0; n < NUMBER_OF_LABELS; ++n) {
        if (mLook.mLabels[size_t(n)].isEmpty())
            continue;
        mLabels[size_t(n)] = new cImageWidget(this);
        mLabels[size_t(n)]->SetImage(images.mLabels[size_t(n)], cImageWidget::SCALE_MODE_STRETCH);
    }

    for (int n = 0; n < kNumberOfRotaries; ++n) {
        auto* rotary = new cRotaryWidget(flags, this);
        sAffinePotImages* pot = mLook.mRotaries[size_t(n)].mLarge ? images.mLargePot : images.mPot;
        if (pot != nullptr)
            rotary->SetAffinePotImages(pot, false);
        mRotaries[size_t(n)] = rotary;
    }

    for (const sSwitch& look : mLook.mSwitches) {
        cSwitchImages* switchImages = images.mSwitches[size_t(look.mRole)];
        auto* control = switchImages != nullptr ? new cUserControlSwitch(switchImages, flags, this)
                                                : new cUserControlSwitch(UBYTE(2), flags, this);
        control->SetInverted(look.mInverted);
        mSwitches[size_t(look.mRole)] = control;
    }

    const sFontStyle& valueStyle = cFXPanelBuilding::FontStyle(mLook.mValueStyle);
    const sFontStyle& unitsStyle = cFXPanelBuilding::FontStyle(mLook.mUnitsStyle);
    for (int n = 0; n < NUMBER_OF_TAPS; ++n) {
        const bool bpm = n == TAP_BPM || n == TAP_GLOBAL_BPM;
        cValueWidgetBase* tap = nullptr;
        if (mLook.mFourFigures && !bpm) {
            auto* figures = new cFX4FigureValueWidget(valueStyle, images.mTap, flags, this);
            figures->SetTwinTextAlignment(cUIUtility::ALIGN_RIGHT, 6);
            tap = figures;
        } else {
            tap = new cValueWidget(valueStyle, unitsStyle, images.mTap, flags, this);
        }
        tap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        tap->SetDontToggleConnection(true);
        tap->SetReportMousePressTimes(true);
        tap->SetMouseMoveControlEnabled(false);
        mTaps[size_t(n)] = tap;
    }

    for (int n = 0; n < NUMBER_OF_NOTES; ++n) {
        auto* note = new cFXTapNoteWidget(flags, this);
        cFXTapNoteWidgetImages* set = n < NOTE_LEFT ? images.mFractions : images.mNotes;
        if (set != nullptr)
            note->Init(set, false);
        mNotes[size_t(n)] = note;
    }

    for (int side = 0; side < 2; ++side) {
        auto* led = new cMeterWidget(this);
        led->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        led->SetStepped(1, gBeatTapThresholds, cBasicMeterWidget::VERTICAL);
        led->Init(kBeatMeterBottom, kBeatMeterTop, METER_STYLE_DEFAULT_BALLISTICS, images.mMeter, kBeatMeterOffset);
        cFXPanelBuilding::LinkMeter(this, led, cFXPanelBuilding::TapMeterName(this, side == 0), side == 0 ? 31 : 32,
                                    cFXPanelBuilding::kNoBallistics, -cFXPanelBuilding::kNoBallistics);
        mLEDs[size_t(side)] = led;
    }

    using tPressSlot = void (cFXTapTempoDelayControlUnit::*)(long);
    const tPressSlot presses[NUMBER_OF_TAPS] = {
        &tPanel::LeftTapPressed,       &tPanel::LeftLinkedTapPressed,  &tPanel::RightTapPressed,
        &tPanel::BPMTapPressed,        &tPanel::GlobalLeftTapPressed,  &tPanel::GlobalRightTapPressed,
        &tPanel::GlobalBPMTapPressed,
    };
    using tConnectionSlot = void (cFXTapTempoDelayControlUnit::*)(bool);
    const tConnectionSlot connections[NUMBER_OF_TAPS] = {
        &tPanel::LeftTapConnectionChanged,       &tPanel::LeftLinkedTapConnectionChanged,
        &tPanel::RightTapConnectionChanged,      &tPanel::BPMTapConnectionChanged,
        &tPanel::GlobalLeftTapConnectionChanged, &tPanel::GlobalRightTapConnectionChanged,
        &tPanel::GlobalBPMTapConnectionChanged,
    };
    for (int n = 0; n < NUMBER_OF_TAPS; ++n) {
        connect(mTaps[size_t(n)], &cValueWidgetBase::MousePressTime, this, presses[n]);
        connect(mTaps[size_t(n)], &cUserControl::ConnectionChanged, this, connections[n]);
    }
    // After the switch's own change has finished.
    for (eSwitch which : {SWITCH_LOCK, SWITCH_BPM, SWITCH_NOTE_STYLE, SWITCH_LINK})
        if (cUserControlSwitch* control = mSwitches[size_t(which)])
            connect(control, &cUserControlSwitch::StateChangedSignal, this, &cFXTapTempoDelayControlUnit::ControlsState,
                    Qt::QueuedConnection);
    ControlsState();
}

void cFXTapTempoDelayControlUnit::LayoutComponents()
{
    PlaceIfAny(mLibraryScroller, mLook.mLibraryScroller);
    PlaceIfAny(mReceivePointDisplay, mLook.mReceivePoint);
    for (int n = 0; n < NUMBER_OF_LABELS; ++n)
        PlaceIfAny(mLabels[size_t(n)], mLook.mLabels[size_t(n)]);
    for (int n = 0; n < kNumberOfRotaries; ++n)
        PlaceIfAny(mRotaries[size_t(n)], mLook.mRotaries[size_t(n)].mRect);
    for (const sSwitch& look : mLook.mSwitches) {
        cUserControlSwitch* control = mSwitches[size_t(look.mRole)];
        PlaceIfAny(control, look.mRect);
        const int* insets = look.mInsets;
        if (insets[0] != 0 || insets[1] != 0 || insets[2] != 0 || insets[3] != 0) {
            const QRect topRight = cFXGUIIdentity::GetResizedRect(0, 0, insets[1], insets[0]);
            const QRect bottomLeft = cFXGUIIdentity::GetResizedRect(0, 0, insets[3], insets[2]);
            control->SetOffsets(topRight.height(), topRight.width(), bottomLeft.height(), bottomLeft.width());
        }
    }
    const QRect tapRects[NUMBER_OF_TAPS] = {mLook.mLeftTap, mLook.mRightTap, mLook.mRightTap, mLook.mBPMTap,
                                            mLook.mLeftTap, mLook.mRightTap, mLook.mBPMTap};
    for (int n = 0; n < NUMBER_OF_TAPS; ++n)
        PlaceIfAny(mTaps[size_t(n)], tapRects[n]);
    for (int n = 0; n < NUMBER_OF_NOTES; ++n) {
        // The left selectors sit on the left, the linked and right ones on the right.
        const bool left = n == FRACTION_LEFT || n == NOTE_LEFT;
        PlaceIfAny(mNotes[size_t(n)], QRect(left ? mLook.mLeftNote : mLook.mRightNote, QSize(48, 76)));
    }
    PlaceIfAny(mLEDs[0], mLook.mLeftLED);
    PlaceIfAny(mLEDs[1], mLook.mRightLED);
}

void cFXTapTempoDelayControlUnit::CreateControls()
{
    for (int n = 0; n < kNumberOfRotaries; ++n)
        cFXPanelBuilding::BindParameter(this, mRotaries[size_t(n)], mLook.mRotaries[size_t(n)].mSlot);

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
    for (const sSwitch& look : mLook.mSwitches)
        cFXPanelBuilding::BindParameter(this, mSwitches[size_t(look.mRole)], look.mSlot, plain);

    const ULONG program = GetFXUnit() != nullptr ? GetFXUnit()->GetIFXDSPProgType() : IFX_PROG_EMPTY_RACK;
    for (int n = 0; n < NUMBER_OF_NOTES; ++n) {
        const bool right = n == FRACTION_RIGHT || n == NOTE_RIGHT;
        const UWORD slot = right ? mLook.mRightNoteSlot : mLook.mLeftNoteSlot;
        cFXPanelBuilding::sBindOptions note = plain;
        note.mNameNumber = mLook.mNoteNames[size_t(n)];
        cFXPanelBuilding::BindParameter(this, mNotes[size_t(n)], slot, note);
        mNotes[size_t(n)]->SetStateMapForLinearOffsetParam(cFXProgramDefine::GetParameterType(program, slot));
    }

    // The global tap tempo, shared by every unit: no range link.
    const QByteArray global = GlobalTapTempoName();
    const eTap globals[3] = {TAP_GLOBAL_LEFT, TAP_GLOBAL_RIGHT, TAP_GLOBAL_BPM};
    for (int n = 0; n < 3; ++n) {
        const QByteArray name = cFXPanelBuilding::UnitObjectName(this, ("AltControl " + QByteArray::number(n + 1)).constData());
        const cKVCCFormat* format =
            sFXCCFormat::GetKVCCFormat(n == 2 ? IFX_FORMAT_BPM_NO_UNITS : eIFXDSPParamFormat(mLook.mGlobalFormat));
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
                &cFXTapTempoDelayControlUnit::BPMChanged);
}

void cFXTapTempoDelayControlUnit::TapPressed(eTap tap, int64_t timeStamp)
{
    int minimum = cFXTapUtility::GetGlobalMsMin();
    int maximum = cFXTapUtility::GetGlobalMsMax();
    if (tap < TAP_GLOBAL_LEFT) {
        const ULONG program = GetFXUnit() != nullptr ? GetFXUnit()->GetIFXDSPProgType() : IFX_PROG_EMPTY_RACK;
        const sIFXDSPParameterType& type =
            cFXProgramDefine::GetParameterType(program, tap == TAP_RIGHT ? kRightDelaySlot : kLeftDelaySlot);
        minimum = type.mMin;
        maximum = type.mMax;
    }
    const int interval = mTapMemories[size_t(tap)].Press(timeStamp, minimum, maximum);
    if (interval == cFXTapMemory::kNoInterval)
        return;
    if (cUserControlDriverWrapper* driver = mTapDrivers[size_t(tap)])
        driver->PostContinuousControllerValue(UWORD(interval));
}

void cFXTapTempoDelayControlUnit::TapConnectionChanged(eTap tap, bool connected)
{
    if (!connected)
        mTapMemories[size_t(tap)].Disarm();
}

void cFXTapTempoDelayControlUnit::BPMChanged()
{
    cUserControlDriverWrapper* driver = mTapDrivers[TAP_BPM];
    if (driver == nullptr || driver->GetValueInterpreter() == nullptr)
        return;
    const UWORD bpm = cFXTapMemory::MsToBPM(driver->GetValueInterpreter()->GetCurrentValue());
    for (eNote note : {NOTE_LEFT, NOTE_LEFT_LINKED, NOTE_RIGHT, FRACTION_LEFT, FRACTION_LEFT_LINKED, FRACTION_RIGHT})
        mNotes[size_t(note)]->SetBPM(bpm);
}

bool cFXTapTempoDelayControlUnit::IsOn(eSwitch which) const
{
    return mSwitches[size_t(which)] != nullptr && mSwitches[size_t(which)]->GetCurrentState() != 0;
}

void cFXTapTempoDelayControlUnit::ControlsState()
{
    for (eTap tap : {TAP_LEFT, TAP_LEFT_LINKED, TAP_RIGHT, TAP_GLOBAL_LEFT, TAP_GLOBAL_RIGHT, TAP_BPM, TAP_GLOBAL_BPM})
        mTaps[size_t(tap)]->PublicRequestDisconnection();
    for (eNote note : {NOTE_LEFT, NOTE_LEFT_LINKED, NOTE_RIGHT, FRACTION_LEFT, FRACTION_LEFT_LINKED, FRACTION_RIGHT})
        mNotes[size_t(note)]->PublicRequestDisconnection();

    const bool bpmMode = IsOn(SWITCH_BPM);
    const bool linked = IsOn(SWITCH_LINK);
    const bool locked = IsOn(SWITCH_LOCK);
    const bool noteStyle = IsOn(SWITCH_NOTE_STYLE);

    for (eLabel label : {LABEL_L_TAP, LABEL_R_TAP, LABEL_MS_LEFT, LABEL_MS_RIGHT})
        SetShown(mLabels[size_t(label)], !bpmMode);
    for (eLabel label : {LABEL_TAP, LABEL_BPM, LABEL_L, LABEL_R, LABEL_FRACTION, LABEL_NOTE})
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

#include "moc_FXTapTempoDelayControlUnit.cpp"
