#pragma once

#include <QString>

// The folders the scene files live in. The program roots them once at start-up in its data
// folder and its temporary scene-import folder; a test roots them in a folder of its own. Every
// folder ends with the separator, and each is empty until it is rooted, so that nothing is ever
// written into whatever folder the process happens to run in.
class cSceneFolders
{
public:
    // Either root may be empty, which leaves its folders empty; a root without a trailing
    // separator gets one.
    static void SetRoots(const QString& dataDirectory, const QString& sceneImportDirectory);

    // The data folder, then "Scenes": the cue lists and the other files kept beside the scenes.
    static QString ScenesDirectory();
    // The data folder, "Scenes", then "Surface".
    static QString SurfaceScenesDirectory();
    // The data folder, "Scenes", then "StageBox".
    static QString StageBoxScenesDirectory();
    // The scene-import folder, "Show", then "Scenes": a show's scenes unpacked for import.
    static QString SceneImportScenesDirectory();
};
