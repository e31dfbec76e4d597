#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct sFormatCase
{
    cKVCCFormat::eKVCCType mType;
    cKVCCFormat::eKVCCTypeDecimalPlaces mPlaces;
    bool mCompress;
    int mWord;
    double mExponent;
    const char* mValue;
    const char* mUnits;
};

const QString kMicro = QString::fromUtf8(" \u00b5s");

TEST(KVCCFormatTest, TurnsWordsIntoValueAndUnitsTexts)
{
    using F = cKVCCFormat;
    const sFormatCase cases[] = {
        {F::GAIN_OFFSET_DB, F::ONE_DECIMAL_PLACE, false, 0, 1.0, "-Inf", " dB"},
        {F::GAIN_OFFSET_DB, F::ONE_DECIMAL_PLACE, false, 32768, 1.0, "0.0", " dB"},
        {F::GAIN_OFFSET_DB, F::ONE_DECIMAL_PLACE, false, 32768 - 26, 1.0, "-0.1", " dB"},
        // Truncated toward zero, never a negative zero.
        {F::GAIN_OFFSET_DB, F::ONE_DECIMAL_PLACE, false, 32768 - 20, 1.0, "0.0", " dB"},
        {F::GAIN_OFFSET_DB, F::ONE_DECIMAL_PLACE, false, 32768 + 3200, 1.0, "12.5", " dB"},
        {F::GAIN_OFFSET_DB, F::ONE_DECIMAL_PLACE, true, 32768 + 3200, 1.0, "12.5", "dB"},
        {F::GAIN_OFFSET_DB_FORCE_ZERO, F::ONE_DECIMAL_PLACE, false, 32768 - 51, 1.0, "0.0", " dB"},
        {F::GAIN_OFFSET_DB_FORCE_ZERO, F::ONE_DECIMAL_PLACE, false, 32768 + 51, 1.0, "0.0", " dB"},
        {F::GAIN_OFFSET_DB_FORCE_ZERO, F::ONE_DECIMAL_PLACE, false, 32768 + 52, 1.0, "0.2", " dB"},
        {F::GAIN_OFFSET_DB_NO_UNITS, F::ONE_DECIMAL_PLACE, false, 0, 1.0, "-Inf", ""},
        {F::GAIN_OFFSET_DB_SUB_40, F::ONE_DECIMAL_PLACE, false, 0, 1.0, "<-40", " dB"},
        {F::PADDED_GAIN_OFFSET_DB, F::NO_DECIMAL_PLACES, false, 32768 + 10240, -5120, "20", " dB"},
        {F::PADDED_GAIN_OFFSET_DB, F::NO_DECIMAL_PLACES, false, 32768 + 10240, 0.0, "40", " dB"},
        {F::PADDED_GAIN_OFFSET_DB, F::NO_DECIMAL_PLACES, false, 32768 + 10240, 1.0, "40", " dB"},
        {F::PADDED_GAIN_OFFSET_DB, F::NO_DECIMAL_PLACES, false, 0, 0.0, "-127", " dB"},
        {F::TIME_SEC_INVERTED, F::NO_DECIMAL_PLACES, false, 65535, 1.0, "0.00", nullptr},
        {F::TIME_SEC_INVERTED, F::NO_DECIMAL_PLACES, false, 0, 1.0, "99923", " s"},
        {F::FREQ_HZ, F::NO_DECIMAL_PLACES, false, 0, 1.0, "4.0", " Hz"},
        {F::FREQ_HZ, F::NO_DECIMAL_PLACES, false, 21398, 1.0, "100.0", " Hz"},
        {F::FREQ_HZ, F::NO_DECIMAL_PLACES, false, 21399, 1.0, "100", " Hz"},
        {F::FREQ_HZ, F::NO_DECIMAL_PLACES, false, 36706, 1.0, "1000", " Hz"},
        {F::FREQ_HZ, F::NO_DECIMAL_PLACES, false, 36707, 1.0, "1.00", " kHz"},
        {F::FREQ_HZ, F::NO_DECIMAL_PLACES, false, 65535, 1.0, "76.44", " kHz"},
        {F::FREQ_HZ_COMPACT, F::NO_DECIMAL_PLACES, true, 36707, 1.0, "1.0", "k"},
        {F::FREQ_HZ_COMPACT, F::NO_DECIMAL_PLACES, true, 46000, 1.0, "4.0", "k"},
        {F::DELAY_TIME_SAMPLES, F::TWO_DECIMAL_PLACES, false, 480, 1.0, "480", " S"},
        {F::TEMP_C, F::NO_DECIMAL_PLACES, false, 32768 + 6400, 1.0, "25", nullptr},
        {F::TEMP_F, F::NO_DECIMAL_PLACES, false, 32768 + 6400, 1.0, "77", nullptr},
        {F::TEMP_F, F::NO_DECIMAL_PLACES, false, 32768, 1.0, "32", nullptr},
        {F::DOUBLED_VALUE, F::NO_DECIMAL_PLACES, false, 65535, 1.0, "131070", ""},
        {F::TIME_8_DOT_8_SECONDS, F::ONE_DECIMAL_PLACE, false, 384, 1.0, "1.5", " s"},
        {F::RAW_DIVIDED_100, F::TWO_DECIMAL_PLACES, false, 12345, 1.0, "123.45", ""},
        {F::NO_UNITS, F::NO_DECIMAL_PLACES, false, 65535, 1.0, "65535", ""},
        {static_cast<F::eKVCCType>(19), F::NO_DECIMAL_PLACES, false, 7, 1.0, "7", ""},
        {static_cast<F::eKVCCType>(1000), F::NO_DECIMAL_PLACES, false, 7, 1.0, "7", ""},
        // Places outside 0 ... 3 leave the number as it is and are the precision written.
        {F::GAIN_OFFSET_DB, static_cast<F::eKVCCTypeDecimalPlaces>(4), false, 32768 + 3200, 1.0, "12.5000", " dB"},
    };
    for (const sFormatCase& c : cases) {
        const cKVCCFormat format(c.mType, c.mPlaces, c.mCompress);
        const cValueUnitStrings texts = format.InterpretValue(static_cast<UWORD>(c.mWord), c.mExponent);
        SCOPED_TRACE(::testing::Message() << "type " << c.mType << " word " << c.mWord);
        EXPECT_EQ(texts.mValue.toStdString(), c.mValue);
        if (c.mUnits != nullptr) {
            EXPECT_EQ(texts.mUnits.toStdString(), c.mUnits);
        }
    }
    EXPECT_EQ(FORMAT_TIME_SEC.interpretUnits(0), kMicro);
    EXPECT_EQ(FORMAT_TEMP_C.interpretUnits(32768), QString::fromUtf8(" \u00b0C"));
}

