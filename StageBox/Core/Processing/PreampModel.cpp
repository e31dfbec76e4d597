#include "StageBox/Core/Processing/PreampModel.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Processing/PreampModelDriver.h"

#include <cmath>

namespace {

constexpr UWORD kPreampModelStartSentinel = 13601;
constexpr UWORD kPreampModelEndSentinel = 18520;
constexpr double kPreampModelUnity = 268435456.0;
constexpr int kClipEntries = 23;

struct sWeights
{
    double mA, mB, mC, mD;
};

constexpr sWeights kLinear{0.999999, 0, 0, 0};
constexpr sWeights kInverting{-0.999999, 0, 0, 0};
constexpr sWeights kValveA{0.2, -0.5, 0.8, -0.8};
constexpr sWeights kValveB{0.4, 0.2, 0.9, 0.05};

struct sClip
{
    double mNegative, mPositive;
};

constexpr sClip kClipA[kClipEntries] = {
    {-0.7, 0.7},     {-0.6, 0.6},    {-0.5, 0.5},     {-0.45, 0.45},  {-0.4, 0.4},    {-0.35, 0.35},
    {-0.3, 0.3},     {-0.25, 0.25},  {-0.225, 0.225}, {-0.2, 0.2},    {-0.18, 0.18},  {-0.17, 0.165},
    {-0.165, 0.15},  {-0.16, 0.14},  {-0.155, 0.13},  {-0.15, 0.12},  {-0.145, 0.11}, {-0.14, 0.1},
    {-0.135, 0.095}, {-0.13, 0.09},  {-0.125, 0.085}, {-0.12, 0.08},  {-0.115, 0.075}};
constexpr sClip kClipB[kClipEntries] = {
    {-0.042, 0.07},  {-0.04, 0.065}, {-0.038, 0.06}, {-0.036, 0.055}, {-0.034, 0.05}, {-0.032, 0.045},
    {-0.03, 0.042},  {-0.028, 0.039}, {-0.026, 0.036}, {-0.024, 0.033}, {-0.022, 0.03}, {-0.02, 0.031},
    {-0.018, 0.029}, {-0.016, 0.027}, {-0.014, 0.025}, {-0.012, 0.023}, {-0.011, 0.021}, {-0.01, 0.018},
    {-0.009, 0.016}, {-0.008, 0.014}, {-0.007, 0.012}, {-0.006, 0.01}, {-0.005, 0.008}};
constexpr sClip kClipC{-0.9, 0.9};
constexpr sClip kClipD[kClipEntries] = {
    {-0.25, 0.25},  {-0.2, 0.25},   {-0.15, 0.25}, {-0.13, 0.25}, {-0.11, 0.25},  {-0.1, 0.25},
    {-0.09, 0.25},  {-0.08, 0.25},  {-0.07, 0.25}, {-0.065, 0.25}, {-0.06, 0.25}, {-0.055, 0.25},
    {-0.05, 0.24},  {-0.045, 0.23}, {-0.04, 0.22}, {-0.035, 0.21}, {-0.03, 0.2},  {-0.025, 0.18},
    {-0.02, 0.15},  {-0.015, 0.12}, {-0.01, 0.1},  {-0.009, 0.09}, {-0.008, 0.08}};
// Entry 22 steps back up to 0.15, as the tables stand.
constexpr sClip kClipE[kClipEntries] = {
    {-0.25, 0.25},  {-0.2, 0.25},  {-0.18, 0.25}, {-0.15, 0.25}, {-0.14, 0.25}, {-0.13, 0.25},
    {-0.12, 0.25},  {-0.115, 0.25}, {-0.11, 0.25}, {-0.105, 0.25}, {-0.1, 0.25}, {-0.095, 0.25},
    {-0.09, 0.24},  {-0.085, 0.23}, {-0.08, 0.22}, {-0.075, 0.21}, {-0.07, 0.2}, {-0.065, 0.2},
    {-0.06, 0.2},   {-0.055, 0.2}, {-0.05, 0.2},  {-0.045, 0.1},  {-0.04, 0.15}};
constexpr double kClipF[kClipEntries] = {0.25, 0.23, 0.2,   0.15, 0.13,  0.12, 0.11,  0.1,  0.09,  0.08,  0.07, 0.06,
                                         0.05, 0.045, 0.04, 0.035, 0.03, 0.025, 0.02, 0.01, 0.009, 0.008, 0.005};
constexpr double kClipG[kClipEntries] = {0.25, 0.2,   0.18, 0.15,  0.14, 0.13,  0.12, 0.115, 0.11, 0.105, 0.1, 0.095,
                                         0.09, 0.085, 0.08, 0.075, 0.07, 0.065, 0.06, 0.055, 0.05, 0.045, 0.04};

sClip Symmetric(double limit)
{
    return sClip{-limit, limit};
}

constexpr UWORD kHarmonicGainByType = 0x7AE8;
constexpr UWORD kSingleStageDriveByType = 128;
// Stage 1 hi gain of valve B, +9 dB.
constexpr GAIN kHiGain = 0x900;

// The working values the model writes.
struct sPreampWorking
{
    sWeights mStage1 = kLinear;
    double mE1 = 0.5;
    sWeights mStage2 = kLinear;
    double mE2 = 0.5;
    sClip mClip = kClipC;
    GAIN mStage1HiGain = 0;
    GAIN mHarmonicGain = 0;
    GAIN mHF = 0;
    bool mIn = false;
    GAIN mOutTrim = GAIN_OFF;
};

// Stage 1 of the dual-stage model: valve A with 2 dB less drive, or valve B with its hi gain.
void DualStage1(sPreampWorking& w, bool valveB)
{
    if (valveB) {
        w.mStage1 = kValveB;
        w.mE1 = std::pow(10.0, -(w.mHarmonicGain + 256) / 5120.0);
        w.mStage1HiGain = kHiGain;
    } else {
        w.mStage1 = kValveA;
        w.mE1 = std::pow(10.0, -(w.mHarmonicGain + 512) / 5120.0);
        w.mStage1HiGain = 0;
    }
}

// Stage 2 of the dual-stage model and its clip, bias already checked.
void DualStage2(sPreampWorking& w, UBYTE type, bool hiDrive, UWORD bias)
{
    switch (type) {
    case 0:
        w.mStage2 = kInverting;
        w.mE2 = 0.999999;
        w.mClip = kClipC;
        return;
    case 1:
        w.mStage2 = kValveA;
        w.mE2 = 0.37;
        w.mClip = hiDrive ? kClipD[bias] : kClipE[bias];
        return;
    case 2:
        w.mStage2 = kValveB;
        w.mE2 = 0.45;
        w.mClip = Symmetric(hiDrive ? kClipF[bias] : kClipG[bias]);
        return;
    default:
        w.mStage2 = kLinear;
        w.mE2 = 0.5;
        w.mClip = kClipC;
        return;
    }
}

// A coefficient product as a word, saturated: a harmonic gain near off drives the linear gain of
// stage 1 far beyond what a word holds.
SLONG Word(double value)
{
    if (!(value > -2147483648.0))
        return value != value ? 0 : SLONG(-2147483647 - 1);
    if (value >= 2147483647.0)
        return 2147483647;
    return SLONG(value);
}

SLONG Gain(GAIN gain)
{
    return COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0);
}

} // namespace

