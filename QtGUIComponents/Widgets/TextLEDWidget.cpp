#include "QtGUIComponents/Widgets/TextLEDWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cTextLEDWidget::cTextLEDWidget(QWidget* parent) : cLEDWidgetBase(parent) {}

cTextLEDWidget::~cTextLEDWidget()
{
    Q_EMIT AboutToBeDeleted();
}

void cTextLEDWidget::SetFontStyle(const sFontStyle& style)
{
    if (mTextDisplay == nullptr) {
        cTextDisplay* display = new cTextDisplay(this);
        display->setFixedSize(size());
        // The text follows the LED, which is off until told otherwise.
        display->setVisible(mOn);
        mTextDisplay = display;
    }
    mTextDisplay.load()->SetFontStyle(style);
}

void cTextLEDWidget::SetText(QString text)
{
    cTextDisplay* display = mTextDisplay;
    if (display == nullptr) {
        DebugErrTrace(TRACE_HERE, "First set a style!");
        return;
    }
    display->SetText(std::move(text));
}

void cTextLEDWidget::SetBackground(QColor colour)
{
    cTextDisplay* display = mTextDisplay;
    if (display == nullptr) {
        DebugErrTrace(TRACE_HERE, "First set a style!");
        return;
    }
    display->SetBackground(colour);
}

void cTextLEDWidget::SetTextSize()
{
    if (cTextDisplay* display = mTextDisplay)
        display->setFixedSize(size());
}

void cTextLEDWidget::resizeEvent(QResizeEvent*)
{
    SetTextSize();
}

void cTextLEDWidget::SetLED(UBYTE NewState)
{
    const UBYTE mask = mBitMask;
    const bool on = mask != 0 ? (NewState & mask) == mask : UBYTEToBool(NewState);
    Show(on);
}

void cTextLEDWidget::SetLED(bool NewState)
{
    Show(NewState);
}

void cTextLEDWidget::Show(bool on)
{
    cTextDisplay* display = mTextDisplay;
    if (display == nullptr)
        return;
    if (on != mOn)
        Q_EMIT StateChanged();
    mOn = on;
    display->ThreadSafeSetVisible(on);
}

#include "moc_TextLEDWidget.cpp"
