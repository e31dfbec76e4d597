#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/internal/GraphNetObject.h"

class cParametricWidget;

// The net object of a parametric graph's high-pass curve: 0x1001 bypass (received only),
// 0x1002 frequency and 0x1003 slope, sent on the tick when the user changed them.
class cHPFWidgetDriver : public cGraphNetObject
{
public:
    static constexpr UWORD kBypassParameter = 0x1001;
    static constexpr UWORD kFreqParameter = 0x1002;
    static constexpr UWORD kTypeParameter = 0x1003;

    cHPFWidgetDriver(const char* name, cParametricWidget* widget);
    ~cHPFWidgetDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // The slope, then the frequency.
    void ReSend();
    void SendFreqMessage();
    void SendHPFTypeMessage();

private:
    void NewFreq(const cKVNetMessage& message);
    void NewType(const cKVNetMessage& message);

    cParametricWidget* const mWidget;
    UWORD mFreq = 0;
    int mType = 0;
};
