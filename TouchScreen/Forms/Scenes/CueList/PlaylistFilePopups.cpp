#include "TouchScreen/Forms/Scenes/CueList/PlaylistFilePopups.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The form area the popups are centred in, in base pixels.
constexpr int kFormWidth = 790;
constexpr int kFormHeight = 600;

cSceneManagerIntermediateClient* SceneClient()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr;
}

QString CommonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

} // namespace

struct Ui_cPlaylistFilePopup
{
    cStyledPanel* mPanel = nullptr;
    cQRVListboxWidget* mList = nullptr;
    cSwitchWidget* mAction = nullptr;
    cSwitchWidget* mClose = nullptr;

    void setupUi(QWidget* popup, QFlags<cControlData::ControlFlags> flags)
    {
        popup->resize(380, 347);
        popup->setWindowTitle(QString());
        auto* outer = new QVBoxLayout(popup);
        outer->setObjectName(QStringLiteral("verticalLayout_2"));
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        mPanel = new cStyledPanel(popup);
        mPanel->setObjectName(QStringLiteral("mPanel"));
        outer->addWidget(mPanel);
        auto* inner = new QVBoxLayout(mPanel);
        inner->setObjectName(QStringLiteral("verticalLayout"));
        const QMargins defaults = inner->contentsMargins();
        inner->setContentsMargins(defaults.left(), 50, defaults.right(), defaults.bottom());
        mList = new cQRVListboxWidget(flags, mPanel);
        inner->addWidget(mList, 1);
        auto* row = new QHBoxLayout;
        row->setObjectName(QStringLiteral("horizontalLayout"));
        const QMargins rowDefaults = row->contentsMargins();
        row->setContentsMargins(6, rowDefaults.top(), 6, rowDefaults.bottom());
        mAction = new cSwitchWidget(mPanel);
        mAction->setMinimumSize(100, 30);
        row->addWidget(mAction);
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        mClose = new cSwitchWidget(mPanel);
        mClose->setMinimumSize(100, 30);
        row->addWidget(mClose);
        inner->addLayout(row);
    }
};

cPlaylistFilePopup::cPlaylistFilePopup(cFormBase* owner, const sLooks& looks)
    : cSquishableWidget(true, false, false, owner)
    , cControlData(owner != nullptr ? static_cast<const cControlData&>(*owner) : cControlData())
    , mUi(std::make_unique<Ui_cPlaylistFilePopup>())
    , mOwner(owner)
    , mTitle(looks.mTitle)
{
    setObjectName(QLatin1String(looks.mObjectName));
    mUi->setupUi(this, GetControlFlags());
    mUi->mList->setObjectName(QLatin1String(looks.mListName));
    mUi->mAction->setObjectName(QLatin1String(looks.mActionName));
    mUi->mClose->setObjectName(QLatin1String(looks.mCloseName));

    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mPanel->SetFont(fonts->TitleText(), false);
    mUi->mPanel->SetTitle(mTitle, UBYTE(int(36 * cScreenScaling::GetScalingFactor())), Qt::Horizontal,
                          Qt::AlignHCenter);
    SetSwitchStyleAndFonts(mUi->mAction, QLatin1String(looks.mActionStyle));
    mUi->mAction->SetLabelText(looks.mActionLabel);
    mUi->mAction->setEnabled(false);
    SetSwitchStyleAndFonts(mUi->mClose, QStringLiteral("MOMENTARY_DEFAULT"));
    mUi->mClose->SetLabelText(looks.mCloseLabel);
    connect(mUi->mAction, &cSwitchWidget::Released, this, [this]() { ActionPressed(); });
    connect(mUi->mClose, &cSwitchWidget::Released, this, &cPlaylistFilePopup::Close);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mUi->mList);
    mDriver = new cListboxControlDriverWrapper(mUi->mList, ApplyPrefix(GetTouchScreenType(), looks.mDriverName).mName,
                                               GetExternalControllerManager(),
                                               cListboxControlDriverWrapper::DELTA_BACKED);
    if (cSceneManagerIntermediateClient* client = SceneClient())
        connect(client, &cSceneManagerIntermediateClient::CueFileListChanged, this,
                &cPlaylistFilePopup::SetPlaylistFilenames);
    SetPlaylistFilenames();
    connect(mUi->mList, &cListboxWidget::SelectedItemChanged, this, &cPlaylistFilePopup::SelectedItemChanged);
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    hide();
}

