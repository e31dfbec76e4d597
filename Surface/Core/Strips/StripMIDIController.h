#pragma once

#include "Surface/Core/Strips/ChannelStripControl.h"

#include <memory>

class cNonVolatileStorageManager;

// One of the surface's 32 MIDI strips ("Surface Strip, MIDI %02d"): a strip of no audio channel
// whose fader, gain, pan and custom rotaries and mute, PAFL and mix keys each send a MIDI message
// of the user's through "Surface MIDI Manager", and whose controls follow the matching MIDI that
// "MIDI Strip Matcher" reports. The messages and the last values live in non-volatile storage and
// travel in scenes; the strips are kept across configuration changes.
class cStripMIDIController : public cChannelStripControl
{
public:
    enum eControl : UBYTE {
        CONTROL_FADER,
        CONTROL_GAIN,
        CONTROL_PAN,
        CONTROL_CUSTOM_1,
        CONTROL_CUSTOM_2,
        CONTROL_CUSTOM_3,
        CONTROL_CUSTOM_4,
        CONTROL_MUTE,
        CONTROL_PAFL,
        CONTROL_MIX,
        NUMBER_OF_CONTROLS
    };
    enum eKey : UBYTE { KEY_MUTE, KEY_PAFL, KEY_MIX, NUMBER_OF_KEYS };
    enum eParameter : UWORD {
        P_MIDI_OUT = 0x1037,
        P_MESSAGE = 0x1038,       // + control
        P_IS_LOCAL = 0x1042,      // + key
        P_MATCHED = 0x1045,       // + control
        P_FADER_RAW = 0x104F,
        P_ROTARY = 0x1050,        // gain, pan, custom rotaries 1 to 4
        P_KEY_STATE = 0x1056,     // + 2 × key; the press follows each state
    };
    static constexpr UWORD kNumberOfParameters = 0x5C;
    static constexpr UBYTE kMaximumMessageLength = 15;
    static constexpr UBYTE kVersion = 1;
    static constexpr UBYTE kVariableByte = 0xFF;
    static constexpr int kFaderHoldOffTicks = 25;

    struct sCustomMIDIMessage
    {
        UBYTE mLength;
        UBYTE mBytes[kMaximumMessageLength];
        UBYTE mLastValue;
    };

    // storage may be null: the settings are then kept in memory only.
    cStripMIDIController(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                         const cStageBoxDiscoveryObjectBase* rackDiscovery, cNonVolatileStorageManager* storage);
    ~cStripMIDIController() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void Connect(cChannelListener* listener) override;
    void RotaryFunctionChange() override;
    void SurfaceGainRotary(UWORD value, cChannelListener* source) override;
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId rotary, UWORD value, cChannelListener* source) override;
    // The MIDI strip has no fader law: only the raw position counts.
    void SurfaceFader(UWORD, cChannelListener*) override {}
    void SurfaceFaderRaw(UWORD position, cChannelListener* source) override;
    void SurfaceMute(bool on, cChannelListener* source) override;
    void SurfacePAFL(bool on, cChannelListener* source) override;
    void SurfaceMix(bool on, cChannelListener* source) override;
    const char* GetCurrentTextDisplay() override;

    void SetSceneSafe(bool safe) { mSceneSafe = safe; }
    bool GetSceneSafe() const { return mSceneSafe; }
    const sCustomMIDIMessage& GetMessage(eControl control) const { return mStored->mMessages[control]; }
    bool GetIsLocal(eKey key) const { return mStored->mIsLocal[key] != 0; }
    bool GetKeyState(eKey key) const { return mKeyStates[key]; }
    int GetFaderHoldOff() const { return mFaderHoldOff; }

private:
    struct sStoredBlock
    {
        UWORD mStartSentinel;
        sCustomMIDIMessage mMessages[NUMBER_OF_CONTROLS];
        UBYTE mIsLocal[NUMBER_OF_KEYS];
        UWORD mEndSentinel;
    };

    void LoadDefaults();
    void SendMIDIMessage(eControl control, UBYTE value);
    void FaderMoved(UWORD raw, cChannelListener* source);
    void RotaryMoved(UBYTE rotary, UWORD value, cChannelListener* source);
    void KeyPressed(eKey key, bool on, cChannelListener* source);
    void MatchedValue(eControl control, UBYTE value);
    void SetKeyState(eKey key, bool on, cChannelListener* source);
    void ShowRotaryFunction();
    // The control the rotary function names, NUMBER_OF_CONTROLS for none.
    eControl RotaryFunctionControl() const;
    UBYTE ValueOf(eControl control) const { return mStored->mMessages[control].mLastValue; }
    void InformByte(UWORD parameter, UBYTE value);
    void InformWord(UWORD parameter, UWORD value);
    void InformMessage(eControl control);
    void ShowValue(cChannelListener* source, UWORD value);
    int WriteStatus(cKVNetMessage& message) const;
    void SetStatus(const cKVNetMessage& message);
    void ResetRunTimeValues();

    std::unique_ptr<sStoredBlock> mOwnBlock;
    sStoredBlock* mStored = nullptr;
    bool mKeyStates[NUMBER_OF_KEYS] = {};
    bool mSceneSafe = false;
    bool mTrackingChanges = false;
    bool mChanged = false;
    int mFaderHoldOff = -1;
    char mValueText[kTextSize] = {};
};
