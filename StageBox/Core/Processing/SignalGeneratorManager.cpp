#include "StageBox/Core/Processing/SignalGeneratorManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Processing/SignalGeneratorDriver.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UWORD kSignalGeneratorStartSentinel = 61423;
constexpr UWORD kSignalGeneratorEndSentinel = 43626;
constexpr double kSignalGeneratorTwoPi = 6.283185308;
constexpr double kSignalGeneratorSampleRate = 96000.0;
constexpr double kSignalGeneratorFullScale = 8388608.0;

constexpr SLONG kWhiteNoiseWords[10] = {0, 0, 0, 0, 0x400000, 0, 0, 0, 0, 0x40000};
constexpr SLONG kPinkNoiseWords[10] = {-32856, 22558, 751617, 3436312, 55419, 2445537, -5013141, -225231, 486856, 2568122};

} // namespace

cSignalGeneratorManager::cSignalGeneratorManager(cSignalGeneratorDriver& driver, cNonVolatileStorageManager& storage)
    : cSingleRecordObject(kObjectName, kNumberOfParameters, false, sStoreMethods{false, false, true})
    , mDriver(driver)
    , mSentinels(kSignalGeneratorStartSentinel, kSignalGeneratorEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    mSignalType.Place(storage);
    mFrequency.Place(storage);
    mGain.Place(storage);
    mMute.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (!mSentinels.AreCorrect(storage)) {
        mSignalType.Set(ST_SINE);
        mFrequency.Set(kDefaultFrequency);
        mGain.Set(-kGainOffset);
        mMute.Set(0);
        mSentinels.Write();
    }
    OnSignalTypeChange();
    OnFrequencyChange();
    OnGainChange();
    OnMute();
}

cSignalGeneratorManager::~cSignalGeneratorManager()
{
    Unregister();
}

// Off is stored as off and so reads back as the lowest gain above it, which a front end sends
// back as off again.
UWORD cSignalGeneratorManager::GetParameterGain() const
{
    return GainToUWORD(GAIN(std::min(int(GetStoredGain()) + kGainOffset, 32767)));
}

void cSignalGeneratorManager::OnGainChange()
{
    if (GetMute())
        return;
    const SLONG coefficient = COEFF_LOOKUP.GetCoeffSd23(GetStoredGain(), 0, 0);
    if (GetSignalType() == ST_SINE)
        mDriver.NewGainCoeffs(coefficient, 0);
    else
        mDriver.NewGainCoeffs(0, coefficient);
}

void cSignalGeneratorManager::OnMute()
{
    if (GetMute())
        mDriver.NewGainCoeffs(0, 0);
    else
        OnGainChange();
}

void cSignalGeneratorManager::ProcessGainControl(UWORD value)
{
    const GAIN gain = UWORDToGain(value);
    // A gain within the offset of the bottom is as good as off; it must not wrap round.
    const int stored = gain == GAIN_OFF ? GAIN_OFF : int(gain) - kGainOffset;
    mGain.Set(GAIN(std::max(stored, int(GAIN_OFF))));
    OnGainChange();
}

void cSignalGeneratorManager::ProcessSignalType(UBYTE type)
{
    mSignalType.Set(type);
    OnSignalTypeChange();
}

void cSignalGeneratorManager::ProcessFrequencyControl(UWORD frequency)
{
    mFrequency.Set(frequency);
    OnFrequencyChange();
}

void cSignalGeneratorManager::ProcessMuteControl(UBYTE mute)
{
    mMute.Set(BoolToUBYTE(UBYTEToBool(mute)));
    OnMute();
}

void cSignalGeneratorManager::OnSignalTypeChange()
{
    OnGainChange();
    SLONG words[10];
    switch (GetSignalType()) {
    case ST_SINE:
        OnFrequencyChange();
        return;
    case ST_WHITE_NOISE:
        FillCoeffsWhiteNoise(words);
        break;
    case ST_PINK_NOISE:
        FillCoeffsPinkNoise(words);
        break;
    case ST_BAND_PASS_NOISE:
        FillCoeffsBandPassNoise(words, GetFrequency());
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown SignalType = %d", int(GetSignalType()));
        return;
    }
    mDriver.NewFilterCoeffs(words);
}

void cSignalGeneratorManager::OnFrequencyChange()
{
    switch (GetSignalType()) {
    case ST_WHITE_NOISE:
    case ST_PINK_NOISE:
        return;
    case ST_BAND_PASS_NOISE: {
        SLONG words[10];
        FillCoeffsBandPassNoise(words, GetFrequency());
        mDriver.NewFilterCoeffs(words);
        return;
    }
    case ST_SINE:
        mDriver.NewOscCoeffs(OscCoef(GetFrequency()), OscTapInit(GetFrequency()));
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown SignalType = %d", int(GetSignalType()));
        return;
    }
}

