#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/DynamicsRack.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <memory>

#include <cstring>

#include <gtest/gtest.h>

#include <vector>

namespace {

using tManager = cAudioSendReceivePointManager;

// Puts the given Tessa units into the insert A of the mono input of the same number, leaving
// the others unassigned.
void FeedUnits(tManager& manager, const std::vector<UBYTE>& units)
{
    for (UBYTE unit : units) {
        manager.PerformTasks({manager.CreateTaskSetTargetToHaveSource(TESSA_INPUT_TARGET, unit,
                                                                      SOURCE_INPUT_INSERT_SEND_A, unit),
                              manager.CreateTaskSetTargetToHaveSource(INPUT_INSERT_RETURN_A_TARGET, unit,
                                                                      SOURCE_TESSA_OUTPUT, unit)});
    }
}

TEST(DynamicsRackTest, OwnsEveryUnitAndTracesNumbersOutOfRange)
{
    cKVNetTestSystem system(false);
    tManager manager;
    cDynamicsRack rack(&manager);
    ASSERT_NE(rack.GetDynamicsUnitClient(63), nullptr);
    EXPECT_EQ(rack.GetDynamicsUnitClient(63)->GetUnitNumber(), 63);
    EXPECT_EQ(manager.GetSendPoint(SOURCE_TESSA_OUTPUT, 5)->GetParent(),
              static_cast<cAudioSendPointParent*>(rack.GetDynamicsUnitClient(5)));
    EXPECT_EQ(rack.GetDynamicsUnitClient(64), nullptr);
    EXPECT_TRUE(system.Log().HasError("Invalid dynamics unit: 64"));

    cDynamicsRack unlinked(nullptr);
    EXPECT_EQ(unlinked.GetDynamicsUnit(0), nullptr);
    EXPECT_EQ(unlinked.FindFirstFreeUnit(true), 0);
}

// Which unit an insert is offered: the first free one, for a stereo channel the first free even
// pair, and unit 0 when none is.
TEST(DynamicsRackTest, FindsTheFirstFreeUnitOrPair)
{
    struct sCase
    {
        const char* mName;
        std::vector<UBYTE> mFed;
        UBYTE mMono;
        UBYTE mStereo;
    };
    std::vector<UBYTE> all;
    for (UBYTE unit = 0; unit < 64; ++unit)
        all.push_back(unit);
    std::vector<UBYTE> allButOdd63 = all;
    allButOdd63.pop_back();
    const std::vector<sCase> cases = {
        {"nothing fed", {}, 0, 0},
        {"first units fed", {0, 1, 2}, 3, 4},
        {"a hole at an odd unit", {0, 2, 3}, 1, 4},
        {"all fed", all, 0, 0},
        {"only the last unit free", allButOdd63, 63, 0},
    };
    for (const sCase& c : cases)
    {
        cKVNetTestSystem system(false);
        tManager manager;
        cDynamicsRack rack(&manager);
        FeedUnits(manager, c.mFed);
        EXPECT_EQ(rack.FindFirstFreeUnit(true), c.mMono) << c.mName;
        EXPECT_EQ(rack.FindFirstFreeUnit(false), c.mStereo) << c.mName;
    }
}

// The logo is read once per cache; a cache made again reads it afresh.
TEST(DynamicsRackTest, TessaLogoIsReadOncePerCache)
{
    auto images = std::make_unique<cDynamicsImages>();
    const QImage logo = images->GetTessaLogo();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(120, 40));
    EXPECT_EQ(images->GetTessaLogo().cacheKey(), logo.cacheKey());
    images = std::make_unique<cDynamicsImages>();
    const int loads = images->LoadCount();
    images->GetTessaLogo();
    EXPECT_EQ(images->LoadCount(), loads + 1);
}

} // namespace

