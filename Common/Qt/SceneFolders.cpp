#include "Common/Qt/SceneFolders.h"

#include <QDir>

#include <mutex>

namespace {

struct sSceneFolderRoots
{
    std::mutex mMutex;
    QString mDataDirectory;
    QString mSceneImportDirectory;
};

sSceneFolderRoots& SceneFolderRoots()
{
    static sSceneFolderRoots roots;
    return roots;
}

QString SceneFolderWithSeparator(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QDir::separator()) || folder.endsWith('/'))
        return folder;
    return folder + QDir::separator();
}

QString SceneFolderBelow(const QString& root, const char* first, const char* second)
{
    if (root.isEmpty())
        return QString();
    return root + first + QDir::separator() + second + QDir::separator();
}

} // namespace

void cSceneFolders::SetRoots(const QString& dataDirectory, const QString& sceneImportDirectory)
{
    sSceneFolderRoots& roots = SceneFolderRoots();
    std::lock_guard<std::mutex> lock(roots.mMutex);
    roots.mDataDirectory = SceneFolderWithSeparator(dataDirectory);
    roots.mSceneImportDirectory = SceneFolderWithSeparator(sceneImportDirectory);
}

QString cSceneFolders::ScenesDirectory()
{
    sSceneFolderRoots& roots = SceneFolderRoots();
    std::lock_guard<std::mutex> lock(roots.mMutex);
    if (roots.mDataDirectory.isEmpty())
        return QString();
    return roots.mDataDirectory + "Scenes" + QDir::separator();
}

QString cSceneFolders::SurfaceScenesDirectory()
{
    sSceneFolderRoots& roots = SceneFolderRoots();
    std::lock_guard<std::mutex> lock(roots.mMutex);
    return SceneFolderBelow(roots.mDataDirectory, "Scenes", "Surface");
}

QString cSceneFolders::StageBoxScenesDirectory()
{
    sSceneFolderRoots& roots = SceneFolderRoots();
    std::lock_guard<std::mutex> lock(roots.mMutex);
    return SceneFolderBelow(roots.mDataDirectory, "Scenes", "StageBox");
}

QString cSceneFolders::SceneImportScenesDirectory()
{
    sSceneFolderRoots& roots = SceneFolderRoots();
    std::lock_guard<std::mutex> lock(roots.mMutex);
    return SceneFolderBelow(roots.mSceneImportDirectory, "Show", "Scenes");
}
