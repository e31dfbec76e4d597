#include "TouchScreen/Forms/South/SouthConfigChange.h"

#include "QRVCommon/Surface/SouthConfig/SouthConfigDataBase.h"

cSouthConfigChange::cSouthConfigChange(eTask task, const cSouthConfigDataBase& record, int index, int secondIndex)
    : mTask(task)
    , mConfig(record.Clone())
    , mIndex(index)
    , mSecondIndex(secondIndex)
{
}

cSouthConfigChange::cSouthConfigChange(const cSouthConfigChange& other)
    : mTask(other.mTask)
    , mConfig(other.mConfig->Clone())
    , mIndex(other.mIndex)
    , mSecondIndex(other.mSecondIndex)
{
}

cSouthConfigChange& cSouthConfigChange::operator=(const cSouthConfigChange& other)
{
    Copy(other);
    return *this;
}

cSouthConfigChange::~cSouthConfigChange() = default;

void cSouthConfigChange::Copy(const cSouthConfigChange& other)
{
    if (&other == this)
        return;
    mTask = other.mTask;
    mConfig.reset(other.mConfig->Clone());
    mIndex = other.mIndex;
    mSecondIndex = other.mSecondIndex;
}

QList<cSouthConfigChange> cSouthConfigChange::Merge(const cSouthConfigChange& first, const cSouthConfigChange& second)
{
    const bool sameRow = first.mIndex == second.mIndex;
    switch (first.mTask) {
    case TASK_ADD:
        if (sameRow && second.mTask == TASK_REMOVE)
            return {};
        if (sameRow && second.mTask == TASK_MOVE)
            return {cSouthConfigChange(TASK_ADD, *first.mConfig, second.mSecondIndex)};
        if (sameRow && second.mTask == TASK_CHANGE)
            return {cSouthConfigChange(TASK_ADD, *second.mConfig, first.mIndex)};
        break;
    case TASK_MOVE:
        if (first.mSecondIndex == second.mIndex && second.mTask == TASK_REMOVE)
            return {cSouthConfigChange(TASK_REMOVE, *second.mConfig, first.mIndex)};
        if (first.mSecondIndex == second.mIndex && second.mTask == TASK_MOVE)
            return {cSouthConfigChange(TASK_MOVE, *first.mConfig, first.mIndex, second.mSecondIndex)};
        break;
    case TASK_CHANGE:
        if (sameRow && (second.mTask == TASK_REMOVE || second.mTask == TASK_CHANGE))
            return {second};
        break;
    case TASK_REMOVE: break;
    }
    return {first, second};
}

QList<cSouthConfigChange> cSouthConfigChange::Compact(const QList<cSouthConfigChange>& changes)
{
    QList<cSouthConfigChange> current = changes;
    DebugPrintChangeList(QString(), current);
    for (;;) {
        QList<cSouthConfigChange> result;
        bool merged = false;
        for (int position = 0; position < current.size(); position += 2) {
            if (position + 1 == current.size()) {
                result.append(current.at(position));
                continue;
            }
            const QList<cSouthConfigChange> pair = Merge(current.at(position), current.at(position + 1));
            if (pair.size() < 2)
                merged = true;
            result.append(pair);
        }
        // Each pass that merges shortens the list, so the passes end.
        if (!merged) {
            DebugPrintChangeList(QString(), result);
            return result;
        }
        current = result;
    }
}

QString cSouthConfigChange::Describe() const
{
    switch (mTask) {
    case TASK_ADD: return QStringLiteral("Add @ %1").arg(mIndex);
    case TASK_REMOVE: return QStringLiteral("Remove %1").arg(mIndex);
    case TASK_MOVE: return QStringLiteral("Move from %1 to %2").arg(mIndex).arg(mSecondIndex);
    case TASK_CHANGE: return QStringLiteral("Change %1").arg(mIndex);
    }
    return QStringLiteral("Unknown task");
}

QString cSouthConfigChange::DescribeResult(const QList<cSouthConfigChange>& changes)
{
    QStringList texts;
    for (const cSouthConfigChange& change : changes)
        texts.append(change.Describe());
    return texts.join(QStringLiteral(", "));
}

QStringList cSouthConfigChange::DebugPrintChangeList(const QString& label, const QList<cSouthConfigChange>& changes)
{
    QStringList texts;
    for (const cSouthConfigChange& change : changes) {
        switch (change.mTask) {
        case TASK_ADD: texts.append(QStringLiteral("Add %1").arg(change.mIndex)); break;
        case TASK_REMOVE: texts.append(QStringLiteral("Remove %1").arg(change.mIndex)); break;
        case TASK_MOVE:
            texts.append(QStringLiteral("Move %1 to %2").arg(change.mIndex).arg(change.mSecondIndex));
            break;
        case TASK_CHANGE: texts.append(QStringLiteral("Change %1").arg(change.mIndex)); break;
        }
    }
    if (!label.isEmpty())
        texts.prepend(label);
    return texts;
}