namespace {

// Where a control of a point links: to the rack unit itself when the rack is local, to one
// intermediate per point, made once, when it is addressed by host name.
TEST(DynamicsUnitClientTest, NamesTheObjectEachPointLinksTo)
{
    cKVNetTestSystem system;
    tManager manager;
    cDynamicsRack rack(&manager);
    cDynamicsUnitClient& local = *rack.GetDynamicsUnitClient(0);
    rack.SetTargetHostName("");
    char name[cDynamicsUnitClient::kLinkNameSize];
    local.GetCCNameToLinkTo(name, 5);
    EXPECT_STREQ(name, "Dynamics Unit 01");
    EXPECT_EQ(local.GetCCValueParamToLinkTo(5), 0x100B);
    EXPECT_EQ(local.GetCCRangeParamToLinkTo(5), 0x1047);
    EXPECT_FALSE(local.HasCCIntermediate(5));

    cDynamicsUnitClient remote(7, "Dynamics Unit Client Remote", &manager);
    remote.SetTargetHostNameAndLink("127.0.0.1/");
    const ULONG queued = gSystemBuilder.Load()->GetLinksQueued();
    remote.GetCCNameToLinkTo(name, 5);
    EXPECT_STREQ(name, "Dyn 08 Continuous Control Intermediate 06");
    EXPECT_EQ(remote.GetCCValueParamToLinkTo(5), 0x1000);
    EXPECT_EQ(remote.GetCCRangeParamToLinkTo(5), 0x1002);
    EXPECT_EQ(gSystemBuilder.Load()->GetLinksQueued(), queued + 2) << "range and value, once";
    remote.GetCCNameToLinkTo(name, 5);
    EXPECT_EQ(gSystemBuilder.Load()->GetLinksQueued(), queued + 2) << "no second intermediate";
    remote.GetCCNameToLinkTo(name, 60);
    EXPECT_STREQ(name, "127.0.0.1/Dynamics Unit 08");
    EXPECT_TRUE(system.Log().HasError("Dynamics parameter point 60 out of range"));
}

// A client's messages: stored and signalled (the type only when it changed), passed on to the
// client's other links; short or odd records are traced and change nothing.
TEST(DynamicsUnitClientTest, MirrorsTheUnitsMessagesAndRefusesShortOnes)
{
    cKVNetTestSystem system(false);
    tManager manager;
    cDynamicsUnitClient client(0, &manager);
    cRecordingNetObject listener("Dynamics Listener", 8);
    for (UWORD method : {0x1001, 0x1002, 0x1003})
        AddListener(system, client, method, listener, method, false);
    QSignalSpy types(&client, &cDynamicsUnitClient::DynamicsTypeChanged);
    QSignalSpy sources(&client, &cDynamicsUnitClient::NetworkSelectedSource);
    QSignalSpy inserts(&client, &cDynamicsUnitClient::InsertIn);

    SendParameterBytes(system, client, 0x1001, {0});
    EXPECT_EQ(types.count(), 0) << "the current type";
    EXPECT_EQ(listener.ReceivedWithMethod(0x1001).size(), 1u) << "passed on all the same";
    SendParameterBytes(system, client, 0x1001, {1});
    EXPECT_EQ(types.count(), 1);
    EXPECT_EQ(client.GetDynamicsType(), DYNAMICS_TYPE_MBC_3_BAND);
    SendParameterBytes(system, client, 0x1001, {});
    EXPECT_EQ(client.GetDynamicsType(), DYNAMICS_TYPE_MBC_3_BAND);
    EXPECT_EQ(listener.ReceivedWithMethod(0x1001).size(), 2u) << "an empty record is not passed on";
    SendParameterBytes(system, client, 0x1001, {2});
    EXPECT_EQ(types.count(), 2) << "a type the editor does not know is kept for it to report";
    EXPECT_EQ(int(client.GetDynamicsType()), 2);
    EXPECT_EQ(listener.ReceivedWithMethod(0x1001).size(), 3u);

    SendParameterBytes(system, client, 0x1002, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8});
    EXPECT_EQ(sources.count(), 0) << "17 bytes";
    EXPECT_TRUE(client.GetSideChainSetting(0));
    SendParameterBytes(system, client, 0x1002, {0, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 8, 2});
    ASSERT_EQ(sources.count(), 1);
    EXPECT_FALSE(client.GetSideChainSetting(0));
    EXPECT_FALSE(client.GetSideChainSetting(7));
    EXPECT_TRUE(client.GetSideChainSetting(8));
    EXPECT_TRUE(client.GetSideChainSetting(15));
    EXPECT_EQ(client.GetSideChainSource().mChannelStripType, CST_MAIN);
    EXPECT_EQ(client.GetSideChainSource().mChannelStripTypeNumber, 2);
    EXPECT_EQ(listener.ReceivedWithMethod(0x1002).size(), 1u);

    SendParameterBytes(system, client, 0x1003, {});
    EXPECT_EQ(inserts.count(), 0);
    SendParameterBytes(system, client, 0x1003, {0});
    ASSERT_EQ(inserts.count(), 1);
    EXPECT_TRUE(inserts.last().at(0).toBool()) << "not bypassed: in";
    EXPECT_TRUE(client.IsInsertIn());
    EXPECT_EQ(listener.ReceivedWithMethod(0x1003).size(), 1u);
    EXPECT_TRUE(system.Log().HasError("Dynamics Unit Client 01: side chain record of 17 bytes"));
    EXPECT_TRUE(system.Log().HasError("Dynamics Unit Client 01: empty insert in message"));
}

