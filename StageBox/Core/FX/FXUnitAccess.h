#pragma once

#include "QRVCommon/FXProgramDefine.h"

#include <cstdint>

// Where one FX unit lives on its DSP core. The even and the odd unit of a core use separate
// areas of the same core; the four units of two neighbouring cores share one external delay
// memory, a quarter each.
struct sFXUnitAddresses
{
    static constexpr UBYTE kNumberOfRegionWords = 7;

    ULONG mParameterBase = 0;          // P, Y memory: the family's parameter words
    ULONG mRampBlock = 0;              // R, X and Y memory: the family's coefficient words
    ULONG mConfigBlock = 0;            // K, X memory: written by every family's constants
    ULONG mSecondRampBlock = 0;        // R2, X and Y memory: the filter bands and more
    ULONG mReturnMute = 0;             // Y
    ULONG mDryWord = 0;                // Y
    ULONG mWetWord = 0;                // Y
    ULONG mProgramRunWord = 0;         // X
    ULONG mBandBlock = 0;              // M, Y memory: the dynamics families
    ULONG mRegionWords[kNumberOfRegionWords] = {};
    ULONG mExternalRegionStart = 0;
    ULONG mExternalRegionEnd = 0;
    ULONG mExternalPointerWord = 0;    // X
    ULONG mProgramCodeAddress = 0;     // P

    static constexpr ULONG kRampBlockLength = 144;
    static constexpr ULONG kCodeUpdateStatusWord = 0x200;  // X, one bit per unit of the core
};

// The blocks of a unit's words on its FX DSP core; the unit's address set turns a block and an
// offset into an address, so the effect families never see where a unit lives.
enum eFXWordBlock : UBYTE
{
    FX_BLOCK_K,   // configuration block, X memory
    FX_BLOCK_P,   // parameter base, Y memory
    FX_BLOCK_R,   // first ramp block, X and Y memory
    FX_BLOCK_R2,  // second ramp block, X and Y memory
};

// The state of a unit's program.
enum eFXProgramState : UBYTE {
    PROGRAM_IDLE = 0,
    PROGRAM_LOADING = 1,
    PROGRAM_PARAMETER_LOADING = 2,
};

// The steps of a change spread over several ticks (five ticks, about 100 ms).
enum eRampState : UBYTE {
    RAMP_STATE_FIRST = 1,
    RAMP_STATE_SECOND = 2,
    RAMP_STATE_THIRD = 3,
    RAMP_STATE_FOURTH = 4,
    RAMP_STATE_FINISHED = 5,
    RAMP_STATE_IMMEDIATE = 6,
};

// What a family handler sees of its unit: the values of the running program, the program state,
// the unit's DSP words and its filter bands. The unit object implements it; every call runs on
// the syscall thread.
class cFXUnitAccess
{
public:
    virtual ~cFXUnitAccess() = default;

    // --- the unit and its program ---
    virtual UBYTE GetFXNum() const = 0;                 // 0 to 15
    virtual ULONG GetProgType() const = 0;              // the program whose code runs
    virtual eFXProgramState GetIFXProgramState() const = 0;
    virtual const sFXUnitAddresses& GetAddresses() const = 0;

    // --- values of the running program, already limited to their ranges ---
    // A fixed slot answers its own value.
    virtual UWORD GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType) const = 0;
    // A handler calls it for every parameter it has taken up.
    virtual void ClearParameterChanged(eIFXDSPParamType type, eIFXDSPParamSubType subType) = 0;
    // The sub-type of the program's first slot of that type; 92 (traced) when there is none.
    virtual eIFXDSPParamSubType GetParameterSubType(eIFXDSPParamType type) const = 0;
    // Sends slot n's range and value to the linked objects (after a handler corrected it).
    virtual void InformOtherObjectsOfNewFXParameterSetting(UBYTE slot) = 0;
    // Stores a corrected value of the running program's slot without marking it changed.
    virtual void SetStoredParameterValue(UBYTE slot, UWORD value) = 0;

    // --- multi-tick changes: the unit calls the handler again with the same parameter on every
    // tick until it goes back to idle ---
    virtual void EnableParameterLoadingIfIdle() = 0;
    virtual void ConditionalIdle() = 0;
    virtual void ConditionalUnmuteAndIdle() = 0;
    // The driver's ramp step for a gliding change (see eRampState).
    virtual eRampState NewOffsetRampState() = 0;

    // --- the DSP core; without a core every write answers false and reads give 0, and a
    // handler stops its run of writes at the first false ---
    virtual bool HasDSP() const = 0;
    virtual bool WriteX(ULONG address, ULONG value) = 0;
    virtual bool WriteY(ULONG address, ULONG value) = 0;
    virtual ULONG ReadX(ULONG address) const = 0;
    virtual ULONG ReadY(ULONG address) const = 0;
    virtual void MuteDSPFXReturn() = 0;
    virtual void UnMuteDSPFXReturn() = 0;
    virtual void RestoreWetDry() = 0;

    // --- the twelve filter bands ---
    virtual void SetPEQGain(UBYTE band, UWORD value) = 0;
    virtual void SetPEQFreq(UBYTE band, UWORD value) = 0;
    virtual void SetPEQQ(UBYTE band, UWORD value) = 0;
    virtual void SetPEQType(UBYTE band, ULONG type) = 0;

    // --- time ---
    virtual UWORD GetGlobalTapMs() const = 0;           // the global tap tempo, 5 to 2700 ms
    virtual int64_t GetTimeMs() const = 0;               // wall clock of the unit's waits
};
