#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "tests/QRVCommon/TouchScreen/Channels/ChannelModelFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// The grids of the mix buses, the mute groups and the FX channels, built from the channel
// proxies of a rack's configuration.

namespace {

void DeleteReleased()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

cSceneSafeHeader* Header(cSceneSafeNode* node)
{
    return static_cast<cSceneSafeHeader*>(node);
}

QStringList Names(const QVector<cSceneSafeHeader*>& headers)
{
    QStringList names;
    for (const cSceneSafeHeader* header : headers)
        names << header->displayName();
    return names;
}

// The child of that display name, null when there is none.
cSceneSafeHeader* Child(cSceneSafeHeader* header, const QString& name)
{
    if (header == nullptr)
        return nullptr;
    for (cSceneSafeHeader* child : header->childHeaders())
        if (child->displayName() == name)
            return child;
    return nullptr;
}

QStringList Keys(const QVector<cSceneSafeHeader*>& headers)
{
    QStringList keys;
    for (cSceneSafeHeader* header : headers)
        keys << header->hashKey();
    return keys;
}

// The child of that key, null when there is none.
cSceneSafeHeader* ChildByKey(cSceneSafeHeader* header, const QString& key)
{
    if (header == nullptr)
        return nullptr;
    for (cSceneSafeHeader* child : header->childHeaders())
        if (child->hashKey() == key)
            return child;
    return nullptr;
}

// A mixer with the given buses, its main in left, right and mono.
sMixerConfigurationSettings Buses(int monoGroups, int stereoGroups, int monoAuxes, int stereoAuxes, int monoFX,
                                  int stereoFX, int monoMatrices, int stereoMatrices, bool main)
{
    sMixerConfigurationSettings mixer{};
    mixer.mNumberOfMonoGroups = UBYTE(monoGroups);
    mixer.mNumberOfStereoGroups = UBYTE(stereoGroups);
    mixer.mNumberOfMonoAuxes = UBYTE(monoAuxes);
    mixer.mNumberOfStereoAuxes = UBYTE(stereoAuxes);
    mixer.mNumberOfMonoFXSends = UBYTE(monoFX);
    mixer.mNumberOfStereoFXSends = UBYTE(stereoFX);
    mixer.mNumberOfMonoMatrices = UBYTE(monoMatrices);
    mixer.mNumberOfStereoMatrices = UBYTE(stereoMatrices);
    mixer.mMainMixMode = main ? MAIN_MIX_MODE_LR_M : MAIN_MIX_MODE_NONE;
    mixer.mMainLRStereo = main;
    mixer.mNumberOfPAFLs = 2;
    return mixer;
}

// The channels of a rack's configuration and their proxies, as the UI holds them.
class ChannelSafesModelsTest : public cChannelModelTest
{
protected:
    void TearDown() override
    {
        mModel.reset();
        mSafes.reset();
        mProxies.reset();
        DeleteReleased();
        cChannelModelTest::TearDown();
    }

    // The channels and their proxies of that configuration, and the model built from them.
    template <typename tModel>
    tModel& Build(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs = {})
    {
        cChannelManager& channels = Manager(mixer, inputs);
        mProxies = std::make_unique<cChannelProxyManager>(&channels, mixer);
        mModel = std::make_unique<tModel>(&mIndex, nullptr);
        mModel->Rebuild(*mProxies, mHardware);
        DeleteReleased();
        return static_cast<tModel&>(*mModel);
    }
    // The rack changes its configuration: the channels, then the proxies, then the grid follow.
    void Reconfigure(const sMixerConfigurationSettings& mixer)
    {
        StoreRackConfiguration(mixer, {});
        mManager->NewMixerConfiguration(mixer, {}, false);
        mProxies->NewMixerConfiguration(mixer);
        mModel->Rebuild(*mProxies, mHardware);
        DeleteReleased();
    }
    // All thirteen grids over the configuration, twinned as the editors see them.
    cSafesModelManager& BuildAll(const sMixerConfigurationSettings& mixer)
    {
        mMixer = mixer;
        cChannelManager& channels = Manager(mixer, {});
        mProxies = std::make_unique<cChannelProxyManager>(&channels, mixer);
        mSafes = std::make_unique<cSafesModelManager>(sSafesModelSources{
            [this]() -> const sMixerConfigurationSettings& { return mMixer; },
            [this]() -> const cChannelProxyManager& { return *mProxies; },
            [this]() -> const cSurfaceHardwareDiscoveryBase& { return mHardware; },
            []() -> const cSocketProxyManager& { return NoSocketProxies(); }});
        DeleteReleased();
        return *mSafes;
    }

