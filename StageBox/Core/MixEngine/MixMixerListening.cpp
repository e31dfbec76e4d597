#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/MixMixer.h"

namespace {

constexpr UBYTE kMixListeningTicksPerStep = 4;

} // namespace

bool cMixMixer::IsPAFLBusValid(UBYTE paflBus, const char* operation) const
{
    if (paflBus < kNumberOfPAFLBuses)
        return true;
    DebugErrTrace(TRACE_HERE, "%s: PAFL bus out of range: %d", operation, int(paflBus));
    return false;
}

void cMixMixer::RecomputeForPAFLBus(UBYTE mix, UBYTE paflBus)
{
    const GAIN total = CalculateTotalMainGain(mix);
    RecomputePAFLBus(mix, paflBus, total);
    if (IsLeftHalf(mix))
        RecomputePAFLBus(UBYTE(mix + 1), paflBus, total);
}

void cMixMixer::RecomputeEveryMixForPAFLBus(UBYTE paflBus, UBYTE firstMix, UBYTE endMix)
{
    for (UBYTE m = firstMix; m < endMix && m < kNumberOfMixes; ++m)
        RecomputePAFLBus(m, paflBus, CalculateTotalMainGain(m));
}

bool cMixMixer::OnPAFLStateMessage(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return false;
    const UWORD index = UWORD(message.mMethod - kPAFLState);
    const UBYTE mix = UBYTE(index / 10);
    const UBYTE bus = UBYTE(index % 10);
    const bool listen = UBYTEToBool(message.GetDataBufferUBYTE(0));
    sMixAttributes& attributes = mAttributes[mix];
    if (bus >= mLayout.mPAFLBuses || listen == attributes.mPAFL[bus])
        return true;

    if (listen && mDCALevelsAndMutes != nullptr) {
        if (bus == 0)
            mDCALevelsAndMutes->ControlMonitorChannels(attributes.mWedgeSwitch, attributes.mIEMSwitch);
        if (IsInputSide(mix)) {
            mDCALevelsAndMutes->CancelPAFLs(true, bus);
        } else {
            mDCALevelsAndMutes->CancelPAFLOverride(bus);
            mDCALevelsAndMutes->CancelPAFLs(false, bus);
        }
    }
    attributes.mPAFL[bus] = listen;
    if (IsLeftHalf(mix))
        mAttributes[mix + 1].mPAFL[bus] = listen;
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->SetPAFLActiveLEDS(bus);
    RecomputeForPAFLBus(mix, bus);
    return true;
}

void cMixMixer::CancelPAFLs(UBYTE paflBus, bool force)
{
    if (!IsPAFLBusValid(paflBus, "CancelPAFLs"))
        return;
    for (auto& group : mControlGroupListen) {
        for (bool& listen : group)
            listen = false;
    }
    const bool exists = paflBus < mLayout.mPAFLBuses;
    const UBYTE left = GetPAFLMix(paflBus);
    for (UBYTE m = 0; m < kNumberOfMixes; ++m) {
        if (mAttributes[m].mPAFL[paflBus] || force) {
            mAttributes[m].mPAFL[paflBus] = false;
            SendUBYTE(UWORD(kPAFLState + 10 * m + paflBus), 0);
        }
        if (!exists)
            continue;
        for (UBYTE pafl = left; pafl <= left + 1; ++pafl) {
            if (force)
                SetRawGainAlways(m, pafl, GAIN_OFF);
            else
                SetRawGain(m, pafl, GAIN_OFF);
        }
    }
}

void cMixMixer::SetOutputAFLMode(bool afl, UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus, "SetOutputAFLMode"))
        return;
    mOutputAFLMode[paflBus] = afl;
    if (paflBus < mLayout.mPAFLBuses)
        RecomputeEveryMixForPAFLBus(paflBus, mLayout.mFirstMonoAux, kNumberOfMixes);
}

void cMixMixer::SetInputAFLMode(bool afl, UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus, "SetInputAFLMode"))
        return;
    mInputAFLMode[paflBus] = afl;
    if (paflBus < mLayout.mPAFLBuses)
        RecomputeEveryMixForPAFLBus(paflBus, 0, mLayout.mFirstMonoAux);
}

