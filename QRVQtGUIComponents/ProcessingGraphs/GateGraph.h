#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPoint>

#include <array>
#include <atomic>

class cGateGraphDriver;

// The gate types parameter 0x1003 of a gate carries.
enum eGateType : int
{
    GATE_TYPE_GATE = 0,   // the part below the threshold is lowered
    GATE_TYPE_DUCKER = 1, // the part above the threshold is lowered
};

// The static transfer curve of a channel gate or ducker over the whole widget: the unity-gain
// diagonal with the part below (gate) or above (ducker) the threshold lowered by the depth, and
// drag points for threshold and depth. Values arrive from the driver on the syscall thread and
// are stored atomically; the GUI thread paints and drags.
class cGateGraph : public cSingleTouchWidget
{
    Q_OBJECT

public:
    enum eGateDragPoint : int
    {
        DRAG_POINT_DEPTH = 0,
        DRAG_POINT_THRESHOLD = 1,
        DRAG_POINT_THRESHOLD_AND_DEPTH = 3,
        DRAG_POINT_NONE = 4,
    };
    Q_ENUM(eGateDragPoint)

    static constexpr float kSpanDB = 92.0f;
    static constexpr float kMinimumThreshold = -72.0f;
    static constexpr float kMaximumThreshold = 12.0f;
    static constexpr float kMaximumDepth = 60.0f;

    explicit cGateGraph(QWidget* parent = nullptr);
    ~cGateGraph() override;

    void Init(const char* name);
    bool IsInitialised() const { return mDriver != nullptr; }
    cGateGraphDriver* Driver() const { return mDriver; }

    // Any thread.
    void ChangeValue(float depth, float threshold);
    void SetBypass(bool bypassed);
    void SetType(int type);
    // GUI thread; no repaint.
    void SetThreshold(float threshold);
    void SetDepth(float depth);

    float MouseDeltaToThreshold(SWORD delta) const;
    float MouseDeltaToDepth(SWORD delta) const;
    void SetDrawScale(bool drawScale);
    void SetStyle(const QString& style);
    void SetFontStyle(const sFontStyle& style);
    void SetOpaqueCornerColour(const QColor& colour);
    eGateDragPoint FindNearestDragPoint(QPoint point) const;
    eGateDragPoint CurrentDragPoint() const { return mCurrentDragPoint; }
    QPoint DragPointPosition(eGateDragPoint point) const;
    void Paint(QPainter& painter);

    // Read by the driver (syscall thread).
    float Depth() const { return mDepth.load(); }
    float Threshold() const { return mThreshold.load(); }
    int Type() const { return mType.load(); }
    bool IsGraphBypassed() const { return mBypassed.load(); }
    bool IsDepthUntouched() const { return mDepthUntouched.load(); }
    bool IsThresholdUntouched() const { return mThresholdUntouched.load(); }

    void BeginGesture(QPoint position) override;
    void UpdateGesture(QPoint position) override;
    void EndGesture(QPoint position) override;

Q_SIGNALS:
    void DragPointSelected(cGateGraph::eGateDragPoint point);

public Q_SLOTS:
    void ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint point);
    void UpdateScale();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitBasedOnSize();
    void UpdatePens();
    void UpdateGraphicsProperties();
    void CreateScalePixmap();
    void DrawLines(QPainter& painter);
    void DrawControlPoints(QPainter& painter);
    void Repaint();
    int DepthStep() const;
    int ThresholdColumn() const;
    int ThresholdRow() const;

    cGateGraphDriver* mDriver = nullptr;
    float mYDBScale = 0.0f;
    float mXDBScale = 0.0f;
    float mHeightToWidth = 1.0f;
    std::atomic<int> mType{GATE_TYPE_GATE};
    std::atomic<float> mDepth{0.0f};
    std::atomic<float> mThreshold{0.0f};
    std::atomic<bool> mBypassed{false};
    std::atomic<bool> mDepthUntouched{true};
    std::atomic<bool> mThresholdUntouched{true};
    float mDepthAtGestureStart = 0.0f;
    eGateDragPoint mCurrentDragPoint = DRAG_POINT_NONE;
    QPoint mGestureOffset;
    QPoint mLastGesturePosition;
    std::array<QPoint, 2> mDragPoints{};
    QPixmap mScalePixmap;
    bool mGraphicsUpdateRequired = true;
    bool mDrawScale = true;
    std::array<QColor, 2> mDragPointColours;
    QPainterPath mBackgroundPath;
    QPen mActivePen;
    QPen mBypassedPen;
    QString mStyle;
    sFontStyle mScaleFont;
    QColor mCornerColour;
};
