#include "Surface/Core/ShowManagement/CustomMeteringArchiverRestorer.h"

#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

cCustomMeteringArchiverRestorer::cCustomMeteringArchiverRestorer(const sSurfaceShowFiles& files) : mFiles(files) {}

QString cCustomMeteringArchiverRestorer::FileName(int number)
{
    return QStringLiteral("Custom%1.dat").arg(number);
}

void cCustomMeteringArchiverRestorer::Archive(const QDir& directory)
{
    const QString folder = ShowMemberFiles::MemberDirectory(directory, kDirectory);
    // A layout never made has no live file and is simply absent from the show.
    ShowMemberFiles::MakeMemberDirectory(folder);
    for (int number = 1; number <= kNumberOfFiles; ++number)
        ShowMemberFiles::CopyFile(mFiles.mCustomMetersDirectory + FileName(number), folder + '/' + FileName(number));
}

void cCustomMeteringArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    if (mFiles.mLoadCustomMetering)
        mFiles.mLoadCustomMetering(QDir(ShowMemberFiles::MemberDirectory(directory, kDirectory)));
}
