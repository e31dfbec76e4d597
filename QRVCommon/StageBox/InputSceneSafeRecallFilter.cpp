#include "QRVCommon/StageBox/InputSceneSafeRecallFilter.h"

namespace {

bool InputAllControlGroupsSet(const sInputSceneSafeRecallFilterBase& record)
{
    for (bool flag : record.mDCAMember) {
        if (!flag)
            return false;
    }
    for (bool flag : record.mMuteGroupMember) {
        if (!flag)
            return false;
    }
    return true;
}

bool InputAnyControlGroupSet(const sInputSceneSafeRecallFilterBase& record)
{
    for (bool flag : record.mDCAMember) {
        if (flag)
            return true;
    }
    for (bool flag : record.mMuteGroupMember) {
        if (flag)
            return true;
    }
    return false;
}

// Whether the per-bus flags at own number k of a bus of the given type are all set.
bool InputBusFullySafe(const sInputSceneSafeRecallFilterBase& r, eChannelStripType type, UBYTE k)
{
    const bool stereo = SceneSafeIsStereoBus(type);
    if (SceneSafeIsGroup(type))
        return r.mGroupOn[k];
    if (SceneSafeIsSendBus(type))
        return r.mSendOn[k] && r.mSendGain[k] && (!stereo || r.mSendPan[k]);
    if (SceneSafeIsMatrix(type))
        return r.mMatrixOn[k] && r.mMatrixGain[k] && (!stereo || r.mMatrixPan[k]);
    return true;
}

bool InputBusAnySafe(const sInputSceneSafeRecallFilterBase& r, eChannelStripType type, UBYTE k)
{
    const bool stereo = SceneSafeIsStereoBus(type);
    if (SceneSafeIsGroup(type))
        return r.mGroupOn[k];
    if (SceneSafeIsSendBus(type))
        return r.mSendOn[k] || r.mSendGain[k] || (stereo && r.mSendPan[k]);
    if (SceneSafeIsMatrix(type))
        return r.mMatrixOn[k] || r.mMatrixGain[k] || (stereo && r.mMatrixPan[k]);
    return false;
}

} // namespace

bool sInputSceneSafeRecallFilterBase::IsControlGroupMember(UBYTE group) const
{
    return SceneSafeIsControlGroupSet(mDCAMember, mMuteGroupMember, group);
}

void sInputSceneSafeRecallFilterBase::SetControlGroupMember(UBYTE group, bool member)
{
    SceneSafeSetControlGroup(mDCAMember, mMuteGroupMember, group, member);
}

void sInputSceneSafeRecallFilterBase::ResetMixDependentSafes()
{
    for (UBYTE k = 0; k < kSceneSafeNumberOfMixes; ++k) {
        mGroupOn[k] = false;
        mSendGain[k] = false;
        mSendOn[k] = false;
        mSendPan[k] = false;
        mMatrixGain[k] = false;
        mMatrixOn[k] = false;
        mMatrixPan[k] = false;
    }
}

bool sInputSceneSafeRecallFilterBase::AreAnyFiltersSet(const sMixerConfigurationSettings& own,
                                                       const sMixerConfigurationSettings& current) const
{
    if (mGain || mMute || mImageControls || mMainOn || mWedgeIEM || mNameColour || InputAnyControlGroupSet(*this))
        return true;
    for (UBYTE k = 0; k < kSceneSafeNumberOfMixes; ++k) {
        if (!SceneSafeIsFirstNumberOfBus(own, k))
            continue;
        const sChannelStripKey key = own.GetChannelStripKeyFromMixNumber(k);
        if (SceneSafeIsPerBusType(key.mChannelStripType) && current.DoesMixChannelExist(key)
            && InputBusAnySafe(*this, key.mChannelStripType, k))
            return true;
    }
    return false;
}

bool sInputSceneSafeRecallFilterBase::AreAllFiltersSet(const sMixerConfigurationSettings& own,
                                                       const sMixerConfigurationSettings& current) const
{
    if (!(mGain && mMute && mImageControls && mWedgeIEM && mNameColour))
        return false;
    if (!mMainOn && current.mMainMixMode != MAIN_MIX_MODE_NONE)
        return false;
    if (!InputAllControlGroupsSet(*this))
        return false;
    for (UBYTE mix = 0; mix < kSceneSafeNumberOfMixes; ++mix) {
        if (!SceneSafeIsFirstNumberOfBus(current, mix))
            continue;
        const sChannelStripKey key = current.GetChannelStripKeyFromMixNumber(mix);
        if (!SceneSafeIsPerBusType(key.mChannelStripType))
            continue;
        const UBYTE k = SceneSafeOwnMixNumber(own, key);
        if (k >= kSceneSafeNumberOfMixes || !InputBusFullySafe(*this, key.mChannelStripType, k))
            return false;
    }
    return true;
}

bool sInputSceneSafeRecallFilterBase::AreAllMixFiltersSet(UBYTE mix, const sMixerConfigurationSettings& own,
                                                          const sMixerConfigurationSettings& current) const
{
    const sChannelStripKey key = current.GetChannelStripKeyFromMixNumber(mix);
    if (!SceneSafeIsPerBusType(key.mChannelStripType))
        return true;
    const UBYTE k = SceneSafeOwnMixNumber(own, key);
    if (k >= kSceneSafeNumberOfMixes)
        return true;
    return InputBusFullySafe(*this, key.mChannelStripType, k);
}

bool sInputSceneSafeRecallFilter::AreAnyFiltersSet(const sMixerConfigurationSettings& own,
                                                   const sMixerConfigurationSettings& current, bool stereo) const
{
    return sInputSceneSafeRecallFilterBase::AreAnyFiltersSet(own, current) || mTrim || (stereo && mStereoImage)
        || mPreampModel || mFilters || mInsert || mPEQ || mGate || mComp || mDelay || mDirectOut;
}

bool sInputSceneSafeRecallFilter::AreAllFiltersSet(const sMixerConfigurationSettings& own,
                                                   const sMixerConfigurationSettings& current, bool stereo) const
{
    return sInputSceneSafeRecallFilterBase::AreAllFiltersSet(own, current) && mTrim && (!stereo || mStereoImage)
        && mPreampModel && mFilters && mInsert && mPEQ && mGate && mComp && mDelay && mDirectOut;
}
