#include "StageBox/Core/ChannelMapper/ChannelSelector.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorMap.h"

// The map between the selector's parameters and the processing objects: one block of
// per-channel parameters per value and channel kind, in the order of the parameter range.

namespace {

using namespace ChannelSelectorNames;

struct sInputRow
{
    UWORD mSelected;
    const char* mObject;
    UWORD mObjectParameter;
    cChannelSelector::eWidth mWidth;
    UWORD mInputBase;
    UWORD mMixBase; // 0: no mix block
    ULONG mInitial;
};

constexpr cChannelSelector::eWidth kByteValue = cChannelSelector::WIDTH_UBYTE;
constexpr cChannelSelector::eWidth kWordValue = cChannelSelector::WIDTH_UWORD;
constexpr cChannelSelector::eWidth kKeyValue = cChannelSelector::WIDTH_KEY;
constexpr cChannelSelector::eWidth kRangeValue = cChannelSelector::WIDTH_RANGE;

const sInputRow kInputRows[] = {
    {0x1000, kVirtualSoundCheck, 0x1000, kByteValue, 0x1093, 0, 0},
    {0x1001, kStereoImage, 0x1001, kWordValue, 0x1113, 0, 0},
    {0x1002, kStereoImage, 0x1002, kByteValue, 0x1193, 0, 0},
    {0x1003, kHighPassFilter, 0x1002, kWordValue, 0x1213, 0, 0},
    {0x1004, kHighPassFilter, 0x1001, kByteValue, 0x1293, 0, 0},
    {0x1005, kHighPassFilter, 0x1003, kByteValue, 0x1313, 0, 0},
    {0x1006, kLowPassFilter, 0x100B, kWordValue, 0x1393, 0, 0},
    {0x1007, kLowPassFilter, 0x1005, kByteValue, 0x1413, 0, 0},
    {0x1008, nullptr, 0x1001, kWordValue, 0x1493, 0x6003, 0},
    {0x100A, nullptr, 0x1003, kByteValue, 0x1513, 0x6043, 0},
    {0x1009, kInputTrim, 0x1000, kWordValue, 0x1593, 0x6083, 0},
    {0x100C, kInputTrim, 0x1001, kByteValue, 0x1613, 0x60C3, 0},
    {0x100B, nullptr, 0x1004, kByteValue, 0x1693, 0x6103, 0},
    {0x100E, nullptr, 0x1000, kByteValue, 0x1713, 0x6143, 0},
    {0x100F, kPreampModel, 0x1000, kByteValue, 0x1793, 0, 0},
    {0x1010, kPreampModel, 0x1001, kByteValue, 0x1813, 0, 0},
    {0x1011, kPreampModel, 0x1002, kByteValue, 0x1893, 0, 0},
    {0x1012, kPreampModel, 0x1007, kWordValue, 0x1913, 0, 0},
    {0x1013, kPreampModel, 0x1004, kByteValue, 0x1993, 0, 0},
    {0x1014, kPreampModel, 0x1005, kByteValue, 0x1A13, 0, 0},
    {0x1015, kPreampModel, 0x1006, kWordValue, 0x1A93, 0, 0},
    {0x1016, kPreampModel, 0x1003, kWordValue, 0x1B13, 0, 0},
    {0x1017, kPreampModel, 0x1008, kWordValue, 0x1B93, 0, 0},
    {0x1018, kPreampModel, 0x1009, kWordValue, 0x1C13, 0, 0},
    {0x1019, kPreampModel, 0x100A, kWordValue, 0x1C93, 0, 0},
    {0x101A, kInputTrim, 0x1003, kByteValue, 0x1D13, 0x6183, 0},
    {0x101B, kGateSideChainFilter, 0x100C, kWordValue, 0x1D93, 0, 0},
    {0x101C, kGateSideChainFilter, 0x100D, kWordValue, 0x1E13, 0, 0},
    {0x101D, kGateSideChainFilter, 0x1010, kByteValue, 0x1E93, 0, 3},
    {0x101E, kGateSideChainFilter, 0x1011, kByteValue, 0x1F13, 0, 4},
    {0x101F, kGate, 0x1000, kByteValue, 0x1F93, 0, 0},
    {0x1020, kGate, 0x1002, kWordValue, 0x2013, 0, 0},
    {0x1021, kGate, 0x1005, kWordValue, 0x2093, 0, 0},
    {0x1022, kGate, 0x1001, kWordValue, 0x2113, 0, 0},
    {0x1023, kGate, 0x1004, kWordValue, 0x2193, 0, 0},
    {0x1024, kGate, 0x1003, kWordValue, 0x2213, 0, 0},
    {0x1025, kGateSideChainFilter, 0x1005, kByteValue, 0x2293, 0, 0},
    {0x1026, kGateSideChainFilter, 0x1008, kByteValue, 0x2313, 0, 0},
    {0x1027, kGateSideChainFilter, 0x1009, kWordValue, 0x2393, 0, 0},
    {0x1028, kGate, 0x1006, kByteValue, 0x2413, 0, 0},
    {0x1029, kGateSideChainSelect, 0x1000, kKeyValue, 0x2493, 0, 0},
    {0x102A, kInsert1, 0x1000, kByteValue, 0x2513, 0x61C3, 0},
    {0x102B, kInsert1, 0x1001, kByteValue, 0x2593, 0x6203, 0},
    {0x102C, kInsert1, 0x1002, kByteValue, 0x2613, 0x6243, 0},
    {0x102D, kInsert2, 0x1000, kByteValue, 0x2693, 0, 0},
    {0x102E, kInsert2, 0x1001, kByteValue, 0x2713, 0, 0},
    {0x102F, kInsert2, 0x1002, kByteValue, 0x2793, 0, 0},
};

// The object parameter of the 39 compressor rows; the last is the side-chain select's.
const UWORD kCompressorParameters[39] = {
    0x1029, 0x102A, 0x102D, 0x102E, 0x1003, 0x1004, 0x1024, 0x1025, 0x1026, 0x1000, 0x1001, 0x1002, 0x1005,
    0x1006, 0x1007, 0x1008, 0x1009, 0x100A, 0x100B, 0x100C, 0x100D, 0x100E, 0x100F, 0x1010, 0x1011, 0x1012,
    0x1013, 0x1014, 0x1015, 0x1016, 0x1017, 0x1018, 0x1019, 0x101A, 0x101B, 0x101E, 0x101D, 0x101C, 0x1000,
};
const bool kCompressorWords[39] = {
    true, true, false, false, true, true, false, false, true, true, false, true, true,
    true, false, false, false, false, false, false, true, true, false, true, true, false,
    true, true, false, true, true, true, false, true, true, false, true, true, false,
};

const ULONG kRangeInitial[4] = {
    (10699u << 16) | 26007u,
    (14420u << 16) | 36707u,
    (32098u << 16) | 54709u,
    (41314u << 16) | 56622u,
};

cChannelSelector::sBlock Block(UWORD selected, UBYTE kind, UWORD base, UBYTE stride, cChannelSelector::eWidth width,
                               const char* object, UWORD objectParameter, ULONG initial = 0, bool fromObjectOnly = false,
                               bool synchronised = true)
{
    return {selected, kind, base, stride, width, object, objectParameter, fromObjectOnly, synchronised, initial};
}

void AddParametricEQ(std::vector<cChannelSelector::sBlock>& blocks, UBYTE kind, UWORD base, const char* object)
{
    for (UBYTE band = 0; band < 4; ++band) {
        const UWORD first = UWORD(base + 5 * band);
        const UWORD selected = UWORD(0x1030 + 5 * band);
        blocks.push_back(Block(selected, kind, first, 20, kWordValue, object, UWORD(0x1012 + band)));
        blocks.push_back(Block(UWORD(selected + 1), kind, UWORD(first + 1), 20, kWordValue, object, UWORD(0x100E + band)));
        blocks.push_back(Block(UWORD(selected + 2), kind, UWORD(first + 2), 20, kWordValue, object, UWORD(0x100A + band)));
        blocks.push_back(Block(UWORD(selected + 3), kind, UWORD(first + 3), 20, kRangeValue, object, UWORD(0x1022 + band),
                               kRangeInitial[band], true));
        blocks.push_back(Block(UWORD(selected + 4), kind, UWORD(first + 4), 20, kByteValue, object, UWORD(0x101E + band)));
    }
}

void AddCompressor(std::vector<cChannelSelector::sBlock>& blocks, UBYTE kind, UWORD base, UBYTE channels,
                   const char* compressor, const char* sideChainSelect)
{
    for (UBYTE p = 0; p < 39; ++p) {
        const UWORD selected = UWORD(0x1047 + p);
        const UWORD first = UWORD(base + channels * p);
        if (p == 38) {
            blocks.push_back(Block(selected, kind, first, 1, kKeyValue, sideChainSelect, kCompressorParameters[p]));
            continue;
        }
        if (p == 12) {
            blocks.push_back(Block(selected, kind, first, 1, kRangeValue, compressor, kCompressorParameters[p],
                                   (28160u << 16) | 37376u, true));
            continue;
        }
        const ULONG initial = p == 2 ? 3 : p == 3 ? 4 : 0;
        blocks.push_back(Block(selected, kind, first, 1, kCompressorWords[p] ? kWordValue : kByteValue, compressor,
                               kCompressorParameters[p], initial));
    }
}

std::vector<cChannelSelector::sBlock> BuildBlocks()
{
    using S = cChannelSelector;
    std::vector<S::sBlock> blocks;
    for (const sInputRow& row : kInputRows)
        blocks.push_back(Block(row.mSelected, S::KIND_INPUT, row.mInputBase, 1, row.mWidth, row.mObject,
                               row.mObjectParameter, row.mInitial));
    AddParametricEQ(blocks, S::KIND_INPUT, 0x2813, kInputParametricEQ);
    blocks.push_back(Block(0x1044, S::KIND_INPUT, 0x3213, 1, kByteValue, kInputParametricEQ, 0x1005));
    AddParametricEQ(blocks, S::KIND_FX_RETURN, 0x3293, kFXReturnParametricEQ);
    blocks.push_back(Block(0x1044, S::KIND_FX_RETURN, 0x33D3, 1, kByteValue, kFXReturnParametricEQ, 0x1005));
    AddParametricEQ(blocks, S::KIND_MIX, 0x33E3, kMixParametricEQ);
    blocks.push_back(Block(0x1044, S::KIND_MIX, 0x38E3, 1, kByteValue, kMixParametricEQ, 0x1005));
    blocks.push_back(Block(0x1045, S::KIND_INPUT, 0x3923, 1, kByteValue, kInputParametricEQ, 0x1016));
    blocks.push_back(Block(0x1046, S::KIND_INPUT, 0x39A3, 1, kByteValue, kInputParametricEQ, 0x1019));
    blocks.push_back(Block(0x1045, S::KIND_FX_RETURN, 0x3A23, 1, kByteValue, kFXReturnParametricEQ, 0x1016));
    blocks.push_back(Block(0x1046, S::KIND_FX_RETURN, 0x3A33, 1, kByteValue, kFXReturnParametricEQ, 0x1019));
    blocks.push_back(Block(0x1045, S::KIND_MIX, 0x3A43, 1, kByteValue, kMixParametricEQ, 0x1016));
    blocks.push_back(Block(0x1046, S::KIND_MIX, 0x3A83, 1, kByteValue, kMixParametricEQ, 0x1019));
    AddCompressor(blocks, S::KIND_INPUT, 0x3AC3, 128, kInputCompressor, kInputCompressorSideChainSelect);
    AddCompressor(blocks, S::KIND_MIX, 0x4E43, 64, kMixCompressor, kMixCompressorSideChainSelect);
    for (UBYTE band = 0; band < S::kNumberOfGEQBands; ++band)
        blocks.push_back(Block(UWORD(0x106E + band), S::KIND_MIX, UWORD(0x5803 + band), S::kNumberOfGEQBands, kWordValue,
                               kGraphicEQ, UWORD(0x1021 + band)));
    blocks.push_back(Block(0x108A, S::KIND_MIX, 0x5F03, 1, kByteValue, kGraphicEQ, 0x1000));
    blocks.push_back(Block(0x108B, S::KIND_MIX, 0x5F43, 1, kByteValue, kGraphicEQ, 0x1002));
    blocks.push_back(Block(S::kGraphDataMethod, S::KIND_MIX, S::kGraphDataBase, 1, S::WIDTH_GRAPH, kGraphicEQ, 0x1003,
                           0, true));
    blocks.push_back(Block(S::kGraphRedrawMethod, S::KIND_MIX, S::kGraphRedrawBase, 1, S::WIDTH_REDRAW, kGraphicEQ,
                           0x1004, 0, true, false));
    for (const sInputRow& row : kInputRows) {
        if (row.mMixBase == 0)
            continue;
        const char* object = row.mObject == kInputTrim ? kMixTrim : row.mObject == kInsert1 ? kMixInsert : nullptr;
        blocks.push_back(Block(row.mSelected, S::KIND_MIX, row.mMixBase, 1, row.mWidth, object, row.mObjectParameter));
    }
    return blocks;
}

} // namespace

