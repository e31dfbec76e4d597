#include "Surface/Core/ShowManagement/Show.h"

#include "Common/Qt/SyncFS.h"
#include "KVNet/Core/DebugTrace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstring>

cShow::cShow(const QFileInfo& file, eShowLocation location) : mFileInfo(file)
{
    CreateShowKey(location);
}

void cShow::CreateShowKey(eShowLocation location)
{
    mFileInfo.refresh();
    const QString fileName = mFileInfo.fileName();
    mShowKey.mName = fileName.left(fileName.size() - int(std::strlen(kFileSuffix)));
    mShowKey.mLocation = location;
    mShowKey.mSize = UWORD(mFileInfo.size() / 1024);
    mShowKey.mDate = mFileInfo.lastModified().toString(QLatin1String(sShowKey::kDateFormat));
}

bool cShow::ReNameShowFile(const QString& newName)
{
    const QString newPath = mFileInfo.absolutePath() + QLatin1Char('/') + newName + QLatin1String(kFileSuffix);
    if (!QFile::rename(mFileInfo.absoluteFilePath(), newPath)) {
        DebugErrTrace(TRACE_HERE, "Unable to rename file %s to %s", qPrintable(mFileInfo.fileName()),
                      qPrintable(newPath));
        return false;
    }
    SyncFolder(mFileInfo.absolutePath());
    mFileInfo.setFile(newPath);
    CreateShowKey(mShowKey.mLocation);
    return true;
}