void cSignalGeneratorManager::FillCoeffsWhiteNoise(SLONG words[10])
{
    std::copy(kWhiteNoiseWords, kWhiteNoiseWords + 10, words);
}

void cSignalGeneratorManager::FillCoeffsPinkNoise(SLONG words[10])
{
    std::copy(kPinkNoiseWords, kPinkNoiseWords + 10, words);
}

// A second-order band-pass with Q = 1 / 0.22936, prewarped, at half scale.
void cSignalGeneratorManager::FillCoeffsBandPassNoise(SLONG words[10], UWORD frequency)
{
    const float f = float(UWORDToFreq(frequency));
    const float gain = float(std::pow(10.0, -0.5 * std::log10(double(f)) + 1.95) * 0.03125);
    const float w = float(kSignalGeneratorTwoPi * double(f));
    const float k = float(double(w) / std::tan(double(f) * 3.141592654 / kSignalGeneratorSampleRate));
    const float b = float(0.22936 * double(w) * double(k));
    const float h = float(1.0 / (2.0 * (double(w) * double(w) + double(k) * double(k) + double(b))));
    words[0] = SLONG(double(b) * double(h) * -kSignalGeneratorFullScale);
    words[1] = 0;
    words[2] = SLONG((double(k) * double(k) - double(b) + double(w) * double(w)) * double(h) * -kSignalGeneratorFullScale);
    words[3] = SLONG(double(float(double(h) * (2.0 * double(w) * double(w) - 2.0 * double(k) * double(k)))) *
                     -kSignalGeneratorFullScale);
    words[4] = SLONG(double(b) * double(h) * kSignalGeneratorFullScale);
    words[5] = 0;
    words[6] = 0;
    words[7] = 0;
    words[8] = 0;
    words[9] = SLONG(double(gain) * kSignalGeneratorFullScale);
}

SLONG cSignalGeneratorManager::OscCoef(UWORD frequency)
{
    return SLONG(std::cos(kSignalGeneratorTwoPi * UWORDToFreq(frequency) / kSignalGeneratorSampleRate) *
                 kSignalGeneratorFullScale);
}

SLONG cSignalGeneratorManager::OscTapInit(UWORD frequency)
{
    return SLONG(std::sin(kSignalGeneratorTwoPi * UWORDToFreq(frequency) / kSignalGeneratorSampleRate) *
                 kSignalGeneratorFullScale);
}

void cSignalGeneratorManager::InformAll()
{
    InformOwnUBYTE(kSignalTypeMethod, UBYTE(GetSignalType()));
    InformOwnUWORD(kFrequencyMethod, GetFrequency());
    InformOwnUWORD(kGainMethod, GetParameterGain());
    InformOwnUBYTE(kMuteMethod, BoolToUBYTE(GetMute()));
}

void cSignalGeneratorManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kSignalTypeMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        ProcessSignalType(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case kFrequencyMethod:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        ProcessFrequencyControl(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        return;
    case kGainMethod:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        ProcessGainControl(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        return;
    case kMuteMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        ProcessMuteControl(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // Reported, since a scene does not follow the mix configuration, and applied all the same.
        DebugErrTrace(TRACE_HERE,
                      "Signal Generator should not be store in a patch (because it's not mix config aware)");
        SetStatus(message);
        return;
    default:
        break;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cSignalGeneratorManager::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers");
        return;
    }
    if (!ReadRecordOfLength(message, version, kStatusRecordLength))
        return;
    mSignalType.Set(message.GetDataBufferUBYTE(1));
    mFrequency.Set(message.GetDataBufferUWORD(2));
    mGain.Set(message.GetDataBufferSWORD(4));
    mMute.Set(BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(6))));
    OnSignalTypeChange();
    OnMute();
    OnFrequencyChange();
    InformAll();
}

void cSignalGeneratorManager::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(GetSignalType()), 1);
    mMessage.SetDataBufferUWORD(GetFrequency(), 2);
    mMessage.SetDataBufferSWORD(GetStoredGain(), 4);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(GetMute()), 6);
    ReplyOK(request);
}

void cSignalGeneratorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kSignalTypeMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, UBYTE(GetSignalType()));
        return;
    case kFrequencyMethod:
        AnswerUWORD(connectionId, handle, destinationMethod, GetFrequency());
        return;
    case kGainMethod:
        AnswerUWORD(connectionId, handle, destinationMethod, GetParameterGain());
        return;
    case kMuteMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(GetMute()));
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}
