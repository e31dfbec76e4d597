#pragma once

#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/FormBase.h"

// What the scene update overlay reads of the scene update form it covers: the form's own update
// mode, none while this form has not started an update.
class cScenesUpdateFormBase : public cFormBase
{
    Q_OBJECT

public:
    using cFormBase::cFormBase;

    virtual eSceneUpdateMode GetSceneUpdateMode() const = 0;
};
