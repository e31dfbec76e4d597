#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/CompressorModels.h"
#include "QRVQtGUIComponents/ProcessingGraphs/DynamicsGraphBase.h"

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPoint>

#include <array>
#include <atomic>
#include <vector>

class cCompressorGraphDriver;

// The static transfer curve of a channel compressor: output over input from -72 dB (left,
// bottom) to +20 dB (right, top), with the make-up gain line and the drag points for threshold,
// ratio and make-up gain, or for the ducker model its lowered diagonal with threshold and depth
// points. Its values arrive from its driver on the syscall thread (the setters only store them,
// atomically, and ask for a repaint); the GUI thread recomputes the curve when painting and only
// when a value changed. The scale and the drawn graph are cached pixmaps.
class cCompressorGraphWidget : public cDynamicsGraphBase
{
    Q_OBJECT

public:
    enum eCompDragPoint : int
    {
        DRAG_POINT_DEPTH = 0,
        DRAG_POINT_THRESHOLD = 1,
        DRAG_POINT_RATIO = 2,
        DRAG_POINT_MAKE_UP_GAIN = 3,
        DRAG_POINT_THRESHOLD_AND_DEPTH = 5,
        DRAG_POINT_NONE = 6,
    };
    Q_ENUM(eCompDragPoint)

    // The span of the scale in dB, and where the scale's 0 dB lies below the top.
    static constexpr float kSpanDB = 92.0f;
    static constexpr float kTopDB = 20.0f;
    static constexpr float kMinimumThreshold = -46.0f;
    static constexpr float kMaximumThreshold = 18.0f;
    static constexpr float kMaximumMakeUpGain = 18.0f;
    static constexpr float kMaximumDepth = 60.0f;

    explicit cCompressorGraphWidget(QWidget* parent = nullptr);
    ~cCompressorGraphWidget() override;

    // Creates the driver of that name under the messages-poll lock; a second call is refused.
    void Init(const char* name);
    cCompressorGraphDriver* Driver() const;

    // Any thread: store and ask for a repaint.
    void SetBypass(bool bypassed);
    void SetGain(float gain);
    void SetThreshold(float threshold);
    void SetRatio(UWORD ratio);
    void SetCompressType(int compressType);
    void SetDepth(float depth);
    void SetSoftKnee(bool softKnee);
    void SetBriskAmpRatio(int button);
    void SetBriskAmpABState(bool abState);
    void SetBriskAmpInGain(float gain);
    void SetBriskAmpOutGain(float gain);
    void RequestLineCalculation();

    // GUI thread.
    void SetPoint(UWORD index, float dB);
    void ForceSquare(QSize size);
    UBYTE GetRatioIndex(QPoint point) const;
    eCompDragPoint FindNearestDragPoint(QPoint point) const;
    eCompDragPoint CurrentDragPoint() const { return mCurrentDragPoint; }
    // Where a drag point was last drawn; (0, 0) until then.
    QPoint DragPointPosition(eCompDragPoint point) const;
    // The computed curve, one value per pixel column, in pixels below the top.
    const std::vector<float>& Curve() const { return mCurve; }
    int Side() const { return mSide; }
    float DBScale() const { return mDBScale; }
    int CurveCalculations() const { return mCurveCalculations; }
    void Paint(QPainter& painter) override;

    // Read by the driver on its tick (syscall thread).
    float MakeUpGain() const { return mMakeUpGain.load(); }
    UWORD Ratio() const { return mRatio.load(); }
    int CompressType() const { return mCompressType.load(); }
    bool IsMakeUpGainUntouched() const { return mMakeUpGainUntouched.load(); }
    bool IsRatioUntouched() const { return mRatioUntouched.load(); }

    void BeginGesture(QPoint position) override;
    void UpdateGesture(QPoint position) override;

Q_SIGNALS:
    void DragPointSelected(cCompressorGraphWidget::eCompDragPoint point);

public Q_SLOTS:
    void ExternalSetCurrentDragpoint(cCompressorGraphWidget::eCompDragPoint point);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void Repaint() override { MarkChanged(false); }
    void UpdateGraphicsProperties() override;

private:
    void InitBasedOnSize();
    void CreateScalePixmap();
    void UpdateLineCalculation();
    void RedrawGraph();
    void DrawLines(QPainter& painter);
    void DrawCompressorStyleLines(QPainter& painter);
    void DrawDuckerStyleLines(QPainter& painter);
    void DrawControlPoints(QPainter& painter);
    void DrawCompressorStyleControlPoints(QPainter& painter);
    void DrawDuckerStyleControlPoints(QPainter& painter);
    void MarkChanged(bool recalculate);
    bool IsDuckerStyle() const { return mCompressType.load() == COMPRESS_DUCKER; }
    // The make-up line's gain: the Brisk Limiter's output gain for that model.
    float MakeUpLineGain() const;
    int ThresholdOffset() const;

    int mSide = 0;
    int mLastIndex = -1;
    float mDBScale = 0.0f;
    float mHeightToWidth = 1.0f;
    SBYTE mTwoDBOffsetX = 0;
    SBYTE mTwoDBOffsetY = 0;
    std::vector<float> mCurve;
    int mCurveCalculations = 0;

    std::atomic<bool> mLineCalculationRequired{false};
    std::atomic<bool> mGraphDirty{true};
    std::atomic<float> mMakeUpGain{0.0f};
    std::atomic<UWORD> mRatio{0};
    std::atomic<bool> mSoftKnee{false};
    std::atomic<int> mBriskAmpRatio{BRISK_AMP_RATIO_4};
    std::atomic<bool> mBriskAmpABState{false};
    std::atomic<float> mBriskAmpInGain{0.0f};
    std::atomic<float> mBriskAmpOutGain{0.0f};
    std::atomic<int> mCompressType{COMPRESS_MANUAL_PEAK};
    std::atomic<bool> mMakeUpGainUntouched{true};
    std::atomic<bool> mRatioUntouched{true};

    eCompDragPoint mCurrentDragPoint = DRAG_POINT_NONE;
    std::array<QPoint, 4> mDragPoints{};

    QPixmap mGraphPixmap;
    std::array<QColor, 4> mDragPointColours;
    double mBorderWidth = 1.0;
    QPainterPath mClipPath;
    QBrush mBackgroundBrush;
};
