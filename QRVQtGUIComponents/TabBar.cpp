#include "QRVQtGUIComponents/TabBar.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

} // namespace

sTabWidgetStyle::sTabWidgetStyle(QString name, QString firstTabKey, QString lastTabKey, sFontStyle inactiveFont,
                                 sFontStyle activeFont, sFontStyle highlightFont, UWORD tabLength, UWORD tabSpacing,
                                 UWORD barMargin, int freeSize, int orientation, QString paneKey, UBYTE paneMargin)
    : Name(name)
    , FirstTabKey(firstTabKey)
    , LastTabKey(lastTabKey)
    , InactiveFont(inactiveFont)
    , ActiveFont(activeFont)
    , HighlightFont(highlightFont)
    , TabLength(static_cast<UWORD>(tabLength * Scale()))
    , TabSpacing(static_cast<UWORD>(tabSpacing * Scale()))
    , BarMargin(static_cast<UWORD>(barMargin * Scale()))
    , FreeSize(freeSize)
    , Orientation(orientation)
    , PaneKey(paneKey)
    , PaneMargin(static_cast<UBYTE>(paneMargin * Scale()))
{
}

cStyledTab::cStyledTab(cTab* tab, const sTabWidgetStyle* style, QWidget* bar)
    : cSingleTouchWidget(bar)
    , mTab(tab)
    , mStyle(style)
{
    setObjectName(tab->objectName() + QStringLiteral(" Styled"));
    if (style->TabLength == 0)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    else if (style->IsHorizontal())
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::MinimumExpanding);
    else
        setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    connect(tab, &cTab::LabelChanged, this, [this] { update(); });
    connect(tab, &cTab::IconChanged, this, [this] { update(); });
    connect(tab, &cTab::IsVisibleChanged, this, &QWidget::setVisible);
}

void cStyledTab::SetActive(bool active)
{
    mActive = active;
    cDrawingUtility::Update(this);
}

void cStyledTab::Highlight(bool highlight)
{
    mHighlighted = highlight;
    cDrawingUtility::Update(this);
}

void cStyledTab::MarkStale()
{
    mPicturesStale = true;
    cDrawingUtility::Update(this);
}

void cStyledTab::SetIsFirst(bool first)
{
    mFirst = first;
    MarkStale();
}

void cStyledTab::SetIsLast(bool last)
{
    mLast = last;
    MarkStale();
}

void cStyledTab::resizeEvent(QResizeEvent* event)
{
    cSingleTouchWidget::resizeEvent(event);
    MarkStale();
}

QSize cStyledTab::minimumSizeHint() const
{
    if (!mTab.isNull() && !mTab->GetIcon().isNull())
        return mTab->GetIcon().size();
    const QString label = mTab.isNull() ? QString() : mTab->GetLabel();
    const QFontMetrics metrics(mStyle->InactiveFont.mFont != nullptr ? mStyle->InactiveFont.mFont->mFont : font());
    // A label of several lines ("Cue List\nEditor") needs the room of each: measured as one line,
    // the tab was one line high and its label cut.
    const QStringList lines = label.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return QSize(widest + static_cast<int>(2 * 13 * Scale()),
                 metrics.height() * lines.size() + static_cast<int>(2 * 5 * Scale()));
}

QSize cStyledTab::sizeHint() const
{
    const QSize minimum = minimumSizeHint();
    return mStyle->IsHorizontal() ? QSize(mStyle->TabLength, minimum.height())
                                  : QSize(minimum.width(), mStyle->TabLength);
}

void cStyledTab::FontSizeAdjusterChanged()
{
    if (!mTab.isNull() && !mTab->GetIcon().isNull())
        return;
    updateGeometry();
    cDrawingUtility::Update(this);
}

void cStyledTab::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !mActive)
        Q_EMIT TabSelected(this);
}

void cStyledTab::BeginGesture(QPoint)
{
    if (!mActive)
        Q_EMIT TabSelected(this);
}

QString cStyledTab::PositionKey() const
{
    if (mFirst && mLast)
        return QStringLiteral("SINGLE_TAB");
    if (mFirst)
        return mStyle->FirstTabKey;
    if (mLast)
        return mStyle->LastTabKey;
    return QStringLiteral("NORMAL_TAB");
}

