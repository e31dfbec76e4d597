#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/NetObject.h"

// The driver half of a switch: the hardware or widget end of one 8-bit state (on/off or one
// of a list of values).
class cSwitchBaseDriver : public cAudioDriver
{
public:
    // With a name, creates a scanned switch object of that name driven by this driver; without
    // one, a subclass creates its object later (under a name it learns later) and hands it to
    // SetAudioObject.
    explicit cSwitchBaseDriver(const char* name);
    ~cSwitchBaseDriver() override;

    // The hardware's current state.
    virtual UBYTE ReadSwitch() = 0;
    // Shows or applies a state that came from the system.
    virtual void WriteSwitch(UBYTE state) = 0;
    // Applies a relative move; a plain switch ignores it.
    virtual void WriteSwitchDelta(SWORD delta);
    // Whether the driver calls NewStateToRead after every change of what ReadSwitch returns (and
    // its reads do nothing else), so that an idle switch need not be polled.
    virtual bool ReportsNewStates() const { return false; }

    // Queues a link from a parameter of another object to this switch's state.
    void Link(const char* sourcePath, UWORD sourceParam, UBYTE remove, UBYTE sync, bool bidirect);

protected:
    // Any thread, after storing a new state: the next tick reads it.
    void NewStateToRead();
};

// The net object of a switch. When scanned it polls its driver every tick and reports a changed
// state to its links, at most once per tick; the state found at the first poll is taken as the
// starting point and not reported. A switch whose driver reports its new states rests between
// them. Every reported change reaches each link, in order, however slowly a peer reads: a quick
// tap arrives as its press and its release.
class cSwitchObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 2;
    // UBYTE state: written to the driver, stored and passed on.
    static constexpr UWORD kStateParameter = PARAMETER_BASE + 0;
    // SWORD relative move: handed to the driver only.
    static constexpr UWORD kDeltaParameter = PARAMETER_BASE + 1;

    cSwitchObject(const char* name, cSwitchBaseDriver* driver, bool scanned);
    ~cSwitchObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Writes the state to the driver and stores it without telling anyone; the next tick
    // compares the hardware against it.
    void SetValue(UBYTE value);
    UBYTE GetState() const { return mState; }

protected:
    UBYTE mState;
    cSwitchBaseDriver* mDriver;
    bool mFirstReadPending;
};
