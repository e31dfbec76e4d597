#include "Surface/Core/ShowManagement/PreferencesArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

#include <QFile>
#include <QTextStream>

cPreferencesArchiverRestorer::cPreferencesArchiverRestorer(const sSurfaceShowFiles& files) : mFiles(files) {}

void cPreferencesArchiverRestorer::Archive(const QDir& directory)
{
    const QString folder = ShowMemberFiles::MemberDirectory(directory, kDirectory);
    ShowMemberFiles::MakeMemberDirectory(folder);
    ShowMemberFiles::CopyFile(mFiles.mPreferencesFilePath, folder + '/' + kFile);
}

void cPreferencesArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    const QString path = ShowMemberFiles::MemberDirectory(directory, kDirectory) + '/' + kFile;
    if (!QFile::exists(path) || !mFiles.mLoadPreferences)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    mFiles.mLoadPreferences(stream);
    file.close();
}
