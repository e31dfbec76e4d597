#include "QRVQtGUIComponents/ProjectCCFormat.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectCCFormatTest, ProjectTypesWriteTheirValuesAndUnits)
{
    const struct
    {
        const sProjectCCFormat& mFormat;
        UWORD mValue;
        double mExponent;
        const char* mText;
        const char* mUnits;
    } cases[] = {
        {FORMAT_PROJECT_DB_OFFSET, 37, 1, "0", " dB"},
        {FORMAT_PROJECT_DB_OFFSET, 50, 1, "13", " dB"},
        {FORMAT_PROJECT_DB_OFFSET, 0, 1, "-37", " dB"},
        {FORMAT_PROJECT_DELAY_MS, 96, 1, "1.00", " ms"},
        {FORMAT_PROJECT_DELAY_MS, 95, 1, "0.98", " ms"}, // cut, not rounded
        {FORMAT_PROJECT_DELAY_METRES, 9600, 343, "34.30", " m"},
        {FORMAT_PROJECT_DELAY_FEET, 9600, 343, "112.50", " ft"},
        {FORMAT_PROJECT_TIME_OR_INFINITE, 0, 1, "20", " ms"},
        {FORMAT_PROJECT_TIME_OR_INFINITE, 49, 1, "1.00", " s"},
        {FORMAT_PROJECT_TIME_OR_INFINITE, 499, 1, "10.00", " s"},
        {FORMAT_PROJECT_TIME_OR_INFINITE, 500, 1, "Inf", ""},
        {FORMAT_PROJECT_TIME_OR_INFINITE, 65535, 1, "Inf", ""},
        // 10 / (gain / 20) ms: 40 dB gives 5 ms, 1.5 dB 133.3 ms, 0.125 dB 1600 ms.
        {FORMAT_PROJECT_TIME_FROM_GAIN, 0x8000 + 40 * 256, 1, "5.00", " ms"},
        {FORMAT_PROJECT_TIME_FROM_GAIN, 0x8000 + 384, 1, "133.3", " ms"},
        {FORMAT_PROJECT_TIME_FROM_GAIN, 0x8000 + 32, 1, "1600", " ms"},
        {FORMAT_PROJECT_TIME_FROM_GAIN, 0x8000, 1, "Inf", ""},
    };
    for (const auto& c : cases) {
        const cValueUnitStrings strings = c.mFormat.InterpretValue(c.mValue, c.mExponent);
        EXPECT_EQ(strings.mValue, c.mText) << c.mFormat.ProjectType() << " " << c.mValue;
        EXPECT_EQ(strings.mUnits, c.mUnits) << c.mFormat.ProjectType() << " " << c.mValue;
        EXPECT_EQ(c.mFormat.Type(), cKVCCFormat::DERIVED_TYPE);
    }
    cRecordingEventLogger logger;
    const sProjectCCFormat unknown(9, cKVCCFormat::NO_DECIMAL_PLACES);
    EXPECT_EQ(unknown.InterpretValue(1234, 1).mValue, "1234");
    EXPECT_TRUE(unknown.InterpretValue(1234, 1).mUnits.isEmpty());
    EXPECT_EQ(logger.ErrorCount(), 2);
}

} // namespace
