#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"

#include "KVNet/Core/UnitConversions.h"

#include <QtGlobal>

#include <array>
#include <cmath>
#include <cstdint>

const cKVCCFormat FORMAT_NO_UNITS(cKVCCFormat::NO_UNITS, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat FORMAT_DONT_INTERPRET(cKVCCFormat::DONT_INTERPRET, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat FORMAT_GAIN_DB_1DP(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE);
const cKVCCFormat FORMAT_GAIN_DB_2DP(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::TWO_DECIMAL_PLACES);
const cKVCCFormat FORMAT_PADDED_GAIN_DB(cKVCCFormat::PADDED_GAIN_OFFSET_DB, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat FORMAT_GAIN_DB_FORCE_ZERO_1DP(cKVCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cKVCCFormat::ONE_DECIMAL_PLACE);
const cKVCCFormat FORMAT_GAIN_DB_NO_UNITS_1DP(cKVCCFormat::GAIN_OFFSET_DB_NO_UNITS, cKVCCFormat::ONE_DECIMAL_PLACE);
const cKVCCFormat FORMAT_GAIN_DB_1DP_COMPRESSED(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, true);
const cKVCCFormat FORMAT_GAIN_DB_SUB_40_1DP(cKVCCFormat::GAIN_OFFSET_DB_SUB_40, cKVCCFormat::ONE_DECIMAL_PLACE);
const cKVCCFormat FORMAT_TIME_SEC(cKVCCFormat::TIME_SEC, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat FORMAT_TIME_SEC_INVERTED(cKVCCFormat::TIME_SEC_INVERTED, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat FORMAT_TIME_SEC_DOUBLED(cKVCCFormat::TIME_SEC_DOUBLED, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat FORMAT_FREQ_HZ(cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat FORMAT_FREQ_HZ_COMPACT(cKVCCFormat::FREQ_HZ_COMPACT, cKVCCFormat::NO_DECIMAL_PLACES, true);
const cKVCCFormat FORMAT_DELAY_SAMPLES(cKVCCFormat::DELAY_TIME_SAMPLES, cKVCCFormat::TWO_DECIMAL_PLACES);
const cKVCCFormat FORMAT_TEMP_C(cKVCCFormat::TEMP_C, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat FORMAT_TEMP_F(cKVCCFormat::TEMP_F, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat FORMAT_DOUBLED_VALUE(cKVCCFormat::DOUBLED_VALUE, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat FORMAT_TIME_8_DOT_8_SECONDS_1DP(cKVCCFormat::TIME_8_DOT_8_SECONDS, cKVCCFormat::ONE_DECIMAL_PLACE);
const cKVCCFormat FORMAT_RAW_DIVIDED_100_2DP(cKVCCFormat::RAW_DIVIDED_100, cKVCCFormat::TWO_DECIMAL_PLACES);

namespace {

QString Separator(bool compress)
{
    return compress ? QString() : QStringLiteral(" ");
}

QString Fixed(double number, int places)
{
    return QString("%1").arg(number, 0, 'f', places);
}

double PowerOfTen(int places)
{
    static const double kPowers[] = {1.0, 10.0, 100.0, 1000.0};
    return kPowers[places];
}

bool KnownPlaces(int places)
{
    return places >= 0 && places <= 3;
}

// One band of a time scale: words up to mLastWord show the time times mScale with mDecimals.
struct sTimeBand
{
    UWORD mLastWord;
    double mScale;
    struct
    {
        const char* mSource;
        const char* mComment;
    } mUnit;
    int mDecimals;
};

const std::array<sTimeBand, 9> kTimeBands = {{
    {5957, 1e6, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "\u00b5s", "Units: microseconds"), 2},
    {11915, 1e6, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "\u00b5s", "Units: microseconds"), 1},
    {17873, 1e6, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "\u00b5s", "Units: microseconds"), 0},
    {23831, 1e3, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "ms", "Units: milliseconds"), 2},
    {29789, 1e3, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "ms", "Units: milliseconds"), 1},
    {35746, 1e3, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "ms", "Units: milliseconds"), 0},
    {41704, 1.0, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "s", "Units: seconds"), 2},
    {47662, 1.0, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "s", "Units: seconds"), 1},
    {65535, 1.0, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "s", "Units: seconds"), 0},
}};
const std::array<sTimeBand, 9> kDoubledTimeBands = {{
    {4164, 1e6, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "\u00b5s", "Units: microseconds"), 2},
    {10122, 1e6, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "\u00b5s", "Units: microseconds"), 1},
    {16079, 1e6, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "\u00b5s", "Units: microseconds"), 0},
    {22037, 1e3, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "ms", "Units: milliseconds"), 2},
    {27995, 1e3, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "ms", "Units: milliseconds"), 1},
    {33953, 1e3, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "ms", "Units: milliseconds"), 0},
    {39911, 1.0, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "s", "Units: seconds"), 2},
    {45869, 1.0, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "s", "Units: seconds"), 1},
    {65535, 1.0, QT_TRANSLATE_NOOP3("cValueInterpreterUnitsTr", "s", "Units: seconds"), 0},
}};

