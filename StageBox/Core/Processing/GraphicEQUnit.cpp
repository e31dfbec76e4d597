#include "StageBox/Core/Processing/GraphicEQUnit.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/GraphicEQDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr UWORD kGraphicEQStartSentinel = 14118;
constexpr UWORD kGraphicEQEndSentinel = 45378;

// Reduction rows: constant Q, proportional Q, digital, hybrid boost; per sweep the scale and the
// power of the error.
constexpr double kGraphicEQReductionScale[4][3] = {
    {0.00092, 0.00092, 0.00092}, {0.05, 0.05, 0.08}, {0.07, 0.2, 0.35}, {0.11, 0.0007, 0.0007}};
constexpr int kGraphicEQReductionPower[4][3] = {{3, 3, 3}, {1, 1, 1}, {1, 1, 1}, {1, 3, 3}};
// The faders' travel; a gain code beyond it (an off fader, a wild message) is taken at its end, so
// the error models, fitted within it, never run away.
constexpr float kGraphicEQFaderLimit = 15.0f;
// No single step of the reduction goes further than this, so the working gains stay finite.
constexpr double kGraphicEQLargestStep = 1.0e6;

} // namespace

cGraphicEQUnit::cGraphicEQUnit(const char* name, cGraphicEQDriver& driver, cNonVolatileStorageManager& storage,
                               bool loadDefaults)
    : cSingleRecordObject(name, kNumberOfParameters, true, kEveryStoreMethod)
    , mDriver(driver)
    , mSentinels(kGraphicEQStartSentinel, kGraphicEQEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    for (sStoredBand& band : mBands)
        for (tStoredValue<ULONG>& word : band.mWords)
            word.Place(storage);
    for (sStoredBand& band : mBands)
        band.mFader.Place(storage);
    mBypass.Place(storage);
    mType.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (loadDefaults || !mSentinels.AreCorrect(storage)) {
        mSafe = false;
        LoadDefaults(true);
        mSentinels.Write();
    } else {
        // The kept faders stand for the gains the kept words were designed from, so that a type
        // change reshapes them.
        for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b) {
            ForgetDesignGain(b);
            mWorkingGains[b] = FaderGain(b);
        }
        WriteAllBandsToDriver();
        mDriver.SetBypass(GetBypass());
    }
    SetOffline(true);
    mTrackingChanges = false;
    mChanged = false;
}

cGraphicEQUnit::~cGraphicEQUnit()
{
    Unregister();
}

void cGraphicEQUnit::DefaultWords(UBYTE band, ULONG words[5])
{
    GraphicEQBellWords(band, GEQ_BELL_CONSTANT_Q, 0.0f, words);
}

cGraphicEQUnit::sBand cGraphicEQUnit::ReadBandBlock(const cKVNetMessage& message, int offset)
{
    sBand band;
    band.mFader = message.GetDataBufferUWORD(offset);
    for (int i = 0; i < 5; ++i)
        band.mWords[i] = message.GetDataBufferULONG(offset + 2 + 4 * i);
    return band;
}

void cGraphicEQUnit::WriteBandBlock(cKVNetMessage& message, int offset, const sBand& band)
{
    message.SetDataBufferUWORD(band.mFader, offset);
    for (int i = 0; i < 5; ++i)
        message.SetDataBufferULONG(band.mWords[i], offset + 2 + 4 * i);
}

cGraphicEQUnit::sBand cGraphicEQUnit::GetBand(UBYTE band) const
{
    sBand value;
    if (band >= kGraphicEQNumberOfBands) {
        DebugErrTrace(TRACE_HERE, "Graphic EQ band out of range = %d", int(band));
        return value;
    }
    value.mFader = mBands[band].mFader.Get();
    for (int i = 0; i < 5; ++i)
        value.mWords[i] = mBands[band].mWords[i].Get();
    return value;
}

void cGraphicEQUnit::StoreBand(UBYTE band, const sBand& value)
{
    mBands[band].mFader.Set(value.mFader);
    for (int i = 0; i < 5; ++i)
        mBands[band].mWords[i].Set(value.mWords[i]);
}

