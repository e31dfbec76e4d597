#include "StageBox/Core/Processing/Compressor.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/BiquadFunctions.h"
#include "StageBox/Core/Processing/CompressorDriver.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr UWORD kCompressorStartSentinel = 22072;
constexpr UWORD kCompressorEndSentinel = 12937;
constexpr GAIN kCompressorLowestMakeup = -4608;
constexpr UWORD kCompressorDefaultAttack = 21823;
constexpr UWORD kCompressorDefaultRelease = 33954;
constexpr UWORD kCompressorDefaultHold = 31374;
constexpr UWORD kCompressorDefaultBriskAmpAttack = 47661;
constexpr UWORD kCompressorDefaultBriskAmpRelease = 33951;
constexpr UWORD kCompressorDefaultPedaloRelease = 27996;
constexpr GAIN kCompressorRecordThreshold = -1536;
constexpr UWORD kCompressorBriskAmpAttack = 17471;
constexpr UWORD kCompressorBriskAmpRelease = 31374;
constexpr UWORD kCompressorEvenorRatio = 30;
constexpr UWORD kCompressorSideChainQ = 2688;
constexpr double kCompressorSideChainFlatWidth = 2.41;
constexpr double kCompressorSideChainDivisor = 1.0;
constexpr double kCompressorSamplePeriod = 1.0 / 96000.0;
constexpr double kCompressorCoefficientScale = 268435456.0;

struct sCompressorDefaultBand
{
    UBYTE mType;
    UWORD mFrequency;
    double mFlatAt;
};

const sCompressorDefaultBand kCompressorDefaultBands[cCompressor::kNumberOfSideChainBands] = {
    {4, 16791, 50.0}, {3, 56622, 20000.0}};

// The values of one model that its defaults set.
struct sCompressorModelDefaults
{
    GAIN mThreshold;
    double mAttackSeconds; // 0: the attack code as it stands
    UWORD mAttack;
    double mReleaseSeconds;
    UWORD mRelease;
    UWORD mRatio;
    bool mKnee;
};

const sCompressorModelDefaults kCompressorModelDefaults[cCompressor::kNumberOfModels] = {
    {-1536, 0.0, 17471, 0.0, 31374, 20, false},     {-1536, 0.0, 21823, 0.0, 31374, 20, false},
    {-3584, 0.0, 21823, 0.0, 33954, 30, false},     {-3456, 0.0015, 0, 0.130, 0, 20, true},
    {-4416, 0.0005, 0, 0.080, 0, 24, false},        {-1792, 0.0, 26674, 0.0, 29399, 0, false},
    {-1536, 0.0, 17471, 0.0, 31374, 20, false},     {0, 0.0, 12634, 0.0, 33954, 20, false},
    {-3584, 0.0, 21823, 0.0, 33954, 30, false},
};

ULONG CompressorCoefficientWord(double coefficient)
{
    double scaled = std::trunc(coefficient * kCompressorCoefficientScale);
    if (!std::isfinite(scaled))
        scaled = 0.0;
    return ULONG(SLONG(std::clamp(scaled, -2147483648.0, 2147483647.0)));
}

unsigned CompressorModels(std::initializer_list<UBYTE> models)
{
    unsigned mask = 0;
    for (UBYTE model : models)
        mask |= 1u << model;
    return mask;
}

} // namespace

cCompressor::cCompressor(const char* name, cCompressorDriver& driver, cNonVolatileStorageManager& storage,
                         bool loadDefaults)
    : cSingleRecordAudioObject(name, kNumberOfParameters, false)
    , mDriver(driver)
    , mSentinels(kCompressorStartSentinel, kCompressorEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    mEnable.Place(storage);
    mThreshold.Place(storage);
    mRelease.Place(storage);
    mAttack.Place(storage);
    mRatio.Place(storage);
    mMakeup.Place(storage);
    mKnee.Place(storage);
    mModel.Place(storage);
    mWet.Place(storage);
    mDry.Place(storage);
    mParallel.Place(storage);
    mAttackState.Place(storage);
    mRecoveryState.Place(storage);
    mBurnState.Place(storage);
    mTransientState.Place(storage);
    mDepth.Place(storage);
    mHold.Place(storage);
    mBriskAmpRatioState.Place(storage);
    mBriskAmpAttack.Place(storage);
    mBriskAmpRelease.Place(storage);
    mABState.Place(storage);
    mInGain.Place(storage);
    mOutGain.Place(storage);
    mPedaloDetector.Place(storage);
    mPedaloInGain.Place(storage);
    mPedaloRelease.Place(storage);
    mEvenorR37.Place(storage);
    mEvenorLimit.Place(storage);
    mEvenorPeak.Place(storage);
    mEvenorGain.Place(storage);
    sStoredFilterBand::PlaceAll(mBands, kNumberOfSideChainBands, storage);
    mSideChainBypass.Place(storage);
    mBandPass.Place(storage);
    mBandPassFrequency.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (!loadDefaults && mSentinels.AreCorrect(storage)) {
        UpdateComp();
    } else {
        LoadDefaults();
        mSentinels.Write();
    }
    mSafe = false;
    mTrackingChanges = false;
    mChanged = false;
}

cCompressor::~cCompressor()
{
    Unregister();
}

GAIN cCompressor::LowestMakeupGain(UBYTE model)
{
    switch (model) {
    case COMPRESS_GLINT:
    case COMPRESS_FERRIN:
    case COMPRESS_FERRIN_VU:
    case COMPRESS_VIGROM:
    case COMPRESS_EVENOR:
        return kCompressorLowestMakeup;
    default:
        return 0;
    }
}

GAIN cCompressor::ClampMakeupGain(UBYTE model, int makeup)
{
    if (model == COMPRESS_DUCKER)
        return 0;
    return GAIN(std::clamp(makeup, int(LowestMakeupGain(model)), int(kHighestMakeup)));
}

cCompressor::sSideChainBand cCompressor::GetSideChainBand(UBYTE band) const
{
    if (band >= kNumberOfSideChainBands) {
        DebugErrTrace(TRACE_HERE, "Compressor SC Band number out-of-range = %d", int(band));
        return {};
    }
    return mBands[band].Get();
}

void cCompressor::WriteBandToDriver(UBYTE band)
{
    const sStoredFilterBand& stored = mBands[band];
    mDriver.UpdateSideChainCoefficients(band, 5, stored.mWords[0].Get(), stored.mWords[1].Get(),
                                        stored.mWords[2].Get(), stored.mWords[3].Get(), stored.mWords[4].Get());
}

