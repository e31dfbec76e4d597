#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QRVCommon/MeteringUtility.h"
#include "tests/QRVQtGUIComponents/ChannelStrips/ChannelChanges.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kMainMeterWidth = 12;

// The strips and metering sources are each case's own, and the one thing a case changes of the
// system, an input pair made stereo, goes through the fixture, which puts it back: so one offline
// system and dialog serve the suite.
class ChannelStripWithMetersTest : public cOfflineFormSuiteTest
{
protected:
    ~ChannelStripWithMetersTest() override
    {
        mStrips.clear();
        cMessagesPollLocker lock;
        mSources.reset();
    }
    cChannelStripWithMeters* Strip(cChannel* channel, cMeteringSourcesSlaveQObject* sources = nullptr,
                                   const QString& prefix = QStringLiteral("Meters"))
    {
        sChannelStripWidgetStyle style;
        style.mFixedHeight = false;
        mStrips.push_back(std::make_unique<cChannelStripWithMeters>(channel, prefix, cControlData(mRecord), sources,
                                                                    style, kMainMeterWidth));
        cChannelStripWithMeters* strip = mStrips.back().get();
        strip->resize(strip->sizeHint().width(), 300);
        strip->show();
        Settle();
        return strip;
    }
    cMeteringSourcesSlaveQObject* Sources()
    {
        cMessagesPollLocker lock;
        mSources = std::make_unique<cMeteringSourcesSlaveQObject>("Test Metering Sources", nullptr);
        return mSources.get();
    }

    std::vector<std::unique_ptr<cChannelStripWithMeters>> mStrips;
    std::unique_ptr<cMeteringSourcesSlaveQObject> mSources;
    cChannelChanges mChanges{*Holder().GetChannelManager()};
};

TEST_F(ChannelStripWithMetersTest, DynamicsGiveTheirGainReductionMeters)
{
    struct sCase
    {
        const char* mWhat;
        eChannelStripType mType;
        bool mComp;
        bool mGate;
    };
    const sCase cases[] = {
        {"an input: compressor and gate", CST_INPUT, true, true},
        {"an aux: a compressor", CST_MONO_AUX, true, false},
        {"a DCA: neither", CST_DCA, false, false},
    };
    for (const sCase& c : cases) {
        cChannel* channel = Channel(c.mType, 4);
        ASSERT_NE(channel, nullptr) << c.mWhat;
        ASSERT_EQ(channel->HasComp(), c.mComp) << c.mWhat;
        ASSERT_EQ(channel->HasGate(), c.mGate) << c.mWhat;
        testing::internal::CaptureStdout();
        cChannelStripWithMeters* strip = Strip(channel);
        const std::string traces = testing::internal::GetCapturedStdout();
        EXPECT_EQ(traces.find("Can't find"), std::string::npos) << c.mWhat << ": every link finds its objects";

        ASSERT_NE(strip->GetMainMeter(), nullptr) << c.mWhat;
        EXPECT_EQ(strip->GetMainMeter()->width(), kMainMeterWidth) << c.mWhat;
        EXPECT_EQ(strip->GetCompGRMeter() != nullptr, c.mComp || c.mGate) << c.mWhat;
        EXPECT_EQ(strip->GetGateGRMeter() != nullptr, c.mGate) << c.mWhat;
        const QString identifier = QStringLiteral("%1 5").arg(int(c.mType));
        EXPECT_EQ(strip->MeterObjectName("Main Meter", 63), "Un Meters " + identifier + " Main Meter ") << c.mWhat;
        if (strip->GetCompGRMeterDriver() != nullptr)
            EXPECT_EQ(strip->GetCompGRMeterDriver()->GetObjectName(), "Un Meters " + identifier + " Comp GR Meter ");
        if (strip->GetGateGRMeterDriver() != nullptr)
            EXPECT_EQ(strip->GetGateGRMeterDriver()->GetObjectName(), "Un Meters " + identifier + " Gate GR Meter ");
        EXPECT_EQ(strip->GetMainMeterPoint(), channel->GetMainMeterPoint()) << c.mWhat;
    }
    cChannelStripWithMeters* input = mStrips.front().get();
    input->SetDynamicName(input->DynamicBaseName, 5);
    EXPECT_EQ(input->GetCompGRMeter()->objectName(), "CompGRMeter5");
    EXPECT_EQ(input->GetGateGRMeter()->objectName(), "GateGRMeter5");
    EXPECT_EQ(input->GetMainMeter()->LeftMeter()->objectName(), input->DynamicBaseName + "LeftMeter5");
    EXPECT_EQ(input->objectName(), input->DynamicBaseName + "5");
    SavePicture(input, "strip-with-meters");
}

