#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPixmap>
#include <QRect>

#include <atomic>

// A user control drawn as a bar meter from pixmaps: below the level from the "on" pixmap, above it
// from the "off" pixmap; the glow pair while the control is shown connected to the external
// control, the disabled pixmap alone while bypassed. Its 0 to 1 position becomes a level in pixels
// between the near and far margins, vertically or horizontally, optionally inverted; a change
// repaints only the band between the old and the new level. The position and level may be set from
// any thread; painting runs on the GUI thread through a queued repaint.
class cUserControlMeter : public cUserControl
{
    Q_OBJECT

public:
    explicit cUserControlMeter(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    ~cUserControlMeter() override;

    // Pixmaps of the graphics factory's meter style at the widget's current size.
    void Init(QString styleName, int farMargin, int nearMargin, bool vertical);
    void Init(QPixmap off, QPixmap offGlow, QPixmap on, QPixmap onGlow, QPixmap disabled, int farMargin,
              int nearMargin, bool vertical);
    void Init(QPixmap off, QPixmap on, QPixmap disabled, int farMargin, int nearMargin, bool vertical);

    void SetInverted(bool inverted);
    bool IsInverted() const { return mInverted; }
    void SetLevelInPixels(int level);
    int LevelInPixels() const { return mLevel.load(); }
    int LargestLevel() const { return mLargestLevel; }
    int SmallestLevel() const { return mSmallestLevel; }
    // Repaints the rectangle through the event loop when the meter is shown.
    void CallUpdateRect(QRect dirtyRect);

    // A plain meter ignores the pointer; the value widget drags.
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    void SetCurrentPos(float position) override;
    void UpdateToPos(float position) override;

Q_SIGNALS:
    void UpdateThisRect(QRect DirtyRect);

public Q_SLOTS:
    void UpdateRect(QRect DirtyRect);

protected:
    QFlags<cControlData::ControlFlags> ControlFlags() const { return mControlFlags; }

    void paintEvent(QPaintEvent* event) override;

private:
    QFlags<cControlData::ControlFlags> mControlFlags;
    QPixmap mOff;
    QPixmap mOffGlow;
    QPixmap mOn;
    QPixmap mOnGlow;
    QPixmap mDisabled;
    std::atomic<int> mLevel{0};
    int mLargestLevel = 0;
    int mSmallestLevel = 0;
    int mTravel = 0;
    bool mVertical = true;
    bool mInverted = false;
};