cCompressor::sSettings cCompressor::GetSettings() const
{
    sSettings s;
    s.mModel = GetCompressType();
    s.mEnable = mEnable.Get() != 0;
    s.mWet = mWet.Get();
    s.mDry = mDry.Get();
    s.mParallel = mParallel.Get() != 0;
    s.mThreshold = mThreshold.Get();
    s.mAttack = mAttack.Get();
    s.mRelease = mRelease.Get();
    s.mRatio = mRatio.Get();
    s.mMakeup = mMakeup.Get();
    s.mKnee = mKnee.Get() != 0;
    s.mAttackState = mAttackState.Get();
    s.mRecoveryState = mRecoveryState.Get();
    s.mBurnState = mBurnState.Get();
    s.mTransientState = mTransientState.Get();
    s.mDepth = mDepth.Get();
    s.mHold = mHold.Get();
    s.mBriskAmpRatioState = mBriskAmpRatioState.Get();
    s.mBriskAmpAttack = mBriskAmpAttack.Get();
    s.mBriskAmpRelease = mBriskAmpRelease.Get();
    s.mABState = mABState.Get();
    s.mInGain = mInGain.Get();
    s.mOutGain = mOutGain.Get();
    s.mPedaloDetector = mPedaloDetector.Get() != 0;
    s.mPedaloInGain = mPedaloInGain.Get();
    s.mPedaloRelease = mPedaloRelease.Get();
    s.mEvenorR37 = mEvenorR37.Get();
    s.mEvenorLimit = mEvenorLimit.Get();
    s.mEvenorPeak = mEvenorPeak.Get();
    s.mEvenorGain = mEvenorGain.Get();
    for (UBYTE b = 0; b < kNumberOfSideChainBands; ++b)
        s.mBands[b] = GetSideChainBand(b);
    s.mSideChainBypass = mSideChainBypass.Get();
    return s;
}

// Defaults.

void cCompressor::LoadSideChainDefaults()
{
    mSideChainBypass.Set(1);
    mBandPass.Set(0);
    mBandPassFrequency.Set(kDefaultBandPassFrequency);
    for (UBYTE b = 0; b < kNumberOfSideChainBands; ++b) {
        const sCompressorDefaultBand& entry = kCompressorDefaultBands[b];
        sSideChainBand band;
        band.mQ = kCompressorSideChainQ;
        band.mType = entry.mType;
        band.mFrequency = entry.mFrequency;
        const sBiquadCoefficients flat =
            cBiquadFunctions::Bell(0.0, entry.mFlatAt, kCompressorSideChainFlatWidth, kCompressorSideChainDivisor,
                                   kCompressorSamplePeriod);
        band.mWords[0] = CompressorCoefficientWord(flat.mB0);
        band.mWords[1] = CompressorCoefficientWord(flat.mB1);
        band.mWords[2] = CompressorCoefficientWord(flat.mB2);
        band.mWords[3] = CompressorCoefficientWord(flat.mMinusA1);
        band.mWords[4] = CompressorCoefficientWord(flat.mMinusA2);
        mBands[b].Set(band);
    }
}

void cCompressor::LoadDefaults()
{
    mChanged = true;
    mModel.Set(COMPRESS_MANUAL_RMS);
    mThreshold.Set(0);
    mKnee.Set(0);
    mRatio.Set(kDefaultRatio);
    mAttack.Set(kCompressorDefaultAttack);
    mRelease.Set(kCompressorDefaultRelease);
    mMakeup.Set(0);
    mEnable.Set(0);
    mAttackState.Set(0);
    mRecoveryState.Set(0);
    mBurnState.Set(0);
    mTransientState.Set(0);
    mDepth.Set(0);
    mHold.Set(kCompressorDefaultHold);
    mBriskAmpRatioState.Set(0);
    mBriskAmpAttack.Set(kCompressorDefaultBriskAmpAttack);
    mBriskAmpRelease.Set(kCompressorDefaultBriskAmpRelease);
    mABState.Set(0);
    mInGain.Set(0);
    mOutGain.Set(0);
    mPedaloDetector.Set(0);
    mPedaloInGain.Set(0);
    mPedaloRelease.Set(kCompressorDefaultPedaloRelease);
    mEvenorR37.Set(0);
    mEvenorLimit.Set(0);
    mEvenorPeak.Set(0);
    mEvenorGain.Set(0);
    mWet.Set(0);
    mDry.Set(GAIN_OFF);
    mParallel.Set(0);
    LoadSideChainDefaults();
    UpdateComp();
    UpdateFrontEnd();
}

void cCompressor::LoadDefaultsByCurrentType()
{
    const ULONG model = mModel.Get();
    if (model >= kNumberOfModels) {
        DebugErrTrace(TRACE_HERE, "Unhandled Comp Type: %d", int(model));
        LoadDefaults();
        return;
    }
    mChanged = true;
    const sCompressorModelDefaults& defaults = kCompressorModelDefaults[model];
    mEnable.Set(0);
    mMakeup.Set(0);
    mWet.Set(0);
    mDry.Set(GAIN_OFF);
    mParallel.Set(0);
    mKnee.Set(defaults.mKnee ? 1 : 0);
    mThreshold.Set(defaults.mThreshold);
    mAttack.Set(defaults.mAttackSeconds > 0.0 ? FixedTime(defaults.mAttackSeconds) : defaults.mAttack);
    mRelease.Set(defaults.mReleaseSeconds > 0.0 ? FixedTime(defaults.mReleaseSeconds) : defaults.mRelease);
    mRatio.Set(defaults.mRatio);
    mAttackState.Set(0);
    mRecoveryState.Set(model == COMPRESS_GLINT ? 1 : 0);
    mBurnState.Set(0);
    mTransientState.Set(model == COMPRESS_GLINT ? 1 : 0);
    mDepth.Set(model == COMPRESS_DUCKER ? 5120 : 0);
    mHold.Set(model == COMPRESS_DUCKER ? 31367 : kCompressorDefaultHold);
    const bool briskAmp = model == COMPRESS_BRISK_LIMITER;
    mBriskAmpRatioState.Set(briskAmp ? 1 : 0);
    mBriskAmpAttack.Set(briskAmp ? 48238 : kCompressorDefaultBriskAmpAttack);
    mBriskAmpRelease.Set(briskAmp ? 33375 : kCompressorDefaultBriskAmpRelease);
    mABState.Set(briskAmp ? 1 : 0);
    mInGain.Set(0);
    mOutGain.Set(0);
    mPedaloDetector.Set(0);
    const bool pedalo = model == COMPRESS_VIGROM;
    mPedaloInGain.Set(pedalo ? -2560 : 0);
    mPedaloRelease.Set(pedalo ? 32160 : kCompressorDefaultPedaloRelease);
    if (model == COMPRESS_EVENOR) {
        mEvenorR37.Set(0);
        mEvenorLimit.Set(0);
        mEvenorPeak.Set(0);
        mEvenorGain.Set(0);
    }
    LoadSideChainDefaults();
    UpdateComp();
    UpdateFrontEnd();
}

void cCompressor::Reset()
{
    LoadDefaults();
}

void cCompressor::UpdateComp()
{
    SetWetDry();
    SendMakeupGain();
    SendRatio();
    mDriver.ChangeKnee(GetKnee());
    SendThreshold();
    SetAutoAttackReleaseHoldAndDelay();
    SendInGain();
    for (UBYTE b = 0; b < kNumberOfSideChainBands; ++b)
        WriteBandToDriver(b);
}

// Informing.

