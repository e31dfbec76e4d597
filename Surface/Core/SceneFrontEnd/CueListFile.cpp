#include "Surface/Core/SceneFrontEnd/CueListFile.h"

#include "Common/Qt/ReplaceFile.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr UBYTE kCueListFileVersion = 1;
// Enough for a full list among a good share of dropped pairs; a larger file is not read whole.
constexpr qint64 kMostBytesRead = 1 + 2 * 8 * kCueListLength;
// The highest number a cue list file keeps; files written by earlier versions hold it.
constexpr UWORD kHighestCueEntry = 500;

} // namespace

tCueList cCueListFile::Empty()
{
    tCueList cueList;
    cueList.fill(kNoCue);
    return cueList;
}

bool cCueListFile::Parse(const QByteArray& bytes, tCueList& cueList)
{
    cueList = Empty();
    // The version byte is not read: every writer has written 1. A file without even that byte
    // was cut to nothing and is refused, so that loading it never empties the working list.
    if (bytes.isEmpty())
        return false;
    int used = 0;
    // A byte after the last whole pair is ignored.
    for (int offset = 1; offset + 1 < bytes.size() && used < kCueListLength; offset += 2) {
        const UWORD scene = UWORD(UBYTE(bytes[offset]) | UBYTE(bytes[offset + 1]) << 8);
        if (scene <= kHighestCueEntry)
            cueList[size_t(used++)] = scene;
    }
    return true;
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
        if (scene <= kHighestCueEntry)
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
    const QByteArray bytes = file.read(kMostBytesRead);
    if (!Parse(bytes, cueList)) {
        DebugErrTrace(TRACE_HERE, "Damaged cue list file %s: version %d, %lld bytes", qPrintable(path),
                      bytes.isEmpty() ? -1 : int(UBYTE(bytes[0])), static_cast<long long>(file.size()));
        return READ_FAILED;
    }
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
    return ReplaceFileContents(path, bytes);
}
