#include "tests/StageBox/ExternalDevices/ExternalDeviceFixture.h"

#include <QString>

#include <cstdio>

namespace {

using Payloads = std::vector<std::vector<UBYTE>>;

std::string NodeName(int n)
{
    char name[16];
    std::snprintf(name, sizeof(name), "A000%04X", n);
    return name;
}

class ExternalDeviceManagerTest : public ExternalDeviceFixture
{
protected:
    void SetUp() override
    {
        ExternalDeviceFixture::SetUp();
        ListenToManager();
    }

    bool Discover(int n, bool connected = true, DevCategory_t category = DevCategoryULXD)
    {
        const bool registered = Manager().DeviceDiscovered(NodeName(n).c_str(), category, connected, true);
        mSystem.DeliverAll();
        return registered;
    }

    void Assign(int n, UBYTE channel, UWORD input)
    {
        Manager().DeviceAudioSourceSet(QString::fromStdString(NodeName(n)), sAudioSource{SOURCE_LOCAL_INPUT, input},
                                       channel);
        mSystem.DeliverAll();
    }

    int EntryOf(int n)
    {
        for (int i = 0; i < kNumberOfExternalDevices; ++i) {
            if (NodeName(n) == Device(i).GetNodeName())
                return i;
        }
        return -1;
    }

    void SetActive(bool active)
    {
        PostToObject(mSystem, Manager(), cExternalDeviceManager::kSetSystemActive, {UBYTE(active ? 1 : 0)});
        RunWorker();
        mManagerListener.ClearReceived();
    }

    std::vector<UBYTE> ReadStatus()
    {
        return LastReplyOf(RequestFromObject(mSystem, Manager(), M_ALL_GET_CURRENT_STORE, {}, mRequester)).second;
    }
};

TEST_F(ExternalDeviceManagerTest, EntriesAreTakenFromTheLastAndTheRegisteredFlagFollows)
{
    EXPECT_TRUE(Discover(1));
    EXPECT_EQ(EntryOf(1), 49);
    EXPECT_STREQ(Device(49).GetName(), "External Device 050");
    EXPECT_TRUE(Device(49).IsConnected());
    EXPECT_TRUE(Discover(2, false));
    EXPECT_EQ(EntryOf(2), 48);
    EXPECT_EQ(PayloadsAt(mManagerListener, cExternalDeviceManager::kDevicesRegistered), (Payloads{{1}}));

    Manager().DeviceConnectionUpdated(NodeName(1).c_str(), false, DevCategoryNone);
    Manager().ClearingAllUnconnectedAndMutedDevices();
    mSystem.DeliverAll();
    EXPECT_STREQ(Device(49).GetNodeName(), "");
    EXPECT_EQ(PayloadsAt(mManagerListener, cExternalDeviceManager::kDevicesRegistered), (Payloads{{1}, {0}}));

    EXPECT_TRUE(Discover(3));
    EXPECT_EQ(EntryOf(3), 48) << "the entry cleared last is used first";
}

TEST_F(ExternalDeviceManagerTest, OnlyReceiversOfTheRegisteredFamiliesAreKept)
{
    EXPECT_FALSE(Discover(1, true, DevCategoryAXT));
    EXPECT_FALSE(Discover(2, true, DevCategoryPSM1000));
    EXPECT_FALSE(Discover(3, true, DevCategoryNone));
    EXPECT_TRUE(Discover(4, true, DevCategoryAD));
    EXPECT_EQ(EntryOf(1), -1);
    EXPECT_TRUE(PayloadsAt(mManagerListener, cExternalDeviceManager::kCapacityExceeded).empty());
}

TEST_F(ExternalDeviceManagerTest, FullRegistryRefusesUntilAClearFreesAnEntry)
{
    for (int n = 0; n < kNumberOfExternalDevices; ++n)
        ASSERT_TRUE(Discover(n, n % 2 == 0));
    for (int n = 1; n < kNumberOfExternalDevices; n += 2)
        Assign(n, 0, UWORD(n));

    EXPECT_TRUE(Discover(7)) << "a known device is recognised in a full registry";
    EXPECT_FALSE(Discover(100));
    EXPECT_EQ(EntryOf(100), -1);
    EXPECT_EQ(PayloadsAt(mManagerListener, cExternalDeviceManager::kCapacityExceeded), (Payloads{{1}}));

    Manager().DeviceConnectionUpdated(NodeName(0).c_str(), false, DevCategoryULXD);
    Manager().ClearingAllUnconnectedAndMutedDevices();
    mSystem.DeliverAll();
    EXPECT_EQ(EntryOf(0), -1);
    EXPECT_EQ(PayloadsAt(mManagerListener, cExternalDeviceManager::kCapacityExceeded), (Payloads{{1}, {0}}));
}

TEST_F(ExternalDeviceManagerTest, FullRegistryReusesAnUnconnectedUnassignedEntryInPlace)
{
    for (int n = 0; n < kNumberOfExternalDevices; ++n)
        ASSERT_TRUE(Discover(n, n != 10));
    const int entry = EntryOf(10);
    ListenToDevice(entry);

    EXPECT_TRUE(Discover(100, true, DevCategoryQLXD));
    EXPECT_EQ(EntryOf(100), entry);
    const auto names = PayloadsAt(mListener, cExternalDevice::kNodeName);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.front(), Text("")) << "the entry first reports its reset values";
    EXPECT_EQ(names.back(), Text(NodeName(100)));
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kDeviceCategory).back(), (std::vector<UBYTE>{4}));
    EXPECT_TRUE(Device(entry).IsConnected());
}

