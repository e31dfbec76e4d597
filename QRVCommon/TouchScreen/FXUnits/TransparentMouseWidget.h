#pragma once

#include <QWidget>

// A background-less layer over a graph that reports left-button presses and releases and leaves
// the events to the widgets underneath. Other buttons and every move end here: a drag on the layer
// must not reach the graph through it.
class cTransparentMouseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cTransparentMouseWidget(QWidget* parent = nullptr);

    // On: a mouse event the window system made from a touch is dropped here, neither reported nor
    // handed on, for a panel that takes the touch itself and would otherwise act on it twice.
    // Off (the default): such events are handled like any other.
    void SetDiscardSystemSynthesisedEvents(bool discard) { mDiscardSystemSynthesisedEvents = discard; }
    bool IsDiscardingSystemSynthesisedEvents() const { return mDiscardSystemSynthesisedEvents; }

Q_SIGNALS:
    void Pressed();
    void Released();

protected:
    bool event(QEvent* event) override;

private:
    bool mSignallingEnabled = true;
    bool mDiscardSystemSynthesisedEvents = false;
};
