#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesUnsavedChanges.h"

#include <memory>

class cQuickScenesWidget;
class QTimerEvent;
struct GlobalSafes;
template <typename tValue>
class cUISceneSafeNetObject;

// The Scenes page's "Global Safes" tab: the items no scene recall changes, on every role, in the
// safes view of the global safe kind. Its mirror keeps the grid in step with the rack's "Scene
// safe manager" and the surface's "Surface Scene Safe Manager"; while the form shows it asks the
// mirror twice a second whether the grid holds edits, which enables Apply and Cancel, and it
// holds a tab change with "Unsaved Changes" while there are any.
class cGlobalSceneSafesForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kWidth = 790;
    static constexpr int kHeight = 560;
    static constexpr int kDirtyPollMilliseconds = 500;
    static constexpr const char* kNetObjectName = "UI Scene Safe Manager Name";
    static constexpr const char* kRackManagerName = "Scene safe manager";
    static constexpr const char* kSurfaceManagerName = "Surface Scene Safe Manager";

    cGlobalSceneSafesForm(const cControlData& controlData, QWidget* parent);
    ~cGlobalSceneSafesForm() override;

    // Null where the holder has no safes models (a test's system without them).
    cQuickScenesWidget* GetView() const;
    cUISceneSafeNetObject<GlobalSafes>* GetSceneSafeNetObject() const { return mSceneSafeNetObject.get(); }
    // Null until the form has asked once.
    cPopupMessage* GetUnsavedChangesPopup() { return mUnsavedChanges.Popup(); }
    bool IsPollingDirty() const { return mDirtyTimerID != 0; }

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    // False, asking "Unsaved Changes", while the view says dirty or the grid differs from what the
    // managers hold (an edit since the last poll); the answer resumes the held change.
    bool TabCanClose() override;

public Q_SLOTS:
    void ApplyPressed();
    void CancelPressed();
    void NewMixerConfiguration();

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    void LinkManagers();

    // A child of the form, deleted with it.
    cQuickScenesWidget* mView = nullptr;
    std::unique_ptr<cUISceneSafeNetObject<GlobalSafes>> mSceneSafeNetObject;
    int mDirtyTimerID = 0;
    cSafesUnsavedChanges mUnsavedChanges;
};
