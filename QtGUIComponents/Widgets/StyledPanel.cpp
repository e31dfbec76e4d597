#include "QtGUIComponents/Widgets/StyledPanel.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QPainter>

cStyledPanel::cStyledPanel(QWidget* parent) : cSquishableWidget(false, false, false, parent)
{
    mTitleFontStyle = cFontManager::Instance()->mGrey12;
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    cUIUtility::SetTransparent(this);
    SetStyle("DEFAULT", false);
}

void cStyledPanel::Changed(bool repaint)
{
    mPixmapDirty = true;
    if (repaint)
        cDrawingUtility::Update(this);
}

void cStyledPanel::SetStyle(QString style, bool repaint)
{
    mStyle = style;
    mBaseStyle = style;
    if (style.contains("TITLE")) {
        mHasTitle = true;
        if (style.contains("SIDE"))
            mSideTitle = true;
    }
    Changed(repaint);
}

void cStyledPanel::SetTitle(QString title, UBYTE titleHeight, Qt::Orientation orientation,
                            QFlags<Qt::AlignmentFlag> alignment)
{
    mHasTitle = true;
    mTitle = title;
    mTitleHeight = titleHeight;
    mTitleOrientation = orientation;
    mTitleAlignment = alignment;
    Changed(true);
    if (title.isEmpty())
        return;
    ClearObjectNameIllegalChars(title);
    setObjectName(title);
    Squishable = true;
    SquishNominalParent = true;
}

void cStyledPanel::SetTitleMargin(unsigned char margin)
{
    mTitleMargin = margin;
    Changed(true);
}

void cStyledPanel::SetTitleYOffset(unsigned char offset)
{
    mTitleYOffset = offset;
    Changed(true);
}

void cStyledPanel::UpdateTitle()
{
    Changed(true);
}

void cStyledPanel::SetFont(const sFontStyle& fontStyle, bool repaint)
{
    mTitleFontStyle = fontStyle;
    Changed(repaint);
}

void cStyledPanel::SetBackground(QColor colour)
{
    mBackgroundColour = colour;
    mBackgroundPattern.clear();
    mStyle = ConstructCustomPanelStyle();
    Changed(true);
}

void cStyledPanel::SetForeground(QColor colour)
{
    mForegroundColour = colour;
    mStyle = ConstructCustomPanelStyle();
    Changed(true);
}

void cStyledPanel::SetBackground(QString pattern)
{
    mBackgroundPattern = pattern;
    mBackgroundColour = QColor();
    mStyle = ConstructCustomPanelStyle();
    Changed(true);
}

void cStyledPanel::SetOpaque()
{
    setStyleSheet("background-color: rgb(50, 250, 50);");
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void cStyledPanel::ExternalCloseRequest(QPoint Point)
{
    Q_EMIT ExternalCloseWasRequest(Point);
}

QString cStyledPanel::ConstructCustomPanelStyle() const
{
    auto name = [](const QColor& colour) { return colour.isValid() ? colour.name(QColor::HexArgb) : QString(); };
    const QString background = name(mBackgroundColour);
    const QString foreground = name(mForegroundColour);
    QString custom;
    if (!background.isEmpty())
        custom += "-BGCOLOUR:" + background + "-";
    if (!foreground.isEmpty())
        custom += "-FGCOLOUR:" + foreground + "-";
    if (!mBackgroundPattern.isEmpty())
        custom += "-BGPATTERN:" + mBackgroundPattern + "-";
    if (custom.isEmpty())
        return mBaseStyle;
    return mBaseStyle + "|" + custom + "|";
}

void cStyledPanel::RebuildPixmap()
{
    mPixmapDirty = false;
    // The factory's own panel, shared by every panel of the style and size; the title is drawn
    // over it at each paint rather than into a copy, which held a panel's worth of pixels for
    // every titled panel of every form once made.
    mPanelPixmap = cGraphicsFactory::Instance()->GetPanel(QSize(width(), height()), mStyle);
}

void cStyledPanel::DrawTitle(QPainter& painter) const
{
    if (mTitleFontStyle.mColour != nullptr)
        painter.setPen(*mTitleFontStyle.mColour);
    if (mTitleFontStyle.mFont != nullptr)
        painter.setFont(mTitleFontStyle.mFont->mFont);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QRect textRect;
    if (mSideTitle) {
        painter.translate(0, mPanelPixmap.height());
        painter.rotate(-90);
        textRect = QRect(0, 0, mPanelPixmap.height(), mTitleHeight);
    } else {
        textRect = QRect(mTitleMargin, mTitleYOffset, width() - 2 * mTitleMargin, mTitleHeight);
    }
    painter.drawText(textRect, static_cast<int>(mTitleAlignment | Qt::AlignVCenter), mTitle);
}

void cStyledPanel::paintEvent(QPaintEvent*)
{
    if (mPixmapDirty)
        RebuildPixmap();
    if (mPanelPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, width(), height(), mPanelPixmap);
    if (!mHasTitle)
        return;
    // Drawn at the panel's size, stretched with it as the panel's picture is.
    painter.scale(double(width()) / mPanelPixmap.width(), double(height()) / mPanelPixmap.height());
    DrawTitle(painter);
}

void cStyledPanel::hideEvent(QHideEvent*)
{
    // Hidden with its form, the panel lets the factory's picture go: once nobody else holds it,
    // the factory's next sweep frees it (at the latest once the editor rests), and a panel
    // shown again before then finds it cached.
    mPanelPixmap = QPixmap();
    mPixmapDirty = true;
    cGraphicsFactory::SweepWhenIdle();
}

void cStyledPanel::resizeEvent(QResizeEvent*)
{
    Changed(true);
}

#include "moc_StyledPanel.cpp"
