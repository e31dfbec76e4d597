#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/internal/GraphNetObject.h"

class cSinglePEQWidget;

// The net object of a single-band graph, numbered as a one-band parametric graph's: 0x1005 the
// EQ bypass, then gain 0x100A, frequency 0x100B, width 0x100C, type 0x100D, constant Q 0x100E,
// band bypass 0x100F, frequency range 0x1010 and width ranges 0x1011. Received values are cached
// before the widget hears of them, so only the widget's own changes go back out on a tick.
class cSinglePEQWidgetDriver : public cGraphNetObject
{
public:
    static constexpr UWORD kBypassParameter = 0x1005;
    static constexpr UWORD kGainParameter = 0x100A;
    static constexpr UWORD kFreqParameter = 0x100B;
    static constexpr UWORD kWidthParameter = 0x100C;
    static constexpr UWORD kTypeParameter = 0x100D;
    static constexpr UWORD kConstantQParameter = 0x100E;
    static constexpr UWORD kBandBypassParameter = 0x100F;
    static constexpr UWORD kFreqRangeParameter = 0x1010;
    static constexpr UWORD kWidthRangesParameter = 0x1011;

    cSinglePEQWidgetDriver(const char* name, cSinglePEQWidget* widget);
    ~cSinglePEQWidgetDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // Gain, frequency, width and frequency range.
    void ReSend();
    void SendGainMessage();
    void SendFreqMessage();
    void SendQMessage();
    void SendEQTypeMessage();
    void SendBandBypassMessage();
    void SendFreqRangeMessage();

private:
    cSinglePEQWidget* const mWidget;
    GAIN mGain;
    UWORD mFreq;
    UWORD mWidth;
    UBYTE mType;
    UBYTE mBandBypass;
    UWORD mFreqMin;
    UWORD mFreqMax;
};
