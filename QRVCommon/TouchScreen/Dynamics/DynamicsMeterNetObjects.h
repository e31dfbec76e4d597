#pragma once

#include "KVNet/Core/NetObject.h"

#include <atomic>

class cDynamicsDynEQWidget;
class cDynamicsMultiBCompOverallGainCurveWidget;

// The band meters of a Tessa unit's graphs. Meter messages (command 0x100 + band, one SWORD)
// arrive on the syscall thread; the latest value of each band is kept and the graph is asked to
// repaint at most once every four messages, and only when a value changed.
class cDynamicsBandMeterNetObject : public cNetObject
{
public:
    static constexpr UWORD kFirstBandMethod = 0x100;
    static constexpr UBYTE kBands = 4;

    explicit cDynamicsBandMeterNetObject(const char* name);
    ~cDynamicsBandMeterNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // A message already known to be for that band.
    void MeterValue(cKVNetMessage& message, UBYTE band);

protected:
    virtual SWORD Adjust(SWORD received) const { return received; }
    virtual void RequestRepaint() = 0;
    SWORD StoredValue(UBYTE band) const;

private:
    std::atomic<SWORD> mBandValues[kBands];
    UBYTE mMessageCount = 0;
    bool mValuesChanged = false;
};

// The dynamic EQ's band gains, stored 4608 (18 dB) above the received value.
class cDynamicsDynEQMeterNetObject : public cDynamicsBandMeterNetObject
{
public:
    cDynamicsDynEQMeterNetObject(const char* name, cDynamicsDynEQWidget* graph);
    ~cDynamicsDynEQMeterNetObject() override;

    SWORD GetMeterValue(UBYTE band) const;

protected:
    SWORD Adjust(SWORD received) const override;
    void RequestRepaint() override;

private:
    cDynamicsDynEQWidget* mRepaintWidget;
};

// The multiband compressor's band gains, stored as received.
class cDynamicsMultiBCompMeterNetObject : public cDynamicsBandMeterNetObject
{
public:
    cDynamicsMultiBCompMeterNetObject(const char* name, cDynamicsMultiBCompOverallGainCurveWidget* widget);
    ~cDynamicsMultiBCompMeterNetObject() override;

    SWORD GetMeterValue(UBYTE band) const;
    // The band's gain as a factor: 10^(value / 5120) while metering, else 1.
    double GetMeterGain(UBYTE band, bool metering) const;

protected:
    void RequestRepaint() override;

private:
    cDynamicsMultiBCompOverallGainCurveWidget* mRepaintWidget;
};
