#pragma once

#include "KVNet/Core/NetObject.h"

#include <string>

// A row of keys of which exactly one is selected and lit: the east page keys of each touch
// screen, the view keys, the layer keys of each fader bank, the rotary function keys. Linked both
// ways to every key's switch object (its 0x1004 + i to key i's 0x1000), it lights the selected
// key, answers presses, and publishes the selected index on 0x1000, which other objects link to
// and may set. A press is announced on 0x1003 with the key's index whatever it changes; while
// inhibited (0x1002) no key is lit and presses select nothing. Switching the selected key off
// goes back to the key selected before it.
class cRadioSwitchManager : public cNetObject
{
public:
    static constexpr UWORD kSelected = PARAMETER_BASE + 0;
    static constexpr UWORD kInhibit = PARAMETER_BASE + 2;
    static constexpr UWORD kPressed = PARAMETER_BASE + 3;
    static constexpr UWORD kFirstKey = PARAMETER_BASE + 4;

    // The key names are the format with one %02d, numbered from 01.
    cRadioSwitchManager(const char* name, const char* keyFormat, UBYTE keys);
    ~cRadioSwitchManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Sets a key's LED without changing the selection.
    void SetSwitchState(UBYTE key, UBYTE state);

    UBYTE GetSelected() const { return mCurrentSwitch; }
    UBYTE GetPrevious() const { return mPreviousSwitch; }
    bool IsInhibited() const { return mInhibited; }

private:
    void CreateAssignments();
    void SendByte(UWORD method, UBYTE value);
    void KeyOn(UBYTE key);
    void KeyOff(UBYTE key);

    std::string mSwitchNameFormat;
    UBYTE mNumberOfSwitches;
    UBYTE mCurrentSwitch = 0;
    UBYTE mPreviousSwitch = 0;
    bool mInhibited = false;
};

// The rotary function keys' group: without the user's permission for the rotary function keys a
// press is refused, reported, and the key darkened; the function stays.
class cRotaryFnRadioSwitchMgr : public cRadioSwitchManager
{
public:
    using cRadioSwitchManager::cRadioSwitchManager;

    void EntrypointMessage(cKVNetMessage& message) override;
};
