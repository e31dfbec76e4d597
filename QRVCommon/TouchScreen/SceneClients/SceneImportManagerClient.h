#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/Shows/ShowKey.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

// What the import manager answers a load and an import with, one byte each; passed on as sent.
enum eLoadShowResult : UBYTE { LOAD_SHOW_LOADED = 0, LOAD_SHOW_DISK_ERROR = 1, LOAD_SHOW_INVALID_VERSION = 2 };
enum eImportSceneResult : UBYTE { IMPORT_SCENE_IMPORTED = 0, IMPORT_SCENE_DISK_ERROR = 1, IMPORT_SCENE_LOCKED = 2 };

// The touch screen's end of the surface's "Scene Import Manager": asks for a stored show to be
// opened for import, keeps the headers of its 500 scenes for the scene import page, asks for
// single scenes to be copied into the current show, and passes the two results on as signals.
//
// The manager is looked up once, at construction; requests made before it is found, or after a
// lookup that did not find it, do nothing.
//
// Requests run on the GUI thread; messages and the lookup's answer on the syscall thread, which
// writes the headers and emits both signals.
class cSceneImportManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Scene Import Manager Client";
    static constexpr const char* kManagerName = "Scene Import Manager";
    static constexpr int kNumberOfScenes = 500;
    static constexpr UWORD kNumberOfParameters = 2 + kNumberOfScenes;
    static constexpr UWORD kLoadShowResult = PARAMETER_BASE + 0;
    static constexpr UWORD kImportSceneResult = PARAMETER_BASE + 1;
    static constexpr UWORD kFirstSceneHeader = PARAMETER_BASE + 2;
    static constexpr UWORD kRequestLoadShow = 0x100;
    static constexpr UWORD kRequestImportScene = 0x102;

    // Links the import manager of the surface with that host name and starts looking it up.
    explicit cSceneImportManagerClient(const QString& surfaceHostName, QObject* parent = nullptr);
    ~cSceneImportManagerClient() override;

    void LoadShow(const sShowKey& key);
    void ImportScene(UWORD sourceScene, UWORD targetScene);

    // Copies of the headers of the show loaded for import, taken whole: the syscall thread writes
    // them while the GUI reads. Scene i's; none for a number above 499.
    std::optional<cSceneHeader> GetSceneHeader(UWORD scene) const;
    std::vector<cSceneHeader> SceneHeaders() const;
    bool IsImportManagerFound() const { return mImportManagerFound.load(std::memory_order_acquire); }

    // Unpacks a header message into the header its method names.
    void NewHeaderMessage(const cKVNetMessage& message);

    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

Q_SIGNALS:
    void LoadShowResultReceived(eLoadShowResult Result);
    void ImportSceneResultReceived(eImportSceneResult Result);

private:
    void CreateAssignments();
    void SendToImportManager(cKVNetMessage& message);
    static bool IsHeaderMethod(UWORD method)
    {
        return method >= kFirstSceneHeader && method < kFirstSceneHeader + kNumberOfScenes;
    }

    // The page copies the headers on the GUI thread while the syscall thread unpacks new ones:
    // each is unpacked aside and stored whole under the lock, so that no copy is half of each.
    mutable std::mutex mHeadersMutex;
    QList<cSceneHeader> mSceneHeaders;
    // Written once, by the lookup's answer on the syscall thread; the found flag last.
    std::atomic<bool> mImportManagerFound{false};
    std::atomic<UWORD> mImportManagerHandle{INVALID_HANDLE};
    std::atomic<UWORD> mImportManagerConnectionId{INVALID_CONNECTION_ID};
    const QByteArray mImportManagerPath;
};
