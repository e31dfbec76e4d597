#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPixmap>

#include <atomic>
#include <memory>
#include <mutex>

class cFaderWidget;
class QTouchEvent;

// The skin of a fader: scale, background (the slot) and knob pixmaps, redrawn when the fader
// asks. The base draws a plain knob and slot; named skins derive from it.
class cFaderImageData
{
public:
    virtual ~cFaderImageData() {}

    virtual void CreateScale() {}
    virtual void CreateFader();
    virtual void CreateBackground();

    cFaderWidget* mOwner = nullptr;
    QPixmap mScalePixmap;
    QPixmap mBackgroundPixmap;
    QPixmap mFaderPixmap;
    bool mClipBackground = false;
};

// The touch-screen fader: a knob sliding over a slot; its position is 0.0 (knob at the bottom) to
// 1.0 (at the top). Drags are relative and vertical, eight times finer with Control. A press on
// the knob, where the mouse may work the fader, starts a drag and hides the cursor; a mouse drag
// needs one, while a touch moves the fader from anywhere. The fader follows one touch point of
// its own: while none is followed, the last point of an event is taken.
//
// Threads: SetCurrentPos, UpdateToPos, SetBypassed and RequestUpdate may come from the syscall
// thread; they store numbers, post a repaint or emit RequestPixmapUpdate, whose automatic
// connection redraws the pixmaps on the GUI thread. The knob is placed from the position and the
// travel under one lock, so a resize and a driver's value never leave it where neither put it.
class cFaderWidget : public cUserControl
{
    Q_OBJECT

public:
    explicit cFaderWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    ~cFaderWidget() override;

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    // Empty: a mouse release or a touch end lets go of the fader.
    void EndGesture(QPoint point) override;
    void UpdateToPos(float position) override;
    void SetBypassed(bool bypassed) override;

    // Takes ownership; the skin redraws when RequestUpdate is called.
    void SetFaderImageData(cFaderImageData* imageData);
    cFaderImageData* FaderImageData() const { return mImageData.get(); }
    void SetFaderKnobHeight(int height);
    int FaderKnobHeight() const { return mKnobHeight; }
    int Travel() const { return mTravel.load(); }
    int KnobPosition() const { return mKnobPosition.load(); }
    void ReScale();
    QRect GetFaderBounds() const;
    void SetShowFaderWhenDisabled(bool show) { mShowWhenDisabled = show; }
    bool ShowsFaderWhenDisabled() const { return mShowWhenDisabled; }
    // From a press or touch until its release or end.
    bool IsGestureActive() const { return mGestureActive; }
    bool IsTrackingTouch() const { return mTrackingTouch; }
    int TrackedTouchId() const { return mTrackedTouchId; }
    void RequestUpdate();

Q_SIGNALS:
    void RequestPixmapUpdate();

public Q_SLOTS:
    void UpdatePixmaps();

    bool event(QEvent* event) override;
    virtual bool touchEvent(QTouchEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void EndTouch();
    // The travel of a new height or knob, and the knob placed again on it.
    void SetTravel(int travel);
    // Under mKnobMutex.
    void PlaceKnobLocked();

    std::unique_ptr<cFaderImageData> mImageData;
    int mGrabOffset = 0;
    UBYTE mKnobHeight;
    std::mutex mKnobMutex;
    std::atomic<int> mTravel;
    bool mGestureActive = false;
    bool mShowWhenDisabled = false;
    std::atomic<int> mKnobPosition;
    bool mTrackingTouch = false;
    int mTrackedTouchId = -2;
};
