#include "QtGUIComponents/Widgets/RotaryValueWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

cRotaryValueWidget::cRotaryValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cRotaryWidget(flags, parent)
{
}

cRotaryValueWidget::cRotaryValueWidget(const sFontStyle& fontStyle, QFlags<cControlData::ControlFlags> flags,
                                       QWidget* parent)
    : cRotaryWidget(flags, parent)
{
    Init(fontStyle, fontStyle);
}

cRotaryValueWidget::cRotaryValueWidget(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                                       QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cRotaryWidget(flags, parent)
{
    Init(valueFontStyle, unitsFontStyle);
}

void cRotaryValueWidget::Init(const sFontStyle& fontStyle)
{
    Init(fontStyle, fontStyle);
}

void cRotaryValueWidget::Init(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle)
{
    if (mValueTextDisplay != nullptr) {
        DebugErrTrace(TRACE_HERE, "Rotary %s initialised twice; the first texts kept",
                      objectName().toLocal8Bit().constData());
        return;
    }
    mValueTextFontStyle = valueFontStyle;
    mValueTextDisplay = new cTextDisplay(QString(), valueFontStyle, this);
    mUnitsTextFontStyle = unitsFontStyle;
    mUnitsTextDisplay = new cTextDisplay(QString(""), unitsFontStyle, this);
    connect(mValueTextDisplay, SIGNAL(UpdateVisuals()), this, SLOT(LayoutTextDisplays()));
    connect(mUnitsTextDisplay, SIGNAL(UpdateVisuals()), this, SLOT(LayoutTextDisplays()));
    updateGeometry();
    LayoutTextDisplays();
}

void cRotaryValueWidget::UpdateToPos(float position)
{
    const float previous = mCurrentPos;
    cRotaryWidget::UpdateToPos(position);
    if (mCurrentPos != previous)
        Q_EMIT PositionUpdated(mCurrentPos);
}

void cRotaryValueWidget::LayoutTextDisplays()
{
    if (mValueTextDisplay == nullptr)
        return;
    cUIUtility::LayoutTwinTextDisplays(QRect(mTwinTextMargin, 0, width() - 2 * mTwinTextMargin, height()),
                                       mValueTextDisplay, mUnitsTextDisplay, mTwinTextAlignment);
}

void cRotaryValueWidget::UpdateSizes()
{
    updateGeometry();
    LayoutTextDisplays();
}

void cRotaryValueWidget::SetTwinTextAlignment(cUIUtility::eAlignment alignment, UBYTE margin)
{
    mTwinTextAlignment = alignment;
    mTwinTextMargin = margin;
    LayoutTextDisplays();
}

void cRotaryValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (interpreter == nullptr || mValueTextDisplay == nullptr) {
        DebugErrTrace(TRACE_HERE, "No %s to connect for %s", interpreter == nullptr ? "interpreter" : "text display",
                      objectName().toLocal8Bit().constData());
        return;
    }
    connect(interpreter, SIGNAL(ValueTextChanged(QString)), mValueTextDisplay, SLOT(TextChanged(QString)));
    connect(interpreter, SIGNAL(UnitsTextChanged(QString)), mUnitsTextDisplay, SLOT(TextChanged(QString)));
    interpreter->Broadcast();
}

void cRotaryValueWidget::ConnectTextDisplayToExternalControlState()
{
    if (mValueTextDisplay == nullptr) {
        DebugErrTrace(TRACE_HERE, "Rotary %s has no texts yet", objectName().toLocal8Bit().constData());
        return;
    }
    connect(this, SIGNAL(DisplayAsConnected(bool)), mValueTextDisplay, SLOT(SetActive(bool)), Qt::UniqueConnection);
    connect(this, SIGNAL(DisplayAsConnected(bool)), mUnitsTextDisplay, SLOT(SetActive(bool)), Qt::UniqueConnection);
}

void cRotaryValueWidget::ExternalControlSlaved(bool ConnectionState)
{
    if (ConnectionState)
        ConnectedToExternalControl();
    else
        DisconnectedFromExternalControl();
}

void cRotaryValueWidget::UpdateToPosSlot(float FloatValue)
{
    UpdateToPos(FloatValue);
}

void cRotaryValueWidget::resizeEvent(QResizeEvent* event)
{
    updateGeometry();
    LayoutTextDisplays();
    cRotaryWidget::resizeEvent(event);
}

#include "moc_RotaryValueWidget.cpp"
