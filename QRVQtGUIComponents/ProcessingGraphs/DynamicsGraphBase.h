#pragma once

#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPoint>

#include <atomic>
#include <functional>

class QColor;
class QPainter;
class cDynamicsGraphDriverBase;

// What the compressor's and the gate's transfer graphs share: the driver each owns, the depth,
// threshold and bypass its driver reads, the scale pixmap with its font, the curve pens of the
// style key, and the drawing of the stepped gate or ducker line, the threshold marker and the
// drag points. A graph asks for a repaint through Repaint(), which one that caches more than its
// scale extends.
class cDynamicsGraphBase : public cSingleTouchWidget
{
    Q_OBJECT

public:
    explicit cDynamicsGraphBase(QWidget* parent = nullptr);
    ~cDynamicsGraphBase() override;

    bool IsInitialised() const { return mDriver != nullptr; }
    // A drag ends with the graph as its last move left it.
    void EndGesture(QPoint) override {}

    // GUI thread.
    void SetDrawScale(bool drawScale);
    void SetStyle(const QString& style);
    void SetFontStyle(const sFontStyle& style);
    // Draws the graph as paintEvent does, into any painter of the widget's size.
    virtual void Paint(QPainter& painter) = 0;

    // Read by the driver on its tick (syscall thread).
    float Depth() const { return mDepth.load(); }
    float Threshold() const { return mThreshold.load(); }
    bool IsGraphBypassed() const { return mBypassed.load(); }
    bool IsDepthUntouched() const { return mDepthUntouched.load(); }
    bool IsThresholdUntouched() const { return mThresholdUntouched.load(); }

public Q_SLOTS:
    void UpdateScale();

protected:
    // Which side of the threshold a stepped line lowers by the depth.
    enum eLoweredSide : int
    {
        LOWERED_NONE,
        LOWERED_BELOW_THRESHOLD, // a gate
        LOWERED_ABOVE_THRESHOLD, // a ducker
    };

    // Init's first step: the driver made under the messages-poll lock and the pens set; false,
    // with a trace, on a graph that has one already.
    bool CreateDriver(const char* name, const std::function<cDynamicsGraphDriverBase*()>& make);
    // Deletes the driver under the messages-poll lock. A graph calls it first in its destructor,
    // so the syscall thread never reaches a graph that is half destroyed.
    void DeleteDriver();
    cDynamicsGraphDriverBase* GraphDriver() const { return mDriver; }
    // A drag stored a value: the driver, resting between changes, sends it on the next tick.
    void WakeDriver();
    // Hands the driver's cached values to the graph again, under the messages-poll lock.
    void FlushDriver();

    virtual void Repaint();
    virtual void UpdateGraphicsProperties() = 0;
    void UpdatePens();
    // The scale's font, taken from the font table when first drawn: a graph never drawn needs none.
    void SetScaleFont(QPainter& painter);

    // The unity-gain diagonal over the whole widget with one side of the threshold column lowered
    // by step pixels, filled and outlined in the pens of the bypass state.
    void DrawSteppedLine(QPainter& painter, float heightToWidth, int thresholdColumn, int step,
                         eLoweredSide lowered) const;
    // The threshold's triangle on the left edge, inset from it by inset pixels.
    void DrawThresholdMarker(QPainter& painter, int y, double inset, const QColor& colour) const;
    void DrawDragPoint(QPainter& painter, QPoint centre, const QColor& colour, bool highlighted) const;
    // How far a touch lies from a drag point's circle, as the graphs pick the nearest.
    unsigned int DragPointDistance(QPoint point, QPoint centre) const;
    static int PointSpacing(QPoint a, QPoint b);

    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    std::atomic<float> mDepth{0.0f};
    std::atomic<float> mThreshold{0.0f};
    std::atomic<bool> mBypassed{false};
    std::atomic<bool> mDepthUntouched{true};
    std::atomic<bool> mThresholdUntouched{true};
    float mDepthAtGestureStart = 0.0f;
    QPoint mGestureOffset;
    QPoint mLastGesturePosition;

    QPixmap mScalePixmap;
    bool mGraphicsUpdateRequired = true;
    bool mDrawScale = true;
    QPainterPath mBackgroundPath;
    QPen mActivePen;
    QPen mBypassedPen;
    QString mStyle;
    sFontStyle mScaleFont;

private:
    cDynamicsGraphDriverBase* mDriver = nullptr;
};
