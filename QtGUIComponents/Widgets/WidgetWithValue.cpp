#include "QtGUIComponents/Widgets/WidgetWithValue.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

cWidgetWithValue::cWidgetWithValue(QWidget* parent) : QWidget(parent) {}

cWidgetWithValue::cWidgetWithValue(QWidget* component, cValueInterpreterQObject* interpreter,
                                   const sFontStyle& fontStyle, int spacing, eLabelAlignment alignment,
                                   QWidget* parent)
    : QWidget(parent)
{
    Init(component, interpreter, fontStyle, fontStyle, spacing, alignment);
}

cWidgetWithValue::cWidgetWithValue(QWidget* component, cValueInterpreterQObject* interpreter,
                                   const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle, int spacing,
                                   eLabelAlignment alignment, QWidget* parent)
    : QWidget(parent)
{
    Init(component, interpreter, valueFontStyle, unitsFontStyle, spacing, alignment);
}

void cWidgetWithValue::Init(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& fontStyle,
                            int spacing, eLabelAlignment alignment)
{
    Init(component, interpreter, fontStyle, fontStyle, spacing, alignment);
}

void cWidgetWithValue::Init(QWidget* component, cValueInterpreterQObject* interpreter,
                            const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle, int spacing,
                            eLabelAlignment alignment)
{
    if (mTwinText != nullptr) {
        DebugErrTrace(TRACE_HERE, "%s initialised twice; the first read-out kept", objectName().toLocal8Bit().constData());
        return;
    }
    mTwinText = new cTwinTextWidget(valueFontStyle, unitsFontStyle, this);
    cLabeledComponentLayout* layout = new cLabeledComponentLayout(spacing, alignment);
    layout->SetLabel(mTwinText);
    if (component != nullptr)
        layout->SetComponent(component);
    setLayout(layout);
    mTwinText->ConnectToValueInterpreter(interpreter);
}

void cWidgetWithValue::SetTwinTextBackground(QColor colour)
{
    if (mTwinText == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s has no read-out yet", objectName().toLocal8Bit().constData());
        return;
    }
    mTwinText->SetBackground(colour);
}

#include "moc_WidgetWithValue.cpp"