void cCompressor::InformGain(UWORD method, GAIN gain)
{
    InformOwnUWORD(method, GainToUWORD(gain));
}

void cCompressor::FillMakeupRange(UBYTE model)
{
    mMessage.SetLength(kMakeupRangeLength);
    mMessage.SetDataBufferUWORD(GainToUWORD(LowestMakeupGain(model)), 0);
    mMessage.SetDataBufferUWORD(GainToUWORD(kHighestMakeup), 2);
    mMessage.SetDataBufferUBYTE(0, 4);
}

void cCompressor::InformMakeupRange()
{
    PrepareOwnParameterMessage(M_COMPRESSOR_MAKEUP_GAIN_RANGE, kMakeupRangeLength);
    FillMakeupRange(GetCompressType());
    InformOtherObjects(mMessage);
}

void cCompressor::UpdateNewObjectSideChainSet()
{
    mMessage.SetLength(kSideChainSetLength);
    for (UBYTE b = 0; b < kNumberOfSideChainBands; ++b)
        WriteBandRecord(mMessage, kBandRecordLength * b, GetSideChainBand(b));
    mMessage.SetDataBufferUBYTE(mSideChainBypass.Get(), 58);
    mMessage.SetDataBufferUBYTE(mBandPass.Get(), 59);
    mMessage.SetDataBufferUWORD(mBandPassFrequency.Get(), 60);
}

void cCompressor::InformSideChain()
{
    InformOwnUBYTE(M_COMPRESSOR_SIDE_CHAIN_BAND_PASS, mBandPass.Get());
    InformOwnUWORD(M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ, mBandPassFrequency.Get());
    InformOwnUBYTE(M_COMPRESSOR_SIDE_CHAIN_BYPASS, mSideChainBypass.Get());
    PrepareOwnParameterMessage(M_COMPRESSOR_SIDE_CHAIN_ALL_SET, kSideChainSetLength);
    UpdateNewObjectSideChainSet();
    InformOtherObjects(mMessage);
}

// The model-dependent values after the model itself, in the order the front ends expect them.
void cCompressor::InformModelValues()
{
    InformOwnUWORD(M_COMPRESSOR_RATIO, mRatio.Get());
    InformOwnUWORD(M_COMPRESSOR_RELEASE, mRelease.Get());
    InformOwnUWORD(M_COMPRESSOR_ATTACK, mAttack.Get());
    InformModelSettings();
}

// What follows ratio, attack and release whenever the model's values are told.
void cCompressor::InformModelSettings()
{
    InformOwnUBYTE(M_COMPRESSOR_ATTACK_STATE, mAttackState.Get());
    InformOwnUBYTE(M_COMPRESSOR_RECOVERY_STATE, mRecoveryState.Get());
    InformOwnUBYTE(M_COMPRESSOR_BURN_STATE, mBurnState.Get());
    InformOwnUBYTE(M_COMPRESSOR_TRANSIENT_STATE, mTransientState.Get());
    InformGain(M_COMPRESSOR_DEPTH, mDepth.Get());
    InformOwnUWORD(M_COMPRESSOR_HOLD, mHold.Get());
    InformMakeupRange();
    InformGain(M_COMPRESSOR_MAKEUP_GAIN, mMakeup.Get());
    InformOwnUBYTE(M_COMPRESSOR_BRK_RATIO, mBriskAmpRatioState.Get());
    InformOwnUWORD(M_COMPRESSOR_BRK_ATTACK, mBriskAmpAttack.Get());
    InformOwnUWORD(M_COMPRESSOR_BRK_RELEASE, mBriskAmpRelease.Get());
    InformOwnUBYTE(M_COMPRESSOR_BRK_AB_STATE, mABState.Get());
    InformGain(M_COMPRESSOR_IN_GAIN, mInGain.Get());
    InformGain(M_COMPRESSOR_OUT_GAIN, mOutGain.Get());
    InformOwnUBYTE(M_COMPRESSOR_PEDALO_DETECTOR, mPedaloDetector.Get() != 0 ? 1 : 0);
    InformGain(M_COMPRESSOR_PEDALO_IN_GAIN, mPedaloInGain.Get());
    InformOwnUWORD(M_COMPRESSOR_PEDALO_RELEASE, mPedaloRelease.Get());
    InformOwnUWORD(M_COMPRESSOR_EVENOR_R37, mEvenorR37.Get());
    InformOwnUBYTE(M_COMPRESSOR_EVENOR_LIMIT, mEvenorLimit.Get());
    InformOwnUWORD(M_COMPRESSOR_EVENOR_PEAK, mEvenorPeak.Get());
    InformOwnUWORD(M_COMPRESSOR_EVENOR_GAIN, mEvenorGain.Get());
}

void cCompressor::UpdateFrontEnd()
{
    InformOwnUBYTE(M_COMPRESSOR_TYPE, GetCompressType());
    InformGain(M_COMPRESSOR_THRESHOLD, mThreshold.Get());
    InformOwnUBYTE(M_COMPRESSOR_KNEE, GetKnee() ? 1 : 0);
    InformOwnUWORD(M_COMPRESSOR_RATIO, mRatio.Get());
    InformOwnUWORD(M_COMPRESSOR_ATTACK, mAttack.Get());
    InformOwnUWORD(M_COMPRESSOR_RELEASE, mRelease.Get());
    InformModelSettings();
    InformOwnUBYTE(M_COMPRESSOR_ENABLE, GetEnable() ? 1 : 0);
    InformGain(M_COMPRESSOR_WET_GAIN, mWet.Get());
    InformGain(M_COMPRESSOR_UNPROCESSED_GAIN, mDry.Get());
    InformOwnUBYTE(M_COMPRESSOR_PARALLEL, mParallel.Get() != 0 ? 1 : 0);
    InformSideChain();
}

// Parameter messages.

// A model-dependent message is taken only while its model is held; for another model it is
// dropped quietly, for a model beyond the last with a trace.
bool cCompressor::TakesModelMessage(UWORD method) const
{
    unsigned models = 0;
    switch (method) {
    case M_COMPRESSOR_ATTACK:
    case M_COMPRESSOR_RELEASE:
        models = CompressorModels({COMPRESS_MANUAL_PEAK, COMPRESS_MANUAL_RMS, COMPRESS_DUCKER});
        break;
    case M_COMPRESSOR_ATTACK_STATE:
    case M_COMPRESSOR_RECOVERY_STATE:
    case M_COMPRESSOR_BURN_STATE:
    case M_COMPRESSOR_TRANSIENT_STATE:
        models = CompressorModels({COMPRESS_GLINT});
        break;
    case M_COMPRESSOR_DEPTH:
    case M_COMPRESSOR_HOLD:
        models = CompressorModels({COMPRESS_DUCKER});
        break;
    case M_COMPRESSOR_BRK_RATIO:
    case M_COMPRESSOR_BRK_ATTACK:
    case M_COMPRESSOR_BRK_RELEASE:
    case M_COMPRESSOR_BRK_AB_STATE:
    case M_COMPRESSOR_IN_GAIN:
    case M_COMPRESSOR_OUT_GAIN:
        models = CompressorModels({COMPRESS_BRISK_LIMITER});
        break;
    case M_COMPRESSOR_PEDALO_DETECTOR:
    case M_COMPRESSOR_PEDALO_IN_GAIN:
    case M_COMPRESSOR_PEDALO_RELEASE:
        models = CompressorModels({COMPRESS_VIGROM});
        break;
    case M_COMPRESSOR_EVENOR_R37:
    case M_COMPRESSOR_EVENOR_LIMIT:
    case M_COMPRESSOR_EVENOR_PEAK:
    case M_COMPRESSOR_EVENOR_GAIN:
        models = CompressorModels({COMPRESS_EVENOR});
        break;
    default:
        return true;
    }
    const ULONG model = mModel.Get();
    if (model >= kNumberOfModels) {
        DebugErrTrace(TRACE_HERE, "mCompressType out of range = %d", int(model));
        return false;
    }
    return (models & (1u << model)) != 0;
}

