#include "StageBox/Core/Processing/ParametricEqIntermediate.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/BiquadFunctions.h"
#include "StageBox/Core/Processing/ParametricEQ.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEqDesignPassQ = 0.707106781187;
constexpr double kEqDesignFlatWidth = 2.41;
constexpr double kEqDesignLowestLowPass = 40.0;
constexpr double kEqDesignFixedShelfGain = -9.0;

struct sEqDesignRange
{
    UWORD mLower;
    UWORD mUpper;
};

} // namespace

cParametricEqIntermediate::cParametricEqIntermediate(const char* name, const sParametricEqIntermediateSetup& setup)
    : cNetObject(name, UWORD(BP_COUNT * setup.mNumberOfBands + 10), false, false)
    , mSetup(setup)
    , mBands(setup.mNumberOfBands)
{
    if (!mSetup.mAttributesName.empty())
        CreateSharedAttributeAssignments();
    CreateAssignments();
}

cParametricEqIntermediate::~cParametricEqIntermediate()
{
    Unregister();
}

void cParametricEqIntermediate::CreateSharedAttributeAssignments()
{
    CreateAssignmentsUtility(mSetup.mAttributesName.c_str(), PARAMETER_BASE, GetName(), kFullRangeMethod, false, 0, 1);
}

void cParametricEqIntermediate::CreateAssignments()
{
    const char* unit = mSetup.mUnitName.c_str();
    CreateAssignmentsUtility(unit, kBandSetMethod, GetName(), kBandSetMethod, true, 0, 0);
    CreateAssignmentsUtility(unit, kParametricSetMethod, GetName(), kParametricSetMethod, false, 0, 1);
    CreateAssignmentsUtility(unit, kUnitBandPassMethod, GetName(), kUnitBandPassMethod, true, 0, 1);
    CreateAssignmentsUtility(unit, kUnitBandPassFrequencyMethod, GetName(), kUnitBandPassFrequencyMethod, true, 0, 1);
    CreateAssignmentsUtility(unit, kUnitBypassMethod, GetName(), kUnitBypassMethod, true, 0, 1);
    if (mSetup.mSecondUnitName.empty())
        return;
    const char* second = mSetup.mSecondUnitName.c_str();
    for (UWORD method : {kBandSetMethod, kParametricSetMethod, kUnitBandPassMethod, kUnitBandPassFrequencyMethod,
                         kUnitBypassMethod})
        CreateAssignmentsUtility(GetName(), method, second, method, false, 0, 0);
}

UWORD cParametricEqIntermediate::GetFrequencyRangesLower(UBYTE numberOfBands, UBYTE band)
{
    static const sEqDesignRange kOne[] = {{10699, 41314}};
    static const sEqDesignRange kTwo[] = {{10699, 47406}, {22611, 56622}};
    static const sEqDesignRange kFour[] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
    static const sEqDesignRange kEight[] = {{10699, 30615}, {10699, 30615}, {19915, 39831}, {19915, 39831},
                                    {36707, 56622}, {36707, 56622}, {36707, 56622}, {36707, 56622}};
    if (band >= numberOfBands)
        return 0;
    switch (numberOfBands) {
    case 1:
        return kOne[band].mLower;
    case 2:
        return kTwo[band].mLower;
    case 3:
    case 4:
        return kFour[band].mLower;
    case 6:
    case 8:
        return kEight[band].mLower;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown number of bands");
        return 0;
    }
}

UWORD cParametricEqIntermediate::GetFrequencyRangesUpper(UBYTE numberOfBands, UBYTE band)
{
    static const UWORD kOne[] = {41314};
    static const UWORD kTwo[] = {47406, 56622};
    static const UWORD kFour[] = {26007, 36707, 54709, 56622};
    static const UWORD kEight[] = {30615, 30615, 39831, 39831, 56622, 56622, 56622, 56622};
    if (band >= numberOfBands)
        return 0;
    switch (numberOfBands) {
    case 1:
        return kOne[band];
    case 2:
        return kTwo[band];
    case 3:
    case 4:
        return kFour[band];
    case 6:
    case 8:
        return kEight[band];
    default:
        DebugErrTrace(TRACE_HERE, "Unknown number of bands");
        return 0;
    }
}

