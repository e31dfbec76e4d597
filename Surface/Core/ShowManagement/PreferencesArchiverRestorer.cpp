#include "Surface/Core/ShowManagement/PreferencesArchiverRestorer.h"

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
    // A show without the file leaves the preferences as they are.
    QFile file;
    if (!mFiles.mLoadPreferences ||
        ShowMemberFiles::OpenMemberFile(directory, kDirectory, kFile, file, "Could not open file %s") !=
            ShowMemberFiles::eOpened::OPEN)
        return;
    QTextStream stream(&file);
    mFiles.mLoadPreferences(stream);
    file.close();
}
