#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/DynamicsGraphDriverBase.h"

class cCompressorGraphWidget;

// The net object behind a compressor graph: it receives the selected channel's compressor
// parameters, keeps a copy of each and hands them to the graph; on each tick it sends the
// values the user dragged (make-up gain, threshold, ratio, depth) when they differ from its copy,
// so a value that came from the network is never echoed. Parameters:
//   0x1000 compressor in (byte)      0x1001 model (byte)            0x1002 make-up gain (gain)
//   0x1003 threshold (gain)          0x1004 ratio index 0 .. 40     0x1005 soft knee (byte)
//   0x1006 depth (gain)              0x1007 Brisk Limiter ratio button (byte)
//   0x1008 Brisk Limiter AB (byte)   0x1009, 0x100A Brisk Limiter input and output gains (gain)
class cCompressorGraphDriver : public cDynamicsGraphDriverBase
{
public:
    static constexpr UWORD kNumberOfParameters = 11;

    cCompressorGraphDriver(const char* name, cCompressorGraphWidget* widget);
    ~cCompressorGraphDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    void FlushGraphDataToDisplayWin() override;

    void CompGraphBypass(cKVNetMessage& message);
    void CompGraphType(cKVNetMessage& message);
    void CompGraphMakeUpGain(cKVNetMessage& message);
    void CompGraphThreshold(cKVNetMessage& message);
    void CompGraphRatio(cKVNetMessage& message);
    void CompGraphKnee(cKVNetMessage& message);
    void CompGraphDepth(cKVNetMessage& message);
    void CompGraphBRKRatio(cKVNetMessage& message);
    void CompGraphBRKABState(cKVNetMessage& message);
    void CompGraphInGain(cKVNetMessage& message);
    void CompGraphOutGain(cKVNetMessage& message);

private:
    cCompressorGraphWidget* const mWidget;
    float mMakeUpGain = 0.0f;
    float mThreshold = 0.0f;
    UWORD mRatio = 0;
    bool mSoftKnee = false;
    int mCompressType = 0;
    float mDepth = 0.0f;
    int mBriskAmpRatio = 1;
    bool mBriskAmpABState = false;
    float mBriskAmpInGain = 0.0f;
    float mBriskAmpOutGain = 0.0f;
};