// Each band of the time scales from its first word to its last: the unit and the decimals change
// just below each power of ten of the time.
TEST(KVCCFormatTest, TimesChangeUnitAndDecimalsAtEveryBandBoundary)
{
    struct
    {
        const cKVCCFormat* mFormat;
        int mWord;
        const char* mValue;
        const char* mUnit;
    } const cases[] = {
        {&FORMAT_TIME_SEC, 0, "0.00", "\u00b5s"},      {&FORMAT_TIME_SEC, 1, "1.00", "\u00b5s"},
        {&FORMAT_TIME_SEC, 5957, "9.99", "\u00b5s"},   {&FORMAT_TIME_SEC, 5958, "10.0", "\u00b5s"},
        {&FORMAT_TIME_SEC, 11915, "99.9", "\u00b5s"},  {&FORMAT_TIME_SEC, 11916, "100", "\u00b5s"},
        {&FORMAT_TIME_SEC, 17873, "999", "\u00b5s"},   {&FORMAT_TIME_SEC, 17874, "1.00", "ms"},
        {&FORMAT_TIME_SEC, 23831, "10.00", "ms"},      {&FORMAT_TIME_SEC, 23832, "10.0", "ms"},
        {&FORMAT_TIME_SEC, 29789, "100.0", "ms"},      {&FORMAT_TIME_SEC, 29790, "100", "ms"},
        {&FORMAT_TIME_SEC, 35746, "999", "ms"},        {&FORMAT_TIME_SEC, 35747, "1.00", "s"},
        {&FORMAT_TIME_SEC, 41704, "9.99", "s"},        {&FORMAT_TIME_SEC, 41705, "10.0", "s"},
        {&FORMAT_TIME_SEC, 47662, "99.9", "s"},        {&FORMAT_TIME_SEC, 47663, "100", "s"},
        {&FORMAT_TIME_SEC, 65535, "99923", "s"},
        {&FORMAT_TIME_SEC_DOUBLED, 0, "0.00", "\u00b5s"},     {&FORMAT_TIME_SEC_DOUBLED, 4164, "9.99", "\u00b5s"},
        {&FORMAT_TIME_SEC_DOUBLED, 4165, "10.0", "\u00b5s"},  {&FORMAT_TIME_SEC_DOUBLED, 10122, "100.0", "\u00b5s"},
        {&FORMAT_TIME_SEC_DOUBLED, 10123, "100", "\u00b5s"},  {&FORMAT_TIME_SEC_DOUBLED, 16079, "999", "\u00b5s"},
        {&FORMAT_TIME_SEC_DOUBLED, 16080, "1.00", "ms"},      {&FORMAT_TIME_SEC_DOUBLED, 22037, "9.99", "ms"},
        {&FORMAT_TIME_SEC_DOUBLED, 22038, "10.0", "ms"},      {&FORMAT_TIME_SEC_DOUBLED, 27995, "99.9", "ms"},
        {&FORMAT_TIME_SEC_DOUBLED, 27996, "100", "ms"},       {&FORMAT_TIME_SEC_DOUBLED, 33953, "999", "ms"},
        {&FORMAT_TIME_SEC_DOUBLED, 33954, "1.00", "s"},       {&FORMAT_TIME_SEC_DOUBLED, 39911, "10.00", "s"},
        {&FORMAT_TIME_SEC_DOUBLED, 39912, "10.0", "s"},       {&FORMAT_TIME_SEC_DOUBLED, 45869, "100.0", "s"},
        {&FORMAT_TIME_SEC_DOUBLED, 45870, "100", "s"},        {&FORMAT_TIME_SEC_DOUBLED, 65535, "199845", "s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.mFormat->Type() << " word " << c.mWord);
        const cValueUnitStrings texts = c.mFormat->InterpretValue(static_cast<UWORD>(c.mWord), 1.0);
        EXPECT_EQ(texts.mValue.toStdString(), c.mValue);
        EXPECT_EQ(texts.mUnits, " " + QString::fromUtf8(c.mUnit));
    }
}

// Hands every unit text back in brackets and writes down what it was asked.
class cRecordingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        mContexts.insert(QString::fromUtf8(context));
        mComments[QString::fromUtf8(sourceText)] = QString::fromUtf8(disambiguation);
        return "[" + QString::fromUtf8(sourceText) + "]";
    }
    mutable QSet<QString> mContexts;
    mutable QMap<QString, QString> mComments;
};

