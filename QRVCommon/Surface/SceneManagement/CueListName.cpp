#include "QRVCommon/Surface/SceneManagement/CueListName.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

bool cCueListName::Read(const cKVNetMessage& message, int offset, QString& name)
{
    name.clear();
    UBYTE field[kFieldSize];
    if (!message.GetDataBufferBytes(field, kFieldSize, offset)) {
        DebugErrTrace(TRACE_HERE, "Cue list name field too short: %d bytes", int(message.GetLength()));
        return false;
    }
    int length = 0;
    while (length < kFieldSize && field[length] != 0)
        ++length;
    if (length == kFieldSize) {
        DebugErrTrace(TRACE_HERE, "Cue list name not terminated within %d bytes", kFieldSize);
        return false;
    }
    const QString candidate = QString::fromLatin1(reinterpret_cast<const char*>(field), length);
    if (!IsAcceptable(candidate)) {
        DebugErrTrace(TRACE_HERE, "Cue list name \"%s\" refused", qPrintable(candidate.toLatin1().toPercentEncoding()));
        return false;
    }
    name = candidate;
    return true;
}

bool cCueListName::IsAcceptable(const QString& name)
{
    if (name.isEmpty() || name.size() > kMostCharacters || name.contains(QLatin1String("..")))
        return false;
    for (const QChar character : name) {
        const ushort code = character.unicode();
        if (code < 0x20 || code == 0x7F || code > 0xFF || character == QLatin1Char('/') ||
            character == QLatin1Char('\\'))
            return false;
    }
    return true;
}

void cCueListName::Write(cKVNetMessage& message, int offset, const QString& name)
{
    UBYTE field[kFieldSize] = {};
    const QByteArray bytes = name.left(kMostCharacters).toLatin1();
    for (int i = 0; i < bytes.size(); ++i)
        field[i] = UBYTE(bytes[i]);
    message.SetDataBufferBytes(field, kFieldSize, offset);
}
