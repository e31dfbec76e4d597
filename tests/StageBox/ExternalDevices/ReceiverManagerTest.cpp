#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"
#include "StageBox/Core/ExternalDevices/Acn/ReceiverTransport.h"
#include "StageBox/Core/Shure/ShureDeviceManager.h"
#include "tests/StageBox/ExternalDevices/ExternalDeviceFixture.h"
#include "tests/StageBox/ExternalDevices/ReceiverClassIds.h"

#include <mutex>
#include <set>

namespace {

using namespace ReceiverProperty;

struct sSent
{
    char mKind; // 'J' join, 'S' subscribe, 'G' get, 'F' flush, 'P' set property
    ULONG mAddress;
    UBYTE mValue;
};

class cRecordingTransport : public cReceiverTransport
{
public:
    void LockProtocol() override { mLock.lock(); }
    void UnlockProtocol() override { mLock.unlock(); }
    // The manager only holds the session and hands it back; nothing reads through it.
    sdt_session_s* CreateSession(component_s*, const CCid&) override
    {
        mSent.push_back({'J', 0, 0});
        ++mSessionsMade;
        return reinterpret_cast<sdt_session_s*>(&mSessionsMade);
    }
    bool AddToSession(sdt_session_s* session, const CCid&) override
    {
        EXPECT_EQ(session, reinterpret_cast<sdt_session_s*>(&mSessionsMade));
        mSent.push_back({'J', 0, 0});
        return true;
    }
    void QueueSubscribe(component_s*, sdt_session_s*, const CCid&, ULONG address) override
    {
        mSent.push_back({'S', address, 0});
    }
    void QueueGet(component_s*, sdt_session_s*, const CCid&, ULONG address) override
    {
        mSent.push_back({'G', address, 0});
    }
    void Flush(component_s*, sdt_session_s*, const CCid&) override { mSent.push_back({'F', 0, 0}); }
    void SetProperty(component_s*, sdt_session_s*, const CCid&, ULONG address, UBYTE value) override
    {
        mSent.push_back({'P', address, value});
    }
    bool IsComponentPresent(const CCid& device) const override { return mGone.count(device) == 0; }

    std::vector<ULONG> Addresses(char kind) const
    {
        std::vector<ULONG> addresses;
        for (const sSent& sent : mSent) {
            if (sent.mKind == kind)
                addresses.push_back(sent.mAddress);
        }
        return addresses;
    }

    std::recursive_mutex mLock;
    std::vector<sSent> mSent;
    std::set<CCid> mGone;
    int mSessionsMade = 0;
};

CCid ReceiverCid(const char* text)
{
    CCid id;
    EXPECT_TRUE(textToCid(text, id)) << text;
    return id;
}

using namespace ReceiverClassIds;

class ReceiverManagerTest : public ExternalDeviceFixture
{
protected:
    void SetUp() override
    {
        ExternalDeviceFixture::SetUp();
        mReceivers = std::make_unique<cShureDeviceManager>(&Manager(), mTransport);
    }
    void TearDown() override { mReceivers.reset(); }

    // A receiver found, joined and answered every question of the handshake.
    void Connect(const CCid& cid, const char* dcid, bool answer = true)
    {
        mReceivers->ComponentDiscovered(cid, ReceiverCid(dcid));
        mReceivers->SessionEvent(cid, cShureDeviceManager::SessionConnected);
        if (answer) {
            AnswerAll(cid, 'S', DmpSubscribeAccept);
            AnswerAll(cid, 'G', DmpGetPropertyFail);
            AnswerAll(cid, 'S', DmpSubscribeAccept);
        }
        mSystem.DeliverAll();
    }

    void AnswerAll(const CCid& cid, char kind, UBYTE command)
    {
        for (ULONG address : mTransport.Addresses(kind))
            mReceivers->DmpProperty(cid, command, address, nullptr, 0);
    }

    void Event(const CCid& cid, ULONG address, std::vector<UBYTE> value)
    {
        mReceivers->DmpProperty(cid, DmpEvent, address, value.data(), UWORD(value.size()));
        mSystem.DeliverAll();
    }

    cExternalDevice& DeviceOf(const CCid& cid)
    {
        for (int i = 0; i < kNumberOfExternalDevices; ++i) {
            if (NodeNameFromCID(cid) == Device(i).GetNodeName())
                return Device(i);
        }
        ADD_FAILURE() << "no entry for " << NodeNameFromCID(cid);
        return Device(0);
    }

