#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"

#include <array>
#include <string>

class cIPCtlrLCDScreenManager;
class cIPCtlrManager;
class cKorvoSceneHeaderGetter;
class cSoftControlAssignmentHelpers;

// Puts the current layer's setting of one remote controller rotary or fader into effect: links
// the console parameter the setting names to the controller's echo parameter on its manager,
// tells the unit the controller's range, feeds the strip's screen with the channel's name,
// colour and meter, and runs the two browsing functions (sources of a source selector, scenes)
// in which turning the rotary while its switch is held shows a list and releasing applies it.
class cIPCtlrSoftCCSettingManager : public cNetObject
{
public:
    enum eParameter : UWORD
    {
        SOURCE_SELECTOR_OUTPUT = 0x100,
        NUMBER_OF_SOURCES = 0x101,
        CURRENT_SOURCE = 0x1000,
        SOURCE_NAME_BASE = 0x1001,
        SOURCE_COLOUR_BASE = 0x1015,
        SELECTED_SCENE = 0x1029,
    };
    static constexpr UWORD kNumberOfParameters = 42;
    static constexpr UBYTE kMaximumSources = 20;
    static constexpr int kSourceNameLength = 8;
    // 10 s of 20 ms ticks.
    static constexpr UWORD kBrowseTicks = 500;
    static constexpr UWORD kSourceStep = 256;
    static constexpr UWORD kSceneStep = 100;

    // destinationName and destinationParameter: the manager's echo parameter of the controller.
    cIPCtlrSoftCCSettingManager(const char* name, const cIPCtlrContinuousControllerSetting& setting,
                                const char* destinationName, UWORD destinationParameter, const char* namePrefix,
                                cIPCtlrManager& manager, eIPControllerManagerType managerType, UWORD managerIndex,
                                UWORD controller, const cSoftControlAssignmentHelpers* helpers);
    ~cIPCtlrSoftCCSettingManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Undoes the old setting's links and puts the new one into effect; browsing starts afresh.
    void NewSetting(const cIPCtlrContinuousControllerSetting& setting);
    // Before a configuration change: the links go while the names they were made with still
    // hold; ConfigureFromSetting with 0 makes them again once the change is made.
    void RemoveLinks();
    // Makes (0) or removes (255) the links of the current setting.
    void ConfigureFromSetting(UBYTE remove);
    void CCValueChanged(UWORD value);
    // timedOut: the countdown turned the switch off, so nothing chosen is applied.
    void RotarySwitchStateChanged(bool pressed, bool timedOut);

    bool MixerConfigurationDependent() const;
    bool InputConfigurationDependent() const;

    const cIPCtlrContinuousControllerSetting& GetSetting() const { return mSetting; }
    // The channel whose gain the controller works, through the source selector for function 12.
    sChannelStripKey GetSourceSelectorOutput() const { return mOutputChannel; }
    UBYTE GetNumberOfSources() const { return mNumberOfSources; }
    UBYTE GetCurrentSource() const { return mCurrentSource; }
    UBYTE GetPendingSource() const { return mPendingSource; }
    UWORD GetSelectedScene() const { return mSelectedScene; }
    bool IsSwitchHeld() const { return mSwitchHeld; }
    eIPControllerManagerType GetManagerType() const { return mManagerType; }
    UWORD GetManagerIndex() const { return mManagerIndex; }
    void SetSceneHeaderGetter(const cKorvoSceneHeaderGetter* getter) { mSceneHeaders = getter; }

private:
    void SendRange(UWORD minimum, UWORD maximum, bool taper);
    void LinkChannelNameAndColour(sChannelStripKey strip, UBYTE remove);
    void LinkMeter(sChannelStripKey strip, UBYTE remove);
    void LinkOutputChannel(UBYTE remove);
    void LinkSources(UBYTE remove);
    void SourceSelectorPath(char* path, size_t size) const;
    void Link(UWORD sourceParameter, const char* sourcePath, UWORD destinationParameter,
              const char* destinationPath, UBYTE remove, bool sync, bool bothWays);

    void OutputChannelChanged(const cKVNetMessage& message);
    void NumberOfSourcesChanged(const cKVNetMessage& message);
    void CurrentSourceChanged(const cKVNetMessage& message);
    void SourceNameChanged(const cKVNetMessage& message);
    void SourceColourChanged(const cKVNetMessage& message);
    void ShowSource(UBYTE source);
    void ShowScene(UWORD scene);
    void ShowList(const char* title, const char* previous, const char* current, const char* next, UBYTE count);
    const char* SceneText(UWORD scene) const;
    void InformCurrentSource();
    cIPCtlrLCDScreenManager* Screen() const;

    cIPCtlrContinuousControllerSetting mSetting;
    std::string mDestinationName;
    UWORD mDestinationParameter;
    std::string mNamePrefix;
    cIPCtlrManager& mManager;
    eIPControllerManagerType mManagerType;
    UWORD mManagerIndex;
    UWORD mController;
    const cSoftControlAssignmentHelpers* mHelpers;
    const cKorvoSceneHeaderGetter* mSceneHeaders = nullptr;
    UBYTE mNumberOfSources = 0;
    std::array<std::array<char, kSourceNameLength + 1>, kMaximumSources> mSourceNames{};
    std::array<UBYTE, kMaximumSources> mSourceColours{};
    UBYTE mCurrentSource = 0;
    UBYTE mPendingSource = 0;
    UWORD mSelectedScene = 0;
    bool mSwitchHeld = false;
    bool mLinked = false;
    sChannelStripKey mOutputChannel;
    UWORD mCountdown = 0;
    UBYTE mSavedChannelColour = 0;
};
