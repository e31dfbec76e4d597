#include "QRVCommon/TouchScreen/FXUnits/TwoTapDelayControlUnit.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/InfiniteDeltaDriver.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <algorithm>

namespace {

constexpr UWORD kRotarySlots[cTwoTapDelayControlUnit::kRotaries] = {0, 1, 2, 3, 8, 9};
constexpr QPoint kRotaryPlaces[cTwoTapDelayControlUnit::kRotaries] = {{72, 70},   {176, 70}, {564, 70},
                                                                      {668, 70},  {564, 191}, {668, 191}};
constexpr UWORD kTwoTapScatterSlot = 4;
constexpr UWORD kTwoTapLinkSlot = 6;
constexpr UWORD kTwoTapSlots[2] = {5, 7};
// Taps up to this share of the code above the slot's maximum still count, as the maximum.
constexpr double kTwoTapSnap = 1.013;
constexpr bool kTwoTapPlain = false;

cFXPanelBuilding::sBindOptions PlainOptions(bool followSuspendFlag)
{
    cFXPanelBuilding::sBindOptions options;
    options.mScreenPrefix = kTwoTapPlain;
    options.mFollowSuspendFlag = followSuspendFlag;
    return options;
}

} // namespace

cTwoTapDelayControlUnit::cTwoTapDelayControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit,
                                                 eFXUnitType fxUnitType, const sVariant& variant)
    : cFXControlUnitBase(name, parentForm, fxUnit, fxUnitType)
    , mVariant(variant)
{
    mHelpTag = QString::fromLatin1(variant.mHelpKey);
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap((images->*variant.mBackground)());
}

cTwoTapDelayControlUnit::~cTwoTapDelayControlUnit()
{
    // The fine rotaries are children and go after this; they must not call a panel half gone.
    for (cInfiniteRotaryWidget* rotary : mFineRotaries)
        if (rotary != nullptr)
            rotary->StopListeningToDeltaChanges(this);
}

void cTwoTapDelayControlUnit::Build()
{
    CreateComponents();
    if (mVariant.mFixedPixels)
        LayoutFixedPixels();
    else
        LayoutScaled();
    CreateControls();
}

ULONG cTwoTapDelayControlUnit::Program() const
{
    return mFXUnit != nullptr ? ULONG(mFXUnit->GetIFXDSPProgType()) : ULONG(IFX_PROG_EMPTY_RACK);
}

bool cTwoTapDelayControlUnit::IsSuspended(UWORD slot) const
{
    return cFXProgramDefine::GetIFXParameter(Program(), slot).mControlMode == IFX_SLOT_FIXED;
}

cUserControlDriverWrapper* cTwoTapDelayControlUnit::GetDriver(UWORD slot) const
{
    for (int n = 0; n < kRotaries; ++n)
        if (kRotarySlots[n] == slot)
            return mRotaryDrivers[n];
    switch (slot) {
    case kTwoTapScatterSlot:
        return mScatterDriver;
    case kTwoTapLinkSlot:
        return mLinkDriver;
    case 5:
        return mTapDrivers[kLeft];
    case 7:
        return mTapDrivers[kRight];
    default:
        return nullptr;
    }
}

void cTwoTapDelayControlUnit::CreateComponents()
{
    cFXImages* images = cFXPanelBuilding::Images();
    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();
    const cFontManager* fonts = cFontManager::Instance();

    mNameDisplay = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(1));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, fonts->mWhite16, &mLibraryDriver, kTwoTapPlain);

    for (cRotaryWidget*& rotary : mRotaries) {
        rotary = new cRotaryWidget(flags, this);
        if (images != nullptr)
            rotary->SetAffinePotImages(images->GetDigitalDelayTFTControlAffinePot(), mVariant.mFixedPixels);
    }
    mScatterSwitch = new cUserControlSwitch(images != nullptr ? images->GetDigitalDelayScatterSwitch() : nullptr,
                                            flags, this);
    for (cInfiniteRotaryWidget*& rotary : mFineRotaries)
        rotary = new cInfiniteRotaryWidget(images != nullptr ? images->GetDigitalDelayTFTControlAffineRotary() : nullptr,
                                           flags, true, this);
    mLinkSwitch = new cUserControlSwitch(images != nullptr ? images->GetDigitalDelayLinkSwitch() : nullptr, flags, this);
    for (cValueWidget*& display : mTapDisplays) {
        display = new cValueWidget(mVariant.mTapValueStyle, mVariant.mTapUnitsStyle,
                                   images != nullptr ? images->GetDigitalDelayTapImages() : nullptr, flags, this);
        display->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        display->ConnectTextDisplayToExternalControlState();
        display->SetDontToggleConnection(true);
        display->SetReportMousePressTimes(true);
        if (!mVariant.mDragChangesTime)
            display->SetMouseMoveControlEnabled(false);
    }
    mFirstTap[kLeft] = mFirstTap[kRight] = false;
    mLastPress[kLeft] = mLastPress[kRight] = 0;
    connect(mTapDisplays[kLeft], &cValueWidgetBase::MousePressTime, this, &cTwoTapDelayControlUnit::LeftTapPressed);
    connect(mTapDisplays[kRight], &cValueWidgetBase::MousePressTime, this, &cTwoTapDelayControlUnit::RightTapPressed);

    for (int side = kLeft; side <= kRight; ++side) {
        cMeterWidget* led = new cMeterWidget(this);
        led->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        led->SetStepped(1, mVariant.mLEDThresholds, cBasicMeterWidget::VERTICAL);
        led->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS,
                  images != nullptr ? images->GetDigitalDelayMeterImages() : nullptr, 4608);
        mTapLEDs[side] = led;
        mTapLEDDrivers[side] = cFXPanelBuilding::LinkMeter(
            this, led, cFXPanelBuilding::TapMeterName(this, side == kLeft, kTwoTapPlain), side == kLeft ? 31 : 32,
            cFXPanelBuilding::kNoBallistics, -cFXPanelBuilding::kNoBallistics);
    }

    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cTwoTapDelayControlUnit::LinkSwitch,
            Qt::QueuedConnection);
    LinkSwitch(mLinkSwitch->GetCurrentState());
}

