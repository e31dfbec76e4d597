#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include <QRegExp>
#include <QString>

#include <vector>

class cSceneManagerIntermediate;

// The files beside the surface's scenes that belong to a show: every cue list ("*.cue"), the
// cue list in use ("Cuelist.dat"), the last loaded cue list's record ("LastLoadedCuelist.dat":
// its name, then "true" or "false" for changed since loaded) and the scene update filters
// ("SceneUpdateFilters.dat"), copied between the scenes folder and the show's "Scenes" folder.
// After a restore the scene front end takes them up.
class cSceneMiscArchiverRestorer final : public cArchiverRestorerBase
{
public:
    static constexpr const char* kDirectory = "Scenes";
    static constexpr const char* kLastLoadedCuelistFile = "LastLoadedCuelist.dat";
    // The longest name of a cue list, in bytes.
    static constexpr int kMaximumCuelistNameBytes = 20;

    // The front end may be null: the record is then written empty and nobody is told.
    cSceneMiscArchiverRestorer(cSceneManagerIntermediate* intermediate, const QString& scenesDirectory);

    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool IsPartialRecallRestorer() const override { return true; }
    bool GetRestoreFailed() const override { return mRestoreFailed; }
    const char* GetMemberName() const override { return "cSceneMiscArchiverRestorer"; }

    bool IsShowFile(const QString& fileName) const;

private:
    // Into the show's own scenes folder.
    void WriteLastLoadedCuelistNameToFile(const QString& folder);
    void ReadLastLoadedCuelistNameFromFile();
    void CopyFiles(const QString& sourceDirectory, const QString& targetDirectory);
    static QString GetArchiveDirectory(const QDir& showDirectory);

    cSceneManagerIntermediate* mIntermediate;
    QString mScenesDirectory;
    std::vector<QRegExp> mPatterns;
    bool mRestoreFailed = false;
};
