#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/FXTapUtility.h"

namespace {

using tPlaces = cKVCCFormat::eKVCCTypeDecimalPlaces;

QString Ms()
{
    return cValueInterpreterUnitsTr::tr("ms", "Units: milliseconds");
}

QString Seconds()
{
    return cValueInterpreterUnitsTr::tr("s", "Units: seconds");
}

QString Off()
{
    return cValueInterpreterUnitsTr::tr("Off", "Button label");
}

QString Bpm()
{
    return cValueInterpreterUnitsTr::tr("BPM", "Units: beats per minute");
}

QString Fixed(double value, int places)
{
    return QString::number(value, 'f', places);
}

QString Rounded(double value, tPlaces places)
{
    return Fixed(KVCCValueInterpreter::RoundAndTruncate(places, value), int(places));
}

QString Signed(int value, bool plus)
{
    return plus ? QLatin1Char('+') + QString::number(value) : QString::number(value);
}

const sFXCCFormat kNull(sFXCCFormat::FX_CC_NULL, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kDelayMs(sFXCCFormat::FX_CC_MS, cKVCCFormat::NO_DECIMAL_PLACES, true);
const sFXCCFormat kFourDigits(sFXCCFormat::FX_CC_FOUR_DIGITS, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kLinearOffset(sFXCCFormat::FX_CC_LINEAR_OFFSET, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kLinearOffsetOneDecimal(sFXCCFormat::FX_CC_LINEAR_OFFSET, cKVCCFormat::ONE_DECIMAL_PLACE);
const sFXCCFormat kLinearOffsetMs(sFXCCFormat::FX_CC_LINEAR_OFFSET_MS, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kSignedSteps(sFXCCFormat::FX_CC_SIGNED_STEPS, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kSignedRawOffset(sFXCCFormat::FX_CC_SIGNED_RAW_OFFSET, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kHalfDB(sFXCCFormat::FX_CC_HALF_DB, cKVCCFormat::ONE_DECIMAL_PLACE);
const sFXCCFormat kTenthDB(sFXCCFormat::FX_CC_TENTH_DB, cKVCCFormat::ONE_DECIMAL_PLACE);
const sFXCCFormat kEvenCount(sFXCCFormat::FX_CC_EVEN_COUNT, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kDecayTime(sFXCCFormat::FX_CC_DECAY_TIME, cKVCCFormat::TWO_DECIMAL_PLACES);
const sFXCCFormat kDelayTime(sFXCCFormat::FX_CC_DELAY_TIME, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kHPFOff(sFXCCFormat::FX_CC_HPF_OFF, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kLowCutOff(sFXCCFormat::FX_CC_LOW_CUT_OFF, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kLPFOff(sFXCCFormat::FX_CC_LPF_OFF, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kKHz(sFXCCFormat::FX_CC_KHZ, cKVCCFormat::TWO_DECIMAL_PLACES);
const sFXCCFormat kLevelOffAtMinus40(sFXCCFormat::FX_CC_LEVEL_OFF_AT_MINUS_40, cKVCCFormat::ONE_DECIMAL_PLACE);
const sFXCCFormat kModPanDepth(sFXCCFormat::FX_CC_MOD_PAN_DEPTH, cKVCCFormat::ONE_DECIMAL_PLACE);
const sFXCCFormat kManualLFO(sFXCCFormat::FX_CC_MANUAL_LFO, cKVCCFormat::ONE_DECIMAL_PLACE);
const sFXCCFormat kSamplesAsMs(sFXCCFormat::FX_CC_SAMPLES_AS_MS, cKVCCFormat::TWO_DECIMAL_PLACES);
const sFXCCFormat kSamplesAsMsNoUnits(sFXCCFormat::FX_CC_SAMPLES_AS_MS_NO_UNITS, cKVCCFormat::TWO_DECIMAL_PLACES);
const sFXCCFormat kTapTempo(sFXCCFormat::FX_CC_TAP_TEMPO, cKVCCFormat::THREE_DECIMAL_PLACES);
const sFXCCFormat kBpmNoUnits(sFXCCFormat::FX_CC_BPM_NO_UNITS, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kBpm(sFXCCFormat::FX_CC_BPM, cKVCCFormat::NO_DECIMAL_PLACES);
const sFXCCFormat kHundredths(sFXCCFormat::FX_CC_HUNDREDTHS_OF_SECOND, cKVCCFormat::TWO_DECIMAL_PLACES);

// Five codes read as the standard formats; the rest by their FX rule. Filled on first use, so
// that the standard formats of the drivers' library are made by then.
const cKVCCFormat* const* FormatTable()
{
    static const cKVCCFormat* const table[IFX_NUMBER_OF_PARAM_FORMATS] = {
        &kNull,          &FORMAT_NO_UNITS,    &kDelayMs,           &kFourDigits,
        &kLinearOffset,  &kLinearOffsetOneDecimal, &kLinearOffsetMs, &kSignedSteps,
        &kSignedRawOffset, &kHalfDB,          &kTenthDB,           &kEvenCount,
        &kDecayTime,     &kDelayTime,         &FORMAT_TIME_SEC,    &FORMAT_FREQ_HZ,
        &kHPFOff,        &kLowCutOff,         &kLPFOff,            &kKHz,
        &FORMAT_GAIN_DB_1DP, &kLevelOffAtMinus40, &kModPanDepth,   &FORMAT_GAIN_DB_NO_UNITS_1DP,
        &kManualLFO,     &kSamplesAsMs,       &kSamplesAsMsNoUnits, &kTapTempo,
        &kBpmNoUnits,    &kBpm,               &kHundredths,
    };
    return table;
}

} // namespace

const cKVCCFormat* sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat format)
{
    return ULONG(format) < IFX_NUMBER_OF_PARAM_FORMATS ? FormatTable()[format] : &FORMAT_NO_UNITS;
}

cValueUnitStrings sFXCCFormat::InterpretValue(UWORD Value, double) const
{
    const tPlaces places = DecimalPlaces();
    const int d = int(places);
    const QString sp = CompressUnits() ? QString() : QStringLiteral(" ");
    const int r = Value;
    const int v = r - 32768;
    cValueUnitStrings texts;
    switch (mFXCCType) {
    case FX_CC_NULL:
        texts.mValue = QStringLiteral("Null");
        break;
    case FX_CC_MS:
        texts.mValue = QString::number(r);
        texts.mUnits = sp + Ms();
        break;
    case FX_CC_FOUR_DIGITS:
        texts.mValue = QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0'));
        break;
    case FX_CC_LINEAR_OFFSET:
        texts.mValue = d > 0 ? Fixed(v * 0.0625, d) : QString::number(v / 16);
        break;
    case FX_CC_LINEAR_OFFSET_MS:
        texts.mValue = QString::number(v / 16);
        texts.mUnits = sp + Ms();
        break;
    case FX_CC_SIGNED_STEPS:
        if (d > 0) {
            const double x = v * 0.0625;
            texts.mValue = x > 0 ? QLatin1Char('+') + Fixed(x, d) : Fixed(x, d);
        } else {
            texts.mValue = Signed(v / 16, v >= 16);
        }
        break;
    case FX_CC_SIGNED_RAW_OFFSET:
        texts.mValue = Signed(v, v > 0);
        break;
    case FX_CC_HALF_DB:
        // Half-decibel steps of 16 raw units: the half goes into the units, so the step just
        // below zero needs its own sign.
        texts.mValue = v >= -31 && v <= -16 ? QStringLiteral("-0") : QString::number(v / 32);
        texts.mUnits = ((v / 16) % 2 != 0 ? QStringLiteral(".5 ") : QStringLiteral(".0 ")) +
                       cValueInterpreterUnitsTr::tr("dB", "Units: Decibels");
        break;
    case FX_CC_TENTH_DB:
        texts.mValue = Fixed(v / 10.0, d);
        texts.mUnits = sp + cValueInterpreterUnitsTr::tr("dB", "Units: Decibels");
        break;
    case FX_CC_EVEN_COUNT:
        texts.mValue = d > 0 ? Fixed(v / 8.0, d) : QString::number(2 * (v / 16));
        break;
    case FX_CC_DECAY_TIME:
        texts.mValue = Rounded(UWORDToTime(Value), places);
        texts.mUnits = sp + Seconds();
        break;
    case FX_CC_DELAY_TIME: {
        const double t = UWORDToTime(Value);
        if (t < 1.0) {
            texts.mValue = Rounded(t * 1000.0, places);
            texts.mUnits = sp + Ms();
        } else {
            texts.mValue = Rounded(t, TWO_DECIMAL_PLACES);
            texts.mUnits = sp + Seconds();
        }
        break;
    }
    case FX_CC_HPF_OFF:
    case FX_CC_LOW_CUT_OFF:
    case FX_CC_LPF_OFF: {
        const bool off = mFXCCType == FX_CC_HPF_OFF ? r <= 8787 : mFXCCType == FX_CC_LOW_CUT_OFF ? r <= 10698 : r >= 56622;
        if (off)
            texts.mValue = Off();
        else
            texts = KVCCValueInterpreter::GetFrequencyStrings(UWORDToFreq(Value), CompressUnits());
        break;
    }
    case FX_CC_KHZ:
        texts.mValue = Rounded(UWORDToFreq(Value) / 1000.0, places);
        texts.mUnits = sp + cValueInterpreterUnitsTr::tr("k", "Units: kilo (Hertz)");
        break;
    case FX_CC_LEVEL_OFF_AT_MINUS_40:
    case FX_CC_MOD_PAN_DEPTH: {
        const double gain = UWORDToGain(Value) / 256.0;
        const double x = mFXCCType == FX_CC_LEVEL_OFF_AT_MINUS_40 ? gain : -gain - 20.0;
        if (x == -40.0) {
            texts.mValue = Off();
        } else {
            texts.mValue = Rounded(x, places);
            texts.mUnits = sp + cValueInterpreterUnitsTr::tr("dB", "Units: decibels");
        }
        break;
    }
    case FX_CC_MANUAL_LFO: {
        const float f = 1.0f - float(r) * 0.00390625f;
        texts.mValue = Rounded(double(f * f), places);
        break;
    }
    case FX_CC_SAMPLES_AS_MS:
    case FX_CC_SAMPLES_AS_MS_NO_UNITS: {
        const float ms = r == 0 ? 0.0f : float(r) / 48.0f - 0.005f;
        texts.mValue = Rounded(double(ms), places);
        if (mFXCCType == FX_CC_SAMPLES_AS_MS)
            texts.mUnits = sp + Ms();
        break;
    }
    case FX_CC_TAP_TEMPO: {
        const QString frame = QStringLiteral("  %1 %2  ");
        texts.mValue = r <= 1000 ? frame.arg(r).arg(Ms()) : frame.arg(Rounded(r * 0.001, places), Seconds());
        texts.mUnits = frame.arg(cFXTapUtility::MsToBPMQuaterNote(r)).arg(Bpm());
        break;
    }
    case FX_CC_BPM_NO_UNITS:
        texts.mValue = QString::number(cFXTapUtility::MsToBPMQuaterNote(r));
        break;
    case FX_CC_BPM:
        texts.mValue = QString::number(cFXTapUtility::MsToBPMQuaterNote(r));
        texts.mUnits = sp + Bpm();
        break;
    case FX_CC_HUNDREDTHS_OF_SECOND:
        if (d > 3)
            break;
        texts.mValue = d == 0 ? QString::number(r) : Fixed(r * (d == 1 ? 0.1 : d == 2 ? 0.01 : 0.001), d);
        texts.mUnits = sp + Seconds();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled type: %d", int(mFXCCType));
        texts.mValue = QString::number(r);
        break;
    }
    return texts;
}