TEST_F(ExternalDeviceManagerTest, ReportForAnUnknownDeviceRegistersItAndAsksForItsWholeState)
{
    std::vector<QString> asked;
    QObject::connect(&Manager(), &cExternalDeviceManager::RequestingFullStatusUpdate,
                     [&asked](QString name) { asked.push_back(name); });
    Manager().DeviceGainUpdated(NodeName(5).c_str(), DevCategoryULXD, 10, 0);
    mSystem.DeliverAll();
    const int entry = EntryOf(5);
    ASSERT_EQ(entry, 49);
    EXPECT_TRUE(Device(entry).IsConnected());
    EXPECT_EQ(Device(entry).GetGain(0), cExternalDevice::kResetGain) << "the report's own value is not passed on";
    EXPECT_EQ(asked, (std::vector<QString>{QString::fromStdString(NodeName(5))}));

    Manager().DeviceGainUpdated(NodeName(5).c_str(), DevCategoryULXD, 10, 0);
    Manager().DeviceGainUpdated(NodeName(5).c_str(), DevCategoryULXD, 12, 4);
    mSystem.DeliverAll();
    EXPECT_EQ(Device(entry).GetGain(0), 10);
    EXPECT_TRUE(mSystem.Log().HasError("Invalid device channel index"));
}

TEST_F(ExternalDeviceManagerTest, FullStatusReachesTheChannelObject)
{
    Discover(1);
    const int entry = EntryOf(1);
    ListenToDevice(entry);
    sDeviceDataModel data;
    data.mCategory = DevCategoryQLXD;
    data.mChannelCount = 1;
    data.mDeviceName = "Lead Vocal Rx";
    data.mChannelName[0] = "Vox";
    data.mRFLevel[0] = {-60, -80, -120, -120};
    data.mGain[0] = 6;
    Manager().DeviceFullStatusUpdate(NodeName(1).c_str(), true, data);
    mSystem.DeliverAll();

    EXPECT_EQ(Device(entry).GetDeviceCategory(), ULONG(DevCategoryQLXD));
    EXPECT_STREQ(Device(entry).GetDeviceName(), "Lead Vocal Rx");
    EXPECT_STREQ(Device(entry).GetChannelName(0), "Vox");
    EXPECT_EQ(Device(entry).GetGain(0), 6);
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kRFLevel), (Payloads{{0xFF, 0xC4}}));
    EXPECT_EQ(PayloadsAt(mListener, cExternalDevice::kChannelCount), (Payloads{{1}}));
    EXPECT_TRUE(PayloadsAt(mListener, cExternalDevice::kConnected).empty()) << "already connected";
}

