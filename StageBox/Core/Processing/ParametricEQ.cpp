#include "StageBox/Core/Processing/ParametricEQ.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "QRVCommon/BiquadFunctions.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UWORD kParametricEQStartSentinel = 48561;
constexpr UWORD kParametricEQEndSentinel = 43839;
constexpr UWORD kEqUnitDefaultQ = 2688;
constexpr double kEqUnitDefaultWidth = 2.41;

struct sEqUnitDefaultBand
{
    UBYTE mType;
    UWORD mFrequency;
    double mFlatAt;
};

} // namespace

cParametricEQ::cParametricEQ(const char* name, UBYTE numberOfBands, cParametricEQDriver& driver,
                             cNonVolatileStorageManager& storage, double divisor, double period, double rate,
                             ULONG scale, bool loadDefaults, bool lowPassMode)
    : cSingleRecordAudioObject(name, kNumberOfParameters, false)
    , mDriver(driver)
    , mNumberOfBands(numberOfBands)
    , mDivisor(divisor)
    , mPeriod(period)
    , mRate(rate)
    , mScale(scale)
    , mLowPassMode(lowPassMode)
    , mSentinels(kParametricEQStartSentinel, kParametricEQEndSentinel)
    , mBands(new sStoredFilterBand[numberOfBands])
{
    mSentinels.PlaceFirst(storage);
    sStoredFilterBand::PlaceAll(mBands.get(), mNumberOfBands, storage);
    mBypass.Place(storage);
    mBandPass.Place(storage);
    mBandPassFrequency.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (loadDefaults || !mSentinels.AreCorrect(storage)) {
        LoadDefaults();
        mSentinels.Write();
    } else {
        WriteLowPassFlag();
        for (UBYTE b = 0; b < mNumberOfBands; ++b)
            WriteBandToDriver(b);
    }
    mSafe = false;
    mTrackingChanges = false;
    mChanged = false;
}

cParametricEQ::~cParametricEQ()
{
    Unregister();
}

ULONG cParametricEQ::CoefficientToWord(double coefficient, ULONG scale)
{
    // A band set from outside can design a degenerate section; its word must stay a number.
    double scaled = std::trunc(coefficient * double(scale));
    if (!std::isfinite(scaled)) {
        DebugErrTrace(TRACE_HERE, "Coefficient is not a number");
        scaled = 0.0;
    }
    scaled = std::clamp(scaled, -2147483648.0, 2147483647.0);
    const SLONG word = SLONG(scaled);
    // Designed DSP words take the scaled value as it is; FPGA words get the rounding offset.
    return scale == kDSPScale ? ULONG(word) : ULONG(word) + 8u;
}

void cParametricEQ::DefaultCoefficientsToWords(const sBiquadCoefficients& c, ULONG scale, ULONG words[5])
{
    CoefficientsToWords(c, scale, words);
    if (scale != kDSPScale)
        return;
    // The unit's own defaults round every word, DSP ones too; a DSP word is held at full scale
    // so that the offset can never wrap a unity word negative.
    for (int i = 0; i < 5; ++i) {
        const SLONG word = SLONG(words[i]);
        words[i] = word > SLONG(kDSPScale) - 8 && word <= SLONG(kDSPScale) ? kDSPScale : ULONG(word) + 8u;
    }
}

void cParametricEQ::CoefficientsToWords(const sBiquadCoefficients& c, ULONG scale, ULONG words[5])
{
    words[0] = CoefficientToWord(c.mB0, scale);
    words[1] = CoefficientToWord(c.mB1, scale);
    words[2] = CoefficientToWord(c.mB2, scale);
    words[3] = CoefficientToWord(c.mMinusA1, scale);
    words[4] = CoefficientToWord(c.mMinusA2, scale);
}

cParametricEQ::sBand cParametricEQ::GetBand(UBYTE band) const
{
    if (band >= mNumberOfBands) {
        DebugErrTrace(TRACE_HERE, "Parametric EQ Band number out-of-range = %d", int(band));
        return {};
    }
    return mBands[band].Get();
}

