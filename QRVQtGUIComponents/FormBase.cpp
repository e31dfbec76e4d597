#include "QRVQtGUIComponents/FormBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FormContextMenuBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/MenuHandler.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

cFormBase::cFormBase(const cControlData& controlData, QWidget* parent)
    : cTabLinkedSquishableWidget(true, true, false, parent)
    , cControlData(controlData)
{
    setStyleSheet(QStringLiteral("background-color: transparent"));
}

cFormBase::cFormBase(cFormBase* parentForm)
    : cFormBase(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData(), parentForm)
{
}

cFormBase::~cFormBase()
{
    // Widgets shown on the local layer belong to the holder's layout meanwhile: they come back
    // to the form first, so that they go with it rather than outlive it on the holder.
    const QList<sLocalLayerRecord> records = mLocalLayerWidgets;
    for (const sLocalLayerRecord& record : records) {
        if (record.Widget.isNull() || record.Widget->parentWidget() == this)
            continue;
        if (!mFormHolder.isNull())
            mFormHolder->PublicRemoveFromLayer(record.Widget);
        TakeBack(record.Widget);
    }
    // The form's widgets go while it is still whole: popups and overlays among them call back
    // into the form (its layers) as they go, which they could not once its bases are gone.
    // Guarded: one child may take another with it (an overlay deletes its popup).
    QList<QPointer<QWidget>> children;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        children.append(child);
    for (const QPointer<QWidget>& child : children)
        if (!child.isNull() && child != mContextMenu)
            delete child.data();
    mLocalLayerWidgets.clear();
    delete mContextMenu.data();
}

QList<cFormBase*> cFormBase::ChildForms() const
{
    QList<cFormBase*> children;
    for (const QPointer<cFormBase>& child : mChildForms)
        if (!child.isNull())
            children.append(child.data());
    return children;
}

QList<QWidget*> cFormBase::LocalLayerWidgets() const
{
    QList<QWidget*> widgets;
    for (const sLocalLayerRecord& record : mLocalLayerWidgets)
        if (!record.Widget.isNull())
            widgets.append(record.Widget.data());
    return widgets;
}

void cFormBase::AddChildForm(cFormBase* child)
{
    if (child == nullptr)
        return;
    mChildForms.append(child);
    child->SetFormHolder(mFormHolder);
    if (mActiveChild.isNull())
        mActiveChild = child;
}

void cFormBase::RemoveChildForm(cFormBase* child)
{
    const int index = mChildForms.indexOf(child);
    if (index < 0)
        return;
    mChildForms.removeAt(index);
    child->SetFormHolder(nullptr);
    if (mActiveChild == child)
        mActiveChild = nullptr;
}

void cFormBase::SetFormHolder(cFormHolder* holder)
{
    mFormHolder = holder;
    for (const QPointer<cFormBase>& child : mChildForms)
        if (!child.isNull())
            child->SetFormHolder(holder);
}

void cFormBase::UpdateActiveChildAndInform(cFormBase* child)
{
    const bool told = !mFormHolder.isNull() && mShowing && isVisible();
    if (told && !mActiveChild.isNull())
        mActiveChild->AboutToHideForm();
    mActiveChild = child;
    if (told && child != nullptr)
        child->AboutToShowForm();
}

void cFormBase::FormCanClose(cMenuHandlerBase* handler, int form)
{
    if (!mActiveChild.isNull()) {
        mActiveChild->FormCanClose(handler, form);
        return;
    }
    if (handler != nullptr)
        handler->SetCurrentForm(static_cast<UBYTE>(form));
}

