#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"

class cKVNetMessage;
class cSwitchControl;

// The rack's numbering of listen points (StageBox/Core/MixEngine/MonitorSourcePoint.h); only its
// values travel here, so the rack's engine library is not linked for it.
enum eMonitorSourcePoint : ULONG;

// The net object behind one listen switch of an FX panel: it lights the switch exactly when the
// PAFL monitor this surface uses listens to the switch's source point and number, and when the
// operator toggles the switch it tells the rack's "Monitor Manager" to listen to that source or
// to nothing.
//
// Parameters: 0x1000 the surface's PAFL number (from its "Bank Switcher Manager" 0x1015);
// 0x1001 and 0x1002 the sources of PAFL monitors 0 and 1, both ways with the rack's "Monitor
// Manager" 0x1000 and 0x1001: byte 0 the point, byte 1 the number for the FX points 12 to 15.
//
// Threads: messages and ticks run on the syscall thread; the switch is read and set from there.
// Construct under the messages-poll lock.
class cFXListenSwitchWidgetDriver : public cNetObject
{
public:
    static constexpr UWORD kPAFLNumberMethod = 0x1000;
    static constexpr UWORD kFirstMonitorMethod = 0x1001;
    static constexpr UWORD kBankSwitcherPAFLMethod = 0x1015;
    static constexpr UBYTE kNumberOfMonitors = 2;

    cFXListenSwitchWidgetDriver(const char* name, cSwitchControl* switchControl, eMonitorSourcePoint point,
                                UBYTE sourceNumber);
    ~cFXListenSwitchWidgetDriver() override;

    void CreateAssignments();
    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    UBYTE GetSwitchState() const { return mSwitchState; }
    eMonitorSourcePoint GetMonitorSourcePoint(UBYTE monitor) const;
    UBYTE GetMonitorSourceNumber(UBYTE monitor) const;

private:
    void StorePAFLNumber(cKVNetMessage& message);
    void ExtractMonitorSourceInfoFromMessage(cKVNetMessage& message, UBYTE monitor);
    void SetSwitchState();

    cSwitchControl* mSwitchControl;
    eMonitorSourcePoint mMonitorSourcePoint;
    UBYTE mSourceNumber;
    UBYTE mPAFLNumber = 0;
    UBYTE mSwitchState = 0;
    eMonitorSourcePoint mMonitorSourcePoints[kNumberOfMonitors] = {};
    UBYTE mMonitorSourceNumbers[kNumberOfMonitors] = {};
};
