#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/DynamicsGraphBase.h"

#include <QColor>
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
class cGateGraph : public cDynamicsGraphBase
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
    cGateGraphDriver* Driver() const;

    // Any thread.
    void ChangeValue(float depth, float threshold);
    void SetBypass(bool bypassed);
    void SetType(int type);
    // GUI thread; no repaint.
    void SetThreshold(float threshold);
    void SetDepth(float depth);

    float MouseDeltaToThreshold(SWORD delta) const;
    float MouseDeltaToDepth(SWORD delta) const;
    void SetOpaqueCornerColour(const QColor& colour);
    eGateDragPoint FindNearestDragPoint(QPoint point) const;
    eGateDragPoint CurrentDragPoint() const { return mCurrentDragPoint; }
    QPoint DragPointPosition(eGateDragPoint point) const;
    void Paint(QPainter& painter) override;

    // Read by the driver (syscall thread).
    int Type() const { return mType.load(); }

    void BeginGesture(QPoint position) override;
    void UpdateGesture(QPoint position) override;

Q_SIGNALS:
    void DragPointSelected(cGateGraph::eGateDragPoint point);

public Q_SLOTS:
    void ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint point);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void UpdateGraphicsProperties() override;

private:
    void InitBasedOnSize();
    void CreateScalePixmap();
    void DrawLines(QPainter& painter);
    void DrawControlPoints(QPainter& painter);
    int DepthStep() const;
    int ThresholdColumn() const;
    int ThresholdRow() const;

    float mYDBScale = 0.0f;
    float mXDBScale = 0.0f;
    float mHeightToWidth = 1.0f;
    std::atomic<int> mType{GATE_TYPE_GATE};
    eGateDragPoint mCurrentDragPoint = DRAG_POINT_NONE;
    std::array<QPoint, 2> mDragPoints{};
    std::array<QColor, 2> mDragPointColours;
    QColor mCornerColour;
};
