#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/Common/IPCtlrManager.h"
#include "IPController/Common/IPCtlrManagerModel.h"
#include "IPController/Common/IPCtlrSoftCCSettingManager.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "tests/support/TemporaryStorageFile.h"

#include <memory>

// What a strip screen stands beside on a controller: the Remta manager that owns it, for the
// assignment object, and the setting manager of one controller, whose setting the screen shows.
class cScreenOwner
{
public:
    explicit cScreenOwner(const cSoftControlAssignmentHelpers* helpers)
    {
        mManager.SetAssignmentHelpers(helpers);
    }

    const cIPCtlrManager* Manager() const { return &mManager; }

    // The controller's setting manager, now holding that function on that strip; the one before
    // goes.
    const cIPCtlrSoftCCSettingManager* Controller(eIPCtlrContinuousControllerFunction function,
                                                  sChannelStripKey strip)
    {
        mController.reset();
        const cIPCtlrContinuousControllerSetting setting(function, strip, {}, 0, 0x8A00, true, 0, false);
        mController = std::make_unique<cIPCtlrSoftCCSettingManager>(
            "Screen Owner Continuous Controller Manager 01", setting, mManager.GetName(), 0x1000,
            mManager.GetControlNamePrefix(),
            mManager, IP_CONTROLLER_REMTA, 0, 0, mManager.GetAssignmentHelpers());
        return mController.get();
    }

private:
    cTemporaryStorageFile mFile;
    cNonVolatileStorageManager mStorage{mFile.Path(), 0x20000, false, true};
    cIPCtlrManager mManager{"Screen Owner Remote Controller Manager", "Screen Owner", "", IP_CONTROLLER_REMTA, 0,
                            mStorage, sIPCtlrManagerModel::Of(IP_CONTROLLER_REMTA).mParameters};
    std::unique_ptr<cIPCtlrSoftCCSettingManager> mController;
};
