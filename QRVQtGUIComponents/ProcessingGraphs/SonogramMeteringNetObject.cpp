#include "QRVQtGUIComponents/ProcessingGraphs/SonogramMeteringNetObject.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

cSonogramMeteringNetObject::cSonogramMeteringNetObject(const char* name, QObject* parent)
    : QObject(parent)
    , cNetObject(name, 1, false, false)
{
    qRegisterMetaType<sSonogramData>("sSonogramData");
}

cSonogramMeteringNetObject::~cSonogramMeteringNetObject()
{
    Unregister();
}

void cSonogramMeteringNetObject::CreateAssignment(const char* source)
{
    cMessagesPollLocker lock;
    CreateAssignmentsUtility(source, kSourceParameter, GetName(), P_RTA_METERING, false, 0, 0);
}

void cSonogramMeteringNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_RTA_METERING) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    DecodeRTAMeteringMessage(message);
}

void cSonogramMeteringNetObject::DecodeRTAMeteringMessage(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, kMessageLength))
        return;
    sSonogramData left;
    sSonogramData right;
    for (int k = 0; k < sSonogramData::kBands; ++k) {
        left.mLevels[2 * k] = message.GetDataBufferSWORD(kLeftOffset + 2 * k);
        right.mLevels[2 * k] = message.GetDataBufferSWORD(kRightOffset + 2 * k);
    }
    left.InterpolateOddPoints();
    right.InterpolateOddPoints();
    Q_EMIT SonogramDataLeft(left);
    Q_EMIT SonogramDataRight(right);
}

#include "moc_SonogramMeteringNetObject.cpp"
