#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"

#include "KVNet/Core/DebugTrace.h"

#include <cstring>

namespace {

constexpr ULONG kNumberOfSubTypes = 93;
const char* const kUnhandledSubParam = "Unhandled SubParam";

const char* const kSubTypeNames[kNumberOfSubTypes] = {
    "Null SubParam",    "Ref Level",        "Echo 1 Level",     "Echo 2 Level",     "Decay Level",
    "Echo 1",           "Echo 2",           "Body Diffusion",   "Tail Diffusion",   "Predelay",
    "Size",             "Predelay",         "Size",             "Predelay",         "Predelay",
    "Size",             "Flanger Depth",    "Chorus Depth",     "Doubler Depth",    "Flanger Speed",
    "Chorus Speed",     "Doubler Speed",    "Flanger Predelay", "Chorus Predelay",  "Doubler Predelay",
    "Flanger Width",    "Chorus Width",     "Doubler Width",    "Symphonic Predly", "Symphonic Speed",
    "Symphonic Depth",  "SubHarm InfraLev", "SubHarm SubLev",   "Phaser Regen",     "Phaser Filters A",
    "Phaser Filters B", "Positive",         "Negative",         "Phaser Speed",     "SpkrMtrx Ch1 Dly",
    "SpkrMtrx Ch2 Dly", "SpkrMtrx Ch3 Dly", "SpkrMtrx Ch4 Dly", "SpkrMtrx Ch5 Dly", "SpkrMtrx Ch6 Dly",
    "SpkrMtrx Ch7 Dly", "SpkrMtrx Ch8 Dly", "SpkrMtrx Ch1 Mut", "SpkrMtrx Ch2 Mut", "SpkrMtrx Ch3 Mut",
    "SpkrMtrx Ch4 Mut", "SpkrMtrx Ch5 Mut", "SpkrMtrx Ch6 Mut", "SpkrMtrx Ch7 Mut", "SpkrMtrx Ch8 Mut",
    "PitchShiftLeft",   "PitchShifRight",   "Deesser Ch1",      "Deesser Ch2",      "DynEQ4 Band 0",
    "DynEQ4 Band 1",    "DynEQ4 Band 2",    "DynEQ4 Band 3",    "MultiBC Band 0",   "MultiBC Band 1",
    "MultiBC Band 2",   "MultiBC Band 3",   "Chan 1",           "Chan 2",           kUnhandledSubParam,
    kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam,
    kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam,
    kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam,
    kUnhandledSubParam, kUnhandledSubParam, "Left",             "Right",            "Left",
    "Right",            kUnhandledSubParam, "Invalid SubParam",
};

QString SubTypeName(ULONG subType)
{
    return QString::fromLocal8Bit(cFXGUIIdentity::GetParameterSubTypeName(subType));
}

struct sTypeLabel
{
    ULONG mType;
    const char* mLabel;
};

// The east panel's labels of plain parameters, by type.
const sTypeLabel kPlainLabels[] = {
    {26, "Feedback"},       {187, "Feedback"},       {217, "Feedback"},      {27, "Width"},
    {189, "Width"},         {218, "Width"},          {28, "Input Lo Cut"},   {191, "Input Lo Cut"},
    {206, "Input Lo Cut"},  {219, "Input Lo Cut"},   {29, "Input Hi Cut"},   {192, "Input Hi Cut"},
    {207, "Input Hi Cut"},  {220, "Input Hi Cut"},   {30, "Feedback Frequency"}, {221, "Feedback Frequency"},
    {31, "Slope"},          {222, "Slope"},          {36, "Autopan Speed"},  {37, "Autopan Depth"},
    {42, "Regenerate"},     {48, "LF Input"},        {49, "Upper Freq Cut"}, {52, "predelay"},
    {54, "attack"},         {55, "hold"},            {56, "release"},        {59, "hi cut"},
    {60, "lo cut"},         {63, "Depth"},           {64, "Offset"},         {106, "Mic Separation"},
    {108, "Tube Drive"},    {119, "Master Trim"},    {135, "Master Trim"},   {126, "Frequency 1"},
    {127, "Frequency 2"},   {203, "Level"},          {204, "Delay Width"},   {208, "Hi Damp"},
    {209, "Lo Damp"},
};

// The labels of self-named parameters that the east panel says otherwise, by sub-type.
const sTypeLabel kSelfNamedLabels[] = {
    {16, "Depth"}, {23, "Depth"},           {30, "Depth"},     {18, "Thickness"},   {20, "Rate"},
    {38, "Rate"},  {24, "Delay Separation"}, {29, "Frequency"}, {31, "Infra Level"}, {32, "Sub Level"},
    {33, "Mix Resonance"}, {34, "Resonant Stages"}, {35, "Phasing Stages"},
};

const char* FindLabel(const sTypeLabel* labels, size_t count, ULONG key)
{
    for (size_t i = 0; i < count; ++i) {
        if (labels[i].mType == key)
            return labels[i].mLabel;
    }
    return nullptr;
}

// A parameter of a multi-voice or multi-band program: its label names the voice or band, and
// only the types listed belong there.
struct sGroupedLabel
{
    ULONG mSubType;
    ULONG mType;
    const char* mLabel;
};

const sGroupedLabel kGroupedLabels[] = {
    {55, 80, "Left Pitch Cents"},   {55, 81, "Left Pitch Semitones"},  {55, 83, "Left Delay"},
    {55, 84, "Left Level"},         {56, 80, "Right Pitch Cents"},     {56, 81, "Right Pitch Semitones"},
    {56, 83, "Right Delay"},        {56, 84, "Right Level"},           {57, 93, "Left Reduction"},
    {57, 94, "Left Frequency"},     {57, 95, "Left Response"},         {58, 93, "Right Reduction"},
    {58, 94, "Right Frequency"},    {58, 95, "Right Response"},        {59, 111, "Band 1 Frequency"},
    {60, 111, "Band 2 Frequency"},  {61, 111, "Band 3 Frequency"},     {62, 111, "Band 4 Frequency"},
    {63, 121, "Band 1 Threshold"},  {64, 121, "Band 2 Threshold"},     {65, 121, "Band 3 Threshold"},
    {67, 137, "Channel 1 Attack"},  {67, 138, "Channel 1 Sustain"},    {68, 137, "Channel 2 Attack"},
    {68, 138, "Channel 2 Sustain"},
};

// The enumerator names that the traces of an unexpected type under sub-types 55 to 68 carry.
const char* const kGroupedSubTypeNames[] = {
    "IFX_PITCH_SHIFT_LEFT_SPARAM",       "IFX_PITCH_SHIFT_RIGHT_SPARAM",      "IFX_DEESSER_CH1_SPARAM",
    "IFX_DEESSER_CH2_SPARAM",            "IFX_DYN_EQ4_BAND_0_SPARAM",         "IFX_DYN_EQ4_BAND_1_SPARAM",
    "IFX_DYN_EQ4_BAND_2_SPARAM",         "IFX_DYN_EQ4_BAND_3_SPARAM",         "IFX_MULTI_B_COMP_BAND_0_SPARAM",
    "IFX_MULTI_B_COMP_BAND_1_SPARAM",    "IFX_MULTI_B_COMP_BAND_2_SPARAM",    "IFX_MULTI_B_COMP_BAND_3_SPARAM",
    "IFX_TRANSIENT_DESIGNER_CH1_SPARAM", "IFX_TRANSIENT_DESIGNER_CH2_SPARAM",
};

constexpr ULONG kHiddenPlainTypes[] = {26, 27, 31, 37, 48, 63, 64, 98, 101, 103, 106, 108, 187, 189, 203, 204, 217, 218, 222};

} // namespace

