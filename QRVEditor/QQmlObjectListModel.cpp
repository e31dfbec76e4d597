#include "QRVEditor/QQmlObjectListModel.h"

#include <QMetaProperty>

cQmlObjectListModelBase::cQmlObjectListModelBase(const QMetaObject& itemType, QObject* parent)
    : QAbstractListModel(parent)
{
    // Qt::UserRole upward, one role per property of the item type (QObject's objectName included).
    for (int i = 0; i < itemType.propertyCount(); ++i)
        mRoles.insert(Qt::UserRole + i, itemType.property(i).name());
    mRoles.insert(Qt::UserRole + itemType.propertyCount(), "qtObject");
}

int cQmlObjectListModelBase::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mItems.size();
}

QVariant cQmlObjectListModelBase::data(const QModelIndex& index, int role) const
{
    QObject* item = get(index.row());
    const auto name = mRoles.constFind(role);
    if (item == nullptr || name == mRoles.constEnd())
        return QVariant();
    if (*name == "qtObject")
        return QVariant::fromValue(item);
    return item->property(name->constData());
}

QHash<int, QByteArray> cQmlObjectListModelBase::roleNames() const
{
    return mRoles;
}

QObject* cQmlObjectListModelBase::get(int index) const
{
    return index >= 0 && index < mItems.size() ? mItems.at(index) : nullptr;
}

void cQmlObjectListModelBase::InsertObject(int row, QObject* item)
{
    if (item == nullptr || row < 0 || row > mItems.size())
        return;
    beginInsertRows(QModelIndex(), row, row);
    mItems.insert(row, item);
    endInsertRows();
    Q_EMIT countChanged();
}

void cQmlObjectListModelBase::RemoveObject(int row)
{
    if (row < 0 || row >= mItems.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    mItems.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
}
