#include "QRVQtGUIComponents/ToolbarWidget.h"

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFontMetrics>
#include <QPainter>

cToolbarWidget::cToolbarWidget(QWidget* parent)
    : QWidget(parent)
{
    cUIUtility::SetTransparent(this);
}

void cToolbarWidget::SetTitle(QString title)
{
    mTitle = title;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::SetSubTitle(QString subTitle)
{
    mSubTitle = subTitle;
    cDrawingUtility::Update(this);
}

QString cToolbarWidget::SubTitleText() const
{
    return mSubTitle.isEmpty() ? QString() : QStringLiteral("» ") + mSubTitle;
}

void cToolbarWidget::SetForegroundColour(QColor colour)
{
    mForegroundColour = colour;
    RequestPixmapUpdate();
}

void cToolbarWidget::RequestPixmapUpdate()
{
    mPicturesStale = true;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RequestPixmapUpdate();
}

void cToolbarWidget::FontSizeAdjusterChanged()
{
    cDrawingUtility::Update(this);
}

void cToolbarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mPicturesStale) {
        mPicturesStale = false;
        CreatePixmaps();
    }
    const QPixmap background = GetBackgroundPixmap();
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);
    cFontManager* fonts = cFontManager::Instance();
    const QFont titleFont = fonts->mArial20.mFont;
    painter.setFont(titleFont);
    painter.setPen(mForegroundColour);
    painter.drawText(rect(), Qt::AlignCenter, mTitle);
    if (mSubTitle.isEmpty())
        return;
    const QFontMetrics titleMetrics(titleFont);
    const int x = static_cast<int>(titleMetrics.horizontalAdvance(mTitle) * 1.35 + 8 + 3);
    const UWORD y = static_cast<UWORD>(static_cast<int>(titleMetrics.ascent() / 2.0 + height() / 2.0));
    painter.setFont(fonts->mArial12.mFont);
    painter.drawText(QPoint(x, y), SubTitleText());
}

#include "moc_ToolbarWidget.cpp"