QString cFXGUIIdentity::GetParameterTypeNameAsQString(eIFXDSPParamType type)
{
    char name[13] = {};
    std::strncpy(name, cFXProgramDefine::GetParameterType(type).mName, sizeof(name) - 1);
    return QString::fromLocal8Bit(name);
}

const char* cFXGUIIdentity::GetParameterSubTypeName(eIFXDSPParamSubType subType)
{
    return ULONG(subType) < kNumberOfSubTypes ? kSubTypeNames[subType] : kUnhandledSubParam;
}

QString cFXGUIIdentity::GetParameterNameAsQString(sIFXCCParameter parameter)
{
    const ULONG s = parameter.mSubType;
    if (s >= 1 && s <= 54)
        return SubTypeName(s);
    if (s >= 91)
        return SubTypeName(s);
    const QString type = GetParameterTypeNameAsQString(parameter.mParamType);
    switch (s) {
    case 0:
        return type;
    case 55:
    case 85:
    case 87:
    case 89:
        return QStringLiteral("Left ") + type;
    case 56:
    case 86:
    case 88:
    case 90:
        return QStringLiteral("Right ") + type;
    case 57:
    case 58:
        return QStringLiteral("Ch%1 ").arg(s - 56) + type;
    case 67:
    case 68:
        return QStringLiteral("Chan %1 ").arg(s - 66) + type;
    default:
        break;
    }
    if (s >= 59 && s <= 62)
        return QStringLiteral("B %1 ").arg(s - 59) + type;
    if (s >= 63 && s <= 66)
        return QStringLiteral("B %1 ").arg(s - 63) + type;
    // The overdrive (69 to 76) and distortion (77 to 84) channels and their three stages.
    const ULONG stage = (s - 69) % 8;
    static const char* const kPatterns[8] = {"Left %1",   "Right %1",   "Left 1 %1",  "Left 2 %1",
                                             "Left 3 %1", "Right 1 %1", "Right 2 %1", "Right 3 %1"};
    return QString::fromLatin1(kPatterns[stage]).arg(type);
}

