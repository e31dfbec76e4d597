#include "QRVEditor/RemoteConnection/ConfigurationRemoteConnection.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVEditor/RemoteConnection/ConfigurationDependentLinks.h"
#include "QRVEditor/RemoteConnection/RemoteLinkRequest.h"

cConfigurationRemoteConnection::cConfigurationRemoteConnection(const char* name, UWORD configurationParameter)
    : cNetObject(name, 1, false, false)
    , mConfigurationParameter(configurationParameter)
{
}

cConfigurationRemoteConnection::~cConfigurationRemoteConnection()
{
    Unregister();
}

void cConfigurationRemoteConnection::SetRemoteHost(const std::string& remoteHost, bool localIsMaster)
{
    mRemoteHost = remoteHost;
    mLocalIsMaster = localIsMaster;
    CreateAssignments();
}

void cConfigurationRemoteConnection::CreateAssignments()
{
    const std::string localName = kIdentificationName;
    const std::string remoteName = mRemoteHost + "/" + kIdentificationName;

    // The listening link first, so it exists before the synchronising link delivers the first
    // value.
    sParameterLinkingCommand listening;
    if (!SetRemoteLinkPaths(listening, localName, GetName()))
        return;
    listening.mSourceParam = mConfigurationParameter;
    listening.mDestParam = kListeningParameter;

    sParameterLinkingCommand synchronising;
    const bool paths = mLocalIsMaster ? SetRemoteLinkPaths(synchronising, localName, remoteName)
                                      : SetRemoteLinkPaths(synchronising, remoteName, localName);
    if (!paths)
        return;
    synchronising.mSourceParam = mConfigurationParameter;
    synchronising.mDestParam = mConfigurationParameter;
    synchronising.mSync = 255;

    QueueRemoteLink(listening, false);
    QueueRemoteLink(synchronising, true);

    if (mLocalIsMaster && !mInitialSyncDone.exchange(true))
        EmitInitialSynchronised();
}

void cConfigurationRemoteConnection::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kListeningParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Only that a value came counts; its content is the identification object's to read.
    ConfigurationReceived();
}

void cConfigurationRemoteConnection::ConfigurationReceived()
{
    if (!mInitialSyncDone.exchange(true))
        EmitInitialSynchronised();
    else
        EmitChanged();
}

cMixerConfigurationRemoteConnection::cMixerConfigurationRemoteConnection()
    : cConfigurationRemoteConnection(kObjectName, kConfigurationParameter)
{
    connect(this, &cMixerConfigurationRemoteConnection::MixerConfigurationChanged, this,
            &cMixerConfigurationRemoteConnection::MixerConfigurationChangedSlot, Qt::QueuedConnection);
}

// Out of the registry before the signals it emits are gone.
cMixerConfigurationRemoteConnection::~cMixerConfigurationRemoteConnection()
{
    Unregister();
}

void cMixerConfigurationRemoteConnection::MixerConfigurationChangedSlot()
{
    if (cConfigurationDependentLinks* links = DependentLinks()) {
        links->RemoveMixerConfigDependentAssignments();
        links->CreateMixerConfigDependentAssignments();
    }
}

cInputConfigurationRemoteConnection::cInputConfigurationRemoteConnection()
    : cConfigurationRemoteConnection(kObjectName, kConfigurationParameter)
{
    connect(this, &cInputConfigurationRemoteConnection::InputConfigurationChanged, this,
            &cInputConfigurationRemoteConnection::InputConfigurationChangedSlot, Qt::QueuedConnection);
}

// Out of the registry before the signals it emits are gone.
cInputConfigurationRemoteConnection::~cInputConfigurationRemoteConnection()
{
    Unregister();
}

void cInputConfigurationRemoteConnection::InputConfigurationChangedSlot()
{
    if (cConfigurationDependentLinks* links = DependentLinks()) {
        links->RemoveInputConfigDependentAssignments();
        links->CreateInputConfigDependentAssignments();
    }
}

#include "moc_ConfigurationRemoteConnection.cpp"
