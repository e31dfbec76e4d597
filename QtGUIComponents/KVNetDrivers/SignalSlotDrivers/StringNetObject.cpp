#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/StringNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

#include <cstring>

cStringNetObject::cStringNetObject(const char* name)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfParameters, false, false)
{
}

cStringNetObject::~cStringNetObject()
{
    Unregister();
}

void cStringNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kTextParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UBYTE* payload = message.GetDataBufferPointer();
    const UWORD length = message.GetLength();
    const void* end = payload != nullptr ? std::memchr(payload, '\0', length) : nullptr;
    if (end == nullptr) {
        DebugErrTrace(TRACE_HERE, "Text for \"%s\" refused: no NUL within its %d bytes", GetName(), int(length));
        return;
    }
    const int textLength = int(static_cast<const UBYTE*>(end) - payload);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(payload), textLength);
    if (text == mText)
        return;
    mText = text;
    mTextBytes = QByteArray(reinterpret_cast<const char*>(payload), textLength);
    Q_EMIT StringChanged(mText);
}

void cStringNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kTextParameter) {
        DebugErrTrace(TRACE_HERE, "Method undefined at this level");
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    FillTextPayload();
    SyscallSendMessage(mMessage);
}

void cStringNetObject::SendStringMessage(const QString& text)
{
    if (text == mText)
        return;
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > kMaximumTextBytes) {
        DebugErrTrace(TRACE_HERE, "Text of %d bytes for \"%s\" does not fit a message; not sent", int(bytes.size()),
                      GetName());
        return;
    }
    mText = text;
    mTextBytes = bytes;
    PrepareOwnParameterMessage(kTextParameter, 0);
    FillTextPayload();
    InformOtherObjects(mMessage);
}

void cStringNetObject::FillTextPayload()
{
    const int size = mTextBytes.size();
    mMessage.SetLength(UWORD(size + 1));
    mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(mTextBytes.constData()), size, 0);
    mMessage.SetDataBufferUBYTE(0, size);
}

#include "moc_StringNetObject.cpp"
