#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"

#include <atomic>

class cKVNetMessage;
class cMultiBCompOverallGainCurveWidget;

// Receives the multiband compressor's live band gains, one message per band and metering
// round on methods 0x100 to 0x103, and asks the overall view to repaint at most once per
// complete round, only when a value changed and never during the first 100 rounds.
//
// Threads: messages arrive on the syscall thread; the view reads the values while it paints
// on the GUI thread, each a single 16-bit word. Created and deleted under the messages-poll lock.
class cMultiBCompMeterNetObject : public cNetObject
{
public:
    static constexpr UWORD kFirstMeterMethod = 0x100;
    static constexpr UBYTE kStartupRounds = 100;

    cMultiBCompMeterNetObject(const char* name, UBYTE messagesPerCycle, cMultiBCompOverallGainCurveWidget* view);
    ~cMultiBCompMeterNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void MeterValue(cKVNetMessage& message, UBYTE band);
    // Linear gain of the band's last value; 1 while the start-up rounds last.
    double GetMeterGain(UBYTE band) const;
    SWORD GetValue(UBYTE band) const;
    UBYTE GetStartupCountdown() const { return mStartupCountdown.load(); }

private:
    UBYTE mMessagesPerCycle;
    cMultiBCompOverallGainCurveWidget* mView;
    std::atomic<SWORD> mValues[4];
    std::atomic<UBYTE> mStartupCountdown{kStartupRounds};
    UBYTE mMessageCounter = 0;
    bool mChanged = false;
};
