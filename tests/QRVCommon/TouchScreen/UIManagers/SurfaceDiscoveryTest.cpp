#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/SurfaceIdentification.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class cRecordingApplication : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout() override { mReports.push_back("timeout"); }
    void SurfaceUnitTypeInvalid() override { mReports.push_back("unit type invalid"); }
    void SurfaceVersionMissmatch() override { mReports.push_back("version mismatch"); }
    void SurfaceInitialEnquiryComplete() override { mReports.push_back("complete"); }
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override
    {
        mReports.push_back("state " + std::to_string(int(state)) + " " + std::to_string(int(subType)));
    }
    void SurfacePAFLNumberChanged(UBYTE paflNumber) override { mReports.push_back("pafl " + std::to_string(paflNumber)); }

    std::vector<std::string> mReports;
};

// An identity that answers the unit type question with a text of the test's choosing and every
// other question plainly.
class cScriptedIdentity : public cNetObject
{
public:
    // failing: the one question it answers with a failure, every time.
    explicit cScriptedIdentity(const char* unitType, UWORD failing = 0, UBYTE bootStatus = 0)
        : cNetObject("Surface Identification", 7, false, false)
        , mUnitType(unitType)
        , mFailing(failing)
        , mBootStatus(bootStatus)
    {
    }

    // What a linked discovery object hears when the surface's application state changes.
    void ReportApplicationState(UBYTE state)
    {
        PrepareOwnParameterMessage(PARAMETER_BASE + 2, 2);
        mMessage.SetDataBufferUBYTE(state, 0);
        mMessage.SetDataBufferUBYTE(0, 1);
        InformOtherObjects(mMessage);
    }

    int mFailures = 0;
    ~cScriptedIdentity() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        const UWORD method = message.mMethod;
        if (method < 0x100 || method > 0x10B) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        if (method == mFailing) {
            ++mFailures;
            ReplyFail(message);
            return;
        }
        // Each board answers with its own question's number, so their order shows.
        const std::string text = method == 0x100   ? mUnitType
                                 : method == 0x102 ? std::string(18, 'v')
                                 : method >= 0x107 ? "board " + std::to_string(method)
                                                   : "x";
        UWORD length = UWORD(text.size() + 1);
        if (method == 0x103)
            length = 16;
        if (method == 0x105)
            length = sNetworkSettings::kMessageLength;
        if (method == 0x101)
            length = 1;
        mMessage.SetLength(length);
        for (UWORD i = 0; i < length; ++i)
            mMessage.SetDataBufferUBYTE(i < text.size() ? UBYTE(text[i]) : 0, i);
        if (method == 0x101)
            mMessage.SetDataBufferUBYTE(mBootStatus, 0);
        ReplyOK(message);
    }

private:
    std::string mUnitType;
    UWORD mFailing;
    UBYTE mBootStatus;
};

TEST(SurfaceDiscoveryTest, TheSurfacesFirmwareMustBeThisVersion)
{
    const std::string surface = GetUnitTypeIdentityText(UNIT_TYPE_VARO_B);
    const std::string rack = GetUnitTypeIdentityText(UNIT_TYPE_RAKO_C);
    const struct
    {
        std::string mUnitType;
        const char* mReport;
    } cases[] = {
        {surface + " V1.71 - Rev. 41944", "complete"},
        {surface + " V1.7X", "complete"},
        {surface + " V1.70", "version mismatch"},
        {surface + " V1.8X", "version mismatch"},
        {surface + " V2.71", "version mismatch"},
        {surface + " V1.7a", "version mismatch"},
        {rack + " V1.71", "unit type invalid"},
    };
    for (const auto& c : cases) {
        cKVNetTestSystem system;
        cScriptedIdentity identity(c.mUnitType.c_str());
        cRecordingApplication application;
        cSurfaceDiscoveryObject discovery("Surface Discovery Object", "", &application, 50);
        system.DeliverAll();
        ASSERT_FALSE(application.mReports.empty()) << c.mUnitType;
        EXPECT_EQ(application.mReports.front(), c.mReport) << c.mUnitType;
        EXPECT_EQ(discovery.GetState(), cSurfaceDiscoveryObject::STATE_FINISHED) << c.mUnitType;
    }
}

