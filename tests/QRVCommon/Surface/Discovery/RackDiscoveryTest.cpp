#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "tests/QRVCommon/Surface/Discovery/RecordingApplication.h"
#include "tests/QRVCommon/Surface/Discovery/ScriptedRackIdentity.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tReports = std::vector<std::string>;

class RackDiscoveryTest : public ::testing::Test
{
protected:
    ~RackDiscoveryTest() override { cDiscovery::DeleteInstance(); }

    cStageBoxDiscoveryObject& Connect(const char* host = "")
    {
        cDiscovery::Instance()->Connect(host, &mApplication, true);
        mSystem.DeliverAll();
        return *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    }

    cKVNetTestSystem mSystem;
    cRecordingApplication mApplication;
};

// The type text decides: a rack running 1.71 or 1.7X goes on to the version question, another
// rack firmware is a version mismatch, anything but a rack is an invalid unit type, and no answer
// is ever read past its capital V.
TEST_F(RackDiscoveryTest, TheRacksTypeAndFirmwareDecideWhetherTheEnquiryGoesOn)
{
    struct sCase
    {
        const char* mText;
        const char* mOutcome;
        eUnitType mType;
    };
    const sCase cases[] = {
        {"QRVRakoCStagebox V1.71 - Rev. 41944", nullptr, UNIT_TYPE_RAKO_C},
        {"QRVTeloAStagebox V1.7X - Rev. 1", nullptr, UNIT_TYPE_TELO_A},
        {"QRVStagebox V1.71", nullptr, UNIT_TYPE_RAKO_C},
        {"QRVUnknownStagebox V1.71", nullptr, UNIT_TYPE_UNKNOWN_RACK},
        {"QRVRakoAStagebox V1.70 - Rev. 41944", "version mismatch", UNIT_TYPE_RAKO_A},
        {"QRVRakoAStagebox V1.72 - Rev. 41944", "version mismatch", UNIT_TYPE_RAKO_A},
        {"QRVRakoAStagebox V1.8X - Rev. 41944", "version mismatch", UNIT_TYPE_RAKO_A},
        {"QRVRakoAStagebox V1.7A - Rev. 41944", "version mismatch", UNIT_TYPE_RAKO_A},
        {"QRVRakoAStagebox 1.71", "version mismatch", UNIT_TYPE_RAKO_A},
        {"QRVRakoAStagebox V1.7", "version mismatch", UNIT_TYPE_RAKO_A},
        {"QRV120Surface V1.71 - Rev. 41944", "unit type invalid", UNIT_TYPE_VARO_A},
        {"NimoCSurface V1.71", "unit type invalid", UNIT_TYPE_NIMO_C},
        {"Printer V1.71", "unit type invalid", UNIT_TYPE_NONE},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.mText);
        cScriptedRackIdentity identity;
        identity.mAnswers.erase(0x103);
        identity.SetText(0x100, test.mText, true);
        mApplication.mReports.clear();
        cStageBoxDiscoveryObject& discovery = Connect();
        EXPECT_EQ(discovery.GetUnitType(), test.mType);
        if (test.mOutcome == nullptr) {
            EXPECT_TRUE(discovery.IsFirmwareAccepted());
            EXPECT_EQ(identity.mRequests[0x102], 1);
            EXPECT_EQ(discovery.GetState(), cStageBoxDiscoveryObjectBase::STATE_UNIT_NAME_ASKED);
            EXPECT_TRUE(mApplication.mReports.empty());
        } else {
            EXPECT_EQ(identity.mRequests[0x102], 0);
            EXPECT_EQ(discovery.GetState(), cStageBoxDiscoveryObjectBase::STATE_FINISHED);
            EXPECT_EQ(mApplication.mReports, tReports{test.mOutcome});
        }
        cDiscovery::DeleteInstance();
    }
}

// Nothing asks a question again, so an answer of another length still moves the enquiry on: the
// stores take what it holds, and an empty boot status is no report that the hardware is okay.
TEST_F(RackDiscoveryTest, AnAnswerOfAnotherLengthMovesTheEnquiryOn)
{
    cScriptedRackIdentity identity;
    identity.mAnswers[0x103] = std::vector<UBYTE>(15, 'x');
    identity.mAnswers[0x105] = std::vector<UBYTE>(10, 1);
    identity.mAnswers[0x112] = {1};
    identity.mAnswers[0x101] = {};
    const ULONG linksBefore = gSystemBuilder.Load()->GetLinksRequested();
    cStageBoxDiscoveryObject& discovery = Connect();
    EXPECT_EQ(discovery.GetState(), cStageBoxDiscoveryObjectBase::STATE_FINISHED);
    EXPECT_STREQ(discovery.GetUnitName(), "xxxxxxxxxxxxxxx");
    EXPECT_STREQ(discovery.GetNetworkSettings().mIPAddress, "192.168.1.70");
    EXPECT_TRUE(discovery.GetJumperValue(0));
    EXPECT_FALSE(discovery.GetJumperValue(2));
    EXPECT_NE(discovery.GetBootStatus(), HARDWARE_OKAY);
    EXPECT_EQ(mApplication.mReports, tReports{"complete"});
    EXPECT_EQ(gSystemBuilder.Load()->GetLinksRequested(), linksBefore);
}

