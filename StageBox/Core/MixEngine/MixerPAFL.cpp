#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/MixEngine/ControlGroupListening.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/Mixer.h"

// Listen buses at or beyond the configured count are ignored by every operation that would
// recalculate; numbers of 10 and more are refused as errors before anything is indexed.

void cMixer::RecalculatePAFLPair(UBYTE input, UBYTE paflBus, GAIN total)
{
    const UBYTE left = UBYTE(mPAFLStartBus + 2 * paflBus);
    ApplyCrosspoint(input, left, CalculateGain(input, left, total));
    ApplyCrosspoint(input, UBYTE(left + 1), CalculateGain(input, UBYTE(left + 1), total));
}

void cMixer::RecalculatePAFLPair(UBYTE input, UBYTE paflBus)
{
    RecalculatePAFLPair(input, paflBus, CalculateTotalMainGain(input));
}

void cMixer::SetPAFLState(UBYTE input, UBYTE paflBus, bool on)
{
    if (!IsInputValid(input) || !IsPAFLBusValid(paflBus) || paflBus >= mNumberOfPAFLBuses)
        return;
    sInputAttributes& attributes = mInputAttributes[input];
    if (attributes.mPAFLOn[paflBus] == on)
        return;
    if (on && mDCALevelsAndMutes != nullptr) {
        mDCALevelsAndMutes->CancelPAFLs(true, paflBus);
        if (paflBus == 0)
            mDCALevelsAndMutes->ControlMonitorChannels(attributes.mWedgeOn, attributes.mIEMOn);
    }
    const bool stereoInput = IsLeftLeg(mInputAttributes, input);
    attributes.mPAFLOn[paflBus] = on;
    if (stereoInput)
        mInputAttributes[input + 1].mPAFLOn[paflBus] = on;
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->SetPAFLActiveLEDS(paflBus);
    const GAIN total = CalculateTotalMainGain(input);
    RecalculatePAFLPair(input, paflBus, total);
    if (stereoInput)
        RecalculatePAFLPair(UBYTE(input + 1), paflBus, total);
}

void cMixer::CancelPAFLs(UBYTE paflBus, bool force)
{
    if (paflBus >= mNumberOfPAFLBuses)
        return;
    for (auto& listens : mDCAPAFL) {
        for (bool& listen : listens)
            listen = false;
    }
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        bool& listen = mInputAttributes[input].mPAFLOn[paflBus];
        if (listen || force) {
            listen = false;
            SendParameterUBYTE(UWORD(GetPAFLStateBaseMethod() + input * kMaximumNumberOfPAFLBuses + paflBus), 0);
        }
    }
    const UBYTE left = UBYTE(mPAFLStartBus + 2 * paflBus);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        for (UBYTE bus = left; bus <= left + 1; ++bus) {
            if (force)
                SetRawGainAlwaysAndInform(input, bus, GAIN_OFF);
            else
                ForceCrosspointOff(input, bus);
        }
    }
}

void cMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE paflBus, bool on)
{
    if (!IsControlGroupValid(dca) || !IsPAFLBusValid(paflBus) || paflBus >= mNumberOfPAFLBuses)
        return;
    mDCAPAFL[dca][paflBus] = on;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (mInputAttributes[input].mInDCAGroup[dca])
            RecalculatePAFLPair(input, paflBus);
    }
}

void cMixer::SetAFLMode(bool afl, UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    mAFLMode[paflBus] = afl;
    if (paflBus >= mNumberOfPAFLBuses)
        return;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        RecalculatePAFLPair(input, paflBus);
}

void cMixer::SetAFLTrim(GAIN trim, UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    mAFLTrim[paflBus] = trim;
    if (!mAFLMode[paflBus] || paflBus >= mNumberOfPAFLBuses)
        return;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        RecalculatePAFLPair(input, paflBus);
}

void cMixer::MutePAFLBuss(bool mute, UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus) || paflBus >= mNumberOfPAFLBuses)
        return;
    mPAFLBussMuted[paflBus] = mute;
    const UBYTE left = UBYTE(mPAFLStartBus + 2 * paflBus);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (mute) {
            ForceCrosspointOff(input, left);
            ForceCrosspointOff(input, UBYTE(left + 1));
        } else {
            RecalculatePAFLPair(input, paflBus);
        }
    }
}

bool cMixer::IsPAFLActive(UBYTE input, UBYTE paflBus) const
{
    if (!IsInputValid(input) || !IsPAFLBusValid(paflBus))
        return false;
    const sInputAttributes& attributes = mInputAttributes[input];
    return IsChannelListening(attributes.mPAFLOn[paflBus], attributes.mInDCAGroup, mDCAPAFL, paflBus);
}

bool cMixer::GetGlobalPAFLActive(UBYTE paflBus) const
{
    if (!IsPAFLBusValid(paflBus))
        return false;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (mInputAttributes[input].mPAFLOn[paflBus])
            return true;
    }
    for (UBYTE dca = 0; dca < kNumberOfControlGroups; ++dca) {
        if (mDCAPAFL[dca][paflBus] && AreAnyInputsInDCAGroup(dca))
            return true;
    }
    return false;
}
