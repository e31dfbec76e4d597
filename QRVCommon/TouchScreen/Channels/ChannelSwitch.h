#pragma once

#include "KVNet/Core/SwitchObject.h"

#include <QObject>

#include <atomic>

// A switch a channel follows: a rack parameter linked to it drives its state, which the channel
// reads (a mute, a DCA mute, the virtual-input switch). The widget drivers live above the channel
// model, so the channel keeps this small driver of its own on the switch object's interface. The
// state comes on the syscall thread; StateChanged is emitted there.
class cChannelSwitch : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    // scanned: the switch object polls the state every tick and sends a state set here to its
    // links; a switch only the rack drives need not be.
    cChannelSwitch(const char* name, bool scanned);
    ~cChannelSwitch() override;

    bool IsOn() const { return mState.load(std::memory_order_relaxed) != 0; }
    // A state set here is sent to the switch's links (a bidirectional link carries it to the rack).
    void SetOn(bool on);

    UBYTE ReadSwitch() override { return mState.load(std::memory_order_relaxed); }
    bool ReportsNewStates() const override { return true; }
    void WriteSwitch(UBYTE state) override;

Q_SIGNALS:
    void StateChanged();

private:
    std::atomic<UBYTE> mState{0};
};
