#include "QRVQtGUIComponents/SmallWidgets.h"

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const sListboxFontStyles* gListboxFontStyles = nullptr;

const char* const kSliderStyleSheet =
    "QSlider::groove:horizontal {background-color: rgb(110, 110, 110);height: 18px;border-radius: 9px; }"
    "QSlider::groove:horizontal:disabled {background-color: rgba(50, 50, 50, 150);height: 18px;border-radius: "
    "9px; }"
    "QSlider::handle:horizontal {background-color: rgb(236, 236, 236);width: 18px;border-width: 5px;border-color: "
    "rgb(30, 30, 30);border-radius: 9px; }"
    "QSlider::handle:horizontal:disabled {background-color: rgba(236, 236, 236, 100);width: 18px;border-radius: "
    "9px; }"
    "QSlider::sub-page {background-color: rgb(57, 101, 150);border-radius: 9px; }"
    "QSlider::sub-page:disabled {background-color: rgba(0, 0, 0, 0);border-radius: 9px; }";

} // namespace

cSwitchableColouredPanel::cSwitchableColouredPanel(QWidget* parent, QColor offColour, QColor onColour)
    : cSwitchControlWidget(parent)
    , mOffColour(offColour)
    , mOnColour(onColour)
    , mCurrentColour(offColour)
{
}

void cSwitchableColouredPanel::SetState(UBYTE state)
{
    if (state == mCurrentState)
        return;
    mCurrentState = state;
    mCurrentColour = state != 0 ? mOnColour : mOffColour;
    cDrawingUtility::Update(this);
}

void cSwitchableColouredPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), 6, 6);
    painter.setClipPath(panel);
    painter.fillPath(panel, QBrush(mCurrentColour, Qt::SolidPattern));
}

cQRVListboxWidget::cQRVListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cListboxWidget(flags, parent)
{
    if (gListboxFontStyles != nullptr) {
        SetFontStyles(gListboxFontStyles->Selected, gListboxFontStyles->Normal, gListboxFontStyles->Touched,
                      gListboxFontStyles->Inactive);
        return;
    }
    cFontManager* fonts = cFontManager::Instance();
    SetFontStyles(fonts->mBlack12, fonts->mWhite12, fonts->mBlack12, fonts->mGrey12);
}

void cQRVListboxWidget::SetTouchScreenFontStyles(const sListboxFontStyles* styles)
{
    gListboxFontStyles = styles;
}

void cQRVListboxWidget::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT MousePressed();
    cListboxWidget::mousePressEvent(event);
}

cQRVSlider::cQRVSlider(QWidget* parent)
    : QSlider(parent)
{
    setStyleSheet(QString::fromLatin1(kSliderStyleSheet));
}

void cQRVSlider::mousePressEvent(QMouseEvent* event)
{
    if (width() > 0)
        setValue(static_cast<int>(static_cast<float>(std::round(event->localPos().x())) /
                                  static_cast<float>(width()) * static_cast<float>(maximum())));
    event->accept();
    QSlider::mousePressEvent(event);
}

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
