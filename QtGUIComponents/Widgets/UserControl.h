#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/ControlChangeListener.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QGraphicsEffect>
#include <QPointer>

#include <atomic>

class QMouseEvent;
class cTextDisplay;

// A relative drag, counted in whole pixels from the last point it was given, right and up
// counting positive. While a drag turns a control the pointer hides, and it comes back where the
// drag began.
class cRelativeDrag
{
public:
    void Start(QPoint point) { mLastPoint = point; }
    // Pixels right plus pixels up since the last point, which the point becomes.
    int Steps(QPoint point);
    // Pixels up alone since the last point, which the point becomes.
    int VerticalSteps(QPoint point);
    void HidePointer(QWidget& widget);
    void RestorePointer(QWidget& widget);
    // Where the pointer was, in screen coordinates, when it was hidden.
    QPoint PointerAtStart() const { return mPointerAtStart; }

private:
    QPoint mLastPoint;
    QPoint mPointerAtStart;
};

// The base of every on-screen control that sets a parameter: its position (0.0 to 1.0), the
// contract by which the surface's external controller connects to one control at a time and the
// orange connected look, suspension switches, a bypassed look and show/hide from any thread.
// Everything runs on the GUI thread except ThreadSafeShow, ThreadSafeHide and
// IsControlConnected, and UpdateToPos, which drivers call under the messages-poll lock.
class cUserControl : public cSingleTouchWidget
{
    Q_OBJECT
    Q_PROPERTY(int Position READ CurrentPos WRITE SetCurrentIntPosSquish)
    Q_PROPERTY(bool ControlConnected READ IsControlConnected)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)

public:
    // A fixed underlying type: a form may hand a driver wrapper a type outside the list, which the
    // wrapper refuses.
    enum eContinuousControllerType : int
    {
        DELTA = 0,
        LINEAR = 1,
        NON_LINEAR = 2,
        DELAYED_DELTA = 3,
    };

    cUserControl(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    ~cUserControl() override;

    void setObjectName(const QString& name) override;

    // Moves the control as UpdateToPos does and tells PositionChanged when the position changed.
    virtual void SetCurrentPos(float position);
    virtual void UpdateToPos(float position) = 0;
    virtual void SetBypassed(bool bypassed);
    virtual cTextDisplay* GetTextDisplay();
    virtual void VisualUpdate();

    float CurrentPosition() const { return mCurrentPos; }
    int CurrentPos() const;
    void SetCurrentIntPosSquish(int position);

    void SetMousePressRedirect(bool) { mMousePressRedirect = false; }
    void SetMouseReleaseRedirect(bool) { mMouseReleaseRedirect = false; }
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

    void SetExternalControlSuspended(bool suspended);
    bool IsExternalControlSuspended() const { return mExternalControlSuspended; }
    void SetDontToggleConnection(bool dontToggle) { mDontToggleConnection = dontToggle; }
    void SetMouseControlSuspended(bool suspended) { mMouseControlSuspended = suspended; }
    void SetMouseControlForced(bool forced) { mMouseControlForced = forced; }
    bool IsMouseControlSuspended() const { return mMouseControlSuspended; }
    bool IsMouseControlForced() const { return mMouseControlForced; }
    void SetContinuousControllerType(eContinuousControllerType type) { mContinuousControllerType = type; }
    eContinuousControllerType ContinuousControllerType() const { return mContinuousControllerType; }
    void EnableExternalControlEffect(bool enable);
    bool IsControlConnected() const { return mControlConnected.load(); }
    bool IsDisplayedAsConnected() const { return mDisplayAsConnected; }
    bool IsDragging() const { return mDragging.load(); }
    bool IsBypassed() const { return mBypassed; }
    bool IsExternalControlEnabled() const { return mExternalControlEnabled; }
    bool DisplaysConnectedWhileTouched() const { return mDisplayConnectedWhileTouched; }
    QGraphicsDropShadowEffect* ConnectedEffect() const { return mConnectedEffect; }

    void SetOpaque();
    void ThreadSafeShow();
    void ThreadSafeHide();

Q_SIGNALS:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void DisplayAsConnected(bool Active);
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);
    void RequestShow();
    void RequestHide();
    void AboutToBeDeleted();
    void DraggingChanged(bool Dragging);

public Q_SLOTS:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void SetDisplayAsConnectedToExternalControl(bool Connected);
    void DisplayAsConnectedToExternalControl();
    void DisplayAsDisconnectedFromExternalControl();
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();
    void Repaint();

protected:
    // The left button's press, moves and release are the begin, updates and end of a gesture.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // Derived destructors call it first, so directly connected drivers let go of a whole control.
    void SignalDeletion();
    // False, traced, for a position that is not a number.
    bool IsPosition(float position) const;
    // A drag's start and end, each told once by DraggingChanged.
    void StartDragging();
    void StopDragging();
    // The pointer is hidden while a drag turns the control, and comes back where the drag began.
    void HidePointerForDrag();
    void RestorePointerAfterDrag();
    // The position a drag to the point leaves, from the last point, which it becomes: right or up
    // raise the position by one for every `range` pixels; up alone for the vertical form.
    float DraggedPosition(QPoint point, int range);
    float DraggedVerticalPosition(QPoint point, int range);
    // Sets the position a drag to the point leaves, when it moved.
    void DragTo(QPoint point, int range);
    // A drag step, an eighth as large while Ctrl is held.
    static float FineAdjusted(float step);

public:
    // The driver told of every change of the position and the touch.
    cControlChangeListenerSlot mChangeListener;

protected:
    // Atomic: drivers move the control from the syscall thread while the GUI paints and drags it.
    cReportedAtomic<float> mCurrentPos{0.0f, mChangeListener};
    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    cReportedAtomic<bool> mDragging{false, mChangeListener};
    std::atomic<bool> mControlConnected{false};
    bool mDisplayAsConnected = false;
    bool mExternalControlSuspended = false;
    bool mDontToggleConnection = false;
    bool mMouseControlSuspended = false;
    bool mMouseControlForced = false;
    bool mBypassed = false;
    bool mExternalControlEnabled;
    bool mDisplayConnectedWhileTouched;
    eContinuousControllerType mContinuousControllerType = LINEAR;
    bool mExternalControlEffectEnabled = false;
    QPointer<QGraphicsDropShadowEffect> mConnectedEffect;
    cRelativeDrag mDrag;

private:
    void ShowAsConnected(bool connected);
    float MovedPosition(int steps, int range) const;
};
