#include "StageBox/Core/FX/FXManagerDriverDimensionChorus.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"

namespace FXDimensionChorus
{
namespace
{
enum : ULONG
{
    kDimensionMode = 235,
    kDimensionInsertSendReturn = 236,
};

struct sDimensionMode
{
    ULONG mRamp0;
    ULONG mParameter0;
    ULONG mSpread;  // P+5 and P+7; 0 leaves them as they are
    ULONG mRamp4;
    ULONG mRamp5;
};

// Modes 6 to 8 exist on the screens but have no sound of their own: they leave the words alone.
constexpr int kDimensionModesWithWords = 6;
constexpr int kDimensionModes = 9;
const sDimensionMode kDimensionModeWords[kDimensionModesWithWords] = {
    {163, 104, 0, 0, 0},
    {1200, 122, 320, 0xC00001, 0x399999},
    {1680, 157, 181, 0xC00001, 0x399999},
    {1440, 244, 181, 0xC00001, 0x399999},
    {960, 279, 197, 0xB33334, 0x4CCCCC},
    {1440, 286, 320, 0x99999B, 0x666665},
};
}  // namespace
}  // namespace FXDimensionChorus

void cFXManagerNetObject::ProcessDimensionParameters(sIFXCCParameter parameter)
{
    using namespace FXDimensionChorus;
    switch (parameter.mParamType)
    {
    case kDimensionInsertSendReturn:
        mDriver->DimensionDirectSignalChanged();
        break;
    case kDimensionMode:
        mDriver->DimensionModeChanged();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "No Dimension parameters handled: param type 0x%X", unsigned(parameter.mParamType));
        break;
    }
}

void cFXManagerDriver::DimensionModeChanged()
{
    using namespace FXDimensionChorus;
    const int mode = Step(kDimensionMode, 0);
    Clear(kDimensionMode, 0);
    if (mode < 0 || mode >= kDimensionModes)
    {
        DebugErrTrace(TRACE_HERE, "Dimension mode %d out of range", mode);
        return;
    }
    if (mode >= kDimensionModesWithWords)
    {
        return;
    }
    const sDimensionMode& words = kDimensionModeWords[mode];
    WriteYWord(FX_BLOCK_R, 0, words.mRamp0);
    WriteYWord(FX_BLOCK_P, 0, words.mParameter0);
    if (mode != 0)
    {
        WriteYWord(FX_BLOCK_P, 5, words.mSpread);
        WriteYWord(FX_BLOCK_P, 7, words.mSpread);
    }
    WriteYWord(FX_BLOCK_R, 4, words.mRamp4);
    WriteYWord(FX_BLOCK_R, 5, words.mRamp5);
}

void cFXManagerDriver::DimensionDirectSignalChanged()
{
    using namespace FXDimensionChorus;
    const bool sendReturn = Step(kDimensionInsertSendReturn, 0) != 0;
    Clear(kDimensionInsertSendReturn, 0);
    WriteYWord(FX_BLOCK_R, 3, sendReturn ? 0 : cFXEffectWords::kUnity);
}

void cFXManagerDriver::DimensionConstIni()
{
    using namespace FXDimensionChorus;
    WriteProgramRunWord(0);
    WriteXWord(FX_BLOCK_K, 0, Unit().GetFXNum() & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    const UBYTE regions[6] = {7, 2, 3, 4, 5, 6};
    for (UWORD i = 0; i < 6; ++i)
    {
        WriteXWord(FX_BLOCK_K, UWORD(2 + i), RegionWord(regions[i]));
    }
    for (UWORD offset = 8; offset <= 12; ++offset)
    {
        WriteXWord(FX_BLOCK_K, offset, 0);
    }
    const ULONG parameters[19] = {279,      0,        279,      0x800000, 279,      384,      17,
                                  384,      17,       0x259DB2, 0xFFFFF8, 8,        0xD730E8, 0x100000,
                                  0x071C71, 0x2CE147, 0xFFFFF8, 8,        0x3D1062};
    for (UWORD i = 0; i < 19; ++i)
    {
        WriteYWord(FX_BLOCK_P, i, parameters[i]);
    }
    const ULONG ramp[8] = {240, 0x299999, 0x299999, cFXEffectWords::kUnity, 0xC66667, 0x399999, 0, 0};
    for (UWORD i = 0; i < 8; ++i)
    {
        WriteYWord(FX_BLOCK_R, i, ramp[i]);
    }
}
