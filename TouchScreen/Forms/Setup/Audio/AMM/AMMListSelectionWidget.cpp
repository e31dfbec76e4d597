#include "TouchScreen/Forms/Setup/Audio/AMM/AMMListSelectionWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"

#include <QPainter>

#include <cmath>

cAMMListSelectionWidget::cAMMListSelectionWidget(const cControlData& controlData, QWidget* parent)
    : cListSelectionWidget(controlData, parent)
{
}

void cAMMListSelectionWidget::CreatePixmaps()
{
    mPixmapsDirty = false;
    if (width() <= 0 || height() <= 0) {
        mPixmap = QPixmap();
        mDisabledPixmap = QPixmap();
        return;
    }
    cAMMImages* images = cAMMImages::Instance();
    const QPixmap arrow = images != nullptr ? QPixmap::fromImage(images->GetListSelectionArrow()) : QPixmap();
    QPixmap bar(size());
    bar.fill(QColor(0, 0, 0, 0));
    {
        QPainter painter(&bar);
        cDrawingUtility::SetHighQuality(painter);
        const int gap = int(std::lround(2 * cScreenScaling::GetScalingFactor()));
        painter.fillRect(QRect(0, 0, width() - mHandleRect.width() - gap, height()), QColor(255, 255, 255));
        if (!arrow.isNull() && !mHandleRect.isEmpty())
            painter.drawPixmap(mHandleRect, arrow);
    }
    mPixmap = bar;
    mDisabledPixmap = bar;
}

#include "moc_AMMListSelectionWidget.cpp"
