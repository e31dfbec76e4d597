#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/BankSwitching/SurfaceFollowPanSettings.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <memory>
#include <vector>

class cDisplayADriver;
class cQSnakeStatusManager;

// The surface-wide settings a strip reads, kept by a real bank switcher manager on a storage file
// of its own (a VaroC layout without a switch board, no rack answering) and set through the
// manager's parameters, as the touch screen sets them. Strips built by a test are given
// Manager(); the manager's own strips wait for an input configuration that never comes.
class cStripSettings
{
public:
    // The rack discovery gives the mixer layout the follow-pan list is read against; without
    // one the settings keep a discovery of their own.
    explicit cStripSettings(cKVNetTestSystem& system, const cStageBoxDiscoveryObjectBase* rack = nullptr)
        : mSystem(system)
        , mLayout(UNIT_TYPE_VARO_C)
        , mStorage(mFile.Path(), 0x100000, false, true)
    {
        if (rack == nullptr) {
            mOwnRack = std::make_unique<cStageBoxDiscoveryObject>("", nullptr, false, 12);
            rack = mOwnRack.get();
        }
        const cQSnakeStatusManager* const noPorts[3] = {};
        mManager = std::make_unique<cBankSwitcherManager>(*rack, nullptr, std::vector<cDisplayADriver*>(), mLayout,
                                                          nullptr, nullptr, noPorts, noPorts, mStorage);
        AddListener(mSystem, *mManager, cBankSwitcherManager::P_SHOW_NOTIFICATION, mNotifications,
                    cBankSwitcherManager::P_SHOW_NOTIFICATION, false);
        mSystem.DeliverAll();
        // The manager's banks and own strips link to surface objects no strip test builds; what
        // they could not find is not the strip's.
        mSystem.Log().Clear();
    }

    cBankSwitcherManager* Manager() const { return mManager.get(); }
    // The left bank, twelve positions, showing nothing of its own.
    cBankSwitcher& Bank() const { return *mManager->GetBankSwitcher(BANK_LEFT); }

    void SetView(eStripViewMode view) { Post(cBankSwitcherManager::P_STRIP_VIEW_MODE, {UBYTE(view)}); }
    void SetRotaryFunction(eChannelRotaryFunction function)
    {
        Post(cBankSwitcherManager::P_ROTARY_FUNCTION, {UBYTE(function)});
    }
    void SetCustomRotary(eCustomRotaryId rotary, eCustomRotaryMode mode, const sChannelStripKey& key = sChannelStripKey(),
                         eRGBLEDColours colour = RGB_LED_OFF)
    {
        Post(UWORD(cBankSwitcherManager::P_CUSTOM_ROTARY + rotary),
             {UBYTE(mode), UBYTE(key.mChannelStripType), key.mChannelStripTypeNumber, UBYTE(colour)});
    }
    void SetNoSendsOnFaders(bool on) { Post(cBankSwitcherManager::P_NO_SENDS_ON_FADERS, {UBYTE(on)}); }
    // The rack's follow-pan list: the pans of sends into these mixes follow the main pan.
    void SetFollowPan(const std::vector<sChannelStripKey>& mixes)
    {
        std::vector<UBYTE> entries;
        for (const sChannelStripKey& mix : mixes)
            entries.insert(entries.end(), {UBYTE(mix.mChannelStripType), mix.mChannelStripTypeNumber, 1, 0});
        PostToObject(mSystem, *mManager->GetFollowPanSettings(), PARAMETER_BASE, entries);
    }
    // How often the manager told the touch screen that a pan was refused for following the main pan.
    int FollowPanRefusals() const
    {
        int refusals = 0;
        for (const cKVNetMessage& message : mNotifications.ReceivedWithMethod(cBankSwitcherManager::P_SHOW_NOTIFICATION))
            refusals += message.GetDataBufferUWORD(0) == cBankSwitcherManager::NOTIFICATION_FOLLOW_PAN ? 1 : 0;
        return refusals;
    }

private:
    // A surface layout without a processing board to ask.
    class cLayout : public cSurfaceHardwareDiscoveryBase
    {
    public:
        explicit cLayout(eUnitType type) { SetUnitType(type); }
    };

    void Post(UWORD method, const std::vector<UBYTE>& payload) { PostToObject(mSystem, *mManager, method, payload); }

    cKVNetTestSystem& mSystem;
    cLayout mLayout;
    cTemporaryStorageFile mFile;
    cNonVolatileStorageManager mStorage;
    std::unique_ptr<cStageBoxDiscoveryObject> mOwnRack;
    cRecordingNetObject mNotifications{"Strip Settings Notifications", 0x40};
    std::unique_ptr<cBankSwitcherManager> mManager;
};
