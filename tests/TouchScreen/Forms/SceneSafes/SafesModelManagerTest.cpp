#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

void RunDeferred()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

class SafesModelManagerTest : public ::testing::Test
{
protected:
    SafesModelManagerTest()
    {
        mManager = std::make_unique<cSafesModelManager>(sSafesModelSources{
            [this]() -> const sMixerConfigurationSettings& { return mMixer; }, []() -> const cChannelProxyManager& { return NoChannelModelProxies(); },
            [this]() -> const cSurfaceHardwareDiscoveryBase& { return mHardware; },
            [this]() -> const cSocketProxyManager& { return mSockets; }});
        mTester = std::make_unique<QAbstractItemModelTester>(
            mManager->SafesModels(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        RunDeferred();
    }

    std::vector<cSafesModel*> Models() const
    {
        std::vector<cSafesModel*> models;
        for (int i = 0; i < mManager->SafesModels()->size(); ++i)
            models.push_back(mManager->SafesModels()->at(i));
        return models;
    }

    cSafesModel* Model(const QString& name) const
    {
        for (cSafesModel* model : Models())
            if (model->name() == name)
                return model;
        return nullptr;
    }
    static cSceneSafeHeader* Header(cSceneSafeNode* node) { return static_cast<cSceneSafeHeader*>(node); }
    static QStringList Names(const QVector<cSceneSafeHeader*>& headers)
    {
        QStringList names;
        for (const cSceneSafeHeader* header : headers)
            names << (header != nullptr ? header->displayName() : QStringLiteral("(null)"));
        return names;
    }
    void Rebuild()
    {
        mManager->MixerConfigChanged(false);
        RunDeferred();
    }

    sMixerConfigurationSettings mMixer{};
    cSurfaceHardwareDiscoveryBase mHardware;
    cKVNetTestSystem mSystem;
    cSocketManager mSocketManager;
    cSocketProxyManager mSockets{&mSocketManager, VELOX_CONNECTION_NONE, nullptr};
    std::unique_ptr<cSafesModelManager> mManager;
    std::unique_ptr<QAbstractItemModelTester> mTester;
};

// Nobody sees the grids until a safes editor asks for them: until then a configuration change
// reads nothing, and the first ask builds them from the configuration of that moment.
TEST(SafesModelManagerBuildTest, TheGridsAreBuiltWhenFirstAskedFor)
{
    cKVNetTestSystem system;
    sMixerConfigurationSettings mixer{};
    cSurfaceHardwareDiscoveryBase hardware;
    cSocketManager socketManager;
    cSocketProxyManager sockets{&socketManager, VELOX_CONNECTION_NONE, nullptr};
    int reads = 0;
    cSafesModelManager manager(sSafesModelSources{
        [&]() -> const sMixerConfigurationSettings& {
            ++reads;
            return mixer;
        },
        []() -> const cChannelProxyManager& { return NoChannelModelProxies(); },
        [&]() -> const cSurfaceHardwareDiscoveryBase& { return hardware; },
        [&]() -> const cSocketProxyManager& { return sockets; }});
    manager.MixerConfigChanged(false);
    manager.InputConfigChanged();
    EXPECT_FALSE(manager.IsBuilt());
    EXPECT_EQ(reads, 0);

    ASSERT_NE(manager.UISceneSafeManager(), nullptr);
    EXPECT_TRUE(manager.IsBuilt());
    EXPECT_EQ(reads, 1);
    ASSERT_EQ(manager.SafesModels()->size(), 13);
    EXPECT_FALSE(manager.SafesModels()->at(0)->cells().isEmpty());
    EXPECT_EQ(reads, 1) << "built once";
    manager.InputConfigChanged();
    EXPECT_EQ(reads, 2) << "once built, a change rebuilds";
    RunDeferred();
}

// A manager missing any one of its sources says so and leaves its grids empty instead of calling
// what is not there.
TEST(SafesModelManagerBuildTest, AMissingSourceIsTracedAndBuildsNothing)
{
    const sMixerConfigurationSettings mixer{};
    const cSurfaceHardwareDiscoveryBase hardware;
    const sSafesModelSources whole{[&]() -> const sMixerConfigurationSettings& { return mixer; },
                                   []() -> const cChannelProxyManager& { return NoChannelModelProxies(); },
                                   [&]() -> const cSurfaceHardwareDiscoveryBase& { return hardware; },
                                   []() -> const cSocketProxyManager& { return NoSocketProxies(); }};
    const struct
    {
        const char* mMissing;
        void (*mTake)(sSafesModelSources&);
    } cases[] = {
        {"mixer configuration", [](sSafesModelSources& s) { s.mMixerConfiguration = nullptr; }},
        {"channel proxies", [](sSafesModelSources& s) { s.mChannelProxies = nullptr; }},
        {"hardware discovery", [](sSafesModelSources& s) { s.mHardwareDiscovery = nullptr; }},
        {"socket proxies", [](sSafesModelSources& s) { s.mSocketProxies = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mMissing);
        sSafesModelSources sources = whole;
        c.mTake(sources);
        cRecordingEventLogger logger;
        cSafesModelManager manager(sources);
        ASSERT_EQ(manager.SafesModels()->size(), 13);
        EXPECT_EQ(logger.CountErrors("Safes models have no configuration to build from"), 1);
        for (int i = 0; i < manager.SafesModels()->size(); ++i)
            EXPECT_TRUE(manager.SafesModels()->at(i)->cells().isEmpty());
        manager.InputConfigChanged();
        EXPECT_EQ(logger.CountErrors("Safes models have no configuration to build from"), 2);
    }
    RunDeferred();
}

TEST_F(SafesModelManagerTest, HoldsThirteenBuiltModelsInTabOrderWithPreampsHidden)
{
    const std::vector<QString> names{"Inputs",      "Mixes",    "FX Units", "FX Sends",    "FX Returns",
                                     "DCAs",        "Mute Groups", "SoftKeys", "MIDI",     "Controllers",
                                     "Tessa",       "Preamps",  "Other"};
    const std::vector<cSafesModel*> models = Models();
    ASSERT_EQ(models.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_EQ(models[i]->name(), names[i]);
        EXPECT_EQ(models[i]->property("shouldShow").toBool(), names[i] != "Preamps");
        EXPECT_EQ(models[i]->parent(), mManager->SafesModels());
        EXPECT_NE(models[i]->allNode(), nullptr);
        EXPECT_FALSE(models[i]->cells().isEmpty());
    }
}

TEST_F(SafesModelManagerTest, ShowRestoreKeepsEveryModelAndOtherChangesRebuildAll)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    std::vector<CellModel> before;
    for (cSafesModel* model : Models()) {
        spies.push_back(std::make_unique<QSignalSpy>(model, &cSafesModel::cellsChanged));
        before.push_back(model->cells());
    }

    mManager->MixerConfigChanged(true);
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0);

    mManager->MixerConfigChanged(false);
    mManager->InputConfigChanged();
    RunDeferred();
    const std::vector<cSafesModel*> models = Models();
    for (size_t i = 0; i < models.size(); ++i) {
        SCOPED_TRACE(models[i]->name().toStdString());
        EXPECT_EQ(spies[i]->count(), 2);
        // The same configuration: every cell is the object it was.
        EXPECT_EQ(models[i]->cells(), before[i]);
    }
}

TEST_F(SafesModelManagerTest, ControllersGridHidesTheUnwiredGPIOs)
{
    cUISceneSafeManager* index = mManager->UISceneSafeManager();
    const auto find = [index](int column, int columnIndex, int row) {
        return index->FindCell(eIPControllerSafeColumnType(column), UBYTE(columnIndex), eIPControllerSafeRowType(0),
                               UBYTE(row));
    };
    for (int type : {3, 4, 8, 9}) {
        ASSERT_NE(find(type, 0, 7), nullptr);
        EXPECT_TRUE(find(type, 0, 7)->exists());
        EXPECT_FALSE(find(type, 0, 8)->exists());
        EXPECT_FALSE(find(type, 0, 15)->exists());
    }
    EXPECT_TRUE(find(2, 0, 8)->exists());
}

// Until the UI has made its channel model the grids of channels number their rows themselves,
// whether the proxies they are given are the shared stand-in or another manager over no channel
// model.
TEST_F(SafesModelManagerTest, ChannelGridsNumberTheirRowsUntilThereIsAChannelModel)
{
    struct sCase
    {
        const char* mModel;
        int mRows;
        const char* mFirstBlock;
        const char* mFirstRow;
        const char* mLastRow;
    };
    const sCase cases[] = {
        {"Inputs", 128, "Inputs 1-12", "Input 1", "Input 128"},
        {"FX Returns", 16, "FXRet 1-12", "FX Return 1", "FX Return 16"},
        {"DCAs", 24, "DCAs 1-12", "DCA 1", "DCA 24"},
        {"MIDI", 32, "MIDI 1-12", "MIDI 1", "MIDI 32"},
    };
    const cChannelProxyManager noChannelModel(nullptr, mMixer);
    ASSERT_FALSE(noChannelModel.HasChannelModel());
    const auto keys = [](const QVector<cSceneSafeHeader*>& headers) {
        QStringList hashes;
        for (const cSceneSafeHeader* header : headers)
            hashes << header->hashKey();
        return hashes;
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mModel);
        cSafesModel* model = Model(QString::fromLatin1(c.mModel));
        ASSERT_NE(model, nullptr);
        const QVector<cSceneSafeHeader*> rows = Header(model->rows())->Leaves();
        ASSERT_EQ(rows.size(), c.mRows);
        EXPECT_EQ(Header(model->rows())->childHeaders().first()->displayName(), QLatin1String(c.mFirstBlock));
        EXPECT_EQ(rows.first()->displayName(), QLatin1String(c.mFirstRow));
        EXPECT_EQ(rows.last()->displayName(), QLatin1String(c.mLastRow));

        model->Rebuild(noChannelModel, mHardware);
        RunDeferred();
        const QVector<cSceneSafeHeader*> again = Header(model->rows())->Leaves();
        EXPECT_EQ(keys(again), keys(rows));
        EXPECT_EQ(Names(again), Names(rows));
    }
}