TEST(SurfaceDiscoveryTest, ASurfaceWithAHardwareFailureIsCompleteButNotLinked)
{
    const std::string surface = std::string(GetUnitTypeIdentityText(UNIT_TYPE_VARO_B)) + " V1.71";
    for (UBYTE bootStatus : {UBYTE(0), UBYTE(5)}) {
        cKVNetTestSystem system;
        cScriptedIdentity identity(surface.c_str(), 0, bootStatus);
        cRecordingApplication application;
        cSurfaceDiscoveryObject discovery("Surface Discovery Object", "", &application, 50);
        system.DeliverAll();
        system.Tick(3);
        ASSERT_FALSE(application.mReports.empty()) << int(bootStatus);
        EXPECT_EQ(application.mReports.front(), "complete") << int(bootStatus);
        EXPECT_EQ(discovery.GetBootStatus(), eHardwareFailure(bootStatus));
        for (int board = 0; board < 5; ++board)
            EXPECT_EQ(discovery.GetBoardVersion(board), "board " + std::to_string(0x107 + board)) << board;

        application.mReports.clear();
        identity.ReportApplicationState(SAS_LOST_COMMS);
        system.DeliverAll();
        if (bootStatus == 0)
            EXPECT_EQ(application.mReports, std::vector<std::string>({"state 6 0"}));
        else
            EXPECT_TRUE(application.mReports.empty()) << "no link to the identity, so no state reports";
    }
}

TEST(SurfaceDiscoveryTest, ASurfaceThatIsNotThereTimesOutAfterItsRetries)
{
    cKVNetTestSystem system;
    cRecordingApplication application;
    cSurfaceDiscoveryObject discovery("Surface Discovery Object", "", &application, 5);
    system.DeliverAll();
    int ticks = 0;
    while (application.mReports.empty() && ticks < 100) {
        system.Tick();
        ++ticks;
    }
    ASSERT_EQ(application.mReports, std::vector<std::string>({"timeout"}));
    // Four retries five ticks apart, then the first tick after the last one failed.
    EXPECT_EQ(ticks, 21);
    system.Tick();
    EXPECT_TRUE(discovery.IsRestingFromTicks()) << "with no retry to count down to, it rests";
    EXPECT_STREQ(discovery.GetStageBoxHostName(), "NameNotFound");
    discovery.LoadVirtualQSnakeDevice(0);
    EXPECT_EQ(system.DeliverAll(), 0u) << "nothing to send without the identity";
}

TEST(SurfaceDiscoveryTest, TheSurfaceInThisProcessIsFoundLinkedAndFollowed)
{
    cKVNetTestSystem system;
    QTemporaryDir folder;
    sSurfaceIdentityFiles files;
    files.mStageBoxHostNameFilePath = folder.filePath("host");
    files.mStageBoxOfflineModeFilePath = folder.filePath("offline");
    cSurfaceIdentification identity(nullptr, nullptr, UNIT_TYPE_VARO_A, files);
    identity.SetBootStatus(HARDWARE_OKAY);
    cRecordingApplication application;
    cSurfaceDiscovery::Instance()->Connect("", &application);
    cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    ASSERT_NE(discovery, nullptr);
    system.DeliverAll();
    system.Tick(3);
    EXPECT_EQ(discovery->GetState(), cSurfaceDiscoveryObject::STATE_FINISHED);
    EXPECT_TRUE(discovery->IsVersionAccepted());
    EXPECT_EQ(discovery->GetIdentityConnectionId(), 0);
    ASSERT_FALSE(application.mReports.empty());
    EXPECT_EQ(application.mReports.front(), "complete");
    EXPECT_TRUE(discovery->IsStageBoxHostNameReceived()) << "the identity's rack, synchronised";
    EXPECT_STREQ(discovery->GetStageBoxHostName(), identity.GetStageBoxHostName());

    EXPECT_EQ(discovery->GetSurfaceHardware().GetUnitType(), UNIT_TYPE_VARO_A);
    EXPECT_EQ(discovery->GetNumberOfDigitalOutputSockets(), 6);

    system.DeliverAll();
    discovery->SetTargetStageBoxHostName("rack-2", false, false);
    system.DeliverAll();
    EXPECT_STREQ(identity.GetStageBoxHostName(), "rack-2");
    EXPECT_STREQ(discovery->GetTargetStageBoxHostName(), "rack-2");

    identity.ApplicationStateChanged(SAS_CONNECTION_FAILED, SCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH);
    system.DeliverAll();
    EXPECT_EQ(application.mReports.back(), "state 4 3");
    EXPECT_EQ(discovery->GetReportedApplicationState(), SAS_CONNECTION_FAILED);
    EXPECT_STREQ(cSurfaceDiscoveryObject::GetSurfaceApplicationStateDescription(SAS_LOST_COMMS), "SAS_LOST_COMMS");
    EXPECT_STREQ(cSurfaceDiscoveryObject::GetSurfaceApplicationStateDescription(eSurfaceApplicationState(8)),
                 "Unknown or Invalid State");
    cSurfaceDiscovery::DeleteInstance();
}

