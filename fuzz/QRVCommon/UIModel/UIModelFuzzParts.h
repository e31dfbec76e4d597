#pragma once

#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/DynamicsRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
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
#include "KVNet/Core/NetObject.h"
#include "TouchScreen/Core/UISceneCustomMIDI.h"
#include "TouchScreen/Core/USBAudioTouchScreenNetObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "TouchScreen/Core/ScreenKeys/ScreenStateNetObject.h"
#include "TouchScreen/Core/ScreenKeys/TFTSwitchRotaryManager.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusNetObject.h"
#include "TouchScreen/Forms/Setup/Audio/PortBPlusMADIMk2UIStatus.h"
#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "TouchScreen/Forms/Processing/GlobalPreAmpNetObject.h"

#include <memory>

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
    // A scene manager to find, so that the scene MIDI client's reads wait for their replies; the
    // USB audio transport without its form.
    cNetObject mSceneManagerStandIn{cUISceneCustomMIDI::kSceneManagerName, 4, false, false};
    std::unique_ptr<cUISceneCustomMIDI> mSceneMIDIClient = std::make_unique<cUISceneCustomMIDI>("UI Scene Custom MIDI");
    std::unique_ptr<cUSBAudioTouchScreenNetObject> mUSBAudioTransport =
        std::make_unique<cUSBAudioTouchScreenNetObject>(nullptr, "USBTouchScreenNetObject");
    std::unique_ptr<cUIUserProfileManager> mUserProfiles = std::make_unique<cUIUserProfileManager>();
    std::unique_ptr<cUIRoleManager> mRoles = std::make_unique<cUIRoleManager>();
    std::unique_ptr<cPreferencesManagerClient> mPreferences = std::make_unique<cPreferencesManagerClient>();
    // The rack's automatic mic mixer and wireless receivers as the touch screen mirrors them.
    std::unique_ptr<cUIAutoMicMixerManager> mAutoMicMixer = std::make_unique<cUIAutoMicMixerManager>();
    std::unique_ptr<cUIExternalDeviceManager> mExternalDevices = std::make_unique<cUIExternalDeviceManager>();
    // The Preamp tab's commands on all inputs, without its form.
    std::unique_ptr<cGlobablPreAmpNetObject> mGlobalPreAmp = std::make_unique<cGlobablPreAmpNetObject>();
    // A unified screen's keys without a window: what they would show goes nowhere.
    cControlData mScreenKeysContext{new cControlData::cControlDataInternal(nullptr, {}, TOUCH_SCREEN_UNIFIED, nullptr)};
    std::unique_ptr<cTFTSwitchRotaryManager> mScreenKeys =
        std::make_unique<cTFTSwitchRotaryManager>(mScreenKeysContext, nullptr);
    std::unique_ptr<cScreenStateNetObject> mScreenState = std::make_unique<cScreenStateNetObject>(TOUCH_SCREEN_UNIFIED);
    // The sixteen FX units over the point manager, unlinked: the rack's messages are the feed's.
    std::unique_ptr<cFXRack> mFXRack;
    // The 64 Tessa units over the same points, unlinked.
    std::unique_ptr<cDynamicsRack> mDynamicsRack;
    // One of the ganging screen's gang settings objects, unlinked.
    std::unique_ptr<cGangDriverQObject> mGang = std::make_unique<cGangDriverQObject>(3, "Fuzz Gang Driver", nullptr);
    // The MADI cards' status objects of the card forms, unlinked: the cards' messages are the feed's.
    std::unique_ptr<cMADIOptionCardStatusNetObject> mMADIStatus =
        std::make_unique<cMADIOptionCardStatusNetObject>("Fuzz MADI Option Card Status", "");
    std::unique_ptr<cPortBPlusMADIMk2UIStatus> mMk2Status =
        std::make_unique<cPortBPlusMADIMk2UIStatus>("Fuzz MADI Mk2 Option Card Status", "");
};
