#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/Shows/ShowKey.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class cSceneManagerIntermediate;

// "Scene Import Manager": takes single scenes out of another stored show into the console's own
// scene slots without recalling that show. A load (command 256, a show key) unpacks the show
// into the scene-import folder on a worker thread, within a show's bounds, checks its version,
// reads the headers of its 500 rack scenes and hands the end back as command 257, which informs
// the headers (0x1002 + n), then the result (0x1000). A refused load empties the folder. An import (command 258: source and
// destination scene) hands both halves of the source scene, without its embedded recalls (they
// name the other show's units), to the scene front end for the destination slot and informs the
// result (0x1001).
//
// Commands run on the syscall thread. A load command stores its key and emits LoadShowSignal,
// queued to LoadShowSlot on the thread the manager belongs to (the main thread), which hands the
// load to the worker, so neither the window nor the message path waits for a show file; the
// import mutex keeps a load and an import from working on the import folder at once, and the
// syscall side only ever tries it.
class cSceneImportManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Scene Import Manager";
    static constexpr UWORD kNumberOfParameters = 502;
    static constexpr UWORD kNumberOfScenes = 500;

    enum eCommand : UWORD { CMD_LOAD_SHOW = 0x100, CMD_LOAD_FINISHED = 0x101, CMD_IMPORT_SCENE = 0x102 };
    enum eParameter : UWORD { P_LOAD_RESULT = 0x1000, P_IMPORT_RESULT = 0x1001, P_FIRST_HEADER = 0x1002 };
    enum eLoadShowResult : UBYTE { LOAD_DONE = 0, LOAD_DISK_ERROR = 1, LOAD_VERSION_REFUSED = 2 };
    enum eImportSceneResult : UBYTE { IMPORT_DONE = 0, IMPORT_DISK_ERROR = 1, IMPORT_SCENE_LOCKED = 2 };

    // The show folders are the show file manager's; the import folder ends with a separator and
    // holds the unpacked show ("Show", its "Scenes"). The front end may be null: nothing is
    // imported then. Removes an import folder left from before.
    cSceneImportManager(cSceneManagerIntermediate* intermediate, const sShowFileLocations& showLocations,
                        const cUSBHotPlugFileManager* usbHotPlug, const QString& tempSceneImportDirectory);
    // Stops the worker (a load under way ends first), then removes the import folder.
    ~cSceneImportManager() override;
    // Stops the worker as the destructor does, for a process that ends without deleting the
    // manager: a show being unpacked into the import folder is not left half written there.
    void FinishLoading();

    void EntrypointMessage(cKVNetMessage& message) override;

    QString GetShowFilePath(const sShowKey& key) const;
    const cSceneHeader& GetSceneHeader(UWORD scene) const { return mSceneHeaders[scene]; }

    // A load is asked for or under way on the worker.
    bool IsLoading() const;

Q_SIGNALS:
    void LoadShowSignal();

private Q_SLOTS:
    // Starts the worker on the key asked for last, unless it is running: it takes that key when
    // its load ends.
    void LoadShowSlot();

private:
    void StoreShowKey(const sShowKey& key);
    // On the worker: loads the key asked for last, and again while newer ones are asked.
    void LoadShows();
    void JoinLoader();
    eLoadShowResult ExtractShow(const sShowKey& key);
    eLoadShowResult CheckShowVersion();
    eLoadShowResult GetSceneHeaders();
    bool ExtractScene(const QString& sceneFile);
    eImportSceneResult ImportScene(UWORD source, UWORD destination);
    QString SceneImportShowDirectory() const;
    QString SceneImportScenesDirectory() const;
    static QString GetSceneFileName(const QString& prefix, UWORD scene);
    static QString GetStageBoxSceneFileName(UWORD scene);
    static QString GetSurfaceSceneFileName(UWORD scene);
    void RemoveTempSceneImportDir();
    bool IsLastLoad(UWORD load);
    // Hands a load's end (its number) back to the syscall thread as command 257.
    void PostLoadShowResponseReady(UWORD load);
    void LoadShowResponseReady();
    void SendLoadShowResponse(eLoadShowResult result);
    void SendImportSceneResponse(eImportSceneResult result);

    cSceneManagerIntermediate* mIntermediate;
    sShowFileLocations mShowLocations;
    const cUSBHotPlugFileManager* mUSBHotPlug;
    QString mTempSceneImportDirectory;
    std::vector<cSceneHeader> mSceneHeaders;
    // Held by a load for its whole work and by an import; the syscall side only tries it.
    QMutex mImportMutex;
    // Under the import mutex: the last load's result.
    eLoadShowResult mLoadResult = LOAD_DISK_ERROR;
    // Under the request mutex, held for moments only: the key of the load asked for last,
    // whether it is still to be loaded, and how many loads have been taken up: a load's end
    // carries its number, and only the last load's end answers.
    mutable std::mutex mRequestMutex;
    sShowKey mShowKey;
    bool mLoadAsked = false;
    UWORD mLoadsTaken = 0;
    std::atomic<bool> mLoading{false};
    std::atomic<bool> mStopLoading{false};
    std::thread mLoader;
};
