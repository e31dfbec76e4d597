#pragma once

#include "IPController/SoftSettings/SoftSetting.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/RGBLEDColours.h"

#include <memory>

// Where LED controls show their state: the holder lights the LED of a key index in a colour,
// colour 0 being off.
class cSoftLEDCallback
{
public:
    virtual void SetLEDState(UWORD keyIndex, eRGBLEDColours colour) = 0;

protected:
    ~cSoftLEDCallback() = default;
};

// A soft setting at work: a net object of its own that links itself to the objects its function
// works on, turns presses and releases into messages on those links and what comes back into
// an LED state. A holder keeps two per key: one from the switch setting, which takes the presses
// and lights nothing (no callback), and one from the LED setting, which drives the LED.
//
// Every kind unregisters its net object in its own destructor, before this one runs.
class cSoftControl : public cNetObject
{
public:
    static constexpr size_t kNameSize = 64;

    // No parameters of its own, or the given number, off the tick list; or on it when asked.
    cSoftControl(const char* name, const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                 cSoftLEDCallback* callback);
    cSoftControl(const char* name, UWORD numberOfParameters, const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                 cSoftLEDCallback* callback);
    cSoftControl(const char* name, UWORD numberOfParameters, bool tickScan, const cSoftSetting& setting,
                 UWORD keyIndex, bool isLED, cSoftLEDCallback* callback);
    // A lit LED control reports colour 0 as it goes.
    ~cSoftControl() override;

    // Whether the holder must rebuild the control when that configuration changes.
    virtual bool MixerConfigurationDependent() const { return false; }
    virtual bool InputConfigurationDependent() const { return false; }
    // Called instead of a rebuild on a control that does not depend on the configuration.
    virtual void MixerConfigurationChanged() {}
    virtual void InputConfigurationChanged() {}
    // Makes (remove 0) or removes (remove non-zero, 255 by convention) the removable links.
    virtual void CreateAssignments(UBYTE remove) { mAssigned = remove == 0; }

    // Takes the callback and the LED flag, the colour from the setting, and starts released, unlit,
    // clean and unassigned.
    void Init(const cSoftSetting& setting, bool isLED, cSoftLEDCallback* callback);
    // Every press (true) and release (false) that reaches the key.
    void SwitchStateChanged(bool pressed);
    // Reports a change of the LED state to the callback, once per change.
    void SetLEDState(bool on);

    // "%s Soft %s Control %d : Function ID %d": prefix, "LED" or "Switch", key index, function.
    static void FormatName(char (&name)[kNameSize], const char* prefix, bool isLED, UWORD keyIndex,
                           eSoftFunction function);

    bool GetSwitchState() const { return mSwitchState; }
    bool GetLEDState() const { return mLEDState; }
    bool IsLED() const { return mIsLED; }
    bool IsDirty() const { return mDirty; }
    void SetDirty(bool dirty) { mDirty = dirty; }
    UWORD GetKeyIndex() const { return mKeyIndex; }
    eRGBLEDColours GetColour() const { return mColour; }
    bool IsAssigned() const { return mAssigned; }
    const cSoftSetting& GetSetting() const { return *mSetting; }

protected:
    virtual void SwitchStateChangedAction(bool pressed) {}
    void SetAssigned(bool assigned) { mAssigned = assigned; }
    // Informs the links of one of the control's own parameters with a byte, a word or bytes.
    void SendByte(UWORD parameter, UBYTE value);
    void SendWord(UWORD parameter, UWORD value);
    void SendBytes(UWORD parameter, const UBYTE* bytes, UWORD count);
    // Reads the first payload byte, or a word; false (and reported) when it is not there.
    static bool ReadByte(const cKVNetMessage& message, UBYTE& value);
    static bool ReadWord(const cKVNetMessage& message, UWORD& value);

private:
    bool mSwitchState = false;
    bool mLEDState = false;
    bool mIsLED;
    bool mDirty = false;
    UWORD mKeyIndex;
    cSoftLEDCallback* mCallback;
    eRGBLEDColours mColour;
    bool mAssigned = false;
    std::unique_ptr<cSoftSetting> mSetting;
};