void cParametricEQ::WriteBandToDriver(UBYTE band)
{
    const sStoredFilterBand& stored = mBands[band];
    mDriver.UpdateCoefficients(band, stored.mWords[0].Get(), stored.mWords[1].Get(), stored.mWords[2].Get(),
                               stored.mWords[3].Get(), stored.mWords[4].Get());
}

void cParametricEQ::WriteLowPassFlag()
{
    if (mLowPassMode)
        mDriver.SetLPFBypassState(GetBypass());
}

void cParametricEQ::DefaultBand(UBYTE band, sBand& value) const
{
    static const sEqUnitDefaultBand kTwoBands[] = {{PEQ_HIGH_PASS, 16791, 50.0}, {PEQ_LOW_PASS, 56622, 20000.0}};
    static const sEqUnitDefaultBand kFourBands[] = {
        {PEQ_BELL, 18327, 63.0}, {PEQ_BELL, 26007, 200.0}, {PEQ_BELL, 42798, 2500.0}, {PEQ_BELL, 52014, 7000.0}};
    static const sEqUnitDefaultBand kEightBands[] = {
        {PEQ_LOW_SHELF, 18327, 63.0}, {PEQ_BELL, 26007, 200.0},  {PEQ_BELL, 42798, 2500.0},
        {PEQ_BELL, 42798, 2500.0},    {PEQ_BELL, 42798, 2500.0}, {PEQ_BELL, 42798, 2500.0},
        {PEQ_BELL, 42798, 2500.0},    {PEQ_HIGH_SHELF, 49643, 7000.0}};

    value = sBand{};
    value.mQ = kEqUnitDefaultQ;
    const sEqUnitDefaultBand* entry = nullptr;
    switch (mNumberOfBands) {
    case 1:
        if (mLowPassMode) {
            value.mType = PEQ_LOW_PASS;
            value.mFrequency = 52014;
            DefaultCoefficientsToWords(cBiquadFunctions::LPF(0.707106781187, 10000.0, mDivisor, mPeriod, mRate),
                                       mScale, value.mWords);
            return;
        }
        static const sEqUnitDefaultBand kOneBand = {PEQ_HIGH_PASS, 21398, 100.0};
        entry = &kOneBand;
        break;
    case 2:
        entry = &kTwoBands[band];
        break;
    case 4:
        entry = &kFourBands[band];
        break;
    case 8:
        entry = &kEightBands[band];
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown number of bands");
        for (ULONG& word : value.mWords)
            word = 8;
        return;
    }
    value.mType = entry->mType;
    value.mFrequency = entry->mFrequency;
    DefaultCoefficientsToWords(cBiquadFunctions::Bell(0.0, entry->mFlatAt, kEqUnitDefaultWidth, mDivisor, mPeriod),
                               mScale, value.mWords);
}

void cParametricEQ::LoadDefaults()
{
    mChanged = true;
    for (UBYTE b = 0; b < mNumberOfBands; ++b) {
        sBand value;
        DefaultBand(b, value);
        mBands[b].Set(value);
    }
    mBandPass.Set(0);
    mBandPassFrequency.Set(kDefaultBandPassFrequency);
    mBypass.Set(mNumberOfBands <= 2 ? 1 : 0);
    WriteLowPassFlag();
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
        WriteBandToDriver(b);
    InformObjectsOfNewSettings();
}

void cParametricEQ::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cParametricEQ::SetBand(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, kBandSetReadLength))
        return;
    mChanged = true;
    const UBYTE band = message.GetDataBufferUBYTE(0);
    if (band >= mNumberOfBands) {
        DebugErrTrace(TRACE_HERE, "Parametric EQ Band number out-of-range = %d", int(band));
        return;
    }
    mBands[band].Set(sBand::Read(message, 1));
    WriteBandToDriver(band);
    WriteLowPassFlag();
    InformOtherObjects(message);
}

