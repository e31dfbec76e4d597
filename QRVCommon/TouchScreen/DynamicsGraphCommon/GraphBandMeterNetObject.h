#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"

#include <atomic>

class cKVNetMessage;

// Receives the band meters of a dynamics graph: one SWORD per band on methods 0x100 to 0x103,
// a round being a given number of messages. The latest value of each band is kept and the graph
// is asked to repaint at most once per complete round, only when a value changed and never
// during the given number of start-up rounds.
//
// Threads: messages arrive on the syscall thread; the graph reads the values while it paints
// on the GUI thread, each a single 16-bit word.
class cGraphBandMeterNetObject : public cNetObject
{
public:
    static constexpr UWORD kFirstBandMethod = 0x100;
    static constexpr UBYTE kMaxBands = 4;

    // routedBands bounds the methods the entry point takes as meters; the others go on to the
    // net object.
    cGraphBandMeterNetObject(const char* name, UBYTE messagesPerRound, UBYTE startupRounds,
                             UBYTE routedBands = kMaxBands);
    ~cGraphBandMeterNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // A message already known to be for that band. A meter without its value is not one: it
    // neither stores nor counts toward a round.
    void MeterValue(cKVNetMessage& message, UBYTE band);
    UBYTE GetStartupCountdown() const { return mStartupCountdown.load(); }

protected:
    virtual SWORD Adjust(SWORD received) const { return received; }
    virtual void RequestRepaint() = 0;
    // The band's last value; 0 for a band past the last.
    SWORD StoredValue(UBYTE band) const;
    bool IsStartingUp() const { return mStartupCountdown.load() != 0; }

private:
    UBYTE mMessagesPerRound;
    UBYTE mRoutedBands;
    std::atomic<SWORD> mBandValues[kMaxBands];
    std::atomic<UBYTE> mStartupCountdown;
    UBYTE mMessageCount = 0;
    bool mValuesChanged = false;
};