bool cParametricEqIntermediate::CalculateCoeffs(const sBandSettings& band, sBiquadCoefficients& c) const
{
    const double gain = band.mGain / 256.0;
    const double q = band.mQ / 256.0;
    const double frequency = UWORDToFreq(band.mFrequency);
    const double s = mSetup.mDivisor;
    const double t = mSetup.mPeriod;
    switch (band.mType) {
    case PEQ_BELL:
        if (band.mConstantQ != 0)
            c = cBiquadFunctions::ConstantQBell(gain, frequency, q, s, t);
        else if (mSetup.mBellWidthTable)
            c = cBiquadFunctions::Bell(gain, frequency, int(q), s, t);
        else
            c = cBiquadFunctions::Bell(gain, frequency, q, s, t);
        return true;
    case PEQ_LOW_SHELF:
        c = cBiquadFunctions::LFShelf(gain, frequency, s, t);
        return true;
    case PEQ_HIGH_SHELF:
        c = cBiquadFunctions::HFShelf(gain, frequency, s, t);
        return true;
    case PEQ_LOW_PASS:
        c = cBiquadFunctions::LPF(kEqDesignPassQ, std::max(frequency, kEqDesignLowestLowPass), s, t, mSetup.mRate);
        return true;
    case PEQ_HIGH_PASS:
        c = cBiquadFunctions::HPF(kEqDesignPassQ, frequency, s, t, mSetup.mRate);
        return true;
    case PEQ_NOTCH:
        DebugErrTrace(TRACE_HERE, "NYI - Notch... Freq = %f, Q = %d", frequency, int(band.mQ));
        return false;
    case PEQ_LOW_SHELF_MINUS_9:
        c = cBiquadFunctions::LFShelf(kEqDesignFixedShelfGain, frequency, s, t);
        return true;
    case PEQ_HIGH_SHELF_MINUS_9:
        c = cBiquadFunctions::HFShelf(kEqDesignFixedShelfGain, frequency, s, t);
        return true;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown filter type!!");
        return false;
    }
}

bool cParametricEqIntermediate::CalculateFlatResponseCoeffs(const sBandSettings& band, sBiquadCoefficients& c) const
{
    if (band.mType > PEQ_HIGH_SHELF_MINUS_9) {
        DebugErrTrace(TRACE_HERE, "Unknown filter type!!");
        return false;
    }
    if (band.mType <= PEQ_HIGH_SHELF) {
        sBandSettings flat = band;
        flat.mGain = 0;
        return CalculateCoeffs(flat, c);
    }
    c = cBiquadFunctions::Bell(0.0, UWORDToFreq(band.mFrequency), kEqDesignFlatWidth, mSetup.mDivisor, mSetup.mPeriod);
    return true;
}

void cParametricEqIntermediate::RefreshBand(UBYTE band)
{
    const sBandSettings& settings = mBands[band];
    sBiquadCoefficients c;
    const bool bypassed = mBypass != 0 || settings.mBypass != 0;
    const bool designed = bypassed && !mSetup.mBypassByFlag ? CalculateFlatResponseCoeffs(settings, c)
                                                           : CalculateCoeffs(settings, c);
    if (!designed)
        return;
    ULONG words[5];
    cParametricEQ::CoefficientsToWords(c, mSetup.mScale, words);
    EqBandSet(band, words);
}

void cParametricEqIntermediate::RefreshAllBands()
{
    for (UBYTE b = 0; b < mSetup.mNumberOfBands; ++b)
        RefreshBand(b);
}

void cParametricEqIntermediate::InformBandPass(UWORD bandPassMethod, UWORD frequencyMethod)
{
    PrepareOwnParameterMessage(bandPassMethod, 1);
    mMessage.SetDataBufferUBYTE(mBandPass, 0);
    InformOtherObjects(mMessage);
    PrepareOwnParameterMessage(frequencyMethod, 2);
    mMessage.SetDataBufferUWORD(mBandPassFrequency, 0);
    InformOtherObjects(mMessage);
}

void cParametricEqIntermediate::EqBandSet(UBYTE band, const ULONG words[5])
{
    PrepareOwnParameterMessage(kBandSetMethod, cParametricEQ::kBandSetLength);
    sFilterBand::WriteBandSet(mMessage, band, mBands[band], words);
    InformOtherObjects(mMessage);
}

