#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/RackConfigurationFixture.h"
#include "tests/support/RecordingNetObject.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The metering repeater and the rack's dynamics blocks the histories and meters link to.
class cUIMeteringTest : public cRackConfigurationFixture
{
protected:
    void SetUp() override
    {
        cRackConfigurationFixture::SetUp();
        mRepeater = std::make_unique<cRecordingNetObject>("Metering Repeater", 0x1000);
        char name[64];
        for (int n = 1; n <= 128; ++n) {
            std::snprintf(name, sizeof(name), "Compressor, Input Channel %02d", n);
            mBlocks.push_back(std::make_unique<cRecordingNetObject>(name, 8));
            std::snprintf(name, sizeof(name), "Gate, Input Channel %02d - Intermediate", n);
            mBlocks.push_back(std::make_unique<cRecordingNetObject>(name, 8));
        }
        for (int n = 1; n <= 64; ++n) {
            std::snprintf(name, sizeof(name), "Compressor, Mix Channel %02d - Intermediate", n);
            mBlocks.push_back(std::make_unique<cRecordingNetObject>(name, 8));
        }
        mSystem.DeliverAll();
    }
    void TearDown() override
    {
        mSystem.DeliverAll();
        mBlocks.clear();
        mRepeater.reset();
        cRackConfigurationFixture::TearDown();
    }

    int MeterLinks(ULONG type, UBYTE number) const
    {
        return mRepeater->GetNumberOfInformListItems(cMeteringUtility::GetParamPoint(type, number));
    }

    std::unique_ptr<cRecordingNetObject> mRepeater;
    std::vector<std::unique_ptr<cRecordingNetObject>> mBlocks;
};

TEST_F(cUIMeteringTest, HistoriesAreLinkedForEveryMeteredBlock)
{
    SetConfiguration(Mixer(0, 0, 4, 2, 0, 0, 0, 0), {0});
    cHistogramManager histograms;
    mSystem.DeliverAll();
    for (int input = 0; input < 128; ++input) {
        ASSERT_NE(histograms.GetInputCompDriver(input), nullptr);
        ASSERT_NE(histograms.GetInputGateDriver(input), nullptr);
    }
    // Inputs 1 and 2 are a stereo pair: the right has no links of its own.
    EXPECT_EQ(MeterLinks(9, 0), 1);
    EXPECT_EQ(MeterLinks(8, 0), 1);
    EXPECT_EQ(MeterLinks(9, 1), 0);
    EXPECT_EQ(MeterLinks(8, 1), 0);
    EXPECT_EQ(MeterLinks(9, 127), 1);
    EXPECT_EQ(mBlocks[0]->GetNumberOfInformListItems(0x1007), 1);
    EXPECT_EQ(mBlocks[2]->GetNumberOfInformListItems(0x1007), 0);
    EXPECT_EQ(mBlocks[3]->GetNumberOfInformListItems(0x1006), 0);

    // FX sends have no compressor; the mains do.
    for (int mix = 0; mix < 64; ++mix)
        ASSERT_NE(histograms.GetMixCompDriver(mix), nullptr);
    for (UBYTE mix = 0; mix < 8; ++mix)
        EXPECT_EQ(MeterLinks(18, mix), 0) << int(mix);
    EXPECT_EQ(MeterLinks(18, 8), 1);

    SetConfiguration(Mixer(1, 1, 1, 1, 1, 1, 1, 1), {});
    histograms.NewMixerConfiguration(false);
    mSystem.DeliverAll();
    // Numbers: group 0; stereo group 1-2; FX 3; aux 4; stereo FX 5-6; stereo aux 7-8; mains 9-10;
    // PAFLs 11-14; matrix 15; stereo matrix 16-17. A stereo LR main is one strip, number 0.
    std::vector<int> linked;
    for (UBYTE mix = 0; mix < 20; ++mix)
        if (MeterLinks(18, mix) > 0)
            linked.push_back(mix);
    EXPECT_EQ(linked, (std::vector<int>{0, 1, 4, 7, 9, 15, 16}));
}

