#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/OptionCards/FPGARouterUSBDriver.h"
#include "QRVCommon/OptionCards/PortBPlusMADIMk2Driver.h"
#include "QRVCommon/OptionCards/PortBPlusMADIMk2Status.h"
#include "tests/QRVCommon/OptionCards/OptionCardTestBench.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

namespace {

// The form's configuration message: redundancy, input routing, output routing, receive configs.
std::vector<UBYTE> Configuration(std::vector<UBYTE> redundancy, std::vector<UBYTE> inputs, std::vector<UBYTE> outputs)
{
    std::vector<UBYTE> message;
    message.insert(message.end(), redundancy.begin(), redundancy.end());
    message.insert(message.end(), inputs.begin(), inputs.end());
    message.insert(message.end(), outputs.begin(), outputs.end());
    message.resize(56, 0);
    return message;
}

} // namespace

class PortBPlusMADIMk2Test : public OptionCardTest
{
protected:
    PortBPlusMADIMk2Test()
        : mDriver(mUSB, 82, 42, 2, "Port B MADI Mk2 Status - Port 3")
        , mForm("MADI Mk2 Form", 4)
    {
        mDriver.CreateNetObjects(*mStorage, 2);
        AddListener(mSystem, Status(), cPortBPlusMADIMk2Status::kConfigurationMethod, mForm, 0x1002, false);
        OpenDevice();
    }
    cPortBPlusMADIMk2Status& Status() { return static_cast<cPortBPlusMADIMk2Status&>(*mDriver.GetNetObject()); }

    cPortBPlusMADIMk2Driver mDriver;
    cRecordingNetObject mForm;
};

TEST_F(PortBPlusMADIMk2Test, TheFirstMapWriteSendsEveryEntryAndLaterOnesOnlyTheChanged)
{
    EXPECT_STREQ(Status().GetName(), "Port B MADI Mk2 Status - Port 3");
    EXPECT_EQ(mDriver.GetInputRouting(), (std::array<UBYTE, 4>{0, 0, 2, 2}));
    mUSB.USBStart();
    const auto& writes = mDriver.GetRouter().GetWrites();
    ASSERT_EQ(writes.size(), 896u);
    // Input block 1 takes link 0's upper 32 channels; entries no rebuild fills stay port 0.
    EXPECT_EQ(writes[33].second, ULONG(0) << 24 | ULONG(33) << 13 | 0x1000);
    EXPECT_EQ(writes[895].second, 0x1000u);
    EXPECT_EQ(mDriver.GetMapEntry(128 + 32 + 5).mSourceChannel, 32 + 5) << "an odd link sends the upper half";

    const_cast<cFPGARouterUSBDriver&>(mDriver.GetRouter()).ClearWrites();
    const UBYTE outputs[8] = {1, 1, 2, 2, 0, 0, 2, 2};
    ASSERT_TRUE(mDriver.SetOutputRouting(outputs, true));
    mUSB.USBStart();
    // Links 0 and 1 now send block 1: 32 entries each on their own and their second outputs.
    EXPECT_EQ(mDriver.GetRouter().GetWrites().size(), 128u);
}

// A routing the card cannot carry is refused whole, and the object keeps and reports the one in
// force.
TEST_F(PortBPlusMADIMk2Test, RefusedRoutingsLeaveTheRoutingInForceStoredAndReported)
{
    const UBYTE secondOfPair[4] = {0, 1, 2, 2};
    EXPECT_FALSE(mDriver.SetInputRouting(secondOfPair, true));
    const UBYTE splitPair[8] = {0, 1, 2, 2, 0, 0, 2, 2};
    EXPECT_FALSE(mDriver.SetOutputRouting(splitPair, true));
    const UBYTE outOfRange[4] = {0, 8, 2, 2};
    EXPECT_FALSE(mDriver.SetInputRouting(outOfRange, true));

    PostToObject(mSystem, Status(), 0x1002, Configuration({1, 1, 1, 1}, {0, 1, 2, 2}, {0, 1, 2, 2, 0, 0, 2, 2}));
    EXPECT_EQ(Status().GetInputRouting(1), 0);
    EXPECT_EQ(Status().GetOutputRouting(1), 0);
    ASSERT_EQ(mForm.ReceivedWithMethod(0x1002).size(), 1u);
    EXPECT_EQ(PayloadOf(mForm.ReceivedWithMethod(0x1002)[0]),
              Configuration({1, 1, 1, 1}, {0, 0, 2, 2}, {0, 0, 2, 2, 0, 0, 2, 2}));

    // With pair 0 no longer redundant the same routing is taken.
    PostToObject(mSystem, Status(), 0x1002, Configuration({0, 1, 1, 1}, {0, 1, 2, 2}, {0, 1, 2, 2, 0, 0, 2, 2}));
    EXPECT_EQ(Status().GetInputRouting(1), 1);
    EXPECT_EQ(Status().GetOutputRouting(1), 1);
    EXPECT_FALSE(Status().GetRedundancy(0));
    EXPECT_EQ(mDriver.GetConfigByte(1), 0x64) << "pairs 0 and 1 in use, pair 1 redundant";
}