void cFormBase::AboutToShowForm()
{
    Q_EMIT AboutToShowFormSignal();
    mShowing = true;
    if (!mFormHolder.isNull()) {
        // A copy: a widget shown may add or remove others.
        const QList<sLocalLayerRecord> records = mLocalLayerWidgets;
        for (const sLocalLayerRecord& record : records)
            if (!record.Widget.isNull())
                mFormHolder->PublicAddToLayer(record.Detail);
    }
    if (!mContextMenu.isNull()) {
        if (mLocalLayerOccupied) {
            if (mMenuAllowed) {
                mMenuAllowed = false;
                CloseContextMenu();
            }
        } else {
            FollowContextMenu();
        }
    }
    if (!mActiveChild.isNull())
        mActiveChild->AboutToShowForm();
}

void cFormBase::AboutToHideForm()
{
    Q_EMIT AboutToHideFormSignal();
    mShowing = false;
    ReleaseExternalController();
    const QList<cListSelectionWidget*> selectors = mListSelectionWidgets;
    for (cListSelectionWidget* selector : selectors)
        selector->CloseListBox();
    if (!mContextMenu.isNull() && mMenuAllowed) {
        mMenuAllowed = false;
        CloseContextMenu();
    }
    const QList<sLocalLayerRecord> records = mLocalLayerWidgets;
    for (const sLocalLayerRecord& record : records) {
        if (record.Widget.isNull())
            continue;
        if (!mFormHolder.isNull())
            mFormHolder->PublicRemoveFromLayer(record.Widget);
        TakeBack(record.Widget);
    }
    if (!mActiveChild.isNull())
        mActiveChild->AboutToHideForm();
}

int cFormBase::FindRecord(const QWidget* widget) const
{
    for (int index = 0; index < mLocalLayerWidgets.size(); ++index)
        if (mLocalLayerWidgets[index].Widget == widget)
            return index;
    return -1;
}

void cFormBase::AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    if (widget == nullptr)
        return;
    if (mFormHolder.isNull()) {
        DebugErrTrace(TRACE_HERE, "\"%s\" - Request to AddToLocalLayer when mFormHolder is NULL in \"%s\"",
                      qPrintable(widget->objectName()), qPrintable(objectName()));
        return;
    }
    // Records of widgets deleted meanwhile go first, so that they are never shown.
    for (int index = mLocalLayerWidgets.size() - 1; index >= 0; --index)
        if (mLocalLayerWidgets[index].Widget.isNull())
            mLocalLayerWidgets.removeAt(index);
    const int existing = FindRecord(widget);
    if (existing >= 0) {
        mFormHolder->PublicRemoveFromLayer(widget);
        mLocalLayerWidgets.removeAt(existing);
    }
    if (blocking)
        ReleaseExternalController();
    const sLayeredWidgetDetail detail{widget, geometry, layer, blocking};
    mLocalLayerWidgets.append({widget, detail});
    if (!mContextMenu.isNull() && widget != mContextMenu) {
        mLocalLayerOccupied = true;
        if (mMenuAllowed) {
            mMenuAllowed = false;
            CloseContextMenu();
        }
    }
    if (mShowing)
        mFormHolder->PublicAddToLayer(detail);
    else
        TakeBack(widget);
}

void cFormBase::RemoveFromLocalLayer(QWidget* widget)
{
    if (widget == nullptr)
        return;
    if (mFormHolder.isNull()) {
        DebugErrTrace(TRACE_HERE, "\"%s\" - Request to RemoveFromLocalLayer when mFormHolder is NULL in \"%s\"",
                      qPrintable(widget->objectName()), qPrintable(objectName()));
        return;
    }
    const int existing = FindRecord(widget);
    if (existing >= 0)
        mLocalLayerWidgets.removeAt(existing);
    mFormHolder->PublicRemoveFromLayer(widget);
    if (!mContextMenu.isNull() && widget != mContextMenu) {
        mLocalLayerOccupied = false;
        FollowContextMenu();
    }
    TakeBack(widget);
}

void cFormBase::AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    if (widget == nullptr)
        return;
    if (mFormHolder.isNull()) {
        DebugErrTrace(TRACE_HERE, "Request to AddToGlobalLayer when mFormHolder is NULL");
        return;
    }
    if (blocking)
        ReleaseExternalController();
    mFormHolder->PublicAddToGlobalLayer({widget, geometry, layer, blocking});
}