void cGraphicEQUnit::WriteBandToDriver(UBYTE band)
{
    const sStoredBand& stored = mBands[band];
    mDriver.UpdateCoeff(band, stored.mWords[0].Get(), stored.mWords[1].Get(), stored.mWords[2].Get(),
                        stored.mWords[3].Get(), stored.mWords[4].Get());
}

void cGraphicEQUnit::WriteAllBandsToDriver()
{
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b)
        WriteBandToDriver(b);
}

float cGraphicEQUnit::FaderGain(UBYTE band) const
{
    return std::clamp(float(UWORDToGain(mBands[band].mFader.Get())) / 256.0f, -kGraphicEQFaderLimit,
                      kGraphicEQFaderLimit);
}

void cGraphicEQUnit::ForgetDesignGain(UBYTE band)
{
    mDesignGains[band] = std::numeric_limits<float>::quiet_NaN();
}

void cGraphicEQUnit::StartTemporaryBypass()
{
    mTemporaryBypass = true;
    mTemporaryBypassCount = 0;
    mDriver.SetTempBypass(true);
    WakeForTicks();
}

void cGraphicEQUnit::SendSettings(cKVNetMessage& message) const
{
    message.SetLength(kSettingsLength);
    message.SetDataBufferUBYTE(mBypass.Get(), 0);
    message.SetDataBufferUBYTE(mType.Get(), 1);
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b)
        WriteBandBlock(message, 2 + kBandBlockLength * b, GetBand(b));
}

void cGraphicEQUnit::InformSettings()
{
    PrepareOwnParameterMessage(kSettingsMethod, kSettingsLength);
    SendSettings(mMessage);
    InformOtherObjects(mMessage);
}

void cGraphicEQUnit::LoadDefaults(bool resetType)
{
    mChanged = true;
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b) {
        sBand value;
        DefaultWords(b, value.mWords);
        StoreBand(b, value);
        mDesignGains[b] = 0.0f;
    }
    mBypass.Set(0);
    mDriver.SetBypass(false);
    if (resetType && mType.Get() != GEQ_CONSTANT_Q) {
        mType.Set(GEQ_CONSTANT_Q);
        StartTemporaryBypass();
    }
    WriteAllBandsToDriver();
    InformSettings();
}

void cGraphicEQUnit::Reset()
{
    mSafe = false;
    LoadDefaults(true);
}

void cGraphicEQUnit::ProcessFader(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    const UBYTE band = UBYTE(message.mMethod - kFirstFaderMethod);
    mChanged = true;
    mBands[band].mFader.Set(message.GetDataBufferUWORD(0));
    mMarked[band] = true;
    mRecalculationPending = true;
    WakeForTicks();
}

void cGraphicEQUnit::SetBypassed(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE bypass = message.GetDataBufferUBYTE(0);
    if (bypass != mBypass.Get()) {
        mChanged = true;
        mBypass.Set(bypass);
        mDriver.SetBypass(bypass != 0);
    }
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetType(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    if (type != mType.Get()) {
        mChanged = true;
        mType.Set(type);
        if (!GetBypass())
            StartTemporaryBypass();
        for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b) {
            if (mWorkingGains[b] != 0.0f) {
                mMarked[b] = true;
                mRecalculationPending = true;
            }
        }
        if (mRecalculationPending)
            WakeForTicks();
    }
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetGraphic(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, kSettingsLength))
        return;
    mChanged = true;
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b) {
        StoreBand(b, ReadBandBlock(message, 2 + kBandBlockLength * b));
        ForgetDesignGain(b);
    }
    const UBYTE bypass = message.GetDataBufferUBYTE(0);
    if (bypass != mBypass.Get()) {
        mBypass.Set(bypass);
        mDriver.SetBypass(bypass != 0);
    }
    const UBYTE type = message.GetDataBufferUBYTE(1);
    if (type != mType.Get()) {
        mType.Set(type);
        if (!GetBypass())
            StartTemporaryBypass();
    }
    WriteAllBandsToDriver();
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetBandFaderAndCoeffAndInform(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, kBandBlockLength))
        return;
    const UBYTE band = UBYTE(message.mMethod - kFirstBandRelayMethod);
    mChanged = true;
    const sBand value = ReadBandBlock(message, 0);
    StoreBand(band, value);
    ForgetDesignGain(band);
    WriteBandToDriver(band);
    InformOwnUWORD(UWORD(kFirstFaderMethod + band), value.mFader);
    PrepareOwnParameterMessage(kBandCoefficientsMethod, kBandCoefficientsLength);
    mMessage.SetDataBufferUBYTE(band, 0);
    for (int i = 0; i < 5; ++i)
        mMessage.SetDataBufferULONG(value.mWords[i], 1 + 4 * i);
    InformOtherObjects(mMessage);
    InformOtherObjects(message);
}

