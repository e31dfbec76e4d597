#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"

class cGraphicEQWidgetBase;

// The net object that feeds a GEQ widget: the bypass, one band's biquad coefficients, and the
// redraw the rack sends after a set of coefficients. The first redraw after a channel is
// selected has the channel selected again, so that the rack sends every band of it. On no tick
// list: it only receives, on the syscall thread under the messages-poll lock.
class cGraphicEQWidgetDriver : public cNetObject
{
public:
    enum eParameter : UWORD
    {
        P_BYPASS = 0x1000,
        P_BAND_COEFFICIENTS = 0x1001,
        P_REDRAW = 0x1002,
    };
    static constexpr UWORD kNumberOfParameters = 3;
    // A band byte and five 32-bit coefficients.
    static constexpr UWORD kCoefficientsLength = 21;

    // Names the widget after itself.
    cGraphicEQWidgetDriver(const char* name, UBYTE bands, cGraphicEQWidgetBase* widget);
    ~cGraphicEQWidgetDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    UBYTE GetBandCount() const { return mBands; }
    bool IsFirstRedrawPending() const { return mFirstRedrawPending; }

private:
    void BandCoefficients(const cKVNetMessage& message);
    void Redraw();

    cGraphicEQWidgetBase* mWidget;
    UBYTE mBands;
    bool mFirstRedrawPending = true;
};
