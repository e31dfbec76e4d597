#include "StageBox/Core/MixEngine/Mixer.h"

// Ramps started by timed parameter changes and scene recalls move one step on every fourth
// action tick. A right leg follows its left leg: the left leg's ramps are stepped and copied.

namespace {

constexpr UBYTE kMixerCrossFadeTicksPerRampStep = 4;

bool MixerCrossFadeStepGain(sGainXFade& ramp)
{
    if (ramp.current == ramp.target)
        return false;
    ramp.RampGain();
    return true;
}

bool MixerCrossFadeStepPan(sPanXFade& ramp)
{
    if (ramp.current == ramp.target)
        return false;
    ramp.RampPan();
    return true;
}

} // namespace

void cMixer::ActionTick()
{
    if (!mCrossFadeActive) {
        RestFromTicks();
        return;
    }
    if (SuppressEditorLocalDependencies())
        return;
    if (--mCrossFadeTickCount != 0)
        return;
    mCrossFadeTickCount = kMixerCrossFadeTicksPerRampStep;
    bool moved = false;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (!mInputAttributes[input].IsRightLeg() && CrossFadeInput(input))
            moved = true;
    }
    mCrossFadeActive = moved;
}

bool cMixer::CrossFadeInput(UBYTE input)
{
    sInputAttributes& a = mInputAttributes[input];
    sInputAttributes* rightLeg = IsLeftLeg(mInputAttributes, input) ? &mInputAttributes[input + 1] : nullptr;
    bool moved = false;

    if (MixerCrossFadeStepGain(a.mMainGain)) {
        if (rightLeg != nullptr)
            rightLeg->mMainGain = a.mMainGain;
        moved = true;
    }
    if (MixerCrossFadeStepPan(a.mImageControl1)) {
        if (rightLeg != nullptr)
            rightLeg->mImageControl1 = a.mImageControl1;
        SetImageControlGains(mInputAttributes, input);
        SendParameterUWORD(UWORD(GetImageControl1BaseMethod() + input), UWORD(a.mImageControl1.current >> 8));
        moved = true;
    }
    if (MixerCrossFadeStepPan(a.mImageControl2)) {
        if (rightLeg != nullptr)
            rightLeg->mImageControl2 = a.mImageControl2;
        SetImageControlGains(mInputAttributes, input);
        SendParameterUWORD(UWORD(GetImageControl2BaseMethod() + input), UWORD(a.mImageControl2.current >> 8));
        moved = true;
    }

    // Send levels: a stereo bus pair ramps its left bus and copies it to the right one.
    auto stepLevels = [&](eMixerSection section, bool stereo, sGainXFade(&gains)[64], sGainXFade(&rightGains)[64]) {
        for (int k = 0; k < mSections[section].mCount; ++k) {
            const UBYTE bus = UBYTE(mSections[section].mStartBus + (stereo ? 2 : 1) * k);
            if (!MixerCrossFadeStepGain(gains[bus]))
                continue;
            if (stereo)
                gains[bus + 1] = gains[bus];
            if (rightLeg != nullptr) {
                rightGains[bus] = gains[bus];
                if (stereo)
                    rightGains[bus + 1] = gains[bus];
            }
            moved = true;
        }
    };
    sInputAttributes& right = rightLeg != nullptr ? *rightLeg : a;
    stepLevels(MS_MONO_SENDS, false, a.mAuxGain, right.mAuxGain);
    stepLevels(MS_STEREO_SENDS, true, a.mAuxGain, right.mAuxGain);
    stepLevels(MS_MONO_MATRICES, false, a.mMatrixGain, right.mMatrixGain);
    stepLevels(MS_STEREO_MATRICES, true, a.mMatrixGain, right.mMatrixGain);

    for (int k = 0; k < mSections[MS_STEREO_SENDS].mCount; ++k) {
        const UBYTE bus = UBYTE(mSections[MS_STEREO_SENDS].mStartBus + 2 * k);
        if (!MixerCrossFadeStepPan(a.mAuxPan[bus]))
            continue;
        SetSendPanGains(mInputAttributes, input, bus, false, true);
        SendParameterUWORD(UWORD(GetAuxPanBaseMethod() + input * kNumberOfMixes + bus), UWORD(a.mAuxPan[bus].current >> 8));
        moved = true;
    }
    for (int k = 0; k < mSections[MS_STEREO_MATRICES].mCount; ++k) {
        const UBYTE bus = UBYTE(mSections[MS_STEREO_MATRICES].mStartBus + 2 * k);
        if (!MixerCrossFadeStepPan(a.mMatrixPan[bus]))
            continue;
        SetSendPanGains(mInputAttributes, input, bus, true, true);
        InformObjectsOfNewMatrixPanSetting(input, bus, a.mMatrixPan[bus], 0);
        moved = true;
    }

    if (moved)
        SetThisInputsGains(input);
    return moved;
}
