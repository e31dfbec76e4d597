#include "TouchScreen/Forms/Routing/RoutingModelProxy.h"

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Routing/RoutingSendData.h"

namespace {
// The role a send row model gives the property "hidden"; every such model numbers its roles
// alike, so one empty model answers for all.
int HiddenRole()
{
    static const int role = QQmlObjectListModel<cRoutingSendData>().roleForName(QByteArrayLiteral("hidden"));
    return role;
}
} // namespace

cRoutingModelProxy::cRoutingModelProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // A row's channel hiding or showing arrives as a data change of the row.
    setDynamicSortFilter(true);
    connect(this, &QAbstractItemModel::rowsInserted, this, &cRoutingModelProxy::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &cRoutingModelProxy::rowCountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &cRoutingModelProxy::rowCountChanged);
}

cRoutingModelProxy::~cRoutingModelProxy() = default;

bool cRoutingModelProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (source == nullptr)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    // Another kind of model has no such role: its rows are never ours to show.
    if (source->roleNames().value(HiddenRole()) != QByteArrayLiteral("hidden"))
        return false;
    const QVariant hidden = source->data(index, HiddenRole());
    return hidden.isValid() && !hidden.toBool();
}

#include "moc_RoutingModelProxy.cpp"