TEST(SurfaceDiscoveryTest, AQuestionThatAlwaysFailsEndsInATimeout)
{
    const std::string surface = std::string(GetUnitTypeIdentityText(UNIT_TYPE_VARO_B)) + " V1.71";
    for (UWORD failing : {UWORD(0x100), UWORD(0x109)}) {
        cKVNetTestSystem system;
        cScriptedIdentity identity(surface.c_str(), failing);
        cRecordingApplication application;
        cSurfaceDiscoveryObject discovery("Surface Discovery Object", "", &application, 5);
        system.DeliverAll();
        EXPECT_EQ(application.mReports, std::vector<std::string>({"timeout"})) << failing;
        EXPECT_EQ(identity.mFailures, 5) << "asked once and again four times: " << failing;
        EXPECT_EQ(discovery.GetState(), cSurfaceDiscoveryObject::STATE_FINISHED) << failing;
    }
}

TEST(SurfaceDiscoveryTest, RackHostNameAndStatesFollowTheSurfacesReports)
{
    cKVNetTestSystem system;
    cRecordingApplication application;
    cSurfaceDiscoveryObject discovery("Surface Discovery Object", "desk-2", &application, 50);
    system.DeliverAll();
    EXPECT_STREQ(discovery.GetUnitPrefix(), "desk-2/");
    EXPECT_STREQ(discovery.GetSurfaceHardware().GetBankSwitcherName(BANK_MIDDLE), "desk-2/Channel Middle Bank Switcher");
    {
        cRecordingEventLogger logger;
        EXPECT_STREQ(discovery.GetSurfaceHardware().GetBankSwitcherName(eBank(3)), "");
        EXPECT_TRUE(logger.HasError("Unknown Bank 3"));
    }

    EXPECT_STREQ(discovery.GetStageBoxHostName(), "NameNotFound");
    PostToObject(system, discovery, 0x1003, {0, 0, 'r', 'a', 'c', 'k', '-', '1', 0});
    EXPECT_STREQ(discovery.GetStageBoxHostName(), "rack-1");
    EXPECT_STREQ(discovery.GetTargetStageBoxHostName(), "rack-1");
    PostToObject(system, discovery, 0x1003, {0, 1, 'r', 'a', 'c', 'k', '-', '1', 0});
    EXPECT_STREQ(discovery.GetStageBoxHostName(), "127.0.0.1");
    EXPECT_TRUE(discovery.IsTargetStageBoxLocal());
    // A name without its terminator is cut to 16 characters.
    PostToObject(system, discovery, 0x1003, std::vector<UBYTE>(40, 'n'));
    EXPECT_STREQ(discovery.GetTargetStageBoxHostName(), std::string(16, 'n').c_str());

    cRecordingEventLogger logger;
    PostToObject(system, discovery, 0x1002, {3});
    PostToObject(system, discovery, 0x1005, {});
    EXPECT_EQ(logger.ErrorCount(), 2) << "short reports are refused";
    EXPECT_TRUE(application.mReports.empty());
    PostToObject(system, discovery, 0x1002, {6, 0});
    PostToObject(system, discovery, 0x1005, {9});
    EXPECT_EQ(application.mReports, std::vector<std::string>({"state 6 0", "pafl 9"}));
    EXPECT_STREQ(discovery.GetReportedSurfaceApplicationStateDescription(), "SAS_LOST_COMMS");
    EXPECT_EQ(discovery.GetPAFLNumber(), 9);
}

TEST(SurfaceDiscoveryTest, FormsAndTheSurfacesReportsShareItsFieldsAcrossThreads)
{
    cKVNetTestSystem system;
    cSurfaceDiscoveryObject discovery("Surface Discovery Object", "", nullptr, 5);
    system.StartSyscallThread();
    const auto report = [&](UWORD method, std::vector<UBYTE> payload) {
        cKVNetMessage message(UWORD(payload.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = discovery.GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = method;
        message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        SyscallSendMessage(message);
    };
    for (UBYTE n = 0; n < 100; ++n) {
        report(0x1005, {n});
        report(0x1003, {0, 0, 'r', 'a', 'c', 'k', 0});
        discovery.SetPAFLNumber(n);
        discovery.SetSurfaceLock((n & 1) != 0);
        discovery.SetTargetStageBoxHostName("rack-2", false, false);
        discovery.StartSurfaceSafeShutdown(false);
    }
    EXPECT_TRUE(system.WaitUntilIdle());
    system.StopThreads();
    EXPECT_STREQ(discovery.GetStageBoxHostName(), "rack");
}

} // namespace
