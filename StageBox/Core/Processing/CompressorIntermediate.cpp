#include "StageBox/Core/Processing/CompressorIntermediate.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/BiquadFunctions.h"
#include "StageBox/Core/Processing/Compressor.h"
#include "StageBox/Core/Processing/CompressorDriver.h"
#include "StageBox/Core/Processing/ParametricEQ.h"

#include <algorithm>

namespace {

constexpr double kCompressorDesignPassQ = 0.707106781187;
constexpr double kCompressorDesignLowestLowPass = 40.0;
constexpr double kCompressorDesignShelfGain = -9.0;
constexpr double kCompressorDesignFlatWidth = 2.41;
constexpr double kCompressorDesignDivisor = 1.0;
constexpr double kCompressorDesignPeriod = 1.0 / 96000.0;
constexpr double kCompressorDesignRate = 96000.0;
constexpr ULONG kCompressorDesignScale = 0x10000000;

constexpr UWORD kCompressorDesignLowest[2] = {10699, 22611};
constexpr UWORD kCompressorDesignHighest[2] = {47406, 56622};

// The unit's parameter numbers relative to the base.
constexpr UWORD CompressorParameterIndex(UWORD method)
{
    return UWORD(method - PARAMETER_BASE);
}

bool CompressorIsBooleanParameter(UWORD method)
{
    return method == cCompressor::M_COMPRESSOR_KNEE || method == cCompressor::M_COMPRESSOR_ENABLE
        || method == cCompressor::M_COMPRESSOR_PEDALO_DETECTOR || method == cCompressor::M_COMPRESSOR_PARALLEL;
}

} // namespace