TEST(KVCCFormatTest, UnitsAreTranslatedInTheirOwnContextWithOneCommentPerUnit)
{
    cRecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    using F = cKVCCFormat;
    const struct
    {
        F::eKVCCType mType;
        int mWord;
    } words[] = {
        {F::GAIN_OFFSET_DB, 0},       {F::GAIN_OFFSET_DB_SUB_40, 0}, {F::TIME_SEC, 0},
        {F::TIME_SEC, 17874},         {F::TIME_SEC, 35747},          {F::DELAY_TIME_SAMPLES, 1},
        {F::TEMP_C, 32768},           {F::TEMP_F, 32768},            {F::FREQ_HZ, 0},
        {F::FREQ_HZ, 40000},          {F::FREQ_HZ_COMPACT, 40000},
    };
    for (const auto& w : words)
        cKVCCFormat(w.mType, F::ONE_DECIMAL_PLACE, true).InterpretValue(UWORD(w.mWord), 1.0);
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(translator.mContexts, QSet<QString>({"cValueInterpreterUnitsTr"}));
    const QMap<QString, QString> expected = {
        {"dB", "Units: Decibels"},
        {QString::fromUtf8("\u00b5s"), "Units: microseconds"},
        {"ms", "Units: milliseconds"},
        {"s", "Units: seconds"},
        {"S", "Units: samples"},
        {QString::fromUtf8("\u00b0C"), "Units: degrees Celsius"},
        {QString::fromUtf8("\u00b0F"), "Units: degrees Fahrenheit"},
        {"kHz", "Units: kilohertz"},
        {"k", "Units: kilohertz"},
        {"Hz", "Units: Hertz"},
        {"-Inf", ""},
        {"<-40", ""},
    };
    EXPECT_EQ(translator.mComments, expected);
    EXPECT_EQ(FORMAT_GAIN_DB_1DP_COMPRESSED.interpretUnits(32768), "dB") << "no translator: the source texts";
}

