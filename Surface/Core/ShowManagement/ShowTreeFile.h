#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Archive/ArchiveExtractLimits.h"

#include <QDir>
#include <QString>

// A show's files come from outside (a USB drive, another console): a member opens one only when
// it is a regular file, not a link, lying inside the tree the show was extracted into.
bool IsRegularFileInTree(const QString& path, const QDir& tree);
// The member's file below the tree: the tree's absolute path, the member's folder, the file.
QString ShowTreeFilePath(const QDir& tree, const QString& folder, const QString& file);
// A scene file's compressed form: "StageBoxScene001.dat" is packed as "StageBoxScene001.tar.gz".
QString CompressedSceneFileName(const QString& sceneFile);
// No scene file is larger: a full surface scene is a fraction of it.
constexpr qint64 kLargestSceneFileBytes = qint64(1024) * 1024;
// What a scene's compressed form may hold: that one scene file, under its own bare name, and no
// larger than any scene. A show's own bounds are far wider, and a scene archive is inside a show.
sArchiveExtractLimits SceneArchiveLimits(const QString& sceneFile);
// What a whole show may hold when it is unpacked: "Show/Version.dat" and the members' folders
// below "Show", within a show's bounds. Anything else is refused before a byte is written.
sArchiveExtractLimits ShowArchiveLimits();
// Gives a scene file taken out of its archive rwx for its owner and r-x for the others; false,
// traced, when that fails.
bool SetExtractedScenePermissions(const QString& sceneFile);

// The folder with a trailing separator (an empty one stays empty).
QString FolderWithSeparator(QString folder);

enum eShowVersionFileRead { SHOW_VERSION_FILE_MISSING, SHOW_VERSION_FILE_UNREADABLE, SHOW_VERSION_FILE_READ };
// A show's "Version.dat": its first line as a whole number (so "266" is not 10). The version is
// 0 when the line is no number of 0 to 255, which no show has.
eShowVersionFileRead ReadShowVersionFile(const QString& path, const QDir& tree, UBYTE& version);
