#include "QRVQtGUIComponents/ProcessingGraphs/GateGraphDriver.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraph.h"

namespace {
constexpr UWORD kGateBypass = 0x1000;
constexpr UWORD kGateDepth = 0x1001;
constexpr UWORD kGateThreshold = 0x1002;
constexpr UWORD kGateType = 0x1003;
} // namespace

cGateGraphDriver::cGateGraphDriver(const char* name, cGateGraph* graph)
    : cDynamicsGraphDriverBase(name, kNumberOfParameters, graph)
    , mGraph(graph)
{
}

cGateGraphDriver::~cGateGraphDriver()
{
    Unregister();
}

void cGateGraphDriver::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kGateBypass: GateGraphBypass(message); break;
    case kGateDepth: GateGraphDepth(message); break;
    case kGateThreshold: GateGraphThreshold(message); break;
    case kGateType: GateGraphType(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cGateGraphDriver::GateGraphBypass(cKVNetMessage& message)
{
    UBYTE in = 0;
    if (ReadByte(message, in))
        mGraph->SetBypass(!UBYTEToBool(in));
}

void cGateGraphDriver::GateGraphDepth(cKVNetMessage& message)
{
    if (ReadGain(message, mDepth))
        mGraph->ChangeValue(mDepth, mThreshold);
}

void cGateGraphDriver::GateGraphThreshold(cKVNetMessage& message)
{
    if (ReadGain(message, mThreshold))
        mGraph->ChangeValue(mDepth, mThreshold);
}

void cGateGraphDriver::GateGraphType(cKVNetMessage& message)
{
    UBYTE type = 0;
    if (!ReadByte(message, type))
        return;
    mType = type;
    mGraph->SetType(mType);
}

void cGateGraphDriver::FlushGraphDataToDisplayWin()
{
    mGraph->ChangeValue(mDepth, mThreshold);
}

void cGateGraphDriver::ActionTick()
{
    SendGainIfChanged(mGraph->IsDepthUntouched(), mGraph->Depth(), mDepth, kGateDepth);
    SendGainIfChanged(mGraph->IsThresholdUntouched(), mGraph->Threshold(), mThreshold, kGateThreshold);
    RestFromTicks();
}
