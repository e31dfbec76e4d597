#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/SceneSafeFlags.h"

// The safes of one input channel or FX return leg that the mixers guard, 486 one-byte flags:
// [0] level, [1] mute, [2] pan and image, [3..66] group routing, [67..130] aux and FX send level
// and pre, [131..194] send on, [195..258] send pan, [259..322] matrix send level and pre,
// [323..386] matrix send on, [387..450] matrix send pan (each per mix number), [451] main
// routing, [452] wedge and IEM, [453..476] DCA and [477..484] mute group membership, [485] name
// and colour. The mixers also use one per input as the change marks of a scene update.
struct sInputSceneSafeRecallFilterBase
{
    bool mGain = false;
    bool mMute = false;
    bool mImageControls = false;
    bool mGroupOn[kSceneSafeNumberOfMixes] = {};
    bool mSendGain[kSceneSafeNumberOfMixes] = {};
    bool mSendOn[kSceneSafeNumberOfMixes] = {};
    bool mSendPan[kSceneSafeNumberOfMixes] = {};
    bool mMatrixGain[kSceneSafeNumberOfMixes] = {};
    bool mMatrixOn[kSceneSafeNumberOfMixes] = {};
    bool mMatrixPan[kSceneSafeNumberOfMixes] = {};
    bool mMainOn = false;
    bool mWedgeIEM = false;
    bool mDCAMember[kSceneSafeNumberOfDCAs] = {};
    bool mMuteGroupMember[kSceneSafeNumberOfMuteGroups] = {};
    bool mNameColour = false;

    void Reset() { *this = sInputSceneSafeRecallFilterBase(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    void Or(const sInputSceneSafeRecallFilterBase& other) { SceneSafeOrFlags(*this, other); }
    bool operator==(const sInputSceneSafeRecallFilterBase& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sInputSceneSafeRecallFilterBase& other) const { return !(*this == other); }

    // Clears the flags whose meaning the mix numbering gives: group routing and the send and
    // matrix send triples. Main routing, wedge and IEM and the control groups stay.
    void ResetMixDependentSafes();

    // The tests below read the per-bus flags at the numbers of own, the configuration that
    // numbered this record, and ask current, the configuration in force, which buses exist.
    //
    // True when a channel flag, a control group or a per-bus flag of a bus that still exists is
    // set (a stereo bus counts by its left number).
    bool AreAnyFiltersSet(const sMixerConfigurationSettings& own, const sMixerConfigurationSettings& current) const;
    // True when every channel flag, every control group and every per-bus flag of every bus of
    // current is set; main routing counts only when current has a main mix. A bus of current
    // that own lacks has no flag, so it is not safe.
    bool AreAllFiltersSet(const sMixerConfigurationSettings& own, const sMixerConfigurationSettings& current) const;
    // True when this channel's send to mix (a number of current) is fully safe; a mix that is
    // no group, aux, FX send or matrix, or that own lacks, has nothing to keep.
    bool AreAllMixFiltersSet(UBYTE mix, const sMixerConfigurationSettings& own,
                             const sMixerConfigurationSettings& current) const;

    // Membership of control group 0..31 (DCAs, then mute groups).
    bool IsControlGroupMember(UBYTE group) const;
    void SetControlGroupMember(UBYTE group, bool member);
};

static_assert(sizeof(sInputSceneSafeRecallFilterBase) == 486, "the input safes are a 486-byte image");

// One input channel: the mixers' safes followed by its processing safes.
struct sInputSceneSafeRecallFilter : sInputSceneSafeRecallFilterBase
{
    bool mTrim = false;
    bool mStereoImage = false;
    bool mPreampModel = false;
    bool mFilters = false;
    bool mInsert = false;
    bool mPEQ = false;
    bool mGate = false;
    bool mComp = false;
    bool mDelay = false;
    bool mDirectOut = false;

    void Reset() { *this = sInputSceneSafeRecallFilter(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    void Or(const sInputSceneSafeRecallFilter& other) { SceneSafeOrFlags(*this, other); }
    bool operator==(const sInputSceneSafeRecallFilter& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sInputSceneSafeRecallFilter& other) const { return !(*this == other); }

    // As the channel's tests, with the processing flags; the stereo image counts only for the
    // left input of a stereo pair.
    bool AreAnyFiltersSet(const sMixerConfigurationSettings& own, const sMixerConfigurationSettings& current,
                          bool stereo) const;
    bool AreAllFiltersSet(const sMixerConfigurationSettings& own, const sMixerConfigurationSettings& current,
                          bool stereo) const;
    using sInputSceneSafeRecallFilterBase::AreAllMixFiltersSet;
};

static_assert(sizeof(sInputSceneSafeRecallFilter) == 496, "an input's safes are a 496-byte image");

// One FX return leg: exactly the mixers' part of an input (its processing is guarded with the FX
// unit).
struct sFXReturnSceneSafeRecallFilter : sInputSceneSafeRecallFilterBase
{
};

static_assert(sizeof(sFXReturnSceneSafeRecallFilter) == 486, "an FX return leg's safes are a 486-byte image");
