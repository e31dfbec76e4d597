#pragma once

class cScene;

// A show archiver or restorer that moves whole scenes through the scene front end. It registers
// itself with the front end for one side, asks the front end for a scene or hands it one to set,
// and hears the side's answer here. The scene given to GetSceneSuccessful is the side's working
// copy: it stays valid only until that side fetches the next scene.
class cSceneArchiverRestorer
{
public:
    virtual ~cSceneArchiverRestorer();

    virtual void GetSceneSuccessful(const cScene& scene) = 0;
    virtual void GetScenesFailed() = 0;
    virtual void SetSceneSuccessful() = 0;
    virtual void SetScenesFailed() = 0;
};
