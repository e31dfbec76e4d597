#include "QRVQtGUIComponents/ProcessingGraphs/DynamicsGraphDriverBase.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphGains.h"

#include <QString>
#include <QWidget>

#include <cmath>

cDynamicsGraphDriverBase::cDynamicsGraphDriverBase(const char* name, UWORD numberOfParameters, QWidget* graph)
    : cNetObject(name, numberOfParameters, true, false)
{
    if (graph != nullptr)
        graph->setObjectName(QString::fromUtf8(name != nullptr ? name : ""));
}

bool cDynamicsGraphDriverBase::ReadByte(const cKVNetMessage& message, UBYTE& value) const
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return false;
    value = message.GetDataBufferUBYTE(0);
    return true;
}

bool cDynamicsGraphDriverBase::ReadGain(const cKVNetMessage& message, float& dB) const
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return false;
    dB = GainWordToDB(message.GetDataBufferUWORD(0));
    return true;
}

void cDynamicsGraphDriverBase::SendGainIfChanged(bool untouched, float value, float& cache, UWORD method)
{
    if (untouched || (value == cache && !std::isnan(value) && !std::isnan(cache)))
        return;
    cache = value;
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(DBToGainWord(value), 0);
    InformOtherObjects(mMessage);
}
