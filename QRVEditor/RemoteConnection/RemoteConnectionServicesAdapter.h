#pragma once

#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionServices.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class cReconfigurationShow;
class cRemoteUserLoginManager;
class cSceneManager;
class cSceneManagerIntermediate;
class cShowManagerClient;
class cUIUserProfileManager;

// The connection's steps as the running program carries them out: the links of the option cards,
// the user profiles and the two configurations, and the parameter links of one connection, over
// what the program's pass of the moment supplies (its rack and surface, its offline set-up and its
// restart). Main thread only; the objects it makes are the manager's.
class cRemoteConnectionServicesAdapter : public cRemoteConnectionServices
{
public:
    // The local scene managers bound to the live ones: the rack's, and the surface's and its
    // scene front end (whose cue files follow the live surface's) for a connection to a surface
    // and its rack.
    struct sSceneManagers
    {
        cSceneManager* mRack = nullptr;
        cSceneManager* mSurface = nullptr;
        cSceneManagerIntermediate* mSurfaceIntermediate = nullptr;
    };

    // What the program's current pass supplies; each is asked at the step that needs it, so no
    // pass's objects are kept beyond its life. An empty member leaves its step to its limit, or
    // refuses it where it would change something (a set-up that cannot be written is refused).
    struct sProgramSides
    {
        cRemoteParameterLinkManager::tEditorLocalSidesProvider mLocalSides;
        std::function<sSceneManagers()> mSceneManagers;
        // The offline set-up page's model, made as a Qt child of the parent given; the two below
        // read and write the set-up through the model they are given.
        std::function<QObject*(QObject& parent)> mMakeOfflineSystemManager;
        std::function<void(QObject* offline, eUnitType& rack, eUnitType& surface, QList<UBYTE>& cardIds)>
            mReadOfflineSetup;
        // Checks the set-up like the offline set-up page, then writes it and asks for the restart.
        std::function<bool(QObject* offline, eUnitType rack, eUnitType surface, const QList<UBYTE>& cardIds)>
            mWriteOfflineSetupAndRestart;
        // The touch screen's client of the surface's "Show File Manager", which stores, recalls
        // and deletes the show that carries the settings across a reconfiguration's restart.
        std::function<cShowManagerClient*()> mShowManagerClient;
        // The show-complete message of the local surface's show file manager.
        std::function<void(bool localIsMaster)> mSendShowComplete;
        // The live and local busy state once linked, and entering it.
        std::function<bool(bool localIsMaster)> mIsSystemBusy;
        std::function<void()> mEnterSystemBusy;
        // The user interface's busy client, which tells when the linked busy state has arrived.
        std::function<QObject*()> mSystemBusyReporter;
        // The touch screen's user profiles, whose administrator password the connection keeps.
        std::function<cUIUserProfileManager*()> mUserProfileManager;
        // Gives the hardware statuses that mirrored the live rack's and that the editor's own
        // rack owns (its clock's lock) back their offline values.
        std::function<void()> mRestoreHardwareStatuses;
    };

    explicit cRemoteConnectionServicesAdapter(sProgramSides sides);
    ~cRemoteConnectionServicesAdapter() override;

    cRemoteConnectionServicesAdapter(const cRemoteConnectionServicesAdapter&) = delete;
    cRemoteConnectionServicesAdapter& operator=(const cRemoteConnectionServicesAdapter&) = delete;

    std::unique_ptr<cRemoteOptionCardManager> MakeOptionCardManager(bool acceptFirstReport) override;
    void ReadOptionCards(cRemoteOptionCardManager& cards, const QList<std::string>& prefixes) override;

    QObject* MakeOfflineSystemManager(QObject& parent) override;
    void ReadOfflineSetup(QObject* offline, eUnitType& rack, eUnitType& surface, QList<UBYTE>& cardIds) override;
    bool WriteOfflineSetupAndRestart(QObject* offline, eUnitType rack, eUnitType surface,
                                     const QList<UBYTE>& cardIds) override;
    // Through the pass's show client; each reports failure when there is none or the show file
    // manager refuses or fails, so that a reconfiguration stops, with its reason, before any
    // setting is rewritten (or, after the restart, before it goes on). The manager's step limit
    // bounds the wait for an answer.
    void StoreReconfigurationShow(cRemoteConnectionManager& manager) override;
    void RecallReconfigurationShow(cRemoteConnectionManager& manager) override;
    void DeleteReconfigurationShow(cRemoteConnectionManager& manager) override;

    std::unique_ptr<cRemoteUserLoginManager> MakeUserLoginManager() override;
    void ReadUserProfiles(cRemoteUserLoginManager& users, const std::string& rackPrefix) override;

    void LinkSystemBusy(const std::string& rackPrefix) override;
    bool IsSystemBusy(bool localIsMaster) const override;
    void EnterSystemBusy() override;
    QObject* SystemBusyReporter() const override;

    void BindSceneManagers(const std::string& surfacePrefix, const std::string& rackPrefix,
                           bool localIsMaster) override;
    int ScenesRemainingToSync() const override;
    void UnbindSceneManagers() override;

    std::unique_ptr<cMixerConfigurationRemoteConnection> MakeMixerConfigurationConnection() override;
    std::unique_ptr<cInputConfigurationRemoteConnection> MakeInputConfigurationConnection() override;
    void SyncMixerConfiguration(cMixerConfigurationRemoteConnection& configuration, const std::string& rackHost,
                                bool localIsMaster) override;
    void SyncInputConfiguration(cInputConfigurationRemoteConnection& configuration, const std::string& rackHost,
                                bool localIsMaster) override;

    std::unique_ptr<cRemoteParameterLinkManager> MakeParameterLinkManager(cRemoteOptionCardManager* cards) override;
    void CreateParameterLinks(cRemoteParameterLinkManager& links, const std::string& rackPrefix,
                              const std::string& surfacePrefix, bool localIsMaster, bool suppressLocalSurface) override;
    void SendShowComplete(bool localIsMaster) override;

    void KeepLocalAdministratorPassword() override;
    void RestoreLocalAdministratorPassword() override;
    void LogUserIn(UWORD user) override;
    void RestoreLocalHardwareStatuses() override;

    void EndConnection() override;

private:
    sSceneManagers BoundSceneManagers() const;
    cShowManagerClient* ShowManagerClient() const;

    sProgramSides mSides;
    // Links to the live hardware statuses were asked for since the last restore.
    bool mHardwareStatusesLinked = false;
    std::unique_ptr<cReconfigurationShow> mReconfigurationShow;
    std::optional<ULONG> mKeptAdministratorPassword;
    bool mScenesBound = false;
    bool mIntermediateBound = false;
    bool mSurfaceScenesBound = false;
};
