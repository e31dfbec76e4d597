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

    // Kept for callers that ask for it; touch-synthesised mouse events are handled like any other.
    void SetDiscardSystemSynthesisedEvents(bool discard) { mDiscardSystemSynthesisedEvents = discard; }

Q_SIGNALS:
    void Pressed();
    void Released();

protected:
    bool event(QEvent* event) override;

private:
    bool mSignallingEnabled = true;
    bool mDiscardSystemSynthesisedEvents = false;
};