// The editor's side chain goes to the client itself as one 18-byte record and from there to the
// rack; the client's own state follows the same way.
TEST(DynamicsUnitClientTest, SendsTheSideChainAndResetThroughItself)
{
    cKVNetTestSystem system(false);
    tManager manager;
    cDynamicsUnitClient client(0, &manager);
    cRecordingNetObject unit("Dynamics Unit Stand-in", 8);
    AddListener(system, client, 0x1002, unit, 0x1002, false);
    AddListener(system, client, 0x1004, unit, 0x1004, false);
    const bool mbcSelf[4] = {false, true, true, true};
    const bool dynSelf[4] = {true, true, true, false};
    const bool mbcWide[4] = {true, false, false, false};
    const bool dynWide[4] = {false, false, true, false};
    sChannelStripKey key;
    key.mChannelStripType = CST_INPUT;
    key.mChannelStripTypeNumber = 3;
    client.SetSideChainChannel(mbcSelf, dynSelf, mbcWide, dynWide, key);
    system.DeliverAll();
    const std::vector<cKVNetMessage> sent = unit.ReceivedWithMethod(0x1002);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PayloadOf(sent[0]),
              (std::vector<UBYTE>{0, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 3}));
    EXPECT_FALSE(client.GetSideChainSetting(0));
    EXPECT_EQ(client.GetSideChainSource(), key);

    client.ResetUnit();
    system.DeliverAll();
    ASSERT_EQ(unit.ReceivedWithMethod(0x1004).size(), 1u);
    EXPECT_EQ(unit.ReceivedWithMethod(0x1004)[0].GetLength(), 0);
}

// The rack discovery of this process with input pair 0 (inputs 0 and 1) stereo.
class DynamicsInsertRuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        sInputConfigurationSettings inputs;
        inputs.mIsStereo[0] = 1;
        cKVNetMessage message(sInputConfigurationSettings::GetKVNetMessageLength());
        inputs.PackKVNetMessage(message, 0);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(message);
        // Tells the send points the channels they belong to.
        cProjectUIUtility::Init();
        mManager = std::make_unique<tManager>();
        mRack = std::make_unique<cDynamicsRack>(mManager.get());
    }
    void TearDown() override
    {
        mRack.reset();
        mManager.reset();
        cProjectUIUtility::CleanUp();
        cDiscovery::DeleteInstance();
    }

    struct sPatch
    {
        UBYTE mUnit;
        eAudioSourceType mSource;
        UWORD mSourceNumber;
        eAudioTargetType mTarget;
        UWORD mTargetNumber;
    };
    // Each unit's input from a source, its output to a target, all in one patch as a channel
    // patches both legs of its insert.
    void Patch(const std::vector<sPatch>& patches)
    {
        QList<sASRPMTask> tasks;
        for (const sPatch& p : patches) {
            tasks << mManager->CreateTaskSetTargetToHaveSource(TESSA_INPUT_TARGET, p.mUnit, p.mSource,
                                                              p.mSourceNumber)
                  << mManager->CreateTaskSetTargetToHaveSource(p.mTarget, p.mTargetNumber, SOURCE_TESSA_OUTPUT,
                                                              p.mUnit);
        }
        mManager->PerformTasks(tasks);
    }
    bool IsAssigned(UBYTE unit) const
    {
        const cDynamicsUnitClient* client = mRack->GetDynamicsUnitClient(unit);
        return client->GetAudioSourceForFirstAudioReceivePoint().mSourceType != SOURCE_MUTED_CHANNEL
               || client->GetAudioTargetForAudioSendPoint().mTargetType != INVALID_TARGET;
    }

    cKVNetTestSystem mSystem{false};
    std::unique_ptr<tManager> mManager;
    std::unique_ptr<cDynamicsRack> mRack;
};

