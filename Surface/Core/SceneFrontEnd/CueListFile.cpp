#include "Surface/Core/SceneFrontEnd/CueListFile.h"

#include "Common/Qt/SyncFS.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/SceneNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr UBYTE kCueListFileVersion = 1;
// Enough for a full list among a good share of dropped pairs; a larger file is not read whole.
constexpr qint64 kMostBytesRead = 1 + 2 * 8 * kCueListLength;

} // namespace

tCueList cCueListFile::Empty()
{
    tCueList cueList;
    cueList.fill(kNoCue);
    return cueList;
}

tCueList cCueListFile::Parse(const QByteArray& bytes)
{
    tCueList cueList = Empty();
    int used = 0;
    for (int offset = 1; offset + 1 < bytes.size() && used < kCueListLength; offset += 2) {
        const UWORD scene = UWORD(UBYTE(bytes[offset]) | UBYTE(bytes[offset + 1]) << 8);
        if (IsUserScene(scene))
            cueList[size_t(used++)] = scene;
    }
    return cueList;
}

QByteArray cCueListFile::Serialise(const tCueList& cueList)
{
    QByteArray bytes;
    bytes.reserve(1 + 2 * kCueListLength);
    bytes.append(char(kCueListFileVersion));
    for (UWORD scene : cueList) {
        if (scene == kNoCue)
            continue;
        bytes.append(char(scene & 0xFF));
        bytes.append(char(scene >> 8));
    }
    return bytes;
}

tCueList cCueListFile::FromMessage(const cKVNetMessage& message, int offset)
{
    tCueList cueList = Empty();
    for (size_t i = 0; i < cueList.size(); ++i) {
        const UWORD scene = message.GetDataBufferUWORD(offset + int(2 * i));
        if (IsUserScene(scene))
            cueList[i] = scene;
    }
    return cueList;
}

void cCueListFile::ToMessage(const tCueList& cueList, cKVNetMessage& message, int offset)
{
    for (size_t i = 0; i < cueList.size(); ++i)
        message.SetDataBufferUWORD(cueList[i], offset + int(2 * i));
}

cCueListFile::eReadResult cCueListFile::Read(const QString& path, tCueList& cueList)
{
    cueList = Empty();
    QFile file(path);
    if (!file.exists())
        return READ_MISSING;
    if (!file.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return READ_FAILED;
    }
    cueList = Parse(file.read(kMostBytesRead));
    return READ_OK;
}

bool cCueListFile::Write(const QString& path, const tCueList& cueList)
{
    return Write(path, Serialise(cueList));
}

bool cCueListFile::Write(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        DebugErrTrace(TRACE_HERE, "Could not create directory %s", qPrintable(folder));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return false;
    }
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    SyncFS();
    return written;
}
