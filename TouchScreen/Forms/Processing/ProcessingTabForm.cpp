#include "TouchScreen/Forms/Processing/ProcessingTabForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

cProcessingTabForm::cProcessingTabForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
}

cProcessingTabForm::cProcessingTabForm(cFormBase* parentForm)
    : cFormBase(parentForm)
{
}

cProcessingTabForm::~cProcessingTabForm()
{
    // The links go before the widgets their drivers serve.
    mBindings.reset();
}

cChannel* cProcessingTabForm::GetChannel() const
{
    return mChannel.data();
}

void cProcessingTabForm::ForgetChannel()
{
    mChannel = nullptr;
}

QByteArray cProcessingTabForm::SurfacePathFormat(const char* object)
{
    return QByteArray::fromStdString(cBindingTable::EscapedPath(SurfaceObjectPath(object)));
}

void cProcessingTabForm::FollowSelectedChannel()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr)
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cProcessingTabForm::ChangeChannel);
    ChangeChannel(holder != nullptr ? holder->GetCurrentlySelectedChannel() : nullptr);
}

bool cProcessingTabForm::TakesChannel(const cChannel* channel) const
{
    return channel != nullptr;
}

void cProcessingTabForm::ChannelChanged(cChannel*)
{
}

void cProcessingTabForm::ChangeChannel(cChannel* channel)
{
    if (!TakesChannel(channel))
        return;
    cChannel* previous = mChannel;
    mChannel = channel;
    ChannelChanged(previous);
    UpdatePermissionsBlocks();
    if (mBlockedControls == eBlockedControls::RELEASE)
        UpdateTFTConnectedControls();
}

void cProcessingTabForm::CreatePermissionsBlocks(const sChannelPermission* permissions, int count,
                                               eBlockedControls blocked)
{
    if (mPermissionBlock != nullptr || permissions == nullptr || count <= 0)
        return;
    mPermissions = permissions;
    mPermissionCount = count;
    mBlockedControls = blocked;
    mPermissionBlock = new cPermissionBlockingWidget(this, eUserPermissions(permissions[0].mPermission), true);
    UpdatePermissionsBlocks();
}

cPermissionBlockingWidget* cProcessingTabForm::CreateFixedPermissionBlock(int permission, QWidget* covered)
{
    if (mPermissionBlock == nullptr)
        mPermissionBlock = covered != nullptr
                               ? new cPermissionBlockingWidget(covered, this, eUserPermissions(permission), true)
                               : new cPermissionBlockingWidget(this, eUserPermissions(permission), true);
    return mPermissionBlock;
}

void cProcessingTabForm::UpdatePermissionsBlocks()
{
    if (mPermissionBlock == nullptr || mPermissions == nullptr)
        return;
    const eChannelStripType type =
        mChannel != nullptr ? mChannel->GetChannelStripKey().mChannelStripType : CST_NONE;
    for (int i = 0; i < mPermissionCount; ++i) {
        if (mPermissions[i].mType == type) {
            mPermissionBlock->SetPermission(eUserPermissions(mPermissions[i].mPermission));
            mPermissionBlock->SetEnabled(true);
            return;
        }
    }
    mPermissionBlock->SetEnabled(false);
}

void cProcessingTabForm::UpdateTFTConnectedControls()
{
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (manager == nullptr || mPermissionBlock == nullptr || !mPermissionBlock->IsBlocking())
        return;
    for (QObject* widget = manager->ConnectedWidget(); widget != nullptr; widget = widget->parent()) {
        if (widget == this) {
            manager->DisconnectCurrentWidget();
            return;
        }
    }
}

cBindingTable& cProcessingTabForm::MakeBindings(const char* formName, const char* surfaceObject)
{
    mBindings = std::make_unique<cBindingTable>(formName, GetTouchScreenType(), GetExternalControllerManager());
    mBindings->SetUnlinkObjectsOnRelease(false);
    if (surfaceObject != nullptr)
        mBindings->SetRemotePath(SurfaceObjectPath(surfaceObject));
    return *mBindings;
}

