#pragma once

#include "IPController/Common/IPCtlrManagerBase.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"

#include <memory>
#include <string>
#include <vector>

class cIPCtlrLCDScreenManager;
class cNonVolatileStorageManager;

// The manager of one possible IP controller of a kind: on top of the connection to its unit, its
// LCD screens and its soft control and soft continuous-controller tables, sized by the kind.
class cIPCtlrManager : public cIPCtlrManagerBase, public cSCAHShortFXListener
{
public:
    cIPCtlrManager(const char* name, const char* unitName, const char* prefix, eIPControllerManagerType type,
                   UWORD index, cNonVolatileStorageManager& storage, UWORD numberOfParameters);
    ~cIPCtlrManager() override;

    // Scenes list every possible controller. Its record is its version alone until the layers
    // and soft assignments are kept in it, so a store never waits out a silent manager.
    void EntrypointMessage(cKVNetMessage& message) override;
    // The connection cycle to the unit takes the tick while the unit is not connected.
    void ActionTick() override;
    // The unit's control objects are not linked yet.
    void CreateAssignments(UBYTE) override {}

    // The layers' objects; then every soft switch and LED from its setting; then the
    // continuous controllers' setting managers.
    void SetupLayers(cNonVolatileStorageManager& storage);
    void InitSoftControls();
    void InitSoftContinuousControllers();

    // Without soft assignments yet, no control hides behind a short FX send or return.
    void ShortFXSendChanged() override {}
    void ShortFXReturnChanged() override {}

    // The metering repeater the controller's meters come from, named by the unit.
    virtual const char* GetMeteringRepeaterName() const { return ""; }

    static int NumberOfLCDScreens(eIPControllerManagerType type);
    static int NumberOfSoftContinuousControllers(eIPControllerManagerType type);

    eIPControllerManagerType GetType() const { return GetManagerType(); }
    UWORD GetIndex() const { return GetManagerIndex(); }
    // The console unit the manager belongs to ("Stagebox" on the rack side).
    const std::string& GetOwnerUnitName() const { return mOwnerUnitName; }
    int GetNumberOfLCDScreens() const { return int(mLCDScreens.size()); }
    cIPCtlrLCDScreenManager* GetLCDScreen(int screen) const;
    // The assignment object the screens ask whether a controller's channel exists.
    void SetAssignmentHelpers(const cSoftControlAssignmentHelpers* helpers);
    bool AreLayersSetUp() const { return mLayersSetUp; }
    bool AreSoftControlsInitialised() const { return mSoftControlsInitialised; }
    int GetNumberOfSoftContinuousControllers() const { return mSoftContinuousControllers; }

protected:
    // Deletes the screens, soft controls and continuous controllers; subclasses call it in their
    // destructors before they unregister.
    void DeleteControls();

private:
    std::string mOwnerUnitName;
    std::string mPrefix;
    std::vector<std::unique_ptr<cIPCtlrLCDScreenManager>> mLCDScreens;
    bool mLayersSetUp = false;
    bool mSoftControlsInitialised = false;
    int mSoftContinuousControllers = 0;
    bool mTrackingChanges = false;
};
