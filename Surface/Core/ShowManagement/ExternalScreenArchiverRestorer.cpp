#include "Surface/Core/ShowManagement/ExternalScreenArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

#include <QFile>
#include <QSaveFile>

cExternalScreenArchiverRestorer::cExternalScreenArchiverRestorer(const sSurfaceShowFiles& files) : mFiles(files) {}

void cExternalScreenArchiverRestorer::Archive(const QDir& directory)
{
    const QString folder = ShowMemberFiles::MemberDirectory(directory, kDirectory);
    ShowMemberFiles::MakeMemberDirectory(folder);
    ShowMemberFiles::CopyFile(mFiles.mExternalAppTypePath, folder + '/' + kAppTypeFile);
    ShowMemberFiles::CopyFile(mFiles.mVGAViewportPositionPath, folder + '/' + kViewportOffsetFile);
}

void cExternalScreenArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    const QString folder = ShowMemberFiles::MemberDirectory(directory, kDirectory);
    ReplaceLiveFile(folder + '/' + kAppTypeFile, mFiles.mExternalAppTypePath, "Unable to copy External App Type file");
    ReplaceLiveFile(folder + '/' + kViewportOffsetFile, mFiles.mVGAViewportPositionPath,
                    "Unable to copy External VGA Offset file");
    if (mFiles.mReloadExternalScreen)
        mFiles.mReloadExternalScreen();
}

void cExternalScreenArchiverRestorer::ReplaceLiveFile(const QString& showFile, const QString& livePath,
                                                      const char* copyFailure)
{
    QFile source(showFile);
    if (!source.exists() || livePath.isEmpty())
        return;
    if (!source.open(QIODevice::ReadOnly) || source.size() > kMaximumFileSize) {
        DebugErrTrace(TRACE_HERE, "%s", copyFailure);
        return;
    }
    const QByteArray bytes = source.read(kMaximumFileSize);
    // Written beside the live file and renamed over it on commit: the live file is only ever
    // the old one or the show's whole copy.
    QSaveFile live(livePath);
    if (!live.open(QIODevice::WriteOnly) || live.write(bytes) != bytes.size() || !live.commit())
        DebugErrTrace(TRACE_HERE, "%s", copyFailure);
}
