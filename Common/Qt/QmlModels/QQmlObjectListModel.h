#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QVariant>
#include <QVector>

// A list model of QObject items for QML views. The item itself is the role "qtObject", and each
// property of the item class is a role of its own name, so delegates read `qtObject.name` or
// `name` alike; a property's change signal makes the model report a data change of that row and
// role. An item without a Qt parent becomes the model's child and goes with it, so an owner that
// holds such items otherwise deletes them before the model; an item deleted by its owner leaves
// the list first. Items of another class than the model's are refused.
//
// The rows live in the GUI thread: the model and its items are used there only.
class QQmlObjectListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr int kObjectRole = Qt::UserRole;

    ~QQmlObjectListModelBase() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return mItems.size(); }
    Q_INVOKABLE bool isEmpty() const { return mItems.isEmpty(); }
    // The item of the row, null for a row outside the list.
    Q_INVOKABLE QObject* get(int index) const;
    Q_INVOKABLE bool contains(QObject* item) const { return mItems.contains(item); }
    Q_INVOKABLE int indexOf(QObject* item) const { return mItems.indexOf(item); }
    // The role of a property name, or of "qtObject"; -1 for a name the items do not have.
    Q_INVOKABLE int roleForName(const QByteArray& name) const;

    Q_INVOKABLE void append(QObject* item);
    Q_INVOKABLE void prepend(QObject* item);
    // A row outside 0 … count is refused with a trace.
    Q_INVOKABLE void insert(int index, QObject* item);
    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void remove(QObject* item);
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void countChanged();

protected:
    QQmlObjectListModelBase(const QMetaObject& itemClass, QObject* parent);

    QObject* ItemAt(int index) const { return mItems.value(index); }
    const QList<QObject*>& Items() const { return mItems; }

private Q_SLOTS:
    void ItemPropertyChanged();
    void ItemDestroyed(QObject* item);

private:
    bool Accepts(QObject* item) const;
    void Watch(QObject* item);
    void Unwatch(QObject* item);

    const QMetaObject& mItemClass;
    QHash<int, QByteArray> mRoleNames;
    // Per notify signal of the item class, the roles of the properties it announces.
    QHash<int, QVector<int>> mRolesOfSignal;
    QList<QObject*> mItems;
};

template <typename tItem>
class QQmlObjectListModel : public QQmlObjectListModelBase
{
public:
    explicit QQmlObjectListModel(QObject* parent = nullptr)
        : QQmlObjectListModelBase(tItem::staticMetaObject, parent)
    {
    }

    tItem* at(int index) const { return static_cast<tItem*>(ItemAt(index)); }
    int size() const { return count(); }
    void append(tItem* item) { QQmlObjectListModelBase::append(item); }
    void append(const QList<tItem*>& items)
    {
        for (tItem* item : items)
            QQmlObjectListModelBase::append(item);
    }
    void prepend(tItem* item) { QQmlObjectListModelBase::prepend(item); }
    void insert(int index, tItem* item) { QQmlObjectListModelBase::insert(index, item); }
    void remove(tItem* item) { QQmlObjectListModelBase::remove(static_cast<QObject*>(item)); }
    using QQmlObjectListModelBase::remove;
    QList<tItem*> toList() const
    {
        QList<tItem*> items;
        for (QObject* item : Items())
            items.append(static_cast<tItem*>(item));
        return items;
    }
};
