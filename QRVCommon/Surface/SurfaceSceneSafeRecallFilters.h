#pragma once

#include "QRVCommon/StageBox/SceneSafeFlags.h"

// The safe records that only the surface has: its own settings, its soft keys, MIDI strips and
// soft rotary pages. A set flag means a recall leaves the item unchanged.

constexpr UBYTE kSurfaceSceneSafeNumberOfOptionCardSlots = 2;
constexpr UBYTE kSurfaceSceneSafeNumberOfBanks = 3;
constexpr UBYTE kSurfaceSceneSafeNumberOfSoftRotaryPages = 3;

// The option cards in surface I/O ports 4 and 5, the strip assignments of the left, middle and
// right fader banks, the illumination, the output polarity and the Linx output sample rate.
struct sSurfaceOtherSceneSafeRecallFilters
{
    bool mIOPortSetup[kSurfaceSceneSafeNumberOfOptionCardSlots] = {};
    bool mStripAssigns[kSurfaceSceneSafeNumberOfBanks] = {};
    bool mSurfaceIllumination = false;
    bool mOutputPolarity = false;
    bool mLinxOutputSampleRate = false;

    void Reset() { *this = sSurfaceOtherSceneSafeRecallFilters(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    void Or(const sSurfaceOtherSceneSafeRecallFilters& other) { SceneSafeOrFlags(*this, other); }
    bool operator==(const sSurfaceOtherSceneSafeRecallFilters& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sSurfaceOtherSceneSafeRecallFilters& other) const { return !(*this == other); }
};

// One soft key's assignment.
struct sSoftkeySceneSafeRecallFilters
{
    bool mSoftkey = false;

    bool operator==(const sSoftkeySceneSafeRecallFilters& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sSoftkeySceneSafeRecallFilters& other) const { return !(*this == other); }
};

// One MIDI strip: its MIDI settings, and its name and colour.
struct sMIDIStripSceneSafeRecallFilters
{
    bool mMIDI = false;
    bool mNameColour = false;

    void Reset() { *this = sMIDIStripSceneSafeRecallFilters(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    void Or(const sMIDIStripSceneSafeRecallFilters& other) { SceneSafeOrFlags(*this, other); }
    bool operator==(const sMIDIStripSceneSafeRecallFilters& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sMIDIStripSceneSafeRecallFilters& other) const { return !(*this == other); }
};

// Pages 1 to 3 of the left and of the right soft rotaries.
struct sSoftRotarySceneSafeRecallFilters
{
    bool mLeft[kSurfaceSceneSafeNumberOfSoftRotaryPages] = {};
    bool mRight[kSurfaceSceneSafeNumberOfSoftRotaryPages] = {};

    void Reset() { *this = sSoftRotarySceneSafeRecallFilters(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    void Or(const sSoftRotarySceneSafeRecallFilters& other) { SceneSafeOrFlags(*this, other); }
    bool operator==(const sSoftRotarySceneSafeRecallFilters& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sSoftRotarySceneSafeRecallFilters& other) const { return !(*this == other); }
};

static_assert(sizeof(sSurfaceOtherSceneSafeRecallFilters) == 8, "the surface's other safes are an 8-byte image");
static_assert(sizeof(sSoftkeySceneSafeRecallFilters) == 1, "a soft key's safe is one byte");
static_assert(sizeof(sMIDIStripSceneSafeRecallFilters) == 2, "a MIDI strip's safes are a 2-byte image");
static_assert(sizeof(sSoftRotarySceneSafeRecallFilters) == 6, "the soft rotary safes are a 6-byte image");
