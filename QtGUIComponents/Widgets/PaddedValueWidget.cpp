#include "QtGUIComponents/Widgets/PaddedValueWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

cPaddedValueWidget::cPaddedValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cValueWidgetBase(flags, parent)
{
    UpdateSizes();
}

cPaddedValueWidget::cPaddedValueWidget(const sFontStyle& fontStyle, QSize size,
                                       QFlags<cControlData::ControlFlags> flags, eDisplayStyle displayStyle,
                                       QWidget* parent)
    : cValueWidgetBase(fontStyle, size, flags, displayStyle, parent)
{
    UpdateSizes();
}

void cPaddedValueWidget::SetPadding(int padding, bool truncate)
{
    if (padding < 0) {
        DebugErrTrace(TRACE_HERE, "Padding %d of %s is negative; %d kept", padding,
                      objectName().toLocal8Bit().constData(), mPadding);
        return;
    }
    mPadding = padding;
    mTruncate = truncate;
}

void cPaddedValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (interpreter == nullptr || mValueTextDisplay == nullptr) {
        DebugErrTrace(TRACE_HERE, "No %s to connect for %s", interpreter == nullptr ? "interpreter" : "text display",
                      objectName().toLocal8Bit().constData());
        return;
    }
    connect(interpreter, SIGNAL(ValueTextChanged(QString)), this, SLOT(TextChanged(QString)));
    connect(interpreter, SIGNAL(UnitsTextChanged(QString)), mUnitsTextDisplay, SLOT(TextChanged(QString)));
    interpreter->Broadcast();
}

void cPaddedValueWidget::TextChanged(QString Text)
{
    if (mValueTextDisplay == nullptr)
        return;
    mValueTextDisplay->TextChanged(cUIUtility::PadNumberString(std::move(Text), mPadding, mTruncate));
}

#include "moc_PaddedValueWidget.cpp"
