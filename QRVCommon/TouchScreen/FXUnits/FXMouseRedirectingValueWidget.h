#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

class QMouseEvent;

// A value widget that can hand its left-button presses, moves and releases to a partner, so that
// dragging on one control moves another (the bands of a multiband compressor move together).
// The partner gets the very event, in this widget's coordinates, through direct connections.
class cFXMouseRedirectingValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    cFXMouseRedirectingValueWidget(const sFontStyle& fontStyle, QFlags<cControlData::ControlFlags> flags,
                                   eDisplayStyle displayStyle, QWidget* parent = nullptr);
    cFXMouseRedirectingValueWidget(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                                   QFlags<cControlData::ControlFlags> flags, eDisplayStyle displayStyle,
                                   QWidget* parent = nullptr);
    cFXMouseRedirectingValueWidget(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                                   const sValueWidgetImages* images, QFlags<cControlData::ControlFlags> flags,
                                   QWidget* parent = nullptr);

    void SetMouseRedirectingEnabled(bool enabled) { mRedirectingEnabled = enabled; }
    bool IsMouseRedirectingEnabled() const { return mRedirectingEnabled; }
    // Links (true) or unlinks (false) this widget's mouse events to the partner's handling.
    void EventRedirectTo(cFXMouseRedirectingValueWidget* partner, bool redirect);

Q_SIGNALS:
    void RedirectingMousePressEvent(QMouseEvent* MouseEvent);
    void RedirectingMouseReleaseEvent(QMouseEvent* MouseEvent);
    void RedirectingMouseMoveEvent(QMouseEvent* MouseEvent);

public Q_SLOTS:
    void RedirectedMousePressEvent(QMouseEvent* MouseEvent);
    void RedirectedMouseReleaseEvent(QMouseEvent* MouseEvent);
    void RedirectedMouseMoveEvent(QMouseEvent* MouseEvent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool mRedirectingEnabled = false;
};
