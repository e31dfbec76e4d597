#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "IPController/SoftSettings/SoftFunction.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIUtility.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class cIPCtlrContinuousControllerSetting;
class cIPCtlrUILayerData;
class cSoftSetting;
class cSoftSettingFactoryBase;

// The touch screen's mirror of the IP controller manager the setup forms have selected, on the
// rack's side or the surface's: linked both ways to it, a copy of every layer's key, LED and
// rotary settings, a signal for every change and the forms' edits sent on. An edit is stored at
// once and sent as a message to this object itself, which informs the links, so it reaches the
// controller's manager. The action tick (syscall thread) only follows a change of selection:
// the old links go at once and the new controller's layers are built and linked 10 idle ticks
// later. The forms (main thread) and the syscall thread share the layers under the data mutex,
// which is never held while a message is sent or a signal emitted.
//
// It also keeps the defaults that fill a strip when a channel is dropped on it, each default
// key function and the shifted rotary's function kept in a small file of the data folder.
class cIPCtlrUIManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kNumberOfParameters = 326;
    static constexpr UWORD kNumberOfLayersParameter = 0x1000;
    static constexpr UWORD kMixChannelParameter = 0x1001;
    static constexpr UBYTE kLayerSlots = 6;
    static constexpr UWORD kReconfigureTicks = 10;
    static constexpr UBYTE kHighestPAFLNumber = 9;
    // Levels of a strip's fader or rotary: -59 dB to +10 dB; the shifted pan 0 to 74.
    static constexpr UWORD kStripLevelMinimum = 0x4500;
    static constexpr UWORD kPanMaximum = 74;

    // The defaults' files, in the data folder, as the file locations give them.
    static QString UpperKeyFunctionFilePath(bool rackSide);
    static QString LowerKeyFunctionFilePath(bool rackSide);
    static QString CCShiftFunctionFilePath();

    cIPCtlrUIManager(const char* name, bool rackSide);
    ~cIPCtlrUIManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    // Makes (0) or removes (1) the links to the selected controller's manager.
    void CreateAssignments(UBYTE remove);

    // Selection and layers.
    void SelectedSlotChanged(eIPControllerManagerType type, UWORD slot);
    void SetNumberOfLayers(UBYTE layers);
    void UILayerChange(UBYTE layer);
    void SetMixChannelKey(sChannelStripKey key);

    bool IsRackSide() const { return mRackSide; }
    eIPControllerManagerType GetManagerType() const;
    UBYTE GetSlot() const;
    UBYTE GetNumberOfLayers() const { return mNumberOfLayers.load(); }
    UBYTE GetMaxNumberOfLayers() const;
    UBYTE GetCurrentUILayer() const { return mCurrentUILayer.load(); }
    sChannelStripKey GetMixChannelKey() const;
    bool IsLinked() const { return mLinked.load(); }

    // Copies owned by the caller; null while the layer's data do not exist.
    std::unique_ptr<cSoftSetting> GetSoftSwitchSettingCopy(UBYTE layer, UWORD key) const;
    std::unique_ptr<cSoftSetting> GetSoftLEDSettingCopy(UBYTE layer, UWORD key) const;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> GetSoftContinuousControllerSettingCopy(UBYTE layer,
                                                                                               UWORD cc) const;
    eSoftFunction GetSoftSwitchSettingFunction(UBYTE layer, UWORD key) const;

    // Each stores a copy when the setting differs from the stored one and sends it; the caller
    // keeps its setting.
    void SetSoftSwitchSetting(UBYTE layer, UWORD key, const cSoftSetting* setting);
    void SetSoftLEDSetting(UBYTE layer, UWORD key, const cSoftSetting* setting);
    void SetContinuousControllerSetting(UBYTE layer, UWORD cc, const cIPCtlrContinuousControllerSetting* setting);
    void SwapSoftSwitchSettings(UBYTE layer, UWORD a, UWORD b);
    void SwapSoftLEDSettings(UBYTE layer, UWORD a, UWORD b);
    void SwapCCSettings(UBYTE layer, UWORD a, UWORD b);

    // Whole strips (IPCtlrUIStripLayout.cpp).
    void ChannelStripsSwapped(UBYTE layer, UWORD stripA, UWORD stripB);
    void ChannelStripAssigned(UBYTE layer, UWORD strip, sChannelStripKey channel, sChannelStripKey mix);

    // The defaults (IPCtlrUIDefaults.cpp). The forms pass their side, which is the manager's.
    eSoftFunction GetDefaultUpperSoftKeyFunction() const { return mDefaultUpperFunction; }
    eSoftFunction GetDefaultLowerSoftKeyFunction() const { return mDefaultLowerFunction; }
    eIPControllerCCShiftFunction GetDefaultCCShiftFunction() const { return mDefaultCCShiftFunction; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    void SetDefaultUpperSoftKeyFunction(eSoftFunction function, bool rackSide);
    void SetDefaultLowerSoftKeyFunction(eSoftFunction function, bool rackSide);
    void SetDefaultCCShiftFunction(eIPControllerCCShiftFunction function);
    void SetPAFLNumber(UBYTE paflNumber);
    void ReadDefaultUpperKeyFunctionFromFile(bool rackSide);
    void ReadDefaultLowerKeyFunctionFromFile(bool rackSide);
    void ReadDefaultCCShiftFunctionFromFile();
    void WriteDefaultUpperKeyFunctionToFile(bool rackSide);
    void WriteDefaultLowerKeyFunctionToFile(bool rackSide);
    void WriteDefaultCCShiftFunctionToFile();

Q_SIGNALS:
    void SelectedUnitChanged();
    void NumberOfLayersUpdated(UBYTE NumberOfLayers);
    void UILayerChanged(UBYTE LayerIndex);
    void MixChannelChanged(sChannelStripKey MixChannelStripKey);
    void SwitchSettingChanged(UBYTE LayerIndex, UWORD SwitchIndex);
    void LEDSettingChanged(UBYTE LayerIndex, UWORD LEDIndex);
    void CCSettingChanged(UBYTE LayerIndex, UWORD CCIndex);

private:
    // What the current model has and where its blocks lie on this object; 0 for none.
    struct sLayout
    {
        eIPControllerManagerType mType = IP_CONTROLLER_REMTA;
        UBYTE mSlot = 0;
        UBYTE mMaxNumOfLayers = kLayerSlots;
        UWORD mSwitches = 0;
        UWORD mLEDs = 0;
        UWORD mCCs = 0;
        UWORD mFirstSwitch = 0;
        UWORD mFirstLED = 0;
        UWORD mFirstCC = 0;
    };
    enum class eKind { SWITCH, LED, CC };

    void InitMemberData();
    // The per-layer counts and the layers of the layout's model, then its first parameters.
    bool SetupLayout(sLayout& layout) const;
    // Where the model's switch, LED and CC settings start on this object.
    bool SetupDynamicParameterPoints(sLayout& layout) const;
    sLayout Layout() const;
    void Configure();
    // Each sends the stored setting to this object, which stores it again and passes it on.
    void SendSoftSwitchSettingMessage(UBYTE layer, UWORD index);
    void SendSoftLEDSettingMessage(UBYTE layer, UWORD index);
    void SendContinuousCtlrSettingMessage(UBYTE layer, UWORD index);
    void SendSettingMessage(eKind kind, UBYTE layer, UWORD index);
    void SendByteToOwnParameter(UWORD method, const UBYTE* bytes, UWORD length);
    bool StoreFromMessage(eKind kind, const sLayout& layout, UWORD method, cKVNetMessage& message);
    bool SettingIndexInBounds(eKind kind, UBYTE layer, UWORD index) const;
    // Each stores a setting from the rack or this object's own send; false when refused.
    bool SwitchSettingFromMessage(UBYTE layer, UWORD index, cKVNetMessage& message);
    bool LEDSettingFromMessage(UBYTE layer, UWORD index, cKVNetMessage& message);
    bool KeySettingFromMessage(eKind kind, UBYTE layer, UWORD index, cKVNetMessage& message);
    bool ContinuousControllerSettingFromMessage(UBYTE layer, UWORD index, cKVNetMessage& message);
    void SetKeySetting(eKind kind, UBYTE layer, UWORD key, const cSoftSetting* setting);
    void SwapKeySettings(eKind kind, UBYTE layer, UWORD a, UWORD b);
    void RebuildLayerKeys(UBYTE layers);

    // The defaults' files: one number each, rewritten when missing or out of range.
    ULONG ReadDefaultFile(const QString& path, ULONG current, ULONG highest, ULONG fallback,
                          const char* unopenedText, const char* rangeText);
    static void WriteDefaultFile(const QString& path, ULONG value);

    const bool mRackSide;
    std::unique_ptr<cSoftSettingFactoryBase> mFactory;

    // The data mutex: the layout, the layer data and every setting in them, and the mix key.
    mutable QMutex mMutex;
    sLayout mLayout;
    std::unique_ptr<cIPCtlrUILayerData> mLayers[kLayerSlots];
    sChannelStripKey mMixChannelKey;

    // The forms' last selection, taken by the tick.
    std::atomic<int> mSelectedType{IP_CONTROLLER_REMTA};
    std::atomic<int> mSelectedSlot{0};
    std::atomic<UBYTE> mNumberOfLayers{1};
    std::atomic<UBYTE> mCurrentUILayer{0};
    std::atomic<bool> mLinked{false};
    // Syscall thread only.
    UWORD mReconfigureCountdown = 1;

    // Main thread only.
    eSoftFunction mDefaultUpperFunction = SF_MUTE;
    eSoftFunction mDefaultLowerFunction = SF_PAFL;
    eIPControllerCCShiftFunction mDefaultCCShiftFunction = IPCTLR_CC_SHIFT_PAN;
    UBYTE mPAFLNumber = 0;
};