void cGraphicEQUnit::ActionTick()
{
    if (mRecalculationPending) {
        mRecalculationPending = false;
        ModifyGainsForCombinationalGainReduction();
        CalculateNewCoeffs();
    }
    if (mTemporaryBypass) {
        if (mTemporaryBypassCount < kTemporaryBypassTicks) {
            ++mTemporaryBypassCount;
        } else if (!GetBypass()) {
            mTemporaryBypass = false;
            mTemporaryBypassCount = 0;
            mDriver.SetTempBypass(false);
        }
    }
    // Nothing left for the ticks until a fader or the type changes again.
    if (!mRecalculationPending && !mTemporaryBypass)
        RestFromTicks();
}

float cGraphicEQUnit::ApproxTotalBandError(int band, int reach) const
{
    float error = 0.0f;
    for (int d = -reach; d <= reach; ++d) {
        const int neighbour = band + d;
        if (d == 0 || neighbour < 0 || neighbour >= kGraphicEQNumberOfBands)
            continue;
        error += GraphicEQBellError(mBellTypes[neighbour], d < 0 ? -d : d, mWorkingGains[neighbour]);
    }
    return error;
}

void cGraphicEQUnit::ModifyGainsForCombinationalGainReduction()
{
    const UBYTE type = mType.Get();
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b) {
        const float gain = FaderGain(b);
        mWorkingGains[b] = gain;
        switch (type) {
        case GEQ_CONSTANT_Q:
            mRows[b] = 0;
            mBellTypes[b] = GEQ_BELL_CONSTANT_Q;
            break;
        case GEQ_PROPORTIONAL_Q:
            mRows[b] = 1;
            mBellTypes[b] = GEQ_BELL_PROPORTIONAL_Q;
            break;
        case GEQ_DIGITAL:
            mRows[b] = 2;
            mBellTypes[b] = GEQ_BELL_CONSTANT_Q;
            break;
        case GEQ_HYBRID:
            mRows[b] = gain < 0.0f ? 0 : 3;
            mBellTypes[b] = gain < 0.0f ? GEQ_BELL_CONSTANT_Q : GEQ_BELL_HYBRID_BOOST;
            break;
        default:
            DebugErrTrace(TRACE_HERE, "Unhandled GEQType(%d)", int(type));
            mRows[b] = 0;
            mBellTypes[b] = GEQ_BELL_CONSTANT_Q;
            break;
        }
    }

    for (int sweep = 0; sweep < 3; ++sweep) {
        const bool backward = sweep == 1;
        for (int i = 0; i < kGraphicEQNumberOfBands; ++i) {
            const int b = backward ? kGraphicEQNumberOfBands - 1 - i : i;
            const double error = ApproxTotalBandError(b, sweep + 1);
            const int power = kGraphicEQReductionPower[mRows[b]][sweep];
            const double shaped = power == 3 ? error * error * error : error;
            const double step = kGraphicEQReductionScale[mRows[b]][sweep] * shaped;
            mWorkingGains[b] -= float(std::clamp(step, -kGraphicEQLargestStep, kGraphicEQLargestStep));
        }
    }

    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b) {
        const float quantised = std::trunc(256.0f * mWorkingGains[b]) / 256.0f;
        mWorkingGains[b] = quantised;
        if (quantised != mDesignGains[b]) {
            mDesignGains[b] = quantised;
            mMarked[b] = true;
        }
    }
}

