#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMetaObject>

// A list model for QML whose rows are QObject items of one type: each of the type's properties
// is a role, and QML reads "count" and get(index). The items are the model's owner's (usually
// the model's parent, through their own Qt parent); the model only lists them.
class cQmlObjectListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return mItems.size(); }
    // Null outside the rows.
    Q_INVOKABLE QObject* get(int index) const;

Q_SIGNALS:
    void countChanged();

protected:
    cQmlObjectListModelBase(const QMetaObject& itemType, QObject* parent);

    void InsertObject(int row, QObject* item);
    void RemoveObject(int row);

    QList<QObject*> mItems;

private:
    QHash<int, QByteArray> mRoles;
};

template <typename T>
class QQmlObjectListModel : public cQmlObjectListModelBase
{
public:
    explicit QQmlObjectListModel(QObject* parent = nullptr)
        : cQmlObjectListModelBase(T::staticMetaObject, parent)
    {
    }

    void append(T* item) { InsertObject(mItems.size(), item); }
    void insert(int row, T* item) { InsertObject(row, item); }
    void remove(int row) { RemoveObject(row); }
    // Null outside the rows.
    T* at(int row) const { return row >= 0 && row < mItems.size() ? static_cast<T*>(mItems.at(row)) : nullptr; }
};
