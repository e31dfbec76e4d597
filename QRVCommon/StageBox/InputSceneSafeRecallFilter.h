#pragma once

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
    void Or(const sInputSceneSafeRecallFilterBase& other) { SceneSafeOrFlags(*this, other); }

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
    void Or(const sInputSceneSafeRecallFilter& other) { SceneSafeOrFlags(*this, other); }
};

static_assert(sizeof(sInputSceneSafeRecallFilter) == 496, "an input's safes are a 496-byte image");

// One FX return leg: exactly the mixers' part of an input (its processing is guarded with the FX
// unit).
struct sFXReturnSceneSafeRecallFilter : sInputSceneSafeRecallFilterBase
{
};

static_assert(sizeof(sFXReturnSceneSafeRecallFilter) == 486, "an FX return leg's safes are a 486-byte image");
