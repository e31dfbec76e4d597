#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class cRecordingParent : public cQSnakeStatusManagerParent
{
public:
    void QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override
    {
        mCalls.push_back("changing " + std::to_string(location) + " " + std::to_string(device) + " " +
                         std::to_string(type));
    }
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override
    {
        mCalls.push_back("changed " + std::to_string(location) + " " + std::to_string(device) + " " +
                         std::to_string(type));
    }
    std::vector<std::string> mCalls;
};

class cCountingStatusManager : public cQSnakeStatusManager
{
public:
    using cQSnakeStatusManager::cQSnakeStatusManager;
    void InformBoardIdChanged(UBYTE) override { ++mBoardIdChanges; }
    void InformLockedChanged(UBYTE) override { ++mLockedChanges; }
    int mBoardIdChanges = 0;
    int mLockedChanges = 0;
};

std::vector<UBYTE> Record(UBYTE position, bool present, UBYTE boardId, std::vector<UBYTE> cards, bool locked = false)
{
    std::vector<UBYTE> record(27, 0);
    record[0] = position;
    record[9] = present ? 1 : 0;
    record[10] = boardId;
    record[13] = 0xFF;
    record[15] = locked ? 1 : 0;
    for (size_t slot = 0; slot < 4; ++slot)
        record[22 + slot] = cards[slot];
    return record;
}

TEST(ExpanderStatus, TheRackManagerFollowsTheOfflineExpanderOfItsLink)
{
    QTemporaryDir settingsFolder;
    QCoreApplication::setOrganizationName("VantorExpanderStatusTest");
    QCoreApplication::setApplicationName("ExpanderStatusTest");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    {
        QSettings settings;
        settings.clear();
        settings.setValue("Linxa 0 Connected", true);
        const int cards[4] = {1, 0, 3, 0};
        for (int slot = 0; slot < 4; ++slot)
            settings.setValue(QString("Linxa 0/Slot %1 CardId").arg(slot), cards[slot]);
    }
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    cNonVolatileStorageManager storage(file.Path(), 0x1000, false, true);
    cUSBManager usb;
    cQSnakeDriver link(usb, "Stagebox QSnake NetObject", storage, 0, 33, false, false);
    cQSnakeDeviceManager manager(link, false, 0, nullptr, false);
    link.SetDeviceManager(&manager);
    cRecordingParent parent;
    cQSnakeStatusManager status(&parent, QSNAKE_LOCATION_RACK, "Stagebox QSnake Status Manager", 10);
    system.DeliverAll();
    status.CreateAssignments("Stagebox QSnake NetObject");
    system.DeliverAll();

    EXPECT_EQ(parent.mCalls, (std::vector<std::string>{"changing 0 0 3", "changed 0 0 0"}));
    EXPECT_TRUE(status.IsDeviceConnected(0));
    EXPECT_FALSE(status.IsDeviceConnected(1));
    const sAudioSource source{SOURCE_QSNAKE_1_INPUT, 20};
    EXPECT_TRUE(status.IsDeviceConnected(source)) << "a modular unit carries channels 16 to 31 on cards 2 and 3";
    EXPECT_TRUE(status.IsDigitalInputCard(source)) << "card 2 of position 0";
    EXPECT_FALSE(status.IsAnalogueInputCard(source));
    EXPECT_TRUE(status.IsAnalogueInputCard(sAudioSource{SOURCE_QSNAKE_1_INPUT, 3}));

    // Unloading the expander reaches the manager through the link without a restart.
    parent.mCalls.clear();
    QSettings().setValue("Linxa 0 Connected", false);
    manager.LoadOfflineQSnakeDevice(0);
    system.Tick();
    EXPECT_EQ(parent.mCalls, (std::vector<std::string>{"changing 0 0 0", "changed 0 0 3"}));
    EXPECT_FALSE(status.IsDeviceConnected(source));
}