cPlaylistFilePopup::~cPlaylistFilePopup()
{
    if (mDisplaying && mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
}

void cPlaylistFilePopup::SetPlaylistFilenames()
{
    cQRVListboxWidget* list = mUi->mList;
    list->RemoveAndDeleteAllItems();
    if (cSceneManagerIntermediateClient* client = SceneClient())
        for (const QString& name : client->GetCueFileNames())
            list->AddItemLater(name);
    list->UpdateList();
    SelectedItemChanged();
}

void cPlaylistFilePopup::SelectedItemChanged()
{
    mUi->mAction->setEnabled(mUi->mList->GetSelectedIndex() >= 0);
}

QString cPlaylistFilePopup::SelectedName() const
{
    return mUi->mList->GetSelectedIndex() >= 0 ? mUi->mList->GetSelectedItemDescription() : QString();
}

void cPlaylistFilePopup::DetachExternalController() const
{
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
}

void cPlaylistFilePopup::Display()
{
    const double scale = cScreenScaling::GetScalingFactor();
    mRect = QRect(int(kFormWidth * scale / 2 - width() / 2), int(kFormHeight * scale / 2 - height() / 2), width(),
                  height());
    if (mOwner != nullptr)
        mOwner->AddToLocalLayer(this, mRect, UI_LAYER_2, true);
    mDisplaying = true;
}

void cPlaylistFilePopup::Close()
{
    DetachExternalController();
    if (mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
    mDisplaying = false;
}

void cPlaylistFilePopup::ExternalCloseRequest(QPoint Point)
{
    if (!mRect.contains(Point))
        Close();
}

cStyledPanel* cPlaylistFilePopup::GetPanel() const { return mUi->mPanel; }
cQRVListboxWidget* cPlaylistFilePopup::GetList() const { return mUi->mList; }
cSwitchWidget* cPlaylistFilePopup::GetActionButton() const { return mUi->mAction; }
cSwitchWidget* cPlaylistFilePopup::GetCloseButton() const { return mUi->mClose; }

// ---- Load -------------------------------------------------------------------------------------

cLoadPlaylistForm::cLoadPlaylistForm(cFormBase* owner)
    : cPlaylistFilePopup(owner, {"LoadPlaylistForm", "mCuelistsListbox", tr("Load Cue Lists"), "mOkButton",
                                 tr("Load"), "MOMENTARY_GREEN", "mCancelButton", CommonLabel("Cancel"),
                                 "Scenes Play List Load List"})
{
}

void cLoadPlaylistForm::OkButtonPressed()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    if (cSceneManagerIntermediateClient* client = SceneClient())
        client->OpenCuelist(name);
    Close();
}

void cLoadPlaylistForm::CancelButtonPressed()
{
    Close();
}

// ---- Update -----------------------------------------------------------------------------------

cUpdatePlaylistForm::cUpdatePlaylistForm(cFormBase* owner)
    : cPlaylistFilePopup(owner, {"UpdatePlaylistForm", "mCuelistsListbox", tr("Update Cue List"), "mUpdateButton",
                                 tr("Update"), "MOMENTARY_GREEN", "mCancelButton", CommonLabel("Cancel"),
                                 "Scenes Play List Update List"})
{
}

cUpdatePlaylistForm::~cUpdatePlaylistForm()
{
    delete mConfirm.data();
}

void cUpdatePlaylistForm::Display()
{
    SelectCurrentCueList();
    cPlaylistFilePopup::Display();
}

void cUpdatePlaylistForm::SelectCurrentCueList()
{
    cSceneManagerIntermediateClient* client = SceneClient();
    const QString loaded = client != nullptr ? client->GetLoadedCueFileName() : QString();
    cQRVListboxWidget* list = GetList();
    int row = -1;
    if (!loaded.isEmpty())
        for (int index = 0; index < list->Count() && row < 0; ++index)
            if (list->GetItemDescriptionAtIndex(index) == loaded)
                row = index;
    list->SetSelectedIndex(row);
    SelectedItemChanged();
}

void cUpdatePlaylistForm::UpdateButtonPressed()
{
    if (SelectedName().isEmpty())
        return;
    CreateConfirmUpdatePopup();
}

void cUpdatePlaylistForm::CreateConfirmUpdatePopup()
{
    const QString name = SelectedName();
    delete mConfirm.data();
    mConfirm = new cPopupMessage(Owner(), tr("Update?"), tr("Update cue list '%1'.\nContinue?").arg(name),
                                 POPUP_BUTTONS_YES_NO, POPUP_ICON_WARNING, true, true, this);
    connect(mConfirm.data(), &cPopupMessage::PopupResult, this, &cUpdatePlaylistForm::PopupResult);
    mConfirm->Display(UI_LAYER_13);
}

void cUpdatePlaylistForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Result != POPUP_RESULT_POSITIVE || Source == nullptr || Source != mConfirm.data())
        return;
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    if (cSceneManagerIntermediateClient* client = SceneClient())
        client->SaveCuelist(name);
    Close();
}

void cUpdatePlaylistForm::CancelButtonPressed()
{
    Close();
}

// ---- Manage -----------------------------------------------------------------------------------

cManagePlaylistForm::cManagePlaylistForm(cFormBase* owner)
    : cPlaylistFilePopup(owner, {"ManagePlaylistForm", "mPlaylistList", tr("Manage Cue Lists", "Panel title font"),
                                 "mDeleteButton", CommonLabel("Delete"), "MOMENTARY_RED_ICON_DELETE_BUTTON",
                                 "mCloseButton", CommonLabel("Close"), "Scenes Play List Delete List"})
{
}

void cManagePlaylistForm::Display()
{
    DetachExternalController();
    cPlaylistFilePopup::Display();
}

void cManagePlaylistForm::DeleteButtonPressed()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    GetList()->PublicRequestDisconnection();
    if (cSceneManagerIntermediateClient* client = SceneClient())
        client->DeleteCuelist(name);
}

void cManagePlaylistForm::CloseButtonPressed()
{
    Close();
}

#include "moc_PlaylistFilePopups.cpp"
