#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/internal/GraphNetObject.h"

class cParametricWidget;

// The net object of a parametric graph's low-pass curve: 0x1000 bypass (received only) and
// 0x1001 frequency, sent on the tick when the user changed it.
class cLPFWidgetDriver : public cGraphNetObject
{
public:
    static constexpr UWORD kBypassParameter = 0x1000;
    static constexpr UWORD kFreqParameter = 0x1001;

    cLPFWidgetDriver(const char* name, cParametricWidget* widget);
    ~cLPFWidgetDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    void ReSend();
    void SendFreqMessage();

private:
    void NewFreq(const cKVNetMessage& message);

    cParametricWidget* const mWidget;
    UWORD mFreq = 0;
};
