#include "StageBox/Core/FX/FXManagerDriverDeEsser.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"

namespace FXDeEsser
{
namespace
{
enum : UWORD
{
    kDeEssChannel1ThresholdWord = 39,
    kDeEssChannel2ThresholdWord = 49,
};

constexpr UBYTE kDeEssChannel1Band = 0;
constexpr UBYTE kDeEssChannel2Band = 2;

// Reduction depths in 1/256 dB, 0.6 dB a step down to -24 dB.
const GAIN kReductions[kMaximumReduction + 1] = {
    0,     -153,  -307,  -460,  -614,  -768,  -921,  -1075, -1228, -1382, -1536, -1689, -1843, -1996,
    -2150, -2304, -2457, -2611, -2764, -2918, -3072, -3225, -3379, -3532, -3686, -3840, -3993, -4147,
    -4300, -4454, -4608, -4761, -4915, -5068, -5222, -5376, -5529, -5683, -5836, -5990, -6144,
};

const float kResponses[kResponseSteps] = {
    0.00390625f, 0.0055f, 0.0063f, 0.0072f,  0.0081f, 0.009f, 0.0095f, 0.01f,  0.015625f, 0.03125f,
    0.041f,      0.05f,   0.0625f, 0.075f,   0.0875f, 0.1f,   0.125f,  0.25f,  0.375f,    0.5f,
};

// The words of one channel.
struct sDeesserChannel
{
    bool mThresholdValid;
    ULONG mThreshold;
    bool mResponseValid;
    ULONG mResponse;
    UWORD mFrequency;
};

// The threshold word of a reduction step 0 to 40; false outside.
bool ThresholdWord(int reduction, ULONG& word)
{
    if (reduction < 0 || reduction > kMaximumReduction)
    {
        return false;
    }
    if (reduction <= 1)
    {
        word = 0x150000;
        return true;
    }
    word = ULONG(cFXEffectWords::Trunc(0xB0000 + 17476.0 * (double(kReductions[reduction]) / 256.0)));
    return true;
}

// The response word of a response step 1 to 20; false outside.
bool ResponseWord(int response, ULONG& word)
{
    if (response < 1 || response > kResponseSteps)
    {
        return false;
    }
    const float scaled = kResponses[response - 1] * 8388608.0f;
    word = ULONG(cFXEffectWords::Trunc(double(scaled) * 0.11));
    return true;
}
}  // namespace
}  // namespace FXDeEsser

void cFXManagerNetObject::ProcessDeesserParameters(sIFXCCParameter parameter)
{
    using namespace FXDeEsser;
    switch (parameter.mParamType)
    {
    case kReduction:
    case kLPFFreq:
    case kResponse:
    case kLink:
        mDriver->DeesserParameterChange();
        break;
    case kNull:
        FamilyUnit().ClearParameterChanged(kNull, parameter.mSubType);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "no de esser params handled: param type 0x%X", unsigned(parameter.mParamType));
        break;
    }
}

void cFXManagerDriver::DeesserParameterChange()
{
    using namespace FXDeEsser;
    sDeesserChannel channels[2];
    const ULONG subTypes[2] = {kChannel1, kChannel2};
    for (int channel = 0; channel < 2; ++channel)
    {
        const ULONG subType = subTypes[channel];
        const int reduction = Step(kReduction, subType);
        const int response = Step(kResponse, subType);
        sDeesserChannel& words = channels[channel];
        words.mThresholdValid = ThresholdWord(reduction, words.mThreshold);
        words.mResponseValid = ResponseWord(response, words.mResponse);
        words.mFrequency = Value(kLPFFreq, subType);
        if (!words.mThresholdValid)
        {
            DebugErrTrace(TRACE_HERE, "De-esser reduction out of range = %d", reduction);
        }
        if (!words.mResponseValid)
        {
            DebugErrTrace(TRACE_HERE, "De-esser response out of range = %d", response);
        }
        Clear(kReduction, subType);
        Clear(kLPFFreq, subType);
        Clear(kResponse, subType);
    }
    const bool linked = Step(kLink, 0) == 1;
    Clear(kLink, 0);
    if (linked)
    {
        channels[1] = channels[0];
    }

    // A word whose step lies outside its table keeps what it had.
    if (channels[0].mThresholdValid)
    {
        WriteYWord(FX_BLOCK_P, kDeEssChannel1ThresholdWord, channels[0].mThreshold);
    }
    if (channels[1].mThresholdValid)
    {
        WriteYWord(FX_BLOCK_P, kDeEssChannel2ThresholdWord, channels[1].mThreshold);
    }
    Unit().SetPEQFreq(kDeEssChannel1Band, channels[0].mFrequency);
    Unit().SetPEQFreq(kDeEssChannel2Band, channels[1].mFrequency);
    for (UWORD channel = 0; channel < 2; ++channel)
    {
        if (channels[channel].mResponseValid)
        {
            WriteYWord(FX_BLOCK_R, channel, channels[channel].mResponse);
        }
    }
}

void cFXManagerDriver::DeesserConstIni()
{
    using namespace FXDeEsser;
    WriteProgramRunWord(0);
    WriteXWord(FX_BLOCK_K, 0, Unit().GetFXNum() & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    WriteXWord(FX_BLOCK_K, 2, Address(FX_BLOCK_P, 32));
    WriteXWord(FX_BLOCK_K, 3, Address(FX_BLOCK_P, 41));
    WriteXWord(FX_BLOCK_K, 4, Address(FX_BLOCK_P, 0));
    WriteXWord(FX_BLOCK_K, 5, RegionWord(4));
    WriteXWord(FX_BLOCK_K, 6, RegionWord(5));
    WriteXWord(FX_BLOCK_K, 7, Address(FX_BLOCK_P, 16));
    WriteXWord(FX_BLOCK_K, 8, 0);
    WriteXWord(FX_BLOCK_K, 9, 0);
    for (UWORD offset = 0; offset <= 3; ++offset)
    {
        WriteYWord(FX_BLOCK_P, offset, 0);
    }
    WriteYWord(FX_BLOCK_P, 16, 0);
    WriteYWord(FX_BLOCK_P, 17, 0);
    for (UWORD offset = 32; offset <= 51; ++offset)
    {
        WriteYWord(FX_BLOCK_P, offset, 0);
    }
}
