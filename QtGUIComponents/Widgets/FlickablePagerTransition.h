#pragma once

#include "QtGUIComponents/Widgets/MillisecondClock.h"

#include <QPixmap>
#include <QPointF>
#include <QWidget>

class QTimer;

// Draws a page turn as two faces of a cube turning about a vertical axis: at value 0 the current
// page fills the widget, at 1 the next one, at -1 the previous one. Input passes through it.
class cFlickablePagerTransition : public QWidget
{
    Q_OBJECT

public:
    explicit cFlickablePagerTransition(QWidget* parent = nullptr);

    void CreatePixmaps(QWidget* previous, QWidget* current, QWidget* next);
    void Animate(float from, float to);
    void StopAnimation();
    void SetValue(float value);
    float GetValue() const { return mValue; }
    float GetTargetValue() const { return mTargetValue; }
    bool IsAnimating() const;
    void SetClock(tMillisecondClock clock);

    void RotationTransition(QPainter& painter);
    // A second look: the three pages side by side, shrinking to 90 % half way.
    void TranslateAndShrinkTransition(QPainter& painter);
    static QPointF RotateClockwise(QPointF point, float angle);

Q_SIGNALS:
    void AnimationComplete();

public Q_SLOTS:
    void UpdateAnimation();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float mValue = 0.0f;
    float mTargetValue = 0.0f;
    QPixmap mPreviousPixmap;
    QPixmap mCurrentPixmap;
    QPixmap mNextPixmap;
    QTimer* mAnimationTimer;
    tMillisecondClock mAnimationClock;
    qint64 mLastTick = 0;
};
