#include "QRVCommon/AudioSource.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "QRVCommon/TouchScreen/Channels/ChannelSocketContext.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "tests/TouchScreen/Forms/SceneSafes/SafesGridSystem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// Header names print as text in failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& names, std::ostream* out)
{
    *out << '{' << names.join(QStringLiteral(", ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

constexpr auto kChannelStart = eAudioTargetType(8);

// The grids built from a channel pool with its patch points, the sockets and both kinds of
// proxies, as the UI manager holder makes them. A build of the grids was most of a case's time, so
// the cases share one while they ask for the same mixer: a case gives back the patches, cells and
// names it changes (KeepPatch, KeepCell, KeepName), and one that leaves what cannot be cheaply put
// back (pairs of inputs, a rebuild, a socket's type and link), or fails, has the next case build
// the grids anew (LeaveNewGrids).
class SafesChannelGridsTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { sGrids.reset(); }
    void TearDown() override
    {
        if (sGrids == nullptr)
            return;
        Settle();
        if (HasFailure())
            LeaveNewGrids();
        if (sLeftNew)
            return;
        for (auto kept = mKeptNames.rbegin(); kept != mKeptNames.rend(); ++kept) {
            NameSource().ResetName(kept->first->GetChannelStripKey());
            kept->first->NameChanged(kept->first->GetChannelStripKey(), kept->second);
        }
        for (auto kept = mKeptCells.rbegin(); kept != mKeptCells.rend(); ++kept) {
            kept->mCell->setOnGS(kept->mGS);
            kept->mCell->setOnRF(kept->mRF);
            kept->mCell->setOnUF(kept->mUF);
        }
        for (auto kept = mKeptPatches.rbegin(); kept != mKeptPatches.rend(); ++kept)
            if (kept->first->GetSendPoint() != kept->second)
                Points().PerformTaskSetTargetToHaveSource(kept->first, kept->second);
        Settle();
        for (const auto& [target, source] : mKeptPatches)
            EXPECT_EQ(target->GetSendPoint(), source) << "the patch is back";
    }

    // The grids of the mixer: those of the case before when it asked for the same mixer and left
    // them as it found them, else new ones. Every case starts from an empty log.
    void Build(const sMixerConfigurationSettings& mixer)
    {
        if (sGrids != nullptr && !sLeftNew && sGrids->mMixer == mixer) {
            Log().Clear();
            return;
        }
        sGrids.reset();
        sGrids = std::make_unique<cSafesGridSystem>(mixer, sInputConfigurationSettings{});
        sLeftNew = false;
    }
    // For a case that leaves what cannot be cheaply put back: the next case builds the grids anew.
    static void LeaveNewGrids() { sLeftNew = true; }
    void PairInputs(const sInputConfigurationSettings& inputs)
    {
        LeaveNewGrids();
        sGrids->PairInputs(inputs);
    }
    static void Settle() { cSafesGridSystem::Settle(); }
    void Patch(int input, eAudioSourceType source, int number)
    {
        Points().PerformTaskSetTargetToHaveSource(kChannelStart, UWORD(input), source, UWORD(number));
    }
    // A patch target, a cell or a channel's name the case is about to change: given back when the
    // case ends.
    void KeepPatch(eAudioTargetType type, int number)
    {
        cAudioReceivePoint* target = Points().GetReceivePoint(type, UWORD(number));
        ASSERT_NE(target, nullptr);
        mKeptPatches.emplace_back(target, target->GetSendPoint());
    }
    void KeepCell(cSceneSafeCell* cell)
    {
        ASSERT_NE(cell, nullptr);
        mKeptCells.push_back({cell, cell->onGS(), cell->onRF(), cell->onUF()});
    }
    void KeepName(cChannel* channel) { mKeptNames.emplace_back(channel, channel->GetName()); }

    static cSafesModelManager& Safes() { return *sGrids->mSafes; }
    static cChannelManager& Manager() { return *sGrids->mChannels; }
    static cAudioSendReceivePointManager& Points() { return sGrids->mPoints; }
    static cChannelSocketContext& Context() { return sGrids->mContext; }
    static cSocketProxyManager& SocketProxies() { return *sGrids->mSocketProxies; }
    static const cChannelProxyManager* ChannelProxies() { return sGrids->mChannelProxies.get(); }
    static cFakeNameSource& NameSource() { return sGrids->mNames; }
    static cRecordingEventLogger& Log() { return sGrids->mSystem.Log(); }

    static cSafesModel* Model(const char* name)
    {
        for (int i = 0; i < Safes().SafesModels()->size(); ++i)
            if (Safes().SafesModels()->at(i)->name() == QLatin1String(name))
                return Safes().SafesModels()->at(i);
        return nullptr;
    }
    static cSceneSafeHeader* Header(cSceneSafeNode* node) { return static_cast<cSceneSafeHeader*>(node); }
    static QStringList Names(const cSceneSafeHeader* header)
    {
        QStringList names;
        for (const cSceneSafeHeader* child : header->childHeaders())
            names << child->displayName();
        return names;
    }
    static cSceneSafeHeader* Child(cSceneSafeHeader* header, const QString& name)
    {
        for (cSceneSafeHeader* child : header->childHeaders())
            if (child->displayName() == name)
                return child;
        return nullptr;
    }
    static cSceneSafeCell* InputPreamp(int input, int column = 0)
    {
        return Safes().UISceneSafeManager()->GetCell(eInputSafeColumnType(column), 0,
                                                    eInputSafeRowType(GetInputRowGrouping(UBYTE(input))), UBYTE(input));
    }
    static cSceneSafeCell* SocketPreamp(int rowType, int index)
    {
        return Safes().UISceneSafeManager()->GetCell(eSocketSafeColumnType(0), 0, eSocketSafeRowType(rowType),
                                                    UBYTE(index));
    }

private:
    struct sKeptCell
    {
        cSceneSafeCell* mCell;
        cSceneSafeNode::eSceneSafeOn mGS;
        cSceneSafeNode::eSceneSafeOn mRF;
        cSceneSafeNode::eSceneSafeOn mUF;
    };

    static inline std::unique_ptr<cSafesGridSystem> sGrids;
    static inline bool sLeftNew = false;
    std::vector<std::pair<cAudioReceivePoint*, cAudioSendPoint*>> mKeptPatches;
    std::vector<sKeptCell> mKeptCells;
    std::vector<std::pair<cChannel*, QString>> mKeptNames;
};

sMixerConfigurationSettings NoBuses()
{
    sMixerConfigurationSettings mixer{};
    mixer.mMainMixMode = MAIN_MIX_MODE_NONE;
    return mixer;
}

sMixerConfigurationSettings OneMonoAux()
{
    sMixerConfigurationSettings mixer = NoBuses();
    mixer.mNumberOfMonoAuxes = 1;
    return mixer;
}

// The Inputs grid's columns follow the buses and mains there are; its rows and memberships are
// always the same.
TEST_F(SafesChannelGridsTest, InputsColumnsFollowTheMixerConfiguration)
{
    const struct
    {
        const char* mWhat;
        sMixerConfigurationSettings mMixer;
        QStringList mTop;
        QStringList mRouting;
    } cases[] = {
        {"buses and mains", TestMixer(4, 2, 4, 2),
         {"Processing", "Mute", "Level", "Main On", "Pan", "Routing", "Direct Out", "IEM / Wedge", "DCA & Mute Grp",
          "Name & Colour"},
         {"Grp 1-4", "St Grp 1-2", "Aux 1-2", "Default 1280", "FX 1-4", "St FX 1-2", "Default 2560"}},
        {"no buses, no mains", NoBuses(),
         {"Processing", "Mute", "Level", "Pan", "Direct Out", "IEM / Wedge", "DCA & Mute Grp", "Name & Colour"},
         {}},
        {"one mono aux", OneMonoAux(),
         {"Processing", "Mute", "Level", "Pan", "Routing", "Direct Out", "IEM / Wedge", "DCA & Mute Grp",
          "Name & Colour"},
         {"Default 1024"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        Build(c.mMixer);
        cSceneSafeHeader* columns = Header(Model("Inputs")->columns());
        EXPECT_EQ(Names(columns), c.mTop);
        if (cSceneSafeHeader* routing = Child(columns, "Routing"))
            EXPECT_EQ(Names(routing), c.mRouting);
        EXPECT_EQ(Names(Child(columns, "Processing")),
                  QStringList({"Preamp", "Trim", "Stereo Image", "PreampModel", "Filters", "Gate", "Insert Attr",
                               "PEQ", "Comp", "Delay"}));
        cSceneSafeHeader* memberships = Child(columns, "DCA & Mute Grp");
        ASSERT_NE(memberships, nullptr);
        EXPECT_EQ(Names(memberships), QStringList({"DCA 1-12", "DCA 13-24", "Mute Grp 1-8"}));
        EXPECT_EQ(memberships->childHeaders()[2]->Leaves().last()->displayName(), "Mute Grp 8");
    }
}

TEST_F(SafesChannelGridsTest, ABusHeaderCarriesItsSendsAndAStereoBusItsPan)
{
    Build(TestMixer(4, 2, 4, 2));
    cSceneSafeHeader* routing = Child(Header(Model("Inputs")->columns()), "Routing");
    ASSERT_NE(routing, nullptr);
    // The lone stereo aux stands directly under "Routing", its leaves indexed by its number.
    cSceneSafeHeader* stereoAux = Child(routing, "Default 1280");
    ASSERT_NE(stereoAux, nullptr);
    EXPECT_EQ(Names(stereoAux), QStringList({"Sends", "On", "Pan"}));
    EXPECT_EQ(stereoAux->name(), "Stereo Aux 0");
    EXPECT_EQ(stereoAux->childHeaders()[2]->hashKey(), "19,0;");
    cSceneSafeHeader* monoAuxes = Child(routing, "Aux 1-2");
    ASSERT_NE(monoAuxes, nullptr);
    EXPECT_EQ(monoAuxes->childHeaders()[1]->Leaves()[1]->hashKey(), "15,1;") << "the second aux's On";
}

TEST_F(SafesChannelGridsTest, PairingInputsRenamesThePreampAndKeepsItsCells)
{
    Build(TestMixer(4, 2, 4, 2));
    cSafesModel* inputs = Model("Inputs");
    cSceneSafeHeader* rows = Header(inputs->rows());
    ASSERT_EQ(rows->childCount(), 11);
    EXPECT_EQ(rows->childHeaders().first()->displayName(), "Inputs 1-12");
    EXPECT_EQ(rows->childHeaders().last()->displayName(), "Inputs 121-128");
    EXPECT_EQ(rows->childHeaders().last()->childCount(), 8);
    EXPECT_EQ(rows->childHeaders().first()->childHeaders()[0]->name(), "Input 0");
    EXPECT_EQ(InputPreamp(0, 1), nullptr) << "no Right column while every input is mono";

    // An unchanged configuration rebuilds into the very same cells, in every channel grid.
    const CellModel inputCells = inputs->cells();
    const CellModel dcaCells = Model("DCAs")->cells();
    Safes().InputConfigChanged();
    Settle();
    EXPECT_EQ(inputs->cells(), inputCells);
    EXPECT_EQ(Model("DCAs")->cells(), dcaCells);
    // The DCAs' membership columns are one group, asked for on its own as on a rebuild.
    auto* dcas = static_cast<cDCASafesModel*>(Model("DCAs"));
    EXPECT_EQ(dcas->CreateDCAMembership(*ChannelProxies()), Child(Header(dcas->columns()), "Members"));
    // So are an FX return's send columns, the children of its "Routing".
    auto* fxReturns = static_cast<cFXReturnSafesModel*>(Model("FX Returns"));
    cSceneSafeHeader* routing = Child(Header(fxReturns->columns()), "Routing");
    ASSERT_NE(routing, nullptr);
    NodeList sends;
    for (cSceneSafeHeader* send : routing->childHeaders())
        sends.append(send);
    EXPECT_EQ(fxReturns->CreateRouting(*ChannelProxies()), sends);
    auto* inputRouting = static_cast<cInputSafesModel*>(inputs);
    sends.clear();
    for (cSceneSafeHeader* send : Child(Header(inputs->columns()), "Routing")->childHeaders())
        sends.append(send);
    EXPECT_EQ(inputRouting->CreateRouting(*ChannelProxies()), sends);

    QPointer<cSceneSafeHeader> preamp = Child(Header(inputs->columns()), "Processing")->childHeaders().first();
    cSceneSafeCell* trimOfInput3 = Safes().UISceneSafeManager()->GetCell(eInputSafeColumnType(2), 0,
                                                                        eInputSafeRowType(0), 3);
    ASSERT_NE(trimOfInput3, nullptr);
    trimOfInput3->setOnGS(cSceneSafeNode::On);
    const cSceneSafeCell* preampOfInput1 = InputPreamp(0);

    PairInputs(TestInputs({0}));
    cSceneSafeHeader* processing = Child(Header(inputs->columns()), "Processing");
    ASSERT_NE(processing, nullptr);
    cSceneSafeHeader* pair = processing->childHeaders().first();
    EXPECT_EQ(pair->displayName(), "Preamp");
    EXPECT_EQ(Names(pair), QStringList({"Left", "Right"}));
    EXPECT_EQ(pair->childHeaders().first(), preamp.data()) << "the same leaf, renamed";
    EXPECT_EQ(preamp->name(), "Mono/Left Preamp");
    EXPECT_EQ(Header(inputs->rows())->childHeaders().first()->childCount(), 11);
    EXPECT_EQ(trimOfInput3, Safes().UISceneSafeManager()->GetCell(eInputSafeColumnType(2), 0, eInputSafeRowType(0), 3));
    EXPECT_EQ(trimOfInput3->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(InputPreamp(0), preampOfInput1) << "the renamed preamp keeps its cells";
    // The pair's "Stereo Image" applies; a mono input's "Right" does not.
    ASSERT_NE(InputPreamp(2, 1), nullptr);
    EXPECT_FALSE(InputPreamp(2, 1)->exists());
    EXPECT_TRUE(InputPreamp(0, 3)->exists());
    EXPECT_FALSE(InputPreamp(2, 3)->exists());
}

TEST_F(SafesChannelGridsTest, RenamingAChannelRenamesItsHeadersAtOnce)
{
    Build(TestMixer(4, 2, 4, 2));
    cChannel* input = Manager().GetAllInputChannels()[0];
    cChannel* dca = Manager().GetDCAChannels()[0];
    for (cChannel* channel : {input, dca}) {
        KeepName(channel);
        NameSource().SetName(channel->GetChannelStripKey(), QStringLiteral("Kick"));
        channel->NameChanged(channel->GetChannelStripKey(), QStringLiteral("Kick"));
    }
    cSceneSafeHeader* inputRow = Header(Model("Inputs")->rows())->childHeaders()[0]->childHeaders()[0];
    EXPECT_EQ(inputRow->displayName(), "Kick");
    EXPECT_EQ(inputRow->name(), "Input 0");
    cSceneSafeHeader* dcaRow = Header(Model("DCAs")->rows())->childHeaders()[0]->childHeaders()[0];
    EXPECT_EQ(dcaRow->displayName(), "Kick");
    EXPECT_EQ(Header(Model("DCAs")->rows())->childHeaders()[0]->displayName(), "DCAs 1-12");
    cSceneSafeHeader* dcaColumn = Child(Header(Model("Inputs")->columns()), "DCA & Mute Grp")->Leaves().first();
    EXPECT_EQ(dcaColumn->displayName(), "Kick");
}

TEST_F(SafesChannelGridsTest, DCAMembersGatherByCategory)
{
    Build(TestMixer(4, 2, 4, 2));
    cSafesModel* dcas = Model("DCAs");
    cSceneSafeHeader* columns = Header(dcas->columns());
    EXPECT_EQ(Names(columns), QStringList({"Members", "Level", "Mute", "Name & Colour"}));
    cSceneSafeHeader* members = columns->childHeaders().first();
    // Mains L, R and M: the left and the mono main in one block, which stands for its category;
    // the lone matrix stands for its own.
    EXPECT_EQ(Names(members), QStringList({"Input", "FX Return", "Group", "Aux", "FX", "Main 1-3", "Default 2560"}));
    EXPECT_EQ(Names(Child(members, "Group")), QStringList({"Grp 1-4", "St Grp 1-2"}));
    EXPECT_EQ(Names(Child(members, "FX Return")), QStringList({"FX Ret 1-12", "FX Ret 13-16"}));
    EXPECT_EQ(Child(members, "Input")->childCount(), 11);
    EXPECT_EQ(Names(Header(dcas->rows())), QStringList({"DCAs 1-12", "DCAs 13-24"}));
    for (const cSceneSafeCell* cell : dcas->cells())
        EXPECT_TRUE(cell->exists());

    // A membership shown in the member's grid and in the DCAs grid is one value.
    cSceneSafeCell* inInputs =
        Safes().UISceneSafeManager()->GetCell(eInputSafeColumnType(32), 5, eInputSafeRowType(1), 13);
    cSceneSafeCell* inDCAs = Safes().UISceneSafeManager()->GetCell(eDCASafeColumnType(0), 13, eDCASafeRowType(0), 5);
    ASSERT_NE(inInputs, nullptr);
    ASSERT_NE(inDCAs, nullptr);
    KeepCell(inInputs);
    KeepCell(inDCAs);
    inInputs->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(inDCAs->onGS(), cSceneSafeNode::On);
    inDCAs->setOnRF(cSceneSafeNode::On);
    EXPECT_EQ(inInputs->onRF(), cSceneSafeNode::On);
}

// Two inputs fed by one socket share their preamp safe with the socket's Preamps cell; a repatch
// moves the link.
TEST_F(SafesChannelGridsTest, PreampCellsFollowTheSocketFeedingTheChannel)
{
    Build(TestMixer(4, 2, 4, 2));
    // The sockets' values and the grids' rebuild stay.
    LeaveNewGrids();
    Patch(0, SOURCE_LOCAL_INPUT, 3);
    Patch(1, SOURCE_LOCAL_INPUT, 3);
    cSceneSafeCell* socket3 = SocketPreamp(0, 3);
    cSceneSafeCell* socket5 = SocketPreamp(0, 5);
    ASSERT_NE(socket3, nullptr);
    ASSERT_NE(socket5, nullptr);
    EXPECT_EQ(InputPreamp(0)->uniqueTwin(), socket3);
    EXPECT_TRUE(InputPreamp(0)->exists());

    socket3->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(InputPreamp(0)->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(InputPreamp(1)->onGS(), cSceneSafeNode::On);
    InputPreamp(1)->setOnGS(cSceneSafeNode::Off);
    EXPECT_EQ(socket3->onGS(), cSceneSafeNode::Off);
    EXPECT_EQ(InputPreamp(0)->onGS(), cSceneSafeNode::Off);

    // Socket 5 holds a recall filter; input 1 takes it on the move and leaves socket 3 alone.
    socket5->setOnRF(cSceneSafeNode::On);
    Patch(1, SOURCE_LOCAL_INPUT, 5);
    EXPECT_EQ(InputPreamp(1)->uniqueTwin(), socket5);
    EXPECT_EQ(InputPreamp(1)->onRF(), cSceneSafeNode::On);
    socket3->setOnUF(cSceneSafeNode::On);
    EXPECT_EQ(InputPreamp(0)->onUF(), cSceneSafeNode::On);
    EXPECT_EQ(InputPreamp(1)->onUF(), cSceneSafeNode::Off);

    // A rebuild links them again as the patch stands.
    Safes().MixerConfigChanged(false);
    Settle();
    EXPECT_EQ(InputPreamp(1)->uniqueTwin(), socket5);
    socket5->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(InputPreamp(1)->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(InputPreamp(0)->onGS(), cSceneSafeNode::Off);
}

// A bus fed by a socket shares its external input preamp with the socket's Preamps cell; a mono
// bus has no "Right" preamp.
TEST_F(SafesChannelGridsTest, BusPreampCellsFollowTheSocketFeedingTheBus)
{
    Build(TestMixer(4, 2, 4, 2));
    const cAudioReceivePoint* start = Manager().GetChannel(CST_MONO_GROUP, 1)->GetChannelStart();
    KeepPatch(start->GetTargetType(), start->GetTargetNumber());
    KeepCell(SocketPreamp(0, 6));
    Points().PerformTaskSetTargetToHaveSource(start->GetTargetType(), start->GetTargetNumber(), SOURCE_LOCAL_INPUT, 6);
    cUISceneSafeManager* grids = Safes().UISceneSafeManager();
    cSceneSafeCell* left = grids->GetCell(eMixSafeColumnType(0), 0, eMixSafeRowType(1), 1);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->uniqueTwin(), SocketPreamp(0, 6));
    EXPECT_TRUE(left->exists());
    SocketPreamp(0, 6)->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(left->onGS(), cSceneSafeNode::On);
    if (cSceneSafeCell* right = grids->GetCell(eMixSafeColumnType(1), 0, eMixSafeRowType(1), 1))
        EXPECT_FALSE(right->exists());
    // Another bus on nothing has no preamp safe.
    EXPECT_FALSE(grids->GetCell(eMixSafeColumnType(0), 0, eMixSafeRowType(1), 2)->exists());
}

TEST_F(SafesChannelGridsTest, ChannelsFedWithoutAPreampHaveNoPreampSafe)
{
    Build(TestMixer(4, 2, 4, 2));
    KeepPatch(kChannelStart, 4);
    const bool qsnakeCard = Context().IsIOPortCardQSnake(0);
    cSocket* expander9 = SocketProxies().GetInputSockets(cSocket::LOC_KORVO_Q_SNAKE_12)->At(9)->GetOwnSocket();
    cSocket* expander10 = SocketProxies().GetInputSockets(cSocket::LOC_KORVO_Q_SNAKE_12)->At(10)->GetOwnSocket();
    const bool expander9Exists = expander9->Exists();
    const bool expander10Exists = expander10->Exists();
    Context().SetIOPortCardQSnake(0, false);
    expander9->setExists(true);
    const struct
    {
        const char* mWhat;
        eAudioSourceType mSource;
        int mNumber;
        bool mExists;
        bool mLinked; // to its socket's cell, which tells it when the expander comes
    } cases[] = {
        {"a rack analogue input", SOURCE_LOCAL_INPUT, 7, true, true},
        {"an I/O port whose card is no expander link", SOURCE_IO_PORT_1_INPUT, 2, false, false},
        {"a connected expander", SOURCE_QSNAKE_1_INPUT, 9, true, true},
        {"an absent expander", SOURCE_QSNAKE_1_INPUT, 10, false, true},
        {"a muted source", SOURCE_MUTED_CHANNEL, 0, false, false},
    };
    for (const auto& c : cases) {
        Patch(4, c.mSource, c.mNumber);
        EXPECT_EQ(InputPreamp(4)->exists(), c.mExists) << c.mWhat;
        EXPECT_EQ(InputPreamp(4)->uniqueTwin() != nullptr, c.mLinked) << c.mWhat;
    }
    expander10->setExists(true);
    Patch(4, SOURCE_QSNAKE_1_INPUT, 10);
    EXPECT_TRUE(InputPreamp(4)->exists());
    expander10->setExists(expander10Exists);
    expander9->setExists(expander9Exists);
    Context().SetIOPortCardQSnake(0, qsnakeCard);
}

// A digital input of a place without preamp rows keeps a preamp safe but has no cell to share it
// with: the channel's cell drops its link to the socket that fed it before, and that socket's
// cell keeps its existence and values.
TEST_F(SafesChannelGridsTest, ASocketWithoutARowUnlinksTheChannelFromItsFormerSocket)
{
    Build(TestMixer(4, 2, 4, 2));
    // The socket's type and the channel's link stay.
    LeaveNewGrids();
    Patch(4, SOURCE_LOCAL_INPUT, 7);
    cSceneSafeCell* former = SocketPreamp(0, 7);
    ASSERT_EQ(InputPreamp(4)->uniqueTwin(), former);
    cSocketProxy* link = SocketProxies().GetInputSockets(cSocket::LOC_KORVO_VLX_MAIN)->At(0);
    link->GetOwnSocket()->SetSocketType(cSocket::SOCKET_AES);
    link->GetOwnSocket()->setExists(true);

    Safes().UISceneSafeManager()->PairPreampWithChannel(link, InputPreamp(4));
    EXPECT_EQ(Log().CountErrors("Socket type doesn't have a preamp"), 1);
    EXPECT_FALSE(InputPreamp(4)->exists());
    EXPECT_EQ(InputPreamp(4)->uniqueTwin(), nullptr);
    EXPECT_TRUE(former->exists());
    InputPreamp(4)->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(former->onGS(), cSceneSafeNode::Off);
}

// An expander's socket cell exists while the socket does; its slot and row follow its number.
TEST_F(SafesChannelGridsTest, ExpanderSocketCellsFollowTheSocketsExistence)
{
    Build(TestMixer(4, 2, 4, 2));
    cSocketProxy* socket = SocketProxies().GetInputSockets(cSocket::LOC_KORVO_Q_SNAKE_34)->At(17);
    ASSERT_NE(socket, nullptr);
    cSceneSafeCell* cell = SocketPreamp(13, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->exists()) << "no expander connected";
    socket->GetOwnSocket()->setExists(true);
    EXPECT_TRUE(cell->exists());
    socket->GetOwnSocket()->setExists(false);
    EXPECT_FALSE(cell->exists());
    EXPECT_TRUE(SocketPreamp(0, 17)->exists()) << "the rack's own inputs are not followed";
}

} // namespace
