#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/ParameterLinkingCommand.h"

#include <QObject>

// Binds one on-screen control at a time to the touch screen's external rotary. It links the
// parameter of the control's driver object to the rotary's absolute value (synchronised, so the
// rotary takes the control's value at once) or to its relative moves, removes those links again
// when the rotary moves to another control or is released, and tells the control by its slots
// ConnectedToExternalControl() and DisconnectedFromExternalControl(), which every bound widget
// offers. The rotary's object name comes from the screen's subclass.
//
// Everything runs on the GUI thread; the links are made later by the system builder.
class cExternalControllerManagerBase : public QObject
{
    Q_OBJECT

public:
    // A fixed underlying type: a type outside the list is traced, not undefined.
    enum eControlType : int
    {
        // The rotary's absolute value, linked synchronised.
        CONTROL_TYPE_VALUE = 0,
        // The rotary's relative moves.
        CONTROL_TYPE_DELTA = 1,
    };
    Q_ENUM(eControlType)

    // The rotary's parameters: a continuous controller with delta.
    static constexpr UWORD kRotaryValueParameter = 0x1000;
    static constexpr UWORD kRotaryRangeParameter = 0x1002;
    static constexpr UWORD kRotaryDeltaParameter = 0x1004;
    // A link request's paths hold at most this many characters.
    static constexpr int kMaximumPathLength = sParameterLinkingCommand::kPathSize - 1;

    explicit cExternalControllerManagerBase(QObject* parent = nullptr);
    ~cExternalControllerManagerBase() override;

    // The path of the rotary's net object, the host prefix included.
    virtual const char* GetExternalControlNetObjectName() = 0;

    // Releases the rotary from that widget when it holds it; otherwise nothing, and no trace.
    void DisconnectThisWidget(QObject* widget);
    // Releases the rotary from whatever widget holds it.
    void DisconnectCurrentWidget();
    // A driver that goes away forgets its widget's binding here: no link is removed (the driver's
    // object takes its links with it) and no signal is sent.
    void WidgetDriverDeleted(QObject* widget);
    // Forgets the binding without unlinking or signalling.
    void SetNULL();

    QObject* ConnectedWidget() const { return mWidget; }
    // The bound driver object's name, "" when nothing is bound.
    const char* ConnectedObjectName() const { return mObjectName; }
    UWORD ConnectedValueParameter() const { return mValueParameter; }
    UWORD ConnectedRangeParameter() const { return mRangeParameter; }
    UWORD ConnectedControllerParameter() const { return mControllerParameter; }

Q_SIGNALS:
    void ConnectedToExternalControlSignal();
    void DisconnectedFromExternalControlSignal();

public Q_SLOTS:
    // Binds the widget, releasing whatever was bound before (the widget itself included).
    virtual void ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                               cExternalControllerManagerBase::eControlType ControlType);
    // Releases the widget, which must be the bound one.
    virtual void DisconnectWidget(QObject* Object);
    void WidgetDeleted(QObject* Widget);

protected:
    // Hands one link request to the system builder: the one way the manager's links leave.
    virtual void QueueLinkCommand(const sParameterLinkingCommand& command, bool bidirectional);

private:
    // Removes the bound widget's links, tells it and lets its signals go; the state stays.
    void Unbind();
    void QueueRotaryLink(UWORD sourceParameter, UWORD rotaryParameter, bool bidirectional, bool remove, bool sync);
    void ForgetWidgetSilently();

    QObject* mWidget;
    // The driver's own name, not a copy: a driver that goes clears the binding first.
    const char* mObjectName;
    UWORD mValueParameter;
    UWORD mRangeParameter;
    UWORD mControllerParameter;
};
