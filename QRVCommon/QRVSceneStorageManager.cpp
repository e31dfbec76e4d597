#include "QRVCommon/QRVSceneStorageManager.h"

#include "Common/Qt/SceneFolders.h"
#include "Common/Qt/SyncFS.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Scene.h"
#include "QRVCommon/SceneNumbers.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr UBYTE kStoredSceneVersion = 1;
// A scene file without its filter and data: versions, header, data version, length, sentinel.
constexpr int kSceneFileFixedLength = 335;
// A scene being saved, beside the file it will replace.
const char* const kUnfinishedFileSuffix = ".new";

enum eSceneSaveKind { SSK_WRITE, SSK_IN_MEMORY_ONLY, SSK_UNHANDLED };

eSceneSaveKind SceneSaveKind(UWORD scene)
{
    if (IsUserScene(scene) || scene == kSceneLoopbackTest || scene == kSceneClipboard)
        return SSK_WRITE;
    if (scene == kScenePreview || scene == kSceneUpdateBase || scene == kSceneUndo || scene == kSceneCurrentSettings)
        return SSK_IN_MEMORY_ONLY;
    return SSK_UNHANDLED;
}

} // namespace

cQRVSceneStorageManager::cQRVSceneStorageManager(eStorageLocation location)
{
    switch (location) {
    case SCENE_STORAGE_SURFACE:
        mFolder = cSceneFolders::SurfaceScenesDirectory();
        break;
    case SCENE_STORAGE_STAGEBOX:
        mFolder = cSceneFolders::StageBoxScenesDirectory();
        break;
    case SCENE_STORAGE_SCENE_IMPORT:
        mFolder = cSceneFolders::SceneImportScenesDirectory();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown scene storage location");
        return;
    }
    if (mFolder.isEmpty()) {
        DebugErrTrace(TRACE_HERE, "No folder for scene storage location %d", int(location));
        return;
    }
    if (!QDir().mkpath(mFolder))
        DebugErrTrace(TRACE_HERE, "Unable to create path %s", qPrintable(mFolder));
}

QString cQRVSceneStorageManager::GetSceneFileName(UWORD scene)
{
    return QString("Scene %1.dat").arg(int(scene) + 1);
}

QString cQRVSceneStorageManager::GetSceneFilePath(UWORD scene) const
{
    return mFolder + GetSceneFileName(scene);
}

bool cQRVSceneStorageManager::SaveScene(UWORD scene, const cScene& data)
{
    switch (SceneSaveKind(scene)) {
    case SSK_IN_MEMORY_ONLY:
        return false;
    case SSK_UNHANDLED:
        DebugErrTrace(TRACE_HERE, "SaveScene called with unhandled scene number: %d", int(scene));
        return false;
    case SSK_WRITE:
        break;
    }
    if (mFolder.isEmpty()) {
        DebugErrTrace(TRACE_HERE, "No folder to save scene %d in", int(scene));
        return false;
    }
    const QString folder = QFileInfo(mFolder).absoluteFilePath();
    if (!QDir().mkpath(folder)) {
        DebugErrTrace(TRACE_HERE, "Unable to create path %s", qPrintable(folder));
        return false;
    }
    // The scene is formed in memory and written in one go, so that a short write (a full
    // disk writes only some of a buffer without an error) is seen. It goes into a file beside the
    // old one, which it replaces only when whole: a failed save leaves the scene as it was
    // stored before. Flushing to the disk is SyncFS's decision, as for every file of the
    // program.
    QByteArray bytes;
    bytes.reserve(int(kSceneFileFixedLength + data.mData.GetLength()));
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        data.Write(buffer);
    }
    const QString path = GetSceneFilePath(scene);
    const QString partPath = path + kUnfinishedFileSuffix;
    QFile file(partPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(partPath));
        return false;
    }
    const bool written = file.write(bytes) == qint64(bytes.size()) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        DebugErrTrace(TRACE_HERE, "Could not write file %s: %s", qPrintable(path), qPrintable(file.errorString()));
        QFile::remove(partPath);
        return false;
    }
    // rename replaces the old file in one step; QFile::rename would refuse an existing target.
    if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(path).constData()) != 0) {
        DebugErrTrace(TRACE_HERE, "Could not replace file %s", qPrintable(path));
        QFile::remove(partPath);
        return false;
    }
    SyncFS();
    return true;
}

bool cQRVSceneStorageManager::LoadScene(UWORD scene, cScene& data)
{
    const QString path = GetSceneFilePath(scene);
    QFile file(path);
    if (mFolder.isEmpty() || !file.exists()) {
        data.Reset();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        data.Reset();
        return false;
    }
    if (!LoadScene(file, data)) {
        DebugErrTrace(TRACE_HERE, "Unreadable scene file %s", qPrintable(path));
        return false;
    }
    return true;
}

bool cQRVSceneStorageManager::LoadScene(QIODevice& device, cScene& data)
{
    return data.Read(device);
}

bool cQRVSceneStorageManager::LoadSceneHeader(UWORD scene, cSceneHeader& header)
{
    const QString path = GetSceneFilePath(scene);
    QFile file(path);
    if (mFolder.isEmpty() || !file.exists()) {
        header.Reset();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        header.Reset();
        return false;
    }
    return LoadSceneHeader(scene, file, header);
}

bool cQRVSceneStorageManager::LoadSceneHeader(UWORD scene, QIODevice& device, cSceneHeader& header)
{
    char version = 0;
    if (device.read(&version, 1) != 1 || UBYTE(version) != kStoredSceneVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Scene Version: %d, Num: %d", int(UBYTE(version)), int(scene));
        header.Reset();
        return false;
    }
    if (!header.Read(device)) {
        header.Reset();
        return false;
    }
    return true;
}

void cQRVSceneStorageManager::DeleteScene(UWORD scene)
{
    if (mFolder.isEmpty())
        return;
    const QString path = GetSceneFilePath(scene);
    QFile file(path);
    if (file.exists() && !file.remove())
        DebugErrTrace(TRACE_HERE, "Failed to delete file %s", qPrintable(path));
}
