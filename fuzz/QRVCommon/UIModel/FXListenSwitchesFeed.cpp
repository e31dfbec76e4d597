// The FX panels' listen switch drivers as the rack's monitor manager and the surface's bank
// switcher manager send them (listen sources of any point and length, PAFL numbers of any value)
// mixed with the operator toggling the switches and the ticks that send the toggles.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <array>
#include <memory>

namespace {

constexpr UBYTE kListenToggleByte = 0xF0;
constexpr UBYTE kListenTickByte = 0xF1;
// Two bytes are read at most; a little more reaches past them.
constexpr size_t kLongestListenPayload = 6;

// The switch as a driver sees it: the state it was last given, or the operator's toggle.
class cListenSwitchStandIn : public cSwitchControl
{
public:
    void SetState(UBYTE state) override { mCurrentState = state; }
    void SetName(const char*) override {}
};

struct sListenSwitch
{
    sListenSwitch(const char* name, ULONG point, UBYTE number)
        : mPoint(point), mNumber(number),
          mDriver(std::make_unique<cFXListenSwitchWidgetDriver>(name, &mSwitch, eMonitorSourcePoint(point), number))
    {
    }
    ULONG mPoint;
    UBYTE mNumber;
    // The operator toggled since the driver's last tick: the switch shows the toggle until then.
    bool mToggled = false;
    cListenSwitchStandIn mSwitch;
    std::unique_ptr<cFXListenSwitchWidgetDriver> mDriver;
};

bool IsFXPoint(ULONG point)
{
    return (point & ~ULONG(3)) == 12;
}

// A number is kept only for the FX points 12 to 15, and both states are a switch's.
bool IsListenSettled(const sListenSwitch& listen)
{
    const cFXListenSwitchWidgetDriver& driver = *listen.mDriver;
    for (UBYTE monitor = 0; monitor < cFXListenSwitchWidgetDriver::kNumberOfMonitors; ++monitor) {
        const ULONG point = driver.GetMonitorSourcePoint(monitor);
        if (point > 0xFF || (!IsFXPoint(point) && driver.GetMonitorSourceNumber(monitor) != 0))
            return false;
    }
    return driver.GetSwitchState() <= 1 && listen.mSwitch.mCurrentState.load() <= 1;
}

// After a listen source the driver took, the driver holds whether the surface's monitor listens
// to it, and so does the switch unless the operator toggled it since the last tick.
bool ShowsListening(const sListenSwitch& listen)
{
    const cFXListenSwitchWidgetDriver& driver = *listen.mDriver;
    const UBYTE pafl = driver.GetPAFLNumber();
    if (pafl >= cFXListenSwitchWidgetDriver::kNumberOfMonitors)
        return true;
    const bool listening = driver.GetMonitorSourcePoint(pafl) == listen.mPoint &&
                           driver.GetMonitorSourceNumber(pafl) == listen.mNumber;
    const UBYTE state = listening ? 1 : 0;
    return driver.GetSwitchState() == state && (listen.mToggled || listen.mSwitch.mCurrentState.load() == state);
}

} // namespace

bool FeedFXListenSwitches(cUIModelFuzzUnit&, cFuzzByteReader& input)
{
    std::array<std::unique_ptr<sListenSwitch>, 3> switches;
    {
        cMessagesPollLocker lock;
        switches[0] = std::make_unique<sListenSwitch>("FX 1 Listen Switch 13", 13, 0);
        switches[1] = std::make_unique<sListenSwitch>("FX 5 Listen Switch 16", 16, 4);
        switches[2] = std::make_unique<sListenSwitch>("FX 16 Listen Switch 15", 15, 15);
    }
    bool settled = true;
    while (settled && !input.AtEnd()) {
        bool shown = true;
        sListenSwitch& listen = *switches[input.Byte() % switches.size()];
        const UBYTE kind = input.Byte();
        if (kind == kListenToggleByte) {
            listen.mSwitch.mCurrentState = listen.mSwitch.mCurrentState ? 0 : 1;
            listen.mToggled = true;
        } else if (kind == kListenTickByte) {
            cMessagesPollLocker lock;
            listen.mDriver->ActionTick();
            // Without a PAFL monitor the driver leaves the toggle on the switch, untaken.
            const bool noMonitor = listen.mDriver->GetPAFLNumber() >= cFXListenSwitchWidgetDriver::kNumberOfMonitors;
            listen.mToggled = listen.mToggled && noMonitor;
        } else {
            // The three parameters, and now and then one past them.
            const UWORD method = UWORD(0x1000 + (kind < 0xE0 ? kind % 3 : kind & 0x0F));
            const auto payload = input.Bytes(input.Byte() % kLongestListenPayload);
            DeliverUIModelMessage(*listen.mDriver, method, payload.first, payload.second);
            const bool source = method == 0x1001 || method == 0x1002;
            const bool taken = payload.second >= 1 && (!IsFXPoint(payload.first[0]) || payload.second >= 2);
            shown = !(source && taken) || ShowsListening(listen);
        }
        settled = shown && IsListenSettled(listen);
    }
    cMessagesPollLocker lock;
    for (auto& listen : switches)
        listen.reset();
    return settled;
}
