#pragma once

#include "QRVCommon/SceneStorageManagerBase.h"

#include <QString>

#include <set>

class QIODevice;

// Keeps scenes as files, "Scene " with the scene number + 1 and ".dat", in one folder: scene 0
// is "Scene 1.dat", the loopback slot 501 "Scene 502.dat", the clipboard "Scene 65533.dat".
class cQRVSceneStorageManager : public cSceneStorageManagerBase
{
public:
    enum eStorageLocation {
        SCENE_STORAGE_SURFACE = 0,
        SCENE_STORAGE_STAGEBOX = 1,
        SCENE_STORAGE_SCENE_IMPORT = 2,
    };

    // Takes the location's folder and creates it when it is missing. An unknown location, or
    // a folder not yet rooted, is traced and leaves the folder empty: such a storage saves
    // nothing.
    explicit cQRVSceneStorageManager(eStorageLocation location);

    // Writes the scenes 0 to 499, 501 and the clipboard. The preview, update base, undo and
    // current settings are kept in memory only and are ignored here; any other number is
    // traced. The file is written beside the old one, synced, and replaces it only once
    // complete (ReplaceFileContents), so a failed save leaves the scene on file as it was.
    bool SaveScene(UWORD scene, const cScene& data) override;
    bool SaveScene(UWORD scene, const cScene& data, QString& failure) override;
    // Reads the scene's file. A missing or unreadable file resets the scene and gives false;
    // an unreadable one ("Unreadable scene file %s") is then remembered as such.
    bool LoadScene(UWORD scene, cScene& data) override;
    bool IsSceneUnreadable(UWORD scene) const override;
    // Reads a scene from an open device (a show's scene for import).
    static bool LoadScene(QIODevice& device, cScene& data);
    // Reads only the scene version and the header; a missing or unreadable file resets the
    // header and gives false.
    bool LoadSceneHeader(UWORD scene, cSceneHeader& header) override;
    static bool LoadSceneHeader(UWORD scene, QIODevice& device, cSceneHeader& header);
    // A missing file is no error; one that cannot be removed is traced.
    void DeleteScene(UWORD scene) override;

    QString GetFolder() const { return mFolder; }
    QString GetSceneFilePath(UWORD scene) const;
    static QString GetSceneFileName(UWORD scene);

private:
    QString mFolder;
    // The scenes whose files the last load could not read, until they are saved or deleted.
    std::set<UWORD> mUnreadableScenes;
};
