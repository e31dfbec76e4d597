#include "Common/Qt/QmlModels/QQmlObjectListModel.h"

#include "KVNet/Core/DebugTrace.h"

#include <QMetaMethod>
#include <QMetaProperty>

QQmlObjectListModelBase::QQmlObjectListModelBase(const QMetaObject& itemClass, QObject* parent)
    : QAbstractListModel(parent)
    , mItemClass(itemClass)
{
    mRoleNames.insert(kObjectRole, QByteArrayLiteral("qtObject"));
    for (int property = 0; property < itemClass.propertyCount(); ++property) {
        const QMetaProperty meta = itemClass.property(property);
        const int role = kObjectRole + 1 + property;
        mRoleNames.insert(role, QByteArray(meta.name()));
        if (meta.hasNotifySignal())
            mRolesOfSignal[meta.notifySignalIndex()].append(role);
    }
}

QQmlObjectListModelBase::~QQmlObjectListModelBase()
{
    // The items the model adopted go with it; the others stay with their owners, unwatched.
    for (QObject* item : qAsConst(mItems))
        Unwatch(item);
}

int QQmlObjectListModelBase::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mItems.size();
}

QVariant QQmlObjectListModelBase::data(const QModelIndex& index, int role) const
{
    QObject* item = get(index.row());
    if (item == nullptr || !mRoleNames.contains(role))
        return QVariant();
    if (role == kObjectRole)
        return QVariant::fromValue(item);
    return item->property(mRoleNames.value(role).constData());
}

QHash<int, QByteArray> QQmlObjectListModelBase::roleNames() const
{
    return mRoleNames;
}

QObject* QQmlObjectListModelBase::get(int index) const
{
    return index >= 0 && index < mItems.size() ? mItems.at(index) : nullptr;
}

int QQmlObjectListModelBase::roleForName(const QByteArray& name) const
{
    return mRoleNames.key(name, -1);
}

void QQmlObjectListModelBase::append(QObject* item)
{
    insert(mItems.size(), item);
}

void QQmlObjectListModelBase::prepend(QObject* item)
{
    insert(0, item);
}

void QQmlObjectListModelBase::insert(int index, QObject* item)
{
    if (!Accepts(item))
        return;
    if (index < 0 || index > mItems.size()) {
        DebugErrTrace(TRACE_HERE, "Object list row %d out of range (0 to %d)", index, int(mItems.size()));
        return;
    }
    if (item->parent() == nullptr)
        item->setParent(this);
    Watch(item);
    beginInsertRows(QModelIndex(), index, index);
    mItems.insert(index, item);
    endInsertRows();
    Q_EMIT countChanged();
}

void QQmlObjectListModelBase::move(int from, int to)
{
    const int rows = mItems.size();
    if (from < 0 || from >= rows || to < 0 || to >= rows) {
        DebugErrTrace(TRACE_HERE, "Object list move from %d to %d out of range (%d rows)", from, to, rows);
        return;
    }
    if (from == to)
        return;
    // Qt names the destination as the row the item goes before, in the list as it was.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    mItems.move(from, to);
    endMoveRows();
}

void QQmlObjectListModelBase::remove(int index)
{
    if (index < 0 || index >= mItems.size()) {
        DebugErrTrace(TRACE_HERE, "Object list row %d out of range (%d rows)", index, int(mItems.size()));
        return;
    }
    beginRemoveRows(QModelIndex(), index, index);
    QObject* item = mItems.takeAt(index);
    endRemoveRows();
    Unwatch(item);
    Q_EMIT countChanged();
}

void QQmlObjectListModelBase::remove(QObject* item)
{
    const int index = mItems.indexOf(item);
    if (index >= 0)
        remove(index);
}

void QQmlObjectListModelBase::clear()
{
    if (mItems.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, mItems.size() - 1);
    const QList<QObject*> items = mItems;
    mItems.clear();
    endRemoveRows();
    for (QObject* item : items)
        Unwatch(item);
    Q_EMIT countChanged();
}

void QQmlObjectListModelBase::ItemPropertyChanged()
{
    const int row = mItems.indexOf(sender());
    const QVector<int> roles = mRolesOfSignal.value(senderSignalIndex());
    if (row < 0 || roles.isEmpty())
        return;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, roles);
}

void QQmlObjectListModelBase::ItemDestroyed(QObject* item)
{
    // Its owner deleted it: the row goes, so no view reads a dead item.
    const int row = mItems.indexOf(item);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    mItems.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
}

bool QQmlObjectListModelBase::Accepts(QObject* item) const
{
    if (item == nullptr) {
        DebugErrTrace(TRACE_HERE, "No object to put in the list");
        return false;
    }
    if (!item->metaObject()->inherits(&mItemClass)) {
        DebugErrTrace(TRACE_HERE, "A %s cannot join a list of %s", item->metaObject()->className(),
                      mItemClass.className());
        return false;
    }
    if (mItems.contains(item)) {
        DebugErrTrace(TRACE_HERE, "The %s is in the list already", mItemClass.className());
        return false;
    }
    return true;
}

void QQmlObjectListModelBase::Watch(QObject* item)
{
    static const int changedSlot = staticMetaObject.indexOfSlot("ItemPropertyChanged()");
    for (auto signal = mRolesOfSignal.cbegin(); signal != mRolesOfSignal.cend(); ++signal)
        QMetaObject::connect(item, signal.key(), this, changedSlot, Qt::UniqueConnection);
    connect(item, &QObject::destroyed, this, &QQmlObjectListModelBase::ItemDestroyed, Qt::UniqueConnection);
}

void QQmlObjectListModelBase::Unwatch(QObject* item)
{
    disconnect(item, nullptr, this, nullptr);
}

#include "moc_QQmlObjectListModel.cpp"