TEST_F(ExternalDeviceManagerTest, StatusRecordRoundTripsThroughTheStoreMethods)
{
    SetActive(true);
    Discover(1, false, DevCategoryULXD);
    Discover(2, false, DevCategoryAD);
    Discover(3, false, DevCategoryQLXD);
    Manager().DeviceAllAudioSourceSet(QString::fromStdString(NodeName(2)), DevCategoryAD, 4, 1,
                                      {SOURCE_LOCAL_INPUT, 0x0102}, {}, {}, {SOURCE_LOCAL_INPUT, 7});
    Assign(1, 0, 3);
    mSystem.DeliverAll();

    const std::vector<UBYTE> record = ReadStatus();
    ASSERT_EQ(record.size(), 3u + 2 * 24);
    EXPECT_EQ((std::vector<UBYTE>(record.begin(), record.begin() + 3)), (std::vector<UBYTE>{1, 1, 2}));
    // Entries are written in index order: device 2 sits in entry 48, device 1 in entry 49.
    const std::vector<UBYTE> first(record.begin() + 3, record.begin() + 27);
    const std::vector<UBYTE> expected = {'A', '0', '0', '0', '0', '0', '0', '2', 0, 5, 4, 1,
                                         0,   1,   2,   20,  0,   0,   20,  0,   0, 0, 0, 7};
    EXPECT_EQ(first, expected);

    // Forget everything, then restore the record as a show recall does.
    SetActive(false);
    for (int n : {1, 2, 3})
        EXPECT_EQ(EntryOf(n), -1);
    PostToObject(mSystem, Manager(), M_ALL_SET_CURRENT_STORE, record);
    RunWorker();
    EXPECT_TRUE(Manager().IsShureSystemActive());
    EXPECT_EQ(ReadStatus(), record);
    EXPECT_EQ(PayloadsAt(mManagerListener, cExternalDeviceManager::kStatusRecord), (Payloads{record}));
    EXPECT_EQ(EntryOf(3), -1);
}

