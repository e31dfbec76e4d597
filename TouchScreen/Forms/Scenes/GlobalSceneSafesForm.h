#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Scenes/SafesFilterConversion.h"
#include "TouchScreen/Forms/Scenes/UISceneSafeNetObject.h"

class QTimerEvent;
class cPopupMessage;
class cQuickScenesWidget;

// The Scenes page's "Global Safes" tab: the items no scene recall changes, on every role, in the
// safes view of the global safe kind. Its mirror keeps the grid in step with the rack's "Scene
// safe manager" and the surface's "Surface Scene Safe Manager"; while shown it polls whether the
// grid holds edits not yet applied, and "Unsaved Changes" holds a tab change while it does. The
// view is never locked.
class cGlobalSceneSafesForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr const char* kNetObjectName = "UI Scene Safe Manager Name";
    static constexpr const char* kRackManagerName = "Scene safe manager";
    static constexpr const char* kSurfaceManagerName = "Surface Scene Safe Manager";

    cGlobalSceneSafesForm(const cControlData& controlData, QWidget* parent);
    ~cGlobalSceneSafesForm() override;

protected:
    void timerEvent(QTimerEvent* event) override;

public:
    void AboutToHideForm() override;
    void AboutToShowForm() override;

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

public:
    bool TabCanClose() override;

    // Null where the holder has no safes models (a test's system without them).
    cQuickScenesWidget* GetView() const { return mQuickScenesWidget; }
    cUISceneSafeNetObject<GlobalSafes>* GetSceneSafeNetObject() const { return mSceneSafeNetObject; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    bool IsPollingDirty() const { return mDirtyTimerID != 0; }

public Q_SLOTS:
    void ApplyPressed();
    void CancelPressed();
    void NewMixerConfiguration();

private:
    void CreateUI();

    cQuickScenesWidget* mQuickScenesWidget = nullptr;
    cUISceneSafeNetObject<GlobalSafes>* mSceneSafeNetObject = nullptr;
    int mDirtyTimerID;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
};