    cRecordingTransport mTransport;
    std::unique_ptr<cShureDeviceManager> mReceivers;
    const CCid mCid = ReceiverCid("1A2B3C4D-0000-0000-0000-000000000001");
};

TEST_F(ReceiverManagerTest, EveryModelWalksTheThreeStagesOfTheHandshake)
{
    struct sCase
    {
        const char* mDcid;
        std::size_t mSubscribed, mRead, mLate;
    };
    const sCase cases[] = {
        {kUlxd1, 9, 11, 6}, {kUlxd4, 34, 36, 24}, {kQlxd, 8, 10, 6},  {kAxt, 15, 16, 12},
        {kAd2, 17, 19, 16}, {kAd4, 31, 33, 32},   {kP10T, 0, 0, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mDcid);
        mTransport.mSent.clear();
        const CCid cid = ReceiverCid(c.mDcid);
        mReceivers->ComponentDiscovered(cid, cid);
        mReceivers->SessionEvent(cid, cShureDeviceManager::SessionConnected);
        const auto subscribed = mTransport.Addresses('S');
        EXPECT_EQ(subscribed.size(), c.mSubscribed);
        EXPECT_TRUE(std::is_sorted(subscribed.begin(), subscribed.end()));
        // The pass is flushed whatever it held, a model with nothing to subscribe included.
        ASSERT_FALSE(mTransport.mSent.empty());
        EXPECT_EQ(mTransport.mSent.back().mKind, 'F');
        for (ULONG address : subscribed)
            mReceivers->DmpProperty(cid, DmpSubscribeAccept, address, nullptr, 0);
        const auto reads = mTransport.Addresses('G');
        EXPECT_EQ(reads.size(), c.mRead);
        mTransport.mSent.clear();
        for (ULONG address : reads)
            mReceivers->DmpProperty(cid, DmpGetPropertyFail, address, nullptr, 0);
        EXPECT_EQ(mTransport.Addresses('S').size(), c.mLate);
        AnswerAll(cid, 'S', DmpSubscribeAccept);
        cShureDeviceManager::DeviceRecord_t record;
        ASSERT_TRUE(mReceivers->FindRecord(cid, record));
        // A transmitter is asked nothing, so its stages never close.
        EXPECT_EQ(record.mSubscribeDone && record.mGetDone && record.mLateSubscribeDone, c.mSubscribed > 0);
    }
}

TEST_F(ReceiverManagerTest, SingleChannelReceiverAsksItsPropertiesInOrder)
{
    mReceivers->ComponentDiscovered(mCid, ReceiverCid(kUlxd1));
    mReceivers->SessionEvent(mCid, cShureDeviceManager::SessionConnected);
    EXPECT_EQ(mTransport.Addresses('S'), (std::vector<ULONG>{0x1000012, 0x2000001, 0x2000102, 0x2000104, 0x2000804,
                                                            0x2001100, 0x2001107, 0x200110A, 0x2001126}));
    // One subscription refused: it counts as answered and is not asked again later.
    for (ULONG address : mTransport.Addresses('S'))
        mReceivers->DmpProperty(mCid, address == 0x2001100 ? DmpSubscribeReject : DmpSubscribeAccept, address,
                                nullptr, 0);
    EXPECT_EQ(mTransport.Addresses('G'), (std::vector<ULONG>{0x1000000, 0x1000012, 0x1060001, 0x2000001, 0x2000102,
                                                            0x2000104, 0x2000804, 0x2001100, 0x2001107, 0x200110A,
                                                            0x2001126}));
    mTransport.mSent.clear();

    const std::vector<UBYTE> name = {'R', 'x', '1'};
    mReceivers->DmpProperty(mCid, DmpGetPropertyReply, kDeviceName, name.data(), UWORD(name.size()));
    mReceivers->DmpProperty(mCid, DmpGetPropertyReply, 0x2099999, name.data(), 1);
    const UBYTE gain = 0x10;
    mReceivers->DmpProperty(mCid, DmpEvent, kGain, &gain, 1);
    for (ULONG address : {0x1000000ul, 0x1060001ul, 0x2000001ul, 0x2000102ul, 0x2000104ul, 0x2000804ul, 0x2001100ul,
                          0x2001107ul, 0x200110Aul, 0x2001126ul})
        mReceivers->DmpProperty(mCid, DmpGetPropertyFail, address, nullptr, 0);
    EXPECT_EQ(mTransport.Addresses('S'),
              (std::vector<ULONG>{0x2000101, 0x2000113, 0x2000114, 0x2000812, 0x2000813, 0x2000815}));
    mSystem.DeliverAll();
    EXPECT_STREQ(DeviceOf(mCid).GetDeviceName(), "Rx1");
    EXPECT_EQ(DeviceOf(mCid).GetGain(0), -18) << "an event before the late stage is done is dropped";
}

TEST_F(ReceiverManagerTest, RFLevelsAreBroughtToOneUnitAndDiversityReportsTheStrongestAntenna)
{
    struct sCase
    {
        const char* mDcid;
        SWORD mRaw;
        SWORD mReported;
    };
    const sCase cases[] = {{kUlxd1, -85, -85}, {kAxt, -850, -85}, {kAd2, -855, -85}};
    int n = 0;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mDcid);
        CCid cid = ReceiverCid(c.mDcid);
        cid.Bytes()[3] = UBYTE(++n);
        Connect(cid, c.mDcid);
        Event(cid, kRFLevelA, {UBYTE(UWORD(c.mRaw) >> 8), UBYTE(c.mRaw)});
        cShureDeviceManager::DeviceRecord_t record;
        ASSERT_TRUE(mReceivers->FindRecord(cid, record));
        EXPECT_EQ(record.mData.mRFLevel[0][0], c.mReported);
    }

    // An AD receiver with antennas A and B active, at -80 and -60.
    const CCid ad = ReceiverCid(kAd2);
    Connect(ad, kAd2);
    ListenToDevice(47);
    Event(ad, kAntennaMask, {0b0011});
    Event(ad, kRFLevelA, {0xFC, 0xE0});  // -800
    Event(ad, kRFLevelB, {0xFD, 0xA8});  // -600
    mListener.ClearReceived();
    Event(ad, kRFLevelA, {0xFD, 0x44});  // -700
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kRFLevel), (std::vector<std::vector<UBYTE>>{{0xFF, 0xC4}}));
    mListener.ClearReceived();
    Event(ad, kRFLevelA, {0xFD, 0x44});
    Event(ad, kRFLevelC, {0xFC, 0x18});  // antenna C outside Quadversity: stored only
    EXPECT_TRUE(mListener.Received().empty());
}

