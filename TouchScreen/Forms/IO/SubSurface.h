#pragma once

#include "TouchScreen/Forms/IO/PatchingMatrixType.h"

#include <QQuickItem>

class QPropertyAnimation;

// The base of every region and header region of an I/O matrix. It fades in and out and glides to
// new positions, so that a tab change or a new layout of the matrix animates instead of jumping.
// Starts invisible.
class cSubSurface : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double cellSize READ GetCellSize CONSTANT)

public:
    static constexpr int kAnimationMilliseconds = 300;

    cSubSurface(double cellSize, ePatchingMatrixType matrixType, QQuickItem* parent = nullptr);
    ~cSubSurface() override;

    double GetCellSize() const { return mCellSize; }
    ePatchingMatrixType GetMatrixType() const { return mMatrixType; }
    bool IsFadingOut() const { return mFadingOut; }

    // Replaces any running animation of the same property of the target; the animation belongs to
    // the target and goes when it stops.
    static QPropertyAnimation* AnimatePropertyTo(QObject* target, const char* property, const QVariant& end);
    // Stops and drops every animation of that property among the target's children.
    static void CancelAnimations(QObject* target, const char* property);

public Q_SLOTS:
    void FadeIn();
    void FadeOut();
    // Ignored while fading out; at once while nothing of the item shows.
    void MoveToX(double x);
    void MoveToY(double y);
    void Show();
    void Hide();

private:
    void MoveTo(const char* property, double value);

    double mCellSize;
    ePatchingMatrixType mMatrixType;
    bool mFadingOut = false;
};
