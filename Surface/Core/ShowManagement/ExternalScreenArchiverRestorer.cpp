#include "Surface/Core/ShowManagement/ExternalScreenArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

#include <QFile>
#include <QFileInfo>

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
    ReplaceLiveFile(folder + '/' + kAppTypeFile, mFiles.mExternalAppTypePath,
                    "Unable to remove existing External App Type file", "Unable to copy External App Type file");
    ReplaceLiveFile(folder + '/' + kViewportOffsetFile, mFiles.mVGAViewportPositionPath,
                    "Unable to remove existing External VGA Offset file", "Unable to copy External VGA Offset file");
    if (mFiles.mReloadExternalScreen)
        mFiles.mReloadExternalScreen();
}

void cExternalScreenArchiverRestorer::ReplaceLiveFile(const QString& showFile, const QString& livePath,
                                                      const char* removeFailure, const char* copyFailure)
{
    QFile source(showFile);
    if (!source.exists() || livePath.isEmpty())
        return;
    if (!source.open(QIODevice::ReadOnly) || source.size() > kMaximumFileSize) {
        DebugErrTrace(TRACE_HERE, "%s", copyFailure);
        return;
    }
    const QByteArray bytes = source.read(kMaximumFileSize);
    // The show's copy is written whole beside the live file before the live file is removed, so
    // that a copy that fails (a full disk) never leaves the screen without its setting.
    const QString staged = livePath + QStringLiteral(".new");
    QFile copy(staged);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(bytes) != bytes.size() || !copy.flush()) {
        copy.close();
        QFile::remove(staged);
        DebugErrTrace(TRACE_HERE, "%s", copyFailure);
        return;
    }
    copy.close();
    const QFileInfo live(livePath);
    if ((live.exists() || live.isSymLink()) && !QFile::remove(livePath)) {
        QFile::remove(staged);
        DebugErrTrace(TRACE_HERE, "%s", removeFailure);
        return;
    }
    if (!QFile::rename(staged, livePath)) {
        QFile::remove(staged);
        DebugErrTrace(TRACE_HERE, "%s", copyFailure);
    }
}