TEST_F(ReceiverManagerTest, ValuesReachTheRegistryOnlyWhenTheyChange)
{
    Connect(mCid, kUlxd1);
    ListenToDevice(49);
    Event(mCid, kGain, {0xEE});
    Event(mCid, kBatteryMins, {0x00, 0x5A});
    Event(mCid, kBatteryMins, {0x00, 0x5A});
    Event(mCid, kChannelName, {'V', 'o', 'x'});
    Event(mCid, kFrequency + 3 * kChannelStride, {0x00, 0x09, 0x4E, 0x20});
    Event(mCid, kGain + 4 * kChannelStride, {0x01});
    EXPECT_TRUE(PayloadsAt(mListener, cExternalDevice::kGain).empty()) << "-18 is the value already held";
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kBatteryMins), (std::vector<std::vector<UBYTE>>{{0x00, 0x5A}}));
    EXPECT_STREQ(Device(49).GetChannelName(0), "Vox");
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kFrequency + 3).size(), 1u);

    Event(mCid, kGain, {0x06});
    Event(mCid, kMute, {1});
    Event(mCid, kRMSAudioLevel, {0xFF, 0xFF, 0xFF, 0xEC});
    mReceivers->SessionEvent(mCid, cShureDeviceManager::SessionLost);
    mSystem.DeliverAll();
    const cExternalDevice& device = Device(49);
    EXPECT_FALSE(device.IsConnected());
    EXPECT_STREQ(device.GetChannelName(0), "Vox");
    EXPECT_EQ(device.GetGain(0), 6) << "the gain is kept";
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kMute).back(), (std::vector<UBYTE>{0}));
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kRMSAudioLevel).back(),
              (std::vector<UBYTE>{0xFF, 0xFF, 0xFF, 0xA6}));
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kRFLevel).back(), (std::vector<UBYTE>{0xFF, 0x88}));
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kBatteryMins).back(), (std::vector<UBYTE>{0xFF, 0xFF}));
}

TEST_F(ReceiverManagerTest, GainIsLimitedByFamilyAndSentOnlyWhenItDiffers)
{
    const CCid axt = ReceiverCid("22222222-0000-0000-0000-000000000000");
    Connect(mCid, kUlxd1);
    Connect(axt, kAxt);
    struct sCase
    {
        CCid mCid;
        SBYTE mAsked;
        std::vector<UBYTE> mSent;
    };
    const sCase cases[] = {
        {mCid, 50, {0x2A}}, {mCid, -40, {}}, {axt, -40, {0xE2}}, {axt, 5, {0x00}},
    };
    for (const sCase& c : cases) {
        mTransport.mSent.clear();
        mReceivers->SetGain(NodeNameFromCID(c.mCid), 0, c.mAsked);
        std::vector<UBYTE> sent;
        for (const sSent& s : mTransport.mSent) {
            EXPECT_EQ(s.mAddress, kGain);
            sent.push_back(s.mValue);
        }
        EXPECT_EQ(sent, c.mSent) << "asked " << int(c.mAsked);
    }
}

