#pragma once

#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionServices.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/NetworkSettings.h"
#include "QRVCommon/Surface/Discovery/DiscoveryObjectBase.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QAbstractState>
#include <QPointer>
#include <QStateMachine>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

using M = cRemoteConnectionManager;

// Stands in for the user interface's busy client: says when the linked busy state has arrived.
class cFakeBusyReporter : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void ManualEnterBusy();
};

// A live system that answers every step at once, as a test sets it up.
class cFakeServices : public cRemoteConnectionServices
{
public:
    std::unique_ptr<cRemoteOptionCardManager> MakeOptionCardManager(bool acceptFirstReport) override
    {
        mAcceptFirstReport = acceptFirstReport;
        return std::make_unique<cRemoteOptionCardManager>(acceptFirstReport);
    }
    // The live cards arrive in one report: the rack's three slots for a rack alone, all five else.
    void ReadOptionCards(cRemoteOptionCardManager& cards, const QList<std::string>& prefixes) override
    {
        mOptionCardPrefixes = prefixes;
        if (!mAnswerOptionCards)
            return;
        const int slots = mAcceptFirstReport ? 3 : cRemoteOptionCardManager::kNumberOfSlots;
        std::vector<UBYTE> report{UBYTE(slots)};
        for (int slot = 0; slot < slots; ++slot)
            report.insert(report.end(), {UBYTE(slot), mLiveCards.value(slot)});
        cKVNetMessage message(UWORD(report.size()));
        message.SetDataBufferBytes(report.data(), int(report.size()), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = cards.GetHandle();
        message.mMethod = cRemoteOptionCardManager::kOptionCardsParameter;
        SyscallSendMessage(message);
    }
    QObject* MakeOfflineSystemManager(QObject& parent) override
    {
        mOffline = new QObject(&parent);
        return mOffline;
    }
    void ReadOfflineSetup(QObject*, eUnitType& rack, eUnitType& surface, QList<UBYTE>& cardIds) override
    {
        rack = mOfflineRack;
        surface = mOfflineSurface;
        cardIds = mOfflineCards;
    }
    bool WriteOfflineSetupAndRestart(QObject* offline, eUnitType rack, eUnitType surface,
                                     const QList<UBYTE>& cardIds) override
    {
        ++mSetupsWritten;
        mWrittenThroughModel = offline != nullptr && offline == mOffline;
        if (!mAcceptSetup)
            return false;
        mOfflineRack = rack;
        mOfflineSurface = surface;
        mOfflineCards = cardIds;
        return true;
    }
    void StoreReconfigurationShow(cRemoteConnectionManager& manager) override
    {
        ++mShowsStored;
        const bool ok = mStoreSucceeds;
        QTimer::singleShot(0, &manager, [&manager, ok] { manager.ShowStoredSlot(ok); });
    }
    void RecallReconfigurationShow(cRemoteConnectionManager& manager) override
    {
        QTimer::singleShot(0, &manager, [&manager] { manager.ShowRecalledSlot(true); });
    }
    void DeleteReconfigurationShow(cRemoteConnectionManager& manager) override
    {
        ++mShowsDeleted;
        const bool ok = mDeleteSucceeds;
        QTimer::singleShot(0, &manager, [&manager, ok] { manager.ShowDeletedSlot(ok); });
    }
    std::unique_ptr<cRemoteUserLoginManager> MakeUserLoginManager() override
    {
        auto users = std::make_unique<cRemoteUserLoginManager>();
        mUsers = users.get();
        return users;
    }
    // The live rack's ten profiles arrive as the test set them.
    void ReadUserProfiles(cRemoteUserLoginManager& users, const std::string& rackPrefix) override
    {
        mProfilePrefix = rackPrefix;
        for (UWORD user = 0; user < cRemoteUserLoginManager::kNumberOfUsers; ++user) {
            const cUserProfile& profile = mLiveProfiles[user];
            cKVNetMessage message(profile.GetKVNetMessageLength());
            profile.PackKVNetMessage(message, 0);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = users.GetHandle();
            message.mMethod = UWORD(PARAMETER_BASE + user);
            SyscallSendMessage(message);
        }
    }
    void LinkSystemBusy(const std::string& rackPrefix) override { mBusyPrefix = rackPrefix; }
    bool IsSystemBusy(bool) const override { return mBusyPolls-- > 0; }
    void EnterSystemBusy() override { mEnteredBusy = true; }
    QObject* SystemBusyReporter() const override { return mBusyReporter; }
    void BindSceneManagers(const std::string& surfacePrefix, const std::string& rackPrefix, bool) override
    {
        mScenesRemaining = surfacePrefix.empty() ? 500 : 1000;
        mFirstScenesRemaining = mScenesRemaining;
        mSceneRackPrefix = rackPrefix;
    }
    int ScenesRemainingToSync() const override
    {
        mScenesRemaining = std::max(0, mScenesRemaining - 250);
        return mScenesRemaining;
    }
    void UnbindSceneManagers() override {}
    std::unique_ptr<cMixerConfigurationRemoteConnection> MakeMixerConfigurationConnection() override
    {
        return std::make_unique<cMixerConfigurationRemoteConnection>();
    }
    std::unique_ptr<cInputConfigurationRemoteConnection> MakeInputConfigurationConnection() override
    {
        return std::make_unique<cInputConfigurationRemoteConnection>();
    }
    void SyncMixerConfiguration(cMixerConfigurationRemoteConnection& configuration, const std::string& rackHost,
                                bool) override
    {
        if (mMixerLinksToRack) {
            // Links to the rack's configuration that no one answers: the step waits for them.
            sParameterLinkingCommand command;
            command.SetSourcePath((rackHost + "/Mixer Configuration").c_str());
            command.SetDestinationPath("Editor Mixer Configuration");
            command.mSourceParam = PARAMETER_BASE;
            command.mDestParam = PARAMETER_BASE;
            gSystemBuilder->AddLinkCommandToList(command, false);
            return;
        }
        QTimer::singleShot(0, &configuration,
                           [&configuration] { Q_EMIT configuration.InitialMixerConfigurationSynchronised(); });
    }
    void SyncInputConfiguration(cInputConfigurationRemoteConnection& configuration, const std::string&, bool) override
    {
        QTimer::singleShot(0, &configuration,
                           [&configuration] { Q_EMIT configuration.InitialInputConfigurationSynchronised(); });
    }
    // A real link manager whose requests are recorded instead of sent, and whose asks for the
    // editor's local sides count the re-enablings (nothing else here asks for them).
    std::unique_ptr<cRemoteParameterLinkManager> MakeParameterLinkManager(cRemoteOptionCardManager* cards) override
    {
        ++mLinkManagersMade;
        auto links = std::make_unique<cRemoteParameterLinkManager>(cards, [this] {
            ++mLocalLinksReEnabled;
            return cRemoteParameterLinkManager::sEditorLocalSides();
        });
        links->SetLinkRequestRecorder([this](const sParameterLinkingCommand&, bool) { ++mMeteringLinks; });
        return links;
    }
    void CreateParameterLinks(cRemoteParameterLinkManager&, const std::string& rackPrefix,
                              const std::string& surfacePrefix, bool, bool) override
    {
        mLinkPrefixes = {rackPrefix, surfacePrefix};
        for (int link = 0; link < mUnanswerableLinks; ++link) {
            // A live object that never answers.
            sParameterLinkingCommand command;
            command.SetSourcePath("Editor Fader");
            command.SetDestinationPath((rackPrefix + "Input Mixer").c_str());
            command.mSourceParam = PARAMETER_BASE;
            command.mDestParam = PARAMETER_BASE;
            gSystemBuilder->AddLinkCommandToList(command, false);
        }
    }
    void SendShowComplete(bool namedAsEditor) override
    {
        ++mShowCompletes;
        mShowCompleteNamedAsEditor = namedAsEditor;
    }
    void LogUserIn(UWORD user) override { mLoggedInUsers.push_back(user); }
    void EndConnection() override {}

    bool mAnswerOptionCards = true;
    QList<std::string> mOptionCardPrefixes;
    bool mAcceptFirstReport = false;
    QList<UBYTE> mLiveCards{0, 0, 0, 0, 0};
    eUnitType mOfflineRack = UNIT_TYPE_NONE;
    eUnitType mOfflineSurface = UNIT_TYPE_VARO_A;
    QList<UBYTE> mOfflineCards{0, 0, 0, 0, 0};
    bool mAcceptSetup = true;
    // The last offline set-up model made, until it is released.
    QPointer<QObject> mOffline;
    bool mWrittenThroughModel = false;
    bool mStoreSucceeds = true;
    int mSetupsWritten = 0;
    int mShowsStored = 0;
    int mShowsDeleted = 0;
    bool mDeleteSucceeds = true;
    std::string mProfilePrefix;
    // Disabled and without a password unless a test says otherwise.
    std::array<cUserProfile, cRemoteUserLoginManager::kNumberOfUsers> mLiveProfiles = [] {
        std::array<cUserProfile, cRemoteUserLoginManager::kNumberOfUsers> profiles;
        for (cUserProfile& profile : profiles)
            profile.SetPasswordValue(cRemoteUserLoginManager::BlankPasswordValue());
        return profiles;
    }();
    // The last user login manager made, until its owner deletes it.
    QPointer<cRemoteUserLoginManager> mUsers;
    std::string mBusyPrefix;
    mutable int mBusyPolls = 0;
    bool mEnteredBusy = false;
    QObject* mBusyReporter = nullptr;
    mutable int mScenesRemaining = 0;
    int mFirstScenesRemaining = 0;
    std::string mSceneRackPrefix;
    std::vector<std::string> mLinkPrefixes;
    int mUnanswerableLinks = 0;
    bool mMixerLinksToRack = false;
    int mLinkManagersMade = 0;
    // The link manager's requests (the metering alone: the links above bypass it).
    int mMeteringLinks = 0;
    int mShowCompletes = 0;
    bool mShowCompleteNamedAsEditor = false;
    int mLocalLinksReEnabled = 0;
    std::vector<UWORD> mLoggedInUsers;
};

// What a live unit tells its discovery object before the enquiry completes.
inline void AnswerAsLiveUnit(const char* discoveryObjectName, const char* unitName, UBYTE bootStatus = 0)
{
    cMessagesPollLocker lock;
    auto* unit = dynamic_cast<cDiscoveryObjectBase*>(gRegistryRouter.Load()->FindObjectByName(discoveryObjectName));
    ASSERT_NE(unit, nullptr) << discoveryObjectName;
    cKVNetMessage name(16);
    UBYTE bytes[16] = {};
    std::strncpy(reinterpret_cast<char*>(bytes), unitName, sizeof(bytes));
    name.SetDataBufferBytes(bytes, 16, 0);
    unit->StoreUnitName(name);
    cKVNetMessage network(sNetworkSettings::kMessageLength);
    sNetworkSettings(false, "10.0.0.7", "255.255.255.0", "10.0.0.1").Pack(network, 0);
    unit->StoreNetworkSettings(network);
    cKVNetMessage boot(1);
    boot.SetDataBufferUBYTE(bootStatus, 0);
    unit->StoreBootStatus(boot);
}

class RemoteConnectionStateMachine : public ::testing::Test
{
protected:
    RemoteConnectionStateMachine()
    {
        mManager.SetServices(&mServices);
        for (QObject* state : mManager.GetStateMachine()->findChildren<QAbstractState*>())
            QObject::connect(static_cast<QAbstractState*>(state), &QAbstractState::entered, &mManager,
                             [this, state] { mEntered.push_back(state->objectName().toStdString()); });
        QObject::connect(&mManager, &M::ConnectionStateChanged, &mManager,
                         [this] { mConnectionStates.push_back(mManager.GetConnectionState()); });
        EXPECT_TRUE(RunUntilState("Unconnected"));
        mEntered.clear();
        mConnectionStates.clear();
    }

    bool RunUntilState(const char* state, int timeoutMs = 5000)
    {
        return mSystem.RunUntil([&] { return mManager.GetCurrentStateName() == QLatin1String(state); }, timeoutMs);
    }
    bool Entered(const char* state) const
    {
        return std::find(mEntered.begin(), mEntered.end(), state) != mEntered.end();
    }
    // A rack alone that answers its enquiry, up to the state given.
    void ConnectRackAlone(const char* until)
    {
        mManager.ConnectToUnit("Stage Rack", "10.0.0.7", false, M::CT_STAGEBOX_ONLY);
        ASSERT_TRUE(RunUntilState("ConnectoToStageBoxOnly"));
        AnswerAsLiveUnit(M::kRemoteStageBoxDiscoveryName, "Stage Rack");
        mManager.StageBoxInitialEnquiryComplete();
        ASSERT_TRUE(RunUntilState(until)) << "in " << mManager.GetCurrentStateName().toStdString();
    }

    cKVNetTestSystem mSystem;
    cFakeServices mServices;
    cRemoteConnectionManager mManager;
    std::vector<std::string> mEntered;
    std::vector<int> mConnectionStates;
};
