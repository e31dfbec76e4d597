#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/ControlGroupListening.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FXSendMixer.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"

// Listening on the FX sends. Listens are kept for every bus the configuration has, but the
// driver feeds buses 0 and 1 only, so only those two are ever recalculated.

namespace {

constexpr GAIN kFXSendPAFLZerodB = 0;

UWORD FXSendPAFLStateMethod(UBYTE send, UBYTE paflBus)
{
    return UWORD(cFXSendMixer::kPAFLStateBaseMethod + cFXSendMixer::kMaximumNumberOfPAFLBuses * send + paflBus);
}

} // namespace

bool cFXSendMixer::IsPAFLActive(UBYTE send, UBYTE paflBus) const
{
    if (!IsSendValid(send) || !IsPAFLBusValid(paflBus))
        return false;
    const sFXSendAttributes& attributes = mAttributes[send];
    return IsChannelListening(attributes.mPAFLOn[paflBus], attributes.mInDCAGroup, mDCAPAFL, paflBus);
}

GAIN cFXSendMixer::CalculatePAFLLevel(UBYTE send, UBYTE paflBus) const
{
    if (mPAFLBussMuted[paflBus] || !IsPAFLActive(send, paflBus))
        return GAIN_OFF;
    return mAFLMode[paflBus] ? CalculateTotalGain(send) : kFXSendPAFLZerodB;
}

void cFXSendMixer::SetPAFLLevel(UBYTE send, UBYTE paflBus)
{
    if (!IsSendValid(send) || !IsPAFLBusValid(paflBus) || mDriver == nullptr)
        return;
    mDriver->SetFXSendPAFL(send, paflBus, CalculatePAFLLevel(send, paflBus), 0);
}

void cFXSendMixer::SetPAFLLevelOfAllSends(UBYTE paflBus)
{
    if (paflBus >= kNumberOfDrivenPAFLBuses)
        return;
    for (UBYTE send = 0; send < kNumberOfFXSends; ++send)
        SetPAFLLevel(send, paflBus);
}

void cFXSendMixer::SetFXSendPAFL(UBYTE send, UBYTE paflBus, bool on)
{
    if (!IsSendValid(send) || !IsPAFLBusValid(paflBus))
        return;
    sFXSendAttributes& attributes = mAttributes[send];
    if (paflBus >= GetNumberOfPAFLBuses() || attributes.mPAFLOn[paflBus] == on)
        return;
    if (on && mDCALevelsAndMutes != nullptr) {
        if (paflBus == 0)
            mDCALevelsAndMutes->ControlMonitorChannels(attributes.mWedgeOn, attributes.mIEMOn);
        mDCALevelsAndMutes->CancelPAFLs(false, paflBus);
        mDCALevelsAndMutes->CancelPAFLOverride(paflBus);
    }
    attributes.mPAFLOn[paflBus] = on;
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->SetPAFLActiveLEDS(paflBus);
    if (paflBus < kNumberOfDrivenPAFLBuses)
        SetPAFLLevel(send, paflBus);
}

bool cFXSendMixer::GetGlobalPAFLActive(UBYTE paflBus) const
{
    if (!IsPAFLBusValid(paflBus))
        return false;
    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        if (mAttributes[send].mPAFLOn[paflBus])
            return true;
    }
    for (UBYTE dca = 0; dca < kNumberOfControlGroups; ++dca) {
        if (!mDCAPAFL[dca][paflBus])
            continue;
        for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
            if (mAttributes[send].mInDCAGroup[dca])
                return true;
        }
    }
    return false;
}

// --- From the DCA object -----------------------------------------------------------------------

void cFXSendMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (!IsControlGroupValid(dca))
        return;
    mDCAGain[dca] = gain;
    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        if (mAttributes[send].mInDCAGroup[dca])
            RefreshSend(send);
    }
}

void cFXSendMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (!IsControlGroupValid(dca))
        return;
    mDCAMute[dca] = mute;
    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        if (!mAttributes[send].mInDCAGroup[dca])
            continue;
        RefreshSend(send);
        MutedByDCAChanged(send, IsChannelMutedByDCA(send));
    }
}

void cFXSendMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE paflBus, bool on)
{
    if (!IsControlGroupValid(dca) || !IsPAFLBusValid(paflBus) || paflBus >= GetNumberOfPAFLBuses())
        return;
    mDCAPAFL[dca][paflBus] = on;
    SetPAFLLevelOfAllSends(paflBus);
}

void cFXSendMixer::SetAFLMode(bool afl, UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    mAFLMode[paflBus] = afl;
    SetPAFLLevelOfAllSends(paflBus);
}

void cFXSendMixer::MutePAFLBuss(bool mute, UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    mPAFLBussMuted[paflBus] = mute;
    SetPAFLLevelOfAllSends(paflBus);
}

void cFXSendMixer::CancelPAFLs(UBYTE paflBus, bool force)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    for (auto& listens : mDCAPAFL)
        listens[paflBus] = false;
    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        bool& listen = mAttributes[send].mPAFLOn[paflBus];
        if (listen || force) {
            listen = false;
            SendParameterUBYTE(FXSendPAFLStateMethod(send, paflBus), 0);
        }
    }
    SetPAFLLevelOfAllSends(paflBus);
}

void cFXSendMixer::StashAndClearMixPAFLS(UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        bool& listen = mAttributes[send].mPAFLOn[paflBus];
        mStash[send][paflBus] = listen;
        if (!listen)
            continue;
        listen = false;
        SendParameterUBYTE(FXSendPAFLStateMethod(send, paflBus), 0);
        if (paflBus < kNumberOfDrivenPAFLBuses)
            SetPAFLLevel(send, paflBus);
    }
}

// A send that listens now but was not stashed loses its listen too; that change is reported and
// fed like any other, so the listen parameter and the driver never keep a listen the send has not.
void cFXSendMixer::RestoreMixPAFLS(UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        sFXSendAttributes& attributes = mAttributes[send];
        const bool wasOn = attributes.mPAFLOn[paflBus];
        const bool on = mStash[send][paflBus];
        attributes.mPAFLOn[paflBus] = on;
        if (!on && !wasOn)
            continue;
        if (on && paflBus == 0 && mDCALevelsAndMutes != nullptr)
            mDCALevelsAndMutes->ControlMonitorChannels(attributes.mWedgeOn, attributes.mIEMOn);
        SendParameterUBYTE(FXSendPAFLStateMethod(send, paflBus), BoolToUBYTE(on));
        if (paflBus < kNumberOfDrivenPAFLBuses)
            SetPAFLLevel(send, paflBus);
    }
}