TEST_F(ReceiverManagerTest, RequestsNeedAConnectedDeviceAndAValidChannel)
{
    Connect(mCid, kUlxd1);
    mTransport.mSent.clear();
    const std::string name = NodeNameFromCID(mCid);
    mReceivers->SetLocate(name, false);
    mReceivers->SetLocate(name, true);
    mReceivers->SetMute(name, 0, 1);
    mReceivers->SetMute(name, 0, 1);
    mReceivers->SetMute("1a2b3c4d", 0, 1);
    ASSERT_EQ(mTransport.mSent.size(), 4u);
    EXPECT_EQ(mTransport.mSent[0].mAddress, kLocateOff);
    EXPECT_EQ(mTransport.mSent[0].mValue, 1);
    EXPECT_EQ(mTransport.mSent[1].mAddress, kLocateOn);
    EXPECT_EQ(mTransport.mSent[3].mAddress, kMute);

    mReceivers->SessionEvent(mCid, cShureDeviceManager::SessionLost);
    mTransport.mSent.clear();
    mReceivers->SetGain(name, 4, 0);
    mReceivers->SetGain(name, 0, 0);
    EXPECT_TRUE(mTransport.mSent.empty());
    EXPECT_TRUE(mSystem.Log().HasError("Invalid device channel index"));
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Notification,
                                         "External device not connected: '1A2B3C4D'"),
              1);
}

TEST_F(ReceiverManagerTest, LayerCallbacksReachTheDeviceAndIgnoreMissingArguments)
{
    component_s local;
    component_s device;
    device.mCid = mCid;
    device.mDcid = ReceiverCid(kUlxd1);
    auto* session = reinterpret_cast<sdt_session_s*>(&mTransport.mSessionsMade);
    void* manager = mReceivers.get();

    cShureDeviceManager::DiscoverCallback(nullptr, DISCOVER_COMPONENT_FOUND, &device);
    cShureDeviceManager::DiscoverCallback(manager, DISCOVER_COMPONENT_FOUND, nullptr);
    EXPECT_EQ(mReceivers->NumberOfDevices(), 0u);
    cShureDeviceManager::DiscoverCallback(manager, DISCOVER_COMPONENT_FOUND, &device);
    ASSERT_EQ(mReceivers->NumberOfDevices(), 1u);

    const auto connected = [this] {
        cShureDeviceManager::DeviceRecord_t record;
        return mReceivers->FindRecord(mCid, record) && record.mConnected;
    };
    const auto event = sdt_event_type(cShureDeviceManager::SessionConnected);
    cShureDeviceManager::SdtCallback(nullptr, event, &local, &device, session);
    cShureDeviceManager::SdtCallback(manager, event, nullptr, &device, session);
    cShureDeviceManager::SdtCallback(manager, event, &local, nullptr, session);
    cShureDeviceManager::SdtCallback(manager, event, &local, &device, nullptr);
    EXPECT_FALSE(connected());
    cShureDeviceManager::SdtCallback(manager, event, &local, &device, session);
    EXPECT_TRUE(connected());

    mTransport.mSent.clear();
    cShureDeviceManager::DmpCallback(manager, DmpSubscribeAccept, &local, &device, nullptr, kPowerSource, nullptr, 0);
    cShureDeviceManager::DmpCallback(manager, DmpSubscribeAccept, nullptr, &device, session, kPowerSource, nullptr, 0);
    cShureDeviceManager::DmpCallback(nullptr, DmpSubscribeAccept, &local, &device, session, kPowerSource, nullptr, 0);
    for (ULONG address : {kDeviceName, kChannelName, kGain, kMute, kFrequency, kBatteryBars, kBatteryType,
                          kBatteryMins}) {
        cShureDeviceManager::DmpCallback(manager, DmpSubscribeAccept, &local, &device, session, address, nullptr, 0);
    }
    EXPECT_TRUE(mTransport.Addresses('G').empty()) << "one subscription is still unanswered";
    cShureDeviceManager::DmpCallback(manager, DmpSubscribeReject, &local, &device, session, kPowerSource, nullptr, 0);
    EXPECT_EQ(mTransport.Addresses('G').size(), 11u);
    EXPECT_EQ(cShureDeviceManager::GetDataSize(manager, kRFLevelD, nullptr, nullptr), 2);
}

