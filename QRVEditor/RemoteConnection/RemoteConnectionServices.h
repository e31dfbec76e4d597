#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "QRVEditor/RemoteConnection/ConfigurationRemoteConnection.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QRVEditor/RemoteConnection/RemoteOptionCardManager.h"
#include "QRVEditor/RemoteConnection/RemoteUserLoginManager.h"

#include <QList>
#include <QString>

#include <memory>
#include <string>

class QObject;
class cRemoteConnectionManager;

// What the connection's later steps need of the objects that read the live system's option
// cards, users and configurations, of the parameter links, of the editor's offline set-up and
// of its show store. Each step calls in and waits for the matching signal of the manager, which
// the service emits when its work is done (OptionCardsReceivedSignal(), ShowStoredSignal(),
// AllUserProfilesReceivedSignal(), ...).
class cRemoteConnectionServices
{
public:
    virtual ~cRemoteConnectionServices() = default;

    // The object that reads the live option cards (a rack alone completes on its first report),
    // for the manager to own through the connection; null when no cards can be read.
    virtual std::unique_ptr<cRemoteOptionCardManager> MakeOptionCardManager(bool acceptFirstReport) = 0;
    // Links the live cards from each "<host>/" prefix to that object, which then reports through
    // its own signal.
    virtual void ReadOptionCards(cRemoteOptionCardManager& cards, const QList<std::string>& prefixes) = 0;

    // The model of the editor's offline set-up (in the program the offline page's own), made at the
    // set-up check as a Qt child of parent, which releases it later; null where there is none.
    virtual QObject* MakeOfflineSystemManager(QObject& parent) = 0;
    // The editor's offline set-up, and writing the live one for the restart, through that model.
    // False when the set-up was refused (unknown types or cards): nothing is written then.
    virtual void ReadOfflineSetup(QObject* offline, eUnitType& rack, eUnitType& surface, QList<UBYTE>& cardIds) = 0;
    virtual bool WriteOfflineSetupAndRestart(QObject* offline, eUnitType rack, eUnitType surface,
                                             const QList<UBYTE>& cardIds) = 0;
    // The show that carries the editor's settings across the restart; each reports whether it
    // succeeded through the manager's ShowStoredSlot, ShowRecalledSlot, ShowDeletedSlot.
    virtual void StoreReconfigurationShow(cRemoteConnectionManager& manager) = 0;
    virtual void RecallReconfigurationShow(cRemoteConnectionManager& manager) = 0;
    virtual void DeleteReconfigurationShow(cRemoteConnectionManager& manager) = 0;

    // The object that reads the live rack's user profiles, for the manager to own from the
    // user-profile step to the end of the password step; null when no profiles can be read.
    virtual std::unique_ptr<cRemoteUserLoginManager> MakeUserLoginManager() = 0;
    // Links the live rack's profiles (rack prefix: host and "/") to that object, which then
    // reports through its own signals.
    virtual void ReadUserProfiles(cRemoteUserLoginManager& users, const std::string& rackPrefix) = 0;

    // Links the busy state with the live rack (cRemoteConnectionManager::QueueSystemBusyLinks).
    virtual void LinkSystemBusy(const std::string& rackPrefix) = 0;
    // Whether the live system or the editor is still busy once linked: reported busy, or, when
    // pushing, the show recall handshake with the live system not yet done, or, when pulling, a
    // show recall under way there. And entering the busy state.
    virtual bool IsSystemBusy(bool localIsMaster) const = 0;
    virtual void EnterSystemBusy() = 0;
    // The user interface's busy client, whose ManualEnterBusy() tells that the linked busy state
    // has arrived; null when nothing tells it (the checks then start once the links are made).
    virtual QObject* SystemBusyReporter() const { return nullptr; }

    // Binds the local scene managers to the live ones (an empty surface prefix for a rack alone),
    // which queues every scene for synchronisation; the count still to synchronise.
    virtual void BindSceneManagers(const std::string& surfacePrefix, const std::string& rackPrefix,
                                   bool localIsMaster) = 0;
    virtual int ScenesRemainingToSync() const = 0;
    virtual void UnbindSceneManagers() = 0;

    // The objects that keep the mixer and the input configuration in step with the live rack's,
    // for the manager to own through the connection; null when none can be kept.
    virtual std::unique_ptr<cMixerConfigurationRemoteConnection> MakeMixerConfigurationConnection() = 0;
    virtual std::unique_ptr<cInputConfigurationRemoteConnection> MakeInputConfigurationConnection() = 0;
    // Links one to the live rack (its host name, without "/"); it reports the initial
    // synchronisation through its own signal.
    virtual void SyncMixerConfiguration(cMixerConfigurationRemoteConnection& configuration,
                                        const std::string& rackHost, bool localIsMaster) = 0;
    virtual void SyncInputConfiguration(cInputConfigurationRemoteConnection& configuration,
                                        const std::string& rackHost, bool localIsMaster) = 0;

    // The object that makes the connection's parameter links, for the manager to own from its
    // linking step to the next connection's; its option card links read the cards given (none:
    // no live cards known). Null when no links can be made.
    virtual std::unique_ptr<cRemoteParameterLinkManager> MakeParameterLinkManager(cRemoteOptionCardManager* cards) = 0;
    // Queues every link of the system but the metering with the builder, through that object.
    virtual void CreateParameterLinks(cRemoteParameterLinkManager& links, const std::string& rackPrefix,
                                      const std::string& surfacePrefix, bool localIsMaster,
                                      bool suppressLocalSurface) = 0;
    // Tells the objects linked to the show file manager that the show operation of the
    // connection has completed: "Orvex Vantor" when pushing, the show last recalled when pulling.
    virtual void SendShowComplete(bool localIsMaster) = 0;

    // The editor's own administrator (user 0) password: kept as an attempt starts, before the
    // live profiles can replace it, and given back once unconnected again, so that the editor
    // neither keeps the live system's password nor is left without one it had. Without a kept
    // value (the program's start) nothing changes; services without profiles keep nothing.
    virtual void KeepLocalAdministratorPassword() {}
    virtual void RestoreLocalAdministratorPassword() {}
    // Logs the user in on the editor with the stored password value of its profile, which by the
    // login step holds the live system's; user 0 after a disconnection.
    virtual void LogUserIn(UWORD /*user*/) {}

    // At the end of the clean-up, once no live unit is connected: the local hardware statuses
    // that mirrored the live rack's and that the editor's own rack owns go back to what it gives
    // them, so that the offline editor shows no live rack's problem as its own. Only after a
    // connection that linked them; settings the connection synchronised stay as they are.
    virtual void RestoreLocalHardwareStatuses() {}

    // Ends what the services keep of the connection (the objects they made for the manager are
    // the manager's to delete).
    virtual void EndConnection() = 0;
};
