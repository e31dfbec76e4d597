#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphBandMeterNetObject.h"

class cDynEQWidget;

// Receives the dynamic EQ's four band gain changes on methods 0x100 to 0x103 (offset by
// -4608, that is -18 dB) and asks the graph to repaint at most once per complete round of
// messages, only when a value changed and never during the first 100 rounds.
//
// Threads: messages arrive on the syscall thread; the graph reads the values while it paints
// on the GUI thread, each a single 16-bit word. Created and deleted under the messages-poll lock.
class cDynEQMeterNetObject : public cGraphBandMeterNetObject
{
public:
    static constexpr UWORD kFirstMeterMethod = kFirstBandMethod;
    static constexpr UBYTE kStartupRounds = 100;
    static constexpr SWORD kMeterOffset = 4608;

    cDynEQMeterNetObject(const char* name, UBYTE meterCount, cDynEQWidget* widget);
    ~cDynEQMeterNetObject() override;

    // The band's gain change in 1/256 dB; 0 while the start-up rounds last.
    SWORD GetMeterValue(UBYTE index) const;

protected:
    SWORD Adjust(SWORD received) const override { return SWORD(received + kMeterOffset); }
    void RequestRepaint() override;

private:
    cDynEQWidget* mWidget;
};
