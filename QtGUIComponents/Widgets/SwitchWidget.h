#pragma once

#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QColor>
#include <QPointer>

#include <atomic>

class QTimer;

// The button of the touch screen: an on/off, momentary, multi-state (up to 256) or radio key that
// draws itself from a shared image set of its style, or with a built-in gradient without one, and
// shows a label that follows its state.
//
// Threads: a switch driver calls SetState and reads mCurrentState from the syscall thread; both
// states are atomic bytes, and the label and repaint reach the GUI thread through
// StateChangedSignal. Everything else runs on the GUI thread.
class cSwitchWidget : public cSwitchControlWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)
    Q_PROPERTY(QString LabelText READ GetLabelText WRITE SetLabelText)
    Q_PROPERTY(uint State READ GetStateProperty WRITE SetStateProperty)
    Q_PROPERTY(bool OnOff READ GetIsOn)

public:
    explicit cSwitchWidget(QWidget* parent = nullptr);
    ~cSwitchWidget() override;

    QSize sizeHint() const override;

    void BeginGesture(QPoint position) override;
    void UpdateGesture(QPoint position) override;
    void EndGesture(QPoint position) override;
    void CancelGesture() override;

    // Configuration.
    void SetStyle(QString style, bool labelPressShift = false);
    QString Style() const { return mStyle; }
    void CreateSwitchImages();
    void ResizeSwitchImages();
    // A set made by hand; the caller owns it and it must outlive the switch.
    void SetSwitchImages(cSwitchImages* images);
    cSwitchImages* SwitchImages() const { return mSwitchImages; }
    void SetNumberOfStates(UWORD numberOfStates);
    UWORD GetNumberOfStates() const { return mNumberOfStates; }
    void SetMomentary(bool momentary) { mMomentary = momentary; }
    bool IsMomentary() const { return mMomentary; }
    void SetPressActivated(bool pressActivated) { mPressActivated = pressActivated; }
    bool IsPressActivated() const { return mPressActivated; }
    void SetRadioSwitch(bool radio) { mRadioSwitch = radio; }
    bool IsRadioSwitch() const { return mRadioSwitch; }
    void SetMouseControlSuspended(bool suspended) { mMouseControlSuspended = suspended; }
    void SetPressAndHoldMode(bool mode);
    void SetMousePressRedirect(bool) { mMousePressRedirect = false; }
    void SetMouseReleaseRedirect(bool) { mMouseReleaseRedirect = false; }
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }
    void SetManualOnColour(QColor colour);
    void SetOffsets(int horizontal, int vertical);
    void SetOffsets(int top, int right, int bottom, int left);

    // Label.
    void SetFonts(const sFontStyle& off, const sFontStyle& on, const sFontStyle& disabled);
    void SetFonts(const sFontStyle& off, const sFontStyle& on);
    void SetLabelText(QString off, QString on);
    QString GetLabelText() const;
    void SetAlignment(Qt::Alignment alignment);
    void SetLabelXOffset(int x);
    cTextDisplay* Label() const { return mLabel; }

    // State.
    UBYTE NextState() const;
    UBYTE DisplayedState() const { return mDisplayedState.load(); }
    bool GetIsOn() const { return mCurrentState.load() != 0; }
    uint GetStateProperty() const { return mCurrentState.load(); }
    void SetStateProperty(uint state) { SetState(static_cast<UBYTE>(state & 0xFF)); }
    void SetInverted(bool inverted);
    void SetDisplayState();
    bool IsPressed() const { return mPressed; }

Q_SIGNALS:
    void StateChangedSignal(UBYTE NewState);
    void Pressed();
    void Released();

public Q_SLOTS:
    void SetState(UBYTE State) override;
    void SetLabelText(QString Label);
    void StateChangeReceived();
    void PressAndHoldTimeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    virtual void StateChanged();
    void UpdateLabel();
    void ManuallyPaintSwitch();
    void SwitchImagesPaintSwitch();

private:
    bool InTouchZone(QPoint position) const;
    void UseImages(cSwitchImages* images, bool fromStyle);
    UBYTE DisplayedStateOf(UBYTE state) const;

    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    std::atomic<UBYTE> mDisplayedState{0};
    UWORD mNumberOfStates = 2;
    bool mPressActivated = true;
    bool mPressed = false;
    bool mMouseControlSuspended = false;
    bool mInverted = false;
    bool mMomentary = false;
    bool mRadioSwitch = false;
    bool mPressAndHoldMode = false;
    QTimer* mPressAndHoldTimer = nullptr;
    QString mStyle;
    cSwitchImages* mSwitchImages = nullptr;
    // The set in use is the style's, from the image cache, rather than a skin the caller gave.
    bool mStyleImages = false;
    bool mImagesPending = false;
    int mTopOffset = 0;
    int mRightOffset = 0;
    int mBottomOffset = 0;
    int mLeftOffset = 0;
    int mLabelXOffset = 2;
    Qt::Alignment mLabelAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    QPointer<cTextDisplay> mLabel;
    QString mOffText;
    QString mOnText;
    sFontStyle mOffFont;
    sFontStyle mOnFont;
    sFontStyle mDisabledFont;
    bool mLabelPressShift = false;
    QColor mManualOnColour{0, 255, 0, 255};
};