    cSceneSafeHeader* Columns() const { return Header(mModel->columns()); }
    cSceneSafeHeader* Rows() const { return Header(mModel->rows()); }

    sMixerConfigurationSettings mMixer{};
    cSurfaceHardwareDiscoveryBase mHardware;
    cUISceneSafeManager mIndex;
    std::unique_ptr<cChannelProxyManager> mProxies;
    std::unique_ptr<cSafesModel> mModel;
    std::unique_ptr<cSafesModelManager> mSafes;
};

TEST_F(ChannelSafesModelsTest, MixesHaveTheirSettingsAndSendsAsColumns)
{
    Build<cMixSafesModel>(Buses(4, 2, 2, 1, 4, 2, 2, 1, true));

    EXPECT_EQ(Names(Columns()->childHeaders()),
              QStringList({"Processing", "Mute", "Level", "Main On", "Pan", "Routing", "Source Point", "IEM / Wedge",
                           "DCAs & Mute Grps", "Name & Colour"}));
    cSceneSafeHeader* processing = Child(Columns(), "Processing");
    EXPECT_EQ(Names(processing->childHeaders()),
              QStringList({"Ext In Preamp", "Ext In Trim", "Insert Attr", "PEQ", "GEQ", "Comp", "Delay"}));
    cSceneSafeHeader* preamp = Child(processing, "Ext In Preamp");
    EXPECT_EQ(Names(preamp->childHeaders()), QStringList({"Left", "Right"}));
    EXPECT_EQ(preamp->childHeaders()[0]->name(), "Left/Mono Ext In Preamp");
    EXPECT_EQ(preamp->hashKey(), "_0,0;1,0;");

    // Only the inputs have a level of their own; a kind with one bus has no block.
    cSceneSafeHeader* routing = Child(Columns(), "Routing");
    ASSERT_EQ(routing->childCount(), 11) << Keys(routing->childHeaders()).join(" ").toStdString();
    const QStringList names = Names(routing->childHeaders());
    EXPECT_EQ(names.mid(0, 6), QStringList({"Inputs", "FXRet 1-12", "FXRet 13-16", "Grp 1-4", "St Grp 1-2", "Aux 1-2"}));
    EXPECT_EQ(names.mid(7, 3), QStringList({"FX 1-4", "St FX 1-2", "Mtx 1-2"}));
    // The lone stereo aux and stereo matrix stand under their channels' names.
    EXPECT_EQ(routing->childHeaders()[6]->hashKey(), "_26,0;25,0;27,0;");
    EXPECT_EQ(routing->childHeaders()[10]->hashKey(), "_36,0;35,0;37,0;");
    // A mono FX send's and a mono matrix's send have no pan.
    EXPECT_EQ(routing->childHeaders()[7]->childHeaders()[0]->hashKey(), "_29,0;28,0;");
    EXPECT_EQ(routing->childHeaders()[9]->childHeaders()[1]->hashKey(), "_34,1;33,1;");
    EXPECT_EQ(routing->childHeaders()[6]->displayName(), mProxies->GetProxies(CST_STEREO_AUX).At(0)->name());
    cSceneSafeHeader* inputs = Child(routing, "Inputs");
    ASSERT_EQ(inputs->childCount(), 11);
    EXPECT_EQ(inputs->childHeaders().last()->displayName(), "Input 121-128");
    cSceneSafeHeader* firstInput = inputs->childHeaders()[0]->childHeaders()[0];
    EXPECT_EQ(Names(firstInput->childHeaders()), QStringList({"Sends", "On", "Pan"}));
    EXPECT_EQ(firstInput->hashKey(), "_11,0;10,0;12,0;");
    EXPECT_EQ(firstInput->name(), "Input 0");

    cSceneSafeHeader* memberships = Child(Columns(), "DCAs & Mute Grps");
    EXPECT_EQ(Names(memberships->childHeaders()), QStringList({"DCA 1-12", "DCA 13-24", "Mute Grp 1-8"}));
    EXPECT_EQ(Names(memberships->childHeaders()[2]->childHeaders()).last(), "Mute Grp 8");
    EXPECT_EQ(memberships->childHeaders()[2]->childHeaders().last()->hashKey(), "41,7;");

    // The main's right leg has no row; the main comes before the matrices.
    EXPECT_EQ(Keys(Rows()->childHeaders()),
              QStringList({"_1,0;1,1;1,2;1,3;", "_2,0;2,1;", "_3,0;3,1;", "4,0;", "_7,0;7,2;", "_5,0;5,1;", "6,0;"}));
    EXPECT_EQ(Rows()->childHeaders()[4]->displayName(), "Main 1-3");
}

TEST_F(ChannelSafesModelsTest, MixesWithoutBusesHaveOnlyTheirPlaceholderRow)
{
    cMixSafesModel& model = Build<cMixSafesModel>(Buses(0, 0, 0, 0, 2, 0, 0, 0, false));

    ASSERT_EQ(Rows()->childCount(), 1);
    EXPECT_EQ(Rows()->childHeaders()[0]->displayName(), "No Mixes");
    EXPECT_EQ(Rows()->childHeaders()[0]->hashKey(), "0,0;");
    for (cSceneSafeCell* cell : model.cells())
        if (!cell->hasChildren())
            EXPECT_FALSE(cell->exists()) << cell->name().toStdString();
    EXPECT_EQ(Child(Columns(), "Main On"), nullptr);
    // Without a stereo input side, the preamp is one leaf.
    cSceneSafeHeader* preamp = Child(Child(Columns(), "Processing"), "Ext In Preamp");
    ASSERT_NE(preamp, nullptr);
    EXPECT_FALSE(preamp->hasChildHeaders());
    EXPECT_EQ(preamp->hashKey(), "0,0;");
}

TEST_F(ChannelSafesModelsTest, MixCellsExistWhereTheBusHasTheSetting)
{
    using tMix = cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>;
    const struct
    {
        int mColumn;
        int mRow;
        bool mExists;
        bool mTraced;
    } cases[] = {
        {27, 1, true, false},  // a group's send to a stereo aux has a pan
        {24, 1, false, false}, // ... to a mono aux none
        {24, 6, true, false},  // a mono aux's send to a stereo matrix has one
        {44, 3, true, false},  // auxes have a source point
        {44, 7, false, false}, // the main none
        {1, 1, false, false},  // a mono group's preamp has no right leg
        {1, 7, true, false},
        {38, 2, true, false},  // groups feed the main
        {38, 3, false, false},
        {10, 7, false, false}, // no input sends to the main here
        {8, 0, false, false},  // the placeholder row has no cell
        {45, 1, false, true},
        {45, 0, false, false},
    };
    for (const auto& c : cases) {
        cRecordingEventLogger traces;
        EXPECT_EQ(tMix::StaticExists(eMixSafeColumnType(c.mColumn), eMixSafeRowType(c.mRow)), c.mExists)
            << c.mColumn << "/" << c.mRow;
        EXPECT_EQ(traces.CountErrorsExactly("Invalid eMixSafeColumnType"), c.mTraced ? 1 : 0) << c.mColumn;
    }
}

TEST_F(ChannelSafesModelsTest, MixRebuildKeepsItsHeadersAndFollowsRenames)
{
    cMixSafesModel& model = Build<cMixSafesModel>(Buses(2, 0, 1, 0, 0, 0, 0, 0, false));
    const CellModel cells = model.cells();
    cSceneSafeHeader* groupRow = Rows()->childHeaders()[0]->childHeaders()[0];
    cSceneSafeHeader* auxColumn = ChildByKey(Child(Columns(), "Routing"), "_23,0;22,0;24,0;");
    ASSERT_NE(auxColumn, nullptr);

    Reconfigure(Buses(2, 0, 1, 0, 0, 0, 0, 0, false));
    EXPECT_EQ(model.cells(), cells);
    EXPECT_EQ(Rows()->childHeaders()[0]->childHeaders()[0], groupRow);

    Q_EMIT mProxies->GetProxies(CST_MONO_AUX).At(0)->nameChanged(QStringLiteral("Wedges"));
    EXPECT_EQ(auxColumn->displayName(), "Wedges");
    EXPECT_EQ(auxColumn->name(), "Mono Aux 0");

    // A stereo bus brings the preamp's right leg; the left is the leaf it was.
    cSceneSafeHeader* preamp = Child(Child(Columns(), "Processing"), "Ext In Preamp");
    Reconfigure(Buses(2, 1, 1, 0, 0, 0, 0, 0, false));
    cSceneSafeHeader* left = Child(Child(Child(Columns(), "Processing"), "Ext In Preamp"), "Left");
    EXPECT_EQ(left, preamp);
}

} // namespace

