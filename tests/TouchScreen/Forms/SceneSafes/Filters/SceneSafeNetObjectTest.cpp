// The touch screen's mirror of the global safes on the offline rack and surface: what the rack's
// "Scene safe manager" and the surface's "Surface Scene Safe Manager" send reaches the shared safes
// grid, what the grid holds goes back to them, and what a live unit may send wrongly is refused.
#include "TouchScreen/Forms/Scenes/UISceneSafeNetObject.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/Scenes/SceneSafeManager.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"
#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using cGlobalSafesObject = cUISceneSafeNetObject<GlobalSafes>;
constexpr const char* kObjectName = "Un UI Scene Safe Manager Name";
constexpr UWORD kRackArea = 0x1001;
constexpr UWORD kSurfaceRecord = 0x1148;

class SceneSafeNetObjectTest : public cOfflineSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cSafesModelManager::InstallInUIManagerHolder();
        cOfflineSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetSafesModelManagerMaker(nullptr);
    }
    SceneSafeNetObjectTest()
    {
        auto* safes = qobject_cast<cSafesModelManager*>(Holder().GetSafesModelManager());
        mGrid = safes != nullptr ? safes->UISceneSafeManager() : nullptr;
        mObject = std::make_unique<cGlobalSafesObject>(kObjectName, mGrid);
    }
    ~SceneSafeNetObjectTest() override
    {
        LinkSceneSafeManagers(mObject.get(), true, "Scene safe manager", "Surface Scene Safe Manager");
        SettleLinks();
        mObject.reset();
        // The managers outlive the case: nothing safe for the next one.
        cMessagesPollLocker lock;
        RackManager().SetSceneSafes(cStageBoxSceneSafesOrRecallFilter());
    }

    static cSceneSafeManager& RackManager()
    {
        return *const_cast<cSceneSafeManager*>(static_cast<const cSceneSafeManager*>(RackObject("Scene safe manager")));
    }
    static const cSurfaceSceneSafeManager& SurfaceManager()
    {
        return *static_cast<const cSurfaceSceneSafeManager*>(RackObject("Surface Scene Safe Manager"));
    }
    // Input channel c's "Level" on the Inputs grid.
    cSceneSafeCell* InputLevel(UBYTE c) const
    {
        return mGrid->GetCell(eInputSafeColumnType(10), 0, eInputSafeRowType(c / 12), c);
    }
    bool InputLevelOn(UBYTE c) const { return InputLevel(c)->onGS() == cSceneSafeNode::On; }

    // One rack area (0 Input to 6 Other) of the record, as its manager sends it.
    static cKVNetMessage Area(const cStageBoxSceneSafesOrRecallFilter& filter, int area)
    {
        cKVNetMessage message;
        switch (area) {
        case 0: filter.AddInputSceneSafesOrRecallFilterToKVNetMessage(message); break;
        case 1: filter.AddMixSceneSafesOrRecallFilterToKVNetMessage(message); break;
        case 2: filter.AddFXSceneSafesOrRecallFilterToKVNetMessage(message); break;
        case 3: filter.AddFXSendSceneSafesOrRecallFilterToKVNetMessage(message); break;
        case 4: filter.AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(message); break;
        case 5: filter.AddDCASceneSafesOrRecallFilterToKVNetMessage(message); break;
        default: filter.AddOtherSceneSafesOrRecallFilterToKVNetMessage(message); break;
        }
        return message;
    }
    static cKVNetMessage Record(const cSurfaceSceneSafesOrRecallFilter& filter)
    {
        cKVNetMessage message{UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength())};
        int offset = 0;
        filter.AddSceneSafesOrRecallFilterToKVNetMessage(message, offset);
        return message;
    }
    static cKVNetMessage Bytes(UWORD length)
    {
        cKVNetMessage message(length);
        for (UWORD i = 0; i < length; ++i)
            message.SetDataBufferUBYTE(1, i);
        return message;
    }
    // Delivered to the object as its manager's change, then the GUI thread's turn.
    void Deliver(cKVNetMessage message, UWORD method, const cNetObject* to = nullptr, UWORD source = INVALID_HANDLE)
    {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = (to != nullptr ? to : mObject.get())->GetHandle();
        message.mSource = source;
        message.mMethod = method;
        SyscallSendMessage(message);
        Settle();
    }
    void DeliverRackAreas(const cStageBoxSceneSafesOrRecallFilter& filter, int first, int last)
    {
        for (int area = first; area <= last; ++area)
            Deliver(Area(filter, area), UWORD(cGlobalSafesObject::kInputParameter + area));
    }
    // The system builder works on the ticks.
    static void SettleLinks()
    {
        for (int round = 0; round < 20; ++round)
            Settle();
    }
    int OwnLinks(UWORD parameter) const { return int(mObject->GetNumberOfInformListItems(parameter)); }

    cUISceneSafeManager* mGrid = nullptr;
    std::unique_ptr<cGlobalSafesObject> mObject;
};

