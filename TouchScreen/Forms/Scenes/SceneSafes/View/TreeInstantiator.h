#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/QuickPinchZoom.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QHash>
#include <QPair>
#include <QQmlComponent>
#include <QPointer>
#include <QQuickItem>
#include <QVector>


// Makes one QML header item (from `component`, on `parentItem`) for every header of a header
// tree under its root, each with a state indicator. Items are kept by header across reloads, so a
// reload over the same tree only renews the indicators; a new tree replaces them all. It stays
// inert until every input is set.
//
// The items of headers under a folded group, which nobody sees yet and most of a tree's headers
// are, are made on the event loop's next turn rather than with the shown ones, so the view shows
// first; a fold or unfold before then makes them at once, before the headers move.
class cTreeInstantiator : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(cSceneSafeHeader* rootNode READ rootNode WRITE setRootNode NOTIFY rootNodeChanged)
    Q_PROPERTY(QQuickItem* parentItem READ parentItem WRITE setParentItem NOTIFY parentItemChanged)
    Q_PROPERTY(cQuickPinchZoom* zoomController READ zoomController WRITE setZoomController NOTIFY
                   zoomControllerChanged)
    Q_PROPERTY(QQmlComponent* component READ component WRITE setComponent NOTIFY componentChanged)
    Q_PROPERTY(cSceneSafeNode::eNodeType nodeType READ nodeType WRITE setNodeType NOTIFY nodeTypeChanged)
    Q_PROPERTY(cSceneSafeNode::eOrientation orientation READ orientation WRITE setOrientation NOTIFY
                   orientationChanged)
    Q_PROPERTY(QQuickItem* onTextureItem READ onTextureItem WRITE setOnTextureItem NOTIFY onTextureItemChanged)
    Q_PROPERTY(QQuickItem* partialTextureItem READ partialTextureItem WRITE setPartialTextureItem NOTIFY
                   partialTextureItemChanged)
    Q_PROPERTY(QQuickItem* offTextureItem READ offTextureItem WRITE setOffTextureItem NOTIFY offTextureItemChanged)

public:
    explicit cTreeInstantiator(QQuickItem* parent = nullptr);
    ~cTreeInstantiator() override;

    cSceneSafeHeader* rootNode() const { return mRootNode.data(); }
    QQuickItem* parentItem() const { return mParentItem.data(); }
    cQuickPinchZoom* zoomController() const { return mZoomController.data(); }
    QQmlComponent* component() const { return mComponent.data(); }
    cSceneSafeNode::eNodeType nodeType() const { return mNodeType; }
    cSceneSafeNode::eOrientation orientation() const { return mOrientation; }
    QQuickItem* onTextureItem() const { return mOnTextureItem.data(); }
    QQuickItem* partialTextureItem() const { return mPartialTextureItem.data(); }
    QQuickItem* offTextureItem() const { return mOffTextureItem.data(); }

    void setRootNode(cSceneSafeHeader* node);
    void setParentItem(QQuickItem* item);
    void setZoomController(cQuickPinchZoom* zoom);
    void setComponent(QQmlComponent* component);
    void setNodeType(cSceneSafeNode::eNodeType type);
    void setOrientation(cSceneSafeNode::eOrientation orientation);
    void setOnTextureItem(QQuickItem* item);
    void setPartialTextureItem(QQuickItem* item);
    void setOffTextureItem(QQuickItem* item);

    // The item made for a header; null when it has none.
    QQuickItem* ItemOf(const cSceneSafeHeader* header) const { return mItems.value(header); }
    int ItemCount() const { return mItems.size(); }

    // Whether headers under folded groups still wait for their items.
    bool HasWaitingItems() const { return !mWaiting.isEmpty(); }

public Q_SLOTS:
    void load();
    void MakeWaitingItems();

Q_SIGNALS:
    void rootNodeChanged();
    void parentItemChanged(QQuickItem* item);
    void zoomControllerChanged(cQuickPinchZoom* zoom);
    void componentChanged(QQmlComponent* component);
    void nodeTypeChanged();
    void orientationChanged();
    void onTextureItemChanged(QQuickItem* item);
    void partialTextureItemChanged(QQuickItem* item);
    void offTextureItemChanged(QQuickItem* item);

private:
    void InstantiateChild(cSceneSafeHeader* header, int& leaves, int depth);
    void InstantiateChildren(cSceneSafeHeader* header, int& leaves, int depth);

    QPointer<cSceneSafeHeader> mRootNode;
    QPointer<QQuickItem> mParentItem;
    QPointer<cQuickPinchZoom> mZoomController;
    QPointer<QQmlComponent> mComponent;
    cSceneSafeNode::eNodeType mNodeType = cSceneSafeNode::GlobalSafe;
    cSceneSafeNode::eOrientation mOrientation = cSceneSafeNode::Column;
    QPointer<QQuickItem> mOnTextureItem;
    QPointer<QQuickItem> mPartialTextureItem;
    QPointer<QQuickItem> mOffTextureItem;

    // The items belong to the parent item (their QObject parent); a header deleted by a rebuild
    // leaves its key behind until the next load sweeps it.
    QHash<const cSceneSafeHeader*, QPointer<QQuickItem>> mItems;
    QVector<const cSceneSafeHeader*> mRemovalCandidates;
    // Hidden headers, with their depths, whose subtrees wait for their items.
    QVector<QPair<QPointer<cSceneSafeHeader>, int>> mWaiting;
    bool mMakingWaitingItems = false;
};