namespace {

// The members' columns by kind, as the mute groups' grid gathers them.
TEST_F(ChannelSafesModelsTest, MuteGroupsGatherTheirMembersByKind)
{
    const struct
    {
        const char* mCase;
        sMixerConfigurationSettings mMixer;
        QStringList mMembers;
    } cases[] = {
        {"four mono and two stereo groups, auxes, FX sends, a main and matrices", Buses(4, 2, 2, 1, 4, 2, 2, 1, true),
         {"Input", "FX Return", "Group", "Aux", "FX", "Main 1-3", "Matrix"}},
        // One group stands alone under its channel's name; no matrices, no category.
        {"one mono group, no matrix", Buses(1, 0, 2, 0, 0, 0, 0, 0, false), {"Input", "FX Return", "<group>", "Aux 1-2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mCase);
        Build<cMuteGroupSafesModel>(c.mMixer);
        EXPECT_EQ(Names(Columns()->childHeaders()), QStringList({"Members", "Mute"}));
        cSceneSafeHeader* members = Columns()->childHeaders()[0];
        QStringList names = Names(members->childHeaders());
        if (c.mMembers.contains("<group>"))
            names.replace(2, "<group>");
        EXPECT_EQ(names, c.mMembers);
        EXPECT_EQ(Columns()->childHeaders()[1]->hashKey(), "11,0;");

        cSceneSafeHeader* inputs = members->childHeaders()[0];
        ASSERT_EQ(inputs->childCount(), 11);
        EXPECT_EQ(inputs->childHeaders()[10]->displayName(), "Input 121-128");
        EXPECT_EQ(inputs->childHeaders()[10]->childCount(), 8);
        EXPECT_EQ(inputs->childHeaders()[0]->childHeaders()[5]->hashKey(), "0,5;");
        EXPECT_EQ(Names(members->childHeaders()[1]->childHeaders()), QStringList({"FX Ret 1-12", "FX Ret 13-16"}));

        EXPECT_EQ(Rows()->hashKey(), "_0,0;0,1;0,2;0,3;0,4;0,5;0,6;0,7;");
        EXPECT_EQ(Rows()->childHeaders()[2]->displayName(), "Mute Group 3");
        for (cSceneSafeCell* cell : mModel->cells())
            EXPECT_TRUE(cell->exists());
    }
    cSceneSafeHeader* groups = Child(Columns()->childHeaders()[0], "Group");
    EXPECT_EQ(groups, nullptr);
    cSceneSafeHeader* group = Columns()->childHeaders()[0]->childHeaders()[2];
    EXPECT_EQ(group->hashKey(), "2,0;");
    EXPECT_EQ(group->displayName(), mProxies->GetProxies(CST_MONO_GROUP).At(0)->name());

    // With no channels known yet the grid keeps its "Members" header, over nothing.
    mModel->Rebuild(NoChannelModelProxies(), mHardware);
    DeleteReleased();
    EXPECT_EQ(Names(Columns()->childHeaders()), QStringList({"Members", "Mute"}));
    EXPECT_EQ(Columns()->childHeaders()[0]->childCount(), 0);
    // The empty header is no leaf: the eight Mute cells are the grid's only leaves.
    int leaves = 0;
    for (cSceneSafeCell* cell : mModel->cells())
        leaves += cell->hasChildren() ? 0 : 1;
    EXPECT_EQ(leaves, 8);
    EXPECT_EQ(Columns()->childHeaders()[1]->hashKey(), "11,0;");
}

TEST_F(ChannelSafesModelsTest, MuteGroupsSplitStereoInputsAndGroupsIntoTheirBlocks)
{
    Build<cMuteGroupSafesModel>(Buses(4, 2, 0, 0, 0, 0, 0, 0, false), TestInputs({0}));
    cSceneSafeHeader* members = Columns()->childHeaders()[0];
    // The pair's right leg has no column; its block keeps its label.
    cSceneSafeHeader* firstInputs = members->childHeaders()[0]->childHeaders()[0];
    EXPECT_EQ(firstInputs->displayName(), "Input 1-12");
    EXPECT_EQ(firstInputs->childCount(), 11);
    EXPECT_EQ(firstInputs->childHeaders()[0]->hashKey(), "0,0;");
    EXPECT_EQ(firstInputs->childHeaders()[1]->hashKey(), "0,2;");
    cSceneSafeHeader* groups = Child(members, "Group");
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(Names(groups->childHeaders()), QStringList({"Grp 1-4", "St Grp 1-2"}));
    EXPECT_EQ(groups->childHeaders()[1]->hashKey(), "_3,0;3,1;");
}

} // namespace

namespace {

TEST_F(ChannelSafesModelsTest, FXReturnsSendToEveryBusOfTheConfiguration)
{
    const struct
    {
        const char* mCase;
        sMixerConfigurationSettings mMixer;
        QStringList mTop;
        QStringList mRoutingKeys;
    } cases[] = {
        // A group takes one column; a lone bus of a kind stands without a block.
        {"groups, auxes, a stereo FX send, a main", Buses(2, 0, 2, 0, 0, 1, 0, 0, true),
         {"Mute", "Level", "Main On", "Pan", "Routing", "IEM / Wedge", "DCAs & Mute Grps", "Name & Colour"},
         {"_3,0;3,1;", "__6,0;5,0;_6,1;5,1;", "_13,0;12,0;14,0;"}},
        {"no buses, no main", Buses(0, 0, 0, 0, 0, 0, 0, 0, false),
         {"Mute", "Level", "Pan", "IEM / Wedge", "DCAs & Mute Grps", "Name & Colour"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mCase);
        Build<cFXReturnSafesModel>(c.mMixer);
        EXPECT_EQ(Names(Columns()->childHeaders()), c.mTop);
        if (!c.mRoutingKeys.isEmpty())
            EXPECT_EQ(Keys(Child(Columns(), "Routing")->childHeaders()), c.mRoutingKeys);

        cSceneSafeHeader* memberships = Child(Columns(), "DCAs & Mute Grps");
        EXPECT_EQ(Names(memberships->childHeaders()), QStringList({"DCAs 1-12", "DCAs 13-24", "Mute Grp 1-8"}));
        EXPECT_EQ(memberships->childHeaders()[1]->childHeaders().last()->hashKey(), "22,23;");
        EXPECT_EQ(memberships->childHeaders()[2]->childHeaders().last()->displayName(), "Mute Grp 8");
        EXPECT_EQ(Names(Rows()->childHeaders()), QStringList({"FXRet 1-12", "FXRet 13-16"}));
        EXPECT_EQ(Rows()->childHeaders()[1]->hashKey(), "_0,12;0,13;0,14;0,15;");
    }
}

TEST_F(ChannelSafesModelsTest, FXSendsHaveTheirRowsAndTheSendsIntoThem)
{
    cFXSendSafesModel& none = Build<cFXSendSafesModel>(Buses(2, 0, 0, 0, 0, 0, 0, 0, false));
    ASSERT_EQ(Rows()->childCount(), 1);
    EXPECT_EQ(Rows()->childHeaders()[0]->displayName(), "No FX Sends");
    for (cSceneSafeCell* cell : none.cells())
        if (!cell->hasChildren())
            EXPECT_FALSE(cell->exists());

    Reconfigure(Buses(2, 1, 0, 0, 2, 2, 0, 0, false));
    EXPECT_EQ(Keys(Rows()->childHeaders()), QStringList({"_1,0;1,1;", "_2,0;2,1;"}));
    EXPECT_EQ(Names(Rows()->childHeaders()).last(), "StFXSends 1-2");
    EXPECT_EQ(Names(Columns()->childHeaders()), QStringList({"Level", "Mute", "Routing", "Source Point", "IEM / Wedge",
                                                             "DCAs & Mute Grps", "Name & Colour"}));
    cSceneSafeHeader* routing = Child(Columns(), "Routing");
    EXPECT_EQ(Names(routing->childHeaders()).mid(0, 11).last(), "Inputs 121-128");
    EXPECT_EQ(Names(routing->childHeaders()).mid(11), QStringList({"FXRet 1-12", "FXRet 13-16", "Groups 1-2",
                                                                   routing->childHeaders()[14]->displayName()}));
    EXPECT_EQ(routing->childHeaders()[14]->hashKey(), "_12,0;11,0;13,0;");
    cSceneSafeHeader* firstInput = routing->childHeaders()[0]->childHeaders()[0];
    EXPECT_EQ(Names(firstInput->childHeaders()), QStringList({"Sends", "On", "Pan"}));
    EXPECT_EQ(Names(Child(Columns(), "DCAs & Mute Grps")->childHeaders()),
              QStringList({"DCAs 1-12", "DCAs 13-24", "Mute Grp 1-8"}));

    // A mono FX send's row has no pan of a send into it; a stereo one has.
    using tFXSends = cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>;
    const struct
    {
        int mColumn;
        bool mMono;
        bool mStereo;
    } cells[] = {{4, false, true}, {7, false, true}, {10, false, true}, {13, false, true},
                 {2, true, true},  {3, true, true},  {12, true, true},  {18, true, true}};
    for (const auto& c : cells) {
        EXPECT_EQ(tFXSends::StaticExists(eFXSendSafeColumnType(c.mColumn), eFXSendSafeRowType(1)), c.mMono) << c.mColumn;
        EXPECT_EQ(tFXSends::StaticExists(eFXSendSafeColumnType(c.mColumn), eFXSendSafeRowType(2)), c.mStereo)
            << c.mColumn;
    }
}

// A send or a membership shown in two grids is one value, whichever grid sets it.
TEST_F(ChannelSafesModelsTest, SendsAndMembershipsAreTwinnedAcrossTheGrids)
{
    cSafesModelManager& safes = BuildAll(Buses(2, 0, 1, 0, 1, 0, 0, 0, false));
    cUISceneSafeManager* index = safes.UISceneSafeManager();
    const struct
    {
        const char* mCase;
        cSceneSafeCell* mCell;
        cSceneSafeCell* mTwin;
    } pairs[] = {
        {"input 1's On to mono aux 1", index->GetCell(eMixSafeColumnType(10), 0, eMixSafeRowType(3), 0),
         index->GetCell(eInputSafeColumnType(15), 0, eInputSafeRowType(0), 0)},
        {"FX return 3's send to mono aux 1", index->GetCell(eMixSafeColumnType(14), 2, eMixSafeRowType(3), 0),
         index->GetCell(eFXReturnSafeColumnType(6), 0, eFXReturnSafeRowType(0), 2)},
        {"FX return 2's On to the FX send", index->GetCell(eFXSendSafeColumnType(5), 1, eFXSendSafeRowType(1), 0),
         index->GetCell(eFXReturnSafeColumnType(10), 0, eFXReturnSafeRowType(0), 1)},
        {"group 2's send to the aux", index->GetCell(eMixSafeColumnType(23), 0, eMixSafeRowType(1), 1),
         index->GetCell(eMixSafeColumnType(17), 1, eMixSafeRowType(3), 0)},
        {"group 1's On to the FX send", index->GetCell(eMixSafeColumnType(28), 0, eMixSafeRowType(1), 0),
         index->GetCell(eFXSendSafeColumnType(8), 0, eFXSendSafeRowType(1), 0)},
        {"the aux in mute group 3", index->GetCell(eMixSafeColumnType(41), 2, eMixSafeRowType(3), 0),
         index->GetCell(eMuteGroupSafeColumnType(4), 0, eMuteGroupSafeRowType(0), 2)},
        {"FX return 16 in mute group 8", index->GetCell(eFXReturnSafeColumnType(23), 7, eFXReturnSafeRowType(0), 15),
         index->GetCell(eMuteGroupSafeColumnType(1), 15, eMuteGroupSafeRowType(0), 7)},
        {"the FX send in mute group 1", index->GetCell(eFXSendSafeColumnType(16), 0, eFXSendSafeRowType(1), 0),
         index->GetCell(eMuteGroupSafeColumnType(6), 0, eMuteGroupSafeRowType(0), 0)},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.mCase);
        ASSERT_NE(p.mCell, nullptr);
        ASSERT_NE(p.mTwin, nullptr);
        EXPECT_EQ(p.mCell->uniqueTwin(), p.mTwin);
        p.mCell->setOnGS(cSceneSafeNode::On);
        EXPECT_EQ(p.mTwin->onGS(), cSceneSafeNode::On);
        p.mTwin->setOnRF(cSceneSafeNode::On);
        EXPECT_EQ(p.mCell->onRF(), cSceneSafeNode::On);
    }
}

} // namespace
