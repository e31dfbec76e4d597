#pragma once

#include "IPController/SoftControls/SoftControl.h"
#include "QRVCommon/ChannelStripKey.h"

class cChannelBasedSoftSetting;
class cSceneControlSoftSetting;
class cSceneGoSoftSetting;
class cSoftControlAssignmentHelpers;

// The soft keys that work on the surface's own objects: the bank switcher manager's selected
// channel, current mix and DCA spill, and the scene select object. Their names carry no unit
// prefix. Channel and mix keys travel as three bytes: strip type, number and a channel number.
namespace SurfaceSoftControlObjects {
constexpr const char* kBankSwitcherManager = "Bank Switcher Manager";
constexpr const char* kSceneSelect = "Surface Scene Select";
constexpr UWORD kSelectedChannel = 0x1005;
constexpr UWORD kCurrentMix = 0x1006;
constexpr UWORD kSpillModeActive = 0x1018;
constexpr UWORD kSpilledDCA = 0x101E;
// The DCA strip's mix LED, following its flashing too; the mute groups have no strip.
constexpr UWORD kDCAStripMixLED = 0x1036;
constexpr UBYTE kNumberOfDCAStrips = 24;
} // namespace SurfaceSoftControlObjects

// The shared parts of the channel keys: the own key (adjusted to a stereo input's left half),
// reading a key from a message and sending one.
class cSurfaceChannelSoftControl : public cSoftControl
{
public:
    const sChannelStripKey& GetChannelStripKey() const { return mKey; }

protected:
    cSurfaceChannelSoftControl(const char* name, UWORD numberOfParameters, const cChannelBasedSoftSetting& setting,
                               UWORD keyIndex, bool isLED, cSoftLEDCallback* callback,
                               cSoftControlAssignmentHelpers* helpers);

    // False (and reported) when the message has no two bytes.
    static bool ReadKey(const cKVNetMessage& message, sChannelStripKey& key);
    void SendKey(UWORD parameter, sChannelStripKey key, UBYTE channelNumber);
    bool IsDCA() const { return mKey.mChannelStripType == CST_DCA; }
    // The own key is a DCA and its spill is active.
    bool InSpillMode(bool spillActive) const { return IsDCA() && spillActive; }
    void AdjustKey();

    cSoftControlAssignmentHelpers* mHelpers;
    sChannelStripKey mSettingKey;
    sChannelStripKey mKey;
};

// Sel: selects its channel, and nothing when it is already selected; lit while selected.
class cSelSoftControl : public cSurfaceChannelSoftControl
{
public:
    static constexpr UWORD P_SELECTION = 0x1000;

    cSelSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD keyIndex, bool isLED,
                    cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cSelSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void InputConfigurationChanged() override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    sChannelStripKey mCurrentSelection;
};

// Mix: makes its mix the current one, and the default mix when it already is; lit while its mix
// is current. A DCA key selects its DCA again while its spill is active.
class cMixSoftControl : public cSurfaceChannelSoftControl
{
public:
    static constexpr UWORD P_MIX = 0x1000;
    static constexpr UWORD P_DCA_MIX_LED = 0x1001;
    static constexpr UWORD P_SPILL_ACTIVE = 0x1002;

    cMixSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD keyIndex, bool isLED,
                    cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cMixSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void InputConfigurationChanged() override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    void CreateSpillAssignments();
    void SetSpillActive(bool active);
    bool Selected() const;

    sChannelStripKey mCurrentMix;
    bool mSpillActive = false;
};

// Scene go and the scene controls (store, new, update, next, previous): 1 on the press and 0 on
// the release to the scene select object, like the surface's own scene keys. Never lit.
class cSceneControlSoftControl : public cSoftControl
{
public:
    static constexpr UWORD P_SCENE_KEY = 0x1000;

    cSceneControlSoftControl(const char* name, const cSceneGoSoftSetting& setting, UWORD keyIndex, bool isLED,
                             cSoftLEDCallback* callback);
    cSceneControlSoftControl(const char* name, const cSceneControlSoftSetting& setting, UWORD keyIndex, bool isLED,
                             cSoftLEDCallback* callback);
    ~cSceneControlSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // The scene select parameter of a mode; 0, reported, for an unknown one.
    static UWORD GetSceneControlParameter(ULONG mode);

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    void Link(UWORD parameter);
};

// DCA Spill Active: toggles the spill mode; lit while it is on.
class cSpillsSoftControl : public cSoftControl
{
public:
    static constexpr UWORD P_SPILL_ACTIVE = 0x1000;

    cSpillsSoftControl(const char* name, const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                       cSoftLEDCallback* callback);
    ~cSpillsSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool mSpillActive = false;
};