TEST_F(cUIMeteringTest, AFormsWidgetMovesFromChannelToChannel)
{
    cHistogramManager histograms;
    mSystem.DeliverAll();
    cHistogramWidget widget;
    widget.Init(-12288, 0, cHistogramManager::kHistoryLength);
    cChannel input3(Key(CST_INPUT, 3), false);
    cChannel aux1(Key(CST_MONO_AUX, 1), false);
    cChannel dca(Key(CST_DCA, 0), false);
    const auto connected = [&](cHistogramDriverQObject* driver) {
        // Disconnecting tells whether the connection stood; it is made again for what follows.
        const bool was = QObject::disconnect(driver, &cHistogramDriverQObject::CacheUpdated, &widget,
                                             &cHistogramWidget::CacheUpdated);
        if (was)
            QObject::connect(driver, &cHistogramDriverQObject::CacheUpdated, &widget, &cHistogramWidget::CacheUpdated);
        return was;
    };

    histograms.ConnectCompWidget(&widget, nullptr, &input3);
    EXPECT_TRUE(connected(histograms.GetInputCompDriver(3)));
    histograms.ConnectCompWidget(&widget, &input3, &aux1);
    EXPECT_FALSE(connected(histograms.GetInputCompDriver(3)));
    // Aux 1 is mix 2 + 2 + 1 = 5 of the fixture's configuration (two mono, two stereo groups).
    cHistogramDriverQObject* auxDriver = histograms.GetMixCompDriver(
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration().GetNumberOfMixChannel(aux1.Key()));
    EXPECT_TRUE(connected(auxDriver));
    histograms.ConnectCompWidget(&widget, &aux1, &dca);
    EXPECT_FALSE(connected(auxDriver));

    histograms.ConnectGateWidget(&widget, nullptr, &aux1);
    for (int input = 0; input < 128; ++input)
        ASSERT_FALSE(QObject::disconnect(histograms.GetInputGateDriver(input), nullptr, &widget, nullptr));
    histograms.ConnectGateWidget(&widget, nullptr, &input3);
    EXPECT_TRUE(QObject::disconnect(histograms.GetInputGateDriver(3), &cHistogramDriverQObject::EnabledChanged,
                                    &widget, &cHistogramWidget::EnabledChanged));
}

TEST_F(cUIMeteringTest, StereoMetersTakeTheirRightBarFromThePartnerPoint)
{
    struct sCase
    {
        bool mStereo;
        sMeterPoint mPoint;
        bool mRight;
        sMeterPoint mRightPoint;
    };
    const sCase cases[] = {
        {true, {1, 4}, true, {1, 5}},
        {false, {1, 4}, false, {}},
        {true, {28, 3}, true, {27, 3}},
        {true, {6, 2}, false, {}},
        // The last input's right-hand neighbour would lie past the type's meters.
        {true, {1, 127}, false, {}},
    };
    int index = 0;
    for (const sCase& c : cases) {
        SCOPED_TRACE(index);
        cStereoReadyMeterContainer container;
        container.Init(-12288, 0);
        container.SetStereo(c.mStereo);
        const std::string name = "Test Meter " + std::to_string(index++);
        cStereoReadyMeterDriverWrapper wrapper(&container, name.c_str());
        cGUIMeteringUtility::LinkToMeteringRepeater(&wrapper, c.mPoint);
        mSystem.DeliverAll();
        EXPECT_EQ(MeterLinks(c.mPoint.mMeterType, c.mPoint.mTypeNumber), 1);
        EXPECT_EQ(wrapper.IsRightLinked(), c.mRight);
        if (c.mRight)
            EXPECT_EQ(MeterLinks(c.mRightPoint.mMeterType, c.mRightPoint.mTypeNumber), 1);
        wrapper.UnlinkMeters();
        mSystem.DeliverAll();
    }
    EXPECT_TRUE(mSystem.Log().HasError("Meter 127 of type 1 has no right-hand neighbour"));
}

TEST_F(cUIMeteringTest, MeterSourcesAreNamed)
{
    EXPECT_EQ(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(1)), "Post Digital Attenuation");
    for (auto pair : {std::make_pair(2, 10), std::make_pair(4, 14), std::make_pair(7, 17)})
        EXPECT_EQ(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(pair.first)),
                  cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(pair.second)));
    EXPECT_EQ(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(15)), "Post Fader");
    EXPECT_TRUE(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(9)).isEmpty());
    EXPECT_TRUE(mSystem.Log().HasError("Invalid Meter Type: 9"));
}

} // namespace
