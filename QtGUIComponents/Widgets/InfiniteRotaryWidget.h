#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <atomic>
#include <mutex>

class cInfiniteRotaryWidget;

// What wants the steps an endless knob is turned by.
class cDeltaChangeListener
{
public:
    virtual void DeltaChanged(cInfiniteRotaryWidget* widget, short delta) = 0;

protected:
    ~cDeltaChangeListener() = default;
};

// An endless knob: no value of its own, only an angle that turns round and round; each turn (a
// delta in steps from a mouse drag or the surface's rotary) goes to the delta listeners. Built
// from an image set; without one it draws nothing and ignores deltas.
//
// Threads: ApplyDelta runs on the delta driver's thread and on the GUI thread. The listeners are
// called with the listener mutex held, so once StopListeningToDeltaChanges has returned on one
// thread the listener is never called again and may be destroyed. The mutex is recursive: a
// listener may register or unregister (itself or another) from inside DeltaChanged, but must not
// wait there for a thread that could be applying a delta.
class cInfiniteRotaryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cInfiniteRotaryWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    cInfiniteRotaryWidget(const sAffinePotImages* images, QFlags<cControlData::ControlFlags> flags, bool fixSize,
                          QWidget* parent = nullptr);
    ~cInfiniteRotaryWidget() override;

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(15, 15); }

    void Init(const sAffinePotImages* images, bool fixSize);
    void UpdateRadius();
    void MakeRigid(int width, int height);
    void ApplyDelta(short delta);
    int GetAngle() const { return mAngle.load(); }
    SWORD GetDeltaValue();
    void ListenToDeltaChanges(cDeltaChangeListener* listener);
    void StopListeningToDeltaChanges(cDeltaChangeListener* listener);
    int ListenerCount() const;

    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();
    void SetExternalControlSuspended(bool suspended);
    void SetMouseControlSuspended(bool suspended) { mMouseControlSuspended = suspended; }
    bool IsConnected() const { return mConnected; }
    bool IsDragging() const { return mDragging; }

Q_SIGNALS:
    void RequestPixmapUpdate();
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);

public Q_SLOTS:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void CreateRotary();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void CreateRotaryFromImages();
    void CalculateRotatedRotary();

private:
    std::array<QPixmap, 3> mBasePixmaps;
    bool mHasBasePixmaps = false;
    SWORD mLastMouseDelta = 0;
    const sAffinePotImages* mImages = nullptr;
    std::atomic<int> mAngle{0};
    QPixmap mKnobPixmap;
    std::atomic<bool> mRotatedPixmapValid{false};
    QPixmap mRotatedPixmap;
    QList<cDeltaChangeListener*> mListeners;
    mutable std::recursive_mutex mListenerMutex;
    bool mDragging = false;
    bool mConnected = false;
    bool mExternalControlSuspended = false;
    bool mMouseControlSuspended = false;
    bool mExternalControlEnabled;
    cRelativeDrag mDrag;
    float mRadius = 0;
    float mDiameter = 0;
    float mVerticalOffset = 0;
    float mHorizontalOffset = 0;
};
