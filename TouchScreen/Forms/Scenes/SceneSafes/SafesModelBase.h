#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesHeaderStore.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

// Where a leaf cell sits in its grid's index.
struct sSafeCellPlace
{
    int mColumnType;
    UBYTE mColumnIndex;
    int mRowType;
    UBYTE mRowIndex;
};

// The model of one grid, whatever the grid's types. The category class derived from it builds
// the two header trees; the model keeps the cell table in step with them, reusing every header
// and cell whose key recurs so that unchanged parts keep their objects, their QML items and their
// safe states. The typed model derived from it makes the cells and places them in the index.
class cSafesModelBase : public cSafesModel
{
public:
    // The object name carries the grid's name.
    cSafesModelBase(const QString& name, cUISceneSafeManager* uiSceneSafeManager, QObject* parent);
    ~cSafesModelBase() override;

    CellModel cells() const override { return mCellModel; }
    cSceneSafeNode* columns() const override { return mColumnRoot.data(); }
    cSceneSafeNode* rows() const override { return mRowRoot.data(); }
    cSceneSafeCell* allNode() const override { return mAllNode.data(); }

    void Rebuild(const cChannelProxyManager* channelProxies, const cSurfaceHardwareDiscoveryBase& hardware) override;
    QString GetCellNameForHash(const QString& key) const override;

protected:
    virtual cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager* channelProxies,
                                                  const cSurfaceHardwareDiscoveryBase& hardware) = 0;
    virtual cSceneSafeRowHeader* CreateRows(const cChannelProxyManager* channelProxies,
                                            const cSurfaceHardwareDiscoveryBase& hardware) = 0;

    // A leaf cell of two leaf headers, existing as the grid's types say, and an aggregate cell
    // over the given children; both made without a parent.
    virtual cSceneSafeCell* NewLeafCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row) = 0;
    virtual cSceneSafeCell* NewAggregateCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row,
                                             const QVector<cSceneSafeNode*>& children,
                                             cSceneSafeNode::eOrientation orientation) = 0;
    virtual tSafeCellIndex& CellIndex() const = 0;
    virtual sSafeCellPlace PlaceOf(const cSceneSafeCell* leaf) const = 0;

    cSafesHeaderStore& Headers() { return *mHeaders; }
    cUISceneSafeManager* UISceneSafeManager() const { return mUISceneSafeManager; }

private:
    void CreateModel();
    void CreateCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row);
    cSceneSafeCell* GetOrCreateCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row,
                                    cSceneSafeNode::eOrientation orientation,
                                    const QVector<cSceneSafeNode*>& children);
    void CreateParentCells(cSceneSafeCell* cell);
    void SweepCells();
    void FindAllCell();

    std::unique_ptr<cSafesHeaderStore> mHeaders;
    QPointer<cSceneSafeColumnHeader> mColumnRoot;
    QPointer<cSceneSafeRowHeader> mRowRoot;
    QPointer<cSceneSafeCell> mAllNode;
    cUISceneSafeManager* const mUISceneSafeManager;
    CellModel mCellModel;
};
