#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What one extraction may write: every archive comes from outside (a USB drive, another unit, a
// download), and each caller knows what it expects to find, so each hands its own bounds. An
// archive beyond them, or holding a name it does not expect, is refused whole before anything is
// written. An archive inside another one is extracted with the bounds of what it stands for, not
// those of its container, so that nesting never multiplies a budget.
struct sArchiveExtractLimits
{
    qint64 mMaximumEntryBytes = 0;
    qint64 mMaximumTotalBytes = 0;
    int mMaximumEntries = 0;
    // The paths an entry may have below the output folder. Empty admits any path. A path ending
    // in "/" admits everything below that folder, and the folders that lead to it as folders.
    QStringList mExpectedNames;

    // The bounds of a whole show: a few times a stored show's files, bytes and largest file.
    static sArchiveExtractLimits ForShow();
    // True when the entry's path (relative, "/"-separated, no "." or ".." parts) is expected.
    bool IsExpected(const QString& relativePath, bool isDirectory) const;
};
