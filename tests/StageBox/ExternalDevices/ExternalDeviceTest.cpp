#include "tests/StageBox/ExternalDevices/ExternalDeviceFixture.h"

#include <QString>

#include <tuple>

namespace {

using Payloads = std::vector<std::vector<UBYTE>>;

class ExternalDeviceTest : public ExternalDeviceFixture
{
protected:
    void SetUp() override
    {
        ExternalDeviceFixture::SetUp();
        ListenToDevice(0);
    }

    void Set(UWORD method, const std::vector<UBYTE>& payload) { PostToObject(mSystem, Device(0), method, payload); }

    std::vector<bool> Validity()
    {
        std::vector<bool> valid;
        for (int ch = 0; ch < kExternalDeviceChannels; ++ch)
            valid.push_back(Device(0).IsChannelValid(ch));
        return valid;
    }
};

TEST_F(ExternalDeviceTest, ChannelValidityFollowsCategoryCountAndQuadversity)
{
    struct sCase
    {
        UBYTE mCategory;
        UBYTE mChannelCount;
        UBYTE mQuadversity;
        std::vector<bool> mValid;
    };
    const sCase cases[] = {
        {DevCategoryULXD, 1, 0, {true, false, false, false}},
        {DevCategoryQLXD, 4, 0, {true, true, true, true}},
        {DevCategoryAD, 4, 1, {true, true, false, false}},
        {DevCategoryAD, 4, 0, {true, true, true, true}},
        {DevCategoryAD, 1, 1, {true, true, false, false}},
        {DevCategoryAXT, 4, 0, {true, true, false, false}},
        {DevCategoryNone, 4, 0, {false, false, false, false}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << int(c.mCategory) << " count " << int(c.mChannelCount)
                                        << " quadversity " << int(c.mQuadversity));
        Set(cExternalDevice::kDeviceCategory, {c.mCategory});
        Set(cExternalDevice::kChannelCount, {c.mChannelCount});
        Set(cExternalDevice::kQuadversityMode, {c.mQuadversity});
        EXPECT_EQ(Validity(), c.mValid);
    }
}

TEST_F(ExternalDeviceTest, CategoryOfOneOrTwoChannelsSetsCountOnceAndReportsValidity)
{
    Set(cExternalDevice::kDeviceCategory, {DevCategoryULXD});
    Set(cExternalDevice::kChannelCount, {4});
    mListener.ClearReceived();

    Set(cExternalDevice::kDeviceCategory, {DevCategoryAXT});
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kChannelCount), (Payloads{{2}}));
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kChannelValidity + 2), (Payloads{{0}}));
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kChannelValidity + 3), (Payloads{{0}}));
    EXPECT_TRUE(PayloadsAt(mListener, cExternalDevice::kChannelValidity + 0).empty());
    EXPECT_EQ(Validity(), (std::vector<bool>{true, true, false, false}));

    mListener.ClearReceived();
    Set(cExternalDevice::kDeviceCategory, {DevCategoryAXT});
    EXPECT_TRUE(mListener.Received().empty()) << "an unchanged category informs nobody";
}

TEST_F(ExternalDeviceTest, PeakLevelDerivesClipAndReportsItBeforeThePeak)
{
    Set(cExternalDevice::kPeakAudioLevel + 1, {0, 0, 0, 0});
    auto received = mListener.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mMethod, cExternalDevice::kClip + 1);
    EXPECT_EQ(PayloadOf(received[0]), (std::vector<UBYTE>{1}));
    EXPECT_EQ(received[1].mMethod, cExternalDevice::kPeakAudioLevel + 1);

    mListener.ClearReceived();
    Set(cExternalDevice::kPeakAudioLevel + 1, {0, 0, 0, 0});
    EXPECT_TRUE(PayloadsAt(mListener, cExternalDevice::kClip + 1).empty());
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kPeakAudioLevel + 1).size(), 1u);

    mListener.ClearReceived();
    Set(cExternalDevice::kPeakAudioLevel + 1, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kClip + 1), (Payloads{{0}}));
    EXPECT_EQ(Device(0).GetClip(1), 0);
}