QSize cStyledTab::PictureSize() const
{
    return mStyle->IsTurned() ? size().transposed() : size();
}

void cStyledTab::UpdatePixmaps()
{
    mPicturesStale = false;
    ++mPictureUpdates;
    const QString style = mStyle->Name + QLatin1Char(' ') + PositionKey();
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mInactivePicture = factory->GetTabBackground(PictureSize(), style + QStringLiteral(" INACTIVE"));
    mActivePicture = factory->GetTabBackground(PictureSize(), style + QStringLiteral(" ACTIVE"));
}

void cStyledTab::paintEvent(QPaintEvent*)
{
    if (mPicturesStale)
        UpdatePixmaps();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    QRect area = rect();
    if (mStyle->IsTurned()) {
        painter.translate(0, height());
        painter.rotate(-90);
        area = QRect(0, 0, height(), width());
    }
    painter.drawPixmap(area, mActive ? mActivePicture : mInactivePicture);
    if (mTab.isNull())
        return;
    if (mTab->GetIcon().isNull()) {
        UpdateTextPicture(area.size());
        painter.drawPixmap(area.topLeft(), mTextPicture);
    } else {
        const QPixmap icon = mTab->GetIcon();
        painter.drawPixmap(area.width() / 2 - icon.width() / 2, area.height() / 2 - icon.height() / 2, icon);
    }
}

// The label is laid out only when what it shows changes: a repaint then draws two pictures and
// lays out no text, so a tab change repaints the bar without making anything.
void cStyledTab::UpdateTextPicture(QSize size)
{
    const sFontStyle& style = mHighlighted ? mStyle->HighlightFont
                              : mActive    ? mStyle->ActiveFont
                                           : mStyle->InactiveFont;
    const bool underlined = mTab->IsUnderlined();
    const QString& label = mTab->GetLabel();
    if (!mTextPicture.isNull() && mTextSize == size && mTextStyle == &style && mTextUnderlined == underlined &&
        mTextLabel == label)
        return;
    mTextSize = size;
    mTextStyle = &style;
    mTextUnderlined = underlined;
    mTextLabel = label;
    const qreal ratio = devicePixelRatioF();
    mTextPicture = QPixmap(size * ratio);
    mTextPicture.setDevicePixelRatio(ratio);
    mTextPicture.fill(Qt::transparent);
    QPainter painter(&mTextPicture);
    cDrawingUtility::SetHighQuality(painter);
    QFont font = style.mFont != nullptr ? style.mFont->mFont : this->font();
    font.setUnderline(underlined);
    const QRect area(QPoint(0, 0), size);
    FitLabelFont(font, area, label);
    painter.setFont(font);
    if (style.mColour != nullptr)
        painter.setPen(*style.mColour);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, label);
}

// A label that wraps to more lines than the tab is deep ("Show Manager" on a fixed-width sub tab)
// had its last line cut: it is drawn smaller until every line fits, and a smaller label that then
// fits one line takes one.
void cStyledTab::FitLabelFont(QFont& font, const QRect& area, const QString& label)
{
    constexpr qreal kSmallestPoints = 6.0;
    constexpr int kSmallestPixels = 8;
    const auto fits = [&] {
        const QRect needed = QFontMetrics(font).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, label);
        return needed.height() <= area.height() && needed.width() <= area.width();
    };
    while (!fits()) {
        if (font.pixelSize() > 0) {
            if (font.pixelSize() <= kSmallestPixels)
                return;
            font.setPixelSize(font.pixelSize() - 1);
        } else {
            if (font.pointSizeF() <= kSmallestPoints)
                return;
            font.setPointSizeF(font.pointSizeF() - 0.5);
        }
    }
}

