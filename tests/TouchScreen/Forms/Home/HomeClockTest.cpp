#include "TouchScreen/Forms/Home/HomeClock.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Central European time, written out so that no zone file is needed: summer time from the last
// Sunday of March, 01:00 UTC, to the last Sunday of October, 01:00 UTC.
class HomeClockTest : public ::testing::Test
{
protected:
    HomeClockTest()
        : mZone(qgetenv("TZ"))
        , mHadZone(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }
    ~HomeClockTest() override
    {
        if (mHadZone)
            qputenv("TZ", mZone);
        else
            qunsetenv("TZ");
        tzset();
    }

    const QByteArray mZone;
    const bool mHadZone;
};

TEST_F(HomeClockTest, ShowsTheLocalTimeOfTheRacksClockAcrossTheZonesChanges)
{
    struct sCase
    {
        qint64 mUtcSeconds;
        int mMilliseconds;
        qint64 mOffsetMs;
        const char* mShown;
    };
    const sCase cases[] = {
        {1774745999, 500, 0, "01:59:59"},    // 2026-03-29 00:59:59.5 UTC, winter time
        {1774746000, 0, 0, "03:00:00"},      // the first second of summer time
        {1792889999, 999, 0, "02:59:59"},    // 2026-10-25 00:59:59.999 UTC, summer time
        {1792890000, 0, 0, "02:00:00"},      // the hour shown again, in winter time
        {1767311999, 0, 1500, "01:00:00"},   // 2026-01-01 23:59:59 UTC, the rack 1.5 s ahead
        {1767311999, 0, -60000, "00:58:59"}, // the rack a minute behind
    };
    cHomeClock clock;
    for (const sCase& test : cases) {
        const qint64 utcMs = test.mUtcSeconds * 1000 + test.mMilliseconds;
        EXPECT_EQ(clock.TextAt(utcMs, test.mOffsetMs), QString::fromLatin1(test.mShown)) << test.mUtcSeconds;
        // A fresh clock, which looks the zone up for this minute, agrees with the one that went on.
        EXPECT_EQ(cHomeClock().TextAt(utcMs, test.mOffsetMs), QString::fromLatin1(test.mShown)) << test.mUtcSeconds;
    }
}

} // namespace
