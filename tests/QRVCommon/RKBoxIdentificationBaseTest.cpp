#include "KVNet/QT/NetworkConnection.h"
#include "QRVCommon/HardwareFailure.h"
#include "QRVCommon/RKBoxIdentificationBase.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class cTestIdentification : public cRKBoxIdentificationBase
{
public:
    cTestIdentification()
        : cRKBoxIdentificationBase("Test Identification", 2)
    {
    }

protected:
    void GetBoxType(const cKVNetMessage& request) override { ReplyTerminatedText(request, "Test"); }
    UBYTE GetBootStatus() const override { return 13; }
    void SetNetworkSettingsFromMessage(const cKVNetMessage&) override {}
    void GetNetworkSettings(const cKVNetMessage& request) override { ReplyTerminatedText(request, ""); }
};

std::string TextOf(const std::vector<UBYTE>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

TEST(RKBoxIdentificationBaseTest, AnswersItsQuestionsAndKeepsANameWithinItsPayload)
{
    cKVNetTestSystem system;
    cTestIdentification identity;
    cRecordingNetObject surface("Surface", 2);
    system.DeliverAll();

    auto reply = LastReplyOf(RequestFromObject(system, identity, cRKBoxIdentificationBase::kGetBootStatus, {}, surface));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second, std::vector<UBYTE>{13});
    reply = LastReplyOf(RequestFromObject(system, identity, cRKBoxIdentificationBase::kGetVersion, {}, surface));
    EXPECT_EQ(TextOf(reply.second), "V1.7X - Rev. 41944");
    reply = LastReplyOf(RequestFromObject(system, identity, cRKBoxIdentificationBase::kGetUnitName, {}, surface));
    ASSERT_EQ(reply.second.size(), 16u);
    EXPECT_STREQ(reinterpret_cast<const char*>(reply.second.data()), "QRV Editor");

    // A name without its terminator ends with the payload; a long one is cut to 16 characters.
    PostToObject(system, identity, cRKBoxIdentificationBase::kSetUnitName, {'R', 'a', 'c', 'k'});
    EXPECT_STREQ(identity.GetUnitName(), "Rack");
    const std::string longName = "A very long unit name indeed";
    PostToObject(system, identity, cRKBoxIdentificationBase::kSetUnitName,
                 std::vector<UBYTE>(longName.begin(), longName.end()));
    EXPECT_EQ(std::string(identity.GetUnitName()), longName.substr(0, 16));
}

TEST(RKBoxIdentificationBaseTest, MIDIChannelAndConnectionCountReachTheLinks)
{
    cKVNetTestSystem system;
    cTestIdentification identity;
    cRecordingNetObject page("Network Page", 2);
    system.DeliverAll();
    AddListener(system, identity, cRKBoxIdentificationBase::kMIDIChannel, page, PARAMETER_BASE + 0, false);
    AddListener(system, identity, cRKBoxIdentificationBase::kNumberOfConnections, page, PARAMETER_BASE + 1, false);

    PostToObject(system, identity, cRKBoxIdentificationBase::kMIDIChannel, {7});
    EXPECT_EQ(identity.GetMIDIChannel(), 7);
    ASSERT_EQ(page.ReceivedWithMethod(PARAMETER_BASE + 0).size(), 1u);
    PostToObject(system, identity, cRKBoxIdentificationBase::kMIDIChannel, {});
    EXPECT_EQ(identity.GetMIDIChannel(), 7);

    // Between changes the identity rests; the connection table's own change wakes it.
    system.Tick();
    EXPECT_TRUE(page.ReceivedWithMethod(PARAMETER_BASE + 1).empty());
    EXPECT_TRUE(identity.IsRestingFromTicks());
    cNetworkConnection& table = *system.RunTime().ConnectionTable();
    const UWORD first = table.AcquireNextAvaiableConnectionID();
    table.AcquireNextAvaiableConnectionID();
    system.Tick(3);
    ASSERT_EQ(page.ReceivedWithMethod(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(PayloadOf(page.ReceivedWithMethod(PARAMETER_BASE + 1)[0]), std::vector<UBYTE>{2});
    EXPECT_TRUE(identity.IsRestingFromTicks());
    table.ReleaseConnectionID(first);
    system.Tick();
    ASSERT_EQ(page.ReceivedWithMethod(PARAMETER_BASE + 1).size(), 2u);
    EXPECT_EQ(PayloadOf(page.ReceivedWithMethod(PARAMETER_BASE + 1)[1]), std::vector<UBYTE>{1});
    table.ReleaseConnectionID(UWORD(first + 1));

    cRecordingNetObject late("Late Page", 1);
    AddListener(system, identity, cRKBoxIdentificationBase::kMIDIChannel, late, PARAMETER_BASE, true);
    ASSERT_EQ(late.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{7});
}

TEST(HardwareFailureTest, EveryBootStatusHasItsText)
{
    struct sCase
    {
        SLONG mStatus;
        const char* mText;
    };
    const sCase cases[] = {{0, "Hardware okay"},
                           {1, "Failed to connect to DSP board"},
                           {9, "Failed to program qSNAKE FPGA"},
                           {13, "Failed to program DSPs"},
                           {14, "USB audio link failure"},
                           {15, "Unhandled boot failure"},
                           {16, "Hardware state unknown"},
                           {-1, "Unhandled boot failure"}};
    for (const sCase& test : cases)
        EXPECT_STREQ(HardwareFailureText(test.mStatus), test.mText) << test.mStatus;
}

} // namespace