// The proxies over no channel model have no channels to follow: every input keeps its preamp and
// image cells as its grid made them, with no socket twinned to the preamp.
TEST_F(SafesModelManagerTest, WithoutAChannelModelInputsKeepTheirPreampAndImageCells)
{
    cUISceneSafeManager* index = mManager->UISceneSafeManager();
    for (int input = 0; input < 128; ++input) {
        SCOPED_TRACE(input);
        const auto row = eInputSafeRowType(GetInputRowGrouping(UBYTE(input)));
        cSceneSafeCell* preamp = index->FindCell(eInputSafeColumnType(0), 0, row, UBYTE(input));
        cSceneSafeCell* image = index->FindCell(eInputSafeColumnType(3), 0, row, UBYTE(input));
        ASSERT_NE(preamp, nullptr);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(preamp->exists());
        EXPECT_EQ(preamp->uniqueTwin(), nullptr);
        EXPECT_TRUE(image->exists());
    }
}

// The grids that no mixer configuration shapes, on the default surface (a VaroA: two banks, one
// set of soft rotaries).
TEST_F(SafesModelManagerTest, FixedGridsHaveTheirLeafColumnsAndRows)
{
    struct sCase
    {
        const char* mModel;
        int mColumns;
        int mRows;
        const char* mFirstRow;
        const char* mLastRow;
    };
    const sCase cases[] = {
        {"SoftKeys", 1, 26, "Soft 1", "Soft 26"}, {"MIDI", 2, 32, "MIDI 1", "MIDI 32"},
        {"Controllers", 38, 16, "1", "16"},       {"Tessa", 1, 64, "Tessa 1", "Tessa 64"},
        {"FX Units", 2, 16, "FX 1", "FX 16"},     {"Other", 1, 45, "Input Patchbay", "Page 3"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mModel);
        cSafesModel* model = Model(QString::fromLatin1(c.mModel));
        ASSERT_NE(model, nullptr);
        const QVector<cSceneSafeHeader*> columns = Header(model->columns())->Leaves();
        const QVector<cSceneSafeHeader*> rows = Header(model->rows())->Leaves();
        EXPECT_EQ(columns.size(), c.mColumns);
        ASSERT_EQ(rows.size(), c.mRows);
        EXPECT_EQ(rows.first()->displayName(), QLatin1String(c.mFirstRow));
        EXPECT_EQ(rows.last()->displayName(), QLatin1String(c.mLastRow));
        EXPECT_EQ(model->cells().size() >= c.mColumns * c.mRows, true);
    }

    EXPECT_EQ(Names(Header(Model("MIDI")->columns())->Leaves()), QStringList({"MIDI", "Name & Colour"}));
    EXPECT_EQ(Names(Header(Model("FX Units")->columns())->Leaves()), QStringList({"Unit", "FX PEQ"}));
    // The MIDI strips in three folded blocks, the last of eight.
    const QVector<cSceneSafeHeader*>& blocks = Header(Model("MIDI")->rows())->childHeaders();
    EXPECT_EQ(Names(blocks), QStringList({"MIDI 1-12", "MIDI 13-24", "MIDI 25-32"}));
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks[2]->childCount(), 8);
    EXPECT_TRUE(blocks[0]->folded());
    // Both sides' GPIO units have their own "In" and "Out".
    EXPECT_EQ(Names(Header(Model("Controllers")->columns())->childHeaders()),
              QStringList({"Korvo Remko", "Korvo Remta", "Korvo Remvo", "Korvo GPIO", "Surface Remko", "Surface Remta",
                           "Surface Remvo", "Surface GPIO"}));
    const QVector<cSceneSafeHeader*>& controllers = Header(Model("Controllers")->columns())->childHeaders();
    EXPECT_EQ(Names(controllers[3]->childHeaders()), QStringList({"In", "Out"}));
    EXPECT_NE(controllers[3]->childHeaders()[0], controllers[7]->childHeaders()[0]);
}

