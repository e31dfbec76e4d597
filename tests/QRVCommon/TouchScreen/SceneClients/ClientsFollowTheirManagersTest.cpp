#include "QRVCommon/Shows/LibraryData.h"
#include "QRVCommon/Shows/ShowKey.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/SignalCounter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

// What the touch screen's scene clients receive on their linked parameters is their managers'
// state: the shows, libraries, headers and names there are, a recall under way, the system busy.
// Each takes it from the manager it linked and from nobody else.
namespace {

std::vector<UBYTE> ShowKeyBytes(const char* name)
{
    cKVNetMessage message;
    sShowKey(QString::fromUtf8(name), SHOW_LOCATION_USER, 0, QString()).PutShowKeyInMessage(message, 0x1001);
    return PayloadOf(message);
}

std::vector<UBYTE> LibraryBytes(const char* name, eLibraryLocation location)
{
    cLibraryData library(QString::fromUtf8(name), location, LIBRARY_TYPE_GATE);
    QList<QList<UBYTE>> records;
    for (int i = 0; i < library.GetSlotCount(); ++i)
        records.append({1, UBYTE(i)});
    library.AddAllLibraryData(records);
    cKVNetMessage message;
    library.PutLibraryInMessage(message, 0x1002);
    return PayloadOf(message);
}

// A rename's payload: the old name and location, the type, the new name and location.
std::vector<UBYTE> RenameBytes(const char* from, const char* to, eLibraryLocation location)
{
    std::vector<UBYTE> payload(41, 0);
    std::copy(from, from + std::strlen(from), payload.begin());
    payload[19] = UBYTE(location);
    payload[20] = UBYTE(LIBRARY_TYPE_GATE);
    std::copy(to, to + std::strlen(to), payload.begin() + 21);
    payload[40] = UBYTE(location);
    return payload;
}

std::vector<UBYTE> HeaderBytes(const char* name)
{
    cSceneHeader header;
    header.SetName(name);
    cKVNetMessage message;
    header.CreateKVNetMessage(message);
    return PayloadOf(message);
}

class ClientsFollowTheirManagers : public ::testing::Test
{
protected:
    ClientsFollowTheirManagers()
    {
        mBusy.CreateAssignments("");
        mRecall.CreateAssignments("");
        mSystem.DeliverAll();
        mSystem.Tick(2);
    }

