#include "QRVCommon/TouchScreen/FXUnits/FXMouseRedirectingValueWidget.h"

#include "KVNet/Core/DebugTrace.h"

#include <QMouseEvent>

namespace {

// The base's plain constructor takes a size; this widget's callers lay it out later.
const QSize kInitialSize(80, 40);

} // namespace

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle& fontStyle,
                                                               QFlags<cControlData::ControlFlags> flags,
                                                               eDisplayStyle displayStyle, QWidget* parent)
    : cValueWidgetBase(fontStyle, kInitialSize, flags, displayStyle, parent)
{
    UpdateSizes();
}

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle& valueFontStyle,
                                                               const sFontStyle& unitsFontStyle,
                                                               QFlags<cControlData::ControlFlags> flags,
                                                               eDisplayStyle displayStyle, QWidget* parent)
    : cValueWidgetBase(valueFontStyle, unitsFontStyle, flags, displayStyle, parent)
{
    UpdateSizes();
}

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle& valueFontStyle,
                                                               const sFontStyle& unitsFontStyle,
                                                               const sValueWidgetImages* images,
                                                               QFlags<cControlData::ControlFlags> flags,
                                                               QWidget* parent)
    : cValueWidgetBase(valueFontStyle, unitsFontStyle, images, flags, parent)
{
    UpdateSizes();
}

void cFXMouseRedirectingValueWidget::EventRedirectTo(cFXMouseRedirectingValueWidget* partner, bool redirect)
{
    if (partner == nullptr) {
        DebugErrTrace(TRACE_HERE, "No partner for %s", objectName().toLocal8Bit().constData());
        return;
    }
    if (redirect) {
        // Unique: linking twice must not hand the partner every event twice.
        connect(this, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent, partner,
                &cFXMouseRedirectingValueWidget::RedirectedMousePressEvent,
                Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
        connect(this, &cFXMouseRedirectingValueWidget::RedirectingMouseReleaseEvent, partner,
                &cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent,
                Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
        connect(this, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent, partner,
                &cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent,
                Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
        return;
    }
    disconnect(this, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent, partner,
               &cFXMouseRedirectingValueWidget::RedirectedMousePressEvent);
    disconnect(this, &cFXMouseRedirectingValueWidget::RedirectingMouseReleaseEvent, partner,
               &cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent);
    disconnect(this, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent, partner,
               &cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent);
}

void cFXMouseRedirectingValueWidget::RedirectedMousePressEvent(QMouseEvent* MouseEvent)
{
    if (MouseEvent != nullptr)
        cValueWidgetBase::mousePressEvent(MouseEvent);
}

void cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent(QMouseEvent* MouseEvent)
{
    if (MouseEvent != nullptr)
        cValueWidgetBase::mouseReleaseEvent(MouseEvent);
}

void cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent(QMouseEvent* MouseEvent)
{
    if (MouseEvent != nullptr)
        cValueWidgetBase::mouseMoveEvent(MouseEvent);
}

void cFXMouseRedirectingValueWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!mRedirectingEnabled) {
        cValueWidgetBase::mousePressEvent(event);
        return;
    }
    Q_EMIT RedirectingMousePressEvent(event);
    Q_EMIT Pressed();
}

void cFXMouseRedirectingValueWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!mRedirectingEnabled) {
        cValueWidgetBase::mouseReleaseEvent(event);
        return;
    }
    Q_EMIT RedirectingMouseReleaseEvent(event);
}

void cFXMouseRedirectingValueWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (!mRedirectingEnabled) {
        cValueWidgetBase::mouseMoveEvent(event);
        return;
    }
    Q_EMIT RedirectingMouseMoveEvent(event);
}

#include "moc_FXMouseRedirectingValueWidget.cpp"