cBindingTable& cProcessingTabForm::MakeRackBindings(const char* formName, const char* rackObject, const char* format)
{
    cBindingTable& table = MakeBindings(formName);
    table.SetRemotePath(RackObjectPath(rackObject), format);
    return table;
}

void cProcessingTabForm::BindRows(const sBindingRow* rows, int count)
{
    if (mBindings == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: rows bound before the table was made", qPrintable(objectName()));
        return;
    }
    mBindings->AddRows(rows, count);
    mBindings->Bind(this, -1);
    for (int i = 0; i < count && i < mBindings->GetRowCount(); ++i) {
        // The table shows a maker's row itself; a range row shares its value row's driver, whose
        // interpreter the box already shows.
        if (rows[i].mShowValue || rows[i].mDirection == eLinkDirection::RANGE)
            continue;
        auto* wrapper = mBindings->Wrapper<cUserControlDriverWrapper>(i);
        if (auto* field = qobject_cast<cValueWidget*>(rows[i].mControl); field != nullptr && wrapper != nullptr)
            field->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
    }
}

void cProcessingTabForm::ReleaseBindings()
{
    mBindings.reset();
}

void cProcessingTabForm::RelinkBindings(int channel)
{
    if (mBindings != nullptr)
        mBindings->Relink(channel);
}

void cProcessingTabForm::CreateFrames(const sProcessingFrame* frames, int count, cCPRHighlightWidget** copies,
                                      cListenHighlightWidget** listens)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUICopyPasteResetManager* copyPasteReset = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr;
    cUIListenManager* listen = holder != nullptr ? holder->GetListenManager() : nullptr;
    // Both kinds of frame are placed and drawn alike, and stay hidden until a task is armed.
    auto arrange = [](auto* frame, const sProcessingFrame& f) {
        if (f.mPlace.isEmpty()) {
            frame->setFixedSize(f.mOver->size());
        } else {
            frame->setGeometry(f.mPlace);
            if (f.mFixedSize)
                frame->setFixedSize(f.mPlace.size());
        }
        if (f.mCorners != 0)
            frame->SetRoundedCornerFlags(f.mCorners);
        if (!f.mIconSize.isEmpty())
            frame->SetIndicatorIconSize(f.mIconSize);
        frame->hide();
    };
    for (int i = 0; i < count; ++i) {
        const sProcessingFrame& f = frames[i];
        cCPRHighlightWidget* copy = nullptr;
        if (f.mOver != nullptr && f.mTarget != NO_TARGET) {
            copy = new cCPRHighlightWidget(f.mOver, f.mTarget, QString(), QString(), QColor(0, 0, 0, 0));
            if (f.mName != nullptr)
                copy->setObjectName(QString::fromLatin1(f.mName));
            arrange(copy, f);
            if (copyPasteReset != nullptr)
                copyPasteReset->ConnectCPRHighlightWidget(copy);
        }
        if (copies != nullptr)
            copies[i] = copy;
    }
    for (int i = 0; i < count; ++i) {
        const sProcessingFrame& f = frames[i];
        cListenHighlightWidget* frame = nullptr;
        if (f.mOver != nullptr && f.mListen != cUIListenManager::MONITOR_OFF) {
            frame = new cListenHighlightWidget(f.mOver, f.mListen, QStringLiteral("Listen"));
            arrange(frame, f);
            if (listen != nullptr)
                listen->ConnectListenHighlightWidget(frame);
        }
        if (listens != nullptr)
            listens[i] = frame;
    }
}

cFormContextMenu* cProcessingTabForm::CreateSetupMenu(QSize size, const QString& name, const QString& title,
                                                      const QString& helpTag, const QColor& colour)
{
    if (mSetupMenu != nullptr)
        return mSetupMenu;
    mSetupMenu = new cFormContextMenu(size, this, name, Qt::Vertical, colour);
    SetContextMenu(mSetupMenu);
    mSetupMenu->SetMenuPanelTitle(title);
    mSetupMenu->mHelpTag = helpTag;
    return mSetupMenu;
}

#include "moc_ProcessingTabForm.cpp"