TEST_F(PortBPlusMADIMk2Test, ReceiveFlagsReconfigureAndRateChangesRebuildTheMap)
{
    mUSB.USBStart();
    const_cast<cFPGARouterUSBDriver&>(mDriver.GetRouter()).ClearWrites();
    sMADIRxConfig flags;
    flags.mFlags[1] = true;
    mDriver.SetMADIRxConfig(0, flags);
    EXPECT_TRUE(mDriver.IsConfigurationPending());
    mUSB.USBStart();
    EXPECT_EQ(mDriver.GetEncodedRxConfig(0), 0x02);
    EXPECT_TRUE(mDriver.GetRouter().GetWrites().empty());

    sMADIRxConfig rate = flags;
    rate.mValue = 1;
    mDriver.SetMADIRxConfig(0, rate);
    mUSB.USBStart();
    mUSB.USBStart();
    // At a high rate block 1 takes link 0's lower channels: its 32 entries change.
    EXPECT_EQ(mDriver.GetRouter().GetWrites().size(), 32u);
    EXPECT_EQ(mDriver.GetMapEntry(32).mSourceChannel, 0);
}

// A pair's redundancy is bit 2 of that pair's configuration byte, under the pair's other bits, and
// a change of it (or a status read of link 0) has the card configured again on the next transfer.
TEST_F(PortBPlusMADIMk2Test, RedundancyAndStatusReadsRefreshTheCardsConfiguration)
{
    // The first walk writes the channel map, the second configures the card.
    mUSB.USBStart();
    mUSB.USBStart();
    ASSERT_FALSE(mDriver.IsConfigurationPending());
    ASSERT_TRUE(mDriver.SetSyncSourceLinkNumber(5));
    mUSB.USBStart();
    const struct
    {
        UBYTE mPair;
        bool mRedundant;
        UBYTE mConfigByte;
    } cases[] = {
        {0, false, 5 << 5},        {0, true, 5 << 5 | 0x04},
        // Blocks 0 and 1 take link 0, blocks 2 and 3 link 2: pairs 0 and 1 are in use.
        {1, false, 3 << 5},        {1, true, 3 << 5 | 0x04},
        {2, false, 0},             {3, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pair " << int(c.mPair) << (c.mRedundant ? " redundant" : ""));
        ASSERT_TRUE(mDriver.SetEnableRedundant(c.mPair, c.mRedundant));
        EXPECT_EQ(mDriver.GetEnableRedundant(c.mPair), c.mRedundant);
        EXPECT_EQ(mDriver.GetConfigByte(c.mPair), c.mConfigByte);
        EXPECT_TRUE(mDriver.IsConfigurationPending());
        mUSB.USBStart();
        EXPECT_FALSE(mDriver.IsConfigurationPending());
    }

    EXPECT_FALSE(mDriver.SetEnableRedundant(4, false));
    EXPECT_TRUE(mSystem.Log().HasError("Invalid LinkPair"));
    EXPECT_FALSE(mDriver.IsConfigurationPending());

    mDriver.GetMADIStatus(3);
    EXPECT_FALSE(mDriver.IsConfigurationPending()) << "only link 0 refreshes";
    mDriver.GetMADIStatus(0);
    EXPECT_TRUE(mDriver.IsConfigurationPending());
    mUSB.USBStart();
    mDriver.GetMADIStatus(9);
    EXPECT_TRUE(mSystem.Log().HasError("Invalid Link, returning status for Link 0"));
    EXPECT_TRUE(mDriver.IsConfigurationPending());
}

TEST_F(PortBPlusMADIMk2Test, RecordsAreCheckedBeforeAnyFieldIsRead)
{
    cRecordingNetObject scenes("Scenes", 1);
    std::vector<UBYTE> record = {1, 3};
    const std::vector<UBYTE> configuration = Configuration({1, 0, 1, 1}, {0, 2, 3, 2}, {0, 0, 3, 3, 0, 0, 2, 2});
    record.insert(record.end(), configuration.begin(), configuration.end());
    std::vector<UBYTE> wrongVersion = record;
    wrongVersion[0] = 2;
    PostToObject(mSystem, Status(), M_ALL_SET_CURRENT_STORE, wrongVersion);
    PostToObject(mSystem, Status(), M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(record.begin(), record.begin() + 20));
    EXPECT_EQ(Status().GetSyncSourceLink(), 0);
    PostToObject(mSystem, Status(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Status().GetSyncSourceLink(), 3);
    EXPECT_EQ(Status().GetInputRouting(2), 3);
    EXPECT_EQ(LastReplyOf(RequestFromObject(mSystem, Status(), M_ALL_GET_CURRENT_STORE, {}, scenes)).second, record);
    EXPECT_FALSE(mSystem.Log().HasError("Problem with message length"));

    // A longer record is taken for its first 58 bytes, and said to be the wrong length.
    std::vector<UBYTE> longer = record;
    longer[1] = 5;
    longer.push_back(0);
    PostToObject(mSystem, Status(), M_ALL_SET_CURRENT_STORE, longer);
    EXPECT_EQ(Status().GetSyncSourceLink(), 5);
    EXPECT_EQ(mSystem.Log().CountErrors("Problem with message length"), 1);
}