void cParametricEqIntermediate::InformBandValue(eBandParameter parameter, UBYTE band)
{
    if (parameter >= BP_FREQUENCY_RANGE)
        return;
    const auto value = eFilterBandValue(parameter);
    PrepareOwnParameterMessage(BandMethod(parameter, band), sFilterBandSettings::ValueLength(value));
    mBands[band].WriteValue(mMessage, value);
    InformOtherObjects(mMessage);
}

void cParametricEqIntermediate::FillRange(UWORD lower, UWORD upper)
{
    mMessage.SetLength(kRangeLength);
    mMessage.SetDataBufferUWORD(lower, 0);
    mMessage.SetDataBufferUWORD(upper, 2);
    mMessage.SetDataBufferUBYTE(0, 4);
}

void cParametricEqIntermediate::InformRange(UWORD method, UWORD lower, UWORD upper)
{
    PrepareOwnParameterMessage(method, kRangeLength);
    FillRange(lower, upper);
    InformOtherObjects(mMessage);
}

void cParametricEqIntermediate::UpdateNewObjectFreqRange(UBYTE band)
{
    if (mSetup.mFullRange)
        FillRange(kFullRangeLower, kFullRangeUpper);
    else
        FillRange(GetFrequencyRangesLower(mSetup.mNumberOfBands, band),
                  GetFrequencyRangesUpper(mSetup.mNumberOfBands, band));
}

bool cParametricEqIntermediate::UpdateNewObjectQRange(UBYTE band)
{
    switch (mBands[band].mType) {
    case PEQ_BELL:
        if (mSetup.mBellWidthTable)
            FillRange(0, 3968);
        else
            FillRange(128, 1536);
        return true;
    case PEQ_NOTCH:
        FillRange(0, 896);
        return true;
    case PEQ_LOW_SHELF:
    case PEQ_HIGH_SHELF:
    case PEQ_LOW_PASS:
    case PEQ_HIGH_PASS:
    case PEQ_LOW_SHELF_MINUS_9:
    case PEQ_HIGH_SHELF_MINUS_9:
        FillRange(128, 1536);
        return true;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown filter type!!");
        return false;
    }
}

// Nothing can be designed for an unknown type, and every later refresh of a band holding one
// would fail: a message bringing one is refused whole, so the bands keep what they held.
bool cParametricEqIntermediate::IsKnownType(UBYTE type) const
{
    if (type <= PEQ_HIGH_SHELF_MINUS_9)
        return true;
    DebugErrTrace(TRACE_HERE, "Band type %d for \"%s\" refused: unknown filter type", int(type), GetName());
    return false;
}

void cParametricEqIntermediate::NewEQBandSet(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, cParametricEQ::kBandSetReadLength))
        return;
    const UBYTE band = message.GetDataBufferUBYTE(0);
    if (band >= mSetup.mNumberOfBands) {
        DebugErrTrace(TRACE_HERE, "Parametric EQ Band number out-of-range = %d", int(band));
        return;
    }
    const sFilterBand incoming = sFilterBand::Read(message, 1);
    if (!IsKnownType(incoming.mType))
        return;
    TakeFilterBandSettings(mBands[band], incoming,
                           [&](eFilterBandValue value) { InformBandValue(eBandParameter(value), band); });
    InformOtherObjects(message);
}

void cParametricEqIntermediate::NewEQParametricSet(const cKVNetMessage& message)
{
    const UBYTE n = mSetup.mNumberOfBands;
    for (UBYTE b = 0; b < n; ++b)
        mBands[b] = sFilterBand::Read(message, cParametricEQ::kBandBlockLength * b);
    mBypass = message.GetDataBufferUBYTE(cParametricEQ::kBandBlockLength * n);
}

// The block bypass too: a set the unit takes whole (a live unit's, a second editor's) carries it
// and no bypass message of its own, so the screens would keep the one before.
void cParametricEqIntermediate::UpdateFrontEnd()
{
    for (UBYTE b = 0; b < mSetup.mNumberOfBands; ++b)
        for (eFilterBandValue value : kFilterBandFrontEndOrder)
            InformBandValue(eBandParameter(value), b);
    InformBypass();
}

