#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/ZoomedContentObject.h"

#include <QEasingCurve>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTouchEvent>

class QAbstractAnimation;
class QParallelAnimationGroup;

// Pans and zooms the content inside it ("PinchZoom" of "KVItems" 1.0) with fingers, a touch
// pad, the mouse and the wheel. It publishes zoom, origin and offset (a content point p shows at
// p * zoom + offset + origin * (1 - zoom)); the QML inside places the content from them. It keeps
// the content inside its bounds, snaps the content's edge to the cell grid when a gesture ends,
// animates every correction over 200 ms and takes a touch away from the content once it becomes a
// navigation gesture. GUI thread only.
class cQuickPinchZoom : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(double minZoom READ minZoom WRITE setMinZoom NOTIFY minZoomChanged)
    Q_PROPERTY(double maxZoom READ maxZoom WRITE setMaxZoom NOTIFY maxZoomChanged)
    Q_PROPERTY(double minZoomOvershoot READ minZoomOvershoot WRITE setMinZoomOvershoot NOTIFY minZoomOvershootChanged)
    Q_PROPERTY(double maxZoomOvershoot READ maxZoomOvershoot WRITE setMaxZoomOvershoot NOTIFY maxZoomOvershootChanged)
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(QPointF origin READ origin WRITE setOrigin NOTIFY originChanged)
    Q_PROPERTY(QPointF offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(int cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(bool navigationEnabled READ navigationEnabled WRITE setNavigationEnabled NOTIFY navigationEnabledChanged)
    Q_PROPERTY(QPointF originOffset READ originOffset WRITE setOriginOffset NOTIFY originOffsetChanged)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
    Q_PROPERTY(cZoomedContentObject* contentObject READ contentObject WRITE setContentObject NOTIFY
                   contentObjectChanged)

public:
    // The I/O screens' cell size at the base scaling; they set theirs through cellSize.
    static constexpr int kDefaultCellSize = 50;
    // The I/O screen's cell size, which a new item starts with: the program sets it whenever it
    // scales that cell size (the I/O screens sit above this library).
    static void SetDefaultCellSize(int size);
    static int DefaultCellSize();
    // How far (x plus y, pixels) a finger may move before the touch is a navigation gesture.
    static constexpr double kTouchSlop = 20.0;
    // Below this zoom a tap zooms in instead of reaching the content.
    static constexpr double kTapZoom = 0.4;

    explicit cQuickPinchZoom(QQuickItem* parent = nullptr);

    double zoom() const { return mZoom; }
    double minZoom() const { return mMinZoom; }
    double maxZoom() const { return mMaxZoom; }
    double minZoomOvershoot() const { return mMinZoomOvershoot; }
    double maxZoomOvershoot() const { return mMaxZoomOvershoot; }
    double scaleFactor() const { return mScaleFactor; }
    QPointF origin() const { return mOrigin; }
    QPointF offset() const { return mOffset; }
    int cellSize() const { return mCellSize; }
    bool navigationEnabled() const { return mNavigationEnabled; }
    QPointF originOffset() const { return mOriginOffset; }
    bool moving() const { return mGesturing || mAnimating; }
    cZoomedContentObject* contentObject() const { return mContentObject; }

public Q_SLOTS:
    void setZoom(double zoom);
    void setMinZoom(double zoom);
    void setMaxZoom(double zoom);
    void setScaleFactor(double factor);
    void setMinZoomOvershoot(double zoom);
    void setMaxZoomOvershoot(double zoom);
    void setOrigin(QPointF origin);
    void setOffset(QPointF offset);
    void setCellSize(int size);
    void setNavigationEnabled(bool enabled);
    void setOriginOffset(QPointF offset);
    void setContentObject(cZoomedContentObject* content);
    void zoomTo(double NewZoom);
    void zoomToAt(double NewZoom, QPointF Centre, QEasingCurve::Type CurveType);
    void zoomToAt(double NewZoom, QPointF Centre);
    void setGesturing(bool Gesturing);
    void AnimationFinished();
    QParallelAnimationGroup* ClampOffsetAndZoom(QPointF Offset, double Zoom);
    void NormaliseOrigin();
    void ContentChangedSlot();

Q_SIGNALS:
    void zoomChanged(double zoom);
    void minZoomChanged(double zoom);
    void maxZoomChanged(double zoom);
    void minZoomOvershootChanged(double zoom);
    void maxZoomOvershootChanged(double zoom);
    void scaleFactorChanged(double factor);
    void originChanged(QPointF origin);
    void offsetChanged(QPointF offset);
    void cellSizeChanged(int size);
    void navigationEnabledChanged(bool enabled);
    void originOffsetChanged(QPointF offset);
    void movingChanged();
    void contentObjectChanged(cZoomedContentObject* content);
    void contentWidthChanged(double width);
    void contentHeightChanged(double height);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    void HandleTouch(QTouchEvent* event);
    void BeginGesture(const QList<QTouchEvent::TouchPoint>& points);
    void UpdateGesture(const QList<QTouchEvent::TouchPoint>& points);
    void EndGesture(const QList<QTouchEvent::TouchPoint>& points);
    void Flick();
    bool WantsTouch(const QTouchEvent& event) const;
    QPointF Position(const QTouchEvent::TouchPoint& point) const;
    QPointF ContentPointAt(QPointF itemPoint) const;
    // Keeps the picture still while the origin moves.
    void MoveOrigin(QPointF origin);
    QPointF ClampOffsetValue(QPointF offset, double zoom) const;
    QPointF Snapped(QPointF offset, double zoom) const;
    QAbstractAnimation* Animation(const char* property, const QVariant& target, QEasingCurve::Type curve);
    void StartGroup(QAbstractAnimation* group);
    void CancelAnimations();
    void SetAnimating(bool animating);
    bool HasContent() const;

    double mZoom = 0.4;
    double mMinZoom = 0.2;
    double mMaxZoom = 1.0;
    double mMinZoomOvershoot = 0.15;
    double mMaxZoomOvershoot = 1.2;
    double mScaleFactor = 100.0;
    QPointF mOrigin;
    QPointF mOffset;
    int mCellSize = DefaultCellSize();
    bool mNavigationEnabled = true;
    QPointF mOriginOffset;
    QPointer<cZoomedContentObject> mContentObject;

    bool mGesturing = false;
    bool mAnimating = false;
    QPointF mStartCentre;
    QMap<int, QPointF> mPreviousPositions;
    bool mAxisFree = false;
    bool mTouchPadGesture = false;
    int mTouchPadMode = 0;
    double mLastZoomFactor = 1.0;
    ulong mEventTime = 0;
    double mInterval = 0.0;
    QTouchEvent::TouchPoint mMousePoint;
};
