#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"

class cRTAWidgetBase;

// The net object that feeds an analyser widget: all band levels at once, the peak band, whether
// the peak band is shown, and one level per band. On no tick list: it only receives. Runs on the
// syscall thread under the messages-poll lock, and calls the widget there.
class cRTAWidgetDriver : public cNetObject
{
public:
    enum eParameter : UWORD
    {
        P_ALL_BANDS = 0x1000,
        P_PEAK_BAND = 0x1001,
        P_PEAK_BAND_SHOWN = 0x1002,
        P_BAND_LEVEL = 0x1003, // + band
    };
    // The bands of one all-bands message, and where its peak band byte lies.
    static constexpr int kAllBandsCount = 31;
    static constexpr int kAllBandsPeakOffset = 2 * kAllBandsCount;

    cRTAWidgetDriver(const char* name, UBYTE bands, cRTAWidgetBase* widget);
    ~cRTAWidgetDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    UBYTE GetBandCount() const { return mBands; }

private:
    void AllBands(const cKVNetMessage& message);

    UBYTE mBands;
    cRTAWidgetBase* mWidget;
};
