#include "TouchScreen/Forms/LibraryForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/LibraryPopupHelper.h"
#include "TouchScreen/Forms/LibraryRules.h"

#include <QCoreApplication>
#include <QFrame>

// The popup's widget tree: the panel, list and buttons both library popups share, and the
// "Recall Preamp" latch of the input and mix libraries.
struct Ui_cLibraryForm : public sLibraryPopupWidgets
{
    // After the shared part is laid out; shown only for the types that recall a preamp.
    void setupPreampButton(eLibraryType type)
    {
        mPreampButton = CreateLibraryButton("mPreampButton", QStringLiteral("LATCHING_GREY_GREEN"),
                                            QCoreApplication::translate("cUICommonTr", "Recall Preamp", "Button label"),
                                            mLibraryFrame);
        mPreampButton->setGeometry(cQRVScreenScaling::GetScaledGeometry(215, 250, 120, 36));
        mPreampButton->setVisible(type == LIBRARY_TYPE_INPUT || type == LIBRARY_TYPE_MIX);
    }

    cSwitchWidget* mPreampButton = nullptr;
};

namespace {

bool FollowsPreamp(eLibraryType type)
{
    return type == LIBRARY_TYPE_INPUT || type == LIBRARY_TYPE_MIX;
}

} // namespace

cLibraryForm::cLibraryForm(cFormBase* owner, eLibraryType type)
    : cPopupMenuBase(owner != nullptr ? static_cast<const cControlData&>(*owner) : cControlData(), owner,
                     PULLOUT_BOTTOM)
    , mUi(std::make_unique<Ui_cLibraryForm>())
{
    cLibraryPopupHelper::sHooks hooks;
    hooks.mCanUseLibraries = [this] { return IsChannelValidForLibraryType(mCurrentChannel.data()); };
    hooks.mGetLibraryObjectTargetNames = [this](eLibraryObject object, bool store) {
        return GetLibraryObjectTargetNames(object, store);
    };
    hooks.mEmitLibrarySwitchDisabled = [this](eTouchScreenType screen, bool disabled, bool shown) {
        Q_EMIT LibrarySwitchDisabled(screen, disabled, shown);
    };
    hooks.mResetOtherButtons = [this](bool usable) { ResetPreampButton(usable); };
    mLibrary = std::make_unique<cLibraryPopupHelper>(*this, static_cast<const cControlData&>(*this), owner, type,
                                                     *mUi, std::move(hooks));

    const QString alias = sLibraryKey::GetTypeAlias(type, false);
    if (!LibraryRules::IsServedType(type))
        DebugErrTrace(TRACE_HERE, "Unsurported library type: %d", int(type));
    // A press on the overlay behind the open popup closes it.
    mShaded = true;
    cLibraryPopupHelper::sLayout layout;
    layout.mObjectName = QStringLiteral("cLibraryForm - ") + alias;
    layout.mHelpTag = QStringLiteral("Library");
    layout.mPanelTitle = LibraryRules::PanelTitle(type);
    layout.mFrameStyleSheet = QStringLiteral("background-color: transparent;");
    const QByteArray driverName = QStringLiteral("%1 Library List Box").arg(alias).toLocal8Bit();
    layout.mListDriverName = QByteArray(ApplyPrefix(GetTouchScreenType(), driverName.constData()).mName);
    mLibrary->Build(*this, layout);
    mUi->setupPreampButton(type);

    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cLibraryForm::ChangeChannel);
    // The Library key reaches only the popup of a form on the screen: every block form makes its
    // popup when it is made, most of them long before they are shown, and a press would open
    // them all behind the screen.
    cFormBase* shownOwner = mLibrary->GetOwner();
    mLibrary->SetOwnerShown(shownOwner != nullptr && shownOwner->IsShowing());
    mLibrary->SetLibrarySwitchDisabled(!mLibrary->IsOwnerShown());
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    ChangeChannel(holder != nullptr ? holder->GetCurrentlySelectedChannel() : nullptr);
    hide();
}

// The helper goes first: it hands the rows and the keyboard back while the widgets still stand.
cLibraryForm::~cLibraryForm()
{
    mLibrary.reset();
}

cChannel* cLibraryForm::GetCurrentChannel() const
{
    return mCurrentChannel.data();
}

eLibraryType cLibraryForm::GetLibraryType() const
{
    return mLibrary->GetLibraryType();
}

cStyledPanel* cLibraryForm::GetPanel() const
{
    return mUi->mLibraryPanel;
}

cQRVListboxWidget* cLibraryForm::GetList() const
{
    return mUi->mLibraryList;
}

