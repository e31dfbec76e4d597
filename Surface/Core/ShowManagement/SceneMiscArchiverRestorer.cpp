#include "Surface/Core/ShowManagement/SceneMiscArchiverRestorer.h"

#include "Common/Qt/ReplaceFile.h"
#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"

#include <QFile>
#include <QTextStream>

#include <map>

namespace {

// Cue lists, filters and the record are small; a larger file is no such file.
constexpr qint64 kMostBytesPerFile = 1 << 20;

} // namespace

cSceneMiscArchiverRestorer::cSceneMiscArchiverRestorer(cSceneManagerIntermediate* intermediate,
                                                       const QString& scenesDirectory)
    : mIntermediate(intermediate)
    , mScenesDirectory(FolderWithSeparator(scenesDirectory))
{
    for (const char* name : {"Cuelist.dat", kLastLoadedCuelistFile, "SceneUpdateFilters.dat"})
        mPatterns.emplace_back(QRegExp::escape(QLatin1String(name)), Qt::CaseSensitive, QRegExp::RegExp);
    mPatterns.insert(mPatterns.begin(),
                     QRegExp(QStringLiteral(".*") + QRegExp::escape(QStringLiteral(".cue")), Qt::CaseSensitive,
                             QRegExp::RegExp));
}

bool cSceneMiscArchiverRestorer::IsShowFile(const QString& fileName) const
{
    for (const QRegExp& pattern : mPatterns) {
        if (pattern.exactMatch(fileName))
            return true;
    }
    return false;
}

QString cSceneMiscArchiverRestorer::GetArchiveDirectory(const QDir& showDirectory)
{
    return showDirectory.absolutePath() + QLatin1Char('/') + kDirectory + QLatin1Char('/');
}

void cSceneMiscArchiverRestorer::WriteLastLoadedCuelistNameToFile(const QString& folder)
{
    const QString name = mIntermediate != nullptr ? mIntermediate->GetLastLoadedName() : QString();
    const bool modified = mIntermediate != nullptr && mIntermediate->IsCueListModified();
    QByteArray bytes;
    {
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        stream << name << '\n' << (modified ? "true" : "false") << '\n';
    }
    if (!QDir().mkpath(folder) || !ReplaceFileContents(folder + kLastLoadedCuelistFile, bytes, REPLACE_WITHOUT_SYNC))
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(folder + kLastLoadedCuelistFile));
}

void cSceneMiscArchiverRestorer::CopyFiles(const QString& sourceDirectory, const QString& targetDirectory)
{
    if (!QDir().mkpath(targetDirectory)) {
        DebugErrTrace(TRACE_HERE, "Could not create target scene directory");
        return;
    }
    for (const QFileInfo& entry : QDir(sourceDirectory).entryInfoList(QDir::Files)) {
        if (entry.isSymLink() || !IsShowFile(entry.fileName()))
            continue;
        if (!QFile::copy(entry.absoluteFilePath(), targetDirectory + entry.fileName()))
            DebugErrTrace(TRACE_HERE, "Error Copying %s", qPrintable(entry.absoluteFilePath()));
    }
}

void cSceneMiscArchiverRestorer::Archive(const QDir& directory)
{
    // The cue list's state goes straight into the show, after the copy of the console's files: a
    // data folder that cannot be written must not leave the show with an old one, and the console
    // takes it back from the show at a recall.
    const QString target = GetArchiveDirectory(directory);
    CopyFiles(mScenesDirectory, target);
    WriteLastLoadedCuelistNameToFile(target);
}

void cSceneMiscArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    mRestoreFailed = false;
    // Every file of the show is read before a local one changes, so that a show that cannot be
    // read leaves the console's cue lists as they were.
    std::map<QString, QByteArray> files;
    const QDir tree(directory.absolutePath());
    for (const QFileInfo& entry : QDir(GetArchiveDirectory(directory)).entryInfoList(QDir::Files)) {
        if (!IsShowFile(entry.fileName()))
            continue;
        QFile file(entry.absoluteFilePath());
        if (!IsRegularFileInTree(entry.absoluteFilePath(), tree) || entry.size() > kMostBytesPerFile ||
            !file.open(QIODevice::ReadOnly)) {
            DebugErrTrace(TRACE_HERE, "Error Copying %s", qPrintable(entry.absoluteFilePath()));
            mRestoreFailed = true;
            return;
        }
        files[entry.fileName()] = file.readAll();
    }
    if (!QDir().mkpath(mScenesDirectory)) {
        DebugErrTrace(TRACE_HERE, "Could not create target scene directory");
        mRestoreFailed = true;
        return;
    }
    for (const auto& file : files) {
        if (!ReplaceFileContents(mScenesDirectory + file.first, file.second, REPLACE_WITHOUT_SYNC)) {
            DebugErrTrace(TRACE_HERE, "Error Copying %s", qPrintable(file.first));
            mRestoreFailed = true;
        }
    }
    // The show's set replaces the console's: local files the show does not hold go.
    for (const QFileInfo& entry : QDir(mScenesDirectory).entryInfoList(QDir::Files)) {
        if (IsShowFile(entry.fileName()) && files.count(entry.fileName()) == 0 &&
            !QFile::remove(entry.absoluteFilePath()))
            DebugErrTrace(TRACE_HERE, "Error removing file %s", qPrintable(entry.absoluteFilePath()));
    }
    ReadLastLoadedCuelistNameFromFile();
}

void cSceneMiscArchiverRestorer::ReadLastLoadedCuelistNameFromFile()
{
    QFile file(mScenesDirectory + kLastLoadedCuelistFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    QTextStream stream(file.read(kMostBytesPerFile));
    const QByteArray name = stream.readLine().toLocal8Bit().left(kMaximumCuelistNameBytes);
    const bool modified = stream.readLine() == QLatin1String("true");
    if (mIntermediate != nullptr)
        mIntermediate->CuelistFilesRestored(name.constData(), modified);
}
