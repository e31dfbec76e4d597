#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QString>

class cChannelProxyManager;
class cSurfaceHardwareDiscoveryBase;

// Every cell of a grid by cell key.
using CellModel = QHash<QString, cSceneSafeCell*>;
Q_DECLARE_METATYPE(CellModel)

// One safes grid as the QML grid view and the safes model manager see it: the two header trees,
// the cells and the all cell.
class cSafesModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(cSceneSafeNode* columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(cSceneSafeNode* rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(CellModel cells READ cells NOTIFY cellsChanged)
    Q_PROPERTY(cSceneSafeCell* allNode READ allNode NOTIFY allNodeChanged)
    Q_PROPERTY(bool shouldShow READ shouldShow CONSTANT)

public:
    using QObject::QObject;

public Q_SLOTS:
    virtual QString name() const = 0;
    virtual CellModel cells() const = 0;
    virtual cSceneSafeNode* columns() const = 0;
    virtual cSceneSafeNode* rows() const = 0;
    virtual cSceneSafeCell* allNode() const = 0;
    virtual bool shouldShow() const { return true; }
    // Until the UI manager holder has made its channel proxies the grids are given proxies over no
    // channel model (NoChannelModelProxies) and build what needs no channel.
    virtual void Rebuild(const cChannelProxyManager& channelProxies, const cSurfaceHardwareDiscoveryBase& hardware) = 0;
    // The node name of the cell under the key, "Unknown" for a key of no cell.
    virtual QString GetCellNameForHash(const QString& key) const = 0;

Q_SIGNALS:
    void columnsChanged();
    void rowsChanged();
    void cellsChanged();
    void allNodeChanged();
};
