#include "TouchScreen/Forms/South/SouthConfigModel.h"

#include "KVNet/Core/DebugTrace.h"

#include <algorithm>

cSouthConfigModel::cSouthConfigModel(const cControlData& controlData)
    : QQmlObjectListModel<cSouthConfigBase>(nullptr)
    , cControlData(controlData)
{
}

cSouthConfigModel::~cSouthConfigModel()
{
    // The rows go before the model's base: their removal must not reach ConfigChangedSlot.
    for (cSouthConfigBase* config : toList())
        disconnect(config, nullptr, this, nullptr);
    clear();
}

void cSouthConfigModel::Watch(cSouthConfigBase* config)
{
    connect(config, &cSouthConfigBase::ConfigChanged, this, &cSouthConfigModel::ConfigChangedSlot,
            Qt::UniqueConnection);
}

void cSouthConfigModel::insertView(int row, int Type)
{
    if (row >= count())
        row = count();
    // A row before the first is taken as the first: QML passes none, and the list must not refuse
    // the view after the change is recorded.
    row = std::max(row, 0);
    cSouthConfigBase* config = cSouthConfigBase::CreateConfig(Type, *this, this);
    if (config == nullptr) {
        DebugErrTrace(TRACE_HERE, "Not a valid south view type");
        Q_EMIT ConfigModelChanged(false);
        return;
    }
    Watch(config);
    insert(row, config);
    mChanges.append(cSouthConfigChange(cSouthConfigChange::TASK_ADD, config->GetConfigData(), row));
    Q_EMIT ConfigModelChanged(false);
}

void cSouthConfigModel::removeView(int row)
{
    if (row < 0 || row >= count()) {
        DebugErrTrace(TRACE_HERE, "Row out of range %d %d ", row, count());
    } else {
        cSouthConfigBase* config = at(row);
        mChanges.append(cSouthConfigChange(cSouthConfigChange::TASK_REMOVE, config->GetConfigData(), row));
        disconnect(config, nullptr, this, nullptr);
        remove(row);
        if (config->parent() == this)
            config->deleteLater();
    }
    Q_EMIT ConfigModelChanged(false);
}

void cSouthConfigModel::moveView(int fromRow, int toRow)
{
    const int rows = count();
    const int from = rows == 0 ? 0 : std::clamp(fromRow, 0, rows - 1);
    const int to = std::clamp(toRow, 0, rows);
    if (rows == 0 || to == from || to == from + 1)
        return;
    const int finalRow = to > from ? to - 1 : to;
    mChanges.append(cSouthConfigChange(cSouthConfigChange::TASK_MOVE, at(from)->GetConfigData(), from, finalRow));
    move(from, finalRow);
    Q_EMIT ConfigModelChanged(false);
}

void cSouthConfigModel::AppendViews(const QList<cSouthConfigBase*>& configs)
{
    const int rows = count();
    for (int i = 0; i < configs.size(); ++i) {
        mChanges.append(cSouthConfigChange(cSouthConfigChange::TASK_ADD, configs.at(i)->GetConfigData(), rows + i));
        Watch(configs.at(i));
    }
    append(configs);
}

void cSouthConfigModel::ClearViews()
{
    const QList<cSouthConfigBase*> configs = toList();
    clear();
    for (cSouthConfigBase* config : configs) {
        disconnect(config, nullptr, this, nullptr);
        if (config->parent() == this)
            config->deleteLater();
    }
}

void cSouthConfigModel::ConfigChangedSlot(bool Dirty)
{
    if (!Dirty)
        return;
    auto* config = qobject_cast<cSouthConfigBase*>(sender());
    if (config == nullptr) {
        DebugErrTrace(TRACE_HERE, "Not a config");
        Q_EMIT ConfigModelChanged(false);
        return;
    }
    mChanges.append(cSouthConfigChange(cSouthConfigChange::TASK_CHANGE, config->GetConfigData(), indexOf(config)));
    Q_EMIT ConfigModelChanged(false);
}

#include "moc_SouthConfigModel.cpp"
