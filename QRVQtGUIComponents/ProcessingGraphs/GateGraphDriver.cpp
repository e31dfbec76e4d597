#include "QRVQtGUIComponents/ProcessingGraphs/GateGraphDriver.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphGains.h"

#include <cmath>

namespace {
constexpr UWORD kGateBypass = 0x1000;
constexpr UWORD kGateDepth = 0x1001;
constexpr UWORD kGateThreshold = 0x1002;
constexpr UWORD kGateType = 0x1003;
} // namespace

cGateGraphDriver::cGateGraphDriver(const char* name, cGateGraph* graph)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mGraph(graph)
{
    if (mGraph != nullptr)
        mGraph->setObjectName(QString::fromUtf8(name != nullptr ? name : ""));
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
    if (CheckParameterPayloadLength(*this, message, 1))
        mGraph->SetBypass(!UBYTEToBool(message.GetDataBufferUBYTE(0)));
}

void cGateGraphDriver::GateGraphDepth(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    mDepth = GainWordToDB(message.GetDataBufferUWORD(0));
    mGraph->ChangeValue(mDepth, mThreshold);
}

void cGateGraphDriver::GateGraphThreshold(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    mThreshold = GainWordToDB(message.GetDataBufferUWORD(0));
    mGraph->ChangeValue(mDepth, mThreshold);
}

void cGateGraphDriver::GateGraphType(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mType = message.GetDataBufferUBYTE(0);
    mGraph->SetType(mType);
}

void cGateGraphDriver::FlushGraphDataToDisplayWin()
{
    mGraph->ChangeValue(mDepth, mThreshold);
}

void cGateGraphDriver::SendIfChanged(bool untouched, float value, float& cache, UWORD method)
{
    if (untouched || (value == cache && !std::isnan(value) && !std::isnan(cache)))
        return;
    cache = value;
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(DBToGainWord(value), 0);
    InformOtherObjects(mMessage);
}

void cGateGraphDriver::ActionTick()
{
    SendIfChanged(mGraph->IsDepthUntouched(), mGraph->Depth(), mDepth, kGateDepth);
    SendIfChanged(mGraph->IsThresholdUntouched(), mGraph->Threshold(), mThreshold, kGateThreshold);
}