void cCompressor::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (!IsOwnParameter(method)) {
        if (!HandleStoreRequest(message))
            cNetObject::EntrypointMessage(message);
        return;
    }
    switch (method) {
    case M_COMPRESSOR_MAKEUP_GAIN_RANGE:
        InformOtherObjects(message);
        return;
    case M_COMPRESSOR_TYPE:
        SetCompressType(message);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_ALL_SET:
        SetAllSideChainBands(message);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_SET:
        SetSideChainBand(message);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_PASS:
        SetSideChainBandPass(message);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ:
        SetSideChainBandPassFreq(message);
        return;
    default:
        break;
    }
    if (!TakesModelMessage(method))
        return;
    SetParameter(message);
}

void cCompressor::SetParameter(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    bool oneByte = false;
    switch (method) {
    case M_COMPRESSOR_KNEE:
    case M_COMPRESSOR_ENABLE:
    case M_COMPRESSOR_ATTACK_STATE:
    case M_COMPRESSOR_RECOVERY_STATE:
    case M_COMPRESSOR_BURN_STATE:
    case M_COMPRESSOR_TRANSIENT_STATE:
    case M_COMPRESSOR_BRK_RATIO:
    case M_COMPRESSOR_BRK_AB_STATE:
    case M_COMPRESSOR_PEDALO_DETECTOR:
    case M_COMPRESSOR_EVENOR_LIMIT:
    case M_COMPRESSOR_PARALLEL:
    case M_COMPRESSOR_SIDE_CHAIN_BYPASS:
        oneByte = true;
        break;
    default:
        break;
    }
    if (!CheckParameterPayloadLength(*this, message, oneByte ? 1 : 2))
        return;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    const UWORD word = oneByte ? 0 : message.GetDataBufferUWORD(0);
    switch (method) {
    case M_COMPRESSOR_KNEE:
        SetKnee(message);
        return;
    case M_COMPRESSOR_MAKEUP_GAIN:
        SetMakeupGain(message);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_BYPASS:
        SetSideChainBypassed(message);
        return;
    case M_COMPRESSOR_RATIO:
        // An index outside the tables would index past them wherever it is shown or applied.
        if (word > cCompressorDriver::kHighestRatio) {
            DebugErrTrace(TRACE_HERE, "Compressor ratio out of range = %d", int(word));
            return;
        }
        break;
    case M_COMPRESSOR_EVENOR_PEAK:
    case M_COMPRESSOR_EVENOR_GAIN:
        if (word > kHighestEvenorIndex) {
            DebugErrTrace(TRACE_HERE, "Evenor index out of range = %d", int(word));
            return;
        }
        break;
    default:
        break;
    }
    mChanged = true;
    switch (method) {
    case M_COMPRESSOR_THRESHOLD:
        SetThreshold(word);
        break;
    case M_COMPRESSOR_RATIO:
        SetRatio(word);
        break;
    case M_COMPRESSOR_ATTACK:
        SetAttack(word);
        break;
    case M_COMPRESSOR_RELEASE:
        SetRelease(word);
        break;
    case M_COMPRESSOR_ENABLE:
        SetEnable(byte);
        break;
    case M_COMPRESSOR_WET_GAIN:
        SetWetGain(word);
        break;
    case M_COMPRESSOR_UNPROCESSED_GAIN:
        SetDryGain(word);
        break;
    case M_COMPRESSOR_PARALLEL:
        SetParallel(byte);
        break;
    case M_COMPRESSOR_ATTACK_STATE:
        SetAttackState(byte);
        break;
    case M_COMPRESSOR_RECOVERY_STATE:
        SetRecoveryState(byte);
        break;
    case M_COMPRESSOR_BURN_STATE:
        SetBurnState(byte);
        break;
    case M_COMPRESSOR_TRANSIENT_STATE:
        SetTransientState(byte);
        break;
    case M_COMPRESSOR_DEPTH:
        SetDepth(word);
        break;
    case M_COMPRESSOR_HOLD:
        SetHold(word);
        break;
    case M_COMPRESSOR_BRK_RATIO:
        SetBriskAmpRatioState(byte);
        break;
    case M_COMPRESSOR_BRK_AB_STATE:
        SetBriskAmpABState(byte);
        break;
    case M_COMPRESSOR_BRK_ATTACK:
        SetBriskAmpAttack(word);
        break;
    case M_COMPRESSOR_BRK_RELEASE:
        SetBriskAmpRelease(word);
        break;
    case M_COMPRESSOR_IN_GAIN:
        SetInGain(word);
        break;
    case M_COMPRESSOR_OUT_GAIN:
        SetOutGain(word);
        break;
    case M_COMPRESSOR_PEDALO_DETECTOR:
        SetPedaloDetector(byte);
        break;
    case M_COMPRESSOR_PEDALO_IN_GAIN:
        SetPedaloInGain(word);
        break;
    case M_COMPRESSOR_PEDALO_RELEASE:
        SetPedaloRelease(word);
        break;
    case M_COMPRESSOR_EVENOR_R37:
        SetEvenorR37(word);
        break;
    case M_COMPRESSOR_EVENOR_LIMIT:
        SetEvenorLimit(byte);
        break;
    case M_COMPRESSOR_EVENOR_PEAK:
        SetEvenorPeak(word);
        break;
    case M_COMPRESSOR_EVENOR_GAIN:
        SetEvenorGain(word);
        break;
    default:
        return;
    }
    InformOtherObjects(message);
}

void cCompressor::SetThreshold(UWORD value)
{
    mThreshold.Set(UWORDToGain(value));
    SendThreshold();
}

void cCompressor::SetRatio(UWORD value)
{
    mRatio.Set(value);
    SendRatio();
}

void cCompressor::SetAttack(UWORD value)
{
    mAttack.Set(value);
    SendExpAttack(value);
}

void cCompressor::SetEnable(UBYTE value)
{
    mEnable.Set(UBYTEToBool(value) ? 1 : 0);
    SetWetDry();
}

void cCompressor::SetWetGain(UWORD value)
{
    mWet.Set(UWORDToGain(value));
    SetWetDry();
}