const std::vector<cChannelSelector::sBlock>& cChannelSelector::Blocks()
{
    static const std::vector<sBlock> blocks = BuildBlocks();
    return blocks;
}

UWORD cChannelSelector::NumberOfChannels(UBYTE kind)
{
    switch (kind) {
    case KIND_INPUT:
        return 128;
    case KIND_FX_RETURN:
        return 16;
    case KIND_MIX:
        return 64;
    default:
        return 0;
    }
}

namespace {

// Block indices by selected-channel parameter and kind, and by per-channel parameter.
struct sBlockIndex
{
    std::vector<SWORD> mBySelected; // kNumberOfSelectedChannelParameters x 3
    std::vector<SWORD> mByPerChannel;

    sBlockIndex()
        : mBySelected(cChannelSelector::kNumberOfSelectedChannelParameters * 3, -1)
        , mByPerChannel(cChannelSelector::kNumberOfPerChannelParameters, -1)
    {
        const std::vector<cChannelSelector::sBlock>& blocks = cChannelSelector::Blocks();
        for (size_t b = 0; b < blocks.size(); ++b) {
            const cChannelSelector::sBlock& block = blocks[b];
            mBySelected[(block.mSelected - PARAMETER_BASE) * 3 + block.mKind] = SWORD(b);
            for (UWORD i = 0; i < cChannelSelector::NumberOfChannels(block.mKind); ++i)
                mByPerChannel[block.mBase + block.mStride * i - cChannelSelector::kFirstPerChannelParameter] = SWORD(b);
        }
        // With a mix selected the second insert's controls act on the mix's one insert.
        for (UWORD p = 0; p < 3; ++p)
            mBySelected[(0x102D + p - PARAMETER_BASE) * 3 + cChannelSelector::KIND_MIX] =
                mBySelected[(0x102A + p - PARAMETER_BASE) * 3 + cChannelSelector::KIND_MIX];
    }
};

const sBlockIndex& BlockIndex()
{
    static const sBlockIndex index;
    return index;
}

} // namespace

const cChannelSelector::sBlock* cChannelSelector::SelectedBlock(UWORD selected, UBYTE kind) const
{
    if (selected < PARAMETER_BASE || selected >= kFirstPerChannelParameter || kind > KIND_MIX)
        return nullptr;
    const SWORD b = BlockIndex().mBySelected[(selected - PARAMETER_BASE) * 3 + kind];
    return b < 0 ? nullptr : &Blocks()[size_t(b)];
}

// The block of a per-channel parameter and the channel it stands for; null outside every block.
const cChannelSelector::sBlock* PerChannelBlock(UWORD parameter, UBYTE& channel)
{
    if (parameter < cChannelSelector::kFirstPerChannelParameter || parameter >= cChannelSelector::kPAFLClearOutput)
        return nullptr;
    const SWORD b = BlockIndex().mByPerChannel[parameter - cChannelSelector::kFirstPerChannelParameter];
    if (b < 0)
        return nullptr;
    const cChannelSelector::sBlock& block = cChannelSelector::Blocks()[size_t(b)];
    channel = UBYTE((parameter - block.mBase) / block.mStride);
    return &block;
}