    struct sFollowed
    {
        const char* mName;
        const QObject& mClient;
        const cNetObject& mObject;
        UWORD mMethod;
        cManagerStandIn& mManager;
        UWORD mManagerParameter;
        std::vector<UBYTE> mPayload;
        // What the client holds that the change shows in, where it says nothing.
        std::function<std::string()> mHeld;
    };

    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    cManagerStandIn mBusyManager{cSystemBusyStatusClient::kManagerName, 3};
    cManagerStandIn mRecallManager{cShowRecallActivationClient::kManagerName, 5};
    cManagerStandIn mShowManager{cShowManagerClient::kFileManagerName, 9};
    cManagerStandIn mImportManager{cSceneImportManagerClient::kManagerName,
                                   cSceneImportManagerClient::kNumberOfParameters};
    cManagerStandIn mLibraryManager{cLibraryManagerClient::kFileManagerName,
                                    cLibraryManagerClient::kNumberOfParameters};
    cManagerStandIn mNameManager{cQuickNameManagerClient::kManagerName, cQuickNameManagerClient::kNumberOfParameters};
    cManagerStandIn mStranger{"Stranger", 1};
    cSystemBusyStatusClient mBusy;
    cShowRecallActivationClient mRecall;
    cShowManagerClient mShows{QString(), nullptr, mFolder.filePath("PartialRecallEnabled.dat")};
    cSceneImportManagerClient mImport{QString()};
    cLibraryManagerClient mLibraries{QString()};
    cQuickNameManagerClient mNames{QString()};
};

TEST_F(ClientsFollowTheirManagers, EachFollowedParameterIsTakenFromItsManagerOnly)
{
    const cNetObject& libraries = *gRegistryRouter->FindObjectByName(cLibraryManagerClient::kObjectName);
    const cNetObject& shows = *gRegistryRouter->FindObjectByName(cShowManagerClient::kObjectName);
    const cNetObject& import = *gRegistryRouter->FindObjectByName(cSceneImportManagerClient::kObjectName);
    const cNetObject& names = *gRegistryRouter->FindObjectByName(cQuickNameManagerClient::kObjectName);
    const auto header = [this](UWORD scene) {
        return [this, scene] { return std::string(mImport.GetSceneHeader(scene)->GetName()); };
    };
    // In order: a completion counts only after a pending, a rename and a delete only of a library
    // there is.
    const std::vector<sFollowed> followed = {
        {"busy report", mBusy, mBusy, cSystemBusyStatusClient::kBusyReport, mBusyManager, 0x1001, {0, 0}, {}},
        {"manual busy", mBusy, mBusy, cSystemBusyStatusClient::kManualBusy, mBusyManager, 0x1002, {0, 5}, {}},
        {"recall pending", mRecall, mRecall, cShowRecallActivationClient::kRecallPending, mRecallManager, 0x1002,
         {1}, {}},
        {"recall complete", mRecall, mRecall, cShowRecallActivationClient::kRecallComplete, mRecallManager, 0x1004,
         {1}, {}},
        {"shows cleared", mShows, shows, 0x1000, mShowManager, 0x1000, {UBYTE(SHOW_LOCATION_USER)}, {}},
        {"show added", mShows, shows, 0x1001, mShowManager, 0x1001, ShowKeyBytes("Gig"), {}},
        {"show removed", mShows, shows, 0x1002, mShowManager, 0x1002, ShowKeyBytes("Gig"), {}},
        {"show archived", mShows, shows, 0x1003, mShowManager, 0x1003, {1}, {}},
        {"show recalled", mShows, shows, 0x1004, mShowManager, 0x1004, {0, 'G', 0}, {}},
        {"archive progress", mShows, shows, 0x1007, mShowManager, 0x1007, {5}, {}},
        {"restore progress", mShows, shows, 0x1008, mShowManager, 0x1008, {5}, {}},
        {"show loaded", mImport, import, cSceneImportManagerClient::kLoadShowResult, mImportManager, 0x1000, {0}, {}},
        {"scene imported", mImport, import, cSceneImportManagerClient::kImportSceneResult, mImportManager, 0x1001,
         {0}, {}},
        {"first header", mImport, import, 0x1002, mImportManager, 0x1002, HeaderBytes("Intro"), header(0)},
        {"last header", mImport, import, 0x1002 + 499, mImportManager, 0x1002 + 499, HeaderBytes("Encore"),
         header(499)},
        {"user library added", mLibraries, libraries, 0x1002, mLibraryManager, 0x1002,
         LibraryBytes("Kick", LIBRARY_LOCATION_USER), {}},
        {"user library renamed", mLibraries, libraries, 0x1003, mLibraryManager, 0x1003,
         RenameBytes("Kick", "Moved", LIBRARY_LOCATION_USER), {}},
        {"user library deleted", mLibraries, libraries, 0x1001, mLibraryManager, 0x1001,
         LibraryBytes("Moved", LIBRARY_LOCATION_USER), {}},
        {"user libraries cleared", mLibraries, libraries, 0x1000, mLibraryManager, 0x1000, {}, {}},
        {"drive library added", mLibraries, libraries, 0x1007, mLibraryManager, 0x1007,
         LibraryBytes("Snare", LIBRARY_LOCATION_USB), {}},
        {"drive library renamed", mLibraries, libraries, 0x1008, mLibraryManager, 0x1008,
         RenameBytes("Snare", "Moved", LIBRARY_LOCATION_USB), {}},
        {"drive library deleted", mLibraries, libraries, 0x1006, mLibraryManager, 0x1006,
         LibraryBytes("Moved", LIBRARY_LOCATION_USB), {}},
        {"drive libraries cleared", mLibraries, libraries, 0x1005, mLibraryManager, 0x1005, {}, {}},
        {"first quick name", mNames, names, 0x1000, mNameManager, 0x1000, {'V', 'o', 'x', 0}, {}},
        {"last quick name", mNames, names, 0x1000 + 14, mNameManager, 0x1000 + 14, {'G', 't', 'r', 0}, {}},
    };
    for (const sFollowed& row : followed) {
        SCOPED_TRACE(row.mName);
        const cSignalCounter signals(row.mClient);
        const std::string held = row.mHeld ? row.mHeld() : std::string();
        const auto unchanged = [&] { return signals.Count() == 0 && (!row.mHeld || row.mHeld() == held); };
        ExpectTakenOnlyFromSource(mSystem, row.mObject, row.mMethod, row.mPayload, row.mManager, mStranger, unchanged,
                                  [&] {
                                      row.mManager.Publish(row.mManagerParameter, MessageWithPayload(row.mPayload));
                                      mSystem.DeliverAll();
                                  });
    }
    EXPECT_TRUE(mStranger.mReceived.empty()) << "a refusal is not answered";
}

} // namespace
