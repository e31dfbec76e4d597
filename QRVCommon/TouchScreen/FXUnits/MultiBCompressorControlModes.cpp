// The link and relative modes of the multiband compressor panels: one hidden control, moved by
// the surface's external control or by drags handed on from the band controls, sets or shifts
// one kind of band control on every band.

#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorControlUnitBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QTimer>

namespace {

// The parameter type whose range a group's values keep to.
constexpr ULONG kGroupTypes[] = {0, 122, 123, 121, 124, 125};

// How long a group waits for the system builder after the external control let go of the
// hidden control, in 1 ms timer steps. The wait is a timer, not a sleep until the builder is idle:
// a link waiting for an object that never comes (a rack lost meanwhile) keeps the builder busy
// until the connection's clean-up, which runs on this thread, gives it up, so a sleeping wait
// would hang the window for good; and bounded, since a peer that stays without the object keeps
// it busy as long as it stays. The group then stays detached.
constexpr int kBuilderWaitTries = 2000;

UWORD CurrentValueOf(const cUserControlDriverWrapper* driver)
{
    return driver != nullptr && driver->GetValueInterpreter() != nullptr ? driver->GetValueInterpreter()->GetCurrentValue()
                                                                        : 0;
}

bool SystemBuilderBusy()
{
    const cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

} // namespace

bool cMultiBCompressorControlUnitBase::HasExternalControl() const
{
    return GetControlFlags().testFlag(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL);
}

bool cMultiBCompressorControlUnitBase::GroupRange(eMBCActiveControl group, UWORD& minimum, UWORD& maximum)
{
    minimum = 0;
    maximum = 0;
    if (group <= MBC_ACTIVE_NONE || group > MBC_ACTIVE_RATIO)
        return false;
    const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(kGroupTypes[group]);
    minimum = type.mMin;
    maximum = type.mMax;
    return true;
}

cFXMouseRedirectingValueWidget* cMultiBCompressorControlUnitBase::GroupControl(eMBCActiveControl group,
                                                                               int position) const
{
    const sBand& band = mBands[position];
    switch (group) {
    case MBC_ACTIVE_ATTACK:
        return band.mAttack;
    case MBC_ACTIVE_RELEASE:
        return band.mRelease;
    case MBC_ACTIVE_THRESHOLD:
        return band.mThreshold;
    case MBC_ACTIVE_GAIN:
        return band.mGain;
    case MBC_ACTIVE_RATIO:
        return band.mRatio;
    default:
        return nullptr;
    }
}

cUserControlDriverWrapper* cMultiBCompressorControlUnitBase::GroupDriver(eMBCActiveControl group, int position) const
{
    const sBand& band = mBands[position];
    switch (group) {
    case MBC_ACTIVE_ATTACK:
        return band.mAttackDriver;
    case MBC_ACTIVE_RELEASE:
        return band.mReleaseDriver;
    case MBC_ACTIVE_THRESHOLD:
        return band.mThresholdDriver;
    case MBC_ACTIVE_GAIN:
        return band.mGainDriver;
    case MBC_ACTIVE_RATIO:
        return band.mRatioDriver;
    default:
        return nullptr;
    }
}

void cMultiBCompressorControlUnitBase::LinkPressed()
{
    SetControlMode(mControlMode == MBC_CONTROL_LINK ? MBC_CONTROL_NORMAL : MBC_CONTROL_LINK);
}

void cMultiBCompressorControlUnitBase::RelativePressed()
{
    SetControlMode(mControlMode == MBC_CONTROL_RELATIVE ? MBC_CONTROL_NORMAL : MBC_CONTROL_RELATIVE);
}

void cMultiBCompressorControlUnitBase::SetControlMode(eMBCControlMode mode)
{
    if (mode == mControlMode)
        return;
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (manager != nullptr) {
        manager->DisconnectThisWidget(mLinkControl);
        manager->DisconnectThisWidget(mRelativeControl);
    }
    if (!HasExternalControl()) {
        mActiveControl = MBC_ACTIVE_NONE;
        SetAllControlsDisplayAsDisconnectedFromExternalControl();
    }
    // A group still waiting for the system builder belongs to the mode being left.
    mBuilderWait->stop();
    mActiveControl = MBC_ACTIVE_NONE;
    mControlMode = mode;

    const bool link = mode == MBC_CONTROL_LINK;
    const bool any = mode == MBC_CONTROL_LINK || mode == MBC_CONTROL_RELATIVE;
    const int bands = mTable.mBandCount;
    const auto apply = [this](cFXMouseRedirectingValueWidget* control, bool on) {
        if (HasExternalControl())
            control->SetExternalControlSuspended(on);
        else
            control->SetMouseRedirectingEnabled(on);
    };
    for (int p = 0; p < bands; ++p)
        apply(mBands[p].mAttack, link);
    for (int p = 0; p < bands; ++p)
        apply(mBands[p].mRelease, link);
    for (int p = 0; p < bands; ++p)
        apply(mBands[p].mGain, any);
    for (int p = 0; p < bands; ++p)
        apply(mBands[p].mThreshold, any);
    for (int p = 0; p < bands; ++p)
        apply(mBands[p].mRatio, any);
    if (manager != nullptr && any) {
        for (int c = 0; c < mTable.mCrossOverCount; ++c)
            manager->DisconnectThisWidget(mCrossOvers[c]);
        manager->DisconnectThisWidget(mTrim);
    }
    if (manager != nullptr && mode == MBC_CONTROL_RELATIVE)
        for (int p = 0; p < bands; ++p) {
            manager->DisconnectThisWidget(mBands[p].mAttack);
            manager->DisconnectThisWidget(mBands[p].mRelease);
        }
    mLinkButton->SetState(link ? 1 : 0);
    mRelativeButton->SetState(mode == MBC_CONTROL_RELATIVE ? 1 : 0);
    for (int p = 0; p < bands; ++p)
        mBands[p].mLinkLabel->setVisible(link);
}

bool cMultiBCompressorControlUnitBase::IsWaitingForSystemBuilder() const
{
    return mBuilderWait != nullptr && mBuilderWait->isActive();
}

void cMultiBCompressorControlUnitBase::SetActiveControl(eMBCActiveControl group, signed char band)
{
    const int position = PositionOfProgramBand(band);
    if (position < 0) {
        DebugErrTrace(TRACE_HERE, "Band out of range! MBCBand: %d", int(band));
        return;
    }
    eMBCActiveControl effective = group;
    if (mControlMode == MBC_CONTROL_NORMAL)
        effective = MBC_ACTIVE_NONE;
    else if (mControlMode == MBC_CONTROL_RELATIVE && (group == MBC_ACTIVE_ATTACK || group == MBC_ACTIVE_RELEASE))
        effective = MBC_ACTIVE_NONE;
    // A later touch takes the place of one still waiting.
    mBuilderWait->stop();

    cFXMouseRedirectingValueWidget* target = mControlMode == MBC_CONTROL_RELATIVE ? mRelativeControl : mLinkControl;
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (HasExternalControl()) {
        const bool attached = manager != nullptr && manager->ConnectedWidget() == target;
        if (effective == MBC_ACTIVE_NONE) {
            if (attached)
                manager->DisconnectThisWidget(target);
            mActiveControl = MBC_ACTIVE_NONE;
            return;
        }
        if (attached) {
            manager->DisconnectThisWidget(target);
            // The external control's links to the hidden control are undone by the system
            // builder; the new group is attached once it is idle, without holding up the GUI.
            if (SystemBuilderBusy()) {
                mPendingGroup = effective;
                mPendingPosition = position;
                mBuilderWaitTries = 0;
                mBuilderWait->start();
                return;
            }
        }
    } else {
        mActiveControl = MBC_ACTIVE_NONE;
        SetAllControlsDisplayAsDisconnectedFromExternalControl();
        if (effective == MBC_ACTIVE_NONE)
            return;
    }
    AttachGroup(effective, position);
}

void cMultiBCompressorControlUnitBase::RetryAttachGroup()
{
    if (SystemBuilderBusy()) {
        if (++mBuilderWaitTries < kBuilderWaitTries)
            return;
        mBuilderWait->stop();
        DebugErrTrace(TRACE_HERE, "%s: system builder still busy after %d ms, the %s control stays detached",
                      GetControlUnitName(), mBuilderWaitTries, mControlMode == MBC_CONTROL_RELATIVE ? "relative" : "link");
        mActiveControl = MBC_ACTIVE_NONE;
        return;
    }
    mBuilderWait->stop();
    AttachGroup(mPendingGroup, mPendingPosition);
}

void cMultiBCompressorControlUnitBase::AttachGroup(eMBCActiveControl group, int position)
{
    UWORD minimum = 0;
    UWORD maximum = 0;
    if (!GroupRange(group, minimum, maximum) || position < 0 || position >= mTable.mBandCount)
        return;
    const UWORD value = CurrentValueOf(GroupDriver(group, position));
    const bool relative = mControlMode == MBC_CONTROL_RELATIVE;
    if (relative) {
        mRelativeValue = value;
    } else {
        mLinkValue = value;
        mLinkValueArmed = true;
    }
    cUserControlDriverWrapper* driver = relative ? mRelativeDriver : mLinkDriver;
    driver->PostContinuousControllerRangeAndValue(minimum, maximum, value);
    (relative ? mRelativeControl : mLinkControl)->PublicRequestConnection();
    for (int p = 0; p < mTable.mBandCount; ++p)
        if (cFXMouseRedirectingValueWidget* control = GroupControl(group, p))
            control->DisplayAsConnectedToExternalControl();
    mActiveControl = group;
}

void cMultiBCompressorControlUnitBase::LinkRelConectionChanged(bool ConnectedToExternalControl)
{
    if (ConnectedToExternalControl)
        return;
    mActiveControl = MBC_ACTIVE_NONE;
    SetAllControlsDisplayAsDisconnectedFromExternalControl();
}

void cMultiBCompressorControlUnitBase::SetAllControlsDisplayAsDisconnectedFromExternalControl()
{
    const int bands = mTable.mBandCount;
    for (int p = 0; p < bands; ++p)
        mBands[p].mAttack->DisplayAsDisconnectedFromExternalControl();
    for (int p = 0; p < bands; ++p)
        mBands[p].mRelease->DisplayAsDisconnectedFromExternalControl();
    for (int p = 0; p < bands; ++p)
        mBands[p].mGain->DisplayAsDisconnectedFromExternalControl();
    for (int p = 0; p < bands; ++p)
        mBands[p].mThreshold->DisplayAsDisconnectedFromExternalControl();
    for (int p = 0; p < bands; ++p)
        mBands[p].mRatio->DisplayAsDisconnectedFromExternalControl();
}

void cMultiBCompressorControlUnitBase::LinkedControlChange()
{
    if (mControlMode != MBC_CONTROL_LINK)
        return;
    const UWORD value = CurrentValueOf(mLinkDriver);
    // The link control reporting the value it was just handed is no change of the bands.
    if (mLinkValueArmed && value == mLinkValue)
        return;
    mLinkValueArmed = false;
    UWORD minimum = 0;
    UWORD maximum = 0;
    if (!GroupRange(mActiveControl, minimum, maximum))
        return;
    const UWORD limited = cFXProgramDefine::RangeLimitValue(value, minimum, maximum);
    for (int p = 0; p < mTable.mBandCount; ++p)
        if (cUserControlDriverWrapper* driver = GroupDriver(mActiveControl, p))
            driver->PostContinuousControllerValue(limited);
}

void cMultiBCompressorControlUnitBase::RelativeControlChange()
{
    if (mControlMode != MBC_CONTROL_RELATIVE)
        return;
    const UWORD value = CurrentValueOf(mRelativeDriver);
    const int delta = int(value) - int(mRelativeValue);
    if (delta == 0)
        return;
    mRelativeValue = value;
    if (mActiveControl != MBC_ACTIVE_THRESHOLD && mActiveControl != MBC_ACTIVE_GAIN && mActiveControl != MBC_ACTIVE_RATIO)
        return;
    UWORD minimum = 0;
    UWORD maximum = 0;
    GroupRange(mActiveControl, minimum, maximum);
    for (int p = 0; p < mTable.mBandCount; ++p)
        SetToRelativeValue(GroupDriver(mActiveControl, p), delta, minimum, maximum);
}

void cMultiBCompressorControlUnitBase::SetToRelativeValue(cUserControlDriverWrapper* driver, int offset,
                                                          UWORD minimum, UWORD maximum)
{
    if (driver == nullptr)
        return;
    // Summed as a whole number: a shift past either end of the word stops at the range.
    int shifted = int(CurrentValueOf(driver)) + offset;
    shifted = shifted < int(minimum) ? int(minimum) : shifted > int(maximum) ? int(maximum) : shifted;
    driver->PostContinuousControllerValue(UWORD(shifted));
}
