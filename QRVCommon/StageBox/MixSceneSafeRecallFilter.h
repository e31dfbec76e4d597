#pragma once

#include "QRVCommon/StageBox/SceneSafeFlags.h"

// The safes of one mix (group, aux, FX send, main, PAFL or matrix), 429 one-byte flags: the
// mix's own processing (external input trim, insert, PEQ, compressor, GEQ), its level, mute and
// image, its sends to auxes and FX sends and to matrices (level and pre, on, pan; per mix
// number), main routing, wedge and IEM, DCA and mute group membership, delay, name and colour,
// and send source select. The mix mixer also uses one per mix as the change marks of a scene
// update.
struct sMixSceneSafeRecallFilter
{
    bool mExternalInputTrim = false;
    bool mInsert = false;
    bool mPEQ = false;
    bool mComp = false;
    bool mGEQ = false;
    bool mGain = false;
    bool mMute = false;
    bool mImageControls = false;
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
    bool mDelay = false;
    bool mNameColour = false;
    bool mSendSourceSelect = false;

    void Reset() { *this = sMixSceneSafeRecallFilter(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    void Or(const sMixSceneSafeRecallFilter& other) { SceneSafeOrFlags(*this, other); }
    bool operator==(const sMixSceneSafeRecallFilter& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sMixSceneSafeRecallFilter& other) const { return !(*this == other); }

    // Clears the send and matrix send triples, whose columns the mix numbering gives.
    void ResetMixDependentSafes();

    // key is this mix's own strip; own numbered the record's columns, current is in force.
    // An FX send's safes live in its FX send record, so its mix record never counts as set.
    bool AreAnyFiltersSet(const sChannelStripKey& key, const sMixerConfigurationSettings& own,
                          const sMixerConfigurationSettings& current) const;
    // Every flag that means something for this kind of mix is set: a group's sends to every
    // aux and FX send of current, any mix's but a matrix's sends to every matrix of current
    // (a bus own lacks has no flag, so it is not safe).
    bool AreAllFiltersSet(const sChannelStripKey& key, const sMixerConfigurationSettings& own,
                          const sMixerConfigurationSettings& current) const;
    // Whether the send from the mix numbered mix in current to the bus busKey is fully safe in
    // this record; a send that cannot exist has nothing to keep.
    bool AreAllMixFiltersSet(const sChannelStripKey& busKey, UBYTE mix, const sMixerConfigurationSettings& own,
                             const sMixerConfigurationSettings& current) const;

    // Membership of control group 0..31 (DCAs, then mute groups).
    bool IsControlGroupMember(UBYTE group) const;
    void SetControlGroupMember(UBYTE group, bool member);
};

static_assert(sizeof(sMixSceneSafeRecallFilter) == 429, "a mix's safes are a 429-byte image");