cTabBar::cTabBar(QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
{
    setObjectName(QStringLiteral("TabBar"));
}

cTabBar::~cTabBar()
{
    mShownTabs.clear();
    qDeleteAll(mAllDrawnTabs);
    delete mBackground;
}

void cTabBar::SetStyle(const sTabWidgetStyle* style)
{
    mStyle = style;
    delete mLayout;
    const int m = style->BarMargin;
    const int ten = static_cast<int>(10 * Scale());
    if (style->IsHorizontal()) {
        mLayout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        mLayout->setContentsMargins(ten, m, ten, m);
    } else {
        mLayout = new QBoxLayout(QBoxLayout::TopToBottom, this);
        mLayout->setContentsMargins(m, ten, m, static_cast<int>(3 * Scale()));
    }
    mLayout->setSpacing(style->TabSpacing);
}

void cTabBar::SetTabController(cTabControllerAbstractQWidget* controller)
{
    mController = controller;
    if (controller != nullptr)
        connect(this, &cTabBar::TabSelected, controller,
                qOverload<UBYTE>(&cTabControllerAbstractQWidget::RequestTabChangeSlot), Qt::UniqueConnection);
}

void cTabBar::ShowTabGroup(cTabGroup* group)
{
    if (mLayout == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cannot ShowTabGroup() before SetStyle()");
        return;
    }
    if (group != nullptr)
        ShowTabs(group->GetTabs());
}

void cTabBar::ShowTabList(QList<cTab*> tabs)
{
    if (mLayout == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cannot ShowTabList() before SetStyle()");
        return;
    }
    if (mController != nullptr) {
        DebugErrTrace(TRACE_HERE, "Cannot ShowTabList() where a TabController has been defined - use "
                                  "ShowTabGroup() instead.");
        return;
    }
    ShowTabs(tabs);
}

cStyledTab* cTabBar::DrawnTab(cTab* tab)
{
    if (cStyledTab* existing = GetStyledTab(tab))
        return existing;
    cStyledTab* styled = new cStyledTab(tab, mStyle, this);
    mAllDrawnTabs.append(styled);
    connect(tab, &cTab::IsVisibleChanged, this, &cTabBar::UpdateFixedDimension);
    connect(tab, &cTab::IsVisibleChanged, this, &cTabBar::UpdateTabPositions);
    connect(styled, &cStyledTab::TabSelected, this, &cTabBar::PrivateTabSelected, Qt::DirectConnection);
    return styled;
}

void cTabBar::Place(int index, cStyledTab* styled)
{
    mLayout->insertWidget(index, styled);
    styled->setVisible(styled->GetTab() != nullptr && styled->GetTab()->IsVisible());
    styled->SetMousePressRedirect(mMousePressRedirect);
    mShownTabs.insert(index, styled);
}

void cTabBar::ShowTabs(const QList<cTab*>& tabs)
{
    ClearTabs();
    for (int index = 0; index < tabs.size(); ++index)
        Place(index, DrawnTab(tabs[index]));
    UpdateTabPositions();
    UpdateFixedDimension();
}

void cTabBar::ClearTabs()
{
    for (cStyledTab* styled : mShownTabs) {
        if (mLayout != nullptr)
            mLayout->removeWidget(styled);
        styled->hide();
    }
    mShownTabs.clear();
    if (mActive != nullptr)
        mActive->SetActive(false);
    if (mFirstVisible != nullptr)
        mFirstVisible->SetIsFirst(false);
    if (mLastVisible != nullptr)
        mLastVisible->SetIsLast(false);
    mActive = mFirstVisible = mLastVisible = nullptr;
}

void cTabBar::AddTab(cTab* tab)
{
    InsertTab(static_cast<unsigned char>(qMin(mShownTabs.size(), 255)), tab);
}

void cTabBar::InsertTab(unsigned char index, cTab* tab)
{
    if (mLayout == nullptr || tab == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cannot ShowTabList() before SetStyle()");
        return;
    }
    cStyledTab* styled = DrawnTab(tab);
    if (mShownTabs.contains(styled))
        return;
    Place(qMin<int>(index, mShownTabs.size()), styled);
    if (tab->IsVisible()) {
        UpdateTabPositions();
        UpdateFixedDimension();
    }
}

void cTabBar::SetActiveTabIndex(unsigned char index)
{
    if (mActive != nullptr)
        mActive->SetActive(false);
    if (index < mShownTabs.size()) {
        mActive = mShownTabs[index];
        mActive->SetActive(true);
    }
}

void cTabBar::SetActiveTab(const cTab* tab)
{
    for (int index = 0; index < mShownTabs.size(); ++index)
        if (mShownTabs[index]->GetTab() == tab) {
            SetActiveTabIndex(static_cast<unsigned char>(index));
            return;
        }
}

cTab* cTabBar::GetActiveTab() const
{
    return mActive != nullptr ? mActive->GetTab() : nullptr;
}

void cTabBar::HighlightTab(unsigned char index, bool highlight)
{
    if (index >= mShownTabs.size())
        return;
    mShownTabs[index]->Highlight(highlight);
}

cStyledTab* cTabBar::GetStyledTab(cTab* tab) const
{
    for (cStyledTab* styled : mAllDrawnTabs)
        if (styled->GetTab() == tab)
            return styled;
    return nullptr;
}

int cTabBar::GetNumberOfVisibleTabs() const
{
    int count = 0;
    for (cStyledTab* styled : mShownTabs)
        if (styled->GetTab() != nullptr && styled->GetTab()->IsVisible())
            ++count;
    return count;
}

void cTabBar::SetMousePressRedirect(bool redirect)
{
    mMousePressRedirect = redirect;
    for (cStyledTab* styled : mShownTabs)
        styled->SetMousePressRedirect(redirect);
}

void cTabBar::PrivateTabSelected(cStyledTab* Tab)
{
    const int index = mShownTabs.indexOf(Tab);
    if (index >= 0)
        Q_EMIT TabSelected(static_cast<UBYTE>(index));
}

void cTabBar::UpdateTabPositions()
{
    cStyledTab* first = nullptr;
    cStyledTab* last = nullptr;
    for (cStyledTab* styled : mShownTabs) {
        if (styled->GetTab() == nullptr || !styled->GetTab()->IsVisible())
            continue;
        if (first == nullptr)
            first = styled;
        last = styled;
    }
    if (first == nullptr) {
        DebugErrTrace(TRACE_HERE, "No visible tabs to show!");
        return;
    }
    if (first != mFirstVisible) {
        if (mFirstVisible != nullptr)
            mFirstVisible->SetIsFirst(false);
        first->SetIsFirst(true);
        mFirstVisible = first;
    }
    if (last != mLastVisible) {
        if (mLastVisible != nullptr)
            mLastVisible->SetIsLast(false);
        last->SetIsLast(true);
        mLastVisible = last;
    }
}

void cTabBar::SetFixedLength(QWidget* widget, int length) const
{
    if (mStyle->IsHorizontal())
        widget->setFixedWidth(length);
    else
        widget->setFixedHeight(length);
}

void cTabBar::UpdateFixedDimension()
{
    if (mStyle == nullptr || mStyle->FreeSize != 0 || mStyle->TabLength == 0)
        return;
    const int count = GetNumberOfVisibleTabs();
    // With nothing visible there is no sound length: the bar keeps the one it has.
    if (count == 0)
        return;
    const UWORD tabs = static_cast<UWORD>(mStyle->TabLength * count + mStyle->TabSpacing * (count - 1));
    const UWORD natural = static_cast<UWORD>(static_cast<int>(13 * Scale() + tabs));
    if (mMaximumLength != 0 && mMaximumLength < natural) {
        const int tabLength = static_cast<UWORD>(mMaximumLength - (count - 1) * mStyle->TabSpacing) / count;
        for (cStyledTab* styled : mShownTabs)
            SetFixedLength(styled, tabLength);
        SetFixedLength(this, mMaximumLength);
    } else {
        SetFixedLength(this, natural);
    }
}

void cTabBar::resizeEvent(QResizeEvent* event)
{
    cSquishableWidget::resizeEvent(event);
    delete mBackground;
    mBackground = new QPixmap(cGraphicsFactory::Instance()->GetTabBar(size(), QStringLiteral("TOP_RIGHT")));
}

void cTabBar::paintEvent(QPaintEvent*)
{
    if (mBackground == nullptr || mBackground->isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), *mBackground);
}

#include "moc_TabBar.cpp"