void cCompressor::SetDryGain(UWORD value)
{
    mDry.Set(UWORDToGain(value));
    SetWetDry();
}

void cCompressor::SetParallel(UBYTE value)
{
    mParallel.Set(UBYTEToBool(value) ? 1 : 0);
    SetWetDry();
}

void cCompressor::SetAttackState(UBYTE value)
{
    mAttackState.Set(value);
    SendAttackState();
}

void cCompressor::SetRecoveryState(UBYTE value)
{
    mRecoveryState.Set(value);
    SendRecoveryState();
}

void cCompressor::SetBurnState(UBYTE value)
{
    mBurnState.Set(value);
    SendRecoveryState();
}

void cCompressor::SetTransientState(UBYTE value)
{
    mTransientState.Set(value);
    SendRecoveryState();
}

void cCompressor::SetDepth(UWORD value)
{
    mDepth.Set(UWORDToGain(value));
    mDriver.ChangeDuckDepth(mDepth.Get());
}

void cCompressor::SetHold(UWORD value)
{
    mHold.Set(value);
    mLastDuckHoldSamples = ConvertHoldTimeToCoeff(value);
    mDriver.ChangeDuckHold(mLastDuckHoldSamples);
}

void cCompressor::SetBriskAmpRatioState(UBYTE value)
{
    mBriskAmpRatioState.Set(value);
    SendBriskAmpRatioSettingsAndAttackRelease();
}

void cCompressor::SetBriskAmpABState(UBYTE value)
{
    mABState.Set(value);
    SendBriskAmpRatioSettingsAndAttackRelease();
}

void cCompressor::SetBriskAmpAttack(UWORD value)
{
    mBriskAmpAttack.Set(value);
    SendBriskAmpAttack();
}

void cCompressor::SetBriskAmpRelease(UWORD value)
{
    mBriskAmpRelease.Set(value);
    SendBriskAmpRelease();
}

void cCompressor::SetInGain(UWORD value)
{
    mInGain.Set(UWORDToGain(value));
    SendInGain();
}

void cCompressor::SetOutGain(UWORD value)
{
    mOutGain.Set(UWORDToGain(value));
    SendMakeupGain();
}

void cCompressor::SetPedaloDetector(UBYTE value)
{
    mPedaloDetector.Set(UBYTEToBool(value) ? 1 : 0);
    SetAutoAttackReleaseHoldAndDelay();
}

void cCompressor::SetPedaloInGain(UWORD value)
{
    mPedaloInGain.Set(UWORDToGain(value));
    SendPedaloThreshold();
    SendInGain();
}

void cCompressor::SetPedaloRelease(UWORD value)
{
    mPedaloRelease.Set(value);
    mDriver.ChangeExpRelease(0);
    mLastReleaseCoefficient = ConvertTimeToLinReleaseCoeff(value);
    mDriver.ChangeLinRelease(mLastReleaseCoefficient);
}

void cCompressor::SetEvenorR37(UWORD value)
{
    mEvenorR37.Set(value);
}

void cCompressor::SetEvenorLimit(UBYTE value)
{
    mEvenorLimit.Set(value);
    ProcessEvenorPeak();
}

void cCompressor::SetEvenorPeak(UWORD value)
{
    mEvenorPeak.Set(value);
    ProcessEvenorPeak();
}

void cCompressor::SetEvenorGain(UWORD value)
{
    mEvenorGain.Set(value);
    SendMakeupGain();
}

// Relayed only, like the band-pass frequency: the side chain has no band-pass mode of its own.
void cCompressor::SetSideChainBandPass(cKVNetMessage& message)
{
    mChanged = true;
    InformOtherObjects(message);
}

void cCompressor::SetSideChainBandPassFreq(cKVNetMessage& message)
{
    mChanged = true;
    InformOtherObjects(message);
}

void cCompressor::SetRelease(UWORD release)
{
    mRelease.Set(release);
    if (GetCompressType() == COMPRESS_MANUAL_PEAK) {
        mLastReleaseCoefficient = ConvertTimeToLinReleaseCoeff(release);
        mDriver.ChangeLinRelease(mLastReleaseCoefficient);
        mDriver.ChangeExpRelease(0);
        return;
    }
    mLastReleaseCoefficient = ConvertTimeToExpCoeff(release);
    mDriver.ChangeExpRelease(mLastReleaseCoefficient);
    mDriver.ChangeLinRelease(0);
}

void cCompressor::SetKnee(cKVNetMessage& message)
{
    mChanged = true;
    const bool wanted = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const ULONG model = mModel.Get();
    const bool soft = wanted && (model <= COMPRESS_FERRIN || model >= kNumberOfModels);
    mKnee.Set(soft ? 1 : 0);
    mDriver.ChangeKnee(soft);
    InformOtherObjects(message);
}

void cCompressor::SetMakeupGain(cKVNetMessage& message)
{
    mChanged = true;
    const GAIN wanted = UWORDToGain(message.GetDataBufferUWORD(0));
    const GAIN held = ClampMakeupGain(GetCompressType(), wanted);
    mMakeup.Set(held);
    if (held != wanted)
        InformGain(M_COMPRESSOR_MAKEUP_GAIN, held);
    else
        InformOtherObjects(message);
    SendMakeupGain();
}

void cCompressor::StoreSideChainBypass(UBYTE bypass)
{
    mSideChainBypass.Set(bypass == 0 && GetCompressType() == COMPRESS_BRISK_LIMITER ? 1 : bypass);
}

void cCompressor::SetSideChainBypassed(cKVNetMessage& message)
{
    mChanged = true;
    const UBYTE wanted = message.GetDataBufferUBYTE(0);
    StoreSideChainBypass(wanted);
    // The BriskAmp takes no side chain: every front end, the sender too, learns it stays bypassed.
    if (mSideChainBypass.Get() != wanted)
        InformOwnUBYTE(M_COMPRESSOR_SIDE_CHAIN_BYPASS, mSideChainBypass.Get());
    else
        InformOtherObjects(message);
}

void cCompressor::SetAllSideChainBands(cKVNetMessage& message)
{
    mChanged = true;
    if (!CheckParameterPayloadLength(*this, message, kSideChainSetReadLength))
        return;
    for (UBYTE b = 0; b < kNumberOfSideChainBands; ++b) {
        mBands[b].Set(ReadBandRecord(message, kBandRecordLength * b));
        WriteBandToDriver(b);
    }
    StoreSideChainBypass(message.GetDataBufferUBYTE(58));
    InformOtherObjects(message);
}

void cCompressor::SetSideChainBand(cKVNetMessage& message)
{
    mChanged = true;
    if (!CheckParameterPayloadLength(*this, message, kBandSetReadLength))
        return;
    const UBYTE band = message.GetDataBufferUBYTE(0);
    // A band the side chain does not have is not relayed either, so no linked object is sent a
    // band number past its own two.
    if (band >= kNumberOfSideChainBands) {
        DebugErrTrace(TRACE_HERE, "Compressor SC Band number out-of-range = %d", int(band));
        return;
    }
    mBands[band].Set(ReadBandRecord(message, 1));
    WriteBandToDriver(band);
    InformOtherObjects(message);
}