void cParametricEQ::SetAllBands(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, ParametricSetLength()))
        return;
    mChanged = true;
    for (UBYTE b = 0; b < mNumberOfBands; ++b) {
        mBands[b].Set(sBand::Read(message, kBandBlockLength * b));
        WriteBandToDriver(b);
    }
    mBypass.Set(message.GetDataBufferUBYTE(kBandBlockLength * mNumberOfBands));
    WriteLowPassFlag();
    InformOtherObjects(message);
}

void cParametricEQ::UpdateNewObjectParametricSet()
{
    mMessage.SetLength(ParametricSetLength());
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
        GetBand(b).Write(mMessage, kBandBlockLength * b);
    const int tail = kBandBlockLength * mNumberOfBands;
    mMessage.SetDataBufferUBYTE(mBypass.Get(), tail);
    mMessage.SetDataBufferUBYTE(mBandPass.Get(), tail + 1);
    mMessage.SetDataBufferUWORD(mBandPassFrequency.Get(), tail + 2);
}

void cParametricEQ::InformObjectsOfNewSettings()
{
    InformOwnUBYTE(kBandPassMethod, mBandPass.Get());
    InformOwnUWORD(kBandPassFrequencyMethod, mBandPassFrequency.Get());
    InformOwnUBYTE(kBypassMethod, mBypass.Get());
    PrepareOwnParameterMessage(kParametricSetMethod, ParametricSetLength());
    UpdateNewObjectParametricSet();
    InformOtherObjects(mMessage);
}

void cParametricEQ::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kBandSetMethod:
        SetBand(message);
        return;
    case kParametricSetMethod:
        SetAllBands(message);
        return;
    case kBypassMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mChanged = true;
        mBypass.Set(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case kBandPassMethod:
    case kBandPassFrequencyMethod:
        // Passed on only: the block has no band-pass mode of its own.
        mChanged = true;
        InformOtherObjects(message);
        return;
    default:
        break;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cParametricEQ::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != 1 && version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "PEQ - Mismatch version numbers");
        return;
    }
    if (!ReadRecordOfLength(message, version, StatusRecordLength()))
        return;
    bool changed = false;
    for (UBYTE b = 0; b < mNumberOfBands; ++b) {
        const sBand incoming = sBand::Read(message, 1 + kBandBlockLength * b);
        const sBand current = GetBand(b);
        const bool wordsChanged = !incoming.HasSameWords(current);
        const bool settingsChanged = !incoming.HasSameSettings(current);
        mBands[b].Set(incoming);
        if (wordsChanged)
            WriteBandToDriver(b);
        changed = changed || wordsChanged || settingsChanged;
    }
    const UBYTE bypass = message.GetDataBufferUBYTE(1 + kBandBlockLength * mNumberOfBands);
    if (bypass != mBypass.Get()) {
        mBypass.Set(bypass);
        WriteLowPassFlag();
        changed = true;
    }
    if (changed)
        InformObjectsOfNewSettings();
    mChanged = true;
}

void cParametricEQ::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(StatusRecordLength());
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    for (UBYTE b = 0; b < mNumberOfBands; ++b)
        GetBand(b).Write(mMessage, 1 + kBandBlockLength * b);
    mMessage.SetDataBufferUBYTE(mBypass.Get(), 1 + kBandBlockLength * mNumberOfBands);
    ReplyOK(request);
}

void cParametricEQ::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kParametricSetMethod:
        UpdateNewObjectParametricSet();
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
        return;
    case kBypassMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, mBypass.Get());
        return;
    case kBandPassMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, mBandPass.Get());
        return;
    case kBandPassFrequencyMethod:
        AnswerUWORD(connectionId, handle, destinationMethod, mBandPassFrequency.Get());
        return;
    case kBandSetMethod:
        DebugErrTrace(TRACE_HERE, "M_EQ_BAND_SET - Cannot by read");
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}
