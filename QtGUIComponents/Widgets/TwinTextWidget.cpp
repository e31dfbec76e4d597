#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextLayout.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <QMouseEvent>

cTwinTextWidget::cTwinTextWidget(QWidget* parent) : QWidget(parent) {}

cTwinTextWidget::cTwinTextWidget(const sFontStyle& valueFont, const sFontStyle& unitsFont, QWidget* parent)
    : QWidget(parent)
{
    Init(valueFont, unitsFont);
}

void cTwinTextWidget::Init(const sFontStyle& valueFont, const sFontStyle& unitsFont)
{
    if (mValueDisplay != nullptr) {
        DebugErrTrace(TRACE_HERE, "Twin text %s initialised twice; the first texts kept",
                      objectName().toLocal8Bit().constData());
        return;
    }
    mValueDisplay = new cTextDisplay(QString(), valueFont, this);
    mUnitsDisplay = new cTextDisplay(QString(), unitsFont, this);
    cTwinTextLayout* layout = new cTwinTextLayout();
    layout->SetTextDisplays(mValueDisplay, mUnitsDisplay, cUIUtility::ALIGN_CENTRE);
    setLayout(layout);
    cUIUtility::SetTransparent(this);
}

void cTwinTextWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (interpreter == nullptr || mValueDisplay == nullptr) {
        DebugErrTrace(TRACE_HERE, "No %s to connect for twin text %s",
                      interpreter == nullptr ? "interpreter" : "text display", objectName().toLocal8Bit().constData());
        return;
    }
    connect(interpreter, SIGNAL(ValueTextChanged(QString)), mValueDisplay, SLOT(TextChanged(QString)));
    connect(interpreter, SIGNAL(UnitsTextChanged(QString)), mUnitsDisplay, SLOT(TextChanged(QString)));
    interpreter->Broadcast();
}

void cTwinTextWidget::ConnectToExternalControlState(cUserControl* control)
{
    if (control == nullptr || mValueDisplay == nullptr) {
        DebugErrTrace(TRACE_HERE, "No %s to connect for twin text %s",
                      control == nullptr ? "control" : "text display", objectName().toLocal8Bit().constData());
        return;
    }
    connect(control, SIGNAL(DisplayAsConnected(bool)), mValueDisplay, SLOT(SetActive(bool)), Qt::UniqueConnection);
    connect(control, SIGNAL(DisplayAsConnected(bool)), mUnitsDisplay, SLOT(SetActive(bool)), Qt::UniqueConnection);
}

void cTwinTextWidget::SetBackground(QColor colour)
{
    if (mValueDisplay == nullptr) {
        DebugErrTrace(TRACE_HERE, "Twin text %s has no texts yet", objectName().toLocal8Bit().constData());
        return;
    }
    mValueDisplay->SetBackground(colour);
    mUnitsDisplay->SetBackground(colour);
}

void cTwinTextWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT MousePressed();
}

#include "moc_TwinTextWidget.cpp"
