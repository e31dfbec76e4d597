#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QObject>
#include <QString>

// The two texts a value is shown as: the number and its units.
struct cValueUnitStrings
{
    QString mValue;
    QString mUnits;
};

// The translation context of the units and special value texts of every value format, so that
// translators find them in one place; it has no other use.
class cValueInterpreterUnitsTr : public QObject
{
    Q_OBJECT
};

// Turns a 16-bit parameter word into a value text and a units text by a conversion rule (the
// format type) and a number of decimal places. Formats are pure: no state between calls and no
// lock, so any thread may use them. Widgets and drivers take them by pointer and never own them.
class cKVCCFormat : public QObject
{
    Q_OBJECT
    Q_PROPERTY(eKVCCType kvCCType MEMBER mType)
    Q_PROPERTY(eKVCCTypeDecimalPlaces decimalPlaces MEMBER mDecimalPlaces)
    Q_PROPERTY(bool compressUnits MEMBER mCompressUnits)

public:
    // A fixed underlying type: QML may set any number, and an unknown one reads as NO_UNITS.
    enum eKVCCType : int
    {
        NO_UNITS = 0,
        GAIN_OFFSET_DB = 1,
        PADDED_GAIN_OFFSET_DB = 2,
        GAIN_OFFSET_DB_FORCE_ZERO = 3,
        GAIN_OFFSET_DB_NO_UNITS = 4,
        GAIN_OFFSET_DB_SUB_40 = 5,
        TIME_SEC = 6,
        TIME_SEC_INVERTED = 7,
        TIME_SEC_DOUBLED = 8,
        FREQ_HZ = 9,
        FREQ_HZ_COMPACT = 10,
        DELAY_TIME_SAMPLES = 11,
        TEMP_C = 12,
        TEMP_F = 13,
        DOUBLED_VALUE = 14,
        DONT_INTERPRET = 15,
        TIME_8_DOT_8_SECONDS = 16,
        RAW_DIVIDED_100 = 17,
        DERIVED_TYPE = 18,
    };
    Q_ENUM(eKVCCType)

    enum eKVCCTypeDecimalPlaces : int
    {
        NO_DECIMAL_PLACES = 0,
        ONE_DECIMAL_PLACE = 1,
        TWO_DECIMAL_PLACES = 2,
        THREE_DECIMAL_PLACES = 3,
    };
    Q_ENUM(eKVCCTypeDecimalPlaces)

    cKVCCFormat() = default;
    cKVCCFormat(eKVCCType type, eKVCCTypeDecimalPlaces decimalPlaces, bool compressUnits = false)
        : mType(type), mDecimalPlaces(decimalPlaces), mCompressUnits(compressUnits)
    {
    }

    // Exponent is an offset in 1/256 dB for PADDED_GAIN_OFFSET_DB and ignored by every other type.
    virtual cValueUnitStrings InterpretValue(UWORD Value, double Exponent) const;
    Q_INVOKABLE virtual QString interpretValue(UWORD Value, double Exponent) const;
    Q_INVOKABLE virtual QString interpretUnits(UWORD Value, double Exponent) const;
    Q_INVOKABLE QString interpretValue(UWORD Value) const { return interpretValue(Value, 1.0); }
    Q_INVOKABLE QString interpretUnits(UWORD Value) const { return interpretUnits(Value, 1.0); }

    eKVCCType Type() const { return mType; }
    eKVCCTypeDecimalPlaces DecimalPlaces() const { return mDecimalPlaces; }
    bool CompressUnits() const { return mCompressUnits; }

private:
    eKVCCType mType = NO_UNITS;
    eKVCCTypeDecimalPlaces mDecimalPlaces = NO_DECIMAL_PLACES;
    bool mCompressUnits = false;
};

// Rounding, frequency and gain texts the formats share with scales and labels elsewhere.
namespace KVCCValueInterpreter
{
// Half away from zero; places outside 0 ... 3 leave the number as it is.
double RoundAndTruncate(cKVCCFormat::eKVCCTypeDecimalPlaces places, double number);
// Toward zero, never giving a negative zero; places outside 0 ... 3 leave the number as it is.
double Truncate(cKVCCFormat::eKVCCTypeDecimalPlaces places, double number);
cValueUnitStrings GetFrequencyStrings(double frequency, bool compressUnits);
cValueUnitStrings GetCompactFrequencyStrings(double frequency, bool compressUnits);
QString GetFrequencyString(double frequency, bool wholeNumbers);
QString GetOffsetGainString(unsigned short gainWord, float factor);
} // namespace KVCCValueInterpreter

// The shared formats every part of the user interface passes by pointer.
extern const cKVCCFormat FORMAT_NO_UNITS;
extern const cKVCCFormat FORMAT_DONT_INTERPRET;
extern const cKVCCFormat FORMAT_GAIN_DB_1DP;
extern const cKVCCFormat FORMAT_GAIN_DB_2DP;
extern const cKVCCFormat FORMAT_PADDED_GAIN_DB;
extern const cKVCCFormat FORMAT_GAIN_DB_FORCE_ZERO_1DP;
extern const cKVCCFormat FORMAT_GAIN_DB_NO_UNITS_1DP;
extern const cKVCCFormat FORMAT_GAIN_DB_1DP_COMPRESSED;
extern const cKVCCFormat FORMAT_GAIN_DB_SUB_40_1DP;
extern const cKVCCFormat FORMAT_TIME_SEC;
extern const cKVCCFormat FORMAT_TIME_SEC_INVERTED;
extern const cKVCCFormat FORMAT_TIME_SEC_DOUBLED;
extern const cKVCCFormat FORMAT_FREQ_HZ;
extern const cKVCCFormat FORMAT_FREQ_HZ_COMPACT;
extern const cKVCCFormat FORMAT_DELAY_SAMPLES;
extern const cKVCCFormat FORMAT_TEMP_C;
extern const cKVCCFormat FORMAT_TEMP_F;
extern const cKVCCFormat FORMAT_DOUBLED_VALUE;
extern const cKVCCFormat FORMAT_TIME_8_DOT_8_SECONDS_1DP;
extern const cKVCCFormat FORMAT_RAW_DIVIDED_100_2DP;
