#pragma once

#include "QRVQtGUIComponents/FormBase.h"

class cUITalkbackNetObject;
class cUserInterfaceDialogBase;

// The talkback assignment form, shown over the whole screen while the surface's talkback assign
// key is on. So far the frame the window builds and the talkback object shows: it has no
// destinations to pick yet and hence no popups of its own.
class cTalkbackAssignmentForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kWidth = 700;
    static constexpr int kHeight = 500;

    cTalkbackAssignmentForm(const cControlData& controlData, bool setupTab, QWidget* parent = nullptr);

    bool IsSetupTab() const { return mSetupTab; }
    // Takes the form's own popups off the global layer before the form itself goes.
    void AboutToBeRemovedFromGlobalLayer();
    // The popup form follows the window's talkback object: on the key, onto the global layer.
    void FollowTalkbackKey(const cUITalkbackNetObject& talkback);

public Q_SLOTS:
    // At the form's own geometry, on layer 13, blocking presses outside it.
    void AddToGlobalLayer(cUserInterfaceDialogBase* dialog);
    void RemoveFromGlobalLayer(cUserInterfaceDialogBase* dialog);

private:
    bool mSetupTab;
};