// The processing blocks' state switches the gain-reduction meters: each block's state parameter
// gains the meter's driver as a listener.
TEST_F(ChannelStripWithMetersTest, TheDynamicsStateIsLinkedToTheGainReductionMeters)
{
    cChannel* input = Channel(CST_INPUT, 6);
    const cNetObject* compressor = RackObject(input->GetCompIntermediateName());
    const cNetObject* gate = RackObject(input->GetGateIntermediateName());
    ASSERT_NE(compressor, nullptr);
    ASSERT_NE(gate, nullptr);
    const auto listeners = [](const cNetObject* object, UWORD parameter) {
        cMessagesPollLocker lock;
        return object->GetNumberOfInformListItems(parameter);
    };
    const SLONG compressorBefore = listeners(compressor, cChannelStripWithMeters::kCompressorState);
    const SLONG gateBefore = listeners(gate, cChannelStripWithMeters::kGateState);
    Strip(input);
    EXPECT_EQ(listeners(compressor, cChannelStripWithMeters::kCompressorState), compressorBefore + 1);
    EXPECT_EQ(listeners(gate, cChannelStripWithMeters::kGateState), gateBefore + 1);
}

TEST_F(ChannelStripWithMetersTest, ANewInputMeteringSourceRelinksOnlyInputStrips)
{
    cMeteringSourcesSlaveQObject* sources = Sources();
    cChannelStripWithMeters* input = Strip(Channel(CST_INPUT, 2), sources);
    cChannelStripWithMeters* aux = Strip(Channel(CST_MONO_AUX, 1), sources);
    const UBYTE inputNumber = Channel(CST_INPUT, 2)->GetChannelNumber();
    const UBYTE auxNumber = Channel(CST_MONO_AUX, 1)->GetChannelNumber();
    EXPECT_EQ(input->GetMainMeterPoint(),
              (sMeterPoint{cMeteringSourcesSlaveQObject::kDefaultInputMeterType, inputNumber}));
    EXPECT_EQ(aux->GetMainMeterPoint(), (sMeterPoint{cMeteringSourcesSlaveQObject::kDefaultMixMeterType, auxNumber}));

    sources->SetMeteringSourceType(MT_INPUT_POST_GATE_PEQ, cMeteringSourcesSlaveQObject::LOCATION_INPUT);
    QCoreApplication::processEvents();
    EXPECT_EQ(input->GetMainMeterPoint(), (sMeterPoint{MT_INPUT_POST_GATE_PEQ, inputNumber}));
    EXPECT_EQ(aux->GetMainMeterPoint(), (sMeterPoint{cMeteringSourcesSlaveQObject::kDefaultMixMeterType, auxNumber}));

    sources->SetMeteringSourceType(MT_MIX_POST_PEQ, cMeteringSourcesSlaveQObject::LOCATION_MIX);
    QCoreApplication::processEvents();
    EXPECT_EQ(input->GetMainMeterPoint(), (sMeterPoint{MT_INPUT_POST_GATE_PEQ, inputNumber}));
    EXPECT_EQ(aux->GetMainMeterPoint(), (sMeterPoint{MT_MIX_POST_PEQ, auxNumber}));
}

