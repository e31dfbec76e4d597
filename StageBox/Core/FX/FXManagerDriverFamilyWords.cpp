#include "StageBox/Core/FX/FXManagerDriver.h"

#include "StageBox/Core/FX/FXEffectWords.h"

ULONG cFXManagerDriver::Address(eFXWordBlock block, UWORD offset) const
{
    const sFXUnitAddresses& addresses = Unit().GetAddresses();
    switch (block)
    {
    case FX_BLOCK_K:
        return addresses.mConfigBlock + offset;
    case FX_BLOCK_P:
        return addresses.mParameterBase + offset;
    case FX_BLOCK_R:
        return addresses.mRampBlock + offset;
    case FX_BLOCK_R2:
    default:
        return addresses.mSecondRampBlock + offset;
    }
}

ULONG cFXManagerDriver::RegionWord(UBYTE word) const
{
    if (word < 1 || word > sFXUnitAddresses::kNumberOfRegionWords)
    {
        return 0;
    }
    return Unit().GetAddresses().mRegionWords[word - 1];
}

void cFXManagerDriver::WriteDelayKHead()
{
    WriteProgramRunWord(0);
    WriteXWord(FX_BLOCK_K, 0, Unit().GetFXNum() & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    WriteXWord(FX_BLOCK_K, 2, 0);
    WriteXWord(FX_BLOCK_K, 3, RegionWord(3));
    WriteXWord(FX_BLOCK_K, 4, 0);
    for (UBYTE word = 4; word <= 7; ++word)
    {
        WriteXWord(FX_BLOCK_K, UWORD(word + 1), RegionWord(word));
    }
    for (UWORD offset = 9; offset <= 12; ++offset)
    {
        WriteXWord(FX_BLOCK_K, offset, 0);
    }
}

void cFXManagerDriver::ClearCodeUpdateBit()
{
    const ULONG bit = 1u << (Unit().GetFXNum() & 1);
    const ULONG status = Unit().ReadX(sFXUnitAddresses::kCodeUpdateStatusWord);
    Unit().WriteX(sFXUnitAddresses::kCodeUpdateStatusWord, status & ~bit);
}

void cFXManagerDriver::SetCodeUpdateBit()
{
    const ULONG bit = 1u << (Unit().GetFXNum() & 1);
    const ULONG status = Unit().ReadX(sFXUnitAddresses::kCodeUpdateStatusWord);
    Unit().WriteX(sFXUnitAddresses::kCodeUpdateStatusWord, status | bit);
}

void cFXManagerDriver::WriteStandardConfiguration()
{
    WriteProgramRunWord(0);
    WriteXWord(FX_BLOCK_K, 0, Unit().GetFXNum() & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    for (UBYTE word = 1; word <= 7; ++word)
    {
        WriteXWord(FX_BLOCK_K, UWORD(1 + word), RegionWord(word));
    }
    for (UWORD offset = 9; offset <= 12; ++offset)
    {
        WriteXWord(FX_BLOCK_K, offset, 0);
    }
}

bool cFXManagerDriver::GlideDelayPair(eRampState ramp, ULONG left, ULONG right, const sDelayGlideWords& words)
{
    switch (ramp) {
    case RAMP_STATE_FIRST:
        WriteYWord(FX_BLOCK_P, words.mFirstLeft, left);
        WriteYWord(FX_BLOCK_P, words.mFirstRight, right);
        WriteYWord(FX_BLOCK_R, 0, cFXEffectWords::kUnity);
        WriteYWord(FX_BLOCK_R, 1, cFXEffectWords::kUnity);
        return false;
    case RAMP_STATE_THIRD:
        WriteYWord(FX_BLOCK_P, words.mSecondLeft, left);
        WriteYWord(FX_BLOCK_P, words.mSecondRight, right);
        WriteYWord(FX_BLOCK_R, 0, 0);
        WriteYWord(FX_BLOCK_R, 1, 0);
        return false;
    case RAMP_STATE_FINISHED:
        Unit().ConditionalIdle();
        return true;
    case RAMP_STATE_IMMEDIATE:
        WriteYWord(FX_BLOCK_P, words.mFirstLeft, left);
        WriteYWord(FX_BLOCK_P, words.mFirstRight, right);
        WriteYWord(FX_BLOCK_P, words.mSecondLeft, left);
        WriteYWord(FX_BLOCK_P, words.mSecondRight, right);
        WriteYWord(FX_BLOCK_R, 0, 0);
        WriteYWord(FX_BLOCK_R, 1, 0);
        return true;
    default:
        return true;
    }
}
