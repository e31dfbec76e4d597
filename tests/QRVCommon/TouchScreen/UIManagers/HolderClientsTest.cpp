#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/SceneClients/QuickNameManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/FileLocations.h"
#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"

#include <QFile>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class HolderClientsTest : public ::testing::Test, protected cHolderOnOfflineSystem
{
};

TEST_F(HolderClientsTest, MakesTheSceneAndShowClientsInTheStartUpOrderAndFindsTheSurfacesManagers)
{
    EXPECT_EQ(Holder().GetSystemBusyStatusClient(), nullptr);
    EXPECT_EQ(Holder().GetShowManagerClient(), nullptr);
    Holder().InitialEnquiryComplete();
    Settle();

    // The holder is their Qt parent, so its children list them in the order they were made.
    const std::vector<QObject*> expected{Holder().GetSystemBusyStatusClient(),
                                         Holder().GetShowRecallActivationClient(),
                                         Holder().GetShowManagerClient(),
                                         Holder().GetSceneManagerIntermediateClient(),
                                         Holder().GetSceneImportManagerClient(),
                                         Holder().GetQuickNameManagerClient()};
    std::vector<QObject*> made;
    for (QObject* child : Holder().children())
        if (std::find(expected.begin(), expected.end(), child) != expected.end())
            made.push_back(child);
    EXPECT_EQ(made, expected);
    for (QObject* client : expected)
        EXPECT_NE(client, nullptr);

    // Each found the manager it talks to on either side.
    EXPECT_TRUE(Holder().GetShowManagerClient()->IsFileManagerFound());
    EXPECT_TRUE(Holder().GetSceneImportManagerClient()->IsImportManagerFound());
    EXPECT_TRUE(Holder().GetQuickNameManagerClient()->IsManagerFound());
    Holder().GetSystemBusyStatusClient()->SetSystemBusy(true);
    Settle();
    EXPECT_GT(mBusy->GetHoldCount(), 0);
    EXPECT_TRUE(QFile::exists(cFileLocations::PartialRecallFilePath()));

    // A second pass makes nothing again.
    QObject* shows = Holder().GetShowManagerClient();
    Holder().InitialEnquiryComplete();
    EXPECT_EQ(Holder().GetShowManagerClient(), shows);
}

TEST_F(HolderClientsTest, MakesTheSafesModelManagerAfterTheChannelModelAndDeletesItWithItself)
{
    bool proxiesMade = false;
    QPointer<QObject> made;
    cUIManagerHolder::SetSafesModelManagerMaker([&](cUIManagerHolder* holder) {
        proxiesMade = holder->GetChannelProxyManager() != nullptr;
        auto manager = std::make_shared<QObject>();
        made = manager.get();
        return manager;
    });
    Holder().InitialEnquiryComplete();
    cUIManagerHolder::SetSafesModelManagerMaker(nullptr);
    EXPECT_TRUE(proxiesMade);
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(Holder().GetSafesModelManager(), made.data());
    cUIManagerHolder::DeleteInstance();
    EXPECT_TRUE(made.isNull());
}

TEST_F(HolderClientsTest, KeepsAHandedInSceneClientAndDeletesWhatItMadeWithItself)
{
    cSceneManagerIntermediateClient handedIn;
    Holder().SetSceneManagerIntermediateClient(&handedIn);
    Holder().InitialEnquiryComplete();
    Settle();
    EXPECT_EQ(Holder().GetSceneManagerIntermediateClient(), &handedIn);

    std::vector<QPointer<QObject>> clients{Holder().GetSystemBusyStatusClient(),
                                           Holder().GetShowRecallActivationClient(),
                                           Holder().GetShowManagerClient(), Holder().GetSceneImportManagerClient(),
                                           Holder().GetQuickNameManagerClient()};
    cUIManagerHolder::DeleteInstance();
    for (const QPointer<QObject>& client : clients)
        EXPECT_TRUE(client.isNull());
}

} // namespace
