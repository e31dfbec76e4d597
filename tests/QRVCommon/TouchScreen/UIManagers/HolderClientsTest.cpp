#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/Patching/PAFLManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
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
#include <string>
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

TEST_F(HolderClientsTest, MakesThePatchingModelInTheStartUpOrderAndHandsTheSocketsTheirContext)
{
    std::vector<std::string> order;
    cUIManagerHolder::SetOptionCardManagerMaker([&] {
        const bool inPlace = Holder().GetPAFLManager() != nullptr && Holder().GetSocketManager() == nullptr;
        order.push_back(inPlace ? "cards after the PAFL objects, before the sockets" : "cards");
        return std::make_shared<cUIOptionCardManager>();
    });
    QPointer<QObject> dcas;
    cUIManagerHolder::SetDCADriverHolderMaker([&] {
        order.push_back(Holder().GetSourceSelectorManager() != nullptr ? "DCA switches after the selectors" : "DCA");
        auto made = std::make_shared<QObject>();
        dcas = made.get();
        return made;
    });
    const std::shared_ptr<void> uninstall(nullptr, [](void*) {
        cUIManagerHolder::SetOptionCardManagerMaker(nullptr);
        cUIManagerHolder::SetDCADriverHolderMaker(nullptr);
    });
    Holder().InitialEnquiryComplete();
    Settle();

    EXPECT_EQ(order, (std::vector<std::string>{"cards after the PAFL objects, before the sockets",
                                               "DCA switches after the selectors"}));
    ASSERT_NE(Holder().GetUIOptionCardManager(), nullptr);
    ASSERT_NE(Holder().GetSocketManager(), nullptr);
    ASSERT_NE(Holder().GetSocketProxyManager(), nullptr);
    ASSERT_NE(Holder().GetPAFLManager()->GetPAFLObject(63), nullptr);
    EXPECT_EQ(cSocketContext::Installed()->GetPointManager(), Holder().GetAudioSendReceivePointManager());
    // The offline surface is in this process: the sockets address it without a prefix.
    EXPECT_STREQ(cSocketContext::Installed()->GetSurfacePrefix(), "");
    // The proxies follow the topology the surface publishes: the offline one sits on the rack's main link.
    EXPECT_EQ(Holder().GetSocketProxyManager()->GetVeloxConnection(), VELOX_CONNECTION_KORVO_MAIN);

    // A second pass makes nothing again.
    cSocketManager* sockets = Holder().GetSocketManager();
    Holder().InitialEnquiryComplete();
    EXPECT_EQ(Holder().GetSocketManager(), sockets);
    EXPECT_EQ(order.size(), 2u);

    // Deleting the holder takes its sockets' context back with them.
    cSocketContext* context = cSocketContext::Installed();
    cUIManagerHolder::DeleteInstance();
    EXPECT_NE(cSocketContext::Installed(), context);
    EXPECT_TRUE(dcas.isNull());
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