TEST_F(SceneSafeNetObjectTest, RackAreasWaitForTheOtherAreaAndThenRewriteTheWholeRackPart)
{
    ASSERT_NE(mGrid, nullptr);
    ASSERT_NE(InputLevel(0), nullptr);
    cStageBoxSceneSafesOrRecallFilter rack;
    rack.mInput[0].mGain = true;

    DeliverRackAreas(rack, 0, 5);
    EXPECT_FALSE(mObject->IsStageBoxFilterComplete());
    EXPECT_FALSE(InputLevelOn(0)) << "no area before the first Other reaches the grid";
    EXPECT_FALSE(mObject->CurrentStageBoxFilter().mInput[0].mGain);
    EXPECT_FALSE(mObject->IsDirty());

    DeliverRackAreas(rack, 6, 6);
    EXPECT_TRUE(mObject->IsStageBoxFilterComplete());
    EXPECT_TRUE(InputLevelOn(0));
    EXPECT_TRUE(mObject->CurrentStageBoxFilter().mInput[0].mGain);
    EXPECT_FALSE(mObject->IsDirty());

    // An edit not applied yet: an area equal to what was received leaves it.
    InputLevel(1)->setOnGS(cSceneSafeNode::On);
    EXPECT_TRUE(mObject->IsDirty());
    DeliverRackAreas(rack, 1, 1);
    EXPECT_TRUE(InputLevelOn(1));

    // One differing Mix area: the records are compared whole and every rack area is rewritten,
    // the Input area's edit with it.
    rack.mMix[0].mGain = true;
    DeliverRackAreas(rack, 1, 1);
    EXPECT_FALSE(InputLevelOn(1));
    EXPECT_TRUE(InputLevelOn(0));
    EXPECT_TRUE(mObject->CurrentStageBoxFilter().mMix[0].mGain);
    EXPECT_FALSE(mObject->IsDirty());
}

// The form asks every 500 ms: each ask compares the grid with the records as they are now.
TEST_F(SceneSafeNetObjectTest, TheDirtyPollFollowsEveryChangeOfTheGridAndTheRecords)
{
    ASSERT_NE(InputLevel(1), nullptr);
    cStageBoxSceneSafesOrRecallFilter rack;
    DeliverRackAreas(rack, 0, 6);
    EXPECT_FALSE(mObject->IsDirty());
    EXPECT_FALSE(mObject->IsDirty());

    InputLevel(1)->setOnGS(cSceneSafeNode::On);
    EXPECT_TRUE(mObject->IsDirty());
    EXPECT_TRUE(mObject->IsDirty());
    InputLevel(1)->setOnGS(cSceneSafeNode::Off);
    EXPECT_FALSE(mObject->IsDirty()) << "an edit undone is no edit";

    // New records from the rack, written into the grid: still clean.
    rack.mInput[3].mGain = true;
    DeliverRackAreas(rack, 0, 6);
    EXPECT_FALSE(mObject->IsDirty());
}

