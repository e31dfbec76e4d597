#pragma once

#include "QRVCommon/StageBox/SceneSafeFlags.h"

// The smaller safe records of the rack: effects units, FX sends, DCAs, the rack's other
// settings, input sockets, IP controllers, dynamics processors and GPIO units.

struct sFXSceneSafeRecallFilter
{
    bool mUnit = false;
    bool mPEQ = false;

    void Reset() { *this = sFXSceneSafeRecallFilter(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    void Or(const sFXSceneSafeRecallFilter& other) { SceneSafeOrFlags(*this, other); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    bool operator==(const sFXSceneSafeRecallFilter& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sFXSceneSafeRecallFilter& other) const { return !(*this == other); }
};

// [0] level, [1] mute, [2] wedge and IEM, [3..34] control group 0..31 membership, [35] name and
// colour, [36] send source select.
struct sFXSendSceneSafeRecallFilter
{
    bool mGain = false;
    bool mMute = false;
    bool mWedgeIEM = false;
    bool mDCAMember[kSceneSafeNumberOfDCAs] = {};
    bool mMuteGroupMember[kSceneSafeNumberOfMuteGroups] = {};
    bool mNameColour = false;
    bool mSendSourceSelect = false;

    void Reset() { *this = sFXSendSceneSafeRecallFilter(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    void Or(const sFXSendSceneSafeRecallFilter& other) { SceneSafeOrFlags(*this, other); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    bool operator==(const sFXSendSceneSafeRecallFilter& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sFXSendSceneSafeRecallFilter& other) const { return !(*this == other); }

    bool IsControlGroupMember(UBYTE group) const;
    void SetControlGroupMember(UBYTE group, bool member);
};

// One DCA or mute group master; the level flag covers the gain and the force to 0 dB.
struct sDCASceneSafeRecallFilter
{
    bool mGain = false;
    bool mMute = false;
    bool mNameColour = false;

    void Reset() { *this = sDCASceneSafeRecallFilter(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    void Or(const sDCASceneSafeRecallFilter& other) { SceneSafeOrFlags(*this, other); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    bool operator==(const sDCASceneSafeRecallFilter& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sDCASceneSafeRecallFilter& other) const { return !(*this == other); }
};

// The rack's patch bays.
struct sChannelMapperSceneSafeRecallFilter
{
    bool mInputPatchbay = false;
    bool mInsertPatchbay = false;
    bool mOutputPatchbay = false;
    bool mVirtualSoundcheck = false;

    void Reset() { *this = sChannelMapperSceneSafeRecallFilter(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    // True when all four patch bays are safe: a recall that honours the safes has nothing to do.
    bool AreAllFiltersSet() const;
    void Or(const sChannelMapperSceneSafeRecallFilter& other) { SceneSafeOrFlags(*this, other); }

    // Flags compare as set or clear, whatever non-zero byte a set one arrived as.
    bool operator==(const sChannelMapperSceneSafeRecallFilter& other) const;
    bool operator!=(const sChannelMapperSceneSafeRecallFilter& other) const { return !(*this == other); }
};

constexpr UBYTE kSceneSafeNumberOfOptionCardSlots = 3;
constexpr UBYTE kSceneSafeNumberOfSourceSelectors = 20;

// The rack's system settings; the automatic mic mixer's flag is byte 14.
struct sStageBoxOtherSceneSafeRecallFilter
{
    sChannelMapperSceneSafeRecallFilter mChannelMapper;
    bool mIOPortSetup[kSceneSafeNumberOfOptionCardSlots] = {};
    bool mOutputPolarity = false;
    bool mTalkbackHPF = false;
    bool mGanging = false;
    bool mAuvoStereo = false;
    bool mGlobalDirectOutputSource = false;
    bool mFXGlobalTapTempo = false;
    bool mLinxOutputSampleRate = false;
    bool mAMM = false;
    bool mSourceSelector[kSceneSafeNumberOfSourceSelectors] = {};

    void Reset() { *this = sStageBoxOtherSceneSafeRecallFilter(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    void Or(const sStageBoxOtherSceneSafeRecallFilter& other) { SceneSafeOrFlags(*this, other); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    bool operator==(const sStageBoxOtherSceneSafeRecallFilter& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sStageBoxOtherSceneSafeRecallFilter& other) const { return !(*this == other); }
};

// One input socket's preamp.
struct sIOSceneSafeRecallFilter
{
    bool mSafe = false;

    void Reset() { *this = sIOSceneSafeRecallFilter(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    void Or(const sIOSceneSafeRecallFilter& other) { SceneSafeOrFlags(*this, other); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    bool operator==(const sIOSceneSafeRecallFilter& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sIOSceneSafeRecallFilter& other) const { return !(*this == other); }
};

constexpr UBYTE kSceneSafeNumberOfIPControllers = 48;

// One flag per IP remote controller: Remta 1 to 16, Remvo 1 to 16, Remko 1 to 16.
struct sIPControllersSceneSafeRecallFilter
{
    bool mController[kSceneSafeNumberOfIPControllers] = {};

    void Reset() { *this = sIPControllersSceneSafeRecallFilter(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    void Or(const sIPControllersSceneSafeRecallFilter& other) { SceneSafeOrFlags(*this, other); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    bool operator==(const sIPControllersSceneSafeRecallFilter& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sIPControllersSceneSafeRecallFilter& other) const { return !(*this == other); }
};

constexpr UBYTE kSceneSafeNumberOfDynamicsProcessors = 64;

struct sDynamicsProcessorsSceneSafeRecallFilter
{
    bool mUnit[kSceneSafeNumberOfDynamicsProcessors] = {};

    void Reset() { *this = sDynamicsProcessorsSceneSafeRecallFilter(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    void Or(const sDynamicsProcessorsSceneSafeRecallFilter& other) { SceneSafeOrFlags(*this, other); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    bool operator==(const sDynamicsProcessorsSceneSafeRecallFilter& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sDynamicsProcessorsSceneSafeRecallFilter& other) const { return !(*this == other); }
};

constexpr UBYTE kSceneSafeNumberOfGPIOPorts = 8;

// One GPIO unit: its eight inputs, then its eight outputs.
struct sGPIOControllerSceneSafeRecallFilter
{
    bool mInput[kSceneSafeNumberOfGPIOPorts] = {};
    bool mOutput[kSceneSafeNumberOfGPIOPorts] = {};

    void Reset() { *this = sGPIOControllerSceneSafeRecallFilter(); }
    bool AreAnyFiltersSet() const { return SceneSafeAnyFlagSet(*this); }
    void Or(const sGPIOControllerSceneSafeRecallFilter& other) { SceneSafeOrFlags(*this, other); }
    bool AreAllFiltersSet() const { return SceneSafeAllFlagsSet(*this); }
    bool operator==(const sGPIOControllerSceneSafeRecallFilter& other) const { return SceneSafeFlagsEqual(*this, other); }
    bool operator!=(const sGPIOControllerSceneSafeRecallFilter& other) const { return !(*this == other); }
};

static_assert(sizeof(sFXSceneSafeRecallFilter) == 2, "an FX unit's safes are a 2-byte image");
static_assert(sizeof(sFXSendSceneSafeRecallFilter) == 37, "an FX send's safes are a 37-byte image");
static_assert(sizeof(sDCASceneSafeRecallFilter) == 3, "a DCA's safes are a 3-byte image");
static_assert(sizeof(sChannelMapperSceneSafeRecallFilter) == 4, "the patch bay safes are a 4-byte image");
static_assert(sizeof(sStageBoxOtherSceneSafeRecallFilter) == 35, "the rack's other safes are a 35-byte image");
static_assert(sizeof(sIOSceneSafeRecallFilter) == 1, "a socket's safe is one byte");
static_assert(sizeof(sIPControllersSceneSafeRecallFilter) == 48, "the IP controller safes are a 48-byte image");
static_assert(sizeof(sDynamicsProcessorsSceneSafeRecallFilter) == 64, "the dynamics safes are a 64-byte image");
static_assert(sizeof(sGPIOControllerSceneSafeRecallFilter) == 16, "a GPIO unit's safes are a 16-byte image");
