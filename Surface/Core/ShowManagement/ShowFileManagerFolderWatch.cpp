// The user shows' folder as it changes on disk: a show file copied into it by other means (a file
// manager, another program) is listed, and one taken away is unlisted, without a restart.

#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <algorithm>

namespace {

// The folder, or while it is not made yet the nearest folder above it that is: a folder made
// later is watched for from there, a level at a time.
QString NearestFolder(const QString& folder)
{
    QFileInfo info(QDir(folder).absolutePath());
    while (!info.isDir() && !info.isRoot() && info.absolutePath() != info.absoluteFilePath())
        info = QFileInfo(info.absolutePath());
    return info.isDir() ? info.absoluteFilePath() : QString();
}

} // namespace

void cShowFileManager::WatchUserShows()
{
    if (mLocations.mUserShowDirectory.isEmpty())
        return;
    mUserShowsWatch = std::make_unique<QFileSystemWatcher>();
    connect(mUserShowsWatch.get(), &QFileSystemWatcher::directoryChanged, this,
            &cShowFileManager::UserShowsFolderChanged);
    const QString nearest = NearestFolder(mLocations.mUserShowDirectory);
    if (!nearest.isEmpty())
        mUserShowsWatch->addPath(nearest);
}

void cShowFileManager::UserShowsFolderChanged()
{
    const QString nearest = NearestFolder(mLocations.mUserShowDirectory);
    if (!nearest.isEmpty() && !mUserShowsWatch->directories().contains(nearest))
        mUserShowsWatch->addPath(nearest);
    SendToItself(CMD_USER_SHOWS_CHANGED, {});
}

void cShowFileManager::RelistUserShows()
{
    std::vector<std::unique_ptr<cShow>> onDisk;
    ListShowFiles(QDir(mLocations.mUserShowDirectory), SHOW_LOCATION_USER, onDisk);
    const auto isOnDisk = [&onDisk](const sShowKey& key) {
        return std::any_of(onDisk.begin(), onDisk.end(),
                           [&key](const std::unique_ptr<cShow>& show) { return show->GetShowKey() == key; });
    };
    // The show being stored is listed by its store's end, whichever way its file is seen first.
    for (auto listed = mUserShows.begin(); listed != mUserShows.end();) {
        const sShowKey key = (*listed)->GetShowKey();
        if (isOnDisk(key) || IsBeingStored(key)) {
            ++listed;
            continue;
        }
        listed = mUserShows.erase(listed);
        InformKey(P_SHOW_REMOVED, key);
    }
    for (auto& show : onDisk) {
        const sShowKey key = show->GetShowKey();
        if (IsBeingStored(key) || !CheckShowIsUnique(key))
            continue;
        mUserShows.push_back(std::move(show));
        InformKey(P_SHOW_ADDED, key);
    }
}
