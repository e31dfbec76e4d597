#pragma once

#include "IPController/SoftControls/SoftControl.h"

#include <string>
#include <vector>

class cAMMSoftSetting;
class cCustomMIDISoftSetting;
class cIPCtlrLayerSoftSetting;
class cPAFLClearSoftSetting;
class cSceneRecallSoftSetting;
class cSoftControlAssignmentHelpers;

// The controls of functions without a channel strip.

// Function 0 and any function its factory does not make: presses do nothing, never lit.
class cUnusedSoftControl : public cSoftControl
{
public:
    cUnusedSoftControl(const char* name, const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                       cSoftLEDCallback* callback);
    ~cUnusedSoftControl() override;
};

// Static Output: lit in its colour from construction, unless the colour is off.
class cStaticLEDSoftControl : public cSoftControl
{
public:
    cStaticLEDSoftControl(const char* name, const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                          cSoftLEDCallback* callback);
    ~cStaticLEDSoftControl() override;
};

// AMM Control: an automatic mic mixer in or out (lit while not bypassed), or an input active in
// the mixers (lit while active).
class cAMMSoftControl : public cSoftControl
{
public:
    static constexpr UWORD P_STATE = 0x1000;
    static constexpr UWORD kBypassParameter = 0x128F;
    static constexpr UWORD kActiveParameter = 0x1001;

    cAMMSoftControl(const char* name, const cAMMSoftSetting& setting, UWORD keyIndex, bool isLED,
                    cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cAMMSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // The "AutoMicMixer" parameter of the setting; 0 for an AMM, input or mode out of range.
    static UWORD GetParameter(const cAMMSoftSetting& setting);

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    // Lit while the input is active, or while the mixer is not bypassed.
    void SetAMMLEDState();

    ULONG mMode;
    bool mState = false;
};

// PAFL Clear: clears every PAFL of its PAFL bus; lit while any of them is on.
class cPAFLClearSoftControl : public cSoftControl
{
public:
    static constexpr UWORD P_CLEAR = 0x1000;
    static constexpr UWORD P_ANY_ON = 0x1001;
    static constexpr UBYTE kNumberOfPAFLs = 10;

    cPAFLClearSoftControl(const char* name, const cPAFLClearSoftSetting& setting, UWORD keyIndex, bool isLED,
                          cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cPAFLClearSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;
};

// Scene Controls, specific scene: recalls its scene through the role's current-scene parameter
// and is lit while that scene is the role's current one.
class cSceneRecallSoftControl : public cSoftControl
{
public:
    static constexpr UWORD P_SCENE = 0x1000;

    cSceneRecallSoftControl(const char* name, const cSceneRecallSoftSetting& setting, UWORD keyIndex, bool isLED,
                            cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers, UBYTE role);
    ~cSceneRecallSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    UBYTE GetRole() const { return mRole; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UWORD mScene;
    UBYTE mRole;
    UWORD mCurrentScene = 0;
};

// Custom MIDI: the switch control sends the press string on a press, the release string on a
// release, to the MIDI manager; an empty string sends nothing.
class cCustomMIDISoftControl : public cSoftControl
{
public:
    static constexpr UWORD P_MIDI = 0x1000;

    cCustomMIDISoftControl(const char* name, const cCustomMIDISoftSetting& setting, UWORD keyIndex, bool isLED,
                           cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cCustomMIDISoftControl() override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    void SendMIDIStringMessage(const std::vector<UBYTE>& text);

    std::vector<UBYTE> mPress;
    std::vector<UBYTE> mRelease;
};

// Layer Change of a remote controller: selects its layer, lit while it is the current one.
class cIPCtlrLayerSoftControl : public cSoftControl
{
public:
    static constexpr UWORD P_LAYER = 0x1000;
    static constexpr UWORD kManagerCurrentLayer = 0x100A;

    cIPCtlrLayerSoftControl(const char* name, const char* managerName, const cIPCtlrLayerSoftSetting& setting,
                            UWORD keyIndex, bool isLED, cSoftLEDCallback* callback);
    ~cIPCtlrLayerSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mLayer;
};

// LCD View of a remote controller: shows the other view while held; always lit.
class cIPCtlrLCDViewSoftControl : public cSoftControl
{
public:
    static constexpr UWORD P_VIEW = 0x1000;
    static constexpr UWORD kManagerLCDView = 0x1005;

    cIPCtlrLCDViewSoftControl(const char* name, const char* managerName, const cSoftSetting& setting, UWORD keyIndex,
                              bool isLED, cSoftLEDCallback* callback);
    ~cIPCtlrLCDViewSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;

protected:
    void SwitchStateChangedAction(bool pressed) override;
};
