#include "TouchScreen/Forms/IO/TabModel.h"

cTabInfo::cTabInfo(const QString& name, int tabId, bool enabled, QObject* parent)
    : QObject(parent)
    , mName(name)
    , mTabId(tabId)
    , mEnabled(enabled)
{
}

cTabInfo::cTabInfo(QObject* parent)
    : cTabInfo(QString(), 0, false, parent)
{
}

void cTabInfo::setEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    Q_EMIT enabledChanged(enabled);
}

TabModel::TabModel(QObject* parent)
    : QQmlObjectListModel<cTabInfo>(parent)
{
}

#include "moc_TabModel.cpp"