void cFormBase::RemoveFromGlobalLayer(QWidget* widget)
{
    if (widget == nullptr)
        return;
    if (mFormHolder.isNull()) {
        DebugErrTrace(TRACE_HERE, "Request to RemoveFromGlobalLayer when mFormHolder is NULL");
        return;
    }
    mFormHolder->PublicRemoveFromGlobalLayer(widget);
    TakeBack(widget);
}

void cFormBase::TakeBack(QWidget* widget)
{
    widget->hide();
    if (widget->parentWidget() != this)
        widget->setParent(this);
}

void cFormBase::ReleaseExternalController() const
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

int cFormBase::ListSelectionWidgetParentWidth() const
{
    return !mFormHolder.isNull() ? mFormHolder->width() : width();
}

int cFormBase::ListSelectionWidgetParentHeight() const
{
    return !mFormHolder.isNull() ? mFormHolder->height() : height();
}

cHelpLinkedObject* cFormBase::GetLinkedChild() const
{
    const QList<QWidget*> widgets = LocalLayerWidgets();
    if (widgets.isEmpty())
        return mActiveChild.data();
    cHelpLinkedObject* found = nullptr;
    int foundLayer = -1;
    for (const sLocalLayerRecord& record : mLocalLayerWidgets) {
        if (record.Widget.isNull())
            continue;
        cHelpLinkedObject* linked = dynamic_cast<cHelpLinkedObject*>(record.Widget.data());
        if (linked != nullptr && record.Detail.Layer > foundLayer) {
            found = linked;
            foundLayer = record.Detail.Layer;
        }
    }
    return found;
}

QPoint cFormBase::GetFormHolderOffset() const
{
    if (mFormHolder.isNull())
        return QPoint();
    return mapToGlobal(QPoint(0, 0)) - mFormHolder->mapToGlobal(QPoint(0, 0));
}

cUserInterfaceDialogBase* cFormBase::GetUserInterfaceDialog() const
{
    return !mFormHolder.isNull() ? mFormHolder->GetUserIntefraceDialog() : nullptr;
}

void cFormBase::SetContextMenu(cFormContextMenuBase* menu)
{
    mContextMenu = menu;
    if (menu != nullptr)
        connect(menu, &QObject::destroyed, this, &cFormBase::FormContextMenuDeleted);
}

void cFormBase::FormContextMenuDeleted()
{
    mContextMenu = nullptr;
}

void cFormBase::CloseContextMenu()
{
    if (!mContextMenu.isNull() && !mContextMenu->IsClosed()) {
        mMenuReopenPending = true;
        mContextMenu->ForceClose();
    }
}

void cFormBase::FollowContextMenu()
{
    if (mContextMenu.isNull())
        return;
    const bool enabled = mContextMenu->isEnabled();
    if (enabled == mMenuAllowed)
        return;
    mMenuAllowed = enabled;
    if (!enabled) {
        CloseContextMenu();
    } else if (mMenuReopenPending && !mLocalLayerOccupied) {
        mMenuReopenPending = false;
        mContextMenu->RequestOpen();
    }
}

void cFormBase::SetContextMenuEnabled(bool enable)
{
    if (mContextMenu.isNull() || enable == mMenuAllowed)
        return;
    mMenuAllowed = enable;
    if (enable) {
        if (!mLocalLayerOccupied && mMenuReopenPending) {
            mMenuReopenPending = false;
            mContextMenu->RequestOpen();
        }
    } else {
        CloseContextMenu();
    }
}

void cFormBase::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    ActionPopupResult(Source, Result);
}

void cFormBase::ActionPopupResult(cPopupMessage*, eMessageResult) {}

#include "moc_FormBase.cpp"
#include "moc_FormContextMenuBase.cpp"
