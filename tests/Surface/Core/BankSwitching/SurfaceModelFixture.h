#pragma once

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "tests/Surface/Core/BankSwitching/RackStandIns.h"
#include "tests/Surface/SurfaceTestApplication.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class cChannelStripControl;
class cSurfaceChannels;
class cUserProfileManager;

// Four mono and two stereo groups, four mono and two stereo FX sends, six mono and three stereo
// auxes, stereo mains, two mono and one stereo matrix, two PAFL buses.
sMixerConfigurationSettings SurfaceModelMixerConfiguration();

// The surface root of one surface type, built on a storage file of its own, with the rack's
// discovery holding the configurations given, the rack's objects stood in and the rack's own user
// profiles, after the initial enquiry, with the administrator logged in. Its fader banks, manager and strips are the real
// ones; the test drives them through their parameters.
class cSurfaceModel
{
public:
    explicit cSurfaceModel(eUnitType type, const sMixerConfigurationSettings& mixer = SurfaceModelMixerConfiguration(),
                           const sInputConfigurationSettings& inputs = sInputConfigurationSettings());
    ~cSurfaceModel();

    cSurfaceModel(const cSurfaceModel&) = delete;
    cSurfaceModel& operator=(const cSurfaceModel&) = delete;

    // Builds the surface root again on the same storage, as a restart does.
    void Restart();
    // The same with the storage file's bytes changed while the surface is down.
    void RestartWithStorage(const std::function<void(QByteArray&)>& change);
    // The rack reports a new configuration and the surface root passes it on.
    void ChangeMixerConfiguration(const sMixerConfigurationSettings& mixer);
    void ChangeInputConfiguration(const sInputConfigurationSettings& inputs);
    void Deliver();
    void Tick(int count = 1);

    cSurface& Surface() const { return *mSurface; }
    cBankSwitcherManager& Manager() const { return *mSurface->GetBankSwitcherManager(); }
    cBankSwitcher& Bank(eBank bank) const { return *Manager().GetBankSwitcher(bank); }
    cSurfaceChannels& Channels() const { return *Manager().GetSurfaceChannels(); }
    cChannelStripControl* Strip(eChannelStripType type, UBYTE number) const;
    cRecordingNetObject& Rack(const std::string& name) const { return mRack->Object(name); }
    cNetObject& Named(const char* name) const;

    // Posts a payload to a parameter of a named or given object and delivers everything.
    void Post(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload);
    void Post(const char* name, UWORD method, const std::vector<UBYTE>& payload) { Post(Named(name), method, payload); }
    // A client on the parameters of an object: what they send from now on.
    cRecordingNetObject& Listen(const cNetObject& object, std::initializer_list<UWORD> methods);
    // The payloads the client received on a method (the method of the object listened to).
    std::vector<std::vector<UBYTE>> Heard(const cRecordingNetObject& client, UWORD method) const;
    std::vector<UBYTE> LastHeard(const cRecordingNetObject& client, UWORD method) const;
    void ClearHeard();

    cKVNetTestSystem& System() { return mSystem; }

private:
    void StoreConfigurations();
    void Build();

    cKVNetTestSystem mSystem;
    QTemporaryDir mSettingsFolder;
    cTemporaryStorageFile mStorage;
    QTemporaryDir mDataFolder;
    std::unique_ptr<cRackStandIns> mRack;
    std::unique_ptr<cUserProfileManager> mUserProfiles;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
    cSurfaceTestApplication mApplication;
    cSurfaceTestApplication::tSurface mSurface;
    std::vector<std::unique_ptr<cRecordingNetObject>> mClients;
};
