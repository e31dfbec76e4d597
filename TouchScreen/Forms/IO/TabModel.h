#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"

#include <QObject>
#include <QString>

// One tab of a matrix's socket or grouping tab bar, as the bars read it.
class cTabInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int tabId READ tabId CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    cTabInfo(const QString& name, int tabId, bool enabled, QObject* parent = nullptr);
    // As QML makes it: a tab without a name, id 0, disabled.
    explicit cTabInfo(QObject* parent = nullptr);

    QString name() const { return mName; }
    int tabId() const { return mTabId; }
    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void enabledChanged(bool enabled);

private:
    QString mName;
    int mTabId;
    bool mEnabled;
};

// The tab records of one bar, read by QML with get(index) and count; it owns records made
// without a parent.
class TabModel : public QQmlObjectListModel<cTabInfo>
{
    Q_OBJECT

public:
    explicit TabModel(QObject* parent = nullptr);
};