cCompressorIntermediate::cCompressorIntermediate(const char* name, const char* unit, const char* partnerUnit)
    : cProcessingIntermediate(name, {2, 1, 2, 2, 2, 0, 2, 1, 1, 1, 1, 1, 1, 2, 2, 1, 2, 2, 1,
                                     2, 2, 1, 2, 2, 2, 1, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
{
    // Until the unit's values arrive the copies hold a manual RMS compressor with ratio 256,
    // which the unit's own ratio replaces as soon as the links are made.
    SetCopy(CompressorParameterIndex(cCompressor::M_COMPRESSOR_RATIO), kInitialRatioCopy);
    SetCopy(CompressorParameterIndex(cCompressor::M_COMPRESSOR_TYPE), COMPRESS_MANUAL_RMS);
    mBands[0].mType = PEQ_HIGH_PASS;
    mBands[1].mType = PEQ_LOW_PASS;
    CreateAssignments(unit, partnerUnit);
}

UWORD cCompressorIntermediate::LowestFrequency(UBYTE band)
{
    return kCompressorDesignLowest[band & 1];
}

UWORD cCompressorIntermediate::HighestFrequency(UBYTE band)
{
    return kCompressorDesignHighest[band & 1];
}

// The model comes first so that a newly linked intermediate knows it before the values that
// depend on it, and the side-chain bypass last, after the whole side-chain set.
void cCompressorIntermediate::CreateAssignments(const char* unit, const char* partnerUnit)
{
    using C = cCompressor;
    std::vector<UWORD> order = {C::M_COMPRESSOR_TYPE};
    for (UWORD m = C::M_COMPRESSOR_THRESHOLD; m <= C::M_COMPRESSOR_PARALLEL; ++m) {
        if (m != C::M_COMPRESSOR_TYPE)
            order.push_back(m);
    }
    for (UWORD m : {C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET,
                    C::M_COMPRESSOR_SIDE_CHAIN_BAND_PASS, C::M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ,
                    C::M_COMPRESSOR_SIDE_CHAIN_BYPASS})
        order.push_back(m);
    for (UWORD m : order) {
        const bool oneWay = m == C::M_COMPRESSOR_MAKEUP_GAIN_RANGE || m == C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET;
        const bool synchronised = m != C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET;
        CreateAssignmentsUtility(unit, m, GetName(), m, !oneWay, 0, synchronised ? 1 : 0);
    }
    if (partnerUnit == nullptr || partnerUnit[0] == '\0')
        return;
    // The partner works out its own makeup range.
    for (UWORD m : order) {
        if (m != C::M_COMPRESSOR_MAKEUP_GAIN_RANGE)
            CreateAssignmentsUtility(GetName(), m, partnerUnit, m, false, 0, 0);
    }
}

bool cCompressorIntermediate::CalculateSideChainCoeffs(const sBandSettings& band, sBiquadCoefficients& c) const
{
    const double frequency = UWORDToFreq(band.mFrequency);
    const double s = kCompressorDesignDivisor;
    const double t = kCompressorDesignPeriod;
    const double rate = kCompressorDesignRate;
    if (mSideChainBypass == 0 && band.mBypass == 0) {
        switch (band.mType) {
        case PEQ_LOW_PASS:
            c = cBiquadFunctions::LPF(kCompressorDesignPassQ, std::max(frequency, kCompressorDesignLowestLowPass),
                                      s, t, rate);
            return true;
        case PEQ_HIGH_PASS:
            c = cBiquadFunctions::HPF(kCompressorDesignPassQ, frequency, s, t, rate);
            return true;
        case PEQ_LOW_SHELF_MINUS_9:
            c = cBiquadFunctions::LFShelf(kCompressorDesignShelfGain, frequency, s, t);
            return true;
        case PEQ_HIGH_SHELF_MINUS_9:
            c = cBiquadFunctions::HFShelf(kCompressorDesignShelfGain, frequency, s, t);
            return true;
        default:
            // The unit and the front ends still learn the type; the side chain passes flat.
            DebugErrTrace(TRACE_HERE, "Unknown filter type: %d", int(band.mType));
            break;
        }
    }
    c = cBiquadFunctions::Bell(0.0, frequency, kCompressorDesignFlatWidth, s, t);
    return true;
}

void cCompressorIntermediate::RefreshSideChainBand(UBYTE band)
{
    sBiquadCoefficients c;
    if (!CalculateSideChainCoeffs(mBands[band], c))
        return;
    ULONG words[5];
    cParametricEQ::CoefficientsToWords(c, kCompressorDesignScale, words);
    SideChainBandSet(band, words);
}

void cCompressorIntermediate::SideChainBandSet(UBYTE band, const ULONG words[5])
{
    PrepareOwnParameterMessage(cCompressor::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, cCompressor::kBandSetLength);
    sFilterBand::WriteBandSet(mMessage, band, mBands[band], words);
    InformOtherObjects(mMessage);
}

void cCompressorIntermediate::InformUBYTE(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cCompressorIntermediate::InformUWORD(UWORD method, UWORD value)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cCompressorIntermediate::InformBandValue(eFilterBandValue value, UBYTE band)
{
    PrepareOwnParameterMessage(BandMethod(value, band), sFilterBandSettings::ValueLength(value));
    mBands[band].WriteValue(mMessage, value);
    InformOtherObjects(mMessage);
}

void cCompressorIntermediate::NewSideChainBandSet(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, cCompressor::kBandSetReadLength))
        return;
    const UBYTE band = message.GetDataBufferUBYTE(0);
    if (band >= cCompressor::kNumberOfSideChainBands) {
        DebugErrTrace(TRACE_HERE, "Compressor SC Band number out-of-range = %d", int(band));
        return;
    }
    TakeFilterBandSettings(mBands[band], sFilterBand::Read(message, 1),
                           [&](eFilterBandValue value) { InformBandValue(value, band); });
    InformOtherObjects(message);
}

void cCompressorIntermediate::NewSideChainAllBandSet(const cKVNetMessage& message)
{
    for (UBYTE b = 0; b < cCompressor::kNumberOfSideChainBands; ++b)
        mBands[b] = sFilterBand::Read(message, cCompressor::kBandRecordLength * b);
    mSideChainBypass = message.GetDataBufferUBYTE(58);
    UpdateSideChainFrontEnd();
}

// The side-chain bypass too: a set the unit takes whole (a live unit's, a second editor's)
// carries it and no bypass message of its own, so the screens would keep the one before.
void cCompressorIntermediate::UpdateSideChainFrontEnd()
{
    for (UBYTE b = 0; b < cCompressor::kNumberOfSideChainBands; ++b)
        for (eFilterBandValue value : kFilterBandFrontEndOrder)
            InformBandValue(value, b);
    InformUBYTE(M_COMPRESSOR_SIDE_CHAIN_BYPASS_FRONT_END, mSideChainBypass);
}

void cCompressorIntermediate::NewUnitParameter(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == cCompressor::M_COMPRESSOR_MAKEUP_GAIN_RANGE) {
        // Only a whole range goes on to the front ends.
        if (CheckParameterPayloadLength(*this, message, kRangeLength))
            InformOtherObjects(message);
        return;
    }
    if (!StoreCopy(message))
        return;
    if (CompressorIsBooleanParameter(method))
        SetCopy(CompressorParameterIndex(method), UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0);
    InformOtherObjects(message);
}

