#pragma once

#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/SoftSettings/SoftSetting.h"

#include <memory>
#include <vector>

class cNonVolatileStorageManager;
class cSoftControlAssignmentHelpers;
class cSoftSettingFactoryBase;

// The settings of one layer of a remote controller: one per soft key, one per key LED and one per
// rotary or fader, each in memory and in its own slot of the non-volatile storage, so that
// every change survives a restart. It also tells whether a setting can work under the current
// configuration: one that names a hidden channel cannot.
class cIPCtlrLayerData
{
public:
    static constexpr UWORD kStartSentinel = 0x1A7E;
    static constexpr UWORD kEndSentinel = 0xE7A1;
    static constexpr UWORD kNoLCDViewKey = 0xFFFF;

    // A fresh layer has every key and LED unused but the LCD view key (white), and every
    // controller unused.
    cIPCtlrLayerData(UWORD keys, UWORD leds, UWORD controllers, cNonVolatileStorageManager& storage,
                     const cSoftControlAssignmentHelpers* helpers, const cSoftSettingFactoryBase* factory,
                     UWORD lcdViewKey);
    virtual ~cIPCtlrLayerData();

    cIPCtlrLayerData(const cIPCtlrLayerData&) = delete;
    cIPCtlrLayerData& operator=(const cIPCtlrLayerData&) = delete;

    // Out of range gives the invalid setting, with a trace; the caller does not own the result.
    const cSoftSetting* GetSoftSwitchSetting(UWORD index) const;
    const cSoftSetting* GetSoftLEDSetting(UWORD index) const;
    const cIPCtlrContinuousControllerSetting& GetContinuousControllerSetting(UBYTE index) const;
    const cSoftSetting* GetInvalidSoftSwitchSetting() const { return mInvalidSoftSetting.get(); }
    const cSoftSetting* GetInvalidSoftLEDSetting() const { return mInvalidSoftSetting.get(); }
    const cIPCtlrContinuousControllerSetting& GetInvalidContinuousControllerSetting() const
    {
        return *mInvalidControllerSetting;
    }

    // Store a copy in memory and in the index's slot.
    void NewSoftSwitchSetting(const cSoftSetting* setting, UWORD index);
    void NewSoftLEDSetting(const cSoftSetting* setting, UWORD index);
    void NewSoftContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting, UWORD index);

    bool IsSoftSwitchSettingValid(UWORD index) const;
    bool IsSoftLEDSettingValid(UWORD index) const;
    bool IsContinuousControllerSettingValid(UBYTE index) const;
    bool SoftSettingChannelsAreValid(const cSoftSetting* setting) const;
    bool SoftCCSettingChannelsAreValid(const cIPCtlrContinuousControllerSetting* setting) const;

    UWORD GetNumberOfKeys() const { return UWORD(mKeySettings.size()); }
    UWORD GetNumberOfLEDs() const { return UWORD(mLEDSettings.size()); }
    UWORD GetNumberOfControllers() const { return UWORD(mControllerSettings.size()); }
    void SetAssignmentHelpers(const cSoftControlAssignmentHelpers* helpers) { mHelpers = helpers; }

private:
    using tSoftSettings = std::vector<std::unique_ptr<cSoftSetting>>;

    void LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage);
    static void NewSoftSetting(tSoftSettings& settings, UBYTE* slots, const cSoftSetting* setting, UWORD index);
    bool IsNotHidden(sChannelStripKey key) const;

    const cSoftControlAssignmentHelpers* mHelpers;
    const cSoftSettingFactoryBase* mFactory;
    UWORD* mStartSentinel = nullptr;
    UBYTE* mKeySlots = nullptr;
    UBYTE* mLEDSlots = nullptr;
    UBYTE* mControllerSlots = nullptr;
    UWORD* mEndSentinel = nullptr;
    tSoftSettings mKeySettings;
    tSoftSettings mLEDSettings;
    std::vector<std::unique_ptr<cIPCtlrContinuousControllerSetting>> mControllerSettings;
    std::unique_ptr<cSoftSetting> mInvalidSoftSetting;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> mInvalidControllerSetting;
};