TEST(ExpanderStatus, SourcesMapToTheUnitThatCarriesThem)
{
    cKVNetTestSystem system;
    cRecordingParent parent;
    cCountingStatusManager status(&parent, QSNAKE_LOCATION_IO_PORT_2, "Test PortB Status Manager", 10);
    system.DeliverAll();

    PostToObject(system, status, 0x1000, Record(0, true, 4, {1, 1, 0, 0}));
    const sAudioSource twenty{SOURCE_IO_PORT_2_INPUT, 20};
    EXPECT_FALSE(status.IsDeviceConnected(twenty)) << "a lone fixed unit has no channels 16 to 31";
    PostToObject(system, status, 0x1001, Record(1, true, 4, {0, 1, 0, 0}));
    EXPECT_TRUE(status.IsDeviceConnected(twenty));
    EXPECT_FALSE(status.IsAnalogueInputCard(twenty)) << "position 1, slot 0";
    EXPECT_TRUE(status.IsAnalogueInputCard(sAudioSource{SOURCE_IO_PORT_2_INPUT, 24}));

    // Port B number 40 is position 2 channel 8; reached through the surface's link, position 0.
    PostToObject(system, status, 0x1002, Record(2, true, 1, {0, 3, 0, 0}));
    const sAudioSource forty{SOURCE_IO_PORT_1_INPUT, 40};
    EXPECT_TRUE(status.IsDigitalInputCard(forty));
    cQSnakeStatusManager::VeloxConnection = 2;
    EXPECT_FALSE(status.IsDigitalInputCard(forty)) << "position 0 channel 28: the fixed unit's cascade, slot 1";
    EXPECT_TRUE(status.IsAnalogueInputCard(forty));
    EXPECT_TRUE(cQSnakeStatusManager::IsSurfaceAudioSource(sAudioSource{SOURCE_IO_PORT_1_INPUT, 0}));
    cQSnakeStatusManager::VeloxConnection = 0;

    // A record that changes only the board id or a flag does not call the parent.
    parent.mCalls.clear();
    PostToObject(system, status, 0x1002, Record(2, true, 0, {0, 3, 0, 0}, true));
    EXPECT_TRUE(parent.mCalls.empty());
    EXPECT_EQ(status.mBoardIdChanges, 4);
    EXPECT_EQ(status.mLockedChanges, 1);

    PostToObject(system, status, 0x1003, {3, 0, 0});
    EXPECT_FALSE(status.IsDeviceConnected(3));
    EXPECT_FALSE(status.IsAnalogueInputCard(10, 0));
    EXPECT_EQ(system.Log().CountErrors("DeviceID out of range: 10 >= 10"), 1);
    // A device beyond the last is named in the trace and position 0 answers for it.
    EXPECT_TRUE(status.IsAnalogueInputCard(QSNAKE_DEVICE_UNKNOWN, 0));
    EXPECT_FALSE(status.IsDigitalInputCard(QSNAKE_DEVICE_UNKNOWN, 0));
    EXPECT_EQ(status.GetQSnakeUnitType(QSNAKE_DEVICE_UNKNOWN), status.GetQSnakeUnitType(UBYTE(0)));
    EXPECT_EQ(system.Log().CountErrors("Unknown Device 10"), 3);
    EXPECT_TRUE(status.IsInputCardOfType(twenty, [](UBYTE position, UBYTE slot) { return position == 1 && slot == 0; }))
        << "channel 20 is carried by the cascaded unit's first card";
    EXPECT_FALSE(status.IsInputCardOfType(sAudioSource{SOURCE_VLX_INPUT, 11}, [](UBYTE, UBYTE) { return true; }))
        << "a source of no expander";
    EXPECT_FALSE(cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(QSNAKE_LOCATION_SURFACE,
                                                                        sAudioSource{SOURCE_VLX_INPUT, 11}));
    EXPECT_TRUE(cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(QSNAKE_LOCATION_SURFACE,
                                                                       sAudioSource{SOURCE_VLX_INPUT, 12}));
}

} // namespace
