#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>

#include <atomic>
#include <string>

class cConfigurationDependentLinks;

// Keeps one configuration of the local rack in step with the live rack's: it links the
// configuration parameter of both racks' "RK Box Identification" to each other (the live one
// the source unless the editor is master) and listens to the local object. The first value the
// local object passes on completes the initial synchronisation; every later one is a change,
// after which the dependent links are made again on the main thread. Values are not compared:
// the local object passes on every value it is given, so arrival is the test.
class cConfigurationRemoteConnection : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kIdentificationName = "RK Box Identification";
    static constexpr UWORD kListeningParameter = PARAMETER_BASE;

    ~cConfigurationRemoteConnection() override;

    // remoteHost is the live rack's host name, without "/". Makes both links; with the editor as
    // master the initial synchronisation is complete at once, as there is nothing to wait for.
    void SetRemoteHost(const std::string& remoteHost, bool localIsMaster);
    void CreateAssignments();

    // Not owned; null until the connection has links to keep (a change before then is ignored,
    // the links are made later for the configuration as it then is).
    void SetDependentLinks(cConfigurationDependentLinks* links) { mDependentLinks = links; }

    bool IsInitialSyncDone() const { return mInitialSyncDone.load(); }
    const std::string& GetRemoteHost() const { return mRemoteHost; }

    void EntrypointMessage(cKVNetMessage& message) override;

protected:
    // configurationParameter: the parameter of "RK Box Identification" kept in step;
    // messageLength: the length of the value it carries.
    cConfigurationRemoteConnection(const char* name, UWORD configurationParameter);

    // The step a value from the local object takes.
    void ConfigurationReceived();
    cConfigurationDependentLinks* DependentLinks() const { return mDependentLinks; }

    virtual void EmitInitialSynchronised() = 0;
    virtual void EmitChanged() = 0;

private:
    const UWORD mConfigurationParameter;
    std::string mRemoteHost;
    bool mLocalIsMaster = false;
    std::atomic<bool> mInitialSyncDone{false};
    cConfigurationDependentLinks* mDependentLinks = nullptr;
};

// The mixer configuration: numbers and widths of groups, auxes, FX sends, matrices and the main
// mode.
class cMixerConfigurationRemoteConnection : public cConfigurationRemoteConnection
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Mixer Configuration Remote Connection";
    static constexpr UWORD kConfigurationParameter = PARAMETER_BASE + 2;

    cMixerConfigurationRemoteConnection();
    ~cMixerConfigurationRemoteConnection() override;

    void MixerConfigurationReceived() { ConfigurationReceived(); }

Q_SIGNALS:
    void InitialMixerConfigurationSynchronised();
    void MixerConfigurationChanged();

public Q_SLOTS:
    void MixerConfigurationChangedSlot();

protected:
    void EmitInitialSynchronised() override { Q_EMIT InitialMixerConfigurationSynchronised(); }
    void EmitChanged() override { Q_EMIT MixerConfigurationChanged(); }
};

// The input configuration: the stereo pairing of the inputs.
class cInputConfigurationRemoteConnection : public cConfigurationRemoteConnection
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Input Configuration Remote Connection";
    static constexpr UWORD kConfigurationParameter = PARAMETER_BASE + 3;

    cInputConfigurationRemoteConnection();
    ~cInputConfigurationRemoteConnection() override;

    void LocalInputConfigurationReceived() { ConfigurationReceived(); }

Q_SIGNALS:
    void InitialInputConfigurationSynchronised();
    void InputConfigurationChanged();

public Q_SLOTS:
    void InputConfigurationChangedSlot();

protected:
    void EmitInitialSynchronised() override { Q_EMIT InitialInputConfigurationSynchronised(); }
    void EmitChanged() override { Q_EMIT InputConfigurationChanged(); }
};
