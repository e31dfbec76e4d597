#include "TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"

#include <QCoreApplication>

#include <string>

namespace {
QStringList RateTexts()
{
    const char* const context = "cDigitalOutputSRCListBoxBackend";
    return {QCoreApplication::translate(context, "96kHz"), QCoreApplication::translate(context, "88.2kHz"),
            QCoreApplication::translate(context, "48kHz"), QCoreApplication::translate(context, "44.1kHz")};
}
} // namespace

cDigitalOutputSRCListBoxBackend::cDigitalOutputSRCListBoxBackend(const cControlData& controlData,
                                                                 const char* driverObjectName, QObject* parent)
    : cQMLListBoxBackend(driverObjectName, RateTexts(), {3, 2, 1, 0}, controlData, parent)
{
}

cDigitalOutputSRCListBoxBackend::~cDigitalOutputSRCListBoxBackend()
{
    unlink();
}

void cDigitalOutputSRCListBoxBackend::link(cSocketProxy* Socket)
{
    if (mLinked)
        unlink();
    mSocket = Socket;
    if (mSocket == nullptr)
        return;
    const cSocket* socket = mSocket->GetMappedSocket();
    if (socket == nullptr) {
        DebugErrTrace(TRACE_HERE, "cDigitalOutputSRCListBoxBackend: %s shows no socket to link to",
                      qPrintable(mSocket->Name()));
        return;
    }
    mLinks.Make([this, path = std::string(socket->GetDigitalOutputName())](UBYTE remove) {
        Link(path.c_str(), cSocket::GetDigitalOutputSampleRateParameter(), remove, cSocketLinks::kSynchronised);
    });
    mLinked = true;
}

void cDigitalOutputSRCListBoxBackend::unlink()
{
    if (!mLinked)
        return;
    mLinks.RemoveAll();
    mLinked = false;
}

#include "moc_DigitalOutputSRCListBoxBackend.cpp"
