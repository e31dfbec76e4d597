#include "QRVCommon/FXProgramDefine.h"

#include "KVNet/Core/DebugTrace.h"

#include <array>
#include <cstdlib>

namespace {

constexpr UWORD Step(int step)
{
    return UWORD(0x8000 + 16 * step);
}

// Parameter types that the programs' slots use. Types missing here read as "Null" (0 to 0).
const sIFXParameterType kParameterTypes[] = {
    {1, "Predelay", Step(0), Step(170), IFX_FORMAT_MILLISECONDS},
    {2, "Decay Time", 0x745E, 0xA2E9, IFX_FORMAT_TIME},
    {3, "HF Decay", 0xA162, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {4, "HF Cut", 0xA162, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {5, "LF Cut", 0x29AA, 0x7797, IFX_FORMAT_FREQUENCY},
    {6, "Diffusion", Step(0), Step(20), IFX_FORMAT_STEPS},
    {7, "Size", Step(1), Step(10), IFX_FORMAT_STEPS},
    {8, "Shape", Step(1), Step(20), IFX_FORMAT_STEPS},
    {9, "Ref Detail", Step(0), Step(20), IFX_FORMAT_STEPS},
    {10, "Diffusion", Step(0), Step(20), IFX_FORMAT_STEPS},
    {11, "Level", 0x5800, 0x8000, IFX_FORMAT_GAIN},
    {12, "Echo Time", Step(20), Step(170), IFX_FORMAT_MILLISECONDS},
    {13, "LF Decay", Step(-10), Step(5), IFX_FORMAT_SIGNED_STEPS},
    {14, "Colour", Step(-10), Step(5), IFX_FORMAT_SIGNED_STEPS},
    {15, "LF XOver", 0x29CB, 0x8F63, IFX_FORMAT_FREQUENCY},
    {16, "HF Slope", Step(1), Step(10), IFX_FORMAT_STEPS},
    {17, "Colour Freq", 0x7D62, 0xD5B5, IFX_FORMAT_FREQUENCY},
    {18, "Mod Depth", Step(1), Step(20), IFX_FORMAT_STEPS},
    {19, "Mod Speed", Step(1), Step(20), IFX_FORMAT_STEPS},
    {20, "Decay Delay", Step(0), Step(40), IFX_FORMAT_STEPS},
    {21, "Decay Time", 0x8260, 0x9AD6, IFX_FORMAT_TIME},
    {22, "InputAlias", 0x8F63, 0xDFA7, IFX_FORMAT_FREQUENCY},
    {23, "Delay Left", Step(5), Step(680), IFX_FORMAT_MILLISECONDS},
    {24, "Delay Right", Step(5), Step(680), IFX_FORMAT_MILLISECONDS},
    {25, "Delay Mode", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {26, "Delay Regen", Step(1), Step(20), IFX_FORMAT_STEPS},
    {27, "Delay Width", Step(1), Step(20), IFX_FORMAT_STEPS},
    {28, "DelayInHPF", 0x29CB, 0xC562, IFX_FORMAT_FREQUENCY},
    {29, "DelayInLPF", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {30, "DlyDampFreq", 0x8F63, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {31, "DlyDampSlpe", Step(1), Step(10), IFX_FORMAT_STEPS},
    {32, "DlyLink", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {45, "Delay Left", 0x5616, 0x8EBF, IFX_FORMAT_TIME},
    {46, "Delay Right", 0x5616, 0x8EBF, IFX_FORMAT_TIME},
    {52, "GVPredelay", Step(0), Step(170), IFX_FORMAT_MILLISECONDS},
    {53, "GV Ref Patt", Step(0), Step(2), IFX_FORMAT_STEPS},
    {54, "GV Attack", Step(0), Step(500), IFX_FORMAT_MILLISECONDS},
    {55, "GV Hold", Step(0), Step(500), IFX_FORMAT_MILLISECONDS},
    {56, "GV Release", Step(0), Step(500), IFX_FORMAT_MILLISECONDS},
    {57, "GV Width", Step(0), Step(2), IFX_FORMAT_STEPS},
    {58, "GV Diffn", Step(0), Step(10), IFX_FORMAT_STEPS},
    {59, "GV HF Cut", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {60, "GV LF Cut", 0x29AA, 0xBDE9, IFX_FORMAT_FREQUENCY},
    {61, "GR Freq", Step(0), Step(100), IFX_FORMAT_STEPS},
    {90, "TestParamLG", 0, 65000, IFX_FORMAT_RAW},
    {91, "Delay Left ", 0x5616, 0x95AD, IFX_FORMAT_TIME},
    {92, "Delay Right", 0x5616, 0x95AD, IFX_FORMAT_TIME},
    {180, "LockGlobal", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {181, "Input Gain", Step(-15), Step(15), IFX_FORMAT_SIGNED_STEPS},
    {182, "Delay V1", 5, 2700, IFX_FORMAT_RAW},
    {183, "Delay V2", 5, 2700, IFX_FORMAT_RAW},
    {184, "Delay V3", 5, 2700, IFX_FORMAT_RAW},
    {185, "Ramp Speed", Step(1), 0xFD00, IFX_FORMAT_STEPS},
    {186, "Tap Mode", Step(1), Step(7), IFX_FORMAT_STEPS},
    {187, "Delay Regen", Step(1), Step(20), IFX_FORMAT_STEPS},
    {188, "Delay Mode", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {189, "Delay Width", Step(1), Step(20), IFX_FORMAT_STEPS},
    {190, "DlyLink", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {191, "DelayInHPF", 0x29CB, 0xC562, IFX_FORMAT_FREQUENCY},
    {192, "DelayInLPF", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {193, "HF DampFreq", 0x8F63, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {194, "HF DampSlpe", Step(1), Step(10), IFX_FORMAT_STEPS},
    {195, "LF DampFreq", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {196, "LF DampSlpe", Step(1), Step(10), IFX_FORMAT_STEPS},
    {197, "WOW", Step(0), Step(10), IFX_FORMAT_STEPS},
    {198, "Note V1", Step(0), Step(14), IFX_FORMAT_STEPS},
    {199, "Note V2", Step(0), Step(14), IFX_FORMAT_STEPS},
    {200, "Note V3", Step(0), Step(14), IFX_FORMAT_STEPS},
    {201, "BPM/MS MODE", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {202, "Delay V1", 5, 2700, IFX_FORMAT_RAW},
    {203, "Delay Regen", Step(1), Step(27), IFX_FORMAT_STEPS},
    {204, "Delay Width", Step(1), Step(20), IFX_FORMAT_STEPS},
    {205, "DlyLink", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {206, "DelayInHPF", 0x29CB, 0xC562, IFX_FORMAT_FREQUENCY},
    {207, "DelayInLPF", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {208, "HF DampFreq", 0x8F63, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {209, "LF DampFreq", 0x29CB, 0xC562, IFX_FORMAT_FREQUENCY},
    {210, "Note V1", Step(0), Step(14), IFX_FORMAT_STEPS},
    {211, "BPM/MS MODE", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {212, "DistMode", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {213, "EQ Mode", Step(0), Step(2), IFX_FORMAT_STEPS},
    {214, "NoteMode", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {215, "Delay", 5, 2700, IFX_FORMAT_RAW},
    {216, "Delay Mode", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {217, "Delay Regen", Step(1), Step(20), IFX_FORMAT_STEPS},
    {218, "Delay Width", Step(1), Step(20), IFX_FORMAT_STEPS},
    {219, "DelayInHPF", 0x29CB, 0xC562, IFX_FORMAT_FREQUENCY},
    {220, "DelayInLPF", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {221, "DlyDampFreq", 0x8F63, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {222, "DlyDampSlpe", Step(1), Step(10), IFX_FORMAT_STEPS},
    {223, "DlyLink", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {224, "Note", Step(0), Step(14), IFX_FORMAT_STEPS},
    {225, "BPM/MS MODE", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {226, "NoteMode", Step(0), Step(1), IFX_FORMAT_SWITCH},
    {227, "Input Gain", Step(-15), Step(15), IFX_FORMAT_SIGNED_STEPS},
    {228, "Repeat Rate", Step(0), Step(100), IFX_FORMAT_STEPS},
    {229, "Mode Select", Step(1), Step(7), IFX_FORMAT_STEPS},
    {230, "Intensity", Step(1), Step(32), IFX_FORMAT_STEPS},
    {231, "Bass", Step(0), Step(10), IFX_FORMAT_STEPS},
    {232, "Treble", Step(0), Step(10), IFX_FORMAT_STEPS},
    {233, "Echo Volume", Step(-15), Step(15), IFX_FORMAT_SIGNED_STEPS},
    {234, "Noise", Step(0), Step(1), IFX_FORMAT_SWITCH},
};

const sIFXParameterType kNullType{};

const std::array<const sIFXParameterType*, IFX_NUMBER_OF_PARAM_TYPES>& TypeIndex()
{
    static const std::array<const sIFXParameterType*, IFX_NUMBER_OF_PARAM_TYPES> index = [] {
        std::array<const sIFXParameterType*, IFX_NUMBER_OF_PARAM_TYPES> table{};
        table.fill(&kNullType);
        for (const sIFXParameterType& type : kParameterTypes)
            if (type.mId < IFX_NUMBER_OF_PARAM_TYPES)
                table[type.mId] = &type;
        return table;
    }();
    return index;
}

struct sSlotEntry
{
    UBYTE mSlot;
    ULONG mType;
    ULONG mSubType;
    ULONG mKind;
    ULONG mFixedValue;
};

struct sProgramRecord
{
    const char* mName;
    ULONG mCode;
    ULONG mConfig;
    const sSlotEntry* mSlots;
    size_t mNumberOfSlots;
};

template <size_t N>
constexpr sProgramRecord Program(const char* name, ULONG code, ULONG config, const sSlotEntry (&slots)[N])
{
    return {name, code, config, slots, N};
}

constexpr sProgramRecord Program(const char* name, ULONG code, ULONG config)
{
    return {name, code, config, nullptr, 0};
}

constexpr ULONG F = IFX_SLOT_FIXED;

// Reverbs: the four models share the slots and differ in a few of them.
const sSlotEntry kClassicSlots[] = {
    {0, 5, 0, 0, 0},   {1, 4, 0, 0, 0},   {2, 1, 9, 0, 0},   {3, 2, 0, 0, 0},   {4, 3, 0, 0, 0},
    {5, 16, 0, 0, 0},  {6, 6, 0, 0, 0},   {7, 7, 10, 0, 0},  {8, 8, 0, 0, 0},   {9, 9, 0, 0, 0},
    {10, 12, 5, 0, 0}, {11, 11, 2, 0, 0}, {12, 12, 6, 0, 0}, {13, 11, 3, 0, 0}, {14, 10, 7, 0, 0},
    {15, 10, 8, 0, 0}, {16, 18, 0, 0, 0}, {17, 19, 0, 0, 0}, {18, 13, 0, 0, 0}, {19, 15, 0, 0, 0},
    {20, 14, 0, 0, 0}, {21, 17, 0, 0, 0}, {22, 11, 1, 0, 0}, {23, 11, 4, 0, 0},
};
const sSlotEntry kHallSlots[] = {
    {0, 5, 0, 0, 0},   {1, 4, 0, 0, 0},   {2, 1, 11, 0, 0},  {3, 2, 0, 0, 0},   {4, 3, 0, 0, 0},
    {5, 16, 0, 0, 0},  {6, 6, 0, 0, 0},   {7, 7, 12, 0, 0},  {9, 9, 0, 0, 0},   {10, 12, 5, 0, 0},
    {11, 11, 2, 0, 0}, {12, 12, 6, 0, 0}, {13, 11, 3, 0, 0}, {14, 10, 7, 0, 0}, {15, 10, 8, 0, 0},
    {16, 18, 0, 0, 0}, {17, 19, 0, 0, 0}, {18, 13, 0, 0, 0}, {19, 15, 0, 0, 0}, {20, 14, 0, 0, 0},
    {21, 17, 0, 0, 0}, {22, 11, 1, 0, 0}, {23, 11, 4, 0, 0},
};
const sSlotEntry kEMTSlots[] = {
    {0, 5, 0, 0, 0},   {1, 4, 0, 0, 0},   {2, 1, 13, 0, 0},  {3, 21, 0, 0, 0},  {4, 3, 0, 0, 0},
    {5, 16, 0, 0, 0},  {8, 20, 0, 0, 0},  {10, 12, 5, 0, 0}, {11, 11, 2, 0, 0}, {12, 12, 6, 0, 0},
    {13, 11, 3, 0, 0}, {14, 10, 7, 0, 0}, {15, 10, 8, 0, 0}, {16, 18, 0, 0, 0}, {17, 19, 0, 0, 0},
    {18, 13, 0, 0, 0}, {19, 15, 0, 0, 0}, {20, 14, 0, 0, 0}, {21, 17, 0, 0, 0}, {22, 11, 1, 0, 0},
    {23, 11, 4, 0, 0},
};
const sSlotEntry kRoomSlots[] = {
    {0, 5, 0, 0, 0},   {1, 4, 0, 0, 0},   {2, 1, 14, 0, 0},  {3, 2, 0, 0, 0},   {4, 3, 0, 0, 0},
    {5, 16, 0, 0, 0},  {6, 6, 0, 0, 0},   {7, 7, 15, 0, 0},  {9, 9, 0, 0, 0},   {10, 12, 5, 0, 0},
    {11, 11, 2, 0, 0}, {12, 12, 6, 0, 0}, {13, 11, 3, 0, 0}, {14, 10, 7, 0, 0}, {15, 10, 8, 0, 0},
    {16, 18, 0, 0, 0}, {17, 19, 0, 0, 0}, {18, 13, 0, 0, 0}, {19, 15, 0, 0, 0}, {20, 14, 0, 0, 0},
    {21, 17, 0, 0, 0}, {22, 11, 1, 0, 0}, {23, 11, 4, 0, 0},
};

const sSlotEntry kTwoTapDelaySlots[] = {
    {0, 28, 0, 0, 0}, {1, 29, 0, 0, 0}, {2, 30, 0, 0, 0}, {3, 31, 0, 0, 0}, {4, 25, 0, 0, 0},  {5, 23, 0, 0, 0},
    {6, 32, 0, 0, 0}, {7, 24, 0, 0, 0}, {8, 26, 0, 0, 0}, {9, 27, 0, 0, 0}, {10, 22, 0, F, 0xDFA7},
};
const sSlotEntry kTwoTapDelaySubTsSlots[] = {
    {0, 28, 0, 0, 0}, {1, 29, 0, 0, 0}, {2, 30, 0, 0, 0}, {3, 31, 0, 0, 0}, {4, 25, 0, 0, 0},
    {5, 45, 0, 0, 0}, {6, 32, 0, 0, 0}, {7, 46, 0, 0, 0}, {8, 26, 0, 0, 0}, {9, 27, 0, 0, 0},
};

const sSlotEntry kGatedVerbSlots[] = {
    {0, 52, 0, 0, 0}, {1, 53, 0, 0, 0}, {2, 54, 0, 0, 0}, {3, 55, 0, 0, 0}, {4, 56, 0, 0, 0},
    {5, 57, 0, 0, 0}, {6, 58, 0, 0, 0}, {7, 60, 0, 0, 0}, {8, 59, 0, 0, 0},
};
const sSlotEntry kGatedResSlots[] = {
    {0, 52, 0, 0, 0}, {1, 61, 0, 0, 0}, {2, 54, 0, 0, 0}, {3, 55, 0, 0, 0}, {4, 56, 0, 0, 0},
    {5, 57, 0, 0, 0}, {6, 58, 0, 0, 0}, {7, 60, 0, 0, 0}, {8, 59, 0, 0, 0}, {9, 53, 0, F, Step(3)},
};

const sSlotEntry kStereoDelaySlots[] = {
    {0, 28, 0, 0, 0}, {1, 29, 0, 0, 0}, {2, 30, 0, 0, 0}, {3, 31, 0, 0, 0}, {4, 25, 0, 0, 0},
    {5, 91, 0, 0, 0}, {6, 32, 0, 0, 0}, {7, 92, 0, 0, 0}, {8, 26, 0, 0, 0}, {9, 27, 0, 0, 0},
};
const sSlotEntry kBeatDelaySlots[] = {
    {0, 215, 89, 0, 0}, {1, 215, 90, 0, 0}, {2, 216, 0, 0, 0},  {3, 217, 0, 0, 0},   {4, 218, 0, 0, 0},
    {5, 219, 0, 0, 0},  {6, 220, 0, 0, 0},  {7, 221, 0, 0, 0},  {8, 222, 0, 0, 0},   {9, 223, 0, 0, 0},
    {10, 180, 0, 0, 0}, {11, 224, 89, 0, 0}, {12, 224, 90, 0, 0}, {13, 225, 0, 0, 0}, {14, 226, 0, 0, 0},
};
const sSlotEntry kBucketBrigadeSlots[] = {
    {0, 202, 87, 0, 0}, {1, 202, 88, 0, 0}, {2, 203, 0, 0, 0},  {3, 204, 0, 0, 0},   {4, 205, 0, 0, 0},
    {5, 206, 0, 0, 0},  {6, 207, 0, 0, 0},  {7, 208, 0, 0, 0},  {8, 209, 0, 0, 0},   {10, 212, 0, 0, 0},
    {11, 213, 87, 0, 0}, {12, 213, 88, 0, 0}, {13, 211, 0, 0, 0}, {14, 210, 87, 0, 0}, {15, 210, 88, 0, 0},
    {16, 180, 0, 0, 0}, {17, 214, 0, 0, 0},
};
const sSlotEntry kEchoSlots[] = {
    {0, 227, 0, 0, 0}, {1, 228, 0, 0, 0}, {2, 229, 0, 0, 0}, {3, 230, 0, 0, 0},
    {4, 231, 0, 0, 0}, {5, 232, 0, 0, 0}, {6, 233, 0, 0, 0}, {7, 234, 0, 0, 0},
};
const sSlotEntry kTapeDelaySlots[] = {
    {0, 181, 0, 0, 0},   {1, 182, 85, 0, 0},  {2, 182, 86, 0, 0},  {3, 183, 85, 0, 0},  {4, 183, 86, 0, 0},
    {5, 184, 85, 0, 0},  {6, 184, 86, 0, 0},  {7, 185, 0, 0, 0},   {8, 186, 0, 0, 0},   {9, 187, 0, 0, 0},
    {10, 188, 0, 0, 0},  {11, 189, 0, 0, 0},  {12, 190, 0, 0, 0},  {13, 191, 0, 0, 0},  {14, 192, 0, 0, 0},
    {15, 193, 0, 0, 0},  {16, 194, 0, 0, 0},  {17, 195, 0, 0, 0},  {18, 196, 0, 0, 0},  {19, 197, 0, 0, 0},
    {25, 198, 85, 0, 0}, {26, 198, 86, 0, 0}, {27, 199, 85, 0, 0}, {28, 199, 86, 0, 0}, {29, 200, 85, 0, 0},
    {30, 200, 86, 0, 0}, {31, 201, 0, 0, 0},
};

// The test rack program lists one test parameter in every slot.
const sSlotEntry kFXV3RackSlots[] = {
    {0, 90, 0, 0, 0},  {1, 90, 0, 0, 0},  {2, 90, 0, 0, 0},  {3, 90, 0, 0, 0},  {4, 90, 0, 0, 0},  {5, 90, 0, 0, 0},
    {6, 90, 0, 0, 0},  {7, 90, 0, 0, 0},  {8, 90, 0, 0, 0},  {9, 90, 0, 0, 0},  {10, 90, 0, 0, 0}, {11, 90, 0, 0, 0},
    {12, 90, 0, 0, 0}, {13, 90, 0, 0, 0}, {14, 90, 0, 0, 0}, {15, 90, 0, 0, 0}, {16, 90, 0, 0, 0}, {17, 90, 0, 0, 0},
    {18, 90, 0, 0, 0}, {19, 90, 0, 0, 0}, {20, 90, 0, 0, 0}, {21, 90, 0, 0, 0}, {22, 90, 0, 0, 0}, {23, 90, 0, 0, 0},
    {24, 90, 0, 0, 0}, {25, 90, 0, 0, 0}, {26, 90, 0, 0, 0}, {27, 90, 0, 0, 0}, {28, 90, 0, 0, 0}, {29, 90, 0, 0, 0},
    {30, 90, 0, 0, 0}, {31, 90, 0, 0, 0}, {32, 90, 0, 0, 0}, {33, 90, 0, 0, 0}, {34, 90, 0, 0, 0}, {35, 90, 0, 0, 0},
    {36, 90, 0, 0, 0}, {37, 90, 0, 0, 0}, {38, 90, 0, 0, 0}, {39, 90, 0, 0, 0}, {40, 90, 0, 0, 0}, {41, 90, 0, 0, 0},
    {42, 90, 0, 0, 0}, {43, 90, 0, 0, 0}, {44, 90, 0, 0, 0}, {45, 90, 0, 0, 0}, {46, 90, 0, 0, 0}, {47, 90, 0, 0, 0},
};

const sProgramRecord kPrograms[IFX_NUMBER_OF_PROG_TYPES] = {
    Program("Empty Rack", 0, 0),
    Program("Bypass", 1, 1),
    Program("Classic", 2, 2, kClassicSlots),
    Program("Hall", 2, 2, kHallSlots),
    Program("EMT", 2, 2, kEMTSlots),
    Program("Room", 2, 2, kRoomSlots),
    Program("TwoTapDelay", 3, 3, kTwoTapDelaySlots),
    Program("Flanger", 4, 4),
    Program("Chorus", 4, 4),
    Program("Doubler", 4, 4),
    Program("TwoTapDelaySubTs", 5, 5, kTwoTapDelaySubTsSlots),
    Program("Tremolo", 6, 6),
    Program("Chorus", 7, 4),
    Program("Sub Harmonic Synth", 8, 7),
    Program("GatedVerb", 9, 8, kGatedVerbSlots),
    Program("GatedRes", 9, 9, kGatedResSlots),
    Program("Phaser", 10, 10),
    Program("SpkrMatrix", 11, 11),
    Program("FX V3 Rack", 0, 0, kFXV3RackSlots),
    Program("SDRAM Test", 14, 14),
    Program("StereoDelay", 18, 18, kStereoDelaySlots),
    Program("Deesser", 19, 19),
    Program("SDRAM Test V2", 15, 15),
    Program("SDRAM Test V3", 16, 16),
    Program("SDRAM Test V4", 17, 17),
    Program("VocalShift", 12, 12),
    Program("PitchDoubler", 13, 13),
    Program("Rotator", 20, 20),
    Program("Dynamic EQ 4", 22, 22),
    Program("MultiBC Four", 23, 23),
    Program("MultiBCThree", 24, 24),
    Program("Transient", 21, 21),
    Program("Overdrive", 25, 25),
    Program("Distortion", 26, 26),
    Program("Bucket Brigade", 29, 29, kBucketBrigadeSlots),
    Program("Delay", 30, 30, kBeatDelaySlots),
    Program("Echo", 31, 31, kEchoSlots),
    Program("Channel Model", 27, 27),
    Program("Tape Delay", 28, 28, kTapeDelaySlots),
    Program("Dimension Chorus", 32, 32),
};

// Every program's 48 slots, spread out once from the lists above.
using tSlotTable = std::array<std::array<sIFXParameterSlot, IFX_NUMBER_OF_SLOTS>, IFX_NUMBER_OF_PROG_TYPES>;

const tSlotTable& SlotTable()
{
    static const tSlotTable table = [] {
        tSlotTable slots{};
        for (ULONG program = 0; program < IFX_NUMBER_OF_PROG_TYPES; ++program) {
            const sProgramRecord& record = kPrograms[program];
            for (size_t i = 0; i < record.mNumberOfSlots; ++i) {
                const sSlotEntry& entry = record.mSlots[i];
                if (entry.mSlot >= IFX_NUMBER_OF_SLOTS)
                    continue;
                slots[program][entry.mSlot] =
                    sIFXParameterSlot{{entry.mType, entry.mSubType}, entry.mKind, entry.mFixedValue};
            }
        }
        return slots;
    }();
    return table;
}

} // namespace

const char* cFXProgramDefine::GetProgramName(ULONG program)
{
    return program < IFX_NUMBER_OF_PROG_TYPES ? kPrograms[program].mName : "";
}

ULONG cFXProgramDefine::GetDSPCode(ULONG program)
{
    return program < IFX_NUMBER_OF_PROG_TYPES ? kPrograms[program].mCode : 0;
}

ULONG cFXProgramDefine::GetDSPConfig(ULONG program)
{
    return program < IFX_NUMBER_OF_PROG_TYPES ? kPrograms[program].mConfig : 0;
}

sIFXParameterSlot cFXProgramDefine::GetIFXParameter(ULONG program, ULONG slot)
{
    if (program >= IFX_NUMBER_OF_PROG_TYPES || slot >= IFX_NUMBER_OF_SLOTS)
        return {};
    return SlotTable()[program][slot];
}

const sIFXParameterType& cFXProgramDefine::GetParameterType(eIFXDSPParamType type)
{
    return type < IFX_NUMBER_OF_PARAM_TYPES ? *TypeIndex()[type] : kNullType;
}

const sIFXParameterType& cFXProgramDefine::GetParameterType(const sIFXCCParameter& parameter)
{
    return GetParameterType(parameter.mType);
}

const sIFXParameterType& cFXProgramDefine::GetParameterType(ULONG program, ULONG slot)
{
    return GetParameterType(GetIFXParameter(program, slot).mParameter.mType);
}

UWORD cFXProgramDefine::RangeLimitValue(UWORD value, UWORD minimum, UWORD maximum)
{
    if (value < minimum)
        return minimum;
    if (value > maximum)
        return maximum;
    return value;
}

UWORD cFXProgramDefine::RangeLimitSlotValue(ULONG program, ULONG slot, UWORD value)
{
    const sIFXParameterType& type = GetParameterType(program, slot);
    return RangeLimitValue(value, type.mMinimum, type.mMaximum);
}

UBYTE cFXProgramDefine::GetParameterIndex(ULONG program, eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    if (program < IFX_NUMBER_OF_PROG_TYPES) {
        const sIFXCCParameter wanted{type, subType};
        for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot)
            if (SlotTable()[program][slot].mParameter == wanted)
                return slot;
    }
    DebugErrTrace(TRACE_HERE, "IFX GetParameterIndex(...) ParameterType %u: %s, SubType 0x%X not matched",
                  unsigned(type), GetParameterType(type).mName, unsigned(subType));
    return 0;
}

bool cFXProgramDefine::HasParameterIndex(ULONG program, eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    if (program >= IFX_NUMBER_OF_PROG_TYPES)
        return false;
    const sIFXCCParameter wanted{type, subType};
    for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot)
        if (SlotTable()[program][slot].mParameter == wanted)
            return true;
    return false;
}

double cFXProgramDefine::GetFromOffsetHalved(UWORD value)
{
    const int offset = int(value) - 0x8000;
    double half = double(offset / 32);
    if ((offset / 16) % 2 != 0)
        half += offset > -16 ? 0.5 : -0.5;
    return half;
}
