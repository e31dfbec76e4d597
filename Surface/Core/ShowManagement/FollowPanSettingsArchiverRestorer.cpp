#include "Surface/Core/ShowManagement/FollowPanSettingsArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/ShowManagement/MemberTextFile.h"
#include "Surface/Core/ShowManagement/MirrorLinks.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <string>

cFollowPanSettingsArchiverRestorer::cFollowPanSettingsArchiverRestorer(const char* rackPrefix)
    : cFollowPanSettingsBase(kObjectName, 2, false, false)
{
    LinkToStagebox(rackPrefix);
}

cFollowPanSettingsArchiverRestorer::~cFollowPanSettingsArchiverRestorer()
{
    Unregister();
}

void cFollowPanSettingsArchiverRestorer::LinkToStagebox(const char* rackPrefix)
{
    if (!QueueMirrorLink(std::string(rackPrefix) + kHolderName, PARAMETER_BASE, kObjectName, PARAMETER_BASE))
        DebugErrTrace(TRACE_HERE, "No system builder: %s stays unlinked", kObjectName);
}

void cFollowPanSettingsArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == PARAMETER_BASE) {
        UnpackKVNetMessage(mSettings, message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cFollowPanSettingsArchiverRestorer::InformOtherObjectsOfSettings()
{
    PrepareOwnParameterMessage(PARAMETER_BASE, 0);
    if (PackKVNetMessage(mMessage, mSettings))
        InformOtherObjects(mMessage);
}

void cFollowPanSettingsArchiverRestorer::Archive(const QDir& directory)
{
    QFile file;
    mArchiveFailed = !OpenMemberFileForWriting(directory, QStringLiteral("FollowPanSettings"),
                                               QStringLiteral("FollowPanSettings.dat"), file);
    if (mArchiveFailed)
        return;
    {
        QTextStream out(&file);
        out << "1\n";
        for (const sFollowPanSetting& entry : mSettings) {
            out << (unsigned(entry.mChannelStripKey.mChannelStripType) & 0xFF) << ','
                << unsigned(entry.mChannelStripKey.mChannelStripTypeNumber) << ',' << (entry.mFollow ? 1 : 0) << ','
                << (entry.mInvert ? 1 : 0) << '\n';
        }
    }
    mArchiveFailed = !FinishMemberFile(file);
}

void cFollowPanSettingsArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    QFile file;
    switch (OpenMemberFileForReading(directory, QStringLiteral("FollowPanSettings"), QStringLiteral("FollowPanSettings.dat"), file)) {
    case MEMBER_FILE_MISSING: return;
    case MEMBER_FILE_UNREADABLE: DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(file.fileName())); return;
    case MEMBER_FILE_OPEN: break;
    }
    cMemberLineReader reader(file);
    if (reader.ReadVersion() > 1) {
        DebugErrTrace(TRACE_HERE, "Invalid Follow Pan Settings Version");
        return;
    }
    containerType settings;
    while (!file.atEnd() && !reader.IsSpoiled() && int(settings.size()) <= kMostEntries) {
        const QString line = reader.ReadLine();
        if (reader.IsSpoiled())
            break;
        sFollowPanSetting entry;
        line >> entry;
        settings.push_back(entry);
    }
    if (reader.IsSpoiled() || int(settings.size()) > kMostEntries) {
        DebugErrTrace(TRACE_HERE, "Invalid Follow Pan Settings Version");
        return;
    }
    mSettings = settings;
    InformOtherObjectsOfSettings();
}

void operator>>(const QString& line, sFollowPanSetting& entry)
{
    const QStringList parts = line.split(QLatin1Char(','));
    if (parts.size() != 4) {
        DebugErrTrace(TRACE_HERE, "Invalid input string");
        return;
    }
    const unsigned type = unsigned(parts[0].trimmed().toInt()) & 0xFF;
    if (type >= NUMBER_OF_CHANNEL_STRIP_TYPES) {
        DebugErrTrace(TRACE_HERE, "Invalid channel type %d", int(type));
        return;
    }
    entry.mChannelStripKey.mChannelStripType = eChannelStripType(type);
    entry.mChannelStripKey.mChannelStripTypeNumber = UBYTE(parts[1].trimmed().toInt());
    entry.mFollow = parts[2].trimmed().toInt() != 0;
    entry.mInvert = parts[3].trimmed().toInt() != 0;
}
