#include "fuzz/QRVCommon/Archive/ArchiveFuzzEntry.h"

#include "QRVCommon/Archive/ArchiveExtractLimits.h"
#include "QRVCommon/Archive/ArchiveManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

sArchiveFuzzOutcome RunArchiveFuzzInput(const UBYTE* data, size_t size)
{
    sArchiveFuzzOutcome outcome;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return outcome;
    const QString archivePath = scratch.filePath("archive.bin");
    QFile archive(archivePath);
    if (!archive.open(QIODevice::WriteOnly) ||
        archive.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        return outcome;
    archive.close();
    const QString output = scratch.filePath("a/b/out");
    outcome.mExtracted = cArchiveManager::Extract(archivePath, output, sArchiveExtractLimits::ForShow());

    const QString outputPrefix = QDir(output).absolutePath() + '/';
    const QStringList expectedBeside = {scratch.filePath("archive.bin"), scratch.filePath("a"),
                                        scratch.filePath("a/b"), QDir(output).absolutePath()};
    QDirIterator walk(scratch.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QFileInfo info(path);
        const bool plain = !info.isSymLink() && (info.isFile() || info.isDir());
        const bool inside = path.startsWith(outputPrefix);
        if (!plain || (!inside && !expectedBeside.contains(path)))
            outcome.mContained = false;
        else if (inside)
            ++outcome.mWritten;
    }
    return outcome;
}
