#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <array>
#include <memory>

// The image set of an imaged knob; the caller owns it and it must outlive every widget using it.
struct sAffinePotImages
{
    sAffinePotImages() = default;
    // Images are kept as implicitly shared copies; nothing is derived or checked.
    sAffinePotImages(const QImage& baseImage, const QImage& connectedImage, const QImage& disabledOverlayImage,
                     const QImage& pointerImage, UWORD numberOfSteps, UWORD pointerStartAngle, UWORD xOffset,
                     UWORD yOffset, UWORD degreesPerStep)
        : mBaseImage(baseImage), mConnectedImage(connectedImage), mDisabledOverlayImage(disabledOverlayImage),
          mPointerImage(pointerImage), mNumberOfSteps(numberOfSteps), mPointerStartAngle(pointerStartAngle),
          mXOffset(xOffset), mYOffset(yOffset), mDegreesPerStep(degreesPerStep)
    {
    }

    // The knob while not shown as connected to an external control; under the overlay while disabled.
    QImage mBaseImage;
    // The knob while shown as connected to an external control.
    QImage mConnectedImage;
    // Drawn over the base while disabled, with no pointer.
    QImage mDisabledOverlayImage;
    // Square; its width sets the knob diameter.
    QImage mPointerImage;
    UWORD mNumberOfSteps = 135;
    // Clockwise turn that makes the pointer point at the start of travel.
    UWORD mPointerStartAngle = 225;
    // The margins between the widget's edges and the images.
    UWORD mXOffset = 0;
    UWORD mYOffset = 0;
    // The rotary uses the low 8 bits.
    UWORD mDegreesPerStep = 2;
};

// The on-screen rotary knob: a pointer that turns in whole steps through its travel (270 degrees
// by default) as the position goes from 0.0 to 1.0, drawn from a colour or built from an image
// set, with an optional value arc and zero line. Drags are relative: one pixel of right or up
// movement is one degree, eight times finer with Control; the cursor hides while dragging.
//
// Threads: drivers call UpdateToPos from the syscall thread; it stores the position and angle and
// posts a repaint. The turned pixmap is built at paint time on the GUI thread.
class cRotaryWidget : public cUserControl
{
    Q_OBJECT

public:
    enum eRotaryStyle
    {
        ROTARY_STYLE_NO_ARC = 0,
        ROTARY_STYLE_ARC_FROM_START = 1,
        ROTARY_STYLE_ARC_FROM_CENTRE = 2,
    };
    enum eStandardRotarySizes
    {
        ROTARY_SIZE_LARGE = 0,
        ROTARY_SIZE_REGULAR = 1,
        ROTARY_SIZE_SMALL = 2,
        ROTARY_SIZE_TINY = 3,
        ROTARY_SIZE_SMALL_INSET = 4,
    };

    explicit cRotaryWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    ~cRotaryWidget() override;

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(15, 15); }

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    void UpdateToPos(float position) override;
    virtual void CreateRotaryFromImages();
    virtual void CalculateRotatedRotary();

    void SetAffinePotImages(const sAffinePotImages* images, bool fixSize);
    void SetStandardSize(eStandardRotarySizes size);
    void MakeRigid(int width, int height);
    void SetIndicatorStyle(eRotaryStyle style);
    void SetColour(QColor colour);
    void SetZeroPointColour(QColor colour);
    void SetRadialInset(float inset);
    void SetBackground(QColor colour);
    void SetZeroPoint(float position);
    void UpdateZeroLocation();

    int CurrentAngle() const { return mCurrentAngle; }
    int StartAngle() const { return mStartAngle; }
    int EndAngle() const { return mEndAngle; }
    int Sweep() const { return mSweep; }
    int ZeroAngle() const { return mZeroAngle; }
    QLineF ZeroLine() const { return QLineF(mZeroX1, mZeroY1, mZeroX2, mZeroY2); }
    bool IsArcShown() const { return mArcShown; }
    // The arc's start and span in degrees as drawn (counter-clockwise from three o'clock).
    int ArcStart() const { return mArcStart; }
    int ArcSpan() const { return mArcBase + mStartAngle - mCurrentAngle; }
    float Radius() const { return mRadius; }
    float Diameter() const { return mDiameter; }
    float HorizontalOffset() const { return mHorizontalOffset; }
    float VerticalOffset() const { return mVerticalOffset; }

    static const QPen& ConnectedRingPen();

Q_SIGNALS:
    void RequestPixmapUpdate();

public Q_SLOTS:
    void CreateRotary();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void UpdateRadius();
    void CreateRotaryFromColour();
    int AngleOf(float position) const;
    void PaintColouredRotary(QPainter& painter);
    void PaintImagedRotary(QPainter& painter);
    void PaintArc(QPainter& painter);
    void PaintZeroLine(QPainter& painter);

    float mDiameter = 0;
    float mRadius = 0;
    std::atomic<int> mCurrentAngle{45};
    int mStartAngle = 45;
    int mEndAngle = 315;
    UBYTE mDegreesPerStep = 2;
    std::atomic<bool> mRotatedPixmapValid{false};
    std::array<QPixmap, 3> mBasePixmaps;
    bool mHasBasePixmaps = false;
    const sAffinePotImages* mImages = nullptr;
    UWORD mNumberOfSteps = 135;
    int mZeroAngle = 0;
    double mZeroX1 = 0;
    double mZeroY1 = 0;
    double mZeroX2 = 0;
    double mZeroY2 = 0;
    float mPointerLineWidth = 3.0f;
    QPixmap mKnobPixmap;
    std::unique_ptr<QRadialGradient> mSheen;
    std::unique_ptr<QPainterPath> mKnobPath;
    std::unique_ptr<QPainterPath> mRingPath;
    QPixmap mRotatedPixmap;
    QColor mColour{70, 70, 70, 190};
    QColor mZeroPointColour{255, 255, 255, 255};
    float mVerticalOffset = 0;
    float mHorizontalOffset = 0;
    QRect mDialRect;
    eRotaryStyle mIndicatorStyle = ROTARY_STYLE_NO_ARC;
    bool mArcShown = false;
    int mArcStart = 0;
    int mArcBase = 0;
    float mRadialInset = 1.5f;
    int mSweep = 270;
    QColor mBackgroundColour;
    bool mBackgroundSet = false;
};

// An imaged knob whose background carries a shading layer that turns with the pointer.
class cRotaryWidgetWithMask : public cRotaryWidget
{
    Q_OBJECT

public:
    explicit cRotaryWidgetWithMask(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    ~cRotaryWidgetWithMask() override;

    void CreateRotaryFromImages() override;
    void CalculateRotatedRotary() override;
    // The image set must be given first: the layer is sized and turned by it.
    void SetMaskingLayerPixmap(QPixmap layer);

private:
    std::array<QPixmap, 3> mUnmaskedBasePixmaps;
    QPixmap mMaskPixmap;
};
