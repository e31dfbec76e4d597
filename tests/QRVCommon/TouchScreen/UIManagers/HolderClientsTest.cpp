#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/SceneClients/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/QuickNameManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/FileLocations.h"
#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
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
    cLibraryManagerClient* libraries = Holder().GetLibraryManagerClient();
    ASSERT_NE(libraries, nullptr);
    EXPECT_EQ(libraries->parent(), nullptr) << "made just before the show client, without a parent";

    // Each found the manager it talks to on either side, the library client with its links.
    ASSERT_NE(mSurface->GetLibraryFileManager(), nullptr);
    EXPECT_GT(mSurface->GetLibraryFileManager()->GetNumberOfInformListItems(cLibraryFileManager::P_USER_ADDED), 0);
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

TEST_F(HolderClientsTest, MakesTheSafesModelsAndTheLibraryKeysObjectAfterTheChannelModelAndDeletesThem)
{
    std::vector<QString> order;
    QPointer<QObject> safes;
    QPointer<QObject> intermediate;
    cUIManagerHolder::SetSafesModelManagerMaker([&](cUIManagerHolder* holder) {
        order.push_back(holder->GetChannelProxyManager() != nullptr ? "safes after the proxies" : "safes");
        auto manager = std::make_shared<QObject>();
        safes = manager.get();
        return manager;
    });
    cUIManagerHolder::SetLibraryFormIntermediateMaker([&](cUIManagerHolder* holder, const QString& surfaceHostName) {
        order.push_back("library key of " + surfaceHostName);
        intermediate = new QObject(holder);
        return intermediate.data();
    });
    // The surface clients address the surface the lookup names; here one that is not connected,
    // so nothing is delivered before the holder goes.
    cUIManagerHolder::SetSurfaceHostNameLookup([] { return QStringLiteral("Far-Surface/"); });
    Holder().InitialEnquiryComplete();
    cUIManagerHolder::SetSafesModelManagerMaker(nullptr);
    cUIManagerHolder::SetLibraryFormIntermediateMaker(nullptr);
    cUIManagerHolder::SetSurfaceHostNameLookup(nullptr);
    EXPECT_EQ(order, (std::vector<QString>{"safes after the proxies", "library key of Far-Surface/"}));
    ASSERT_FALSE(safes.isNull());
    ASSERT_FALSE(intermediate.isNull());
    EXPECT_EQ(Holder().GetSafesModelManager(), safes.data());
    EXPECT_EQ(Holder().GetLibraryFormIntermediate(), intermediate.data());
    cUIManagerHolder::DeleteInstance();
    EXPECT_TRUE(safes.isNull());
    EXPECT_TRUE(intermediate.isNull());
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
                                           Holder().GetLibraryManagerClient(),
                                           Holder().GetShowManagerClient(), Holder().GetSceneImportManagerClient(),
                                           Holder().GetQuickNameManagerClient()};
    cUIManagerHolder::DeleteInstance();
    for (const QPointer<QObject>& client : clients)
        EXPECT_TRUE(client.isNull());
}

} // namespace