cPreampModel::cPreampModel(const char* name, cPreampModelDriver& driver, cNonVolatileStorageManager& storage)
    : cSingleRecordObject(name, PM_NUMBER_OF_PARAMETERS, false, kEveryStoreMethod)
    , mDriver(driver)
    , mSentinels(kPreampModelStartSentinel, kPreampModelEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    for (UWORD p = 0; p < PM_NUMBER_OF_PARAMETERS; ++p) {
        if (ParameterWidth(p) == 1)
            mBytes[p].Place(storage);
        else
            mWords[p].Place(storage);
    }
    mSentinels.PlaceSecond(storage);
    if (mSentinels.AreCorrect(storage) && IsBiasAllowed(GetParameter(PM_STAGE2_BIAS))) {
        UpdatePreampModel();
    } else {
        mSafe = false;
        LoadDefaults();
        mSentinels.Write();
    }
    mSafe = false;
    mTrackingChanges = false;
    mChanged = false;
}

cPreampModel::~cPreampModel()
{
    Unregister();
}

const cPreampModel::sParameterRow cPreampModel::kParameterRows[PM_NUMBER_OF_PARAMETERS] = {
    {&cPreampModel::NewMode, 1, 0},
    {&cPreampModel::NewIn, 1, 0},
    {&cPreampModel::NewStage1ValveType, 1, 0},
    {&cPreampModel::NewHarmonicGain, 2, 0x8000},
    {&cPreampModel::NewStage2ValveType, 1, 0},
    {&cPreampModel::NewHiDrive, 1, 0},
    {&cPreampModel::NewStage2Bias, 2, 0},
    {&cPreampModel::NewHF, 2, 0x8000},
    {&cPreampModel::NewOutTrim, 2, 0x7A00},
    {&cPreampModel::NewTubeStageType, 2, 0x8000},
    {&cPreampModel::NewTubeStageDrive, 2, 0},
};