void cParametricEqIntermediate::InformBypass()
{
    PrepareOwnParameterMessage(kBypassMethod, 1);
    mMessage.SetDataBufferUBYTE(mBypass, 0);
    InformOtherObjects(mMessage);
}

void cParametricEqIntermediate::NewBypass(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mBypass = message.GetDataBufferUBYTE(0);
    PrepareOwnParameterMessage(kUnitBypassMethod, 1);
    mMessage.SetDataBufferUBYTE(mBypass, 0);
    InformOtherObjects(mMessage);
    RefreshAllBands();
    InformOtherObjects(message);
}

void cParametricEqIntermediate::NewBandParameter(cKVNetMessage& message)
{
    using tBandStep = void (cParametricEqIntermediate::*)(cKVNetMessage&, UBYTE);
    // The front ends' band values, one step each, in the order of their method blocks.
    static constexpr tBandStep kBandSteps[FBV_COUNT] = {
        &cParametricEqIntermediate::NewGain,          &cParametricEqIntermediate::NewFreq,
        &cParametricEqIntermediate::NewQualityFactor, &cParametricEqIntermediate::NewEQType,
        &cParametricEqIntermediate::NewConstantQ,     &cParametricEqIntermediate::NewBandBypass,
    };
    const UWORD index = UWORD(message.mMethod - kFirstBandMethod);
    const auto parameter = eBandParameter(index / mSetup.mNumberOfBands);
    const auto band = UBYTE(index % mSetup.mNumberOfBands);
    if (parameter == BP_Q_RANGE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (parameter == BP_FREQUENCY_RANGE) {
        // Only a whole range goes on: a short one would reach front ends linked back to other
        // objects, which refuse it and answer.
        if (CheckParameterPayloadLength(*this, message, kRangeLength))
            InformOtherObjects(message);
        return;
    }
    (this->*kBandSteps[parameter])(message, band);
}

// The gain in 1/256 dB within +-15 dB; the off code holds the lowest gain.
void cParametricEqIntermediate::NewGain(cKVNetMessage& message, UBYTE band)
{
    if (!HasBandValue(message, FBV_GAIN))
        return;
    InformOtherObjects(message);
    const UWORD code = message.GetDataBufferUWORD(0);
    const int gain = code == 0 ? -kGainLimit : int(UWORDToGain(code));
    mBands[band].mGain = GAIN(std::min<int>(std::max<int>(gain, -kGainLimit), kGainLimit));
    RefreshBand(band);
}

void cParametricEqIntermediate::NewFreq(cKVNetMessage& message, UBYTE band)
{
    NewBandValue(message, band, FBV_FREQUENCY);
}

void cParametricEqIntermediate::NewQualityFactor(cKVNetMessage& message, UBYTE band)
{
    NewBandValue(message, band, FBV_Q);
}

void cParametricEqIntermediate::NewEQType(cKVNetMessage& message, UBYTE band)
{
    if (HasBandValue(message, FBV_TYPE) && IsKnownType(message.GetDataBufferUBYTE(0)))
        NewBandValue(message, band, FBV_TYPE);
}

void cParametricEqIntermediate::NewConstantQ(cKVNetMessage& message, UBYTE band)
{
    NewBandValue(message, band, FBV_CONSTANT_Q);
}

void cParametricEqIntermediate::NewBandBypass(cKVNetMessage& message, UBYTE band)
{
    NewBandValue(message, band, FBV_BYPASS);
}

bool cParametricEqIntermediate::HasBandValue(const cKVNetMessage& message, eFilterBandValue value) const
{
    return CheckParameterPayloadLength(*this, message, sFilterBandSettings::ValueLength(value));
}

void cParametricEqIntermediate::NewBandValue(cKVNetMessage& message, UBYTE band, eFilterBandValue value)
{
    if (!HasBandValue(message, value))
        return;
    InformOtherObjects(message);
    mBands[band].SetValue(value, sFilterBandSettings::ReadValue(message, value));
    RefreshBand(band);
}

void cParametricEqIntermediate::SetAllowFullFreqRange(bool on)
{
    if (mSetup.mNumberOfBands != 4) {
        DebugErrTrace(TRACE_HERE, "Setting Full Freq Range for < 4 band PEQ");
        return;
    }
    mSetup.mFullRange = on;
    for (UBYTE b = 0; b < mSetup.mNumberOfBands; ++b) {
        if (on)
            InformRange(BandMethod(BP_FREQUENCY_RANGE, b), kFullRangeLower, kFullRangeUpper);
        else
            SetNormalFrequencyRange(b);
    }
}

void cParametricEqIntermediate::SetNormalFrequencyRange(UBYTE band)
{
    const UWORD lower = GetFrequencyRangesLower(mSetup.mNumberOfBands, band);
    const UWORD upper = GetFrequencyRangesUpper(mSetup.mNumberOfBands, band);
    InformRange(BandMethod(BP_FREQUENCY_RANGE, band), lower, upper);
    sBandSettings& settings = mBands[band];
    const UWORD clamped = std::min(std::max(settings.mFrequency, lower), upper);
    if (clamped == settings.mFrequency)
        return;
    settings.mFrequency = clamped;
    InformBandValue(BP_FREQUENCY, band);
    RefreshBand(band);
}

void cParametricEqIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case kBandSetMethod:
        NewEQBandSet(message);
        return;
    case kParametricSetMethod:
        if (!CheckParameterPayloadLength(*this, message,
                                         UWORD(cParametricEQ::kBandBlockLength * mSetup.mNumberOfBands + 4)))
            return;
        for (UBYTE b = 0; b < mSetup.mNumberOfBands; ++b) {
            if (!IsKnownType(sFilterBand::Read(message, cParametricEQ::kBandBlockLength * b).mType))
                return;
        }
        InformOtherObjects(message);
        NewEQParametricSet(message);
        UpdateFrontEnd();
        return;
    case kUnitBypassMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mBypass = message.GetDataBufferUBYTE(0);
        InformBypass();
        InformOtherObjects(message);
        mSynchronised = true;
        return;
    case kUnitBandPassMethod:
    case kUnitBandPassFrequencyMethod:
        if (!CheckParameterPayloadLength(*this, message, method == kUnitBandPassMethod ? 1 : 2))
            return;
        InformBandPass(kBandPassMethod, kBandPassFrequencyMethod);
        InformOtherObjects(message);
        return;
    case kFullRangeMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        SetAllowFullFreqRange(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    default:
        break;
    }
    if (!IsOwnParameter(method) || method == PARAMETER_BASE + 6) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!mSynchronised)
        return;
    switch (method) {
    case kBypassMethod:
        NewBypass(message);
        return;
    case kBandPassMethod:
    case kBandPassFrequencyMethod:
        if (!CheckParameterPayloadLength(*this, message, method == kBandPassMethod ? 1 : 2))
            return;
        InformBandPass(kUnitBandPassMethod, kUnitBandPassFrequencyMethod);
        RefreshAllBands();
        InformOtherObjects(message);
        return;
    default:
        NewBandParameter(message);
        return;
    }
}

void cParametricEqIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    bool answer = true;
    switch (sourceMethod) {
    case kBandSetMethod:
        DebugErrTrace(TRACE_HERE, "M_EQ_BAND_SET - Do not sysnc to this (illogical)");
        return;
    case kFullRangeMethod:
        DebugErrTrace(TRACE_HERE,
                      "Don't sync to individual channel Full Range PEQ Settings.  Sync to the PEQAttr object");
        return;
    case kBypassMethod:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mBypass, 0);
        break;
    case kBandPassMethod:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mBandPass, 0);
        break;
    case kBandPassFrequencyMethod:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mBandPassFrequency, 0);
        break;
    default:
        answer = false;
        break;
    }
    const UWORD bandMethods = UWORD(BP_COUNT * mSetup.mNumberOfBands);
    if (!answer && sourceMethod >= kFirstBandMethod && sourceMethod < kFirstBandMethod + bandMethods) {
        const UWORD index = UWORD(sourceMethod - kFirstBandMethod);
        const auto parameter = eBandParameter(index / mSetup.mNumberOfBands);
        const auto band = UBYTE(index % mSetup.mNumberOfBands);
        answer = true;
        switch (parameter) {
        case BP_FREQUENCY_RANGE:
            UpdateNewObjectFreqRange(band);
            break;
        case BP_Q_RANGE:
            if (!UpdateNewObjectQRange(band))
                return;
            break;
        default:
            mBands[band].WriteValue(mMessage, eFilterBandValue(parameter));
            break;
        }
    }
    if (!answer) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
