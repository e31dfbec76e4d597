#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/UISceneSafeNetObject.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesUnsavedChanges.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QString>

#include <memory>

class QResizeEvent;
class QTimerEvent;
class cQuickScenesWidget;
class cUISceneSafeManager;

// What a safes tab whose grid mirrors a pair of scene safe managers does, whichever value of the
// grid it edits: the view over the shared grid, a poll every 500 ms while shown that tells the
// view whether the grid differs from what the managers hold (which enables Apply and Cancel),
// Apply, Cancel, a new mixer configuration dropping the edits, and "Unsaved Changes" holding a
// tab change while there are edits. The mirror itself is the template below's.
class cSafesMirrorFormBase : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kWidth = 790;
    static constexpr int kHeight = 560;
    static constexpr int kDirtyPollMilliseconds = 500;

    ~cSafesMirrorFormBase() override;

    // Null where the holder has no safes models (a test's system without them).
    cQuickScenesWidget* GetView() const { return mView; }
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
    // The question's title and text come translated in the derived form's context.
    cSafesMirrorFormBase(const cControlData& controlData, QWidget* parent, const QString& unsavedTitle,
                         const QString& unsavedText);

    // The shared grid, or null (traced, naming the tab) without safes models.
    static cUISceneSafeManager* SharedGrid(const char* tab);
    // Once the mirror exists: the view of that value, its buttons and the mixer configuration
    // connected to the slots above.
    void CreateView(cSceneSafeNode::eNodeType nodeType, const QString& name, const QString& title);

    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    // The mirror's part, false or nothing while there is none.
    virtual bool HasMirror() const = 0;
    virtual bool MirrorIsDirty() = 0;
    virtual void MirrorSend() = 0;
    virtual void MirrorCancel() = 0;
    virtual void MirrorRefit() = 0;

    // Before the mirror goes: the view's scene reads the models until it is gone.
    void DeleteView();

private:
    void SetViewDirty(bool dirty);

    // A child of the form.
    cQuickScenesWidget* mView = nullptr;
    int mDirtyTimerID = 0;
    cSafesUnsavedChanges mUnsavedChanges;
};

// The form of one value of the grid, with the mirror of that value (GlobalSafes, RoleFilters).
template <typename tValue>
class cSafesMirrorForm : public cSafesMirrorFormBase
{
public:
    ~cSafesMirrorForm() override
    {
        DeleteView();
        mSceneSafeNetObject.reset();
    }

    cUISceneSafeNetObject<tValue>* GetSceneSafeNetObject() const { return mSceneSafeNetObject.get(); }

protected:
    using cSafesMirrorFormBase::cSafesMirrorFormBase;

    // The mirror under the screen-prefixed name, on the shared grid; false without one.
    bool CreateMirror(const char* name, const char* tab)
    {
        cUISceneSafeManager* grid = SharedGrid(tab);
        if (grid == nullptr)
            return false;
        mSceneSafeNetObject =
            std::make_unique<cUISceneSafeNetObject<tValue>>(ApplyPrefix(GetTouchScreenType(), name).mName, grid);
        return true;
    }

    bool HasMirror() const override { return mSceneSafeNetObject != nullptr; }
    bool MirrorIsDirty() override { return mSceneSafeNetObject->IsDirty(); }
    void MirrorSend() override { mSceneSafeNetObject->SendFiltersFromCells(); }
    void MirrorCancel() override { mSceneSafeNetObject->CancelEdits(); }
    void MirrorRefit() override { mSceneSafeNetObject->FitFiltersToMixerConfig(); }

private:
    std::unique_ptr<cUISceneSafeNetObject<tValue>> mSceneSafeNetObject;
};
