#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrSettingsClients.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kHolderName = "StageBox IP Ctlr Manager Holder";

// The holder of one side's controller managers: publishes slot statuses and answers the settings
// requests with values of the test's choosing.
class cHolderStandIn : public cNetObject
{
public:
    cHolderStandIn()
        : cNetObject(kHolderName, 56, false, false)
    {
    }
    ~cHolderStandIn() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= 0x100 && message.mMethod <= 0x105) {
            mRequests.push_back(message);
            if (message.mMethod == 0x103 && mFailNext) {
                ReplyFail(message);
            } else if (message.mMethod == 0x103) {
                mMessage.SetLength(13);
                mMessage.SetDataBufferUBYTE(0, 0);
                mMessage.SetDataBufferULONG(0xC0A80105, 1);
                mMessage.SetDataBufferULONG(0xFFFFFF00, 5);
                mMessage.SetDataBufferULONG(0xC0A80101, 9);
                ReplyOK(message);
            } else if (message.mMethod == 0x105) {
                const std::string name = mUnitName;
                mMessage.SetLength(UWORD(name.size() + 1));
                mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(name.data()), int(name.size()), 0);
                mMessage.SetDataBufferUBYTE(0, int(name.size()));
                ReplyOK(message);
            }
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    void PublishStatus(UWORD parameter, UBYTE state, const std::string& host, const std::string& unit)
    {
        cKVNetMessage message(UWORD(host.size() + unit.size() + 4));
        message.SetDataBufferUBYTE(state, 0);
        message.SetDataBufferUBYTE(0, 1);
        message.SetDataBufferString(host.c_str(), 2);
        message.SetDataBufferString(unit.c_str(), int(host.size() + 3));
        Publish(parameter, message);
    }
    void Publish(UWORD parameter, cKVNetMessage message)
    {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = GetHandle();
        message.mMethod = parameter;
        InformOtherObjects(message);
    }

    std::vector<cKVNetMessage> mRequests;
    std::string mUnitName = "Stage Left";
    bool mFailNext = false;
};

class cIPCtlrStatusClientsTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem;
    cHolderStandIn mHolder;
};

TEST_F(cIPCtlrStatusClientsTest, StatusesAreStoredPerModelAndSlot)
{
    cIPCtlrStatusManager status("IPCtlr StageBox Status Manager", kHolderName);
    std::vector<std::pair<int, int>> changes;
    QObject::connect(&status, &cIPCtlrStatusManager::IPCtlrStatusChanged,
                     [&](eIPControllerManagerType type, UWORD slot) { changes.emplace_back(type, slot); });
    mSystem.DeliverAll();
    EXPECT_TRUE(status.IsIPControllerNameCurrentlyInUse(""));

    EXPECT_FALSE(status.AssignUnitToSlot(IP_CONTROLLER_REMTA, 0, "10.0.0.9"));
    EXPECT_TRUE(mSystem.Log().HasError("AssignUnitToSlot Called Before Target IPCtlrManager Found"));
    EXPECT_TRUE(mHolder.mRequests.empty());

    mHolder.PublishStatus(0x1037, IP_CONNECTED, "10.0.0.7", "Drum Riser");
    mHolder.PublishStatus(0x1011, IP_CONNECTING, "remvo-2", "");
    // Over-long texts are cut to what a unit keeps.
    mHolder.PublishStatus(0x1000, IP_CONNECTED, "a-host-name-far-too-long", "0123456789abcdefXYZ");
    mSystem.DeliverAll();
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 7}, {1, 1}, {0, 0}}));
    const sIPStatus remgo = status.GetIPStatus(IP_CONTROLLER_GPIO_UNIT, 7);
    EXPECT_EQ(remgo.mConnectionState, IP_CONNECTED);
    EXPECT_EQ(remgo.mUnitName, "Drum Riser");
    EXPECT_EQ(status.GetIPStatus(IP_CONTROLLER_REMTA, 0).mUnitName, "0123456789abcdef");
    EXPECT_EQ(status.GetIndexOfIPControllerName(IP_CONTROLLER_REMVO, "remvo-2"), 1);
    EXPECT_EQ(status.GetIndexOfIPControllerName(IP_CONTROLLER_REMKO, "remvo-2"), -1);
    EXPECT_TRUE(status.IsIPControllerNameCurrentlyInUse("10.0.0.7"));
    EXPECT_FALSE(status.IsIPControllerNameCurrentlyInUse("drum riser"));

    // Malformed statuses change nothing.
    cKVNetMessage unterminated(6);
    for (int i = 0; i < 6; ++i)
        unterminated.SetDataBufferUBYTE('x', i);
    mHolder.Publish(0x1037, unterminated);
    mHolder.Publish(0x1036, cKVNetMessage(2));
    mSystem.DeliverAll();
    EXPECT_EQ(changes.size(), 3U);
    EXPECT_EQ(status.GetIPStatus(IP_CONTROLLER_GPIO_UNIT, 7).mUnitName, "Drum Riser");

    // The name goes out as given; the holder keeps what a unit keeps.
    for (const char* name : {"10.0.0.12", "a-host-name-far-too-long", ""})
        ASSERT_TRUE(status.AssignUnitToSlot(IP_CONTROLLER_REMKO, 4, name)) << name;
    mSystem.DeliverAll();
    ASSERT_EQ(mHolder.mRequests.size(), 3U);
    for (size_t i = 0; i < 3; ++i) {
        const cKVNetMessage& assign = mHolder.mRequests[i];
        const char* name = i == 0 ? "10.0.0.12" : i == 1 ? "a-host-name-far-too-long" : "";
        EXPECT_EQ(assign.mMethod, 0x100);
        EXPECT_EQ(assign.GetLength(), int(std::strlen(name)) + 3) << name;
        EXPECT_EQ(assign.GetDataBufferUBYTE(0), IP_CONTROLLER_REMKO);
        EXPECT_EQ(assign.GetDataBufferUBYTE(1), 4);
        EXPECT_STREQ(assign.GetDataBufferString(2), name);
    }
}

