#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/ControlGroupMember.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/MonitorMixer.h"

#include <algorithm>

// Listening: which listens on a PAFL bus may be on together, across the four mixers and the
// control groups. The input side (input channels, FX returns, groups and mono FX send mixes)
// takes the bus from the output side (auxes, FX sends, matrices, mains): while an input-side
// listen is on, the output side's listens are put aside (stashed) in the mix and FX send mixers
// and come back when the last input-side listen ends, unless an output listen was pressed
// meanwhile.

namespace {

UWORD DCAGroupPAFLStateMethod(UBYTE group, UBYTE paflBus)
{
    return UWORD(cDCALevelsAndMutes::kGroupPAFLStateBaseMethod + cDCALevelsAndMutes::kMaximumNumberOfPAFLBuses * group +
                 paflBus);
}

} // namespace

void cDCALevelsAndMutes::SetPAFLAddMode(UBYTE paflBus, bool add)
{
    if (IsPAFLBusValid(paflBus))
        mStored->mPAFLAddMode[paflBus] = BoolToUBYTE(add);
}

void cDCALevelsAndMutes::InputAFLMode(UBYTE paflBus, bool afl)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    mStored->mInputAFLMode[paflBus] = BoolToUBYTE(afl);
    if (paflBus >= GetNumberOfPAFLBuses())
        return;
    for (cControlGroupMember* member : mMembers)
        member->SetInputAFLMode(afl, paflBus);
    SetMonitorPFLTrim(paflBus);
}

void cDCALevelsAndMutes::OutputAFLMode(UBYTE paflBus, bool afl)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    mStored->mOutputAFLMode[paflBus] = BoolToUBYTE(afl);
    if (paflBus >= GetNumberOfPAFLBuses())
        return;
    for (cControlGroupMember* member : mMembers)
        member->SetOutputAFLMode(afl, paflBus);
    SetMonitorPFLTrim(paflBus);
}

void cDCALevelsAndMutes::SetMonitorPFLTrim(UBYTE paflBus)
{
    if (mMonitorMixer != nullptr)
        mMonitorMixer->SetPFLTrim(paflBus);
}

void cDCALevelsAndMutes::ControlMonitorChannels(bool wedgeOn, bool iemOn)
{
    if (mMonitorMixer != nullptr)
        mMonitorMixer->ControlMonitorChannels(wedgeOn, iemOn);
}

bool cDCALevelsAndMutes::IsPFLTrimActive(UBYTE paflBus) const
{
    if (!IsPAFLBusValid(paflBus))
        return false;
    return (mInputSidePAFLActive[paflBus] && mStored->mInputAFLMode[paflBus] == 0) ||
           (mOutputSidePAFLActive[paflBus] && mStored->mOutputAFLMode[paflBus] == 0);
}

// --- Group listens -----------------------------------------------------------------------------

void cDCALevelsAndMutes::SetDCAGroupPAFLState(UBYTE group, UBYTE paflBus, bool on)
{
    if (!IsGroupValid(group) || !IsPAFLBusValid(paflBus))
        return;
    sDCAAttributes& attributes = mGroups[group];
    if (paflBus >= GetNumberOfPAFLBuses() || attributes.mPAFLState[paflBus] == on)
        return;
    if (on) {
        const bool members = std::any_of(mMembers.begin(), mMembers.end(), [&](const cControlGroupMember* member) {
            return member->AreAnyInputSideChannelsInDCAGroup(group);
        });
        if (members)
            OverrideMixListens(paflBus);
        if (mStored->mPAFLAddMode[paflBus] == 0)
            ClearPAFLs(paflBus);
    }
    attributes.mPAFLState[paflBus] = on;
    GivePAFLStateToMixers(group, paflBus, on);
    SetPAFLActiveLEDS(paflBus);
}

// --- Arbitration -------------------------------------------------------------------------------

void cDCALevelsAndMutes::OverrideMixListens(UBYTE paflBus)
{
    if (mPAFLOverride[paflBus])
        return;
    mPAFLOverride[paflBus] = true;
    // The last added first: the mix outputs' listens are put aside, and come back, before the FX
    // sends', as the monitors take the wedge and IEM switches of the last listen restored.
    for (auto member = mMembers.rbegin(); member != mMembers.rend(); ++member)
        (*member)->StashAndClearMixPAFLS(paflBus);
}