// The Other grid's strip assignment and soft rotary rows follow the surface's banks and sets.
TEST_F(SafesModelManagerTest, OtherGridFollowsTheSurfacesBanksAndSoftRotaries)
{
    struct sCase
    {
        eUnitType mType;
        int mLeaves;
        const char* mStripAssigns;
        const char* mSoftRotaries;
    };
    const sCase cases[] = {
        {UNIT_TYPE_NIMO_A, 44, "Strip Assigns", "Page 1, Page 2, Page 3"},
        {UNIT_TYPE_VARO_A, 45, "Left, Right", "Page 1, Page 2, Page 3"},
        {UNIT_TYPE_NIMO_B, 45, "Left, Right", "Page 1, Page 2, Page 3"},
        {UNIT_TYPE_VARO_B, 49, "Left, Middle, Right", "Left, Right"},
        {UNIT_TYPE_VARO_C, 49, "Left, Middle, Right", "Left, Right"},
        {UNIT_TYPE_NIMO_C, 48, "Left, Right", "Left, Right"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mType));
        mHardware.SetUnitType(c.mType);
        Rebuild();
        cSceneSafeHeader* root = Header(Model("Other")->rows());
        EXPECT_EQ(root->Leaves().size(), c.mLeaves);
        const QVector<cSceneSafeHeader*>& children = root->childHeaders();
        ASSERT_EQ(children.size(), 18);
        cSceneSafeHeader* strips = children[15];
        EXPECT_EQ(strips->hasChildHeaders() ? Names(strips->childHeaders()).join(", ") : strips->displayName(),
                  QLatin1String(c.mStripAssigns));
        EXPECT_EQ(children[17]->displayName(), QLatin1String("Soft Rotaries"));
        EXPECT_EQ(Names(children[17]->childHeaders()).join(", "), QLatin1String(c.mSoftRotaries));
    }
    EXPECT_EQ(Names(Header(Model("Other")->rows())->childHeaders()).mid(4, 5),
              QStringList({"Korvo I/O Ports Setup", "Surface I/O Ports Setup", "Output Polarity",
                           "Linx Output Sample Rate", "Source Selectors"}));
}

