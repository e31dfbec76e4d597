#include "Surface/Core/ShowManagement/InputConfigurationArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"

#include <QFile>
#include <QTextStream>

namespace {

// 65 short lines; a larger file is not one this member wrote.
constexpr qint64 kMostBytesRead = 4096;

} // namespace

cInputConfigurationArchiverRestorer::cInputConfigurationArchiverRestorer(cStageBoxDiscoveryObjectBase& rackDiscovery)
    : mRackDiscovery(rackDiscovery)
{
}

void cInputConfigurationArchiverRestorer::Archive(const QDir& directory)
{
    const QString folder = directory.absolutePath() + QLatin1Char('/') + kDirectory;
    if (!QDir().mkpath(folder)) {
        DebugErrTrace(TRACE_HERE, "Unable to create path %s", qPrintable(folder));
        return;
    }
    QFile file(ShowTreeFilePath(directory, kDirectory, kFile));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", qPrintable(file.fileName()));
        return;
    }
    QTextStream stream(&file);
    stream << mRackDiscovery.GetInputConfiguration();
}

void cInputConfigurationArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    mSent = false;
    QFile file(ShowTreeFilePath(directory, kDirectory, kFile));
    if (!file.exists())
        return;
    if (!IsRegularFileInTree(file.fileName(), directory) || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    const QByteArray text = file.read(kMostBytesRead);
    bool isNumber = false;
    const int version = QTextStream(text).readLine().toInt(&isNumber, 10);
    sInputConfigurationSettings settings;
    QTextStream stream(text);
    // The record's reader traces a version it does not know.
    stream >> settings;
    if (!isNumber || version != 1)
        return;
    mRackDiscovery.SendInputConfigurationSetMessage(&settings, true);
    mSent = true;
}