cKeyboardForm* cLibraryForm::GetKeyboard() const
{
    return mLibrary->GetKeyboard();
}

bool cLibraryForm::IsLibrarySwitchDisabled() const
{
    return mLibrary->IsLibrarySwitchDisabled();
}

sLibraryKey cLibraryForm::SelectedKey() const
{
    return mLibrary->SelectedKey();
}

cPopupMessage* cLibraryForm::DisplayedPopup() const
{
    return mLibrary->DisplayedPopup();
}

void cLibraryForm::DisableLibrarySwitchAction(bool disabled)
{
    mLibrary->DisableLibrarySwitchAction(disabled);
}

void cLibraryForm::RecallButtonClicked() { mLibrary->RecallButtonClicked(); }
void cLibraryForm::StoreNewButtonClicked() { mLibrary->StoreNewButtonClicked(); }
void cLibraryForm::OverwriteButtonClicked() { mLibrary->OverwriteButtonClicked(); }
void cLibraryForm::DeleteButtonClicked() { mLibrary->DeleteButtonClicked(); }
void cLibraryForm::LibrariesChanged() { mLibrary->LibrariesChanged(); }
void cLibraryForm::SelectedLibraryChanged() { mLibrary->SelectedLibraryChanged(); }
void cLibraryForm::PopupResult(cPopupMessage* Source, eMessageResult Result) { mLibrary->PopupResult(Source, Result); }
void cLibraryForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result) { mLibrary->KeyboardResult(Source, Result); }
void cLibraryForm::UserChanged() { mLibrary->UserChanged(); }
void cLibraryForm::LibrarySwitchStatusChanged(bool LibrarySwitchPressed) { mLibrary->LibrarySwitchStatusChanged(LibrarySwitchPressed); }
void cLibraryForm::AboutToHideForm() { mLibrary->AboutToHideForm(); }
void cLibraryForm::AboutToShowForm() { mLibrary->AboutToShowForm(); }
void cLibraryForm::ResetEnabledStatus() { mLibrary->ResetEnabledStatus(); }
void cLibraryForm::AddToLayer() { mLibrary->AddToLayer(); }
void cLibraryForm::RemoveFromLayer() { mLibrary->RemoveFromLayer(); }

bool cLibraryForm::IsChannelValidForLibraryType(const cChannel* channel) const
{
    return LibraryRules::IsChannelValid(GetLibraryType(), channel);
}

void cLibraryForm::ResetPreampButton(bool usable)
{
    if (mUi->mPreampButton != nullptr && usable && FollowsPreamp(GetLibraryType()))
        mUi->mPreampButton->setEnabled(mCurrentChannel != nullptr && mCurrentChannel->HasPreamp());
}

void cLibraryForm::ChangeChannel(cChannel* Channel)
{
    const bool followsPreamp = FollowsPreamp(GetLibraryType());
    if (followsPreamp && mCurrentChannel != nullptr)
        disconnect(mCurrentChannel.data(), &cChannel::HasPreampChanged, this, &cLibraryForm::ResetEnabledStatus);
    if (IsChannelValidForLibraryType(Channel)) {
        mCurrentChannel = Channel;
        if (IsLibrarySwitchDisabled() && mLibrary->IsOwnerShown())
            DisableLibrarySwitchAction(false);
    } else {
        mCurrentChannel = nullptr;
        if (!IsLibrarySwitchDisabled()) {
            if (mLibrary->ShownState())
                Close();
            DisableLibrarySwitchAction(true);
        }
    }
    if (followsPreamp && mCurrentChannel != nullptr)
        connect(mCurrentChannel.data(), &cChannel::HasPreampChanged, this, &cLibraryForm::ResetEnabledStatus);
    ResetEnabledStatus();
    SetRecallPermission();
}

void cLibraryForm::SetRecallPermission()
{
    if (mCurrentChannel == nullptr)
        return;
    cPermissionBlockingWidget* block = mLibrary->GetRecallBlock();
    block->SetEnabled(false);
    eUserPermissions permission = USER_PERMISSION_FIRST;
    if (LibraryRules::RecallPermission(GetLibraryType(), *mCurrentChannel, permission)) {
        block->SetPermission(permission);
        block->SetEnabled(true);
    }
}

QList<QString> cLibraryForm::GetLibraryObjectTargetNames(eLibraryObject object, bool store) const
{
    const cSwitchWidget* preamp = mUi->mPreampButton;
    const bool recallPreamp = preamp != nullptr && preamp->isEnabled() && preamp->GetIsOn();
    return LibraryRules::ObjectTargetNames(object, mCurrentChannel.data(), store, recallPreamp);
}

#include "moc_LibraryForm.cpp"