void cMixMixer::MutePAFLBuss(bool mute, UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus, "MutePAFLBuss") || paflBus >= mLayout.mPAFLBuses)
        return;
    mPAFLBusMuted[paflBus] = mute;
    RecomputeEveryMixForPAFLBus(paflBus, 0, kNumberOfMixes);
}

void cMixMixer::SetDefaultMainPAFL(UBYTE paflBus, bool on)
{
    if (!IsPAFLBusValid(paflBus, "SetDefaultMainPAFL"))
        return;
    mDefaultMainPAFL[paflBus] = on;
    if (paflBus < mLayout.mPAFLBuses)
        RecomputeEveryMixForPAFLBus(paflBus, 0, kNumberOfMixes);
}

void cMixMixer::SetDCAGroupPAFLState(UBYTE group, UBYTE paflBus, bool listen)
{
    if (group >= kNumberOfControlGroups) {
        DebugErrTrace(TRACE_HERE, "Control group out of range: %d", int(group));
        return;
    }
    if (!IsPAFLBusValid(paflBus, "SetDCAGroupPAFLState") || paflBus >= mLayout.mPAFLBuses)
        return;
    mControlGroupListen[group][paflBus] = listen;
    for (UBYTE m = 0; m < kNumberOfMixes; ++m) {
        if (mAttributes[m].mDCAAssign[group])
            RecomputePAFLBus(m, paflBus, CalculateTotalMainGain(m));
    }
}

bool cMixMixer::IsPAFLActive(UBYTE mix, UBYTE paflBus) const
{
    if (!IsMix(mix) || paflBus >= kNumberOfPAFLBuses)
        return false;
    const sMixAttributes& attributes = mAttributes[mix];
    if (attributes.mPAFL[paflBus])
        return true;
    for (UBYTE g = 0; g < kNumberOfControlGroups; ++g) {
        if (attributes.mDCAAssign[g] && mControlGroupListen[g][paflBus])
            return true;
    }
    return false;
}

// Whether a mix of the input side (groups and mono FX sends) listens on the bus, by itself or
// through a control group.
bool cMixMixer::GetGroupPAFLActive(UBYTE paflBus) const
{
    if (!IsPAFLBusValid(paflBus, "GetGroupPAFLActive"))
        return false;
    for (UBYTE m = 0; m < mLayout.mFirstMonoAux; ++m) {
        if (IsPAFLActive(m, paflBus))
            return true;
    }
    return false;
}

bool cMixMixer::GetGlobalPAFLActive(UBYTE paflBus) const
{
    if (!IsPAFLBusValid(paflBus, "GetGlobalPAFLActive"))
        return false;
    for (UBYTE m = mLayout.mFirstMonoAux; m < kNumberOfMixes; ++m) {
        if (IsPAFLActive(m, paflBus))
            return true;
    }
    return false;
}

void cMixMixer::StashAndClearMixPAFLS(UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus, "StashAndClearMixPAFLS"))
        return;
    for (UBYTE m = mLayout.mFirstMonoAux; m < kNumberOfMixes; ++m) {
        mPAFLStash[m][paflBus] = mAttributes[m].mPAFL[paflBus];
        if (!mPAFLStash[m][paflBus])
            continue;
        mAttributes[m].mPAFL[paflBus] = false;
        SendUBYTE(UWORD(kPAFLState + 10 * m + paflBus), 0);
        if (paflBus < mLayout.mPAFLBuses)
            RecomputeForPAFLBus(m, paflBus);
    }
}

void cMixMixer::RestoreMixPAFLS(UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus, "RestoreMixPAFLS"))
        return;
    for (UBYTE m = mLayout.mFirstMonoAux; m < kNumberOfMixes; ++m) {
        mAttributes[m].mPAFL[paflBus] = mPAFLStash[m][paflBus];
        if (!mPAFLStash[m][paflBus])
            continue;
        if (paflBus == 0 && mDCALevelsAndMutes != nullptr)
            mDCALevelsAndMutes->ControlMonitorChannels(mAttributes[m].mWedgeSwitch, mAttributes[m].mIEMSwitch);
        SendUBYTE(UWORD(kPAFLState + 10 * m + paflBus), 1);
        if (paflBus < mLayout.mPAFLBuses)
            RecomputeForPAFLBus(m, paflBus);
    }
}

