#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QString>

// One cell outside the grid's framebuffer ("SceneCell" in QML), the all cell of a safes grid:
// one square of the state picture of its backend's value for the filter kind, toggled by a tap
// (a press and release at most 9 pixels apart, or the end of a touch sequence). Hidden while it
// has no backend or its backend does not exist.
class cSceneCell : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(cSceneSafeNode::eNodeType nodeType READ nodeType WRITE setNodeType NOTIFY nodeTypeChanged)
    Q_PROPERTY(cSceneSafeCell* backend READ backend WRITE setBackend NOTIFY backendChanged)

public:
    explicit cSceneCell(QQuickItem* parent = nullptr);

    cSceneSafeNode::eNodeType nodeType() const { return mNodeType; }
    cSceneSafeCell* backend() const { return mBackend.data(); }

    static QString GetNodeTypeString(int type);
    // ":/Textures/<kind>On.png", ":/Textures/<kind>Partial.png" or ":/Textures/Off.png" (the same
    // for every kind); empty for a value of no state.
    static QString GetTexturePath(cSceneSafeNode::eNodeType type, int state);
    QImage GetImage(int state) const;

public Q_SLOTS:
    void UpdateOnState(cSceneSafeNode::eSceneSafeOn state);
    void UpdateVisible();
    void setNodeType(cSceneSafeNode::eNodeType type);
    void setBackend(cSceneSafeCell* backend);
    void Sync();

Q_SIGNALS:
    void nodeTypeChanged(cSceneSafeNode::eNodeType type);
    void backendChanged(cSceneSafeCell* backend);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QPoint mPressPosition;
    QPointer<cSceneSafeCell> mBackend;
    QMetaObject::Connection mStateConnection;
    QMetaObject::Connection mExistsConnection;
    bool mDirty = true;
    cSceneSafeNode::eNodeType mNodeType = cSceneSafeNode::GlobalSafe;
};

// Whether a release at the position ends a tap that was pressed at the other: at most 9 pixels
// apart, horizontally plus vertically.
bool IsSafesTap(const QPoint& press, const QPoint& release);
