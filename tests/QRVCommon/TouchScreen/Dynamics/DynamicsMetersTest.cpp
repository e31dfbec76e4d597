#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMeterNetObjects.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsThresholdMeterWidget.h"
#include "tests/QRVCommon/TouchScreen/Dynamics/DynamicsGraphLooks.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

cKVNetMessage MeterMessage(UBYTE band, SWORD value)
{
    cKVNetMessage message(2);
    message.mMethod = UWORD(cDynamicsBandMeterNetObject::kFirstBandMethod + band);
    message.SetDataBufferSWORD(value, 0);
    return message;
}

// The shared meter rule with the repaint counted.
class cCountingMeter : public cDynamicsBandMeterNetObject
{
public:
    cCountingMeter() : cDynamicsBandMeterNetObject("Counting Meter") {}
    ~cCountingMeter() override { Unregister(); }
    int mRepaints = 0;
    SWORD Value(UBYTE band) const { return StoredValue(band); }

protected:
    void RequestRepaint() override { ++mRepaints; }
};

TEST(DynamicsMeterObjectTest, RepaintsOnceAFourMessageRoundAndOnlyOnChange)
{
    cCountingMeter meter;
    for (UBYTE band = 0; band < 4; ++band) {
        cKVNetMessage message = MeterMessage(band, 0);
        meter.EntrypointMessage(message);
    }
    EXPECT_EQ(meter.mRepaints, 0) << "four unchanged values";

    int repaintsAfter[4] = {};
    for (UBYTE band = 0; band < 4; ++band) {
        cKVNetMessage message = MeterMessage(band, band == 0 ? SWORD(-512) : SWORD(0));
        meter.EntrypointMessage(message);
        repaintsAfter[band] = meter.mRepaints;
    }
    EXPECT_EQ(repaintsAfter[0], 0);
    EXPECT_EQ(repaintsAfter[2], 0);
    EXPECT_EQ(repaintsAfter[3], 1) << "one changed value repaints at the fourth message";
    EXPECT_EQ(meter.Value(0), -512);
}

TEST(DynamicsMeterObjectTest, IgnoresShortPayloadsAndOtherMethods)
{
    cCountingMeter meter;
    cKVNetMessage empty(0);
    empty.mMethod = cDynamicsBandMeterNetObject::kFirstBandMethod;
    meter.EntrypointMessage(empty);
    cKVNetMessage beyond = MeterMessage(0, 100);
    beyond.mMethod = cDynamicsBandMeterNetObject::kFirstBandMethod + 4;
    meter.EntrypointMessage(beyond);
    EXPECT_EQ(meter.Value(0), 0);
    for (int i = 0; i < 3; ++i) {
        cKVNetMessage message = MeterMessage(1, 7);
        meter.EntrypointMessage(message);
    }
    EXPECT_EQ(meter.mRepaints, 0) << "the refused messages were not counted in the round";
}

TEST(DynamicsMeterObjectTest, DynamicEQStoresAboveTheReceivedValue)
{
    cDynamicsDynEQMeterNetObject meter("DynEQ Meter", nullptr);
    cKVNetMessage floor = MeterMessage(0, -4608);
    meter.EntrypointMessage(floor);
    cKVNetMessage zero = MeterMessage(1, 0);
    meter.EntrypointMessage(zero);
    EXPECT_EQ(meter.GetMeterValue(0), 0);
    EXPECT_EQ(meter.GetMeterValue(1), 4608);
}

