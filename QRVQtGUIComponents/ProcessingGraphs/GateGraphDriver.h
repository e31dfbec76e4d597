#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/DynamicsGraphDriverBase.h"

class cGateGraph;

// The net object behind a gate graph: 0x1000 gate in (byte), 0x1001 depth (gain), 0x1002
// threshold (gain), 0x1003 type (byte). Received values go to the graph (clamped there); on each
// tick the depth and threshold the user dragged are sent when they differ from the cached copy.
class cGateGraphDriver : public cDynamicsGraphDriverBase
{
public:
    static constexpr UWORD kNumberOfParameters = 4;

    cGateGraphDriver(const char* name, cGateGraph* graph);
    ~cGateGraphDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void FlushGraphDataToDisplayWin() override;

    void GateGraphBypass(cKVNetMessage& message);
    void GateGraphDepth(cKVNetMessage& message);
    void GateGraphThreshold(cKVNetMessage& message);
    void GateGraphType(cKVNetMessage& message);

private:
    cGateGraph* const mGraph;
    int mType = 0;
    float mDepth = 0.0f;
    float mThreshold = 0.0f;
};
