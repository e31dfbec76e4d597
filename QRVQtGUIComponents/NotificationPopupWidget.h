#pragma once

#include "QRVCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

class QPropertyAnimation;
class cImageWidget;
class cTextDisplay;

// A tab-shaped popup, 220 x 66, that slides up from below the screen's bottom edge at one of
// three places with one line of text and an optional pulsing icon; its owner puts it on a layer.
class cNotificationPopupWidget : public QWidget
{
    Q_OBJECT

public:
    enum eNotificationPosition : int
    {
        POSITION_LEFT = 0,
        POSITION_CENTRE = 1,
        POSITION_RIGHT = 2,
    };

    cNotificationPopupWidget(eNotificationPosition position, int popupId);

    void SetLookAndFeel(const sNotificationLookAndFeel& lookAndFeel);
    void SetIndicatorIcon(QPixmap& icon, bool animate);
    void StopIconAnimation();
    QPoint ShownPosition() const { return mShownPosition; }
    QPoint HiddenPosition() const { return mHiddenPosition; }
    int PopupId() const { return mPopupId; }
    QPropertyAnimation* SlideAnimation() const { return mSlide; }
    QPropertyAnimation* IconAnimation() const { return mIconAnimation; }
    cTextDisplay* TextDisplay() const { return mText; }
    QColor FaceColour() const { return mFaceColour; }
    const sNotificationLookAndFeel& LookAndFeel() const { return mLook; }

Q_SIGNALS:
    void TransitionComplete();
    void TransitioningToHidden(int PopupId);
    void MouseReleased(eNotificationTaskType TaskType);

public Q_SLOTS:
    void SetText(QString Message);
    void StartTransitionToVisible();
    void StartTransitionToHidden();
    void ChangeIconAnimationDirection();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SlideTo(QPoint target);
    void CreatePixmap();
    void MarkDirty();

    int mPopupId;
    cTextDisplay* mText;
    cImageWidget* mIndicator;
    QPropertyAnimation* mSlide;
    QPropertyAnimation* mIconAnimation;
    QPoint mShownPosition;
    QPoint mHiddenPosition;
    sNotificationLookAndFeel mLook;
    QColor mFaceColour;
    QPixmap mPixmap;
    bool mPixmapDirty = true;
};