TEST_F(RackDiscoveryTest, ARackThatFailedToBootCompletesTheEnquiryWithoutLinks)
{
    cScriptedRackIdentity identity;
    identity.mAnswers[0x101] = {HARDWARE_FAILED_DSPS};
    const ULONG linksBefore = gSystemBuilder.Load()->GetLinksRequested();
    cStageBoxDiscoveryObject& discovery = Connect();
    EXPECT_EQ(discovery.GetState(), cStageBoxDiscoveryObjectBase::STATE_FINISHED);
    EXPECT_EQ(discovery.GetBootStatus(), HARDWARE_FAILED_DSPS);
    EXPECT_EQ(mApplication.mReports, tReports{"complete"});
    EXPECT_EQ(gSystemBuilder.Load()->GetLinksRequested(), linksBefore);
    EXPECT_EQ(discovery.GetMixerConfiguration(), sMixerConfigurationSettings{});
    EXPECT_EQ(discovery.GetJumperValue(0), true);
    EXPECT_EQ(discovery.GetJumperValue(1), false);
    EXPECT_FALSE(discovery.GetJumperValue(4));
    EXPECT_STREQ(discovery.GetDSPVersion(), "DSP 2.0");
    EXPECT_STREQ(discovery.GetVersionString(), "V1.7X - Rev. 41944");
}

// Without an identity to find, the find is sent again every 125 ticks (2.5 s), twelve finds in
// all, and then the application hears of a timeout once.
TEST_F(RackDiscoveryTest, AnIdentityThatIsNeverFoundTimesOutAfterTwelveFinds)
{
    cStageBoxDiscoveryObject& discovery = Connect();
    EXPECT_EQ(discovery.GetState(), cStageBoxDiscoveryObjectBase::STATE_WAITING_TO_RETRY);
    std::vector<int> findTicks;
    UBYTE attempts = discovery.GetAttempts();
    for (int tick = 1; tick <= 1400; ++tick) {
        mSystem.Tick();
        if (discovery.GetAttempts() != attempts) {
            attempts = discovery.GetAttempts();
            findTicks.push_back(tick);
        }
    }
    ASSERT_EQ(findTicks.size(), 11u);
    for (size_t n = 0; n < findTicks.size(); ++n)
        EXPECT_EQ(findTicks[n], int(125 * (n + 1)));
    EXPECT_EQ(discovery.GetAttempts(), 12);
    EXPECT_EQ(discovery.GetState(), cStageBoxDiscoveryObjectBase::STATE_FINISHED);
    EXPECT_EQ(mApplication.mReports, tReports{"timeout"});
}

TEST_F(RackDiscoveryTest, ACancelWhileWaitingTimesOutAtTheNextTick)
{
    cStageBoxDiscoveryObject& discovery = Connect();
    mSystem.Tick(3);
    discovery.ConnectionCanceled();
    EXPECT_TRUE(mApplication.mReports.empty());
    mSystem.Tick();
    EXPECT_EQ(mApplication.mReports, tReports{"timeout"});
    EXPECT_EQ(discovery.GetState(), cStageBoxDiscoveryObjectBase::STATE_FINISHED);
    mSystem.Tick(200);
    EXPECT_EQ(mApplication.mReports, tReports{"timeout"});
    EXPECT_TRUE(discovery.IsRestingFromTicks()) << "with no attempt to count down to, it rests";
}

TEST_F(RackDiscoveryTest, TheRackPrefixIsTheHostNameAndASlash)
{
    cStageBoxDiscoveryObjectBase* discovery = nullptr;
    cDiscovery::Instance()->Connect("Rack-7", &mApplication, false);
    discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    EXPECT_STREQ(discovery->GetUnitPrefix(), "Rack-7/");
    cDiscovery::Instance()->Connect("", &mApplication, false);
    discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    EXPECT_STREQ(discovery->GetUnitPrefix(), "");
    EXPECT_EQ(discovery->GetChannelSelectorInstanceNumber(), 0);
    EXPECT_GE(mSystem.Log().CountErrors("without asking for a channel selector"), 1);
    mSystem.DeliverAll();
}

TEST(RackDiscoverySocketsTest, SocketCountsFollowTheRackModel)
{
    cKVNetTestSystem system;
    const UBYTE inputs[] = {64, 32, 48, 64, 32, 48, 64, 0, 64};
    const UBYTE outputs[] = {32, 16, 24, 32, 16, 24, 32, 0, 32};
    const char* texts[] = {"Printer", "QRVRakoAStagebox", "QRVRakoBStagebox", "QRVRakoCStagebox", "QRVTeloAStagebox",
                           "QRVTeloBStagebox", "QRVTeloCStagebox", "QRVRakoZStagebox", "QRVUnknownStagebox"};
    for (int type = 0; type <= 8; ++type) {
        cScriptedRackIdentity identity;
        identity.SetText(0x100, std::string(texts[type]) + " V1.71", true);
        cStageBoxDiscoveryObject discovery("", nullptr, false, 12);
        system.DeliverAll();
        EXPECT_EQ(discovery.GetNumberOfInputSockets(), inputs[type]) << type;
        EXPECT_EQ(discovery.GetNumberOfOutputSockets(), outputs[type]) << type;
    }
}

} // namespace
