#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QPoint>
#include <QPointer>
#include <QQuickItem>

#include <cstdint>

class cQuickPinchZoom;
class QPropertyAnimation;

// The state square of one header item of a safes view: the header's aggregated value for the
// filter kind, drawn with the texture of one of three shared picture items (On, Partial, Off),
// and a tap on it toggles every cell under the header. It shows while the header exists and is
// folded, fading in and out over 200 ms. It covers the zoomed cell at the header's inner corner:
// above the header's first column, beside its first row.
class cSceneHeaderIndicator : public QQuickItem
{
    Q_OBJECT

public:
    cSceneHeaderIndicator(QQuickItem* onTextureItem, QQuickItem* partialTextureItem, QQuickItem* offTextureItem,
                          cSceneSafeHeader* header, int depth, cSceneSafeNode::eOrientation orientation,
                          cSceneSafeNode::eNodeType type, cQuickPinchZoom* zoomController, QQuickItem* parent);

    // Starts a fade to the opacity from wherever the current one stands.
    void AnimateOpacity(double target);

public Q_SLOTS:
    void UpdateOnState(cSceneSafeNode::eSceneSafeOn state);
    void UpdateOpacity();
    void UpdateVisible();
    void ColumnZoomChanged(double zoom);
    void RowZoomChanged(double zoom);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    bool Shown() const;
    void Toggle();

    QPoint mPressPosition;
    QQuickItem* mOnTextureItem;
    QQuickItem* mPartialTextureItem;
    QQuickItem* mOffTextureItem;
    QPointer<cSceneSafeHeader> mHeader;
    bool mDirty = true;
    std::uint8_t mDepth;
    QPropertyAnimation* mOpacityAnimation = nullptr;
    const cSceneSafeNode::eNodeType mNodeType;
};