TEST(KVCCFormatTest, RoundsHalfAwayFromZeroAndTruncatesTowardZero)
{
    EXPECT_DOUBLE_EQ(KVCCValueInterpreter::RoundAndTruncate(cKVCCFormat::ONE_DECIMAL_PLACE, 0.25), 0.3);
    EXPECT_DOUBLE_EQ(KVCCValueInterpreter::RoundAndTruncate(cKVCCFormat::ONE_DECIMAL_PLACE, -0.25), -0.3);
    EXPECT_DOUBLE_EQ(KVCCValueInterpreter::Truncate(cKVCCFormat::ONE_DECIMAL_PLACE, -0.19), -0.1);
    EXPECT_EQ(KVCCValueInterpreter::GetFrequencyString(1500, false), "1.50k");
    EXPECT_EQ(KVCCValueInterpreter::GetFrequencyString(1500, true), "2k");
    EXPECT_EQ(KVCCValueInterpreter::GetFrequencyString(31.5, true), "32");
    EXPECT_EQ(KVCCValueInterpreter::GetFrequencyString(31.5, false), "31.5");
    EXPECT_EQ(KVCCValueInterpreter::GetFrequencyString(250, false), "250");
    EXPECT_EQ(KVCCValueInterpreter::GetOffsetGainString(32768 + 3072, 1.0f), "+12");
    EXPECT_EQ(KVCCValueInterpreter::GetOffsetGainString(32768, 1.0f), "0");
    EXPECT_EQ(KVCCValueInterpreter::GetOffsetGainString(32768 - 1536, 1.0f), "-6");
}

TEST(KVCCValueInterpreterTest, CarriesRequestsOutQueuedAndOnlyForChanges)
{
    cKVCCValueInterpreterQObject interpreter(32768, &FORMAT_GAIN_DB_1DP);
    QSignalSpy requests(&interpreter, &cKVCCValueInterpreterQObject::RequestInterpretedValue);
    QSignalSpy values(&interpreter, &cValueInterpreterQObject::ValueTextChanged);
    QSignalSpy units(&interpreter, &cValueInterpreterQObject::UnitsTextChanged);

    interpreter.EmitInterpretedValue(32768 + 3200);
    interpreter.EmitInterpretedValue(32768 + 3200);
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(values.count(), 0) << "texts are made later, on the interpreter's thread";
    QCoreApplication::processEvents();
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values.last().at(0).toString(), "12.5");
    EXPECT_EQ(units.last().at(0).toString(), " dB");
    EXPECT_EQ(interpreter.GetCurrentValue(), 32768 + 3200);

    // Setting what is already in use broadcasts nothing.
    interpreter.SetFormat(&FORMAT_GAIN_DB_1DP);
    interpreter.SetExponent(1.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(values.count(), 1);

    interpreter.SetFormat(&FORMAT_GAIN_DB_2DP);
    QCoreApplication::processEvents();
    EXPECT_EQ(values.last().at(0).toString(), "12.50");
}

TEST(KVCCValueInterpreterTest, DontInterpretKeepsTheTextsButAnnouncesTheValue)
{
    cKVCCValueInterpreterQObject interpreter(0, &FORMAT_DONT_INTERPRET);
    QSignalSpy values(&interpreter, &cValueInterpreterQObject::ValueTextChanged);
    QSignalSpy changed(&interpreter, &cValueInterpreterQObject::ValueChanged);
    interpreter.EmitInterpretedValue(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(values.count(), 0);
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
