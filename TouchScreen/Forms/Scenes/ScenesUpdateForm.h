#pragma once

#include "QRVQtGUIComponents/ScenesUpdateFormBase.h"

// The scene update form, so far only its update mode: none until the user starts an update from
// it, then the scope it runs in. The overlay that covers it reads the mode.
class cScenesUpdateForm : public cScenesUpdateFormBase
{
    Q_OBJECT

public:
    using cScenesUpdateFormBase::cScenesUpdateFormBase;

    eSceneUpdateMode GetSceneUpdateMode() const override { return mMode; }
    void SetSceneUpdateMode(eSceneUpdateMode mode) { mMode = mode; }

private:
    eSceneUpdateMode mMode = SCENE_UPDATE_MODE_NONE;
};
