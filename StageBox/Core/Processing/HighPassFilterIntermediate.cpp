#include "StageBox/Core/Processing/HighPassFilterIntermediate.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/BiquadFunctions.h"
#include "StageBox/Core/Processing/HighPassFilter.h"
#include "StageBox/Core/Processing/ParametricEQ.h"

namespace {

constexpr double kHighPassRate = 96000.0;
constexpr double kHighPassPeriod = 1.0 / 96000.0;
constexpr double kHighPassButterworthQ = 0.707106781187;
constexpr double kHighPassFourthOrderQ1 = 0.541196100146;
constexpr double kHighPassFourthOrderQ2 = 1.306562964876;
constexpr double kHighPassBesselFirstOrderDivisor = 1.32267579991;
constexpr double kHighPassBesselSecondOrderDivisor = 1.44761713315;
constexpr double kHighPassBesselQ = 0.691046625825;
constexpr double kHighPassFlatWidth = 0.7071;

void HighPassSectionWords(const sBiquadCoefficients& c, ULONG* words)
{
    const ULONG scale = cParametricEQ::kFPGAScale;
    words[0] = cParametricEQ::CoefficientToWord(c.mB2, scale);
    words[1] = cParametricEQ::CoefficientToWord(c.mB1, scale);
    words[2] = cParametricEQ::CoefficientToWord(c.mB0, scale);
    words[3] = cParametricEQ::CoefficientToWord(c.mMinusA2, scale);
    words[4] = cParametricEQ::CoefficientToWord(c.mMinusA1, scale);
}

} // namespace

cHighPassFilterIntermediate::cHighPassFilterIntermediate(const char* name, const char* unitName,
                                                         const char* secondUnitName, double divisor)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mUnitName(unitName)
    , mSecondUnitName(secondUnitName != nullptr ? secondUnitName : "")
    , mDivisor(divisor)
{
    CreateAssignments();
}

cHighPassFilterIntermediate::~cHighPassFilterIntermediate()
{
    Unregister();
}

void cHighPassFilterIntermediate::CreateAssignments()
{
    CreateAssignmentsUtility(mUnitName.c_str(), kHPFSetMethod, GetName(), kHPFSetMethod, true, 0, 1);
    // Not synchronised: the intermediate holds no set of words to bring, so the second unit
    // takes the pair's filter from the next set the first unit or a front end makes.
    if (!mSecondUnitName.empty())
        CreateAssignmentsUtility(GetName(), kHPFSetMethod, mSecondUnitName.c_str(), kHPFSetMethod, false, 0, 0);
}

bool cHighPassFilterIntermediate::CalculateWords(UBYTE type, double f, double divisor, ULONG words[10])
{
    sBiquadCoefficients first;
    sBiquadCoefficients second;
    switch (type) {
    case HPT_BUTTERWORTH_12DB:
        first = cBiquadFunctions::HPF(kHighPassButterworthQ, f, divisor, kHighPassPeriod, kHighPassRate);
        second = cBiquadFunctions::Bell(0.0, f, kHighPassFlatWidth, divisor, kHighPassPeriod);
        break;
    case HPT_BUTTERWORTH_18DB:
        first = cBiquadFunctions::HPRC(f, divisor, kHighPassPeriod, kHighPassRate);
        second = cBiquadFunctions::HPF(1.0, f, divisor, kHighPassPeriod, kHighPassRate);
        break;
    case HPT_BUTTERWORTH_24DB:
        first = cBiquadFunctions::HPF(kHighPassFourthOrderQ1, f, divisor, kHighPassPeriod, kHighPassRate);
        second = cBiquadFunctions::HPF(kHighPassFourthOrderQ2, f, divisor, kHighPassPeriod, kHighPassRate);
        break;
    case HPT_BESSEL_18DB:
        first = cBiquadFunctions::HPRC(f / kHighPassBesselFirstOrderDivisor, divisor, kHighPassPeriod, kHighPassRate);
        second = cBiquadFunctions::HPF(kHighPassBesselQ, f / kHighPassBesselSecondOrderDivisor, divisor, kHighPassPeriod, kHighPassRate);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown filter type!!");
        return false;
    }
    HighPassSectionWords(first, words);
    HighPassSectionWords(second, words + 5);
    return true;
}

void cHighPassFilterIntermediate::InformUBYTE(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cHighPassFilterIntermediate::NewSetHPF(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, cHighPassFilter::kHPFSetLength))
        return;
    const cHighPassFilter::sSettings settings = cHighPassFilter::ReadHPFSet(message, 0);
    if (settings.mType > kHighestType) {
        // Kept out of the copy, which every later front-end edit designs from, and not passed on.
        DebugErrTrace(TRACE_HERE, "HPF set of \"%s\" refused: unknown filter type %d", GetName(), int(settings.mType));
        return;
    }
    if (settings.mFrequency != mFrequency) {
        mFrequency = settings.mFrequency;
        PrepareOwnParameterMessage(kFrequencyMethod, 2);
        mMessage.SetDataBufferUWORD(mFrequency, 0);
        InformOtherObjects(mMessage);
    }
    if (settings.mType != mType) {
        mType = settings.mType;
        InformUBYTE(kTypeMethod, mType);
    }
    const bool bypass = UBYTEToBool(settings.mBypass);
    if (bypass != mBypass) {
        mBypass = bypass;
        InformUBYTE(kBypassMethod, mBypass ? 1 : 0);
    }
    InformOtherObjects(message);
}

void cHighPassFilterIntermediate::RefreshHPF()
{
    cHighPassFilter::sSettings settings;
    if (!CalculateWords(mType, UWORDToFreq(mFrequency), mDivisor, settings.mWords))
        return;
    settings.mFrequency = mFrequency;
    settings.mType = mType;
    settings.mBypass = mBypass ? 1 : 0;
    PrepareOwnParameterMessage(kHPFSetMethod, cHighPassFilter::kHPFSetLength);
    cHighPassFilter::WriteHPFSet(mMessage, 0, settings);
    InformOtherObjects(mMessage);
}

void cHighPassFilterIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kHPFSetMethod:
        NewSetHPF(message);
        return;
    case kBypassMethod:
        NewBypass(message);
        return;
    case kFrequencyMethod:
        NewFrequency(message);
        return;
    case kTypeMethod:
        NewHPFType(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cHighPassFilterIntermediate::NewBypass(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mBypass = UBYTEToBool(message.GetDataBufferUBYTE(0));
    RefreshHPF();
    InformOtherObjects(message);
}

void cHighPassFilterIntermediate::NewFrequency(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    mFrequency = message.GetDataBufferUWORD(0);
    RefreshHPF();
    InformOtherObjects(message);
}

void cHighPassFilterIntermediate::NewHPFType(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    if (type > kHighestType) {
        // Nothing can be designed for it: the filter keeps its type.
        DebugErrTrace(TRACE_HERE, "Unknown filter type!!");
        return;
    }
    mType = type;
    RefreshHPF();
    InformOtherObjects(message);
}

void cHighPassFilterIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kBypassMethod:
    case kTypeMethod:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(sourceMethod == kTypeMethod ? mType : (mBypass ? 1 : 0), 0);
        break;
    case kFrequencyMethod:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mFrequency, 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
