#include "QRVCommon/StageBox/MixSceneSafeRecallFilter.h"

namespace {

bool MixAnyControlGroupSet(const sMixSceneSafeRecallFilter& r)
{
    for (UBYTE g = 0; g < kSceneSafeNumberOfControlGroups; ++g) {
        if (r.IsControlGroupMember(g))
            return true;
    }
    return false;
}

bool MixAllControlGroupsSet(const sMixSceneSafeRecallFilter& r)
{
    for (UBYTE g = 0; g < kSceneSafeNumberOfControlGroups; ++g) {
        if (!r.IsControlGroupMember(g))
            return false;
    }
    return true;
}

bool MixSendFullySafe(const sMixSceneSafeRecallFilter& r, bool stereo, UBYTE k)
{
    return r.mSendGain[k] && r.mSendOn[k] && (!stereo || r.mSendPan[k]);
}

bool MixMatrixFullySafe(const sMixSceneSafeRecallFilter& r, bool stereo, UBYTE k)
{
    return r.mMatrixGain[k] && r.mMatrixOn[k] && (!stereo || r.mMatrixPan[k]);
}

bool MixIsFXSend(eChannelStripType type)
{
    return type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND;
}

} // namespace

bool sMixSceneSafeRecallFilter::IsControlGroupMember(UBYTE group) const
{
    return SceneSafeIsControlGroupSet(mDCAMember, mMuteGroupMember, group);
}

void sMixSceneSafeRecallFilter::SetControlGroupMember(UBYTE group, bool member)
{
    SceneSafeSetControlGroup(mDCAMember, mMuteGroupMember, group, member);
}

void sMixSceneSafeRecallFilter::ResetMixDependentSafes()
{
    for (UBYTE k = 0; k < kSceneSafeNumberOfMixes; ++k) {
        mSendGain[k] = false;
        mSendOn[k] = false;
        mSendPan[k] = false;
        mMatrixGain[k] = false;
        mMatrixOn[k] = false;
        mMatrixPan[k] = false;
    }
}

bool sMixSceneSafeRecallFilter::AreAnyFiltersSet(const sChannelStripKey& key, const sMixerConfigurationSettings& own,
                                                 const sMixerConfigurationSettings& current) const
{
    if (MixIsFXSend(key.mChannelStripType))
        return false;
    if (mExternalInputTrim || mInsert || mPEQ || mComp || mGEQ || mGain || mMute || mImageControls || mMainOn
        || mWedgeIEM || mDelay || mNameColour || mSendSourceSelect || MixAnyControlGroupSet(*this))
        return true;
    const bool group = SceneSafeIsGroup(key.mChannelStripType);
    for (UBYTE k = 0; k < kSceneSafeNumberOfMixes; ++k) {
        if (!SceneSafeIsFirstNumberOfBus(own, k))
            continue;
        const sChannelStripKey target = own.GetChannelStripKeyFromMixNumber(k);
        const eChannelStripType type = target.mChannelStripType;
        const bool stereo = SceneSafeIsStereoBus(type);
        if (group && SceneSafeIsSendBus(type) && current.DoesMixChannelExist(target)
            && (mSendOn[k] || mSendGain[k] || (stereo && mSendPan[k])))
            return true;
        if (SceneSafeIsMatrix(type) && current.DoesMixChannelExist(target)
            && (mMatrixGain[k] || mMatrixOn[k] || (stereo && mMatrixPan[k])))
            return true;
    }
    return false;
}

bool sMixSceneSafeRecallFilter::AreAllFiltersSet(const sChannelStripKey& key, const sMixerConfigurationSettings& own,
                                                 const sMixerConfigurationSettings& current) const
{
    const eChannelStripType type = key.mChannelStripType;
    const bool group = SceneSafeIsGroup(type);
    if (!(mExternalInputTrim && mInsert && mPEQ && mComp && mGEQ && mGain && mMute))
        return false;
    if (group && !(mImageControls && (mMainOn || current.mMainMixMode == MAIN_MIX_MODE_NONE)))
        return false;
    if (!(mWedgeIEM && mDelay && mNameColour))
        return false;
    if (SceneSafeIsSendBus(type) && !mSendSourceSelect)
        return false;
    for (UBYTE mix = 0; mix < kSceneSafeNumberOfMixes; ++mix) {
        if (!SceneSafeIsFirstNumberOfBus(current, mix))
            continue;
        const sChannelStripKey target = current.GetChannelStripKeyFromMixNumber(mix);
        const eChannelStripType targetType = target.mChannelStripType;
        const bool stereo = SceneSafeIsStereoBus(targetType);
        const bool checkSend = group && SceneSafeIsSendBus(targetType);
        const bool checkMatrix = !SceneSafeIsMatrix(type) && SceneSafeIsMatrix(targetType);
        if (!checkSend && !checkMatrix)
            continue;
        const UBYTE k = SceneSafeOwnMixNumber(own, target);
        if (k == kSceneSafeNoMix)
            return false;
        if (checkSend && !MixSendFullySafe(*this, stereo, k))
            return false;
        if (checkMatrix && !MixMatrixFullySafe(*this, stereo, k))
            return false;
    }
    return MixAllControlGroupsSet(*this);
}

bool sMixSceneSafeRecallFilter::AreAllMixFiltersSet(const sChannelStripKey& busKey, UBYTE mix,
                                                    const sMixerConfigurationSettings& own,
                                                    const sMixerConfigurationSettings& current) const
{
    const sChannelStripKey sender = current.GetChannelStripKeyFromMixNumber(mix);
    const eChannelStripType busType = busKey.mChannelStripType;
    const bool stereo = SceneSafeIsStereoBus(busType);
    const bool senderExists = sender.mChannelStripType != CST_NONE && own.DoesMixChannelExist(sender);
    if (SceneSafeIsSendBus(busType)) {
        if (!SceneSafeIsGroup(sender.mChannelStripType) || !senderExists)
            return true;
        const UBYTE k = SceneSafeOwnMixNumber(own, busKey);
        return k == kSceneSafeNoMix || MixSendFullySafe(*this, stereo, k);
    }
    if (SceneSafeIsMatrix(busType)) {
        if (SceneSafeIsMatrix(sender.mChannelStripType) || !senderExists)
            return true;
        const UBYTE k = SceneSafeOwnMixNumber(own, busKey);
        return k == kSceneSafeNoMix || MixMatrixFullySafe(*this, stereo, k);
    }
    return true;
}