TEST_F(ExternalDeviceTest, ClipCannotBeSet)
{
    Set(cExternalDevice::kClip + 1, {1});
    EXPECT_EQ(Device(0).GetClip(1), 0);
    EXPECT_TRUE(mListener.Received().empty());
    EXPECT_TRUE(mSystem.Log().HasError("Not allowed to set R/O property: 4141"));
}

TEST_F(ExternalDeviceTest, LocateRunsFor151TicksAndAsksTheRegistryOnce)
{
    Set(cExternalDevice::kNodeName, Text("1A2B3C4D"));
    std::vector<std::pair<QString, bool>> requests;
    QObject::connect(&Manager(), &cExternalDeviceManager::DeviceLocateRequested,
                     [&requests](QString name, bool on) { requests.emplace_back(name, on); });
    mListener.ClearReceived();

    Set(cExternalDevice::kLocate, {0});
    EXPECT_FALSE(Device(0).IsLocateOn());
    Set(cExternalDevice::kLocate, {1});
    Set(cExternalDevice::kLocate, {1});
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kLocate), (Payloads{{1}}));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, QString("1A2B3C4D"));
    EXPECT_TRUE(requests[0].second);

    mSystem.Tick(150);
    EXPECT_TRUE(Device(0).IsLocateOn());
    mSystem.Tick(1);
    EXPECT_FALSE(Device(0).IsLocateOn());
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kLocate), (Payloads{{1}, {0}}));
    EXPECT_EQ(requests.size(), 1u) << "switching off asks nothing of the receiver";
}

TEST_F(ExternalDeviceTest, RequestsGoToTheRegistryAndAreNotStored)
{
    Set(cExternalDevice::kNodeName, Text("0000ABCD"));
    std::vector<std::tuple<QString, int, int>> gains, mutes;
    QObject::connect(&Manager(), &cExternalDeviceManager::DeviceSetGainRequested,
                     [&gains](QString name, UBYTE ch, SBYTE gain) { gains.emplace_back(name, ch, gain); });
    QObject::connect(&Manager(), &cExternalDeviceManager::DeviceSetMuteRequested,
                     [&mutes](QString name, UBYTE ch, UBYTE mute) { mutes.emplace_back(name, ch, mute); });
    mListener.ClearReceived();

    Set(cExternalDevice::kGainRequest + 2, {0x0A});
    Set(cExternalDevice::kMuteRequest + 3, {1});
    EXPECT_EQ(gains, (std::vector<std::tuple<QString, int, int>>{{"0000ABCD", 2, 10}}));
    EXPECT_EQ(mutes, (std::vector<std::tuple<QString, int, int>>{{"0000ABCD", 3, 1}}));
    EXPECT_EQ(Device(0).GetGain(2), cExternalDevice::kResetGain);
    EXPECT_TRUE(mListener.Received().empty());
}

TEST_F(ExternalDeviceTest, LongTextsAreCutButPassedOnAsTheyCame)
{
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    Set(cExternalDevice::kDeviceName, Text(twenty));
    Set(cExternalDevice::kNodeName, Text("123456789ABC"));
    EXPECT_STREQ(Device(0).GetDeviceName(), "ABCDEFGHIJKLMNOP");
    EXPECT_STREQ(Device(0).GetNodeName(), "12345678");
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kDeviceName), (Payloads{Text(twenty)}));

    cRecordingNetObject late("Late Listener", cExternalDevice::kNumberOfParameters);
    AddListener(mSystem, Device(0), cExternalDevice::kDeviceName, late, cExternalDevice::kDeviceName, true);
    EXPECT_EQ(PayloadsAt(late, cExternalDevice::kDeviceName), (Payloads{Text("ABCDEFGHIJKLMNOP")}));
}