TEST_F(SceneSafeNetObjectTest, SurfaceRecordsNeedNoRackPartAndRewriteOnlyTheSurfacePart)
{
    ASSERT_NE(InputLevel(1), nullptr);
    InputLevel(1)->setOnGS(cSceneSafeNode::On);
    cSurfaceSceneSafesOrRecallFilter surface;
    Deliver(Record(surface), cGlobalSafesObject::kSurfaceParameter);
    EXPECT_TRUE(InputLevelOn(1));

    surface.mSoftkey[3].mSoftkey = true;
    Deliver(Record(surface), cGlobalSafesObject::kSurfaceParameter);
    EXPECT_TRUE(mObject->CurrentSurfaceFilter() == surface) << "taken before any rack area arrived";
    EXPECT_TRUE(InputLevelOn(1)) << "the rack's part of the grid is left alone";
    EXPECT_FALSE(mObject->IsStageBoxFilterComplete());
}

// A live unit may send anything: a refused payload reaches neither record nor grid, and a
// refused Other area does not complete the rack's part.
TEST_F(SceneSafeNetObjectTest, RefusesAreasOfAnotherLengthWithATrace)
{
    struct sCase
    {
        UWORD mMethod;
        UWORD mLength;
        const char* mTrace;
    };
    const sCase cases[] = {
        {0x1000, 100, "Short Input Scene Safes message"},
        {0x1000, UWORD(cStageBoxSceneSafesOrRecallFilter::GetInputMessageLength() + 1), "Scene safes area 0 refused"},
        {0x1001, UWORD(cStageBoxSceneSafesOrRecallFilter::GetMixMessageLength() + 1), "Scene safes area 1 refused"},
        {0x1005, 95, "Short DCA Scene Safes message"},
        {0x1006, 786, "Short Other Scene Safes message"},
        {0x1006, 788, "Scene safes area 6 refused"},
        {0x1007, 575, "Short Surface Scene Safes message"},
        {0x1007, 577, "Surface scene safes refused"},
        {0x1007, 0, "Short Surface Scene Safes message"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mMethod << std::dec << ", " << c.mLength << " bytes");
        Log().Clear();
        Deliver(Bytes(c.mLength), c.mMethod);
        EXPECT_EQ(Log().CountErrors(c.mTrace), 1);
        EXPECT_FALSE(mObject->IsStageBoxFilterComplete());
        EXPECT_TRUE(mObject->CurrentSurfaceFilter() == cSurfaceSceneSafesOrRecallFilter());
        EXPECT_FALSE(InputLevelOn(0));
    }
    // Nothing of the refused bytes (all set) was kept for later either.
    DeliverRackAreas(cStageBoxSceneSafesOrRecallFilter(), 6, 6);
    ASSERT_TRUE(mObject->IsStageBoxFilterComplete());
    EXPECT_FALSE(mObject->CurrentStageBoxFilter().AreAnyFiltersSet());
    EXPECT_FALSE(InputLevelOn(0));
}

