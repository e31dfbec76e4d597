#include "TouchScreen/Forms/LibraryForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/LibraryRules.h"

#include <QCoreApplication>
#include <QFrame>

cLibraryForm::cLibraryForm(cFormBase* owner, eLibraryType type)
    : cLibraryPopupBase(owner != nullptr ? static_cast<const cControlData&>(*owner) : cControlData(), owner, type)
{
    const QString alias = sLibraryKey::GetTypeAlias(type, false);
    if (!LibraryRules::IsServedType(type))
        DebugErrTrace(TRACE_HERE, "Unsurported library type: %d", int(type));
    sLayout layout;
    layout.mObjectName = QStringLiteral("cLibraryForm - ") + alias;
    layout.mHelpTag = QStringLiteral("Library");
    layout.mPanelTitle = LibraryRules::PanelTitle(type);
    layout.mFrameStyleSheet = QStringLiteral("background-color: transparent;");
    const QByteArray driverName = QStringLiteral("%1 Library List Box").arg(alias).toLocal8Bit();
    layout.mListDriverName = QByteArray(ApplyPrefix(GetTouchScreenType(), driverName.constData()).mName);
    Build(layout);

    mPreampButton = CreateButton("mPreampButton", QStringLiteral("LATCHING_GREY_GREEN"),
                                 QCoreApplication::translate("cUICommonTr", "Recall Preamp", "Button label"),
                                 GetFrame());
    mPreampButton->setGeometry(cQRVScreenScaling::GetScaledGeometry(215, 250, 120, 36));
    mPreampButton->setVisible(type == LIBRARY_TYPE_INPUT || type == LIBRARY_TYPE_MIX);

    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cLibraryForm::ChangeChannel);
    // The Library key reaches only the popup of a form on the screen: every block form makes its
    // popup when it is made, most of them long before they are shown, and a press would open
    // them all behind the screen.
    SetOwnerShown(mOwner != nullptr && mOwner->IsShowing());
    SetLibrarySwitchDisabled(!IsOwnerShown());
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    ChangeChannel(holder != nullptr ? holder->GetCurrentlySelectedChannel() : nullptr);
    hide();
}

cChannel* cLibraryForm::GetCurrentChannel() const
{
    return mCurrentChannel.data();
}

bool cLibraryForm::IsChannelValidForLibraryType(const cChannel* channel) const
{
    return LibraryRules::IsChannelValid(GetLibraryType(), channel);
}

bool cLibraryForm::CanUseLibraries() const
{
    return IsChannelValidForLibraryType(mCurrentChannel.data());
}

void cLibraryForm::ResetOtherButtons(bool usable)
{
    const eLibraryType type = GetLibraryType();
    if (mPreampButton != nullptr && usable && (type == LIBRARY_TYPE_INPUT || type == LIBRARY_TYPE_MIX))
        mPreampButton->setEnabled(mCurrentChannel != nullptr && mCurrentChannel->HasPreamp());
}

void cLibraryForm::ChangeChannel(cChannel* Channel)
{
    const eLibraryType type = GetLibraryType();
    const bool followsPreamp = type == LIBRARY_TYPE_INPUT || type == LIBRARY_TYPE_MIX;
    if (followsPreamp && mCurrentChannel != nullptr)
        disconnect(mCurrentChannel.data(), &cChannel::HasPreampChanged, this, &cLibraryForm::ResetEnabledStatus);
    if (IsChannelValidForLibraryType(Channel)) {
        mCurrentChannel = Channel;
        if (IsLibrarySwitchDisabled() && IsOwnerShown())
            DisableLibrarySwitchAction(false);
    } else {
        mCurrentChannel = nullptr;
        if (!IsLibrarySwitchDisabled()) {
            if (ShownState())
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
    mRecallBlock->SetEnabled(false);
    eUserPermissions permission = USER_PERMISSION_FIRST;
    if (LibraryRules::RecallPermission(GetLibraryType(), *mCurrentChannel, permission)) {
        mRecallBlock->SetPermission(permission);
        mRecallBlock->SetEnabled(true);
    }
}

QList<QString> cLibraryForm::GetLibraryObjectTargetNames(eLibraryObject object, bool store) const
{
    const bool recallPreamp = mPreampButton != nullptr && mPreampButton->isEnabled() && mPreampButton->GetIsOn();
    return LibraryRules::ObjectTargetNames(object, mCurrentChannel.data(), store, recallPreamp);
}

#include "moc_LibraryForm.cpp"
