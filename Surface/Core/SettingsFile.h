#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The surface's settings files: short texts of one item a line, each line ended by a newline,
// rewritten whole on every change.
namespace SettingsFile {

enum class eReadStatus { READ, MISSING, UNREADABLE };

struct sLines
{
    eReadStatus mStatus = eReadStatus::MISSING;
    // Without their line ends; a last line without one counts too.
    QList<QByteArray> mLines;
};

sLines ReadLines(const QString& path);

enum class eWriteStatus { WRITTEN, NO_FOLDER, NOT_WRITTEN };

// Makes the folder (all missing levels) and replaces the file so that it holds either its old
// content or the new one, never a part, and is on the disk when this returns.
eWriteStatus WriteLines(const QString& folder, const QString& fileName, const QList<QByteArray>& lines);

// The low 8 bits of a line read as a decimal integer; 0 for an empty line or one that is no number.
int VersionOf(const QByteArray& line);

// A folder path ending in the separator, as the managers join file names onto it.
QString FolderPath(const QString& folder);

} // namespace SettingsFile
