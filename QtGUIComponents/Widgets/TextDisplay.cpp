#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/FontUtility.h"
#include "QtGUIComponents/Widgets/GuiThread.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>

namespace {
const int kLargeExtent = 2000;
const int kWidestWidget = 16777215;

QFont FontOf(const sFontStyle& style, const QWidget* widget)
{
    return style.mFont != nullptr ? style.mFont->mFont : widget->font();
}
} // namespace

cTextDisplay::cTextDisplay(QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
{
    Construct(QString(), cFontManager::Instance()->mBlack10);
}

cTextDisplay::cTextDisplay(QString text, const sFontStyle& fontStyle, QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
{
    Construct(std::move(text), fontStyle);
}

void cTextDisplay::Construct(QString text, const sFontStyle& fontStyle)
{
    mText = std::move(text);
    mFontStyle = fontStyle;
    mActiveColour = QColor(255, 165, 0, 255);
    mBackgroundColour = QColor(0, 0, 0, 0);
    mBorderColour = QColor(0, 0, 0, 0);
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
    connect(this, SIGNAL(UpdateVisuals()), this, SLOT(UpdatePixmap()), Qt::AutoConnection);
    connect(this, SIGNAL(CallSetVisible(bool)), this, SLOT(setVisible(bool)), Qt::QueuedConnection);
}

bool cTextDisplay::OnGuiThread(const char* operation) const
{
    if (IsGuiThread())
        return true;
    DebugErrTrace(TRACE_HERE, "%s of text display %s called off the GUI thread; queued", operation,
                  objectName().toLocal8Bit().constData());
    return false;
}

void cTextDisplay::InvalidateGeometry()
{
    mHintsValid = false;
    updateGeometry();
}

void cTextDisplay::SetText(QString Text)
{
    if (!IsGuiThread()) {
        QueueToGuiThread(this, [this, Text] { SetText(Text); });
        return;
    }
    mText = Text;
    InvalidateGeometry();
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::TextChanged(QString Text)
{
    SetText(Text);
}

void cTextDisplay::UpdateLabel()
{
    if (!OnGuiThread("UpdateLabel")) {
        QueueToGuiThread(this, [this] { UpdateLabel(); });
        return;
    }
    InvalidateGeometry();
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::SetFontStyle(const sFontStyle& fontStyle)
{
    if (!OnGuiThread("SetFontStyle")) {
        QueueToGuiThread(this, [this, fontStyle] { SetFontStyle(fontStyle); });
        return;
    }
    if (fontStyle == mFontStyle)
        return;
    const bool fontChanged = fontStyle.mFont != mFontStyle.mFont;
    mFontStyle = fontStyle;
    if (fontChanged)
        InvalidateGeometry();
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::SetAlignment(Qt::Alignment alignment)
{
    if (!OnGuiThread("SetAlignment")) {
        QueueToGuiThread(this, [this, alignment] { SetAlignment(alignment); });
        return;
    }
    const int bits = static_cast<int>(alignment) & kAlignmentBits;
    if (bits == (mAlignment & kAlignmentBits))
        return;
    mAlignment = (mAlignment & ~kAlignmentBits) | bits;
    InvalidateGeometry();
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::SetIndent(short indent)
{
    if (!OnGuiThread("SetIndent")) {
        QueueToGuiThread(this, [this, indent] { SetIndent(indent); });
        return;
    }
    mIndent = indent;
    InvalidateGeometry();
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::SetMargin(int margin)
{
    if (!OnGuiThread("SetMargin")) {
        QueueToGuiThread(this, [this, margin] { SetMargin(margin); });
        return;
    }
    if (margin == mMargin)
        return;
    mMargin = margin;
    InvalidateGeometry();
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::SetTextOrientation(Qt::Orientation orientation)
{
    if (!OnGuiThread("SetTextOrientation")) {
        QueueToGuiThread(this, [this, orientation] { SetTextOrientation(orientation); });
        return;
    }
    mOrientation = orientation;
    InvalidateGeometry();
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::SetTextWrapMode(Qt::TextFlag wrapFlags)
{
    if (!OnGuiThread("SetTextWrapMode")) {
        QueueToGuiThread(this, [this, wrapFlags] { SetTextWrapMode(wrapFlags); });
        return;
    }
    mWrapFlags = wrapFlags;
}

void cTextDisplay::SetElideMode(Qt::TextElideMode mode)
{
    if (!OnGuiThread("SetElideMode")) {
        QueueToGuiThread(this, [this, mode] { SetElideMode(mode); });
        return;
    }
    if (mode == mElideMode)
        return;
    mElideMode = mode;
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

QString cTextDisplay::ShownText() const
{
    if (mElideMode == Qt::ElideNone)
        return mText;
    const QRect rect = DocumentRect();
    const int room = mOrientation == Qt::Vertical ? rect.height() : rect.width();
    return QFontMetrics(FontOf(mFontStyle, this), this).elidedText(mText, mElideMode, std::max(room, 0));
}

void cTextDisplay::OccupyMinimumHeight(bool occupy)
{
    if (!OnGuiThread("OccupyMinimumHeight")) {
        QueueToGuiThread(this, [this, occupy] { OccupyMinimumHeight(occupy); });
        return;
    }
    mOccupyMinimumHeight = occupy;
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::SetActive(bool Active)
{
    if (!IsGuiThread()) {
        QueueToGuiThread(this, [this, Active] { SetActive(Active); });
        return;
    }
    if (Active == mActive)
        return;
    mActive = Active;
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::SetActiveColour(QColor colour)
{
    if (!OnGuiThread("SetActiveColour")) {
        QueueToGuiThread(this, [this, colour] { SetActiveColour(colour); });
        return;
    }
    if (colour == mActiveColour)
        return;
    mActiveColour = colour;
    if (mActive)
        Q_EMIT UpdateVisuals();
}

void cTextDisplay::SetBackground(QColor colour)
{
    if (!OnGuiThread("SetBackground")) {
        QueueToGuiThread(this, [this, colour] { SetBackground(colour); });
        return;
    }
    mBackgroundColour = colour;
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::SetBorderColour(QColor colour)
{
    if (!OnGuiThread("SetBorderColour")) {
        QueueToGuiThread(this, [this, colour] { SetBorderColour(colour); });
        return;
    }
    mBorderColour = colour;
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::SetBorderWidth(int width)
{
    if (!OnGuiThread("SetBorderWidth")) {
        QueueToGuiThread(this, [this, width] { SetBorderWidth(width); });
        return;
    }
    if (width == mBorderWidth)
        return;
    mBorderWidth = width;
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::SetCornerRadius(int radius)
{
    if (!OnGuiThread("SetCornerRadius")) {
        QueueToGuiThread(this, [this, radius] { SetCornerRadius(radius); });
        return;
    }
    mCornerRadius = radius;
    Q_EMIT UpdateVisuals();
}

void cTextDisplay::ThreadSafeSetVisible(bool Visible)
{
    Q_EMIT CallSetVisible(Visible);
}

void cTextDisplay::UpdatePixmap()
{
    mPixmapDirty = true;
    if (width() != 0 && height() != 0)
        cDrawingUtility::Update(this);
}

QSize cTextDisplay::contentSize() const
{
    const QFontMetrics metrics(FontOf(mFontStyle, this), this);
    return QSize(metrics.horizontalAdvance(mText), metrics.height());
}

int cTextDisplay::GetAscent() const
{
    if (mFontStyle.mFont == nullptr)
        return QFontMetrics(font()).ascent();
    return mFontStyle.mFont->Ascent();
}

QPixmap cTextDisplay::CreatePixmap()
{
    if (width() == 0 || height() == 0)
        return QPixmap();
    QPixmap pixmap(size());
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);

    QPainterPath border;
    border.addRoundedRect(QRectF(0, 0, width(), height()), mCornerRadius, mCornerRadius);
    painter.fillPath(border, QBrush(mBorderColour, Qt::SolidPattern));
    const int b = mBorderWidth;
    QPainterPath inside;
    inside.addRoundedRect(QRectF(b, b, width() - 2 * b, height() - 2 * b), mCornerRadius - b, mCornerRadius - b);
    painter.fillPath(inside, QBrush(mBackgroundColour, Qt::SolidPattern));

    if (mText.isEmpty())
        return pixmap;
    QFont font = FontOf(mFontStyle, this);
    painter.setPen(mActive ? mActiveColour : *mFontStyle.mColour);

    if (mOccupyMinimumHeight) {
        const unsigned char pointSize = static_cast<unsigned char>(font.pointSize());
        const int displacement = cFontUtility::ArialQStringVerticalDisplacement(mText, pointSize);
        painter.setFont(font);
        painter.drawText(QRect(QPoint(0, -(displacement + 3)), QPoint(width() - 1, height() - 1)),
                         mWrapFlags | Qt::AlignHCenter, mText);
        return pixmap;
    }

    QRect rect = DocumentRect();
    if (mOrientation == Qt::Vertical) {
        painter.translate(width(), 0);
        painter.rotate(90);
        rect = QRect(0, 0, rect.height(), rect.width());
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    }
    painter.setFont(font);
    // An elided text is one line: wrapping it would undo the eliding.
    const int lines = mElideMode == Qt::ElideNone ? mWrapFlags : int(Qt::TextSingleLine);
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::Alignment(mAlignment & kAlignmentBits)))
                    | (mAlignment & ~kAlignmentBits) | lines;
    painter.drawText(rect, flags, ShownText());
    return pixmap;
}

QRect cTextDisplay::DocumentRect() const
{
    QRect rect = contentsRect().adjusted(mMargin, mMargin, -mMargin, -mMargin);
    if (mIndent > 0) {
        const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), Qt::Alignment(Alignment()));
        if (alignment & Qt::AlignLeft)
            rect.setLeft(rect.left() + mIndent);
        if (alignment & Qt::AlignRight)
            rect.setRight(rect.right() - mIndent);
        if (alignment & Qt::AlignTop)
            rect.setTop(rect.top() + mIndent);
        if (alignment & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - mIndent);
    }
    return rect;
}

void cTextDisplay::paintEvent(QPaintEvent*)
{
    if (mPixmapDirty) {
        mPixmapDirty = false;
        mPixmap = CreatePixmap();
    }
    if (mPixmap.isNull() || mOpacity <= 0.0)
        return;
    QPainter painter(this);
    painter.setOpacity(mOpacity);
    painter.drawPixmap(0, 0, mPixmap.width(), mPixmap.height(), mPixmap);
}

void cTextDisplay::SetOpacity(qreal opacity)
{
    opacity = qBound<qreal>(0.0, opacity, 1.0);
    if (opacity == mOpacity)
        return;
    mOpacity = opacity;
    update();
}

void cTextDisplay::hideEvent(QHideEvent* event)
{
    cSquishableWidget::hideEvent(event);
    // Hidden with its form, the display lets its picture go: a box and a line of text, drawn
    // again at its next paint as it was.
    mPixmap = QPixmap();
    mPixmapDirty = true;
}

void cTextDisplay::resizeEvent(QResizeEvent*)
{
    mPixmapDirty = true;
    if (width() != 0 && height() != 0)
        cDrawingUtility::Update(this);
}

QSize cTextDisplay::SizeForWidth(int w) const
{
    if (minimumWidth() > 0)
        w = std::max(w, minimumWidth());
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), Qt::Alignment(Alignment()));
    int hextra = 2 * mMargin;
    int vextra = 2 * mMargin;
    if (mIndent > 0) {
        if (alignment & (Qt::AlignLeft | Qt::AlignRight))
            hextra += mIndent;
        if (alignment & (Qt::AlignTop | Qt::AlignBottom))
            vextra += mIndent;
    }
    const QMargins margins = contentsMargins();
    const int available = (w < 0 ? kLargeExtent : w) - margins.left() - margins.right() - hextra;
    const QFontMetrics metrics(FontOf(mFontStyle, this), this);
    const int flags = (static_cast<int>(alignment) | (mAlignment & ~kAlignmentBits)) & ~(Qt::AlignHCenter | Qt::AlignVCenter);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, available, kLargeExtent), flags, mText);
    const QSize result(bounds.width() + hextra + margins.left() + margins.right(),
                       bounds.height() + vextra + margins.top() + margins.bottom());
    return result.expandedTo(minimumSize());
}

QSize cTextDisplay::minimumSizeHint() const
{
    if (mHintsValid && sizePolicy() == mSizePolicyAtCaching)
        return mMinimumSizeHint;
    ensurePolished();
    mHintsValid = true;
    mSizeHint = SizeForWidth(-1);
    mMinimumSizeHint = QSize(SizeForWidth(0).width(), std::min(SizeForWidth(kWidestWidget).height(), mSizeHint.height()));
    mSizePolicyAtCaching = sizePolicy();
    return mMinimumSizeHint;
}

QSize cTextDisplay::sizeHint() const
{
    if (!mHintsValid)
        minimumSizeHint();
    return mSizeHint;
}

int cTextDisplay::heightForWidth(int width) const
{
    return SizeForWidth(width).height();
}

#include "moc_TextDisplay.cpp"
