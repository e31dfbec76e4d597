#include "QtGUIComponents/QMLItems/QQmlVariantListModel.h"

#include "KVNet/Core/DebugTrace.h"

QQmlVariantListModel::QQmlVariantListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

QQmlVariantListModel::~QQmlVariantListModel()
{
    // Views and count bindings see the list empty before the model goes.
    clear();
}

int QQmlVariantListModel::rowCount(const QModelIndex&) const
{
    return mItems.size();
}

QVariant QQmlVariantListModel::data(const QModelIndex& index, int role) const
{
    if (role != kVariantRole || !IsRow(index.row()))
        return QVariant();
    return mItems.at(index.row());
}

bool QQmlVariantListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != kVariantRole || !IsRow(index.row()))
        return false;
    mItems[index.row()] = value;
    Q_EMIT dataChanged(index, index, {kVariantRole});
    return true;
}

QHash<int, QByteArray> QQmlVariantListModel::roleNames() const
{
    return {{kVariantRole, QByteArrayLiteral("qtVariant")}};
}

int QQmlVariantListModel::count() const
{
    return mItems.size();
}

bool QQmlVariantListModel::isEmpty() const
{
    return mItems.isEmpty();
}

void QQmlVariantListModel::updateCounter()
{
    if (mCount == mItems.size())
        return;
    mCount = mItems.size();
    Q_EMIT countChanged(mCount);
}

void QQmlVariantListModel::clear()
{
    if (mItems.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, mItems.size() - 1);
    mItems.clear();
    endRemoveRows();
    updateCounter();
}

void QQmlVariantListModel::append(const QVariant& item)
{
    insert(mItems.size(), item);
}

void QQmlVariantListModel::prepend(const QVariant& item)
{
    insert(0, item);
}

void QQmlVariantListModel::insert(int idx, const QVariant& item)
{
    insertList(idx, QVariantList{item});
}

void QQmlVariantListModel::appendList(const QVariantList& itemList)
{
    insertList(mItems.size(), itemList);
}

void QQmlVariantListModel::prependList(const QVariantList& itemList)
{
    if (itemList.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, itemList.size() - 1);
    // One after the other at the front: they end up in reverse order.
    for (const QVariant& item : itemList)
        mItems.prepend(item);
    endInsertRows();
    updateCounter();
}

void QQmlVariantListModel::insertList(int idx, const QVariantList& itemList)
{
    if (itemList.isEmpty())
        return;
    if (idx < 0 || idx > mItems.size()) {
        DebugErrTrace(TRACE_HERE, "List model row %d out of range (0 to %d)", idx, int(mItems.size()));
        return;
    }
    beginInsertRows(QModelIndex(), idx, idx + itemList.size() - 1);
    for (int i = 0; i < itemList.size(); ++i)
        mItems.insert(idx + i, itemList.at(i));
    endInsertRows();
    updateCounter();
}

void QQmlVariantListModel::replace(int pos, const QVariant& item)
{
    if (!IsRow(pos))
        return;
    mItems[pos] = item;
    const QModelIndex changed = index(pos);
    Q_EMIT dataChanged(changed, changed, {kVariantRole});
}

void QQmlVariantListModel::move(int idx, int pos)
{
    if (idx == pos)
        return;
    if (!IsRow(idx) || !IsRow(pos)) {
        DebugErrTrace(TRACE_HERE, "List model move from %d to %d out of range (%d rows)", idx, pos,
                      int(mItems.size()));
        return;
    }
    // One move, not a removal nested in an insertion: nested, the views would hear the removal end
    // while the row was already back in the list, and every persistent index on it would be lost.
    // A row moved down lands before the row that follows its new place.
    beginMoveRows(QModelIndex(), idx, idx, QModelIndex(), pos > idx ? pos + 1 : pos);
    mItems.move(idx, pos);
    endMoveRows();
}

void QQmlVariantListModel::remove(int idx)
{
    if (!IsRow(idx))
        return;
    beginRemoveRows(QModelIndex(), idx, idx);
    mItems.removeAt(idx);
    endRemoveRows();
    updateCounter();
}

QVariant QQmlVariantListModel::get(int idx) const
{
    return IsRow(idx) ? mItems.at(idx) : QVariant();
}

QVariantList QQmlVariantListModel::list() const
{
    return mItems;
}

#include "moc_QQmlVariantListModel.cpp"
