#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

class cScene;
class cSceneHeader;

// Where a scene manager keeps its scenes, one per scene number.
class cSceneStorageManagerBase
{
public:
    virtual ~cSceneStorageManagerBase() = default;

    // True when the scene was written whole; a failure is traced and leaves what was stored
    // before.
    virtual bool SaveScene(UWORD scene, const cScene& data) = 0;
    // The same for a caller that tells the failure on: why the file could not be written (with
    // its path) is put into failure instead of traced. A fault of the caller (a scene number
    // that is never stored) is still traced, and leaves failure empty.
    virtual bool SaveScene(UWORD scene, const cScene& data, QString& failure) = 0;
    // True when the scene was found and read; otherwise the scene is reset.
    virtual bool LoadScene(UWORD scene, cScene& data) = 0;
    // True when the scene is stored but its last load could not read it (it is damaged), and
    // it was neither saved nor deleted since: such a scene is unreadable, not empty.
    virtual bool IsSceneUnreadable(UWORD scene) const = 0;
    // The same for the header alone.
    virtual bool LoadSceneHeader(UWORD scene, cSceneHeader& header) = 0;
    virtual void DeleteScene(UWORD scene) = 0;
};