TEST_F(DynamicsInsertRuleTest, KeepsOnlyCompleteInserts)
{
    struct sCase
    {
        const char* mName;
        std::vector<sPatch> mPatches;
        std::vector<UBYTE> mAssigned;
        std::vector<UBYTE> mUnassigned;
    };
    const std::vector<sCase> cases = {
        {"mono input insert", {{6, SOURCE_INPUT_INSERT_SEND_A, 4, INPUT_INSERT_RETURN_A_TARGET, 4}}, {6}, {}},
        {"return of another input", {{6, SOURCE_INPUT_INSERT_SEND_A, 4, INPUT_INSERT_RETURN_A_TARGET, 5}}, {}, {6}},
        {"output to a socket", {{6, SOURCE_INPUT_INSERT_SEND_A, 4, KORVO_OUTPUT_TARGET, 0}}, {}, {6}},
        {"stereo pair on 2 and 3",
         {{2, SOURCE_INPUT_INSERT_SEND_A, 0, INPUT_INSERT_RETURN_A_TARGET, 0}, {3, SOURCE_INPUT_INSERT_SEND_A, 1, INPUT_INSERT_RETURN_A_TARGET, 1}},
         {2, 3}, {}},
        {"left leg on an odd unit", {{3, SOURCE_INPUT_INSERT_SEND_A, 0, INPUT_INSERT_RETURN_A_TARGET, 0}}, {}, {3}},
        {"stereo group legs on 8 and 9",
         {{8, SOURCE_STEREO_GROUP_INSERT_SEND, 2, STEREO_GROUP_INSERT_RETURN_LEFT_TARGET, 1},
          {9, SOURCE_STEREO_GROUP_INSERT_SEND, 3, STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET, 1}},
         {8, 9}, {}},
    };
    for (const sCase& c : cases) {
        Patch(c.mPatches);
        for (UBYTE unit : c.mAssigned)
            EXPECT_TRUE(IsAssigned(unit)) << c.mName << ": unit " << int(unit);
        for (UBYTE unit : c.mUnassigned)
            EXPECT_FALSE(IsAssigned(unit)) << c.mName << ": unit " << int(unit);
        for (UBYTE unit = 0; unit < 64; ++unit)
            mRack->GetDynamicsUnitClient(unit)->FullyUnassign();
    }
}

// A unit left mono or unassigned beside a partner that still carries a stereo leg takes the
// partner out too: unassigning one half of a stereo insert unassigns both.
TEST_F(DynamicsInsertRuleTest, UnassigningOneLegOfAStereoInsertTakesTheOther)
{
    Patch({{2, SOURCE_INPUT_INSERT_SEND_A, 0, INPUT_INSERT_RETURN_A_TARGET, 0}, {3, SOURCE_INPUT_INSERT_SEND_A, 1, INPUT_INSERT_RETURN_A_TARGET, 1}});
    ASSERT_TRUE(IsAssigned(2));
    ASSERT_TRUE(IsAssigned(3));
    mRack->GetDynamicsUnitClient(3)->FullyUnassign();
    EXPECT_FALSE(IsAssigned(3));
    EXPECT_FALSE(IsAssigned(2));
}

// The insert-in link follows the feeding insert: the left input of a stereo pair links, the
// right does not; a show restore leaves the links alone, any other configuration change remakes
// them, removing the old link first.
TEST_F(DynamicsInsertRuleTest, LinksTheInsertInStateOfTheFeedingInsert)
{
    Patch({{2, SOURCE_INPUT_INSERT_SEND_A, 0, INPUT_INSERT_RETURN_A_TARGET, 0}, {3, SOURCE_INPUT_INSERT_SEND_A, 1, INPUT_INSERT_RETURN_A_TARGET, 1},
           {6, SOURCE_INPUT_INSERT_SEND_B, 4, INPUT_INSERT_RETURN_B_TARGET, 4}});
    const cDynamicsUnitClient& left = *mRack->GetDynamicsUnitClient(2);
    ASSERT_EQ(left.GetInsertInLinks().size(), 1);
    EXPECT_STREQ(left.GetInsertInLinks()[0].mSourcePath, "Insert 1, Input Channel 01 - Intermediate");
    EXPECT_EQ(left.GetInsertInLinks()[0].mSourceParam, 0x1001);
    EXPECT_EQ(left.GetInsertInLinks()[0].mDestParam, 0x1003);
    EXPECT_EQ(left.GetInsertInLinks()[0].mSync, 1);
    EXPECT_TRUE(mRack->GetDynamicsUnitClient(3)->GetInsertInLinks().isEmpty()) << "right leg of a pair";
    ASSERT_EQ(mRack->GetDynamicsUnitClient(6)->GetInsertInLinks().size(), 1);
    EXPECT_STREQ(mRack->GetDynamicsUnitClient(6)->GetInsertInLinks()[0].mSourcePath,
                 "Insert 2, Input Channel 05 - Intermediate");

    // Without a system builder every link asked for is traced and dropped: the traces count the
    // requests.
    const int asked = mSystem.Log().CountErrors("No system builder to link");
    mRack->MixerConfigurationChanged(true);
    EXPECT_EQ(mSystem.Log().CountErrors("No system builder to link"), asked) << "a show restore asks nothing";
    mRack->MixerConfigurationChanged(false);
    mRack->InputConfigurationChanged();
    EXPECT_EQ(left.GetInsertInLinks().size(), 1) << "one live link, never two";
    // Each change forgets the old link without unlinking it and makes the new one, for both
    // units that have one.
    EXPECT_EQ(mSystem.Log().CountErrors("No system builder to link"), asked + 2 * 2);
    EXPECT_FALSE(mSystem.Log().HasError("CreateInsertInAssignment called for DynamicsUnit:2 but the QList was not empty"));
}

} // namespace
