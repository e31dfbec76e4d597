#pragma once

#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorClient.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include <cstdio>
#include <memory>
#include <vector>

// A rack object the touch screen's clients link to, so that their links are made and do not keep
// the system builder looking; it answers no sync-up.
class cFuzzRackObject : public cNetObject
{
public:
    cFuzzRackObject(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cFuzzRackObject() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

// The rack's automatic mic mixer, its meter sources, its external device manager and the fifty
// receiver slots.
inline std::vector<std::unique_ptr<cFuzzRackObject>> MakeFuzzRackDeviceObjects()
{
    std::vector<std::unique_ptr<cFuzzRackObject>> objects;
    objects.push_back(std::make_unique<cFuzzRackObject>("AutoMicMixer", 0x496));
    objects.push_back(std::make_unique<cFuzzRackObject>("Global Metering Sources", 4));
    objects.push_back(std::make_unique<cFuzzRackObject>("External Device Manager", 9));
    for (int slot = 1; slot <= 50; ++slot) {
        char name[32];
        std::snprintf(name, sizeof(name), "External Device %03d", slot);
        objects.push_back(std::make_unique<cFuzzRackObject>(name, 72));
    }
    return objects;
}

struct cUIModelFuzzUnit::sParts
{
    sParts();
    ~sParts();

    cAudioSendReceivePointManager mPointManager;
    std::unique_ptr<cUINameColourManager> mNameColourClient = std::make_unique<cUINameColourManager>();
    // A VaroA's banks: 12 strips on the left, 8 on the right.
    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cUIBankSwitcherManager> mBankSwitcherClient;
    std::unique_ptr<cUIChannelSelectListener> mSelectListener = std::make_unique<cUIChannelSelectListener>();
    std::unique_ptr<cUIChannelMapperListener> mChannelMapperListener = std::make_unique<cUIChannelMapperListener>();
    // Without a channel manager: the output reads by its type alone.
    std::unique_ptr<cSourceSelectorClient> mSourceSelector =
        std::make_unique<cSourceSelectorClient>(0, "Source Selector Client 1");
    // Every socket, the cards of the I/O ports sizing them and the proxies over them, found
    // through the holder as the program finds them.
    std::unique_ptr<cSocketManager> mSockets = std::make_unique<cSocketManager>();
    std::unique_ptr<cUIOptionCardManager> mOptionCards = std::make_unique<cUIOptionCardManager>();
    std::unique_ptr<cSocketProxyManager> mSocketProxies;
    std::unique_ptr<cUIUserProfileManager> mUserProfiles = std::make_unique<cUIUserProfileManager>();
    std::unique_ptr<cUIRoleManager> mRoles = std::make_unique<cUIRoleManager>();
    std::unique_ptr<cPreferencesManagerClient> mPreferences = std::make_unique<cPreferencesManagerClient>();
    // The rack's automatic mic mixer and wireless receivers as the touch screen mirrors them.
    std::vector<std::unique_ptr<cFuzzRackObject>> mRackDeviceObjects = MakeFuzzRackDeviceObjects();
    std::unique_ptr<cUIAutoMicMixerManager> mAutoMicMixer = std::make_unique<cUIAutoMicMixerManager>();
    std::unique_ptr<cUIExternalDeviceManager> mExternalDevices = std::make_unique<cUIExternalDeviceManager>();
};