UBYTE cPreampModel::ParameterWidth(UWORD parameter)
{
    return parameter < PM_NUMBER_OF_PARAMETERS ? kParameterRows[parameter].mWidth : 2;
}

UWORD cPreampModel::GetParameter(UWORD parameter) const
{
    if (parameter >= PM_NUMBER_OF_PARAMETERS)
        return 0;
    return ParameterWidth(parameter) == 1 ? mBytes[parameter].Get() : mWords[parameter].Get();
}

void cPreampModel::SetParameter(UWORD parameter, UWORD value)
{
    if (ParameterWidth(parameter) == 1)
        mBytes[parameter].Set(UBYTE(value));
    else
        mWords[parameter].Set(value);
}

bool cPreampModel::IsBiasAllowed(UWORD bias) const
{
    if (bias <= kHighestStage2Bias)
        return true;
    DebugErrTrace(TRACE_HERE, "Stage 2 bias %d of \"%s\" refused: beyond %d", int(bias), GetName(),
                  int(kHighestStage2Bias));
    return false;
}

void cPreampModel::SetDefaults(UBYTE mode)
{
    for (UWORD p = 0; p < PM_NUMBER_OF_PARAMETERS; ++p)
        SetParameter(p, kParameterRows[p].mDefault);
    SetParameter(PM_MODE, mode);
}

void cPreampModel::LoadDefaults()
{
    mChanged = true;
    SetDefaults(0);
    InformObjectsOfNewSettings();
    UpdatePreampModel();
}

void cPreampModel::LoadDefaultsByCurrentType()
{
    UBYTE mode = UBYTE(GetParameter(PM_MODE));
    if (mode > 2) {
        DebugErrTrace(TRACE_HERE, "Unhandled PreampModel Type: %d", int(mode));
        mode = 0;
    }
    mChanged = true;
    SetDefaults(mode);
    if (mode != 0)
        SetParameter(PM_HARMONIC_GAIN, kHarmonicGainByType);
    if (mode == 2)
        SetParameter(PM_TUBE_STAGE_DRIVE, kSingleStageDriveByType);
    InformObjectsOfNewSettings();
    UpdatePreampModel();
}

void cPreampModel::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cPreampModel::InformObjectsOfNewSettings()
{
    static const UWORD kOrder[PM_NUMBER_OF_PARAMETERS] = {PM_MODE,        PM_IN,           PM_STAGE1_VALVE_TYPE,
                                                           PM_STAGE2_VALVE_TYPE, PM_HI_DRIVE, PM_HARMONIC_GAIN,
                                                           PM_STAGE2_BIAS, PM_HF,          PM_OUT_TRIM,
                                                           PM_TUBE_STAGE_TYPE, PM_TUBE_STAGE_DRIVE};
    for (UWORD p : kOrder) {
        if (ParameterWidth(p) == 1)
            InformOwnUBYTE(UWORD(PARAMETER_BASE + p), UBYTE(GetParameter(p)));
        else
            InformOwnUWORD(UWORD(PARAMETER_BASE + p), GetParameter(p));
    }
}

