#include "TouchScreen/Forms/IO/SubSurface.h"

#include <QPropertyAnimation>

cSubSurface::cSubSurface(double cellSize, ePatchingMatrixType matrixType, QQuickItem* parent)
    : QQuickItem(parent)
    , mCellSize(cellSize)
    , mMatrixType(matrixType)
{
    setVisible(false);
}

cSubSurface::~cSubSurface() = default;

QPropertyAnimation* cSubSurface::AnimatePropertyTo(QObject* target, const char* property, const QVariant& end)
{
    if (target == nullptr || property == nullptr)
        return nullptr;
    CancelAnimations(target, property);
    auto* animation = new QPropertyAnimation(target, property, target);
    animation->setDuration(kAnimationMilliseconds);
    animation->setEndValue(end);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void cSubSurface::CancelAnimations(QObject* target, const char* property)
{
    if (target == nullptr || property == nullptr)
        return;
    const QList<QPropertyAnimation*> animations = target->findChildren<QPropertyAnimation*>();
    for (QPropertyAnimation* animation : animations) {
        if (animation->propertyName() != property)
            continue;
        // A replaced fade-out must not hide the item when it would have ended.
        QObject::disconnect(animation, &QAbstractAnimation::finished, nullptr, nullptr);
        animation->stop();
        animation->deleteLater();
    }
}

void cSubSurface::FadeIn()
{
    if (!isVisible()) {
        setOpacity(0);
        setVisible(true);
    }
    AnimatePropertyTo(this, "opacity", 1.0);
    mFadingOut = false;
}

void cSubSurface::FadeOut()
{
    if (!isVisible())
        return;
    mFadingOut = true;
    CancelAnimations(this, "x");
    CancelAnimations(this, "y");
    QPropertyAnimation* fade = AnimatePropertyTo(this, "opacity", 0.0);
    connect(fade, &QAbstractAnimation::finished, this, &cSubSurface::Hide);
}

void cSubSurface::Show()
{
    setVisible(true);
}

void cSubSurface::Hide()
{
    mFadingOut = false;
    setVisible(false);
}

void cSubSurface::MoveTo(const char* property, double value)
{
    if (mFadingOut)
        return;
    if (opacity() == 0 || !isVisible()) {
        // A glide still running would carry the item away from where it is put now.
        CancelAnimations(this, property);
        setProperty(property, value);
        return;
    }
    AnimatePropertyTo(this, property, value);
}

void cSubSurface::MoveToX(double x)
{
    MoveTo("x", x);
}

void cSubSurface::MoveToY(double y)
{
    MoveTo("y", y);
}

#include "moc_SubSurface.cpp"
