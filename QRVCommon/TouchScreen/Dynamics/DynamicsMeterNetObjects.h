#pragma once

#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphBandMeterNetObject.h"

class cDynamicsDynEQWidget;
class cDynamicsMultiBCompOverallGainCurveWidget;

// The band meters of a Tessa unit's graphs. Meter messages (command 0x100 + band, one SWORD)
// arrive on the syscall thread; the latest value of each band is kept and the graph is asked to
// repaint at most once every four messages, and only when a value changed.
class cDynamicsBandMeterNetObject : public cGraphBandMeterNetObject
{
public:
    static constexpr UBYTE kBands = 4;

    explicit cDynamicsBandMeterNetObject(const char* name);
    ~cDynamicsBandMeterNetObject() override;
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
