#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQuickFramebufferObject>

class cSceneSafeCell;
class cSceneSafeHeader;

// The cells of one safes tab, drawn into a framebuffer by instanced draws (see cSceneSafesScene)
// and toggled by a tap: a left-button press and release at most 9 pixels apart (horizontal plus
// vertical distance), or the end of a touch sequence, toggles the cell under it for the filter
// kind the item shows. The view places, sizes and zooms it under the header trees. It repaints
// on every change of the header trees and of any node's value or existence: it hears of the nodes
// through one change watcher instead of a connection per cell, since a view holds a grid item per
// tab and kind over tens of thousands of cells. A change heard while the item is hidden (another
// tab's grid) repaints it when it is shown again. Under Qt Quick's software renderer, where a
// framebuffer item draws nothing and the grid would stay empty, the same cells are painted into a
// picture instead.
class cSceneSafeItem : public QQuickFramebufferObject, private cSceneSafeChangeWatcher
{
    Q_OBJECT
    Q_PROPERTY(float zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(cSafesModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(cSceneSafeNode::eNodeType nodeType READ nodeType WRITE setNodeType NOTIFY nodeTypeChanged)

public:
    static constexpr int kTapDistance = 9;

    explicit cSceneSafeItem(QQuickItem* parent = nullptr);

    float zoom() const { return float(mZoom); }
    void setZoom(float zoom);
    cSafesModel* model() const { return mModel.data(); }
    void setModel(cSafesModel* model);
    cSceneSafeNode::eNodeType nodeType() const { return mNodeType; }
    void setNodeType(cSceneSafeNode::eNodeType type);

    Renderer* createRenderer() const override;

    // The visible cell whose headers' target offsets are the column and row of the place; null
    // when there is none.
    cSceneSafeCell* FindCell(const QPoint& place) const;
    // The cell place, in whole cells, of a position in the item.
    QPoint MapPointToCoord(const QPointF& position) const;
    // Toggles the cell's value of the item's kind; nothing for null.
    void ToggleCell(cSceneSafeCell* cell);

public Q_SLOTS:
    // Follows the folds of every header the model holds now; more than once adds nothing for the
    // headers it follows already.
    void UpdateOnConnections();

Q_SIGNALS:
    void zoomChanged(double zoom);
    void modelChanged(cSafesModel* model);
    void nodeTypeChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void NodeChanged() override;
    void ConnectHeaderTree(cSceneSafeHeader* header);
    void ToggleAt(const QPointF& position);
    QSGNode* UpdateSoftwareNode(QSGNode* node);

    double mZoom = 1.0;
    QPointer<cSafesModel> mModel;
    cSceneSafeNode::eNodeType mNodeType = cSceneSafeNode::GlobalSafe;
    bool mNodeTypeSet = false;
    bool mChangedWhileHidden = false;
    QPoint mPressPosition;
};
