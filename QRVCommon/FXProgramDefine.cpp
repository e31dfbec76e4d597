#include "QRVCommon/FXProgramDefine.h"

#include "KVNet/Core/DebugTrace.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

constexpr UWORD Step(int step)
{
    return UWORD(0x8000 + 16 * step);
}

// Parameter types that the programs' slots use. Types missing here read as "Null" (0 to 0).
const sIFXDSPParameterType kParameterTypes[] = {
    {1, "Predelay", Step(0), Step(170), IFX_FORMAT_LINEAR_OFFSET_MS},
    {2, "Decay Time", 0x745E, 0xA2E9, IFX_FORMAT_DECAY_TIME},
    {3, "HF Decay", 0xA162, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {4, "HF Cut", 0xA162, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {5, "LF Cut", 0x29AA, 0x7797, IFX_FORMAT_FREQUENCY},
    {6, "Diffusion", Step(0), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {7, "Size", Step(1), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {8, "Shape", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {9, "Ref Detail", Step(0), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {10, "Diffusion", Step(0), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {11, "Level", 0x5800, 0x8000, IFX_FORMAT_LEVEL_OFF_AT_MINUS_40},
    {12, "Echo Time", Step(20), Step(170), IFX_FORMAT_LINEAR_OFFSET_MS},
    {13, "LF Decay", Step(-10), Step(5), IFX_FORMAT_LINEAR_OFFSET},
    {14, "Colour", Step(-10), Step(5), IFX_FORMAT_LINEAR_OFFSET},
    {15, "LF XOver", 0x29CB, 0x8F63, IFX_FORMAT_FREQUENCY},
    {16, "HF Slope", Step(1), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {17, "Colour Freq", 0x7D62, 0xD5B5, IFX_FORMAT_FREQUENCY},
    {18, "Mod Depth", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {19, "Mod Speed", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {20, "Decay Delay", Step(0), Step(40), IFX_FORMAT_LINEAR_OFFSET},
    {21, "Decay Time", 0x8260, 0x9AD6, IFX_FORMAT_DECAY_TIME},
    {22, "InputAlias", 0x8F63, 0xDFA7, IFX_FORMAT_FREQUENCY},
    {23, "Delay Left", Step(5), Step(680), IFX_FORMAT_LINEAR_OFFSET_MS},
    {24, "Delay Right", Step(5), Step(680), IFX_FORMAT_LINEAR_OFFSET_MS},
    {25, "Delay Mode", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {26, "Delay Regen", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {27, "Delay Width", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {28, "DelayInHPF", 0x29CB, 0xC562, IFX_FORMAT_FREQUENCY},
    {29, "DelayInLPF", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {30, "DlyDampFreq", 0x8F63, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {31, "DlyDampSlpe", Step(1), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {32, "DlyLink", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {33, "ModLFOSpeed", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {34, "ModLFOSelct", Step(0), Step(4), IFX_FORMAT_LINEAR_OFFSET},
    {35, "ModLFOPhase", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {36, "ModPanSpeed", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {37, "ModPanDepth", 0x8000, 0x9400, IFX_FORMAT_MOD_PAN_DEPTH},
    {38, "ModMltVoice", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {39, "Mod Depth", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {40, "ModPredelay", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {41, "Mod Width", Step(0), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {42, "Mod Regen", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {43, "Mod Mode", Step(0), Step(3), IFX_FORMAT_LINEAR_OFFSET},
    {44, "Mod Type", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {45, "Delay Left", 0x5616, 0x8EBF, IFX_FORMAT_DELAY_TIME},
    {46, "Delay Right", 0x5616, 0x8EBF, IFX_FORMAT_DELAY_TIME},
    {47, "Manual LFO", 0, 256, IFX_FORMAT_MANUAL_LFO},
    {48, "IP Bell  G", Step(-6), Step(12), IFX_FORMAT_LINEAR_OFFSET},
    {49, "Harmonic F", 0x4797, 0x61DB, IFX_FORMAT_FREQUENCY},
    {50, "SubHarmLev", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {51, "SubHarmPh", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {52, "GVPredelay", Step(0), Step(170), IFX_FORMAT_LINEAR_OFFSET_MS},
    {53, "GV Ref Patt", Step(0), Step(2), IFX_FORMAT_LINEAR_OFFSET},
    {54, "GV Attack", Step(0), Step(500), IFX_FORMAT_LINEAR_OFFSET_MS},
    {55, "GV Hold", Step(0), Step(500), IFX_FORMAT_LINEAR_OFFSET_MS},
    {56, "GV Release", Step(0), Step(500), IFX_FORMAT_LINEAR_OFFSET_MS},
    {57, "GV Width", Step(0), Step(2), IFX_FORMAT_LINEAR_OFFSET},
    {58, "GV Diffn", Step(0), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {59, "GV HF Cut", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {60, "GV LF Cut", 0x29AA, 0xBDE9, IFX_FORMAT_FREQUENCY},
    {61, "GR Freq", Step(0), Step(100), IFX_FORMAT_LINEAR_OFFSET},
    {62, "PhaserFltrs", Step(1), Step(6), IFX_FORMAT_EVEN_COUNT},
    {63, "PhaserDepth", Step(0), Step(512), IFX_FORMAT_LINEAR_OFFSET},
    {64, "PhasrOffSet", Step(3), Step(360), IFX_FORMAT_LINEAR_OFFSET},
    {65, "HPF Freq", 0x29CB, 0xDFA7, IFX_FORMAT_FREQUENCY},
    {66, "LPF Freq", 0x29CB, 0xDFA7, IFX_FORMAT_FREQUENCY},
    {67, "DistortGain", 0, 0xFFFF, IFX_FORMAT_GAIN},
    {68, "PhasrLFOSel", Step(0), Step(3), IFX_FORMAT_LINEAR_OFFSET},
    {69, "SpkMatInput", Step(0), Step(2), IFX_FORMAT_LINEAR_OFFSET},
    {70, "SpkrMatCoef", Step(0), Step(2), IFX_FORMAT_LINEAR_OFFSET},
    {71, "HPFFreqLR", 0x2253, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {72, "HPFFreqSub", 0x2253, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {73, "LPF Freq", 0x2253, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {74, "SpkMatDly", 0, 4095, IFX_FORMAT_SAMPLES_AS_MS},
    {75, "SpkMatMutes", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {76, "SpkMatXover", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {77, "SpkMXoLRHig", Step(0), Step(5), IFX_FORMAT_LINEAR_OFFSET},
    {78, "SpkMXoSuHig", Step(0), Step(5), IFX_FORMAT_LINEAR_OFFSET},
    {79, "SpkMXoSuLow", Step(0), Step(5), IFX_FORMAT_LINEAR_OFFSET},
    {80, "Cents", 0x7F9C, 0x8064, IFX_FORMAT_SIGNED_RAW_OFFSET},
    {81, "Semitones", 0x7F40, 0x80C0, IFX_FORMAT_SIGNED_STEPS},
    // One step down, none or one up: the octave is a switch's state, so it counts in the
    // linear-offset steps a state map is built from.
    {82, "Octave", 0x7FF0, 0x8010, IFX_FORMAT_LINEAR_OFFSET},
    {83, "Delay", 0, 1200, IFX_FORMAT_RAW},
    {84, "Level", 0, 0x8000, IFX_FORMAT_GAIN},
    {85, "Width", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {86, "LFO Speed", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {87, "LFO Depth", Step(0), Step(100), IFX_FORMAT_LINEAR_OFFSET},
    {88, "Link", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {89, "Mod On", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {90, "TestParamLG", 0, 65000, IFX_FORMAT_RAW},
    {91, "Delay Left ", 0x5616, 0x95AD, IFX_FORMAT_DELAY_TIME},
    {92, "Delay Right", 0x5616, 0x95AD, IFX_FORMAT_DELAY_TIME},
    {93, "Reduction ", Step(0), Step(40), IFX_FORMAT_LINEAR_OFFSET},
    {94, "LPF Freq", 0xABE9, 0xC562, IFX_FORMAT_FREQUENCY},
    {95, "Response", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {96, "Link", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {97, "Null", 0, 0, IFX_FORMAT_NULL},
    {98, "Speed", 0x8010, 0x8140, IFX_FORMAT_LINEAR_OFFSET},
    {99, "Mains Freq", 0x8000, 0x8010, IFX_FORMAT_LINEAR_OFFSET},
    {100, "Mains Depth", 0x8010, 0x8140, IFX_FORMAT_LINEAR_OFFSET},
    {101, "Balance", 0x8000, 0x8280, IFX_FORMAT_LINEAR_OFFSET},
    {102, "Back Panel", 0x8000, 0x8010, IFX_FORMAT_LINEAR_OFFSET},
    {103, "Width", 0x8010, 0x8140, IFX_FORMAT_LINEAR_OFFSET},
    {104, "Deflectors", 0x8000, 0x8010, IFX_FORMAT_LINEAR_OFFSET},
    {105, "Microphones", 0x8010, 0x8030, IFX_FORMAT_LINEAR_OFFSET},
    {106, "Mic. Sep", 0x8010, 0xFFF0, IFX_FORMAT_LINEAR_OFFSET},
    {107, "Motor STOP", 0x8000, 0x8010, IFX_FORMAT_LINEAR_OFFSET},
    {108, "Drive", 0xB520, 0xBE80, IFX_FORMAT_LINEAR_OFFSET},
    {109, "Drive By", 0x8000, 0x8010, IFX_FORMAT_LINEAR_OFFSET},
    {110, "Width", Step(0), Step(32), IFX_FORMAT_LINEAR_OFFSET},
    {111, "Frequency", 0x3BCB, 0xDA71, IFX_FORMAT_FREQUENCY},
    {112, "Cut/Boost", Step(0), Step(48), IFX_FORMAT_LINEAR_OFFSET},
    {113, "Threshold", Step(-50), Step(18), IFX_FORMAT_LINEAR_OFFSET},
    {114, "Above/Below", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {115, "Release", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {116, "Band In", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {117, "Bypass", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {118, "Null", 0, 0, IFX_FORMAT_NULL},
    {119, "Dyn EQ Trim", Step(-24), Step(24), IFX_FORMAT_HALF_DB},
    {120, "SideChain", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {121, "Threshold", 0x7D20, 0x8120, IFX_FORMAT_LINEAR_OFFSET},
    {122, "Attack", 0x39A7, 0x7F79, IFX_FORMAT_TIME},
    {123, "Release", 0x6D5C, 0x92A5, IFX_FORMAT_TIME},
    {124, "Gain", 0x7F40, 0x8240, IFX_FORMAT_HALF_DB},
    {125, "Ratio", 0x8000, 0x8340, IFX_FORMAT_LINEAR_OFFSET},
    {126, "Freq 0", 0x29CB, 0xDA71, IFX_FORMAT_FREQUENCY},
    {127, "Freq 1", 0x29CB, 0xDA71, IFX_FORMAT_FREQUENCY},
    {128, "Freq 2", 0x29CB, 0xDA71, IFX_FORMAT_FREQUENCY},
    {129, "Slope", Step(0), Step(2), IFX_FORMAT_LINEAR_OFFSET},
    {130, "Null", 0, 0, IFX_FORMAT_NULL},
    {131, "Type", Step(0), Step(5), IFX_FORMAT_LINEAR_OFFSET},
    {132, "Soft Knee", 0x8000, 0x8010, IFX_FORMAT_LINEAR_OFFSET},
    {133, "Bypass", 0x8000, 0x8010, IFX_FORMAT_LINEAR_OFFSET},
    {134, "Band In", 0x8000, 0x8010, IFX_FORMAT_LINEAR_OFFSET},
    {135, "Trim", 0x7E80, 0x8180, IFX_FORMAT_LINEAR_OFFSET},
    {136, "Pre Gain", 0x7F10, 0x80F0, IFX_FORMAT_LINEAR_OFFSET},
    {137, "Attack", 0x7F10, 0x80F0, IFX_FORMAT_LINEAR_OFFSET},
    {138, "Sustain", 0x7E80, 0x8180, IFX_FORMAT_LINEAR_OFFSET},
    {139, "Output Gain", 0x7F10, 0x80F0, IFX_FORMAT_LINEAR_OFFSET},
    {140, "In", 0x8000, 0x8010, IFX_FORMAT_LINEAR_OFFSET},
    {141, "Tran/Cont", 0x8000, 0x8010, IFX_FORMAT_LINEAR_OFFSET},
    {142, "Stereo Link", 0x8000, 0x8010, IFX_FORMAT_LINEAR_OFFSET},
    // The overdrive, distortion and channel model programs' types.
    {143, "LPF Freq", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {144, "Threshold", Step(-40), Step(0), IFX_FORMAT_LINEAR_OFFSET},
    {145, "Mode", Step(0), Step(3), IFX_FORMAT_LINEAR_OFFSET},
    {146, "Asym", Step(0), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {147, "Em.Freq", 0x3BCB, 0xDA71, IFX_FORMAT_FREQUENCY},
    {148, "Em.Gain", Step(-15), Step(15), IFX_FORMAT_LINEAR_OFFSET},
    {149, "Makeup", Step(-15), Step(15), IFX_FORMAT_LINEAR_OFFSET},
    {150, "Distort", Step(0), Step(100), IFX_FORMAT_LINEAR_OFFSET},
    {151, "Shelf Freq", 0x3BCB, 0xDA71, IFX_FORMAT_FREQUENCY},
    {152, "Shelf Att.", Step(-15), Step(0), IFX_FORMAT_LINEAR_OFFSET},
    {153, "Drive", Step(0), Step(100), IFX_FORMAT_LINEAR_OFFSET},
    {154, "Bias", Step(-10), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {155, "Asym", Step(0), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {156, "Bypass", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {157, "Freq", 0x3BCB, 0xDA71, IFX_FORMAT_FREQUENCY},
    {158, "Gain", Step(-15), Step(15), IFX_FORMAT_LINEAR_OFFSET},
    {159, "Freq", 0x3BCB, 0xDA71, IFX_FORMAT_FREQUENCY},
    {160, "Gain", Step(-15), Step(15), IFX_FORMAT_LINEAR_OFFSET},
    {161, "HF Thresh", Step(-40), Step(0), IFX_FORMAT_LINEAR_OFFSET},
    {162, "HF Freq", 0x8F63, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {163, "Excite D", Step(0), Step(100), IFX_FORMAT_LINEAR_OFFSET},
    {164, "Excite F", 0x8F63, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {165, "Quant", Step(1), Step(16), IFX_FORMAT_LINEAR_OFFSET},
    {166, "Sag", Step(0), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {167, "Angel Freq", 0x3BCB, 0xDA71, IFX_FORMAT_FREQUENCY},
    {168, "Stage1 Driv", Step(0), Step(100), IFX_FORMAT_LINEAR_OFFSET},
    {169, "Stage1 Freq", 0x3BCB, 0xDA71, IFX_FORMAT_FREQUENCY},
    {170, "Stage2 Driv", Step(0), Step(100), IFX_FORMAT_LINEAR_OFFSET},
    {171, "Stage2 Freq", 0x3BCB, 0xDA71, IFX_FORMAT_FREQUENCY},
    {172, "Stage3 Driv", Step(0), Step(100), IFX_FORMAT_LINEAR_OFFSET},
    {173, "Stage3 Freq", 0x3BCB, 0xDA71, IFX_FORMAT_FREQUENCY},
    {174, "S1 Boost", Step(0), Step(15), IFX_FORMAT_LINEAR_OFFSET},
    {175, "S1 Recover", Step(0), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {176, "S2 Boost", Step(0), Step(15), IFX_FORMAT_LINEAR_OFFSET},
    {177, "S2 Recover", Step(0), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {178, "S3 Boost", Step(0), Step(15), IFX_FORMAT_LINEAR_OFFSET},
    {179, "S3 Recover", Step(0), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {180, "LockGlobal", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {181, "Input Gain", Step(-15), Step(15), IFX_FORMAT_LINEAR_OFFSET},
    {182, "Delay V1", 5, 2700, IFX_FORMAT_RAW},
    {183, "Delay V2", 5, 2700, IFX_FORMAT_RAW},
    {184, "Delay V3", 5, 2700, IFX_FORMAT_RAW},
    {185, "Ramp Speed", Step(1), 0xFD00, IFX_FORMAT_LINEAR_OFFSET},
    {186, "Tap Mode", Step(1), Step(7), IFX_FORMAT_LINEAR_OFFSET},
    {187, "Delay Regen", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {188, "Delay Mode", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {189, "Delay Width", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {190, "DlyLink", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {191, "DelayInHPF", 0x29CB, 0xC562, IFX_FORMAT_FREQUENCY},
    {192, "DelayInLPF", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {193, "HF DampFreq", 0x8F63, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {194, "HF DampSlpe", Step(1), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {195, "LF DampFreq", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {196, "LF DampSlpe", Step(1), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {197, "WOW", Step(0), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {198, "Note V1", Step(0), Step(14), IFX_FORMAT_LINEAR_OFFSET},
    {199, "Note V2", Step(0), Step(14), IFX_FORMAT_LINEAR_OFFSET},
    {200, "Note V3", Step(0), Step(14), IFX_FORMAT_LINEAR_OFFSET},
    {201, "BPM/MS MODE", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {202, "Delay V1", 5, 2700, IFX_FORMAT_DELAY_FOUR_DIGITS},
    {203, "Delay Regen", Step(1), Step(27), IFX_FORMAT_LINEAR_OFFSET},
    {204, "Delay Width", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {205, "DlyLink", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {206, "DelayInHPF", 0x29CB, 0xC562, IFX_FORMAT_FREQUENCY},
    {207, "DelayInLPF", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {208, "HF DampFreq", 0x8F63, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {209, "LF DampFreq", 0x29CB, 0xC562, IFX_FORMAT_FREQUENCY},
    {210, "Note V1", Step(0), Step(14), IFX_FORMAT_LINEAR_OFFSET},
    {211, "BPM/MS MODE", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {212, "DistMode", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {213, "EQ Mode", Step(0), Step(2), IFX_FORMAT_LINEAR_OFFSET},
    {214, "NoteMode", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {215, "Delay", 5, 2700, IFX_FORMAT_DELAY_MS},
    {216, "Delay Mode", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {217, "Delay Regen", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {218, "Delay Width", Step(1), Step(20), IFX_FORMAT_LINEAR_OFFSET},
    {219, "DelayInHPF", 0x29CB, 0xC562, IFX_FORMAT_FREQUENCY},
    {220, "DelayInLPF", 0x7797, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {221, "DlyDampFreq", 0x8F63, 0xDD2E, IFX_FORMAT_FREQUENCY},
    {222, "DlyDampSlpe", Step(1), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {223, "DlyLink", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {224, "Note", Step(0), Step(14), IFX_FORMAT_LINEAR_OFFSET},
    {225, "BPM/MS MODE", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {226, "NoteMode", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {227, "Input Gain", Step(-15), Step(15), IFX_FORMAT_LINEAR_OFFSET},
    {228, "Repeat Rate", Step(0), Step(100), IFX_FORMAT_LINEAR_OFFSET},
    {229, "Mode Select", Step(1), Step(7), IFX_FORMAT_LINEAR_OFFSET},
    {230, "Intensity", Step(1), Step(32), IFX_FORMAT_LINEAR_OFFSET},
    {231, "Bass", Step(0), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {232, "Treble", Step(0), Step(10), IFX_FORMAT_LINEAR_OFFSET},
    {233, "Echo Volume", Step(-15), Step(15), IFX_FORMAT_LINEAR_OFFSET},
    {234, "Noise", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
    {235, "Mode", Step(0), Step(8), IFX_FORMAT_LINEAR_OFFSET},
    {236, "Ins/SdRtn", Step(0), Step(1), IFX_FORMAT_LINEAR_OFFSET},
};

const sIFXDSPParameterType kNullType{};

const std::array<const sIFXDSPParameterType*, IFX_NUMBER_OF_PARAM_TYPES>& TypeIndex()
{
    static const std::array<const sIFXDSPParameterType*, IFX_NUMBER_OF_PARAM_TYPES> index = [] {
        std::array<const sIFXDSPParameterType*, IFX_NUMBER_OF_PARAM_TYPES> table{};
        table.fill(&kNullType);
        for (const sIFXDSPParameterType& type : kParameterTypes)
            if (type.mParamType < IFX_NUMBER_OF_PARAM_TYPES)
                table[type.mParamType] = &type;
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
// The reverbs' own control mode: the slot follows its stored value, as mode 0 does.
constexpr ULONG P = 2;

// Reverbs: the four models share the slots and differ in their decay, size and diffusion.
const sSlotEntry kClassicSlots[] = {
    {0, 5, 0, P, 0}, {1, 4, 0, 0, 0}, {2, 1, 9, 0, 0}, {3, 2, 0, 0, 0}, {4, 3, 0, 0, 0},
    {5, 16, 0, P, 0}, {6, 6, 0, P, 0}, {7, 7, 10, P, 0}, {8, 8, 0, P, 0}, {9, 9, 0, P, 0},
    {10, 12, 5, P, 0}, {11, 11, 2, P, 0}, {12, 12, 6, P, 0}, {13, 11, 3, P, 0}, {14, 10, 7, P, 0},
    {15, 10, 8, P, 0}, {16, 18, 0, P, 0}, {17, 19, 0, P, 0}, {18, 13, 0, P, 0}, {19, 15, 0, P, 0},
    {20, 14, 0, P, 0}, {21, 17, 0, P, 0}, {22, 11, 1, P, 0}, {23, 11, 4, P, 0},
};
const sSlotEntry kHallSlots[] = {
    {0, 5, 0, P, 0}, {1, 4, 0, 0, 0}, {2, 1, 11, 0, 0}, {3, 2, 0, 0, 0}, {4, 3, 0, 0, 0},
    {5, 16, 0, P, 0}, {6, 6, 0, P, 0}, {7, 7, 12, P, 0}, {8, 8, 0, P, 0}, {9, 9, 0, P, 0},
    {10, 12, 5, P, 0}, {11, 11, 2, P, 0}, {12, 12, 6, P, 0}, {13, 11, 3, P, 0}, {14, 10, 7, P, 0},
    {15, 10, 8, P, 0}, {16, 18, 0, P, 0}, {17, 19, 0, P, 0}, {18, 13, 0, P, 0}, {19, 15, 0, P, 0},
    {20, 14, 0, P, 0}, {21, 17, 0, P, 0}, {22, 11, 1, P, 0}, {23, 11, 4, P, 0},
};
const sSlotEntry kEMTSlots[] = {
    {0, 5, 0, P, 0}, {1, 4, 0, 0, 0}, {2, 1, 13, 0, 0}, {3, 21, 0, 0, 0}, {4, 3, 0, 0, 0},
    {5, 16, 0, P, 0}, {6, 6, 0, P, 0}, {7, 7, 13, P, 0}, {8, 20, 0, P, 0}, {9, 9, 0, P, 0},
    {10, 12, 5, P, 0}, {11, 11, 2, P, 0}, {12, 12, 6, P, 0}, {13, 11, 3, P, 0}, {14, 10, 7, P, 0},
    {15, 10, 8, P, 0}, {16, 18, 0, P, 0}, {17, 19, 0, P, 0}, {18, 13, 0, P, 0}, {19, 15, 0, P, 0},
    {20, 14, 0, P, 0}, {21, 17, 0, P, 0}, {22, 11, 1, P, 0}, {23, 11, 4, P, 0},
};
const sSlotEntry kRoomSlots[] = {
    {0, 5, 0, P, 0}, {1, 4, 0, 0, 0}, {2, 1, 14, 0, 0}, {3, 2, 0, 0, 0}, {4, 3, 0, 0, 0},
    {5, 16, 0, P, 0}, {6, 6, 0, P, 0}, {7, 7, 15, P, 0}, {8, 8, 0, P, 0}, {9, 9, 0, P, 0},
    {10, 12, 5, P, 0}, {11, 11, 2, P, 0}, {12, 12, 6, P, 0}, {13, 11, 3, P, 0}, {14, 10, 7, P, 0},
    {15, 10, 8, P, 0}, {16, 18, 0, P, 0}, {17, 19, 0, P, 0}, {18, 13, 0, P, 0}, {19, 15, 0, P, 0},
    {20, 14, 0, P, 0}, {21, 17, 0, P, 0}, {22, 11, 1, P, 0}, {23, 11, 4, P, 0},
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

// Modulation, dynamics and the other families.
const sSlotEntry kFlangerSlots[] = {
    {0, 34, 0, 0, 0}, {1, 35, 0, 0, 0}, {2, 33, 19, 0, 0}, {3, 39, 16, 0, 0}, {4, 41, 25, 0, 0}, {5, 42, 0, 0, 0},
    {6, 44, 0, F, Step(1)}, {8, 36, 0, F, Step(1)}, {9, 37, 0, F, 0x8000}, {10, 43, 0, F, Step(0)},
    {11, 40, 22, 0, 0}, {12, 47, 0, 0, 0},
};
const sSlotEntry kChorusSlots[] = {
    {0, 34, 0, 0, 0}, {1, 35, 0, 0, 0}, {2, 33, 20, 0, 0}, {3, 39, 17, 0, 0}, {4, 41, 26, 0, 0}, {5, 38, 0, 0, 0},
    {6, 44, 0, F, Step(0)}, {8, 36, 0, 0, 0}, {9, 37, 0, 0, 0}, {10, 43, 0, F, Step(1)}, {11, 40, 23, F, Step(7)},
};
const sSlotEntry kDoublerSlots[] = {
    {0, 34, 0, F, Step(0)}, {1, 35, 0, F, Step(0)}, {2, 33, 21, F, Step(6)}, {3, 39, 18, 0, 0}, {4, 41, 27, 0, 0},
    {5, 40, 24, 0, 0}, {6, 38, 0, 0, 0}, {7, 36, 0, 0, 0}, {8, 37, 0, 0, 0}, {9, 43, 0, F, Step(2)},
    {10, 44, 0, F, Step(0)},
};
const sSlotEntry kTremoloSlots[] = {
    {0, 34, 0, F, Step(1)}, {1, 35, 0, F, Step(0)}, {2, 33, 0, F, Step(4)}, {3, 43, 0, F, Step(1)},
    {10, 36, 0, F, Step(14)}, {11, 37, 0, F, 0x7F00},
};
const sSlotEntry kSymphonicChorusSlots[] = {
    {0, 34, 0, F, Step(1)}, {1, 35, 0, F, Step(1)}, {2, 33, 29, 0, 0}, {3, 39, 30, 0, 0}, {4, 41, 26, F, Step(0)},
    {5, 38, 0, F, Step(1)}, {6, 44, 0, F, Step(0)}, {8, 36, 0, F, Step(5)}, {9, 37, 0, F, 0x8300},
    {10, 43, 0, F, Step(1)}, {11, 40, 28, F, Step(7)},
};
const sSlotEntry kPhaserSlots[] = {
    {0, 68, 0, 0, 0}, {1, 35, 0, 0, 0}, {2, 33, 38, 0, 0}, {7, 42, 33, 0, 0}, {8, 36, 0, 0, 0}, {9, 37, 0, 0, 0},
    {12, 62, 34, 0, 0}, {13, 62, 35, 0, 0}, {14, 63, 0, 0, 0}, {15, 64, 0, 0, 0}, {16, 67, 36, F, 0x7D00},
    {17, 67, 37, F, 0x8000}, {18, 65, 0, F, 0x29CB}, {19, 66, 0, F, 0xA162},
};
const sSlotEntry kSubHarmonicSlots[] = {
    {0, 48, 0, 0, 0}, {1, 50, 31, 0, 0}, {2, 50, 32, 0, 0}, {3, 49, 0, 0, 0}, {4, 51, 0, 0, 0},
};
const sSlotEntry kSpkrMatrixSlots[] = {
    {0, 69, 0, 0, 0}, {1, 70, 0, 0, 0}, {2, 71, 0, 0, 0}, {3, 72, 0, 0, 0}, {4, 73, 0, 0, 0}, {5, 74, 39, 0, 0},
    {6, 74, 40, 0, 0}, {7, 74, 41, 0, 0}, {8, 74, 42, 0, 0}, {9, 74, 43, 0, 0}, {10, 74, 44, 0, 0},
    {11, 74, 45, 0, 0}, {12, 75, 47, 0, 0}, {13, 75, 48, 0, 0}, {14, 75, 49, 0, 0}, {15, 75, 50, 0, 0},
    {16, 75, 51, 0, 0}, {17, 75, 52, 0, 0}, {18, 75, 53, 0, 0}, {19, 76, 0, 0, 0}, {20, 77, 0, 0, 0},
    {21, 78, 0, 0, 0}, {22, 79, 0, 0, 0},
};
const sSlotEntry kDeesserSlots[] = {
    {0, 93, 57, 0, 0}, {1, 94, 57, 0, 0}, {2, 95, 57, 0, 0}, {3, 93, 58, 0, 0}, {4, 94, 58, 0, 0},
    {5, 95, 58, 0, 0}, {6, 96, 0, 0, 0}, {7, 97, 57, 0, 0}, {8, 97, 58, 0, 0},
};
const sSlotEntry kDynamicEQ4Slots[] = {
    {0, 110, 59, 0, 0}, {1, 110, 60, 0, 0}, {2, 110, 61, 0, 0}, {3, 110, 62, 0, 0}, {4, 111, 59, 0, 0},
    {5, 111, 60, 0, 0}, {6, 111, 61, 0, 0}, {7, 111, 62, 0, 0}, {8, 112, 59, 0, 0}, {9, 112, 60, 0, 0},
    {10, 112, 61, 0, 0}, {11, 112, 62, 0, 0}, {12, 113, 59, 0, 0}, {13, 113, 60, 0, 0}, {14, 113, 61, 0, 0},
    {15, 113, 62, 0, 0}, {16, 114, 59, 0, 0}, {17, 114, 60, 0, 0}, {18, 114, 61, 0, 0}, {19, 114, 62, 0, 0},
    {20, 115, 59, 0, 0}, {21, 115, 60, 0, 0}, {22, 115, 61, 0, 0}, {23, 115, 62, 0, 0}, {24, 116, 59, 0, 0},
    {25, 116, 60, 0, 0}, {26, 116, 61, 0, 0}, {27, 116, 62, 0, 0}, {28, 118, 59, 0, 0}, {29, 118, 60, 0, 0},
    {30, 118, 61, 0, 0}, {31, 118, 62, 0, 0}, {32, 117, 0, 0, 0}, {33, 119, 0, 0, 0}, {34, 120, 0, 0, 0},
};
const sSlotEntry kMultiBCFourSlots[] = {
    {0, 121, 63, 0, 0}, {1, 121, 64, 0, 0}, {2, 121, 65, 0, 0}, {3, 121, 66, 0, 0}, {4, 134, 63, 0, 0},
    {5, 134, 64, 0, 0}, {6, 134, 65, 0, 0}, {7, 134, 66, 0, 0}, {8, 124, 63, 0, 0}, {9, 124, 64, 0, 0},
    {10, 124, 65, 0, 0}, {11, 124, 66, 0, 0}, {12, 125, 63, 0, 0}, {13, 125, 64, 0, 0}, {14, 125, 65, 0, 0},
    {15, 125, 66, 0, 0}, {16, 130, 63, 0, 0}, {17, 130, 64, 0, 0}, {18, 130, 65, 0, 0}, {19, 130, 66, 0, 0},
    {20, 126, 0, 0, 0}, {21, 127, 0, 0, 0}, {22, 128, 0, 0, 0}, {23, 129, 0, 0, 0}, {24, 135, 0, 0, 0},
    {25, 131, 0, 0, 0}, {26, 132, 0, 0, 0}, {27, 133, 0, 0, 0}, {28, 122, 63, 0, 0}, {29, 122, 64, 0, 0},
    {30, 122, 65, 0, 0}, {31, 122, 66, 0, 0}, {32, 123, 63, 0, 0}, {33, 123, 64, 0, 0}, {34, 123, 65, 0, 0},
    {35, 123, 66, 0, 0},
};
const sSlotEntry kMultiBCThreeSlots[] = {
    {0, 121, 63, 0, 0}, {1, 121, 64, 0, 0}, {3, 121, 66, 0, 0}, {4, 134, 63, 0, 0}, {5, 134, 64, 0, 0},
    {7, 134, 66, 0, 0}, {8, 124, 63, 0, 0}, {9, 124, 64, 0, 0}, {11, 124, 66, 0, 0}, {12, 125, 63, 0, 0},
    {13, 125, 64, 0, 0}, {15, 125, 66, 0, 0}, {16, 130, 63, 0, 0}, {17, 130, 64, 0, 0}, {19, 130, 66, 0, 0},
    {20, 126, 0, 0, 0}, {21, 127, 0, 0, 0}, {23, 129, 0, 0, 0}, {24, 135, 0, 0, 0}, {25, 131, 0, 0, 0},
    {26, 132, 0, 0, 0}, {27, 133, 0, 0, 0}, {28, 122, 63, 0, 0}, {29, 122, 64, 0, 0}, {31, 122, 66, 0, 0},
    {32, 123, 63, 0, 0}, {33, 123, 64, 0, 0}, {35, 123, 66, 0, 0},
};
const sSlotEntry kVocalShiftSlots[] = {
    {0, 80, 55, 0, 0}, {1, 81, 55, 0, 0}, {2, 82, 55, 0, 0}, {3, 80, 56, 0, 0}, {4, 81, 56, 0, 0},
    {5, 82, 56, 0, 0}, {6, 85, 0, 0, 0}, {7, 88, 0, 0, 0}, {8, 83, 55, F, 0}, {9, 83, 56, F, 0},
    {10, 84, 55, F, 0x8000}, {11, 84, 56, F, 0x8000}, {12, 86, 55, F, 0x8010}, {13, 86, 56, F, 0x8010},
    {14, 87, 55, F, 0x8000}, {15, 87, 56, F, 0x8000}, {16, 89, 55, F, 0x8000}, {17, 89, 56, F, 0x8000},
};
const sSlotEntry kPitchDoublerSlots[] = {
    {0, 83, 55, 0, 0}, {1, 83, 56, 0, 0}, {2, 84, 55, 0, 0}, {3, 84, 56, 0, 0}, {4, 86, 55, 0, 0},
    {5, 86, 56, 0, 0}, {6, 87, 55, 0, 0}, {7, 87, 56, 0, 0}, {8, 85, 0, 0, 0}, {9, 88, 0, F, 0x8000},
    {10, 89, 55, 0, 0}, {11, 89, 56, 0, 0}, {12, 80, 55, 0, 0}, {13, 80, 56, 0, 0}, {14, 81, 55, F, 0x8000},
    {15, 81, 56, F, 0x8000}, {16, 82, 55, F, 0x8000}, {17, 82, 56, F, 0x8000},
};
const sSlotEntry kRotatorSlots[] = {
    {0, 98, 0, 0, 0}, {1, 99, 0, 0, 0}, {2, 100, 0, 0, 0}, {3, 101, 0, 0, 0}, {4, 102, 0, 0, 0}, {5, 103, 0, 0, 0},
    {6, 104, 0, 0, 0}, {7, 105, 0, 0, 0}, {8, 106, 0, 0, 0}, {9, 107, 0, 0, 0}, {10, 108, 0, 0, 0},
    {11, 109, 0, 0, 0},
};
const sSlotEntry kTransientSlots[] = {
    {0, 136, 67, 0, 0}, {1, 137, 67, 0, 0}, {2, 138, 67, 0, 0}, {3, 139, 67, 0, 0}, {4, 140, 67, 0, 0},
    {5, 141, 67, 0, 0}, {6, 136, 68, 0, 0}, {7, 137, 68, 0, 0}, {8, 138, 68, 0, 0}, {9, 139, 68, 0, 0},
    {10, 140, 68, 0, 0}, {11, 141, 68, 0, 0}, {12, 142, 0, 0, 0},
};
const sSlotEntry kDimensionChorusSlots[] = {
    {0, 235, 0, 0, 0}, {1, 236, 0, 0, 0},
};

// Overdrive and distortion: the left and right channels' stages; the overdrive's right channel
// runs on into the second table.
const sSlotEntry kOverdriveSlots[] = {
    {0, 143, 87, 0, 0}, {1, 144, 87, 0, 0}, {2, 145, 87, 0, 0}, {3, 146, 87, 0, 0}, {4, 147, 87, 0, 0},
    {5, 148, 87, 0, 0}, {6, 149, 87, 0, 0}, {7, 150, 87, 0, 0}, {8, 151, 87, 0, 0}, {9, 152, 87, 0, 0},
    {10, 153, 87, 0, 0}, {11, 154, 87, 0, 0}, {12, 155, 87, 0, 0}, {13, 156, 87, 0, 0}, {14, 143, 88, 0, 0},
    {15, 144, 88, 0, 0}, {24, 145, 88, 0, 0}, {25, 146, 88, 0, 0}, {26, 147, 88, 0, 0}, {27, 148, 88, 0, 0},
    {28, 149, 88, 0, 0}, {29, 150, 88, 0, 0}, {30, 151, 88, 0, 0}, {31, 152, 88, 0, 0}, {32, 153, 88, 0, 0},
    {33, 154, 88, 0, 0}, {34, 155, 88, 0, 0}, {35, 156, 88, 0, 0},
};
const sSlotEntry kDistortionSlots[] = {
    {0, 157, 87, 0, 0}, {1, 158, 87, 0, 0}, {2, 159, 87, 0, 0}, {3, 160, 87, 0, 0}, {4, 161, 87, 0, 0},
    {5, 162, 87, 0, 0}, {6, 163, 87, 0, 0}, {7, 164, 87, 0, 0}, {8, 165, 87, 0, 0}, {9, 166, 87, 0, 0},
    {10, 157, 88, 0, 0}, {11, 158, 88, 0, 0}, {12, 159, 88, 0, 0}, {13, 160, 88, 0, 0}, {14, 161, 88, 0, 0},
    {15, 162, 88, 0, 0}, {16, 163, 88, 0, 0}, {17, 164, 88, 0, 0}, {18, 165, 88, 0, 0}, {19, 166, 88, 0, 0},
};
const sSlotEntry kChannelModelSlots[] = {
    {0, 167, 0, 0, 0}, {1, 168, 0, 0, 0}, {2, 169, 0, 0, 0}, {3, 170, 0, 0, 0}, {4, 171, 0, 0, 0},
    {5, 172, 0, 0, 0}, {6, 173, 0, 0, 0}, {7, 174, 0, 0, 0}, {8, 175, 0, 0, 0}, {9, 176, 0, 0, 0},
    {10, 177, 0, 0, 0}, {11, 178, 0, 0, 0}, {12, 179, 0, 0, 0},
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
    Program("Flanger", 4, 4, kFlangerSlots),
    Program("Chorus", 4, 4, kChorusSlots),
    Program("Doubler", 4, 4, kDoublerSlots),
    Program("TwoTapDelaySubTs", 5, 5, kTwoTapDelaySubTsSlots),
    Program("Tremolo", 6, 6, kTremoloSlots),
    Program("Chorus", 7, 4, kSymphonicChorusSlots),
    Program("Sub Harmonic Synth", 8, 7, kSubHarmonicSlots),
    Program("GatedVerb", 9, 8, kGatedVerbSlots),
    Program("GatedRes", 9, 9, kGatedResSlots),
    Program("Phaser", 10, 10, kPhaserSlots),
    Program("SpkrMatrix", 11, 11, kSpkrMatrixSlots),
    Program("FX V3 Rack", 0, 0, kFXV3RackSlots),
    Program("SDRAM Test", 14, 14),
    Program("StereoDelay", 18, 18, kStereoDelaySlots),
    Program("Deesser", 19, 19, kDeesserSlots),
    Program("SDRAM Test V2", 15, 15),
    Program("SDRAM Test V3", 16, 16),
    Program("SDRAM Test V4", 17, 17),
    Program("VocalShift", 12, 12, kVocalShiftSlots),
    Program("PitchDoubler", 13, 13, kPitchDoublerSlots),
    Program("Rotator", 20, 20, kRotatorSlots),
    Program("Dynamic EQ 4", 22, 22, kDynamicEQ4Slots),
    Program("MultiBC Four", 23, 23, kMultiBCFourSlots),
    Program("MultiBCThree", 24, 24, kMultiBCThreeSlots),
    Program("Transient", 21, 21, kTransientSlots),
    Program("Overdrive", 25, 25, kOverdriveSlots),
    Program("Distortion", 26, 26, kDistortionSlots),
    Program("Bucket Brigade", 29, 29, kBucketBrigadeSlots),
    Program("Delay", 30, 30, kBeatDelaySlots),
    Program("Echo", 31, 31, kEchoSlots),
    Program("Channel Model", 27, 27, kChannelModelSlots),
    Program("Tape Delay", 28, 28, kTapeDelaySlots),
    Program("Dimension Chorus", 32, 32, kDimensionChorusSlots),
};

// Every program's 48 slots, spread out once from the lists above.
using tSlotTable = std::array<std::array<sIFXCCParameter, IFX_NUMBER_OF_SLOTS>, IFX_NUMBER_OF_PROG_TYPES>;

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
                    sIFXCCParameter{entry.mType, entry.mSubType, entry.mKind, entry.mFixedValue};
            }
        }
        return slots;
    }();
    return table;
}

// The program records, slots 0 to 23 of each, made once from the tables above.
using tProgramRecords = std::array<sIFXDSPProgramDefine, IFX_NUMBER_OF_PROG_TYPES>;

const tProgramRecords& ProgramRecords()
{
    static const tProgramRecords records = [] {
        tProgramRecords programs{};
        for (ULONG program = 0; program < IFX_NUMBER_OF_PROG_TYPES; ++program) {
            sIFXDSPProgramDefine& record = programs[program];
            record.mProgType = eIFXDSPProgType(program);
            std::strncpy(record.mName, kPrograms[program].mName, sizeof(record.mName) - 1);
            record.mDSPCode = kPrograms[program].mCode;
            record.mDSPConfig = kPrograms[program].mConfig;
            for (UBYTE slot = 0; slot < IFX_NUMBER_OF_RECORD_SLOTS; ++slot)
                record.mParameters[slot] = SlotTable()[program][slot];
        }
        return programs;
    }();
    return records;
}

} // namespace

const sIFXDSPProgramDefine& cFXProgramDefine::GetFXProgramType(ULONG program)
{
    return ProgramRecords()[program < IFX_NUMBER_OF_PROG_TYPES ? program : IFX_PROG_EMPTY_RACK];
}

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

sIFXCCParameter cFXProgramDefine::GetIFXParameter(ULONG program, ULONG slot)
{
    if (program >= IFX_NUMBER_OF_PROG_TYPES || slot >= IFX_NUMBER_OF_SLOTS)
        return {};
    return SlotTable()[program][slot];
}

const sIFXDSPParameterType& cFXProgramDefine::GetParameterType(eIFXDSPParamType type)
{
    return type < IFX_NUMBER_OF_PARAM_TYPES ? *TypeIndex()[type] : kNullType;
}

const sIFXDSPParameterType& cFXProgramDefine::GetParameterType(const sIFXCCParameter& parameter)
{
    return GetParameterType(parameter.mParamType);
}

const sIFXDSPParameterType& cFXProgramDefine::GetParameterType(ULONG program, ULONG slot)
{
    return GetParameterType(GetIFXParameter(program, slot).mParamType);
}

bool cFXProgramDefine::IsPrecisionControl(eIFXDSPParamType type)
{
    return (type >= 71 && type <= 74) || type == 90 || (type >= 182 && type <= 184) || type == 202 || type == 215;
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
    const sIFXDSPParameterType& type = GetParameterType(program, slot);
    return RangeLimitValue(value, type.mMin, type.mMax);
}

UBYTE cFXProgramDefine::GetParameterIndex(ULONG program, eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    if (program < IFX_NUMBER_OF_PROG_TYPES) {
        const sIFXCCParameter wanted{type, subType};
        for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot)
            if (SlotTable()[program][slot] == wanted)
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
        if (SlotTable()[program][slot] == wanted)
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
