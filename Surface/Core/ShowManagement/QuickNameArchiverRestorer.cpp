#include "Surface/Core/ShowManagement/QuickNameArchiverRestorer.h"

#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

cQuickNameArchiverRestorer::cQuickNameArchiverRestorer(const sSurfaceShowFiles& files) : mFiles(files) {}

void cQuickNameArchiverRestorer::Archive(const QDir& directory)
{
    const QString folder = ShowMemberFiles::MemberDirectory(directory, kDirectory);
    ShowMemberFiles::MakeMemberDirectory(folder);
    ShowMemberFiles::CopyFile(mFiles.mQuickNameDirectory + kFile, folder + '/' + kFile);
}

void cQuickNameArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    if (mFiles.mLoadQuickNames)
        mFiles.mLoadQuickNames(QDir(ShowMemberFiles::MemberDirectory(directory, kDirectory)));
}