// The hidden Preamps grid has a row for every input socket that can carry a preamp, fitted or
// not, by place and expander slot; a rebuild finds every header again.
TEST_F(SafesModelManagerTest, PreampsGridHasARowForEverySocketPlace)
{
    cSafesModel* preamps = Model("Preamps");
    ASSERT_NE(preamps, nullptr);
    cSceneSafeHeader* root = Header(preamps->rows());
    EXPECT_EQ(Names(root->childHeaders()),
              QStringList({"Korvo Analogue", "Surface Analogue", "Korvo I/O Port 1", "Korvo I/O Port 2",
                           "Korvo I/O Port 3", "Surface I/O Port 4", "Surface I/O Port 5", "Korvo Linx1/2",
                           "Korvo Linx3/4", "Surface Linx5/6"}));
    const QVector<cSceneSafeHeader*> leaves = root->Leaves();
    EXPECT_EQ(leaves.size(), 808);
    for (int place = 0; place < 7; ++place)
        EXPECT_EQ(root->childHeaders()[place]->childHeaders().first()->displayName(), "Input Socket 1") << place;
    EXPECT_EQ(root->childHeaders()[4]->childCount(), 128);
    cSceneSafeHeader* slot4 = root->childHeaders()[9]->childHeaders()[3];
    EXPECT_EQ(slot4->displayName(), "Slot 4");
    EXPECT_EQ(slot4->childHeaders()[7]->displayName(), "Socket 32");
    EXPECT_EQ(slot4->childHeaders()[7]->hashKey(), "18,7;");
    EXPECT_NE(root->childHeaders()[7]->childHeaders()[0], root->childHeaders()[8]->childHeaders()[0])
        << "each expander's Slot 1 is a group of its own";
    const cSceneSafeCell* socket32 = mManager->UISceneSafeManager()->GetCell(eSocketSafeColumnType(0), 0,
                                                                             eSocketSafeRowType(18), 7);
    ASSERT_NE(socket32, nullptr);
    EXPECT_EQ(socket32->rowHeader(), slot4->childHeaders()[7]);

    const CellModel before = preamps->cells();
    Rebuild();
    EXPECT_EQ(Header(preamps->rows())->Leaves(), leaves);
    EXPECT_EQ(preamps->cells(), before);
}

} // namespace