UWORD cPreampModel::MapHarmonicGainToDrive(double x, UWORD low, UWORD high)
{
    if (x <= 0)
        return low;
    if (x >= 1)
        return high;
    const long value = long(low) + long((double(high) - double(low) + 1) * x);
    return UWORD(value < low ? low : value > high ? high : value);
}

UBYTE cPreampModel::MapBiasToDrive(double x, UBYTE low, UBYTE high)
{
    return UBYTE(MapHarmonicGainToDrive(x, low, high));
}

void cPreampModel::CalculatePolyCoeffs(SLONG coefficients[4], double a, double b, double c, double d, double e)
{
    coefficients[0] = Word((a - 3 * c) * e * kPreampModelUnity);
    coefficients[1] = Word((2 * b - 8 * d) * kPreampModelUnity);
    coefficients[2] = Word(4 * c * kPreampModelUnity);
    coefficients[3] = Word(8 * d * kPreampModelUnity);
}

cPreampModel::ePreampModelTubeStageType cPreampModel::TubeStageTypeOf(UWORD parameter)
{
    if (parameter < 0x8010)
        return PMTS_TYPE_0;
    const int type = (parameter - 0x8000) / 16;
    return type > PMTS_TYPE_5 ? PMTS_TYPE_5 : ePreampModelTubeStageType(type);
}

void cPreampModel::UpdatePreampModel()
{
    sPreampWorking w;
    const UBYTE mode = UBYTE(GetParameter(PM_MODE));
    const bool in = GetParameter(PM_IN) != 0;
    if (mode > 2)
        DebugErrTrace(TRACE_HERE, "Unhandled Mode: %d", int(mode));
    // The stored bias is checked on the way in; a bias beyond the tables keeps the model out.
    const UWORD bias = GetParameter(PM_STAGE2_BIAS);
    if (in && (mode == 1 || mode == 2) && bias <= kHighestStage2Bias) {
        w.mIn = true;
        w.mOutTrim = UWORDToGain(GetParameter(PM_OUT_TRIM));
        if (mode == 1) {
            w.mHarmonicGain = UWORDToGain(GetParameter(PM_HARMONIC_GAIN));
            w.mHF = UWORDToGain(GetParameter(PM_HF));
            DualStage1(w, GetParameter(PM_STAGE1_VALVE_TYPE) != 0);
            DualStage2(w, UBYTE(GetParameter(PM_STAGE2_VALVE_TYPE)), GetParameter(PM_HI_DRIVE) != 0, bias);
        } else {
            const double drive = GetParameter(PM_TUBE_STAGE_DRIVE) / 256.0;
            const ePreampModelTubeStageType type = TubeStageTypeOf(GetParameter(PM_TUBE_STAGE_TYPE));
            const UBYTE b = MapBiasToDrive(drive, 0, 22);
            const UWORD highGain = type == PMTS_TYPE_1 ? 0x8200 : 0x8500;
            w.mHarmonicGain =
                UWORDToGain(type == PMTS_TYPE_5 ? UWORD(0x8500) : MapHarmonicGainToDrive(drive, 0x7700, highGain));
            switch (type) {
            case PMTS_TYPE_0:
                DualStage1(w, true);
                DualStage2(w, 2, false, 0);
                break;
            case PMTS_TYPE_1:
                DualStage1(w, false);
                DualStage2(w, 0, false, 0);
                break;
            case PMTS_TYPE_5:
                w.mStage1 = kValveB;
                w.mE1 = std::pow(10.0, -6.0 / 20.0);
                w.mStage1HiGain = kHiGain;
                w.mStage2 = kValveB;
                w.mE2 = 0.45;
                w.mClip = kClipB[b];
                w.mHF = UWORDToGain(0x8200);
                break;
            default:
                DualStage1(w, true);
                w.mClip = kClipA[b];
                if (type == PMTS_TYPE_2) {
                    w.mStage2 = kInverting;
                    w.mE2 = 0.999999;
                } else if (type == PMTS_TYPE_3) {
                    w.mStage2 = kValveB;
                    w.mE2 = 0.45;
                } else {
                    w.mStage2 = kValveA;
                    w.mE2 = 0.37;
                }
                break;
            }
        }
    }
    SLONG stage1[4];
    SLONG stage2[4];
    CalculatePolyCoeffs(stage1, w.mStage1.mA, w.mStage1.mB, w.mStage1.mC, w.mStage1.mD, w.mE1);
    CalculatePolyCoeffs(stage2, w.mStage2.mA, w.mStage2.mB, w.mStage2.mC, w.mStage2.mD, w.mE2);
    mDriver.ChangeStg1PolyCoeff(stage1);
    mDriver.ChangeStg2PolyCoeff(stage2);
    mDriver.ChangeHiGainStg1Coeff(Gain(w.mStage1HiGain));
    mDriver.ChangeHiGainStg2Coeff(SLONG(kPreampModelUnity));
    mDriver.ChangeHarmonicGainCoeff(Gain(w.mHarmonicGain));
    mDriver.ChangeStg1Clip(Word(w.mClip.mPositive * kPreampModelUnity), Word(w.mClip.mNegative * kPreampModelUnity));
    mDriver.ChangeHFTrimCoeff(Gain(w.mHF));
    mDriver.ChangeInTrimCoeff(w.mIn ? 0 : SLONG(kPreampModelUnity));
    mDriver.ChangeOutTrimCoeff(w.mIn ? Gain(w.mOutTrim) : 0);
}