void cGraphicEQUnit::CalculateNewCoeffs()
{
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b) {
        if (!mMarked[b])
            continue;
        mMarked[b] = false;
        mChanged = true;
        sBand value;
        value.mFader = mBands[b].mFader.Get();
        if (!GraphicEQBellWords(b, mBellTypes[b], mDesignGains[b], value.mWords))
            continue;
        StoreBand(b, value);
        WriteBandToDriver(b);
        PrepareOwnParameterMessage(UWORD(kFirstBandRelayMethod + b), kBandBlockLength);
        WriteBandBlock(mMessage, 0, value);
        InformOtherObjects(mMessage);
        PrepareOwnParameterMessage(kBandCoefficientsMethod, kBandCoefficientsLength);
        mMessage.SetDataBufferUBYTE(b, 0);
        for (int i = 0; i < 5; ++i)
            mMessage.SetDataBufferULONG(value.mWords[i], 1 + 4 * i);
        InformOtherObjects(mMessage);
    }
}

void cGraphicEQUnit::SetOffline(bool offline)
{
    if (offline) {
        for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b)
            mSnapshot.mBands[b] = GetBand(b);
        mSnapshot.mBypass = mBypass.Get();
        mSnapshot.mType = mType.Get();
        return;
    }
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b) {
        StoreBand(b, mSnapshot.mBands[b]);
        ForgetDesignGain(b);
    }
    mBypass.Set(mSnapshot.mBypass);
    mType.Set(mSnapshot.mType);
    // Changes made while offline reached the hardware; writing the restored copy keeps the
    // processor at what the unit now reports.
    WriteAllBandsToDriver();
    mDriver.SetBypass(GetBypass());
    InformSettings();
}

void cGraphicEQUnit::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kBypassMethod) {
        SetBypassed(message);
        return;
    }
    if (method == kSettingsMethod) {
        SetGraphic(message);
        return;
    }
    if (method == kTypeMethod) {
        SetType(message);
        return;
    }
    if (method >= kFirstBandRelayMethod && method < kFirstBandRelayMethod + kGraphicEQNumberOfBands) {
        SetBandFaderAndCoeffAndInform(message);
        return;
    }
    if (method >= kFirstFaderMethod && method < kFirstFaderMethod + kGraphicEQNumberOfBands) {
        ProcessFader(message);
        return;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cGraphicEQUnit::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch");
        return;
    }
    if (!ReadRecordOfLength(message, version, kStatusRecordLength))
        return;
    bool changed = false;
    const int tail = 1 + kBandBlockLength * kGraphicEQNumberOfBands;
    const UBYTE bypass = message.GetDataBufferUBYTE(tail);
    if (bypass != mBypass.Get()) {
        mBypass.Set(bypass);
        mDriver.SetBypass(bypass != 0);
        changed = true;
    }
    const UBYTE type = message.GetDataBufferUBYTE(tail + 1);
    if (type != mType.Get()) {
        mType.Set(type);
        if (!GetBypass())
            StartTemporaryBypass();
        changed = true;
    }
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b) {
        const sBand incoming = ReadBandBlock(message, 1 + kBandBlockLength * b);
        const sBand current = GetBand(b);
        bool wordsChanged = false;
        for (int i = 0; i < 5; ++i)
            wordsChanged = wordsChanged || incoming.mWords[i] != current.mWords[i];
        if (incoming.mFader != current.mFader || wordsChanged) {
            StoreBand(b, incoming);
            ForgetDesignGain(b);
            changed = true;
        }
        if (wordsChanged)
            WriteBandToDriver(b);
    }
    if (changed)
        InformSettings();
    mChanged = true;
}

void cGraphicEQUnit::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b)
        WriteBandBlock(mMessage, 1 + kBandBlockLength * b, GetBand(b));
    const int tail = 1 + kBandBlockLength * kGraphicEQNumberOfBands;
    mMessage.SetDataBufferUBYTE(mBypass.Get(), tail);
    mMessage.SetDataBufferUBYTE(mType.Get(), tail + 1);
    ReplyOK(request);
}

void cGraphicEQUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kSettingsMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendSettings(mMessage);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
