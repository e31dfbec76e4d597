#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/Shows/ShowKey.h"
#include "QRVCommon/TouchScreen/SceneClients/ServiceAddress.h"

#include <QObject>
#include <QString>

#include <mutex>
#include <optional>
#include <vector>

// The touch screen's end of the surface's "Scene Import Manager": asks for a stored show to be
// opened for import, keeps the headers of its 500 scenes for the scene import page, asks for
// single scenes to be copied into the current show, and passes the two results on as signals.
//
// Requests made before the manager is found are dropped with a trace; a lookup that fails is
// started again on the next tick. Nothing is ever sent to 0xFFFF. The result bytes are the
// manager's, passed on as it sends them.
//
// Requests run on the GUI thread; messages, the lookup's answer and the tick on the syscall
// thread, which writes the headers and emits both signals.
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
    bool IsImportManagerFound() const { return mImportManager.IsFound(); }

    // Unpacks a header message into the header its method names.
    void NewHeaderMessage(const cKVNetMessage& message);

    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;

Q_SIGNALS:
    void LoadShowResultReceived(UBYTE Result);
    void ImportSceneResultReceived(UBYTE Result);

private:
    void CreateAssignments();
    void SendToImportManager(cKVNetMessage& message);
    static bool IsHeaderMethod(UWORD method)
    {
        return method >= kFirstSceneHeader && method < kFirstSceneHeader + kNumberOfScenes;
    }

    mutable std::mutex mHeadersMutex;
    std::vector<cSceneHeader> mSceneHeaders;
    cServiceAddress mImportManager;
};
