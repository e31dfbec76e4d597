#include "Surface/Core/SceneFrontEnd/CueListFolderMove.h"

#include "Common/Qt/SyncFS.h"
#include "KVNet/Core/DebugTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool IsCueListFolderFile(const QString& name)
{
    return name.endsWith(QLatin1String(".cue")) || name == QLatin1String("Cuelist.dat") ||
           name == QLatin1String("LastLoadedCuelist.dat") || name == QLatin1String("SceneUpdateFilters.dat");
}

} // namespace

void MoveCueListFilesFromOldFolder(const QString& oldFolder, const QString& scenesFolder)
{
    if (oldFolder.isEmpty() || scenesFolder.isEmpty() || !QDir(oldFolder).exists())
        return;
    bool moved = false;
    for (const QFileInfo& entry : QDir(oldFolder).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        const QString target = QDir(scenesFolder).filePath(entry.fileName());
        if (!IsCueListFolderFile(entry.fileName()) || QFileInfo::exists(target))
            continue;
        if (!QDir().mkpath(scenesFolder) || !QFile::rename(entry.absoluteFilePath(), target)) {
            DebugErrTrace(TRACE_HERE, "Unable to move file %s to %s", qPrintable(entry.absoluteFilePath()),
                          qPrintable(target));
            continue;
        }
        moved = true;
    }
    if (moved)
        SyncFolder(scenesFolder);
}