void cCompressor::SetCompressType(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    // A model no front end offers is kept as it came; every model-dependent write then reports
    // it and does nothing, as it does for such a model from a scene record.
    const UBYTE model = message.GetDataBufferUBYTE(0);
    // A front end sends the model alone; the unit's own report after a record adds a 1, and
    // then the front ends have already been told everything else.
    const bool announce = message.GetLength() == 1;
    const ULONG oldModel = mModel.Get();
    mChanged = true;
    mModel.Set(model);
    if (announce)
        InformMakeupRange();
    const GAIN makeup = ClampMakeupGain(model, mMakeup.Get());
    if (makeup != mMakeup.Get()) {
        mMakeup.Set(makeup);
        SendMakeupGain();
        if (announce)
            InformGain(M_COMPRESSOR_MAKEUP_GAIN, makeup);
    }
    if (model >= COMPRESS_FERRIN_VU && model <= COMPRESS_EVENOR && GetKnee()) {
        mKnee.Set(0);
        if (announce)
            InformOwnUBYTE(M_COMPRESSOR_KNEE, 0);
        mDriver.ChangeKnee(false);
    }
    SendRatio();
    SetAutoAttackReleaseHoldAndDelay();
    if (oldModel == COMPRESS_BRISK_LIMITER)
        SendThreshold();
    if (model == COMPRESS_BRISK_LIMITER || model == COMPRESS_VIGROM)
        SendInGain();
    else if (oldModel == COMPRESS_BRISK_LIMITER || oldModel == COMPRESS_VIGROM)
        mDriver.ChangeInGain(0);
    if (oldModel == COMPRESS_BRISK_LIMITER || oldModel == COMPRESS_EVENOR || model == COMPRESS_BRISK_LIMITER || model == COMPRESS_EVENOR)
        SendMakeupGain();
    if (model == COMPRESS_FERRIN || model == COMPRESS_FERRIN_VU) {
        InformOwnUWORD(M_COMPRESSOR_ATTACK, mAttack.Get());
        InformOwnUWORD(M_COMPRESSOR_RELEASE, mRelease.Get());
    }
    InformOtherObjects(message);
}

// Scene records.

void cCompressor::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    UWORD length = 0;
    switch (version) {
    case 1:
        length = kVersion1RecordLength;
        break;
    case 2:
        length = kVersion2RecordLength;
        break;
    case 3:
    case kStatusRecordVersion:
        length = kStatusRecordLength;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers: %d", int(version));
        return;
    }
    if (!ReadRecordOfLength(message, version, length))
        return;
    sSettings s;
    s.mModel = message.GetDataBufferUBYTE(1);
    // A model no front end offers is taken as recorded, without normalising its values.
    if (s.mModel >= kNumberOfModels)
        DebugErrTrace(TRACE_HERE, "Unhandled Type: %d", int(s.mModel));
    s.mEnable = message.GetDataBufferUBYTE(2) != 0;
    s.mWet = message.GetDataBufferSWORD(3);
    s.mDry = message.GetDataBufferSWORD(5);
    s.mParallel = message.GetDataBufferUBYTE(7) != 0;
    s.mThreshold = message.GetDataBufferSWORD(8);
    s.mAttack = message.GetDataBufferUWORD(10);
    s.mRelease = message.GetDataBufferUWORD(12);
    s.mRatio = message.GetDataBufferUWORD(14);
    s.mMakeup = message.GetDataBufferSWORD(16);
    s.mKnee = message.GetDataBufferUBYTE(18) != 0;
    s.mAttackState = message.GetDataBufferUBYTE(19);
    s.mRecoveryState = message.GetDataBufferUBYTE(20);
    s.mBurnState = message.GetDataBufferUBYTE(21);
    s.mTransientState = message.GetDataBufferUBYTE(22);
    s.mDepth = 0;
    s.mHold = kCompressorDefaultHold;
    s.mBriskAmpAttack = kCompressorDefaultBriskAmpAttack;
    s.mBriskAmpRelease = kCompressorDefaultBriskAmpRelease;
    s.mPedaloRelease = kCompressorDefaultPedaloRelease;
    int bands = 23;
    if (version >= 2) {
        s.mDepth = message.GetDataBufferSWORD(23);
        s.mHold = message.GetDataBufferUWORD(25);
        s.mBriskAmpRatioState = message.GetDataBufferUBYTE(27);
        s.mBriskAmpAttack = message.GetDataBufferUWORD(28);
        s.mBriskAmpRelease = message.GetDataBufferUWORD(30);
        s.mABState = message.GetDataBufferUBYTE(32);
        s.mInGain = message.GetDataBufferSWORD(33);
        s.mOutGain = message.GetDataBufferSWORD(35);
        bands = 37;
    }
    if (version >= 3) {
        s.mPedaloDetector = message.GetDataBufferUBYTE(37) != 0;
        s.mPedaloInGain = message.GetDataBufferSWORD(38);
        s.mPedaloRelease = message.GetDataBufferUWORD(40);
        bands = 42;
    }
    for (UBYTE b = 0; b < kNumberOfSideChainBands; ++b) {
        s.mBands[b] = ReadBandRecord(message, bands + kBandRecordLength * b);
        if (version < kStatusRecordVersion)
            s.mBands[b].mType = kCompressorDefaultBands[b].mType;
    }
    s.mSideChainBypass = message.GetDataBufferUBYTE(bands + kBandRecordLength * kNumberOfSideChainBands);
    ApplyRecord(s);
}