TEST_F(cIPCtlrStatusClientsTest, NetworkSettingsAreStoredAndSentAsNumbers)
{
    cIPCtlrUINetworkSettingsManager network("IPCtlr StageBox UI Network Manager", kHolderName);
    std::vector<QString> updates;
    QObject::connect(&network, &cIPCtlrUINetworkSettingsManager::UpdateNetworkSettings,
                     [&](bool dhcp, QString address, QString mask, QString gateway) {
                         updates.push_back(QString::number(dhcp) + " " + address + " " + mask + " " + gateway);
                     });
    EXPECT_FALSE(network.SetSelectedDevice(IP_CONTROLLER_REMVO, 3));
    EXPECT_TRUE(mSystem.Log().HasError("SetSelectedDevice before SeekObject Complete"));
    // Too early to send, but the values stay.
    EXPECT_FALSE(network.SetNetworkSettings(true, "10.9.8.7", "255.255.0.0", "10.9.0.1"));
    EXPECT_TRUE(mSystem.Log().HasError("SetNetworkSettings before SeekObject Complete"));
    EXPECT_TRUE(network.GetDHCPEnabled());
    EXPECT_EQ(network.GetIPAddress(), "10.9.8.7");
    mSystem.DeliverAll();
    EXPECT_TRUE(mHolder.mRequests.empty());

    ASSERT_TRUE(network.SetSelectedDevice(IP_CONTROLLER_REMVO, 3));
    mSystem.DeliverAll();
    EXPECT_EQ(updates, (std::vector<QString>{"0 192.168.1.5 255.255.255.0 192.168.1.1"}));

    mHolder.mFailNext = true;
    network.SetSelectedDevice(IP_CONTROLLER_REMVO, 4);
    mSystem.DeliverAll();
    EXPECT_EQ(updates.size(), 1U);
    EXPECT_TRUE(mSystem.Log().HasError("StoreNetworkSettings Failure"));

    // Text that is no IPv4 address goes out as 0.
    const struct
    {
        const char* mText;
        ULONG mNumber;
    } cases[] = {{"10.1.2.3", 0x0A010203UL}, {"192.168.1.300", 0}, {"fe80::1", 0}, {"hello", 0}, {"", 0}};
    for (const auto& c : cases)
        ASSERT_TRUE(network.SetNetworkSettings(false, c.mText, "255.0.0.0", "10.0.0.1")) << c.mText;
    mSystem.DeliverAll();
    std::vector<cKVNetMessage> sets;
    for (const cKVNetMessage& request : mHolder.mRequests)
        if (request.mMethod == 0x102)
            sets.push_back(request);
    ASSERT_EQ(sets.size(), std::size(cases));
    for (size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i].GetLength(), 15);
        EXPECT_EQ(sets[i].GetDataBufferUBYTE(0), IP_CONTROLLER_REMVO);
        EXPECT_EQ(sets[i].GetDataBufferUBYTE(1), 4);
        EXPECT_EQ(sets[i].GetDataBufferUBYTE(2), 0);
        EXPECT_EQ(sets[i].GetDataBufferULONG(3), cases[i].mNumber) << cases[i].mText;
        EXPECT_EQ(sets[i].GetDataBufferULONG(7), 0xFF000000UL);
        EXPECT_EQ(sets[i].GetDataBufferULONG(11), 0x0A000001UL);
    }
    EXPECT_EQ(network.GetIPAddress(), "0.0.0.0") << "the last values sent are kept";
}

TEST_F(cIPCtlrStatusClientsTest, UnitNamesAreAtMostSixteenCharacters)
{
    cIPCtlrUnitNameNetObject names("IPCtlr StageBox UI Unit Name NetObject", kHolderName);
    std::vector<QString> changed;
    QObject::connect(&names, &cIPCtlrUnitNameNetObject::UnitNameChanged, [&](QString name) { changed.push_back(name); });
    EXPECT_FALSE(names.SetUnitName("Monitor World"));
    EXPECT_TRUE(mSystem.Log().HasError("SetUnitName before SeekObject Complete"));
    mSystem.DeliverAll();

    mHolder.mUnitName = "A name much longer than sixteen";
    ASSERT_TRUE(names.SetSelectedDevice(IP_CONTROLLER_REMTA, 2));
    mSystem.DeliverAll();
    EXPECT_EQ(changed, (std::vector<QString>{"A name much long"}));
    EXPECT_EQ(names.GetUnitName(), "A name much long");

    // A longer name is cut to its first sixteen, as the unit keeps it.
    const struct
    {
        const char* mName;
        const char* mSent;
    } cases[] = {{"Sixteen chars!!!", "Sixteen chars!!!"}, {"Seventeen chars!!", "Seventeen chars!"}, {"FOH", "FOH"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(names.SetUnitName(c.mName)) << c.mName;
        mSystem.DeliverAll();
        const cKVNetMessage& set = mHolder.mRequests.back();
        EXPECT_EQ(set.mMethod, 0x104);
        EXPECT_EQ(set.GetLength(), int(std::strlen(c.mSent)) + 3) << c.mName;
        EXPECT_EQ(set.GetDataBufferUBYTE(1), 2);
        EXPECT_STREQ(set.GetDataBufferString(2), c.mSent);
    }
}

} // namespace
