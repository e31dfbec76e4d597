#include "QtGUIComponents/Widgets/LEDWidget.h"

#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

cLEDWidget::cLEDWidget(QWidget* parent) : cLEDWidgetBase(parent)
{
    connect(this, &cLEDWidget::RequestPixmapUpdate, this, &cLEDWidget::CreateLED);
    Q_EMIT RequestPixmapUpdate();
}

cLEDWidget::~cLEDWidget()
{
    Q_EMIT AboutToBeDeleted();
    delete mPixmaps;
}

void cLEDWidget::SetLED(UBYTE NewState)
{
    const UBYTE mask = mBitMask;
    const bool lit = mask != 0 ? (NewState & mask) == mask : UBYTEToBool(NewState);
    ShowState(lit != mInverted);
}

void cLEDWidget::SetLED(bool NewState)
{
    ShowState(NewState != mInverted);
}

void cLEDWidget::ShowState(bool lit)
{
    if (lit == mState)
        return;
    // Receivers connected directly read the previous state.
    Q_EMIT StateChanged();
    mState = lit;
    cDrawingUtility::Update(this);
}

void cLEDWidget::SetBitMask(UBYTE mask)
{
    mBitMask = mask;
    cDrawingUtility::Update(this);
}

void cLEDWidget::SetColour(QColor colour)
{
    mColour = colour;
    Q_EMIT RequestPixmapUpdate();
}

void cLEDWidget::SetLEDImages(sLEDImages* images, bool fixSize)
{
    mImages = images;
    if (fixSize && images != nullptr)
        MakeRigid(images->mOffImage.width(), images->mOffImage.height());
    Q_EMIT RequestPixmapUpdate();
}

void cLEDWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cLEDWidget::CreateLED()
{
    if (mImages != nullptr)
        CreateLEDFromImages();
    else
        CreateLEDFromColours();
    cDrawingUtility::Update(this);
}

void cLEDWidget::CreateLEDFromColours()
{
    const int w = width();
    const int h = height();
    QColor offColour = mColour.darker(200);
    offColour.setAlpha(mColour.alpha() / 2);
    QPixmap off(w, h);
    QPixmap on(w, h);
    off.fill(QColor(0, 0, 0, 0));
    on.fill(QColor(0, 0, 0, 0));
    const int d = std::min(w, h) - 2;
    const QRect circle(w / 2 - d / 2, h / 2 - d / 2, d, d);
    QRadialGradient gradient(3, h + 3, d);
    gradient.setColorAt(0, QColor(255, 255, 255, 200));
    gradient.setColorAt(1, QColor(255, 255, 255, 50));
    const std::pair<QPixmap*, QColor> lamps[] = {{&on, mColour}, {&off, offColour}};
    for (const auto& lamp : lamps)
    {
        QPainter painter(lamp.first);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(QColor(0, 0, 0, 255));
        painter.setBrush(QBrush(lamp.second, Qt::SolidPattern));
        painter.drawEllipse(circle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawEllipse(circle);
    }
    delete mPixmaps;
    mPixmaps = new std::pair<QPixmap, QPixmap>(off, on);
}

void cLEDWidget::CreateLEDFromImages()
{
    QPixmap off(size());
    QPixmap on(size());
    off.fill(QColor(0, 0, 0, 0));
    on.fill(QColor(0, 0, 0, 0));
    const QRect target(0, 0, width(), height());
    {
        QPainter painter(&off);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(target, mImages->mOffImage, mImages->mOffImage.rect());
    }
    {
        QPainter painter(&on);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(target, mImages->mOnImage, mImages->mOnImage.rect());
    }
    delete mPixmaps;
    mPixmaps = new std::pair<QPixmap, QPixmap>(off, on);
}

void cLEDWidget::paintEvent(QPaintEvent*)
{
    if (mPixmaps == nullptr)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const QPixmap& pixmap = mState ? mPixmaps->second : mPixmaps->first;
    painter.drawPixmap(rect(), pixmap, pixmap.rect());
}

#include "moc_LEDWidget.cpp"
