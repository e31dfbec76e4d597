#pragma once

#include "TouchScreen/Forms/Setup/Audio/MixAssignmentFormBase.h"

#include <memory>

class cUITalkbackNetObject;
class cUserInterfaceDialogBase;

// The designer record of the talkback assignment form: it holds no widgets.
struct Ui_cTalkbackAssignmentForm
{
    void setupUi(QWidget* form);
};

// Chooses the mixes talkback is routed to. Two modes: the "Assign" tab of the Korvo set-up's
// "Talkback" page, and the popup the window keeps hidden and shows over the whole screen, on its
// global layer, while the surface's talkback assign key is on. The popup mode shows its questions
// and the blocking overlays' reasons on the window's global layer too, and takes them off with
// itself when the key goes off. The two modes' switches are named apart ("Local", "Global").
class cTalkbackAssignmentForm : public cMixAssignmentFormBase
{
    Q_OBJECT

public:
    static constexpr UWORD kFirstParameter = 0x10A2;

    cTalkbackAssignmentForm(const cControlData& controlData, bool setupTab, QWidget* parent = nullptr);
    ~cTalkbackAssignmentForm() override;

    bool IsSetupTab() const { return mSetupTab; }
    cPopupMessage* GetPermissionPopup() const { return mPermissionPopup; }
    cPopupMessage* GetScenePreviewPopup() const { return mScenePreviewPopup; }

    // Takes the form's own popups off the global layer before the form itself goes.
    void AboutToBeRemovedFromGlobalLayer();
    // The popup form follows the window's talkback object: on the key, onto the global layer.
    void FollowTalkbackKey(const cUITalkbackNetObject& talkback);

    void RemoveFromGlobalLayer(QWidget* widget) override;
    virtual void AddTalkbackAssignmentFormToGlobalLayer(sLayeredWidgetDetail detail);

public Q_SLOTS:
    void PermissionBlocked() override;
    void ScenePreviewBlocked();
    // At the form's own geometry, on layer 13, blocking presses outside it.
    void TalkbackKeyOn(cUserInterfaceDialogBase* dialog);
    void TalkbackKeyOff(cUserInterfaceDialogBase* dialog);

protected:
    void ShowPopup(cPopupMessage* popup) override;

private:
    // The question before the mains are assigned.
    void CreatePopupWarning();
    void CreatePermissionBlockedPopup();
    void CreateScenePreviewBlockedPopup();

    std::unique_ptr<Ui_cTalkbackAssignmentForm> mUi;
    bool mSetupTab;
    cPopupMessage* mPermissionPopup = nullptr;
    cPopupMessage* mScenePreviewPopup = nullptr;
};