QString cFXGUIIdentity::GetUIParameterNameAsQString(eIFXDSPProgType programType, sIFXCCParameter parameter)
{
    const ULONG s = parameter.mSubType;
    const ULONG t = parameter.mParamType;
    if (s >= 69)
        return SubTypeName(s);
    if (s == 0) {
        const char* label = FindLabel(kPlainLabels, sizeof(kPlainLabels) / sizeof(kPlainLabels[0]), t);
        return label != nullptr ? QString::fromLatin1(label) : GetParameterTypeNameAsQString(t);
    }
    if (s <= 54) {
        const char* label = FindLabel(kSelfNamedLabels, sizeof(kSelfNamedLabels) / sizeof(kSelfNamedLabels[0]), s);
        return label != nullptr ? QString::fromLatin1(label) : SubTypeName(s);
    }
    // The three-band compressor's third band is the four-band one's fourth.
    if (s == 66 && t == 121)
        return programType == IFX_PROG_MULTIBC_THREE ? QStringLiteral("Band 3 Threshold")
                                                     : QStringLiteral("Band 4 Threshold");
    for (const sGroupedLabel& label : kGroupedLabels) {
        if (label.mSubType == s && label.mType == t)
            return QString::fromLatin1(label.mLabel);
    }
    DebugErrTrace(TRACE_HERE, "%s Unahndled Type: %d", kGroupedSubTypeNames[s - 55], int(t));
    return QStringLiteral("NYI");
}

bool cFXGUIIdentity::IsUIParameterValueVisible(sIFXCCParameter parameter)
{
    const ULONG s = parameter.mSubType;
    const ULONG t = parameter.mParamType;
    if (s == 29 || s == 30 || s == 33 || s == 38)
        return false;
    if (s == 57 || s == 58) {
        if (t == 93 || t == 95)
            return false;
        if (t != 94)
            DebugErrTrace(TRACE_HERE, "%s Unahndled Type: %d", kGroupedSubTypeNames[s - 55], int(t));
        return true;
    }
    if (s == 0) {
        for (ULONG hidden : kHiddenPlainTypes) {
            if (hidden == t)
                return false;
        }
    }
    return true;
}