cValueUnitStrings TimeStrings(const std::array<sTimeBand, 9>& bands, UWORD word, double seconds, bool compress)
{
    const sTimeBand* band = &bands.back();
    for (const sTimeBand& candidate : bands) {
        if (word <= candidate.mLastWord) {
            band = &candidate;
            break;
        }
    }
    const auto places = static_cast<cKVCCFormat::eKVCCTypeDecimalPlaces>(band->mDecimals);
    return {Fixed(KVCCValueInterpreter::RoundAndTruncate(places, seconds * band->mScale), band->mDecimals),
            Separator(compress) + cValueInterpreterUnitsTr::tr(band->mUnit.mSource, band->mUnit.mComment)};
}

double GainDb(UWORD word)
{
    return UWORDToGain(word) / 256.0;
}

} // namespace

namespace KVCCValueInterpreter {

double RoundAndTruncate(cKVCCFormat::eKVCCTypeDecimalPlaces places, double number)
{
    if (!KnownPlaces(places))
        return number;
    const double scaled = number * PowerOfTen(places);
    const double rounded = scaled < 0 ? std::ceil(scaled - 0.5) : std::floor(scaled + 0.5);
    double result = static_cast<double>(static_cast<int64_t>(rounded)) / PowerOfTen(places);
    if (result == 0.0)
        result = 0.0;
    return result;
}

double Truncate(cKVCCFormat::eKVCCTypeDecimalPlaces places, double number)
{
    if (!KnownPlaces(places))
        return number;
    double result = static_cast<double>(static_cast<int64_t>(number * PowerOfTen(places))) / PowerOfTen(places);
    if (result == 0.0)
        result = 0.0;
    return result;
}

cValueUnitStrings GetFrequencyStrings(double frequency, bool compressUnits)
{
    const QString separator = Separator(compressUnits);
    if (frequency >= 1000.0)
        return {Fixed(RoundAndTruncate(cKVCCFormat::TWO_DECIMAL_PLACES, frequency / 1000.0), 2),
                separator + cValueInterpreterUnitsTr::tr("kHz", "Units: kilohertz")};
    if (frequency >= 100.0)
        return {Fixed(RoundAndTruncate(cKVCCFormat::NO_DECIMAL_PLACES, frequency), 0),
                separator + cValueInterpreterUnitsTr::tr("Hz", "Units: Hertz")};
    return {Fixed(RoundAndTruncate(cKVCCFormat::ONE_DECIMAL_PLACE, frequency), 1),
            separator + cValueInterpreterUnitsTr::tr("Hz", "Units: Hertz")};
}

cValueUnitStrings GetCompactFrequencyStrings(double frequency, bool compressUnits)
{
    if (frequency >= 1000.0)
        return {Fixed(RoundAndTruncate(cKVCCFormat::ONE_DECIMAL_PLACE, frequency / 1000.0), 1),
                Separator(compressUnits) + cValueInterpreterUnitsTr::tr("k", "Units: kilohertz")};
    return GetFrequencyStrings(frequency, compressUnits);
}

QString GetFrequencyString(double frequency, bool wholeNumbers)
{
    if (frequency >= 1000.0) {
        const int places = wholeNumbers ? 0 : 2;
        const auto rounding = static_cast<cKVCCFormat::eKVCCTypeDecimalPlaces>(places);
        return QString("%1k").arg(RoundAndTruncate(rounding, frequency / 1000.0), 0, 'f', places);
    }
    if (frequency >= 100.0)
        return QString("%1").arg(RoundAndTruncate(cKVCCFormat::NO_DECIMAL_PLACES, frequency), 0, 'f', 0);
    if (wholeNumbers)
        return Fixed(RoundAndTruncate(cKVCCFormat::NO_DECIMAL_PLACES, frequency), 0);
    return Fixed(RoundAndTruncate(cKVCCFormat::ONE_DECIMAL_PLACE, frequency), 1);
}

QString GetOffsetGainString(unsigned short gainWord, float factor)
{
    const float gain = static_cast<float>(factor * GainDb(gainWord));
    return QString(gain > 0 ? "+%1" : "%1").arg(static_cast<double>(gain), 0, 'f', 0);
}

} // namespace KVCCValueInterpreter

