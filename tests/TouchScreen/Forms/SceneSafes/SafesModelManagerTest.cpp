#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "tests/support/KVNetTestSystem.h"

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
            [this]() -> const sMixerConfigurationSettings& { return mMixer; }, [] { return nullptr; },
            [this]() -> const cSurfaceHardwareDiscoveryBase& { return mHardware; },
            [this]() -> const cSocketProxyManager* { return &mSockets; }});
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

    sMixerConfigurationSettings mMixer{};
    cSurfaceHardwareDiscoveryBase mHardware;
    cKVNetTestSystem mSystem;
    cSocketManager mSocketManager;
    cSocketProxyManager mSockets{&mSocketManager, VELOX_CONNECTION_NONE, nullptr};
    std::unique_ptr<cSafesModelManager> mManager;
    std::unique_ptr<QAbstractItemModelTester> mTester;
};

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

} // namespace