void cTwoTapDelayControlUnit::LayoutScaled()
{
    cFXPanelBuilding::Place(mLibraryScroller, 47, 145, 205, 33);
    cFXPanelBuilding::Place(mNameDisplay, 278, 56, 233, 20);
    for (int n = 0; n < kRotaries; ++n)
        cFXPanelBuilding::Place(mRotaries[n], kRotaryPlaces[n].x(), kRotaryPlaces[n].y(), 50, 50);
    cFXPanelBuilding::Place(mScatterSwitch, 115, 194, 68, 45);
    cFXPanelBuilding::Place(mFineRotaries[kLeft], 282, 191, 50, 50);
    cFXPanelBuilding::Place(mFineRotaries[kRight], 457, 191, 50, 50);
    cFXPanelBuilding::Place(mLinkSwitch, 361, 194, 68, 45);
    cFXPanelBuilding::Place(mTapDisplays[kLeft], 274, 45, 82, 133);
    cFXPanelBuilding::Place(mTapDisplays[kRight], 434, 45, 82, 133);
    cFXPanelBuilding::Place(mTapLEDs[kLeft], 359, 125, 17, 17);
    cFXPanelBuilding::Place(mTapLEDs[kRight], 416, 125, 17, 17);
}

void cTwoTapDelayControlUnit::LayoutFixedPixels()
{
    mLibraryScroller->setGeometry(46, 175, 205, 33);
    mNameDisplay->setGeometry(278, 56, 233, 20);
    for (int n = 0; n < kRotaries; ++n)
        mRotaries[n]->move(kRotaryPlaces[n]);
    mScatterSwitch->setFixedSize(68, 45);
    mScatterSwitch->move(115, 194);
    // Still bound to its slot: the effect keeps its scatter mode, only the panel has no room.
    mScatterSwitch->setVisible(mVariant.mScatterShown);
    mFineRotaries[kLeft]->move(282, 191);
    mFineRotaries[kRight]->move(457, 191);
    mLinkSwitch->setFixedSize(68, 45);
    mLinkSwitch->move(361, 194);
    for (cValueWidget* display : mTapDisplays)
        display->setFixedSize(112, 133);
    mTapDisplays[kLeft]->move(259, 45);
    mTapDisplays[kRight]->move(419, 45);
    for (cMeterWidget* led : mTapLEDs)
        led->setFixedSize(17, 17);
    mTapLEDs[kLeft]->move(359, 125);
    mTapLEDs[kRight]->move(416, 125);
}

void cTwoTapDelayControlUnit::CreateControls()
{
    for (UWORD slot = 0; slot <= 9; ++slot) {
        if (slot == kTwoTapScatterSlot) {
            mScatterDriver = cFXPanelBuilding::BindParameter(this, mScatterSwitch, slot, PlainOptions(false));
        } else if (slot == kTwoTapLinkSlot) {
            mLinkDriver = cFXPanelBuilding::BindParameter(this, mLinkSwitch, slot, PlainOptions(false));
        } else if (slot == kTwoTapSlots[kLeft] || slot == kTwoTapSlots[kRight]) {
            const eSide side = slot == kTwoTapSlots[kLeft] ? kLeft : kRight;
            cUserControlDriverWrapper* driver =
                cFXPanelBuilding::BindParameter(this, mTapDisplays[side], slot, PlainOptions(false));
            mTapDrivers[side] = driver;
            if (driver != nullptr)
                mTapDisplays[side]->ConnectToValueInterpreter(driver->GetValueInterpreter());
            const QByteArray name = cFXPanelBuilding::UnitObjectName(
                this, side == kLeft ? "DelayLeftDeltaDriver" : "DelayRightDeltaDriver", kTwoTapPlain);
            mDeltaDrivers[side] = new cInfiniteDeltaDriverQObject(mFineRotaries[side], name.constData(), *this);
            if (IsSuspended(slot)) {
                mTapDisplays[side]->SetExternalControlSuspended(true);
                mFineRotaries[side]->SetExternalControlSuspended(true);
            }
            mFineRotaries[side]->ListenToDeltaChanges(this);
        } else {
            for (int n = 0; n < kRotaries; ++n)
                if (kRotarySlots[n] == slot)
                    mRotaryDrivers[n] = cFXPanelBuilding::BindParameter(this, mRotaries[n], slot, PlainOptions(true));
        }
    }
}