void cCompressorIntermediate::NewSideChainBypassFromFrontEnd(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mSideChainBypass = message.GetDataBufferUBYTE(0);
    InformUBYTE(cCompressor::M_COMPRESSOR_SIDE_CHAIN_BYPASS, mSideChainBypass);
    RefreshSideChainBandsAndPassOn(message);
}

// The side chain has no band-pass mode: the held value is told and the design stays.
void cCompressorIntermediate::NewSideChainBandPassFromFrontEnd(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    InformUBYTE(cCompressor::M_COMPRESSOR_SIDE_CHAIN_BAND_PASS, mBandPass);
    RefreshSideChainBandsAndPassOn(message);
}

void cCompressorIntermediate::NewSideChainBandPassFreqFromFrontEnd(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    InformUWORD(cCompressor::M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ, mBandPassFrequency);
    RefreshSideChainBandsAndPassOn(message);
}

void cCompressorIntermediate::RefreshSideChainBandsAndPassOn(cKVNetMessage& message)
{
    for (UBYTE b = 0; b < cCompressor::kNumberOfSideChainBands; ++b)
        RefreshSideChainBand(b);
    InformOtherObjects(message);
}

void cCompressorIntermediate::NewSideChainBandValue(cKVNetMessage& message)
{
    using tBandStep = void (cCompressorIntermediate::*)(cKVNetMessage&, UBYTE);
    // The front ends' band values, one step each, in the order of their method pairs.
    static constexpr tBandStep kSideChainBandSteps[FBV_COUNT] = {
        &cCompressorIntermediate::NewSideChainGain,         &cCompressorIntermediate::NewSideChainFreq,
        &cCompressorIntermediate::NewSideChainQualityFactor, &cCompressorIntermediate::NewSideChainBandType,
        &cCompressorIntermediate::NewSideChainConstantQ,    &cCompressorIntermediate::NewSideChainBandBypass,
    };
    const UWORD index = UWORD(message.mMethod - M_COMPRESSOR_SIDE_CHAIN_GAIN);
    (this->*kSideChainBandSteps[index / 2])(message, UBYTE(index & 1));
}

// Limited to +-15 dB.
void cCompressorIntermediate::NewSideChainGain(cKVNetMessage& message, UBYTE band)
{
    if (!StoreSideChainBandValue(message, band, FBV_GAIN))
        return;
    sBandSettings& settings = mBands[band];
    settings.mGain = GAIN(std::clamp(int(settings.mGain), -int(kBandGainLimit), int(kBandGainLimit)));
    RefreshSideChainBand(band);
}

void cCompressorIntermediate::NewSideChainFreq(cKVNetMessage& message, UBYTE band)
{
    if (StoreSideChainBandValue(message, band, FBV_FREQUENCY))
        RefreshSideChainBand(band);
}

void cCompressorIntermediate::NewSideChainQualityFactor(cKVNetMessage& message, UBYTE band)
{
    if (StoreSideChainBandValue(message, band, FBV_Q))
        RefreshSideChainBand(band);
}

void cCompressorIntermediate::NewSideChainBandType(cKVNetMessage& message, UBYTE band)
{
    if (StoreSideChainBandValue(message, band, FBV_TYPE))
        RefreshSideChainBand(band);
}

void cCompressorIntermediate::NewSideChainConstantQ(cKVNetMessage& message, UBYTE band)
{
    if (StoreSideChainBandValue(message, band, FBV_CONSTANT_Q))
        RefreshSideChainBand(band);
}

void cCompressorIntermediate::NewSideChainBandBypass(cKVNetMessage& message, UBYTE band)
{
    if (StoreSideChainBandValue(message, band, FBV_BYPASS))
        RefreshSideChainBand(band);
}

// Passes a whole value on and stores it; false, traced, for a short one.
bool cCompressorIntermediate::StoreSideChainBandValue(cKVNetMessage& message, UBYTE band, eFilterBandValue value)
{
    if (!CheckParameterPayloadLength(*this, message, sFilterBandSettings::ValueLength(value)))
        return false;
    InformOtherObjects(message);
    mBands[band].SetValue(value, sFilterBandSettings::ReadValue(message, value));
    return true;
}

void cCompressorIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    using C = cCompressor;
    const UWORD method = message.mMethod;
    if (!IsOwnParameter(method) || method >= M_COMPRESSOR_SIDE_CHAIN_FREQ_RANGE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (method <= C::M_COMPRESSOR_PARALLEL) {
        NewUnitParameter(message);
        return;
    }
    switch (method) {
    case C::M_COMPRESSOR_SIDE_CHAIN_BYPASS:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mSideChainBypass = message.GetDataBufferUBYTE(0);
        InformUBYTE(M_COMPRESSOR_SIDE_CHAIN_BYPASS_FRONT_END, mSideChainBypass);
        InformOtherObjects(message);
        mReady = true;
        return;
    case C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET:
        if (!CheckParameterPayloadLength(*this, message, C::kSideChainSetReadLength))
            return;
        InformOtherObjects(message);
        NewSideChainAllBandSet(message);
        return;
    case C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET:
        NewSideChainBandSet(message);
        return;
    case C::M_COMPRESSOR_SIDE_CHAIN_BAND_PASS:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        InformUBYTE(M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FRONT_END, mBandPass);
        InformOtherObjects(message);
        return;
    case C::M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        InformUWORD(M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ_FRONT_END, mBandPassFrequency);
        InformOtherObjects(message);
        return;
    default:
        break;
    }
    if (!mReady)
        return;
    switch (method) {
    case M_COMPRESSOR_SIDE_CHAIN_BYPASS_FRONT_END:
        NewSideChainBypassFromFrontEnd(message);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FRONT_END:
        NewSideChainBandPassFromFrontEnd(message);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ_FRONT_END:
        NewSideChainBandPassFreqFromFrontEnd(message);
        return;
    default:
        NewSideChainBandValue(message);
        return;
    }
}

void cCompressorIntermediate::FillRange(UWORD lower, UWORD upper)
{
    mMessage.SetLength(kRangeLength);
    mMessage.SetDataBufferUWORD(lower, 0);
    mMessage.SetDataBufferUWORD(upper, 2);
    mMessage.SetDataBufferUBYTE(0, 4);
}

void cCompressorIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    using C = cCompressor;
    switch (sourceMethod) {
    case C::M_COMPRESSOR_SIDE_CHAIN_BYPASS:
        DebugErrTrace(TRACE_HERE, "M_COMPRESSOR_SIDE_CHAIN_BYPASS - Do not sysnc to this (illogical)");
        return;
    case C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET:
        DebugErrTrace(TRACE_HERE, "M_COMPRESSOR_SIDE_CHAIN_ALL_SET - Do not sysnc to this (illogical)");
        return;
    case C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET:
        DebugErrTrace(TRACE_HERE, "M_COMPRESSOR_SIDE_CHAIN_BAND_SET - Do not sysnc to this (illogical)");
        return;
    case C::M_COMPRESSOR_SIDE_CHAIN_BAND_PASS:
        DebugErrTrace(TRACE_HERE, "M_COMPRESSOR_SIDE_CHAIN_BAND_PASS - Do not sysnc to this (illogical)");
        return;
    case C::M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ:
        DebugErrTrace(TRACE_HERE, "M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ - Do not sysnc to this (illogical)");
        return;
    case C::M_COMPRESSOR_MAKEUP_GAIN_RANGE: {
        const UBYTE model = UBYTE(GetCopy(CompressorParameterIndex(C::M_COMPRESSOR_TYPE)));
        FillRange(GainToUWORD(C::LowestMakeupGain(model)), GainToUWORD(C::kHighestMakeup));
        break;
    }
    case M_COMPRESSOR_SIDE_CHAIN_BYPASS_FRONT_END:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mSideChainBypass, 0);
        break;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FRONT_END:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mBandPass, 0);
        break;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ_FRONT_END:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mBandPassFrequency, 0);
        break;
    default:
        if (sourceMethod < M_COMPRESSOR_SIDE_CHAIN_GAIN || sourceMethod > M_COMPRESSOR_SIDE_CHAIN_Q_RANGE + 1) {
            cProcessingIntermediate::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
            return;
        }
        {
            const UWORD index = UWORD(sourceMethod - M_COMPRESSOR_SIDE_CHAIN_GAIN);
            const UBYTE band = UBYTE(index & 1);
            if (index / 2 < FBV_COUNT)
                mBands[band].WriteValue(mMessage, eFilterBandValue(index / 2));
            else if (sourceMethod - band == M_COMPRESSOR_SIDE_CHAIN_FREQ_RANGE)
                FillRange(LowestFrequency(band), HighestFrequency(band));
            else
                FillRange(kLowestQ, kHighestQ);
        }
        break;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
