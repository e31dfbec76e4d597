#include "QtGUIComponents/Widgets/PageControl.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QMouseEvent>
#include <QPainter>

cPageControl::cPageControl(QWidget* parent)
    : QWidget(parent)
{
    mBackgroundPixmap = cGraphicsFactory::Instance()->GetPageControlBackground(size(), QStringLiteral("PAGE_CONTROL"));
    FetchPips();
}

void cPageControl::FetchPips()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mActivePipPixmap = factory->GetPageControlPip(mPipSize, QStringLiteral("PAGE_CONTROL_PIP_ON"));
    mInactivePipPixmap = factory->GetPageControlPip(mPipSize, QStringLiteral("PAGE_CONTROL_PIP_OFF"));
}

void cPageControl::Init(unsigned char pages, unsigned char activePage, bool wrap)
{
    mNumberOfPages = pages;
    mActivePage = activePage;
    mWrap = wrap;
    cDrawingUtility::Update(this);
}

void cPageControl::SetPipSize(QSize size)
{
    if (size == mPipSize)
        return;
    mPipSize = size;
    if (!mCustomPips)
        FetchPips();
    cDrawingUtility::Update(this);
}

void cPageControl::SetPipSpace(unsigned char space)
{
    if (space == mPipSpace)
        return;
    mPipSpace = space;
    cDrawingUtility::Update(this);
}

void cPageControl::SetPipImages(QImage inactive, QImage active, QSize size)
{
    SetPixmap(QPixmap::fromImage(inactive), QPixmap::fromImage(active), size);
}

void cPageControl::SetPixmap(QPixmap inactive, QPixmap active, QSize size)
{
    if (inactive.isNull() || active.isNull())
        return;
    mCustomPips = true;
    mInactivePipPixmap = inactive;
    mActivePipPixmap = active;
    mPipSize = size;
    cDrawingUtility::Update(this);
}

void cPageControl::SetActivePage(unsigned char ActivePage)
{
    if (ActivePage == mActivePage)
        return;
    mActivePage = ActivePage;
    cDrawingUtility::Update(this);
}

void cPageControl::NextPage()
{
    if (mNumberOfPages < 2)
        return;
    if (mActivePage + 1 < mNumberOfPages)
        SetActivePage(static_cast<unsigned char>(mActivePage + 1));
    else if (mWrap)
        SetActivePage(0);
}

void cPageControl::PreviousPage()
{
    if (mNumberOfPages < 2)
        return;
    if (mActivePage != 0)
        SetActivePage(static_cast<unsigned char>(mActivePage - 1));
    else if (mWrap)
        SetActivePage(static_cast<unsigned char>(mNumberOfPages - 1));
}

QRect cPageControl::GetPipRect(int page) const
{
    // In int: a control wider than 255 pixels still centres its pips.
    const int pages = mNumberOfPages;
    const int top = (height() - mPipSize.height()) / 2;
    const int left = (width() - pages * mPipSize.width() - (pages - 1) * mPipSpace) / 2;
    return QRect(left + page * (mPipSize.width() + mPipSpace), top, mPipSize.width(), mPipSize.height());
}

void cPageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackgroundPixmap);
    for (int page = 0; page < mNumberOfPages; ++page)
        painter.drawPixmap(GetPipRect(page), page == mActivePage ? mActivePipPixmap : mInactivePipPixmap);
}

void cPageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mBackgroundPixmap = cGraphicsFactory::Instance()->GetPageControlBackground(size(), QStringLiteral("PAGE_CONTROL"));
}

void cPageControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT Pressed(event->localPos().toPoint());
}

#include "moc_PageControl.cpp"
