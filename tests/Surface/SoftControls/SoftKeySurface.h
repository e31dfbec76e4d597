#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/SoftSettings/SoftSetting.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"
#include "Surface/SoftControls/SurfaceSoftControlManager.h"
#include "tests/IPController/SoftControlFixture.h"
#include "tests/support/TemporaryStorageFile.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The surface's user keys on a storage file of their own, with the surface's switch and LED
// objects, the rack's objects and a touch screen stood in: the keys are those of a surface of the
// type given and the rack's discovery holds the configuration the stand-ins serve.
class cSoftKeySurface
{
public:
    explicit cSoftKeySurface(eUnitType type = UNIT_TYPE_VARO_A)
        : mRack(SoftControlMixerConfiguration(), sIPStereoConfigurationData(), SurfaceObjects(), false)
        , mLayout(type)
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        StoreMixerConfiguration(SoftControlMixerConfiguration());
        Build();
    }
    ~cSoftKeySurface()
    {
        mManager.reset();
        mStorage.reset();
        cDiscovery::DeleteInstance();
    }

    static cSoftControlFixture::tObjects SurfaceObjects()
    {
        cSoftControlFixture::tObjects objects{{"Bank Switcher Manager", 0x30}, {"Surface Scene Select", 0x10},
                                              {"Touch Screen Soft Keys", 0x40}};
        char name[64];
        for (int key = 1; key <= 26; ++key) {
            std::snprintf(name, sizeof(name), "Control Surface User %02d Switch", key);
            objects.emplace_back(name, 1);
            std::snprintf(name, sizeof(name), "Control Surface User %02d LED", key);
            objects.emplace_back(name, 1);
        }
        return objects;
    }

    // Builds the manager again on the same storage, as a restart does.
    void Build()
    {
        mManager.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x4000, false, true);
        mManager = std::make_unique<cSurfaceSoftControlManager>(*mStorage, mFilter, mLayout.GetNumberOfSoftKeys(), mRoles);
        mRack.Deliver();
    }
    cSurfaceSoftControlManager& Manager() { return *mManager; }
    // The rack's discovery takes a new configuration, as it does when the rack reports one.
    static void StoreMixerConfiguration(const sMixerConfigurationSettings& configuration)
    {
        cKVNetMessage message(12);
        configuration.PackKVNetMessage(message, 0);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(message);
    }
    static void StoreInputConfiguration(const sInputConfigurationSettings& configuration)
    {
        cKVNetMessage message(sInputConfigurationSettings::GetKVNetMessageLength());
        configuration.PackKVNetMessage(message, 0);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(message);
    }
    static cKVNetMessage Packed(const cSoftSetting& setting)
    {
        cKVNetMessage message;
        setting.SetLengthAndPackMessage(message);
        return message;
    }
    // The touch screen sends a key's switch (or LED) setting.
    void SendSetting(UBYTE key, const cSoftSetting& setting, bool isLED = false, UWORD source = INVALID_HANDLE)
    {
        const cKVNetMessage message = Packed(setting);
        PostToObject(mRack.mSystem, *mManager,
                     UWORD((isLED ? cSurfaceSoftControlManager::P_LED_SETTING
                                  : cSurfaceSoftControlManager::P_SWITCH_SETTING) + key),
                     PayloadOf(message), source);
    }
    // A status record of the settings given, switch settings then LED settings.
    static std::vector<UBYTE> Record(const std::vector<const cSoftSetting*>& switches,
                                     const std::vector<const cSoftSetting*>& leds, UBYTE version = 2)
    {
        std::vector<UBYTE> bytes{version, 0, UBYTE(switches.size()), 0, UBYTE(leds.size())};
        for (const auto* list : {&switches, &leds})
            for (const cSoftSetting* setting : *list) {
                const std::vector<UBYTE> packed = PayloadOf(Packed(*setting));
                bytes.insert(bytes.end(), packed.begin(), packed.end());
            }
        return bytes;
    }
    void Tick(int count = 1) { mRack.Tick(count); }
    void Press(UBYTE key, bool pressed = true)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "Control Surface User %02d Switch", key + 1);
        mRack.Set(name, 0x1000, {UBYTE(pressed ? 1 : 0)});
    }

    struct sLayout : cSurfaceHardwareDiscoveryBase
    {
        explicit sLayout(eUnitType type) { SetUnitType(type); }
    };
    struct sRoles : cSurfaceRoleSource
    {
        UBYTE GetCurrentRoleID() const override { return mRole; }
        UBYTE mRole = 0;
    };

    cSoftControlFixture mRack;
    cTemporaryStorageFile mFile;
    cSurfaceSceneSafesOrRecallFilter mFilter{};
    sLayout mLayout;
    // Its role is the one scene keys recall in.
    sRoles mRoles;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceSoftControlManager> mManager;
};
