#pragma once

#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include <QString>
#include <QThread>

#include <memory>

class cScene;
class cSceneCompressionHelper;
class cSceneManagerIntermediate;

// The 500 scenes and the current settings of one side in a show, each in its own file of the
// show's "Scenes" folder ("StageBoxScene001.tar.gz" ... "StageBoxScene500.tar.gz" and
// "StageBoxScene65535.tar.gz" for the current settings; "Surface..." for the surface), a gzip
// archive of one ".dat" scene file. Archiving fetches the current settings, then scenes 0 to 499
// through the scene front end, writing each while the next is fetched; restoring reads them
// back (compressed or not) and stores scenes 0 to 499, then the current settings, reading the
// next file while the previous scene is stored. 501 progress steps.
//
// The scene front end, below the shows, holds the member while it is attached and calls it back
// through the four virtual callbacks only: the small library beneath the front end declares the
// member, and the shows' library, above the front end, builds it.
class cSceneArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* kDirectory = "Scenes";
    static constexpr UWORD kNumberOfProgressSteps = 501;
    // The compression thread's name, as the system shows it.
    static constexpr const char* kThreadName = "Scene compress";

    // The front end may be null: the member then archives and restores nothing and fails.
    cSceneArchiverRestorer(cSceneManagerIntermediate* intermediate, eSceneDataTarget target);
    ~cSceneArchiverRestorer() override;

    bool GetArchiveComplete() const override;
    bool GetRestoreComplete() const override { return mFinished; }
    UWORD GetProgressSteps() const override { return kNumberOfProgressSteps; }
    UWORD GetArchiveProgress() const override;
    UWORD GetRestoreProgress() const override;
    // The compressions go on after the last scene has come.
    ULONG GetArchiveActivity() const override;
    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool IsPartialRecallRestorer() const override { return mTarget == SCENE_DATA_TARGET_SURFACE; }
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    bool GetRestoreFailed() const override { return mRestoreFailed; }
    const char* GetMemberName() const override;

    // The front end's answers, on the syscall thread. The scene given to GetSceneSuccessful is
    // the side's working copy: it stays valid only until that side fetches the next scene.
    virtual void GetSceneSuccessful(const cScene& scene);
    virtual void GetScenesFailed();
    virtual void SetSceneSuccessful();
    virtual void SetScenesFailed();
    // The side, which refused the last fetch or scene sent because it was busy, may be asked
    // again.
    virtual void SideReadyForScene();

    // "StageBoxScene001.dat" for scene 0, "StageBoxScene65535.dat" for the current settings.
    QString GetSceneFileName(UWORD scene) const;
    // The show's "Scenes" folder, where the scene files are written and read.
    QString GetTargetPatchesDirectory() const;
    // Leave the front end, once the last scene has come or been stored; the second also ends
    // the restore. The walk ends itself through its answers, so nothing calls them.
    void ReceivedAllScenes();
    void RestoringScenesComplete();

private:
    void Attach(bool on);
    // A fetch the side refuses is asked again once the side is ready.
    void GetScene();
    // False when the side refused the scene.
    bool SetScene();
    // Sends the scene loaded last, and reads the next file while it is stored; a scene the side
    // refuses is kept and sent again once the side is ready.
    void SendLoadedScene();
    void ReadAhead();
    // A scene as a slot that was never stored holds it: nothing in its header, no data.
    static bool IsEmptyScene(const cScene& scene);
    bool SaveScene(const QString& file, const cScene& scene);
    bool LoadScene(const QString& file);
    void RestoreCurrentSettings();
    void EndRestore(bool failed);

    cSceneManagerIntermediate* mIntermediate;
    eSceneDataTarget mTarget;
    // The compressor works on its own thread, stopped before the compressor goes.
    QThread mCompressionThread;
    std::unique_ptr<cSceneCompressionHelper> mCompressor;
    QDir mShowDirectory;
    UBYTE mRestoreVersion = 0;
    UWORD mArchiveSceneNumber = 0;
    UWORD mRestoreSceneNumber = 0;
    UWORD mLoadSceneNumber = 0;
    bool mFinished = true;
    // The fetch, or the scene in the buffer, waits for its side to be ready.
    bool mFetchAwaitingSide = false;
    bool mAwaitingSide = false;
    bool mArchiveFailed = false;
    bool mRestoreFailed = false;
    std::unique_ptr<cScene> mSceneBuffer;
};
