#include "QtGUIComponents/Widgets/ImageWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>

cImageWidget::cImageWidget(QWidget* parent) : cSquishableWidget(false, false, false, parent)
{
    setMinimumSize(1, 1);
}

void cImageWidget::SetPixmap(QPixmap pixmap, eScaleMode mode)
{
    if (pixmap.isNull())
        return;
    mPixmap = std::move(pixmap);
    mScaleMode = mode;
    if (mode == SCALE_MODE_FIXED) {
        setMinimumSize(mPixmap.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    cDrawingUtility::Update(this);
}

void cImageWidget::SetImage(const QImage& image, eScaleMode mode)
{
    SetPixmap(QPixmap::fromImage(image), mode);
}

void cImageWidget::SetIcon(const QString& iconName, eScaleMode mode)
{
    mIconName = iconName;
    mIsIcon = true;
    SetPixmap(cGraphicsFactory::Instance()->GetIcon(size(), iconName), mode);
}

void cImageWidget::paintEvent(QPaintEvent*)
{
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleMode == SCALE_MODE_STRETCH)
        painter.drawPixmap(QRect(0, 0, width(), height()), mPixmap);
    else
        painter.drawPixmap(0, 0, mPixmap);
}

void cImageWidget::resizeEvent(QResizeEvent*)
{
    if (mIsIcon)
        SetPixmap(cGraphicsFactory::Instance()->GetIcon(size(), mIconName), SCALE_MODE_FIXED);
    cDrawingUtility::Update(this);
}

#include "moc_ImageWidget.cpp"
