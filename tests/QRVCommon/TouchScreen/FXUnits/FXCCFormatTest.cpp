#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

struct sCase
{
    ULONG mCode;
    UWORD mWord;
    const char* mValue;
    const char* mUnits;
};

cValueUnitStrings Interpret(ULONG code, UWORD word)
{
    return sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(code))->InterpretValue(word, 1.0);
}

TEST(FXCCFormatTest, WordsReadAsTheirFormatsSay)
{
    const sCase cases[] = {
        {0, 1234, "Null", ""},
        {2, 250, "250", "ms"},
        {3, 5, "0005", ""},
        {3, 2700, "2700", ""},
        {4, 32767, "0", ""},
        {4, 32752, "-1", ""},
        {4, 33088, "20", ""},
        {5, 32608, "-10.0", ""},
        {6, 33088, "20", " ms"},
        {7, 32960, "+12", ""},
        {7, 32783, "0", ""},
        {7, 32576, "-12", ""},
        {8, 32868, "+100", ""},
        {8, 32768, "0", ""},
        {9, 32752, "-0", ".5 dB"},
        {9, 32767, "0", ".0 dB"},
        {9, 32880, "3", ".5 dB"},
        {9, 32384, "-12", ".0 dB"},
        {11, 32792, "2", ""},
        {11, 32864, "12", ""},
        {13, 0, "0", " ms"},
        {13, 22038, "5", " ms"},
        {13, 36543, "1.36", " s"},
        {16, 8787, "Off", ""},
        {16, 8788, "15.0", " Hz"},
        {17, 10698, "Off", ""},
        {18, 56622, "Off", ""},
        {21, 22528, "Off", ""},
        {21, 22529, "-40.0", " dB"},
        {21, 32768, "0.0", " dB"},
        {21, 0, "-128.0", " dB"},
        {22, 32768, "-20.0", " dB"},
        {22, 37888, "Off", ""},
        {24, 0, "1.0", ""},
        {24, 128, "0.3", ""},
        {24, 256, "0.0", ""},
        {24, 512, "1.0", ""},
        {25, 47, "0.97", " ms"},
        {25, 48, "1.00", " ms"},
        {25, 4095, "85.31", " ms"},
        {26, 4095, "85.31", ""},
        {27, 500, "  500 ms  ", "  120 BPM  "},
        {27, 1000, "  1000 ms  ", "  60 BPM  "},
        {27, 1001, "  1.001 s  ", "  59 BPM  "},
        {28, 500, "120", ""},
        {29, 500, "120", " BPM"},
        {30, 100, "1.00", " s"},
        {1, 40000, "40000", ""},
        {31, 40000, "40000", ""},
        {1000, 7, "7", ""},
    };
    for (const sCase& c : cases) {
        const cValueUnitStrings texts = Interpret(c.mCode, c.mWord);
        EXPECT_EQ(texts.mValue, QLatin1String(c.mValue)) << "code " << c.mCode << " word " << c.mWord;
        EXPECT_EQ(texts.mUnits, QLatin1String(c.mUnits)) << "code " << c.mCode << " word " << c.mWord;
    }
    EXPECT_EQ(sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(31)), sFXCCFormat::GetKVCCFormat(IFX_FORMAT_RAW));
    EXPECT_EQ(sFXCCFormat::GetKVCCFormat(IFX_FORMAT_LINEAR_OFFSET)->Type(), cKVCCFormat::DERIVED_TYPE);
}

// The time and frequency laws, against the rack's own definitions computed here.
TEST(FXCCFormatTest, TimesAndFrequenciesFollowTheWireLaws)
{
    for (UWORD word : {UWORD(20000), UWORD(30000), UWORD(36000), UWORD(40000), UWORD(50000)}) {
        const double seconds = std::pow(10.0, (word - 1) * 11.0 / 65536.0) * 1e-6;
        const cValueUnitStrings decay = Interpret(IFX_FORMAT_DECAY_TIME, word);
        EXPECT_NEAR(decay.mValue.toDouble(), seconds, 0.005 + 1e-9) << word;
        EXPECT_EQ(decay.mUnits, QLatin1String(" s"));
        const cValueUnitStrings delay = Interpret(IFX_FORMAT_DELAY_TIME, word);
        if (seconds < 1.0)
            EXPECT_NEAR(delay.mValue.toDouble(), seconds * 1000.0, 0.5 + 1e-9) << word;
        else
            EXPECT_NEAR(delay.mValue.toDouble(), seconds, 0.005 + 1e-9) << word;
    }
    for (UWORD word : {UWORD(20000), UWORD(40000), UWORD(56000)}) {
        const double hertz = 4.0 * std::pow(2.0, word / 4608.0);
        EXPECT_NEAR(Interpret(IFX_FORMAT_KHZ_FREQUENCY, word).mValue.toDouble(), hertz / 1000.0, 0.005 + 1e-9) << word;
    }
}

TEST(FXCCFormatTest, EveryFormatReadsEveryWord)
{
    for (ULONG code = 0; code <= IFX_NUMBER_OF_PARAM_FORMATS; ++code) {
        const cKVCCFormat* format = sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(code));
        for (ULONG word = 0; word <= 0xFFFF; ++word) {
            const cValueUnitStrings texts = format->InterpretValue(UWORD(word), 1.0);
            if (texts.mValue.isEmpty())
                ADD_FAILURE() << "code " << code << " word " << word;
        }
    }
}

} // namespace
