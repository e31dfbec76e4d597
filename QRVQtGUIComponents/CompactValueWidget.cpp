#include "QRVQtGUIComponents/CompactValueWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPainter>

namespace {

const QColor kPlate(0, 0, 0, 110);

} // namespace

cCompactValueWidget::cCompactValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent, int padding)
    : cValueWidgetBase(flags, parent)
    , mPadding(padding)
{
}

void cCompactValueWidget::Init(const sFontStyle& fontStyle, cValueWidgetBase::eDisplayStyle displayStyle)
{
    InitBase(fontStyle, displayStyle);
    mValueTextDisplay->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mUnitsTextDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mValueTextDisplay->SetOpacity(mOpacity);
    mUnitsTextDisplay->SetOpacity(mOpacity);
    UpdateSizes();
}

void cCompactValueWidget::Init(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                               cValueWidgetBase::eDisplayStyle displayStyle, sValueWidgetImages* images)
{
    InitBase(valueFontStyle, unitsFontStyle, displayStyle, images);
    mValueTextDisplay->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mUnitsTextDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mValueTextDisplay->SetOpacity(mOpacity);
    mUnitsTextDisplay->SetOpacity(mOpacity);
}

QSize cCompactValueWidget::minimumSize() const
{
    if (mValueTextDisplay == nullptr || mUnitsTextDisplay == nullptr)
        return QSize();
    return mValueTextDisplay->geometry().united(mUnitsTextDisplay->geometry()).size();
}

void cCompactValueWidget::LayoutTextDisplays()
{
    if (mValueTextDisplay == nullptr || mUnitsTextDisplay == nullptr)
        return;
    mValueTextDisplay->setFixedSize(mValueTextDisplay->contentSize());
    mUnitsTextDisplay->setFixedSize(mUnitsTextDisplay->contentSize());
    const int ascent = qMax(mValueTextDisplay->GetAscent(), mUnitsTextDisplay->GetAscent());
    const int p = mPadding;
    mValueTextDisplay->move(p, ascent + p - mValueTextDisplay->GetAscent());
    mUnitsTextDisplay->move(p + mValueTextDisplay->width(), ascent + p - mUnitsTextDisplay->GetAscent());
    const QSize wanted = minimumSize() + QSize(2 * p, 2 * p);
    if (size() != wanted) {
        setFixedSize(wanted);
        Q_EMIT ContentChanged();
    }
}

void cCompactValueWidget::SetOpacity(qreal opacity)
{
    opacity = qBound<qreal>(0.0, opacity, 1.0);
    if (opacity == mOpacity)
        return;
    mOpacity = opacity;
    for (cTextDisplay* text : {mValueTextDisplay, mUnitsTextDisplay}) {
        if (text != nullptr)
            text->SetOpacity(opacity);
    }
    update();
}

void cCompactValueWidget::paintEvent(QPaintEvent*)
{
    if (mPadding == 0 || mOpacity <= 0.0)
        return;
    QPainter painter(this);
    painter.setOpacity(mOpacity);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlate);
    painter.drawRoundedRect(rect(), 2 * mPadding, 2 * mPadding);
}

#include "moc_CompactValueWidget.cpp"
