#include "QRVCommon/QRVSceneStorageManager.h"

#include "Common/Qt/SceneFolders.h"
#include "Common/Qt/ReplaceFile.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Scene.h"
#include "QRVCommon/SceneNumbers.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr UBYTE kStoredSceneVersion = 1;
// A scene file without its filter and data: versions, header, data version, length, sentinel.
constexpr int kSceneFileFixedLength = 335;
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
    QString failure;
    const bool saved = SaveScene(scene, data, failure);
    if (!failure.isEmpty())
        DebugErrTrace(TRACE_HERE, "%s", qPrintable(failure));
    return saved;
}

bool cQRVSceneStorageManager::SaveScene(UWORD scene, const cScene& data, QString& failure)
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
        failure = QStringLiteral("Unable to create path %1").arg(folder);
        return false;
    }
    // The scene is formed in memory and written in one go, so that a short write (a full
    // disk writes only some of a buffer without an error) is seen; it replaces the file only
    // once it is whole on the disk, so a failed save leaves the scene as it was stored before.
    QByteArray bytes;
    bytes.reserve(int(kSceneFileFixedLength + data.mData.GetLength()));
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        data.Write(buffer);
    }
    if (!ReplaceFileContents(GetSceneFilePath(scene), bytes, REPLACE_AND_SYNC, &failure))
        return false;
    mUnreadableScenes.erase(scene);
    return true;
}

bool cQRVSceneStorageManager::LoadScene(UWORD scene, cScene& data)
{
    const QString path = GetSceneFilePath(scene);
    QFile file(path);
    if (mFolder.isEmpty() || !file.exists()) {
        mUnreadableScenes.erase(scene);
        data.Reset();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
    if (!file.isOpen() || !LoadScene(file, data)) {
        DebugErrTrace(TRACE_HERE, "Unreadable scene file %s", qPrintable(path));
        mUnreadableScenes.insert(scene);
        data.Reset();
        return false;
    }
    mUnreadableScenes.erase(scene);
    return true;
}

bool cQRVSceneStorageManager::IsSceneUnreadable(UWORD scene) const
{
    return mUnreadableScenes.count(scene) != 0;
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
    if (file.exists() && !file.remove()) {
        DebugErrTrace(TRACE_HERE, "Failed to delete file %s", qPrintable(path));
        return;
    }
    mUnreadableScenes.erase(scene);
}