cValueUnitStrings cKVCCFormat::InterpretValue(UWORD Value, double Exponent) const
{
    using KVCCValueInterpreter::Truncate;
    const int places = mDecimalPlaces;
    const QString separator = Separator(mCompressUnits);
    const QString dB = separator + cValueInterpreterUnitsTr::tr("dB", "Units: Decibels");
    switch (mType) {
    case GAIN_OFFSET_DB:
    case GAIN_OFFSET_DB_NO_UNITS:
    case GAIN_OFFSET_DB_SUB_40: {
        const QString units = mType == GAIN_OFFSET_DB_NO_UNITS ? QString() : dB;
        if (Value == 0)
            return {mType == GAIN_OFFSET_DB_SUB_40 ? cValueInterpreterUnitsTr::tr("<-40")
                                                  : cValueInterpreterUnitsTr::tr("-Inf"),
                    units};
        return {Fixed(Truncate(mDecimalPlaces, GainDb(Value)), places), units};
    }
    case PADDED_GAIN_OFFSET_DB:
        return {Fixed(Exponent / 256.0 + Truncate(mDecimalPlaces, GainDb(Value)), places), dB};
    case GAIN_OFFSET_DB_FORCE_ZERO: {
        if (Value == 0)
            return {cValueInterpreterUnitsTr::tr("-Inf"), dB};
        const GAIN gain = UWORDToGain(Value);
        const double number = (gain >= -51 && gain <= 51) ? 0.0 : gain / 256.0;
        return {Fixed(Truncate(mDecimalPlaces, number), places), dB};
    }
    case TIME_SEC:
        return TimeStrings(kTimeBands, Value, UWORDToTime(Value), mCompressUnits);
    case TIME_SEC_INVERTED: {
        const UWORD inverted = static_cast<UWORD>(65535 - Value);
        return TimeStrings(kTimeBands, inverted, UWORDToTime(inverted), mCompressUnits);
    }
    case TIME_SEC_DOUBLED:
        return TimeStrings(kDoubledTimeBands, Value, 2.0 * UWORDToTime(Value), mCompressUnits);
    case FREQ_HZ:
        return KVCCValueInterpreter::GetFrequencyStrings(UWORDToFreq(Value), mCompressUnits);
    case FREQ_HZ_COMPACT:
        return KVCCValueInterpreter::GetCompactFrequencyStrings(UWORDToFreq(Value), mCompressUnits);
    case DELAY_TIME_SAMPLES:
        return {QString::number(Value), separator + cValueInterpreterUnitsTr::tr("S", "Units: samples")};
    case TEMP_C:
        return {Fixed(Truncate(mDecimalPlaces, (Value - 32768) / 256.0), places),
                separator + cValueInterpreterUnitsTr::tr("\u00b0C", "Units: degrees Celsius")};
    case TEMP_F: {
        const double celsius = (Value - 32768) / 256.0;
        const float fahrenheit = static_cast<float>(celsius * 1.8) + 32.0f;
        return {Fixed(Truncate(mDecimalPlaces, fahrenheit), places),
                separator + cValueInterpreterUnitsTr::tr("\u00b0F", "Units: degrees Fahrenheit")};
    }
    case DOUBLED_VALUE:
        return {QString::number(2 * static_cast<int>(Value)), QString()};
    case TIME_8_DOT_8_SECONDS:
        return {Fixed(Truncate(mDecimalPlaces, Value / 256.0), places),
                separator + cValueInterpreterUnitsTr::tr("s", "Units: seconds")};
    case RAW_DIVIDED_100:
        return {Fixed(Value / 100.0, places), QString()};
    case NO_UNITS:
    case DONT_INTERPRET:
    case DERIVED_TYPE:
        break;
    }
    return {QString::number(Value), QString()};
}

QString cKVCCFormat::interpretValue(UWORD Value, double Exponent) const
{
    return InterpretValue(Value, Exponent).mValue;
}

QString cKVCCFormat::interpretUnits(UWORD Value, double Exponent) const
{
    return InterpretValue(Value, Exponent).mUnits;
}

#include "moc_KVCCFormat.cpp"
