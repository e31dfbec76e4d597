#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"

#include <atomic>

class cSwitchControlWidget;

// The driver of a band's type switch (the PEQ edge bands' three states, the side-chain filters'
// two): the network speaks band types (0 to 7, as the graph and the surface do), the switch shows
// one state per type it offers. A type the switch has no state for shows state 0, whose type the
// next poll sends back over the links. Read and written on the syscall thread; SetState queues
// the switch's repaint to the GUI thread.
class cEQTypeSwitchDriver : public cSwitchWidgetDriver
{
public:
    enum eEQFrequency : UBYTE
    {
        EQ_FREQUENCY_LF = 0,
        EQ_FREQUENCY_HF = 1,
        // The side-chain filters' high-pass and low-pass type switches, two states each.
        EQ_FREQUENCY_SC_HPF = 2,
        EQ_FREQUENCY_SC_LPF = 3,
    };
    static constexpr UBYTE kStates = 3;
    static constexpr UBYTE kNoState = 0xFF;

    cEQTypeSwitchDriver(cSwitchControlWidget* widget, const char* name, eEQFrequency band);
    ~cEQTypeSwitchDriver() override;

    // The band type a state stands for; a state past the table gives state 0's, traced.
    static UBYTE TypeOfState(eEQFrequency band, UBYTE state);
    // The state that shows a band type, kNoState for a type the switch does not show.
    static UBYTE StateOfType(eEQFrequency band, UBYTE type);

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE type) override;
    void SetSwitchValue(UBYTE type) override;

private:
    cSwitchControlWidget* mWidget;
    const eEQFrequency mBand;
    // The state shown without a switch.
    std::atomic<UBYTE> mOwnState{0};
};

// What a form makes for an EQ band-type switch: the driver above, deleted with the switch.
class cEQTypeSwitchDriverWrapper : public cSwitchControlDriverWrapper
{
    Q_OBJECT

public:
    cEQTypeSwitchDriverWrapper(cSwitchControlWidget* widget, const char* name, cEQTypeSwitchDriver::eEQFrequency band);
};
