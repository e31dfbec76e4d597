#include "Surface/Core/ShowManagement/MixConfigurationArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"

#include <QFile>

#include <cstring>

cMixConfigurationArchiverRestorer::cMixConfigurationArchiverRestorer(const cStageBoxDiscoveryObjectBase& rackDiscovery)
    : mRackDiscovery(rackDiscovery)
{
}

void cMixConfigurationArchiverRestorer::Archive(const QDir& directory)
{
    const QString folder = directory.absolutePath() + QLatin1Char('/') + kDirectory;
    if (!QDir().mkpath(folder)) {
        DebugErrTrace(TRACE_HERE, "Unable to create path %s", qPrintable(folder));
        return;
    }
    QFile file(ShowTreeFilePath(directory, kDirectory, kFile));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        DebugErrTrace(TRACE_HERE, "Unable to write to file %s", qPrintable(file.fileName()));
        return;
    }
    file << mRackDiscovery.GetMixerConfiguration();
}

sMixerConfigurationSettings cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(const QDir& directory) const
{
    sMixerConfigurationSettings settings;
    ExtractMixerConfigurationSettings(directory, settings);
    return settings;
}

bool cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(const QDir& directory,
                                                                         sMixerConfigurationSettings& settings) const
{
    std::memset(&settings, 0, sizeof(settings));
    QFile file(ShowTreeFilePath(directory, kDirectory, kFile));
    if (!IsRegularFileInTree(file.fileName(), directory) || !file.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open mixer configuration file %s", qPrintable(file.fileName()));
        return false;
    }
    sMixerConfigurationSettings read = settings;
    if (!ReadMixerConfigurationSettings(file, read))
        return false;
    settings = read;
    return true;
}
