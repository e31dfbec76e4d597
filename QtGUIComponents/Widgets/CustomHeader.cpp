#include "QtGUIComponents/Widgets/CustomHeader.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QMouseEvent>
#include <QPainter>

cCustomHeader::cCustomHeader(QPixmap markerPixmap, const sFontStyle& fontStyle, Qt::Orientation orientation,
                             QWidget* parent)
    : QHeaderView(orientation, parent)
    , mMarkerPixmap(markerPixmap)
    , mFontStyle(fontStyle)
{
    setSectionsClickable(true);
    connect(this, &QHeaderView::sectionCountChanged, this, &cCustomHeader::SectionCountChanged);
}

void cCustomHeader::SetFixedCellSize(QSize size)
{
    mCellSize = size;
    if (orientation() == Qt::Vertical) {
        setFixedWidth(size.width());
        setMinimumSectionSize(size.height());
        setMaximumSectionSize(size.height());
    } else {
        setFixedHeight(size.height());
        setMinimumSectionSize(size.width());
        setMaximumSectionSize(size.width());
    }
}

void cCustomHeader::SectionCountChanged(int, int)
{
    const int length = orientation() == Qt::Horizontal ? mCellSize.width() : mCellSize.height();
    for (int section = 0; section < count(); ++section)
        resizeSection(section, length);
}

void cCustomHeader::Update()
{
    cDrawingUtility::Update(viewport());
}

void cCustomHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    cDrawingUtility::SetHighQuality(*painter);
    QRect button = rect.adjusted(0, 0, -2, -2);
    if (orientation() == Qt::Horizontal)
        button.setLeft(button.left() + 2);
    else
        button.setTop(button.top() + 2);
    painter->drawPixmap(button.topLeft(),
                        cGraphicsFactory::Instance()->GetButtonPixmap(button.size(), QStringLiteral("TABLE_HEADER_BUTTON")));

    QStringList data;
    if (model() != nullptr)
        data = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toStringList();
    const QString text = data.value(0);
    const int marker = data.value(1).toInt();

    if (mFontStyle.mFont != nullptr)
        painter->setFont(mFontStyle.mFont->mFont);
    if (mFontStyle.mColour != nullptr)
        painter->setPen(*mFontStyle.mColour);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->drawText(button, Qt::AlignCenter, text);

    if (marker != 0 && !mMarkerPixmap.isNull()) {
        const double s = cScreenScaling::GetScalingFactor();
        const int width = int(mMarkerPixmap.width() * s);
        const int height = int(mMarkerPixmap.height() * s);
        const int x = int(rect.left() + 4 * s);
        const int y = int((rect.top() + rect.bottom()) / 2.0 - mMarkerPixmap.height() * s / 2);
        painter->drawPixmap(QRect(x, y, width, height), mMarkerPixmap);
    }
    painter->restore();
}

void cCustomHeader::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint position = event->localPos().toPoint();
    const int index = logicalIndexAt(orientation() == Qt::Horizontal ? position.x() : position.y());
    if (index >= 0)
        Q_EMIT HeaderClicked(index);
}

#include "moc_CustomHeader.cpp"