void cDCALevelsAndMutes::CancelPAFLs(bool inputSide, UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    if (inputSide)
        OverrideMixListens(paflBus);
    if (mStored->mPAFLAddMode[paflBus] == 0)
        ClearPAFLs(paflBus);
}

void cDCALevelsAndMutes::CancelPAFLOverride(UBYTE paflBus)
{
    if (IsPAFLBusValid(paflBus))
        mPAFLOverride[paflBus] = false;
}

void cDCALevelsAndMutes::CancelMixersPAFLs(UBYTE paflBus, bool force)
{
    for (cControlGroupMember* member : mMembers)
        member->CancelPAFLs(paflBus, force);
}

// The channel mixers and the mix mixer forget the group listens of every bus when one bus is
// cancelled; the listens of the groups on the other buses are given to them again, so that a
// group still shown as listening is still heard.
void cDCALevelsAndMutes::ClearPAFLs(UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    for (UBYTE group = 0; group < kNumberOfGroups; ++group) {
        bool& listen = mGroups[group].mPAFLState[paflBus];
        if (!listen)
            continue;
        listen = false;
        SendUBYTE(DCAGroupPAFLStateMethod(group, paflBus), 0);
    }
    CancelMixersPAFLs(paflBus, false);
    const UBYTE count = GetNumberOfPAFLBuses();
    for (UBYTE group = 0; group < kNumberOfGroups; ++group) {
        for (UBYTE other = 0; other < count; ++other) {
            if (other != paflBus && mGroups[group].mPAFLState[other])
                GivePAFLStateToMixers(group, other, true);
        }
    }
}

void cDCALevelsAndMutes::SetPAFLActiveLEDS()
{
    const UBYTE count = GetNumberOfPAFLBuses();
    for (UBYTE paflBus = 0; paflBus < count; ++paflBus)
        SetPAFLActiveLEDS(paflBus);
}

void cDCALevelsAndMutes::SetPAFLActiveLEDS(UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    const bool inputSide = std::any_of(mMembers.begin(), mMembers.end(), [&](const cControlGroupMember* member) {
        return member->IsInputSidePAFLActive(paflBus);
    });
    mInputSidePAFLActive[paflBus] = inputSide;

    if (!inputSide && mPAFLOverride[paflBus]) {
        for (auto member = mMembers.rbegin(); member != mMembers.rend(); ++member)
            (*member)->RestoreMixPAFLS(paflBus);
        mPAFLOverride[paflBus] = false;
    }

    const bool outputSide = std::any_of(mMembers.begin(), mMembers.end(), [&](const cControlGroupMember* member) {
        return member->IsOutputSidePAFLActive(paflBus);
    });
    mOutputSidePAFLActive[paflBus] = outputSide;

    SendUBYTE(UWORD(kPAFLActiveBaseMethod + paflBus), BoolToUBYTE(inputSide || outputSide));

    bool anyGroup = false;
    for (UBYTE group = 0; group < kNumberOfGroups && !anyGroup; ++group)
        anyGroup = mGroups[group].mPAFLState[paflBus];
    for (cControlGroupMember* member : mMembers)
        member->SetDefaultMainPAFL(paflBus, !inputSide && !outputSide && !anyGroup);

    SetMonitorPFLTrim(paflBus);
    mPAFLChanged = true;
}

// --- Scene preview -----------------------------------------------------------------------------

void cDCALevelsAndMutes::SetOffline(bool offline)
{
    if (offline) {
        mPAFLChanged = false;
        return;
    }
    if (!mPAFLChanged)
        return;
    for (UBYTE paflBus = 0; paflBus < kMaximumNumberOfPAFLBuses; ++paflBus) {
        mPAFLOverride[paflBus] = false;
        mStored->mPAFLAddMode[paflBus] = 0;
        mInputSidePAFLActive[paflBus] = false;
        mOutputSidePAFLActive[paflBus] = false;
        for (UBYTE group = 0; group < kNumberOfGroups; ++group) {
            mGroups[group].mPAFLState[paflBus] = false;
            SendUBYTE(DCAGroupPAFLStateMethod(group, paflBus), 0);
        }
        CancelMixersPAFLs(paflBus, true);
        SendUBYTE(UWORD(kPAFLActiveBaseMethod + paflBus), 0);
        SetMonitorPFLTrim(paflBus);
    }
    for (cControlGroupMember* member : mMembers)
        member->SetPendingDefaultMainPAFL();
}
