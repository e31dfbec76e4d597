#include "Surface/Core/ShowManagement/LibraryArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"

#include <QFile>
#include <QFileInfo>

cLibraryFileManager* cLibraryArchiverRestorer::LibraryFileManager()
{
    if (gRegistryRouter == nullptr)
        return nullptr;
    return dynamic_cast<cLibraryFileManager*>(gRegistryRouter->FindObjectByName(cLibraryFileManager::kObjectName));
}

void cLibraryArchiverRestorer::Archive(const QDir& directory)
{
    mArchiveFailed = false;
    const QString folder = directory.absolutePath() + QLatin1Char('/') + QLatin1String(kDirectory);
    if (!QDir().mkpath(folder))
        DebugErrTrace(TRACE_HERE, "Could not create directory %s", qPrintable(folder));
    const cLibraryFileManager* manager = LibraryFileManager();
    const QString userFile = manager != nullptr ? manager->LibraryFilePath(LIBRARY_LOCATION_USER) : QString();
    if (userFile.isEmpty() || !QFileInfo::exists(userFile))
        return;
    const QString copy = folder + QLatin1Char('/') + QLatin1String(kFile);
    if (QFileInfo::exists(copy))
        return;
    // A show stored without the libraries it should hold would lose them at its recall.
    if (!QFile::copy(userFile, copy)) {
        DebugErrTrace(TRACE_HERE, "Could not copy file %s to %s", qPrintable(userFile), qPrintable(copy));
        QFile::remove(copy);
        mArchiveFailed = true;
    }
}

void cLibraryArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    const QString path = ShowTreeFilePath(directory, QLatin1String(kDirectory), QLatin1String(kFile));
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    if (!IsRegularFileInTree(path, directory) || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return;
    }
    cLibraryFileManager* manager = LibraryFileManager();
    if (manager == nullptr) {
        DebugErrTrace(TRACE_HERE, "No library file manager: the show's libraries are not restored");
        return;
    }
    manager->LoadUserLibrariesFromShowFile(file);
}