TEST_F(ChannelStripWithMetersTest, AStereoPairShowsBothLegsMeters)
{
    mChanges.MakeInputPairStereo(2);
    cChannelStripWithMeters* pair = Strip(Channel(CST_INPUT, 4));
    EXPECT_TRUE(pair->GetMainMeter()->IsStereo());
    EXPECT_TRUE(pair->GetMainMeterDriver()->IsLeftLinked());
    EXPECT_TRUE(pair->GetMainMeterDriver()->IsRightLinked());

    cChannelStripWithMeters* mono = Strip(Channel(CST_INPUT, 0));
    EXPECT_FALSE(mono->GetMainMeter()->IsStereo());
    EXPECT_TRUE(mono->GetMainMeterDriver()->IsLeftLinked());
    EXPECT_FALSE(mono->GetMainMeterDriver()->IsRightLinked());
    SavePicture(pair, "strip-with-meters-stereo");
}

// An FX return's right leg is its own unit on the right-hand meter type, up to the last unit.
TEST_F(ChannelStripWithMetersTest, AnFXReturnsRightBarReadsItsOwnUnitsRightLeg)
{
    for (const int number : {0, 15}) {
        SCOPED_TRACE(number);
        cChannel* fxReturn = Channel(CST_FX_RETURN, number);
        ASSERT_NE(fxReturn, nullptr);
        ASSERT_NE(fxReturn->GetPairedChannel(), nullptr);
        Log().Clear();
        cChannelStripWithMeters* strip = Strip(fxReturn);
        EXPECT_EQ(Log().CountErrors("has no right-hand"), 0);
        ASSERT_TRUE(strip->GetMainMeter()->IsStereo());
        const UBYTE unit = fxReturn->GetFXUnitNumber();
        EXPECT_EQ(strip->GetMainMeterDriver()->LeftParameter(), cMeteringUtility::GetParamPoint(MT_FX_INPUT_10, unit));
        EXPECT_EQ(strip->GetMainMeterDriver()->RightParameter(), cMeteringUtility::GetParamPoint(MT_FX_INPUT_11, unit));
    }
}

TEST_F(ChannelStripWithMetersTest, TheCompressorMeterTopStaysOnTheZeroMarkAsTheStripGrows)
{
    cChannelStripWithMeters* strip = Strip(Channel(CST_INPUT, 0));
    ASSERT_NE(strip->GetCompGRMeter(), nullptr);
    // The meter area d over a scale from -30 to +18 dB: 0 dB at d - 7680 d / 12288 from its top,
    // -20 dB 2560 d / 12288 further down.
    for (int height : {300, 420}) {
        strip->resize(strip->width(), height);
        QCoreApplication::processEvents();
        const int d = height - 98;
        const int h0 = 7680 * d / 12288;
        const int h20 = 2560 * d / 12288;
        EXPECT_EQ(strip->GetCompGRMeter()->maximumHeight(), 2 + h0 - h20) << height;
    }

}

TEST_F(ChannelStripWithMetersTest, ANameTooLongForItsNetObjectGivesNoDriver)
{
    testing::internal::CaptureStdout();
    cChannelStripWithMeters* strip = Strip(Channel(CST_INPUT, 0), nullptr, QString(50, 'M'));
    const std::string traces = testing::internal::GetCapturedStdout();
    EXPECT_NE(traces.find("refused"), std::string::npos) << traces;
    ASSERT_NE(strip->GetMainMeter(), nullptr);
    EXPECT_EQ(strip->GetMainMeterDriver(), nullptr);
    EXPECT_EQ(strip->GetCompGRMeterDriver(), nullptr);

    // An empty place gets no meters at all, and a key without a channel no links.
    cChannelStripWithMeters empty(sChannelStripKey{}, QStringLiteral("Meters"), cControlData(mRecord), nullptr,
                                  sChannelStripWidgetStyle(), kMainMeterWidth);
    EXPECT_EQ(empty.GetMainMeter(), nullptr);
    cChannelStripWithMeters missing(sChannelStripKey{CST_MONO_MATRIX, 200}, QStringLiteral("Meters"),
                                    cControlData(mRecord), nullptr, sChannelStripWidgetStyle(), kMainMeterWidth);
    EXPECT_EQ(missing.GetMainMeter(), nullptr);
    EXPECT_EQ(missing.GetMainMeterPoint(), sMeterPoint());
}

} // namespace