TEST_F(SceneSafeNetObjectTest, LinksToBothManagersBothWaysAndAppliesToThem)
{
    // A safe the rack's manager holds already comes with the links.
    cStageBoxSceneSafesOrRecallFilter rack;
    rack.mInput[0].mGain = true;
    cRecordingNetObject otherScreen("Se UI Scene Safe Manager Name", 8);
    Deliver(Area(rack, 0), kRackArea, &RackManager(), otherScreen.GetHandle());
    ASSERT_TRUE(RackManager().GetSceneSafes().mInput[0].mGain);
    const int rackLinks = RackManager().GetNumberOfInformListItems(kRackArea);
    const int surfaceLinks = SurfaceManager().GetNumberOfInformListItems(kSurfaceRecord);

    ASSERT_TRUE(LinkSceneSafeManagers(mObject.get(), false, "Scene safe manager", "Surface Scene Safe Manager"));
    SettleLinks();
    for (UWORD area = 0; area < 7; ++area) {
        EXPECT_EQ(RackManager().GetNumberOfInformListItems(UWORD(kRackArea + area)), rackLinks + 1) << area;
        EXPECT_EQ(OwnLinks(UWORD(cGlobalSafesObject::kInputParameter + area)), 1) << area;
    }
    EXPECT_EQ(SurfaceManager().GetNumberOfInformListItems(kSurfaceRecord), surfaceLinks + 1);
    EXPECT_EQ(OwnLinks(cGlobalSafesObject::kSurfaceParameter), 1);
    EXPECT_TRUE(mObject->IsStageBoxFilterComplete());
    EXPECT_TRUE(InputLevelOn(0));

    // Apply: both managers take what the grid holds.
    InputLevel(2)->setOnGS(cSceneSafeNode::On);
    ASSERT_TRUE(mObject->IsDirty());
    mObject->SendFiltersFromCells();
    Settle();
    EXPECT_TRUE(RackManager().GetSceneSafes().mInput[2].mGain);
    EXPECT_TRUE(RackManager().GetSceneSafes().mInput[0].mGain);
    EXPECT_TRUE(SurfaceManager().GetSceneSafes() == mObject->CurrentSurfaceFilter());
    EXPECT_FALSE(mObject->IsDirty());

    // Another screen changes the Mix area: the manager passes it on, and the safe just applied,
    // which the manager never echoes back, stays in the grid.
    cStageBoxSceneSafesOrRecallFilter mixes = RackManager().GetSceneSafes();
    mixes.mMix[0].mGain = true;
    Deliver(Area(mixes, 1), UWORD(kRackArea + 1), &RackManager(), otherScreen.GetHandle());
    EXPECT_TRUE(mObject->CurrentStageBoxFilter().mMix[0].mGain);
    EXPECT_TRUE(InputLevelOn(2));
    EXPECT_FALSE(mObject->IsDirty());

    // Removed, and made again without a surface: seven links only.
    ASSERT_TRUE(LinkSceneSafeManagers(mObject.get(), true, "Scene safe manager", "Surface Scene Safe Manager"));
    SettleLinks();
    EXPECT_EQ(RackManager().GetNumberOfInformListItems(kRackArea), rackLinks);
    EXPECT_EQ(SurfaceManager().GetNumberOfInformListItems(kSurfaceRecord), surfaceLinks);
    ASSERT_TRUE(LinkSceneSafeManagers(mObject.get(), false, "Scene safe manager", nullptr));
    SettleLinks();
    for (UWORD area = 0; area < 7; ++area)
        EXPECT_EQ(OwnLinks(UWORD(cGlobalSafesObject::kInputParameter + area)), 1) << area;
    EXPECT_EQ(OwnLinks(cGlobalSafesObject::kSurfaceParameter), 0);
    EXPECT_EQ(SurfaceManager().GetNumberOfInformListItems(kSurfaceRecord), surfaceLinks);
}

// A shortened path would name another object: nothing is asked for at all.
TEST_F(SceneSafeNetObjectTest, RefusesManagerPathsLongerThanTheLinkField)
{
    const std::string longPath = std::string(101, 'k') + "/Surface Scene Safe Manager";
    ASSERT_GE(longPath.size(), 128u);
    struct sCase
    {
        const char* mRack;
        const char* mSurface;
    };
    for (const sCase& c : {sCase{longPath.c_str(), "Surface Scene Safe Manager"},
                           sCase{"Scene safe manager", longPath.c_str()}, sCase{nullptr, nullptr}}) {
        Log().Clear();
        EXPECT_FALSE(LinkSceneSafeManagers(mObject.get(), false, c.mRack, c.mSurface));
        EXPECT_EQ(Log().ErrorCount(), 1);
    }
    SettleLinks();
    for (UWORD parameter = cGlobalSafesObject::kInputParameter; parameter <= cGlobalSafesObject::kSurfaceParameter;
         ++parameter)
        EXPECT_EQ(OwnLinks(parameter), 0);
}

} // namespace