TEST_F(ExternalDeviceManagerTest, InactiveRecordIsThreeBytesAndEmptyActiveRecordClearsTheRegistry)
{
    EXPECT_EQ(ReadStatus(), (std::vector<UBYTE>{1, 0, 0}));

    SetActive(true);
    Discover(1, true);
    Discover(2, false);
    Assign(1, 0, 1);
    Assign(2, 0, 2);
    PostToObject(mSystem, Manager(), cExternalDeviceManager::kStatusRecord, {1, 1, 0});
    RunWorker();
    EXPECT_NE(EntryOf(1), -1) << "a connected device stays";
    EXPECT_EQ(Device(EntryOf(1)).GetAudioSource(0).mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(EntryOf(2), -1);
}

TEST_F(ExternalDeviceManagerTest, BadStatusRecordsAreRefusedWhole)
{
    SetActive(true);
    Discover(1, false);
    Assign(1, 0, 1);
    std::vector<UBYTE> badName(3 + 24, 'A');
    badName[2] = 1;
    const std::vector<std::vector<UBYTE>> records = {
        {2, 1, 0},            // a later version
        {},                   // nothing at all
        {1, 1},               // no count
        {1, 1, 1},            // one device announced, none there
        {1, 1, 0, 0},         // a byte too many
        {1, 1, 51},           // more devices than entries
        badName,              // a name without its NUL
    };
    mManagerListener.ClearReceived();
    for (const auto& record : records) {
        PostToObject(mSystem, Manager(), M_ALL_SET_CURRENT_STORE, record);
        PostToObject(mSystem, Manager(), cExternalDeviceManager::kStatusRecord, record);
    }
    RunWorker();
    EXPECT_NE(EntryOf(1), -1);
    EXPECT_EQ(Device(EntryOf(1)).GetAudioSource(0).mSourceNumber, 1);
    EXPECT_TRUE(mManagerListener.Received().empty());
    EXPECT_TRUE(mSystem.Log().HasError("Mismatched version numbers"));
}

TEST_F(ExternalDeviceManagerTest, RestoringAConnectedDeviceSetsOnlyItsSources)
{
    Discover(1, true, DevCategoryAD);
    Manager().ChannelCountUpdated(NodeName(1).c_str(), DevCategoryAD, 2);
    mSystem.DeliverAll();
    Manager().DeviceAllAudioSourceSet(QString::fromStdString(NodeName(1)), DevCategoryAD, 4, 1,
                                      {SOURCE_LOCAL_INPUT, 9}, {}, {}, {});
    mSystem.DeliverAll();
    const cExternalDevice& device = Device(EntryOf(1));
    EXPECT_EQ(device.GetChannelCount(), 2);
    EXPECT_EQ(device.GetQuadversityMode(), 0);
    EXPECT_EQ(device.GetAudioSource(0), (sAudioSource{SOURCE_LOCAL_INPUT, 9}));

    Manager().DeviceAllAudioSourceSet("B0000001", DevCategoryQLXD, 2, 0, {SOURCE_LOCAL_INPUT, 4}, {}, {}, {});
    mSystem.DeliverAll();
    const int restored = 48;
    EXPECT_STREQ(Device(restored).GetNodeName(), "B0000001");
    EXPECT_FALSE(Device(restored).IsConnected());
    EXPECT_EQ(Device(restored).GetChannelCount(), 2);
}

TEST_F(ExternalDeviceManagerTest, SystemSwitchInformsAsEachMethodAsks)
{
    std::vector<bool> switched;
    QObject::connect(&Manager(), &cExternalDeviceManager::SetShureSystemActive,
                     [&switched](bool active) { switched.push_back(active); });

    PostToObject(mSystem, Manager(), cExternalDeviceManager::kSetSystemActive, {0});
    EXPECT_TRUE(mManagerListener.Received().empty()) << "an unchanged value informs nobody";
    PostToObject(mSystem, Manager(), cExternalDeviceManager::kSystemActive, {0});
    EXPECT_EQ(PayloadsAt(mManagerListener, cExternalDeviceManager::kSystemActive), (Payloads{{0}}));

    mManagerListener.ClearReceived();
    PostToObject(mSystem, Manager(), cExternalDeviceManager::kSetSystemActive, {1});
    EXPECT_EQ(PayloadsAt(mManagerListener, cExternalDeviceManager::kSystemActive), (Payloads{{1}}));
    EXPECT_EQ(switched, (std::vector<bool>{true}));

    Discover(1, true);
    Discover(2, false);
    Assign(1, 1, 1);
    Assign(2, 1, 2);
    SetActive(false);
    EXPECT_NE(EntryOf(1), -1) << "a connected device stays registered";
    EXPECT_EQ(Device(EntryOf(1)).GetAudioSource(1).mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(EntryOf(2), -1);

    Rebuild();
    EXPECT_FALSE(Manager().IsShureSystemActive());
    EXPECT_NE(EntryOf(1), -1) << "the registry is rebuilt from storage";
    EXPECT_FALSE(Device(EntryOf(1)).IsConnected());
}

TEST_F(ExternalDeviceManagerTest, SetAudioSourceCommandIsCheckedBeforeItIsQueued)
{
    Discover(1, true);
    const std::string name = NodeName(1);
    auto command = [&name](UBYTE channel) {
        std::vector<UBYTE> payload(name.begin(), name.end());
        payload.push_back(0);
        payload.insert(payload.end(), {channel, 0, 0x00, 0x11});
        return payload;
    };
    PostToObject(mSystem, Manager(), cExternalDeviceManager::kSetAudioSource, command(3));
    PostToObject(mSystem, Manager(), cExternalDeviceManager::kSetAudioSource, command(4));
    std::vector<UBYTE> unterminated = command(2);
    unterminated[8] = 'X';
    PostToObject(mSystem, Manager(), cExternalDeviceManager::kSetAudioSource, unterminated);
    RunWorker();

    const cExternalDevice& device = Device(EntryOf(1));
    EXPECT_EQ(device.GetAudioSource(3), (sAudioSource{SOURCE_LOCAL_INPUT, 0x11}));
    EXPECT_EQ(device.GetAudioSource(2).mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(PayloadsAt(mManagerListener, cExternalDeviceManager::kSetAudioSource).size(), 1u);
    EXPECT_TRUE(mSystem.Log().HasError("Invalid device channel index 4"));
}

TEST_F(ExternalDeviceManagerTest, NewLinksAreToldTheFlags)
{
    SetActive(true);
    Discover(1);
    cRecordingNetObject late("Late Manager Listener", cExternalDeviceManager::kNumberOfParameters);
    for (UWORD method : {cExternalDeviceManager::kDevicesRegistered, cExternalDeviceManager::kCapacityExceeded,
                         cExternalDeviceManager::kSystemActive, cExternalDeviceManager::kStatusRecord})
        AddListener(mSystem, Manager(), method, late, method, true);
    EXPECT_EQ(PayloadsAt(late, cExternalDeviceManager::kDevicesRegistered), (Payloads{{1}}));
    EXPECT_EQ(PayloadsAt(late, cExternalDeviceManager::kCapacityExceeded), (Payloads{{0}}));
    EXPECT_EQ(PayloadsAt(late, cExternalDeviceManager::kSystemActive), (Payloads{{1}}));
    EXPECT_EQ(PayloadsAt(late, cExternalDeviceManager::kStatusRecord), (Payloads{{1, 1, 0}}));
}

} // namespace
