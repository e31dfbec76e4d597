#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ScenePreviewBlockingWidget.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Core/UITalkbackNetObject.h"

void Ui_cTalkbackAssignmentForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cTalkbackAssignmentForm"));
}

cTalkbackAssignmentForm::cTalkbackAssignmentForm(const cControlData& controlData, bool setupTab, QWidget* parent)
    : cMixAssignmentFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cTalkbackAssignmentForm>())
    , mSetupTab(setupTab)
{
    mHelpTag = QStringLiteral("Talkback");
    setObjectName(QStringLiteral("TalkbackAssignmentForm%1").arg(setupTab ? QString() : QStringLiteral("Popup")));
    mUi->setupUi(this);
    const QByteArray switchName = QByteArray(setupTab ? "Local" : "Global") + " Talkback Assign Switch";
    CreateStrips(switchName.constData(), kFirstParameter, setupTab);
    connect(GetPermissionBlock(), &cBlockingWidget::PermissionBlocked, this, &cTalkbackAssignmentForm::PermissionBlocked);
    connect(GetScenePreviewBlock(), &cBlockingWidget::PermissionBlocked, this,
            &cTalkbackAssignmentForm::ScenePreviewBlocked);
    CreatePopupWarning();
    CreatePermissionBlockedPopup();
    CreateScenePreviewBlockedPopup();
}

void cTalkbackAssignmentForm::CreatePopupWarning()
{
    CreateConfirmationPopup(tr("Activate Mains?"), tr("This will route Talkback to the Mains channel.\nContinue?"),
                            mSetupTab);
}

cTalkbackAssignmentForm::~cTalkbackAssignmentForm() = default;

void cTalkbackAssignmentForm::CreatePermissionBlockedPopup()
{
    if (mSetupTab || mPermissionPopup != nullptr)
        return;
    mPermissionPopup = new cPopupMessage(this, tr("User Permissions"),
                                         tr("Current user does not have permission to modify these settings"),
                                         POPUP_BUTTONS_OK, POPUP_ICON_NONE, false, true, this);
}

void cTalkbackAssignmentForm::CreateScenePreviewBlockedPopup()
{
    if (mSetupTab || mScenePreviewPopup != nullptr)
        return;
    mScenePreviewPopup = new cPopupMessage(this, tr("Scene Preview"),
                                           tr("Control is unavailable while in Scene Preview Mode"), POPUP_BUTTONS_OK,
                                           POPUP_ICON_NONE, false, true, this);
}

void cTalkbackAssignmentForm::ShowPopup(cPopupMessage* popup)
{
    if (mSetupTab) {
        cMixAssignmentFormBase::ShowPopup(popup);
        return;
    }
    AddTalkbackAssignmentFormToGlobalLayer({popup, popup->Location(), UI_LAYER_13, true});
}

void cTalkbackAssignmentForm::PermissionBlocked()
{
    // In the tab the overlay shows its own popup.
    if (mPermissionPopup != nullptr)
        ShowPopup(mPermissionPopup);
}

void cTalkbackAssignmentForm::ScenePreviewBlocked()
{
    if (mScenePreviewPopup != nullptr)
        ShowPopup(mScenePreviewPopup);
}

void cTalkbackAssignmentForm::AddTalkbackAssignmentFormToGlobalLayer(sLayeredWidgetDetail detail)
{
    cUserInterfaceDialogBase* dialog = cUserInterfaceDialogBase::ForScreen(TOUCH_SCREEN_SETTINGS);
    if (dialog == nullptr) {
        DebugErrTrace(TRACE_HERE, "Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicAddToGlobalLayer(detail);
}

void cTalkbackAssignmentForm::RemoveFromGlobalLayer(QWidget* widget)
{
    if (widget == nullptr)
        return;
    cUserInterfaceDialogBase* dialog = cUserInterfaceDialogBase::ForScreen(TOUCH_SCREEN_SETTINGS);
    if (dialog == nullptr) {
        DebugErrTrace(TRACE_HERE, "Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicRemoveFromGlobalLayer(widget);
    // The layer hands the widget to the window; the form's popups stay the form's.
    widget->hide();
    if (widget != this && widget->parentWidget() != this)
        widget->setParent(this);
}

void cTalkbackAssignmentForm::AboutToBeRemovedFromGlobalLayer()
{
    if (mSetupTab)
        return;
    // A question left open would stay over the screen, and answer for a form no longer shown.
    for (cPopupMessage* popup : {GetConfirmationPopup(), mPermissionPopup, mScenePreviewPopup})
        if (popup != nullptr)
            popup->Close();
    // A mains question taken away unanswered counts as refused, so that the main strip no longer
    // waits for it.
    Q_EMIT MainsChannelSelectConfirmSignal(0);
}

void cTalkbackAssignmentForm::FollowTalkbackKey(const cUITalkbackNetObject& talkback)
{
    connect(&talkback, &cUITalkbackNetObject::AddTalkbackAssignFormToGlobalLayerSignal, this,
            &cTalkbackAssignmentForm::TalkbackKeyOn, Qt::UniqueConnection);
    connect(&talkback, &cUITalkbackNetObject::RemoveTalkbackAssignFormFromGlobalLayerSignal, this,
            &cTalkbackAssignmentForm::TalkbackKeyOff, Qt::UniqueConnection);
}

void cTalkbackAssignmentForm::TalkbackKeyOn(cUserInterfaceDialogBase* dialog)
{
    if (dialog == nullptr) {
        DebugErrTrace(TRACE_HERE, "UserInterfaceDialog is NULL");
        return;
    }
    dialog->PublicAddToGlobalLayer({this, geometry(), UI_LAYER_13, true});
}

void cTalkbackAssignmentForm::TalkbackKeyOff(cUserInterfaceDialogBase* dialog)
{
    if (dialog == nullptr) {
        DebugErrTrace(TRACE_HERE, "UserInterfaceDialog is NULL");
        return;
    }
    AboutToBeRemovedFromGlobalLayer();
    dialog->PublicRemoveFromGlobalLayer(this);
}

#include "moc_TalkbackAssignmentForm.cpp"
