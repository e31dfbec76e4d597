#pragma once

#include <QSortFilterProxyModel>

// The rows of a send row model that belong to channels not hidden: a row leaves the moment its
// channel hides and comes back when it shows again.
class cRoutingModelProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    explicit cRoutingModelProxy(QObject* parent = nullptr);
    ~cRoutingModelProxy() override;

    int count() const { return rowCount(); }

Q_SIGNALS:
    void rowCountChanged();

protected:
    // A model without a "hidden" role, or no model, shows nothing.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
