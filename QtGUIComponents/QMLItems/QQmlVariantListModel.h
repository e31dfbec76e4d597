#pragma once

#include <QAbstractListModel>
#include <QVariant>
#include <QVariantList>

// A list model of plain values for QML views (delegates see an item as modelData), with a count
// QML can bind to and list operations QML can call. Rows outside the list are refused with a
// trace, so views are only ever told of changes that happened.
class QQmlVariantListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr int kVariantRole = Qt::UserRole;

    explicit QQmlVariantListModel(QObject* parent = nullptr);
    ~QQmlVariantListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

public Q_SLOTS:
    int count() const;
    bool isEmpty() const;
    void clear();
    void append(const QVariant& item);
    void prepend(const QVariant& item);
    void insert(int idx, const QVariant& item);
    void appendList(const QVariantList& itemList);
    void prependList(const QVariantList& itemList);
    void insertList(int idx, const QVariantList& itemList);
    void replace(int pos, const QVariant& item);
    void move(int idx, int pos);
    void remove(int idx);
    QVariant get(int idx) const;
    QVariantList list() const;

Q_SIGNALS:
    void countChanged(int count);

private:
    bool IsRow(int row) const { return row >= 0 && row < mItems.size(); }
    void updateCounter();

    int mCount = 0;
    QVariantList mItems;
};
