#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/Shows/ShowKey.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "tests/Surface/SceneFrontEnd/RecordingSceneSides.h"
#include "tests/Surface/ShowManagement/ShowSceneSide.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// Times the gaps between the events the application's event loop dispatches: the longest is
// the longest one event held the loop.
class cEventTimer : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Start();
    void Stop() { Lap(); }
    qint64 Longest() const { return mLongest; }

private:
    void Lap();

    QElapsedTimer mClock;
    qint64 mLast = 0;
    qint64 mLongest = 0;
};

// A key that names a show by its name and location alone, as clients send them.
inline sShowKey UserKey(const char* name, eShowLocation location = SHOW_LOCATION_USER)
{
    return sShowKey(QString::fromUtf8(name), location, 0, QString());
}

// A surface's show folders in a scratch folder, with the scene front end over two show scene
// sides, the rack's discovery over a recording rack identity, and a client linked to every
// parameter of the "Show File Manager" (made by Build, so that a test can prepare files and
// members first). The test plays the rack: it answers the activation request and reports the
// configurations back, as the surface root would pass them on.
class cShowFixture
{
public:
    // With the system builder, members link to the objects they mirror.
    explicit cShowFixture(ULONG statusBytesPerScene = 64, bool systemBuilder = false);
    ~cShowFixture();

    void Build(std::function<sShowMembers(cShowFileManager&)> members = {});
    // The file of a show stored once per process by a fixture of its own (the sides' scenes, the
    // rack's configuration). The first call must come while no other fixture lives (a suite's
    // SetUpTestSuite).
    static QString StoredShow();
    static void CopyStoredShow(const QString& folder, const QString& name);
    void Destroy();

    // Folders of the show locations.
    QString Folder(const QString& relative) const { return mRoot.filePath(relative); }
    QString UserShows() const { return Folder("Shows/User/"); }
    QString InternalShows() const { return Folder("Shows/Internal/"); }
    QString FactoryShows() const { return Folder("Factory Shows/"); }
    // The fixture's own, unless a test names the program's (before Build).
    QString TempShows() const { return mTempShows.isEmpty() ? Folder("Tmp/TempShow/") : mTempShows; }
    sShowFileLocations Locations() const;
    // Files of zeros, each within a show's largest file and together past its whole budget: a
    // show of them packs small and inflates past what a show may hold.
    static std::vector<std::pair<QString, qint64>> FilesPastAShowsBounds();
    // A user show of version 10 holding files of zeros of those sizes, under those names below
    // "Show"; false when it could not be made.
    bool PackShowOfZeros(const QString& name, const std::vector<std::pair<QString, qint64>>& files) const;
    // A file of that size and age in the folder.
    void MakeFile(const QString& path, qint64 size = 2048) const;

    // A command from the client; its reply comes back to the client.
    void Command(UWORD method, const std::vector<UBYTE>& payload);
    void Command(UWORD method, const sShowKey& key);
    // A recall request, waited for until its show is unpacked and checked and its one answer sent.
    void Recall(const sShowKey& key, bool legacy = false, bool partial = false);
    void WaitForUnpacking();
    // The client's received messages of a method, and the one byte of the last.
    std::vector<cKVNetMessage> Received(UWORD method) const { return mClient.ReceivedWithMethod(method); }
    int LastByte(UWORD method) const;
    std::vector<QString> KeysReceived(UWORD method) const;

    // Delivers messages, runs the event loop and lets the sides answer until all is quiet.
    void Settle();
    // Settles, then ticks, until the condition holds; false when the ticks run out.
    bool RunUntil(const std::function<bool()>& condition, int maximumTicks = 4000);
    // Plays the rack through a full recall: grants it and reports both configurations back.
    void GrantAndReport();

    // What the rack's identity was sent with the method (0x108 mixer, 0x109 input configuration).
    std::vector<cKVNetMessage> SentToRack(UWORD method) const { return mRackIdentity.ReceivedWithMethod(method); }

    cKVNetTestSystem mSystem;
    QTemporaryDir mRoot;
    cTemporaryStorageFile mStorageFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cRecordingSceneAccess mAccess;
    cShowSceneSide* mRackSide = nullptr;
    cShowSceneSide* mSurfaceSide = nullptr;
    std::unique_ptr<cSceneManagerIntermediate> mFrontEnd;
    cRecordingNetObject mRackIdentity{"RK Box Identification", 4};
    std::unique_ptr<cStageBoxDiscoveryObject> mRackDiscovery;
    cRecordingNetObject mClient{"Show Client", cShowFileManager::kNumberOfParameters};
    std::unique_ptr<cShowFileManager> mManager;
    int mRolesDropped = 0;
    qint64 mFreeBytes = qint64(1) << 40;
    // The longest the event loop was held by one event (the GUI thread's longest piece of work),
    // in milliseconds, since the fixture was made.
    qint64 mLongestEventMs = 0;
    cEventTimer mEventTimer;
    const cUSBHotPlugFileManager* mUSBHotPlug = nullptr;
    // The surface's settings files the members carry; none unless a test sets them before Build.
    sSurfaceShowFiles mSurfaceFiles;
    QString mTempShows;
};
