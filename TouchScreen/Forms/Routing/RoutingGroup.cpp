#include "TouchScreen/Forms/Routing/RoutingGroup.h"

#include "TouchScreen/Forms/Routing/RoutingModelProxy.h"

cRoutingGroup::cRoutingGroup(const QString& name, QAbstractItemModel* model, QObject* parent)
    : QObject(parent)
    , mName(name)
    , mModel(model)
{
    if (model == nullptr)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &cRoutingGroup::numberChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &cRoutingGroup::numberChanged);
    // A reset (a cleared model) changes the count without a removal.
    connect(model, &QAbstractItemModel::modelReset, this, &cRoutingGroup::numberChanged);
    if (auto* proxy = qobject_cast<cRoutingModelProxy*>(model))
        connect(proxy, &cRoutingModelProxy::rowCountChanged, this, &cRoutingGroup::numberChanged);
}

cRoutingGroup::~cRoutingGroup() = default;

int cRoutingGroup::number() const
{
    return mModel != nullptr ? mModel->rowCount(QModelIndex()) : 0;
}

#include "moc_RoutingGroup.cpp"