void cCompressor::ApplyRecord(sSettings s)
{
    const UBYTE model = s.mModel;
    if (s.mSideChainBypass == 0 && model == COMPRESS_BRISK_LIMITER)
        s.mSideChainBypass = 1;

    // Every value the record's model does not use takes its neutral value; a model beyond
    // the known ones is taken as it stands.
    if (model < kNumberOfModels) {
        const bool timed =
            (CompressorModels({COMPRESS_MANUAL_PEAK, COMPRESS_MANUAL_RMS, COMPRESS_DUCKER, COMPRESS_VIGROM}) & (1u << model)) != 0;
        if (model == COMPRESS_BRISK_LIMITER)
            s.mThreshold = kCompressorRecordThreshold;
        if (!timed) {
            switch (model) {
            case COMPRESS_FERRIN:
                s.mAttack = FixedTime(0.0015);
                s.mRelease = FixedTime(0.130);
                break;
            case COMPRESS_FERRIN_VU:
                s.mAttack = FixedTime(0.0005);
                s.mRelease = FixedTime(0.080);
                break;
            case COMPRESS_BRISK_LIMITER:
                s.mAttack = kCompressorBriskAmpAttack;
                s.mRelease = kCompressorBriskAmpRelease;
                break;
            default:
                s.mAttack = kCompressorDefaultAttack;
                s.mRelease = kCompressorDefaultRelease;
                break;
            }
        }
        if (model == COMPRESS_BRISK_LIMITER)
            s.mRatio = kDefaultRatio;
        else if (model == COMPRESS_EVENOR)
            s.mRatio = kCompressorEvenorRatio;
        if (model == COMPRESS_DUCKER || model == COMPRESS_BRISK_LIMITER)
            s.mMakeup = 0;
        if (model > COMPRESS_FERRIN)
            s.mKnee = false;
        if (model != COMPRESS_GLINT)
            s.mAttackState = s.mRecoveryState = s.mBurnState = s.mTransientState = 0;
        if (model != COMPRESS_DUCKER) {
            s.mDepth = 0;
            s.mHold = kCompressorDefaultHold;
        }
        if (model != COMPRESS_BRISK_LIMITER) {
            s.mBriskAmpRatioState = s.mABState = 0;
            s.mInGain = s.mOutGain = 0;
            s.mBriskAmpAttack = kCompressorDefaultBriskAmpAttack;
            s.mBriskAmpRelease = kCompressorDefaultBriskAmpRelease;
        }
        if (model != COMPRESS_VIGROM) {
            s.mPedaloDetector = false;
            s.mPedaloInGain = 0;
            s.mPedaloRelease = kCompressorDefaultPedaloRelease;
        }
    }
    if (s.mRatio > cCompressorDriver::kHighestRatio)
        s.mRatio = kDefaultRatio;
    s.mMakeup = ClampMakeupGain(model, s.mMakeup);

    const sSettings held = GetSettings();
    const UBYTE oldModel = held.mModel;

    if (s.mEnable != held.mEnable || s.mWet != held.mWet || s.mDry != held.mDry || s.mParallel != held.mParallel) {
        mEnable.Set(s.mEnable ? 1 : 0);
        mWet.Set(s.mWet);
        mDry.Set(s.mDry);
        mParallel.Set(s.mParallel ? 1 : 0);
        SetWetDry();
        InformOwnUBYTE(M_COMPRESSOR_ENABLE, s.mEnable ? 1 : 0);
        InformGain(M_COMPRESSOR_WET_GAIN, s.mWet);
        InformGain(M_COMPRESSOR_UNPROCESSED_GAIN, s.mDry);
        InformOwnUBYTE(M_COMPRESSOR_PARALLEL, s.mParallel ? 1 : 0);
    }

    // The record carries no Evenor settings, so they stay as they are: bringing them back as 0
    // would drop an Evenor's makeup to -40 dB on every recall and lose the person's settings.
    s.mEvenorR37 = held.mEvenorR37;
    s.mEvenorLimit = held.mEvenorLimit;
    s.mEvenorPeak = held.mEvenorPeak;
    s.mEvenorGain = held.mEvenorGain;
    const bool modelValuesEqual = s.mModel == held.mModel && s.mAttack == held.mAttack
        && s.mRelease == held.mRelease && s.mRatio == held.mRatio && s.mMakeup == held.mMakeup
        && s.mAttackState == held.mAttackState && s.mRecoveryState == held.mRecoveryState
        && s.mBurnState == held.mBurnState && s.mTransientState == held.mTransientState && s.mDepth == held.mDepth
        && s.mHold == held.mHold && s.mBriskAmpRatioState == held.mBriskAmpRatioState
        && s.mBriskAmpAttack == held.mBriskAmpAttack && s.mBriskAmpRelease == held.mBriskAmpRelease
        && s.mABState == held.mABState && s.mInGain == held.mInGain && s.mOutGain == held.mOutGain
        && s.mPedaloDetector == held.mPedaloDetector && s.mPedaloInGain == held.mPedaloInGain
        && s.mPedaloRelease == held.mPedaloRelease && s.mEvenorR37 == held.mEvenorR37
        && s.mEvenorLimit == held.mEvenorLimit && s.mEvenorPeak == held.mEvenorPeak
        && s.mEvenorGain == held.mEvenorGain;
    if (modelValuesEqual) {
        InformMakeupRange();
    } else {
        mModel.Set(s.mModel);
        mAttack.Set(s.mAttack);
        mRelease.Set(s.mRelease);
        mRatio.Set(s.mRatio);
        mMakeup.Set(s.mMakeup);
        mAttackState.Set(s.mAttackState);
        mRecoveryState.Set(s.mRecoveryState);
        mBurnState.Set(s.mBurnState);
        mTransientState.Set(s.mTransientState);
        mDepth.Set(s.mDepth);
        mHold.Set(s.mHold);
        mBriskAmpRatioState.Set(s.mBriskAmpRatioState);
        mBriskAmpAttack.Set(s.mBriskAmpAttack);
        mBriskAmpRelease.Set(s.mBriskAmpRelease);
        mABState.Set(s.mABState);
        mInGain.Set(s.mInGain);
        mOutGain.Set(s.mOutGain);
        mPedaloDetector.Set(s.mPedaloDetector ? 1 : 0);
        mPedaloInGain.Set(s.mPedaloInGain);
        mPedaloRelease.Set(s.mPedaloRelease);
        mEvenorR37.Set(s.mEvenorR37);
        mEvenorLimit.Set(s.mEvenorLimit);
        mEvenorPeak.Set(s.mEvenorPeak);
        mEvenorGain.Set(s.mEvenorGain);
        SendRatio();
        SetAutoAttackReleaseHoldAndDelay();
        SendInGain();
        SendMakeupGain();
        PrepareOwnParameterMessage(M_COMPRESSOR_TYPE, 2);
        mMessage.SetDataBufferUBYTE(model, 0);
        mMessage.SetDataBufferUBYTE(1, 1);
        InformOtherObjects(mMessage);
        InformModelValues();
    }

    if (s.mThreshold != held.mThreshold || (oldModel == COMPRESS_BRISK_LIMITER && model != COMPRESS_BRISK_LIMITER)) {
        mThreshold.Set(s.mThreshold);
        SendThreshold();
        InformGain(M_COMPRESSOR_THRESHOLD, s.mThreshold);
    }
    if (s.mKnee != held.mKnee) {
        mKnee.Set(s.mKnee ? 1 : 0);
        mDriver.ChangeKnee(s.mKnee);
        InformOwnUBYTE(M_COMPRESSOR_KNEE, s.mKnee ? 1 : 0);
    }

    bool sideChainChanged = false;
    for (UBYTE b = 0; b < kNumberOfSideChainBands; ++b) {
        const sSideChainBand& incoming = s.mBands[b];
        const sSideChainBand& current = held.mBands[b];
        const bool wordsChanged = !incoming.HasSameWords(current);
        const bool settingsChanged = !incoming.HasSameSettings(current);
        if (wordsChanged || settingsChanged)
            mBands[b].Set(incoming);
        if (wordsChanged)
            WriteBandToDriver(b);
        sideChainChanged = sideChainChanged || wordsChanged || settingsChanged;
    }
    if (s.mSideChainBypass != held.mSideChainBypass) {
        mSideChainBypass.Set(s.mSideChainBypass);
        sideChainChanged = true;
    }
    if (sideChainChanged)
        InformSideChain();
    mChanged = true;
}