void cPreampModel::EntrypointMessage(cKVNetMessage& message)
{
    if (IsOwnParameter(message.mMethod)) {
        const UWORD parameter = UWORD(message.mMethod - PARAMETER_BASE);
        if ((this->*kParameterRows[parameter].mSetter)(message))
            InformOtherObjects(message);
        return;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

bool cPreampModel::NewParameter(UWORD parameter, const cKVNetMessage& message)
{
    const UBYTE width = ParameterWidth(parameter);
    if (!CheckParameterPayloadLength(*this, message, width))
        return false;
    const UWORD value = width == 1 ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0);
    if (parameter == PM_STAGE2_BIAS && !IsBiasAllowed(value))
        return false;
    mChanged = true;
    SetParameter(parameter, value);
    UpdatePreampModel();
    return true;
}

void cPreampModel::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != 1 && version != 2) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers: %d", int(version));
        return;
    }
    if (!ReadRecordOfLength(message, version, version == 1 ? kVersion1RecordLength : kStatusRecordLength))
        return;
    UWORD values[PM_NUMBER_OF_PARAMETERS];
    int offset = 1;
    for (UWORD p = 0; p < PM_NUMBER_OF_PARAMETERS; ++p) {
        if (version == 1 && p >= PM_TUBE_STAGE_TYPE) {
            values[p] = kParameterRows[p].mDefault;
            continue;
        }
        values[p] = ParameterWidth(p) == 1 ? message.GetDataBufferUBYTE(offset) : message.GetDataBufferUWORD(offset);
        offset += ParameterWidth(p);
    }
    if (!IsBiasAllowed(values[PM_STAGE2_BIAS]))
        return;
    bool differed = false;
    for (UWORD p = 0; p < PM_NUMBER_OF_PARAMETERS; ++p) {
        // A version 1 record resets the single-stage settings without counting that as a change.
        if (values[p] != GetParameter(p) && !(version == 1 && p >= PM_TUBE_STAGE_TYPE))
            differed = true;
        SetParameter(p, values[p]);
    }
    if (differed) {
        InformObjectsOfNewSettings();
        UpdatePreampModel();
    }
    mChanged = true;
}

void cPreampModel::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    int offset = 1;
    for (UWORD p = 0; p < PM_NUMBER_OF_PARAMETERS; ++p) {
        if (ParameterWidth(p) == 1)
            mMessage.SetDataBufferUBYTE(UBYTE(GetParameter(p)), offset);
        else
            mMessage.SetDataBufferUWORD(GetParameter(p), offset);
        offset += ParameterWidth(p);
    }
    ReplyOK(request);
}

void cPreampModel::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UWORD parameter = UWORD(sourceMethod - PARAMETER_BASE);
    if (ParameterWidth(parameter) == 1)
        AnswerUBYTE(connectionId, handle, destinationMethod, UBYTE(GetParameter(parameter)));
    else
        AnswerUWORD(connectionId, handle, destinationMethod, GetParameter(parameter));
}