TEST_F(ReceiverManagerTest, RejoinedReceiverIsSubscribedAgain)
{
    Connect(mCid, kQlxd);
    mReceivers->SessionEvent(mCid, cShureDeviceManager::SessionLost);
    mTransport.mSent.clear();
    mReceivers->ReconnectDevices();
    mReceivers->SessionEvent(mCid, cShureDeviceManager::SessionConnected);
    EXPECT_EQ(mTransport.mSent.front().mKind, 'J');
    EXPECT_EQ(mTransport.Addresses('S').size(), 8u);
}

TEST_F(ReceiverManagerTest, OverdueAnswersAreSkippedStageByStage)
{
    Connect(mCid, kUlxd1, false);
    mTransport.mSent.clear();
    for (int pass = 0; pass <= cShureDeviceManager::kStageTimeLimitPasses; ++pass)
        mReceivers->ReconnectDevices();
    EXPECT_EQ(mTransport.Addresses('G').size(), 11u);
    for (int pass = 0; pass <= cShureDeviceManager::kStageTimeLimitPasses; ++pass)
        mReceivers->ReconnectDevices();
    for (int pass = 0; pass <= cShureDeviceManager::kStageTimeLimitPasses; ++pass)
        mReceivers->ReconnectDevices();
    cShureDeviceManager::DeviceRecord_t record;
    ASSERT_TRUE(mReceivers->FindRecord(mCid, record));
    EXPECT_TRUE(record.mLateSubscribeDone);
    EXPECT_TRUE(mSystem.Log().HasError("subscriptions unanswered"));
    Event(mCid, kGain, {0x05});
    EXPECT_EQ(Device(49).GetGain(0), 5);

    // A transmitter waits for nothing: however long it is connected, nothing is overdue.
    const CCid transmitter = ReceiverCid("1A2B3C4D-0000-0000-0000-0000000000FF");
    mSystem.Log().Clear();
    Connect(transmitter, kP10T, false);
    for (int pass = 0; pass <= 3 * cShureDeviceManager::kStageTimeLimitPasses; ++pass)
        mReceivers->ReconnectDevices();
    EXPECT_FALSE(mSystem.Log().HasError("unanswered"));
}

TEST_F(ReceiverManagerTest, UnknownClassesAreIgnoredAndClashingNamesAreBothKept)
{
    mReceivers->ComponentDiscovered(mCid, ReceiverCid("CCCD012C-E139-11DF-8DF8-0015C5F3F613"));
    EXPECT_EQ(mReceivers->NumberOfDevices(), 0u);
    EXPECT_TRUE(mTransport.mSent.empty());

    const CCid twin = ReceiverCid("1A2B3C4D-0000-0000-0000-000000000002");
    Connect(twin, kUlxd1);
    Connect(mCid, kUlxd1);
    EXPECT_EQ(mReceivers->NumberOfDevices(), 2u);
    mReceivers->SessionEvent(twin, cShureDeviceManager::SessionLost);
    mTransport.mSent.clear();
    mReceivers->SetMute("1A2B3C4D", 1, 1);
    EXPECT_EQ(mTransport.mSent.size(), 1u) << "the lower id answers to the name";

    mTransport.mGone.insert(twin);
    mReceivers->ReconnectDevices();
    EXPECT_EQ(mReceivers->NumberOfDevices(), 1u);
}

TEST(ReceiverPropertyTablesTest, EveryClassIdHasItsModelsRecord)
{
    static_assert(std::has_virtual_destructor<DcidInfoList<cShureDeviceManager::DeviceReqInfo_t>>::value,
                  "the table is a class with a virtual destructor");
    cDcidInfoList list;
    SetupReceiverPropertyTables(list);
    EXPECT_EQ(list.size(), 164u);
    const DeviceReqInfo_t& ad4 = list.at(ReceiverCid(kAd4));
    EXPECT_EQ(ad4.mCategory, DevCategoryAD);
    EXPECT_EQ(ad4.mGetProperties.size(), 33u);
    EXPECT_EQ(ad4.mLateSubscribeProperties.size(), 44u);
    EXPECT_EQ(list.at(ReceiverCid("CD0FDD94-E139-11DF-8900-0015C5F3F612")).mGetProperties.size(), 36u);
    EXPECT_EQ(list.at(ReceiverCid("cd130c1c-e139-11df-8230-0015c5f3f612")).mCategory, DevCategoryQLXD);
}

} // namespace
