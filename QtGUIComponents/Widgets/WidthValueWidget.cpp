#include "QtGUIComponents/Widgets/WidthValueWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

cWidthValueWidget::cWidthValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cValueWidgetBase(flags, parent)
{
    SetCustomStyle("WIDTH");
}

void cWidthValueWidget::Init(const sFontStyle& fontStyle, eDisplayStyle displayStyle)
{
    InitBase(fontStyle, fontStyle, displayStyle, nullptr);
    UpdateSizes();
}

void cWidthValueWidget::UpdateSliderPixmap()
{
    if (width() <= 0 || height() <= 0)
        return;
    cDrawingUtility* utility = cDrawingUtility::Instance();
    if (utility == nullptr)
        return;
    mSliderPixmap = QPixmap(size());
    mSliderPixmap.fill(QColor(0, 0, 0, 0));
    utility->PaintValueWidgetSlider(mSliderPixmap, size(), mCurrentPos, mDisplayAsConnected, true);
    cDrawingUtility::Update(this);
}

#include "moc_WidthValueWidget.cpp"