TEST_F(ExternalDeviceTest, TruncatedOrUnterminatedPayloadsChangeNothing)
{
    Set(cExternalDevice::kNodeName, Text("1A2B3C4D"));
    mListener.ClearReceived();
    Set(cExternalDevice::kNodeName, {'X', 'Y'});
    Set(cExternalDevice::kRFLevel, {0xFF});
    Set(cExternalDevice::kAudioSource, {1, 0});
    Set(cExternalDevice::kFrequency + 3, {});
    EXPECT_STREQ(Device(0).GetNodeName(), "1A2B3C4D");
    EXPECT_TRUE(mListener.Received().empty());
}

TEST_F(ExternalDeviceTest, EmptyNodeNameReportsEveryValueAtItsResetAndClearsStorage)
{
    Set(cExternalDevice::kNodeName, Text("1A2B3C4D"));
    Set(cExternalDevice::kDeviceCategory, {DevCategoryQLXD});
    Set(cExternalDevice::kChannelCount, {1});
    Set(cExternalDevice::kAudioSource, {0, 0, 5});
    Set(cExternalDevice::kRFLevel, {0xFF, 0xB0});
    mListener.ClearReceived();

    Set(cExternalDevice::kNodeName, Text(""));
    std::vector<UWORD> reported;
    for (const cKVNetMessage& message : mListener.Received())
        reported.push_back(message.mMethod);
    // The validity of channel 0 changes first, then every one of the 64 values is reported.
    ASSERT_EQ(reported.size(), 65u);
    EXPECT_EQ(reported[0], cExternalDevice::kChannelValidity);
    EXPECT_EQ(reported[1], cExternalDevice::kNodeName);
    EXPECT_EQ(reported[3], cExternalDevice::kLocate);
    EXPECT_EQ(reported[4], cExternalDevice::kConnected);
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kAudioSource), (Payloads{{20, 0, 0}}));
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kRFLevel), (Payloads{{0xFF, 0x88}}));
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kRMSAudioLevel), (Payloads{{0xFF, 0xFF, 0xFF, 0xA6}}));
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kGain + 3), (Payloads{{0xEE}}));
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kBatteryMins + 2), (Payloads{{0xFF, 0xFF}}));
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kFrequency + 1), (Payloads{{0xFF, 0xFF, 0xFF, 0xFF}}));

    Rebuild();
    EXPECT_STREQ(Device(0).GetNodeName(), "");
    EXPECT_EQ(Device(0).GetAudioSource(0).mSourceType, SOURCE_MUTED_CHANNEL);
}

TEST_F(ExternalDeviceTest, IdentityAndAssignmentsSurviveARestartButLiveValuesDoNot)
{
    Set(cExternalDevice::kNodeName, Text("1A2B3C4D"));
    Set(cExternalDevice::kDeviceCategory, {DevCategoryAD});
    Set(cExternalDevice::kChannelCount, {2});
    Set(cExternalDevice::kChannelName + 1, Text("Vox"));
    Set(cExternalDevice::kAudioSource + 1, {0, 0x01, 0x02});
    Set(cExternalDevice::kConnected, {1});
    Set(cExternalDevice::kGain, {0x05});

    Rebuild();
    cExternalDevice& device = Device(0);
    EXPECT_STREQ(device.GetNodeName(), "1A2B3C4D");
    EXPECT_EQ(device.GetDeviceCategory(), ULONG(DevCategoryAD));
    EXPECT_EQ(device.GetChannelCount(), 2);
    EXPECT_STREQ(device.GetChannelName(1), "Vox");
    EXPECT_EQ(device.GetAudioSource(1), (sAudioSource{SOURCE_LOCAL_INPUT, 0x0102}));
    EXPECT_EQ(Validity(), (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(device.IsConnected());
    EXPECT_EQ(device.GetGain(0), cExternalDevice::kResetGain);
}

} // namespace
