#include "StageBox/Core/Users/LastShowRecalledManager.h"

#include "Common/Qt/ReplaceFile.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>

namespace {

constexpr UWORD kSetAndInform = PARAMETER_BASE + 0;
constexpr UWORD kSetQuietly = PARAMETER_BASE + 1;

// The file holds one line: a name with a line break in it would be read back cut.
QString OneLine(QString name)
{
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QChar(' ');
    }
    return name.left(cLastShowRecalledManager::kMaximumNameLength);
}

} // namespace

cLastShowRecalledManager::cLastShowRecalledManager(const QString& filePath)
    : cNetObject("Last Show Recalled Manager", 2, false, false)
    , mFilePath(filePath)
{
    if (mFilePath.isEmpty())
        DebugErrTrace(TRACE_HERE, "No file for the last show recalled: the name is kept in memory only");
    ReadLastShowRecalled();
}

cLastShowRecalledManager::~cLastShowRecalledManager()
{
    Unregister();
}

void cLastShowRecalledManager::ReadLastShowRecalled()
{
    QFile file(mFilePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(mFilePath));
        return;
    }
    QTextStream stream(&file);
    const QString line = OneLine(stream.readLine(kMaximumNameLength));
    if (!line.isEmpty())
        mName = line;
}

bool cLastShowRecalledManager::WriteLastShowRecalled() const
{
    if (mFilePath.isEmpty())
        return false;
    const QString folder = QFileInfo(mFilePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        DebugErrTrace(TRACE_HERE, "Could not create directory %s", qPrintable(folder));
        return false;
    }
    QByteArray bytes;
    {
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        stream << mName << '\n';
    }
    if (!ReplaceFileContents(mFilePath, bytes)) {
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", qPrintable(mFilePath));
        return false;
    }
    return true;
}

bool cLastShowRecalledManager::TakeName(const cKVNetMessage& message, int offset)
{
    const UBYTE* bytes = message.GetDataBufferPointer();
    if (!message.IsInPayload(offset, 1) || std::memchr(bytes + offset, 0, size_t(message.GetLength() - offset)) == nullptr) {
        DebugErrTrace(TRACE_HERE, "Show name message of %d bytes has no name", int(message.GetLength()));
        return false;
    }
    mName = OneLine(QString::fromLocal8Bit(reinterpret_cast<const char*>(bytes + offset)));
    WriteLastShowRecalled();
    return true;
}

void cLastShowRecalledManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kSetAndInform) {
        if (TakeName(message, 1))
            InformOtherObjects(message);
        return;
    }
    if (message.mMethod == kSetQuietly) {
        TakeName(message, 0);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cLastShowRecalledManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kSetQuietly) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    char name[kLinkedNameLength + 1] = {};
    std::strncpy(name, mName.toLocal8Bit().constData(), kLinkedNameLength);
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(kLinkedNameLength + 1);
    mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(name), kLinkedNameLength + 1, 0);
    SyscallSendMessage(mMessage);
}
