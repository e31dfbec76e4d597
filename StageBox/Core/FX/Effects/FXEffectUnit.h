#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstdint>

// The blocks of one unit's words on its FX DSP core; the unit's address set turns a block and an
// offset into an address, so the effect families never see where a unit lives.
enum eFXWordBlock : UBYTE
{
    FX_BLOCK_K,   // configuration block, X memory
    FX_BLOCK_P,   // parameter base, Y memory
    FX_BLOCK_R,   // first ramp block, X and Y memory
    FX_BLOCK_R2,  // second ramp block, X and Y memory
};

// What an effect family sees of its unit: the values of the running program's parameters, the
// unit's program state and its ramp steps, the unit's filter bands and its DSP words. The unit
// object and its driver implement it together; tests implement it with a recorder.
class cFXEffectUnit
{
public:
    enum eProgramState : UBYTE
    {
        PROGRAM_IDLE = 0,
        PROGRAM_LOADING = 1,
        PROGRAM_PARAMETER_LOADING = 2,
    };

    enum eRampState : UBYTE
    {
        RAMP_FIRST = 1,
        RAMP_SECOND = 2,
        RAMP_THIRD = 3,
        RAMP_FOURTH = 4,
        RAMP_FINISHED = 5,
        RAMP_IMMEDIATE = 6,
    };

    virtual ~cFXEffectUnit() = default;

    // Parameters of the running program, by type and sub-type.
    virtual UWORD GetParameterValue(ULONG type, ULONG subType) = 0;
    virtual void ClearParameterChanged(ULONG type, ULONG subType) = 0;
    virtual UBYTE GetProgType() const = 0;
    virtual UBYTE GetIFXProgramState() const = 0;
    virtual void EnableParameterLoadingIfIdle() = 0;
    virtual void ConditionalIdle() = 0;
    virtual void ConditionalUnmuteAndIdle() = 0;
    // The next step of a change spread over several ticks (one call per tick).
    virtual UBYTE NewOffsetRampState() = 0;

    // The unit's filter bands; each setter recomputes its band.
    virtual void SetPEQGain(UBYTE band, UWORD gain) = 0;
    virtual void SetPEQFreq(UBYTE band, UWORD frequency) = 0;
    virtual void SetPEQType(UBYTE band, UBYTE type) = 0;

    // Where the unit lives: index 0 to 15, region words 1 to 7, its quarter of the delay memory
    // and the address of its second ramp block.
    virtual UBYTE GetUnitIndex() const = 0;
    virtual ULONG GetRegionWord(UBYTE word) const = 0;
    virtual ULONG GetRegionStart() const = 0;
    virtual ULONG GetRegionEnd() const = 0;
    virtual ULONG GetR2Address() const = 0;

    // DSP words; every write is skipped when the unit has no DSP core.
    virtual void WriteXWord(eFXWordBlock block, UWORD offset, ULONG value) = 0;
    virtual void WriteYWord(eFXWordBlock block, UWORD offset, ULONG value) = 0;
    virtual void WriteProgramRunWord(ULONG value) = 0;
    virtual void MuteDSPFXReturn() = 0;
    virtual void UnMuteDSPFXReturn() = 0;
    // This unit's bit of the core's code-update status word: cleared, its program stops.
    virtual void ClearCodeUpdateBit() = 0;
    virtual void SetCodeUpdateBit() = 0;

    // Wall-clock milliseconds, for waits tested once per tick.
    virtual int64_t GetMilliseconds() const = 0;
};
