#include "Surface/Core/ShowManagement/MIDISettingsArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/DiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

#include <QFile>

cMIDISettingsArchiverRestorer::cMIDISettingsArchiverRestorer(cDiscoveryObjectBase& rackDiscovery)
    : mRackDiscovery(rackDiscovery)
{
}

void cMIDISettingsArchiverRestorer::Archive(const QDir& directory)
{
    ShowMemberFiles::WriteMemberFile(directory, kDirectory, kFile,
                                     QByteArray::number(kVersion) + '\n' +
                                         QByteArray::number(mRackDiscovery.GetMIDIChannelNumber()) + '\n');
}

void cMIDISettingsArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    QFile file;
    if (ShowMemberFiles::OpenMemberFile(directory, kDirectory, kFile, file) != ShowMemberFiles::eOpened::OPEN) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    int versionNumber = 0;
    int channel = 0;
    if (!ShowMemberFiles::ReadVersionLine(file, versionNumber) || !ShowMemberFiles::ReadNumberLine(file, channel)) {
        DebugErrTrace(TRACE_HERE, "Invalid MIDI Settings Version");
        return;
    }
    const UBYTE version = UBYTE(versionNumber & 0xFF);
    if (version == kVersion)
        mRackDiscovery.SetMIDIChannelNumber(UBYTE(channel & 0xFF));
    else if (version == 1)
        mRackDiscovery.SetMIDIChannelNumber(UBYTE((channel > kLastVersion1Channel ? 0 : channel) & 0xFF));
}