bool cMixMixer::OnMainPAFLGainMessage(const cKVNetMessage& message, bool right)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return false;
    const UWORD index = UWORD(message.mMethod - (right ? kMainPAFLRightGain : kMainPAFLLeftGain));
    const UBYTE main = UBYTE(index / 10);
    const UBYTE bus = UBYTE(index % 10);
    const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
    (right ? mMainPAFLGainRight : mMainPAFLGainLeft)[main][bus] = gain;
    if (main < mLayout.mMains && bus < mLayout.mPAFLBuses) {
        const UBYTE mix = UBYTE(mLayout.mFirstMain + main);
        const UBYTE pafl = UBYTE(GetPAFLMix(bus) + (right ? 1 : 0));
        SetRawGain(mix, pafl, CalculateGain(mix, pafl, CalculateTotalMainGain(mix)));
    }
    return true;
}

void cMixMixer::ActionTick()
{
    if (!mCrossfadeActive) {
        RestFromTicks();
        return;
    }
    if (SuppressEditorLocalDependencies())
        return;
    if (--mTickDivider != 0)
        return;
    mTickDivider = kMixListeningTicksPerStep;
    bool moved = false;
    for (UBYTE m = 0; m < kNumberOfMixes; ++m) {
        if (!mAttributes[m].IsRightHalf() && RampMix(m))
            moved = true;
    }
    mCrossfadeActive = moved;
}

// One crossfade step of a mono mix or the left half of a pair; true when anything moved.
bool cMixMixer::RampMix(UBYTE mix)
{
    sMixAttributes& a = mAttributes[mix];
    const bool pair = IsLeftHalf(mix);
    bool moved = false;
    if (a.mMixGain.current != a.mMixGain.target) {
        a.mMixGain.RampGain();
        if (pair)
            mAttributes[mix + 1].mMixGain.current = a.mMixGain.current;
        moved = true;
    }
    for (int i = 0; i < 2; ++i) {
        sPanXFade& image = i == 0 ? a.mImageControl1 : a.mImageControl2;
        if (image.current == image.target)
            continue;
        image.RampPan();
        if (pair)
            (i == 0 ? mAttributes[mix + 1].mImageControl1 : mAttributes[mix + 1].mImageControl2).current = image.current;
        SetImageControlGains(mAttributes, mix);
        SendUWORD(UWORD((i == 0 ? kImageControl1 : kImageControl2) + mix), PanIndexOf(image.current));
        moved = true;
    }
    if (IsGroup(mix) && !a.IsRightHalf() && RampSends(mix, false))
        moved = true;
    if (RampSends(mix, true))
        moved = true;
    if (moved) {
        SetMixGain(mix);
        if (pair)
            SetMixGain(UBYTE(mix + 1));
        SetThisMixsGains(mix);
    }
    return moved;
}

// One step of a source's sends: to the FX sends and auxes, or to the matrices; the pan of a
// send to a stereo bus moves with it.
bool cMixMixer::RampSends(UBYTE mix, bool matrices)
{
    sMixAttributes& a = mAttributes[mix];
    const bool pair = matrices ? WritesSourceRightHalf(mix, true) : IsLeftHalf(mix);
    const UBYTE first = matrices ? mLayout.mFirstMonoMatrix : mLayout.mFirstMonoFXSend;
    const UBYTE end = matrices ? kNumberOfMixes : mLayout.mFirstMain;
    bool moved = false;
    for (UBYTE d = first; d < end && d < kNumberOfMixes; ++d) {
        sGainXFade& gain = matrices ? a.mMatrixGain[d] : a.mAuxGain[d];
        if (gain.current != gain.target) {
            gain.RampGain();
            if (pair)
                (matrices ? mAttributes[mix + 1].mMatrixGain[d] : mAttributes[mix + 1].mAuxGain[d]).current = gain.current;
            moved = true;
        }
        if (!IsStereoDestinationLeft(d))
            continue;
        sPanXFade& pan = matrices ? a.mMatrixPan[d] : a.mAuxPan[d];
        if (pan.current == pan.target)
            continue;
        pan.RampPan();
        if (matrices) {
            if (pair)
                mAttributes[mix + 1].mMatrixPan[d].current = pan.current;
            SetMatrixPanGains(mAttributes, mix, d);
        } else {
            SetAuxPanGains(mAttributes, mix, d);
        }
        SendUWORD(UWORD((matrices ? kMatrixPan : kAuxPan) + 64 * mix + d), PanIndexOf(pan.current));
        moved = true;
    }
    return moved;
}