void cTwoTapDelayControlUnit::ResetControlUnit()
{
    const ULONG program = Program();
    for (UWORD slot = 0; slot <= 9; ++slot) {
        const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(program, slot);
        cUserControlDriverWrapper* driver = GetDriver(slot);
        if (driver != nullptr && driver->GetValueInterpreter() != nullptr)
            driver->GetValueInterpreter()->SetFormat(sFXCCFormat::GetKVCCFormat(type.mFormat));
        const bool suspended = IsSuspended(slot);
        if (slot == kTwoTapScatterSlot) {
            mScatterSwitch->SetStateMapForLinearOffsetParam(type);
        } else if (slot == kTwoTapLinkSlot) {
            mLinkSwitch->SetStateMapForLinearOffsetParam(type);
        } else if (slot == kTwoTapSlots[kLeft] || slot == kTwoTapSlots[kRight]) {
            const eSide side = slot == kTwoTapSlots[kLeft] ? kLeft : kRight;
            mTapDisplays[side]->SetExternalControlSuspended(suspended);
            mFineRotaries[side]->SetExternalControlSuspended(suspended);
        } else {
            for (int n = 0; n < kRotaries; ++n)
                if (kRotarySlots[n] == slot)
                    mRotaries[n]->SetExternalControlSuspended(suspended);
        }
    }
}

void cTwoTapDelayControlUnit::LinkSwitch(UBYTE State)
{
    // Only the face: the effect links the delays itself through its link parameter.
    const bool linked = State != 0;
    mFineRotaries[kRight]->setEnabled(!linked);
    mFineRotaries[kRight]->SetExternalControlSuspended(linked);
    mTapDisplays[kRight]->setEnabled(!linked);
    mTapDisplays[kRight]->SetExternalControlSuspended(linked);
    mTapLEDs[kRight]->setEnabled(!linked);
}

void cTwoTapDelayControlUnit::LeftTapPressed(long TimeStamp)
{
    TapPressed(kLeft, TimeStamp);
}

void cTwoTapDelayControlUnit::RightTapPressed(long TimeStamp)
{
    TapPressed(kRight, TimeStamp);
}

void cTwoTapDelayControlUnit::TapPressed(eSide side, long timeStamp)
{
    if (!mFirstTap[side]) {
        mLastPress[side] = timeStamp;
        mFirstTap[side] = true;
        return;
    }
    const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(Program(), kTwoTapSlots[side]);
    const double seconds = double(int64_t(timeStamp) - mLastPress[side]) / 1000.0;
    mLastPress[side] = timeStamp;
    // A clock set back, two presses at once, or an interval beyond every time code (whose code
    // would wrap round into the range) is no tap.
    if (seconds <= 0.0 || seconds > UWORDToTime(0xFFFF))
        return;
    UWORD code = TimeToUWORD(seconds);
    if (code > type.mMax && double(type.mMax) * kTwoTapSnap >= double(code))
        code = type.mMax;
    if (code >= type.mMin && code <= type.mMax && mTapDrivers[side] != nullptr)
        mTapDrivers[side]->PostContinuousControllerValue(code);
}

void cTwoTapDelayControlUnit::DeltaChanged(cInfiniteRotaryWidget* widget, short delta)
{
    if (delta == 0)
        return;
    eSide side;
    if (widget == mFineRotaries[kLeft])
        side = kLeft;
    else if (widget == mFineRotaries[kRight])
        side = kRight;
    else
        return;
    cUserControlDriverWrapper* driver = mTapDrivers[side];
    if (driver == nullptr || driver->GetValueInterpreter() == nullptr)
        return;
    const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(Program(), kTwoTapSlots[side]);
    const double milliseconds = UWORDToTime(driver->GetValueInterpreter()->GetCurrentValue()) * 1000.0 + delta;
    UWORD code = type.mMin;
    // Below 1 µs there is no time code: such a time counts as below the range.
    if (milliseconds >= 0.001) {
        const double seconds = milliseconds / 1000.0;
        if (seconds >= UWORDToTime(type.mMax))
            code = type.mMax;
        else
            code = std::max<UWORD>(TimeToUWORD(seconds), type.mMin);
    }
    driver->PostContinuousControllerValue(code);
}

#include "moc_TwoTapDelayControlUnit.cpp"
