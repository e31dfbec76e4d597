#include "QRVCommon/TouchScreen/FXUnits/FX4FigureValueWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

namespace {

constexpr int kFigures = 4;

Qt::Alignment AlignmentOf(cUIUtility::eAlignment alignment)
{
    switch (alignment) {
    case cUIUtility::ALIGN_LEFT:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case cUIUtility::ALIGN_CENTRE:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case cUIUtility::ALIGN_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::Alignment();
}

} // namespace

cFX4FigureValueWidget::cFX4FigureValueWidget(const sFontStyle& fontStyle, const sValueWidgetImages* images,
                                             QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cValueWidgetBase(fontStyle, fontStyle, images, flags, parent)
{
    mFirstFigureDisplay = new cTextDisplay(QString(), fontStyle, this);
    mSecondFigureDisplay = new cTextDisplay(QString(), fontStyle, this);
    // The base would re-lay its two displays out on every text change; the columns are fixed here.
    disconnect(mValueTextDisplay, SIGNAL(UpdateVisuals()), this, SLOT(LayoutTextDisplays()));
    disconnect(mUnitsTextDisplay, SIGNAL(UpdateVisuals()), this, SLOT(LayoutTextDisplays()));
    UpdateSizes();
}

void cFX4FigureValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (interpreter == nullptr) {
        DebugErrTrace(TRACE_HERE, "No interpreter to connect for %s", objectName().toLocal8Bit().constData());
        return;
    }
    connect(interpreter, SIGNAL(ValueTextChanged(QString)), this, SLOT(TextChanged(QString)));
    connect(this, SIGNAL(FirstValueTextChanged(QString)), mFirstFigureDisplay, SLOT(TextChanged(QString)));
    connect(this, SIGNAL(SecondValueTextChanged(QString)), mSecondFigureDisplay, SLOT(TextChanged(QString)));
    connect(this, SIGNAL(ThirdValueTextChanged(QString)), mValueTextDisplay, SLOT(TextChanged(QString)));
    connect(this, SIGNAL(FourthValueTextChanged(QString)), mUnitsTextDisplay, SLOT(TextChanged(QString)));
    interpreter->Broadcast();
}

void cFX4FigureValueWidget::TextChanged(QString Text)
{
    if (Text.size() < kFigures) {
        DebugErrTrace(TRACE_HERE, "TextChanged: %s", Text.toLocal8Bit().constData());
        return;
    }
    Q_EMIT FirstValueTextChanged(Text.mid(0, 1));
    Q_EMIT SecondValueTextChanged(Text.mid(1, 1));
    Q_EMIT ThirdValueTextChanged(Text.mid(2, 1));
    Q_EMIT FourthValueTextChanged(Text.mid(3, 1));
}

void cFX4FigureValueWidget::LayoutTextDisplays()
{
    const int margin = mTwinTextMargin;
    const int column = (width() - 2 * margin) / kFigures;
    // Right-aligned figures in an odd width lean on the right edge rather than leave it a pixel.
    const int shift = mTwinTextAlignment == cUIUtility::ALIGN_RIGHT && width() % 2 != 0 ? 1 : 0;
    const Qt::Alignment alignment = AlignmentOf(mTwinTextAlignment);
    cTextDisplay* const figures[kFigures] = {mFirstFigureDisplay, mSecondFigureDisplay, mValueTextDisplay,
                                             mUnitsTextDisplay};
    for (int k = 0; k < kFigures; ++k) {
        if (figures[k] == nullptr)
            continue;
        figures[k]->SetAlignment(alignment);
        figures[k]->setGeometry(margin + shift + k * column, 0, column, height());
    }
}

#include "moc_FX4FigureValueWidget.cpp"
