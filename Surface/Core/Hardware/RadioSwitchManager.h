#pragma once

#include "KVNet/Core/NetObject.h"

#include <string>
#include <vector>

// Keeps one of a group of latching keys on: linked both ways to each member's switch object (its
// parameter 0x1001 + m to member m's 0x1000), it turns the others off when one comes on, and
// publishes the member that is on, counted from 0, on 0x1000 (a set there selects that member).
class cRadioSwitchManager : public cNetObject
{
public:
    static constexpr UWORD kSelected = PARAMETER_BASE + 0;
    static constexpr UWORD kFirstMember = PARAMETER_BASE + 1;

    // The member names are the format with one %02d, numbered from 01.
    cRadioSwitchManager(const char* name, const char* memberFormat, UBYTE members);
    ~cRadioSwitchManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetSelected() const { return mSelected; }

private:
    void Select(UBYTE member, bool tellMember);
    void InformByte(UWORD method, UBYTE value);

    UBYTE mMembers;
    UBYTE mSelected = 0;
    std::vector<bool> mStates;
};

// The encoder function keys' group; the channel rotaries follow its 0x1000, the function that is
// selected.
class cRotaryFnRadioSwitchMgr : public cRadioSwitchManager
{
public:
    using cRadioSwitchManager::cRadioSwitchManager;
};