void cCompressor::GetStatus(const cKVNetMessage& request)
{
    const sSettings s = GetSettings();
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferUBYTE(s.mModel, 1);
    mMessage.SetDataBufferUBYTE(s.mEnable ? 1 : 0, 2);
    mMessage.SetDataBufferSWORD(s.mWet, 3);
    mMessage.SetDataBufferSWORD(s.mDry, 5);
    mMessage.SetDataBufferUBYTE(s.mParallel ? 1 : 0, 7);
    mMessage.SetDataBufferSWORD(s.mThreshold, 8);
    mMessage.SetDataBufferUWORD(s.mAttack, 10);
    mMessage.SetDataBufferUWORD(s.mRelease, 12);
    mMessage.SetDataBufferUWORD(s.mRatio, 14);
    mMessage.SetDataBufferSWORD(s.mMakeup, 16);
    mMessage.SetDataBufferUBYTE(s.mKnee ? 1 : 0, 18);
    mMessage.SetDataBufferUBYTE(s.mAttackState, 19);
    mMessage.SetDataBufferUBYTE(s.mRecoveryState, 20);
    mMessage.SetDataBufferUBYTE(s.mBurnState, 21);
    mMessage.SetDataBufferUBYTE(s.mTransientState, 22);
    mMessage.SetDataBufferSWORD(s.mDepth, 23);
    mMessage.SetDataBufferUWORD(s.mHold, 25);
    mMessage.SetDataBufferUBYTE(s.mBriskAmpRatioState, 27);
    mMessage.SetDataBufferUWORD(s.mBriskAmpAttack, 28);
    mMessage.SetDataBufferUWORD(s.mBriskAmpRelease, 30);
    mMessage.SetDataBufferUBYTE(s.mABState, 32);
    mMessage.SetDataBufferSWORD(s.mInGain, 33);
    mMessage.SetDataBufferSWORD(s.mOutGain, 35);
    mMessage.SetDataBufferUBYTE(s.mPedaloDetector ? 1 : 0, 37);
    mMessage.SetDataBufferSWORD(s.mPedaloInGain, 38);
    mMessage.SetDataBufferUWORD(s.mPedaloRelease, 40);
    for (UBYTE b = 0; b < kNumberOfSideChainBands; ++b)
        WriteBandRecord(mMessage, 42 + kBandRecordLength * b, s.mBands[b]);
    mMessage.SetDataBufferUBYTE(s.mSideChainBypass, 100);
    ReplyOK(request);
}

void cCompressor::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod >= PARAMETER_BASE && !IsOwnParameter(sourceMethod)) {
        DebugErrTrace(TRACE_HERE, "UpdateNewObject method undefined");
        return;
    }
    UBYTE byte = 0;
    UWORD word = 0;
    bool oneByte = true;
    switch (sourceMethod) {
    case M_COMPRESSOR_SIDE_CHAIN_BAND_SET:
        DebugErrTrace(TRACE_HERE, "M_COMPRESSOR_SIDE_CHAIN_BAND_SET - Cannot by read");
        return;
    case M_COMPRESSOR_MAKEUP_GAIN_RANGE:
        FillMakeupRange(GetCompressType());
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_ALL_SET:
        UpdateNewObjectSideChainSet();
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
        return;
    case M_COMPRESSOR_TYPE:
        byte = GetCompressType();
        break;
    case M_COMPRESSOR_KNEE:
        byte = GetKnee() ? 1 : 0;
        break;
    case M_COMPRESSOR_ENABLE:
        byte = GetEnable() ? 1 : 0;
        break;
    case M_COMPRESSOR_PARALLEL:
        byte = mParallel.Get() != 0 ? 1 : 0;
        break;
    case M_COMPRESSOR_PEDALO_DETECTOR:
        byte = mPedaloDetector.Get() != 0 ? 1 : 0;
        break;
    case M_COMPRESSOR_ATTACK_STATE:
        byte = mAttackState.Get();
        break;
    case M_COMPRESSOR_RECOVERY_STATE:
        byte = mRecoveryState.Get();
        break;
    case M_COMPRESSOR_BURN_STATE:
        byte = mBurnState.Get();
        break;
    case M_COMPRESSOR_TRANSIENT_STATE:
        byte = mTransientState.Get();
        break;
    case M_COMPRESSOR_BRK_RATIO:
        byte = mBriskAmpRatioState.Get();
        break;
    case M_COMPRESSOR_BRK_AB_STATE:
        byte = mABState.Get();
        break;
    case M_COMPRESSOR_EVENOR_LIMIT:
        byte = mEvenorLimit.Get();
        break;
    case M_COMPRESSOR_SIDE_CHAIN_BYPASS:
        byte = mSideChainBypass.Get();
        break;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_PASS:
        byte = mBandPass.Get();
        break;
    default:
        oneByte = false;
        break;
    }
    if (!oneByte) {
        switch (sourceMethod) {
        case M_COMPRESSOR_THRESHOLD:
            word = GainToUWORD(mThreshold.Get());
            break;
        case M_COMPRESSOR_RATIO:
            word = mRatio.Get();
            break;
        case M_COMPRESSOR_ATTACK:
            word = mAttack.Get();
            break;
        case M_COMPRESSOR_RELEASE:
            word = mRelease.Get();
            break;
        case M_COMPRESSOR_MAKEUP_GAIN:
            word = GainToUWORD(mMakeup.Get());
            break;
        case M_COMPRESSOR_DEPTH:
            word = GainToUWORD(mDepth.Get());
            break;
        case M_COMPRESSOR_HOLD:
            word = mHold.Get();
            break;
        case M_COMPRESSOR_BRK_ATTACK:
            word = mBriskAmpAttack.Get();
            break;
        case M_COMPRESSOR_BRK_RELEASE:
            word = mBriskAmpRelease.Get();
            break;
        case M_COMPRESSOR_IN_GAIN:
            word = GainToUWORD(mInGain.Get());
            break;
        case M_COMPRESSOR_OUT_GAIN:
            word = GainToUWORD(mOutGain.Get());
            break;
        case M_COMPRESSOR_PEDALO_IN_GAIN:
            word = GainToUWORD(mPedaloInGain.Get());
            break;
        case M_COMPRESSOR_PEDALO_RELEASE:
            word = mPedaloRelease.Get();
            break;
        case M_COMPRESSOR_EVENOR_R37:
            word = mEvenorR37.Get();
            break;
        case M_COMPRESSOR_EVENOR_PEAK:
            word = mEvenorPeak.Get();
            break;
        case M_COMPRESSOR_EVENOR_GAIN:
            word = mEvenorGain.Get();
            break;
        case M_COMPRESSOR_WET_GAIN:
            word = GainToUWORD(mWet.Get());
            break;
        case M_COMPRESSOR_UNPROCESSED_GAIN:
            word = GainToUWORD(mDry.Get());
            break;
        case M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ:
            word = mBandPassFrequency.Get();
            break;
        default:
            cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
            return;
        }
    }
    if (oneByte)
        AnswerUBYTE(connectionId, handle, destinationMethod, byte);
    else
        AnswerUWORD(connectionId, handle, destinationMethod, word);
}
