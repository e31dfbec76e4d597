#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphBandMeterNetObject.h"

class cMultiBCompOverallGainCurveWidget;

// Receives the multiband compressor's live band gains, one message per band and metering
// round on methods 0x100 to 0x103, and asks the overall view to repaint at most once per
// complete round, only when a value changed and never during the first 100 rounds.
//
// Threads: messages arrive on the syscall thread; the view reads the values while it paints
// on the GUI thread, each a single 16-bit word. Created and deleted under the messages-poll lock.
class cMultiBCompMeterNetObject : public cGraphBandMeterNetObject
{
public:
    static constexpr UWORD kFirstMeterMethod = kFirstBandMethod;
    static constexpr UBYTE kStartupRounds = 100;

    // The band count is the messages of one round; methods 0x100 to 0x103 are meters whatever it is.
    cMultiBCompMeterNetObject(const char* name, UBYTE messagesPerCycle, cMultiBCompOverallGainCurveWidget* view);
    ~cMultiBCompMeterNetObject() override;

    // Linear gain of the band's last value; 1 while the start-up rounds last.
    double GetMeterGain(UBYTE band) const;
    SWORD GetValue(UBYTE band) const { return StoredValue(band); }

protected:
    void RequestRepaint() override;

private:
    cMultiBCompOverallGainCurveWidget* mView;
};
