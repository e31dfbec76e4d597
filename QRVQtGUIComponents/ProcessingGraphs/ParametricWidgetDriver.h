#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/internal/GraphNetObject.h"

#include <vector>

class cParametricWidget;

// The net object of a parametric graph's bands. For n bands, band k of each kind is the kind's
// base + k: gains from 0x100A, then frequencies, widths, types, constant Q, band bypasses,
// frequency ranges and width ranges, n numbers each; 0x1005 is the EQ bypass, 0x1008 the band
// pass audition and 0x1009 its frequency. Received values are cached before the widget hears of
// them, so only what the user changes in the widget goes back out, on the next tick.
class cParametricWidgetDriver : public cGraphNetObject
{
public:
    static constexpr UWORD kBypassParameter = 0x1005;
    static constexpr UWORD kBandPassParameter = 0x1008;
    static constexpr UWORD kBandPassFreqParameter = 0x1009;
    static constexpr UWORD kFirstBandParameter = 0x100A;

    enum eKind
    {
        KIND_GAIN = 0,
        KIND_FREQ,
        KIND_WIDTH,
        KIND_TYPE,
        KIND_CONSTANT_Q,
        KIND_BAND_BYPASS,
        KIND_FREQ_RANGE,
        KIND_WIDTH_RANGE,
        NUMBER_OF_KINDS
    };

    cParametricWidgetDriver(const char* name, UBYTE numberOfBands, cParametricWidget* widget);
    ~cParametricWidgetDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    UWORD Parameter(eKind kind, UBYTE band) const;
    UBYTE NumberOfBands() const { return mNumberOfBands; }

    // Every band's gain, frequency, width and frequency range, then the band-pass frequency.
    void ReSend();
    void SendGainMessage(UBYTE band);
    void SendFreqMessage(UBYTE band);
    void SendQMessage(UBYTE band);
    void SendEQTypeMessage(UBYTE band);
    void SendFreqRangeMessage(UBYTE band);
    void SendBandPassFreqMessage();

private:
    void NewGain(UBYTE band, const cKVNetMessage& message);
    void NewFreq(UBYTE band, const cKVNetMessage& message);
    void NewQ(UBYTE band, const cKVNetMessage& message);
    void NewEQType(UBYTE band, const cKVNetMessage& message);
    void NewFreqRange(UBYTE band, const cKVNetMessage& message);
    void NewBandBypass(UBYTE band, const cKVNetMessage& message);

    cParametricWidget* const mWidget;
    const UBYTE mNumberOfBands;
    std::vector<GAIN> mGain;
    std::vector<UWORD> mFreq;
    std::vector<UWORD> mWidth;
    std::vector<UBYTE> mType;
    std::vector<UWORD> mFreqMin;
    std::vector<UWORD> mFreqMax;
    std::vector<UBYTE> mBandBypass;
    UWORD mBandPassFreq;
};