TEST(DynamicsMeterObjectTest, MultibandGainIsLinearOnlyWhileMetering)
{
    cDynamicsMultiBCompMeterNetObject meter("MBC Meter", nullptr);
    EXPECT_DOUBLE_EQ(meter.GetMeterGain(0, true), 1.0);
    cKVNetMessage message = MeterMessage(2, -5120);
    meter.EntrypointMessage(message);
    EXPECT_NEAR(meter.GetMeterGain(2, true), 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(meter.GetMeterGain(2, false), 1.0);
}

class DynamicsThresholdMeterTest : public ::testing::Test
{
protected:
    DynamicsThresholdMeterTest()
    {
        mMeter.show();
        mMeter.SetConnected(true);
    }
    sDynamicsTestLooks mLooks;
    cDynamicsThresholdMeterWidget mMeter{-18432, 768};
};

TEST_F(DynamicsThresholdMeterTest, LightsFromTheBottomWithinItsRange)
{
    ASSERT_EQ(mMeter.size(), QSize(15, 73));
    const struct
    {
        SWORD mLevel;
        int mLit;
    } cases[] = {{-18432, 0}, {-20000, 0}, {768, 73}, {2000, 73}, {-8832, 36}};
    for (const auto& c : cases) {
        mMeter.NewMeterValueLog(c.mLevel, 0);
        EXPECT_EQ(mMeter.GetLitHeight(), c.mLit) << c.mLevel;
    }
}

TEST_F(DynamicsThresholdMeterTest, MarksAtTheThresholdRow)
{
    EXPECT_EQ(mMeter.GetThresholdY(), 2) << "threshold 0 dB on 73 rows from -72 to +3 dB";
    mMeter.SetThreshold(4608 - 18 * 256);
    EXPECT_EQ(mMeter.GetThresholdLevelProperty(), -18 * 256);
    EXPECT_EQ(mMeter.GetThresholdY(), int(float(768 + 18 * 256) * (73.0f / 19200.0f)));
}

TEST_F(DynamicsThresholdMeterTest, RepaintsOnlyWhatChanged)
{
    QSignalSpy spy(&mMeter, &cDynamicsThresholdMeterWidget::UpdateThisRect);
    mMeter.SetThreshold(4608);
    mMeter.NewMeterValueLog(mMeter.GetMeterLevelProperty(), 0);
    EXPECT_EQ(spy.count(), 0) << "same threshold level, same lit height";

    mMeter.NewMeterValueLog(-18432, 0);
    spy.clear();
    mMeter.NewMeterValueLog(-8832, 0);
    ASSERT_EQ(spy.count(), 1);
    const QRect strip = spy.takeFirst().at(0).toRect();
    EXPECT_EQ(strip, QRect(QPoint(3, 73 - 36), QPoint(11, 73))) << "only the strip between old and new heights";

    mMeter.SetThreshold(4608 - 256);
    ASSERT_EQ(spy.count(), 1);
    const QRect band = spy.takeFirst().at(0).toRect();
    EXPECT_EQ(band.width(), 15);
    EXPECT_LE(band.height(), 9 + 4);
}

TEST_F(DynamicsThresholdMeterTest, PictureForAPerson)
{
    mMeter.SetThreshold(4608 - 20 * 256);
    mMeter.NewMeterValueLog(-12 * 256, 0);
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(PICTURES_DIR)));
    const QImage picture = mMeter.grab().toImage();
    EXPECT_TRUE(picture.scaled(picture.size() * 4).save(QStringLiteral(PICTURES_DIR "/dynamics-threshold-meter-x4.png")));
    EXPECT_EQ(picture.pixelColor(0, mMeter.GetThresholdY()), QColor(Qt::white)) << "the left mark's fill";
}

TEST(DynamicsThresholdMeterNarrowTest, TooNarrowABarRepaintsNothingForLevels)
{
    sDynamicsTestLooks looks;
    cDynamicsThresholdMeterWidget meter(-18432, 768);
    meter.resize(6, 73);
    meter.show();
    QSignalSpy spy(&meter, &cDynamicsThresholdMeterWidget::UpdateThisRect);
    meter.NewMeterValueLog(-8832, 0);
    EXPECT_EQ(meter.GetLitHeight(), 36);
    EXPECT_EQ(spy.count(), 0);
}

} // namespace
