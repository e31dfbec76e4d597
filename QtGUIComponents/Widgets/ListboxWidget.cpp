#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

const int kScrollAnimationMs = 350;
const int kDecelerationTickMs = 40;
// Unscaled screen pixels a finger may move before a press stops being a tap.
const int kTouchThreshold = 10;
const int kRestingMs = 200;
const double kMaxSampleSpeed = 12.0;
const int kMaxSamples = 10;
const double kMaxTickSpeed = 40.0;
const double kTickDeceleration = 3.0;
const QColor kRowTextColour(189, 189, 189);

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

int Scaled(double length)
{
    return static_cast<int>(length * Scale());
}

// Drag and velocity times come from a steady clock, not the wall clock: a step of the wall clock
// mid-drag (a time sync) would give a sample a huge or negative interval and fake a flick or a
// rest of the finger.
qint64 MonotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A row's background at the row's height: a taller row keeps the background's top and bottom
// (its rounded corners) and stretches the line between them.
void DrawRowBackground(QPainter& painter, const QRect& row, const QPixmap& background)
{
    const int height = background.height();
    if (height == row.height() || height < 3 || row.height() < height) {
        painter.drawPixmap(row.topLeft(), background);
        return;
    }
    const int width = background.width();
    const int upper = height / 2;
    const int lower = height - upper;
    painter.drawPixmap(QRect(row.left(), row.top(), width, upper), background, QRect(0, 0, width, upper));
    painter.drawPixmap(QRect(row.left(), row.top() + upper, width, row.height() - height), background,
                       QRect(0, upper, width, 1));
    painter.drawPixmap(QRect(row.left(), row.bottom() + 1 - lower, width, lower), background,
                       QRect(0, upper, width, lower));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Body

cListboxBoxWidget::cListboxBoxWidget(cListboxWidget* owner)
    : QWidget(owner)
    , mListboxWidget(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    cUISettings* settings = cUISettings::Instance();
    mBackgroundColour = settings != nullptr ? settings->listboxBackGroundColour : QColor(0, 0, 0);
}

unsigned char cListboxBoxWidget::GetScrollerWidth()
{
    return static_cast<unsigned char>(Scaled(8));
}

unsigned char cListboxBoxWidget::GetScrollerHeight()
{
    return static_cast<unsigned char>(Scaled(28));
}

QRect cListboxBoxWidget::GetScrollerRect() const
{
    if (mListboxWidget->GetMaxPixelsOffset() == 0 || mListboxWidget->GetScrollerStep() <= 0.0f)
        return QRect();
    const int x = static_cast<int>(width() - 8 * Scale());
    const int lowest = static_cast<int>(height() - 28 * Scale());
    const int y = qMin(static_cast<int>(mListboxWidget->GetPixelsOffset() / mListboxWidget->GetScrollerStep()),
                       lowest);
    return QRect(QPoint(x, y), mScrollerPixmap.size());
}

int cListboxBoxWidget::RowWidth() const
{
    return mScrollBarOn ? static_cast<int>(width() - 8 * Scale()) : width();
}

void cListboxBoxWidget::CreatePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    const int rowWidth = mScrollBarOn ? static_cast<int>(width() - 10 * Scale()) : width();
    const QSize rowSize(rowWidth, static_cast<int>(mListboxWidget->GetItemHeight() - 4 * Scale()));
    mDefaultItemPixmap = factory->GetListboxItemBackground(rowSize, "DEFAULT");
    mConnectedItemPixmap = factory->GetListboxItemBackground(rowSize, "TFTACTIVE");
    mSelectedItemPixmap = factory->GetListboxItemBackground(rowSize, "SELECTED");
    mTouchedItemPixmap = factory->GetListboxItemBackground(rowSize, "TOUCHED");
    mInactiveItemPixmap = factory->GetListboxItemBackground(rowSize, "INACTIVE");
    mScrollerPixmap = factory->GetListboxSlider(QSize(qRound(8 * Scale()), qRound(28 * Scale())), "DEFAULT");
    mScrollerGrooveRect = QRect(static_cast<int>(width() - 8 * Scale()), 0, Scaled(8), height());
    mScrollerGroovePixmap = factory->GetListboxSliderGroove(mScrollerGrooveRect.size(), "DEFAULT");
}

const QPixmap& cListboxBoxWidget::GetPixmapForItem(unsigned short index, cAbstractListItem*, bool& selected,
                                                   bool& touched, bool& inactive)
{
    selected = false;
    touched = false;
    inactive = false;
    if (mListboxWidget->IsOverlayDisabled())
        return mDefaultItemPixmap;
    if (index == mListboxWidget->GetSelectedIndex()) {
        selected = true;
        return mListboxWidget->IsDisplayedAsConnected() ? mConnectedItemPixmap : mSelectedItemPixmap;
    }
    if (index == mListboxWidget->GetTouchedIndex()) {
        touched = true;
        return mTouchedItemPixmap;
    }
    if (mListboxWidget->IsItemInactive(index)) {
        inactive = true;
        return mInactiveItemPixmap;
    }
    return mDefaultItemPixmap;
}

void cListboxBoxWidget::ForgetPixmaps()
{
    // The scroller's and its groove's stay: the scroller is found by them between paints.
    mDefaultItemPixmap = QPixmap();
    mConnectedItemPixmap = QPixmap();
    mSelectedItemPixmap = QPixmap();
    mTouchedItemPixmap = QPixmap();
    mInactiveItemPixmap = QPixmap();
}

void cListboxBoxWidget::paintEvent(QPaintEvent*)
{
    if (mDefaultItemPixmap.isNull())
        CreatePixmaps();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillRect(rect(), mBackgroundColour);
    if (mScrollBarOn)
        painter.drawPixmap(mScrollerGrooveRect.topLeft(), mScrollerGroovePixmap);
    if (mListboxWidget->Count() == 0)
        return;
    mListboxWidget->UpdateLocation();
    if (mListboxWidget->GetMaxPixelsOffset() != 0 && mScrollBarOn)
        painter.drawPixmap(GetScrollerRect().topLeft(), mScrollerPixmap);

    painter.setPen(kRowTextColour);
    painter.setBrush(QBrush(kRowTextColour));
    const sFontStyle& selectedStyle = mListboxWidget->SelectedFontStyle();
    if (selectedStyle.mFont != nullptr)
        painter.setFont(selectedStyle.mFont->mFont);

    const int itemHeight = mListboxWidget->GetItemHeight();
    if (itemHeight <= 0)
        return;
    const int offset = mListboxWidget->GetPixelsOffset();
    int index = qMax(0, mListboxWidget->IndexAtListY(offset));
    const QRect usual = mListboxWidget->UsualRowRect();
    const int gap = itemHeight - usual.height();
    const QList<cAbstractListItem*>& items = mListboxWidget->Items();
    while (index < items.size()) {
        QRect row(0, mListboxWidget->RowTop(index) - offset, usual.width(), mListboxWidget->RowPitch(index) - gap);
        if (row.top() >= height())
            break;
        cAbstractListItem* item = items.at(index);
        bool selected = false;
        bool touched = false;
        bool inactive = false;
        const QPixmap& background =
            GetPixmapForItem(static_cast<unsigned short>(index), item, selected, touched, inactive);
        DrawRowBackground(painter, row, background);
        const sFontStyle* style = &mListboxWidget->NormalFontStyle();
        if (inactive)
            style = &mListboxWidget->InactiveFontStyle();
        else if (selected)
            style = &mListboxWidget->SelectedFontStyle();
        else if (touched)
            style = &mListboxWidget->TouchedFontStyle();
        if (style->mFont != nullptr) {
            painter.setFont(style->mFont->mFont);
        } else {
            if (inactive)
                DebugErrTrace(TRACE_HERE, "Inactive font style has not been set");
            painter.setFont(QFont());
        }
        if (style->mColour != nullptr)
            painter.setPen(*style->mColour);
        if (item != nullptr)
            item->CustomPaint(painter, row);
        ++index;
    }
}

void cListboxBoxWidget::Update()
{
    cDrawingUtility::Update(this);
}

// ---------------------------------------------------------------------------------------------
// List box

cListboxWidget::cListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cUserControl(flags, parent)
    , mClock(&MonotonicMs)
{
    cUISettings* settings = cUISettings::Instance();
    EnableExternalControlEffect(settings != nullptr && settings->enableDisplayAsConnected);
    cUIUtility::SetTransparent(this);
    mListboxBoxWidget = new cListboxBoxWidget(this);
    mListboxBoxWidget->setGeometry(BodyRect());
    mListboxBoxWidget->installEventFilter(this);

    cFontManager* fonts = cFontManager::Instance();
    mSelectedFontStyle = fonts->mWhite12;
    mNormalFontStyle = fonts->mGrey12;
    mTouchedFontStyle = fonts->mBlack12;
    mInactiveFontStyle = fonts->mGrey12;
    mItemCount = 0;
    SetItemHeight();

    mScrollAnimation = new QPropertyAnimation(this, "mPixelsOffset", this);
    mScrollAnimation->setDuration(kScrollAnimationMs);
    mDecelerationTimer = new QTimer(this);
    mDecelerationTimer->setInterval(kDecelerationTickMs);
    connect(mDecelerationTimer, &QTimer::timeout, this, &cListboxWidget::DecelerationTimeout);
    // A selection that arrives from the network is announced after the driver's call returns.
    connect(this, &cListboxWidget::NetworkItemChanged, this, &cListboxWidget::SelectedItemChanged,
            Qt::QueuedConnection);
}

cListboxWidget::~cListboxWidget()
{
    mScrollAnimation->stop();
    SignalDeletion();
    // QWidget deletes the rows it parents before QObject drops our connections.
    for (cAbstractListItem* item : mItems)
        DisconnectAbstractListItem(item);
    mItems.clear();
}

QRect cListboxWidget::BodyRect() const
{
    return QRect(Scaled(4), Scaled(4), static_cast<int>(width() - 8 * Scale()),
                 static_cast<int>(height() - 8 * Scale()));
}

void cListboxWidget::SetListboxBoxWidget(cListboxBoxWidget* body)
{
    if (body == nullptr || body == mListboxBoxWidget) {
        DebugErrTrace(TRACE_HERE, "No new body for list box %s", qPrintable(objectName()));
        return;
    }
    mListboxBoxWidget->removeEventFilter(this);
    mListboxBoxWidget->hide();
    mListboxBoxWidget->deleteLater();
    mListboxBoxWidget = body;
    body->setParent(this);
    body->setGeometry(BodyRect());
    body->installEventFilter(this);
    body->show();
}

void cListboxWidget::setObjectName(const QString& name)
{
    cUserControl::setObjectName(name);
    mListboxBoxWidget->setObjectName(QString("%1ListboxBoxWidget").arg(name));
}

void cListboxWidget::VisualUpdate()
{
    cUserControl::VisualUpdate();
    cDrawingUtility::Update(this);
    RepaintBody();
}

void cListboxWidget::CreateBasePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mBackgroundPixmap = factory->GetListboxBackground(size(), "DEFAULT");
    mConnectedBackgroundPixmap = factory->GetListboxBackground(size(), "TFTACTIVE");
    mListboxBoxWidget->CreatePixmaps();
}

void cListboxWidget::ForgetPixmaps()
{
    mBackgroundPixmap = QPixmap();
    mConnectedBackgroundPixmap = QPixmap();
    mListboxBoxWidget->ForgetPixmaps();
}

bool cListboxWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mListboxBoxWidget && event->type() == QEvent::Paint) {
        ListboxBoxPaintEvent(static_cast<QPaintEvent*>(event));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void cListboxWidget::ListboxBoxPaintEvent(QPaintEvent* event)
{
    mListboxBoxWidget->paintEvent(event);
}

void cListboxWidget::RepaintBody()
{
    cDrawingUtility::Update(mListboxBoxWidget);
}

// --- Rows -------------------------------------------------------------------------------------

void cListboxWidget::RefreshGeometry()
{
    const int bodyHeight = mListboxBoxWidget->height();
    mMaxPixelsOffset = qMax(0, mListHeight - bodyHeight);
    const int travel = bodyHeight - cListboxBoxWidget::GetScrollerHeight();
    mScrollerStep = travel > 0 ? static_cast<float>(mMaxPixelsOffset) / travel : 0.0f;
    ValidateOffset();
}

void cListboxWidget::RefreshHeight()
{
    SetMaxListHeight();
    RefreshGeometry();
}

void cListboxWidget::AddItemLater(cAbstractListItem* item)
{
    if (mInverted)
        mItems.prepend(item);
    else
        mItems.append(item);
    ++mItemCount;
    RefreshHeight();
    ConnectAbstractListItem(item);
}

void cListboxWidget::AddItemLater(QString text)
{
    AddItemLater(new cTextListItem(text, this));
}

void cListboxWidget::AddItem(cAbstractListItem* item)
{
    AddItemLater(item);
    RepaintBody();
    Q_EMIT ListModified();
}

void cListboxWidget::AddItem(QString text)
{
    AddItemLater(text);
    RepaintBody();
    Q_EMIT ListModified();
}

void cListboxWidget::AddItems(QList<cAbstractListItem*> items)
{
    mItems.reserve(mItems.size() + items.size());
    for (cAbstractListItem* item : items)
        AddItemLater(item);
    RepaintBody();
    Q_EMIT ListModified();
}

void cListboxWidget::AddAndAllocateItems(QList<QString> texts)
{
    QList<cAbstractListItem*> items;
    items.reserve(texts.size());
    for (const QString& text : texts)
        items.append(new cTextListItem(text, this));
    AddItems(items);
}

void cListboxWidget::RemoveItem(QString text)
{
    for (int index = 0; index < mItems.size(); ++index) {
        cAbstractListItem* item = mItems.at(index);
        if (item == nullptr || item->GetDescription() != text)
            continue;
        DisconnectAbstractListItem(item);
        mItems.removeAt(index);
        --mItemCount;
        delete item;
        break;
    }
    ListHasModified();
}

cAbstractListItem* cListboxWidget::RemoveItem(cAbstractListItem* item)
{
    const bool found = mItems.contains(item);
    RemoveItemLater(item);
    ListHasModified();
    return found ? item : nullptr;
}

void cListboxWidget::RemoveItemLater(cAbstractListItem* item)
{
    const int index = mItems.indexOf(item);
    if (index < 0)
        return;
    DisconnectAbstractListItem(item);
    mItems.removeAt(index);
    --mItemCount;
    mRowTopsDirty = true;
}

void cListboxWidget::RemoveAllItems()
{
    for (cAbstractListItem* item : mItems)
        DisconnectAbstractListItem(item);
    mItems.clear();
    mSelectedIndex = -1;
    mTouchedIndex = -1;
    mItemCount = 0;
    ListHasModified();
}

void cListboxWidget::RemoveAndDeleteAllItems()
{
    const QList<cAbstractListItem*> items = mItems;
    mItems.clear();
    for (cAbstractListItem* item : items) {
        DisconnectAbstractListItem(item);
        delete item;
    }
    mSelectedIndex = -1;
    mTouchedIndex = -1;
    mItemCount = 0;
    ListHasModified();
}

bool cListboxWidget::ContainsItem(QString text) const
{
    for (cAbstractListItem* item : mItems) {
        if (item != nullptr && item->GetDescription() == text)
            return true;
    }
    return false;
}

bool cListboxWidget::ContainsItem(cAbstractListItem* item) const
{
    return mItems.contains(item);
}

void cListboxWidget::ConnectAbstractListItem(cAbstractListItem* item)
{
    if (item == nullptr)
        return;
    connect(item, &cAbstractListItem::DescriptionChanged, this, &cListboxWidget::ListItemDescriptionChanged);
    connect(item, &cAbstractListItem::NeedsRepaint, this, &cListboxWidget::UpdateList);
    connect(item, &QObject::destroyed, this, &cListboxWidget::ListItemDestroyed);
}

void cListboxWidget::DisconnectAbstractListItem(cAbstractListItem* item)
{
    if (item == nullptr)
        return;
    disconnect(item, &cAbstractListItem::DescriptionChanged, this, &cListboxWidget::ListItemDescriptionChanged);
    disconnect(item, &cAbstractListItem::NeedsRepaint, this, &cListboxWidget::UpdateList);
    disconnect(item, &QObject::destroyed, this, &cListboxWidget::ListItemDestroyed);
}

void cListboxWidget::ListItemDestroyed(QObject* object)
{
    // Only the address is left of a row being destroyed.
    for (int index = mItems.size() - 1; index >= 0; --index) {
        if (static_cast<QObject*>(mItems.at(index)) != object)
            continue;
        mItems.removeAt(index);
        --mItemCount;
    }
    ListHasModified();
}

void cListboxWidget::UpdateList()
{
    RepaintBody();
}

void cListboxWidget::ListHasModified()
{
    RefreshHeight();
    RepaintBody();
    Q_EMIT ListModified();
}

void cListboxWidget::UpdateingListIsComplete()
{
    RecalculateFloatValue();
    RepaintBody();
}

void cListboxWidget::SetMaxListHeight()
{
    mRowTopsDirty = true;
    if (!mRowsTakeTheirHeight) {
        mListHeight = static_cast<int>(mItemCount * mItemHeight - 4 * Scale());
        return;
    }
    mListHeight = static_cast<int>(RowTop(mItems.size()) - 4 * Scale());
}

void cListboxWidget::SetRowsTakeTheirHeight(bool take)
{
    if (take == mRowsTakeTheirHeight)
        return;
    mRowsTakeTheirHeight = take;
    RefreshHeight();
    RepaintBody();
}

QRect cListboxWidget::UsualRowRect() const
{
    return QRect(0, 0, mListboxBoxWidget->RowWidth(), static_cast<int>(mItemHeight - 4 * Scale()));
}

void cListboxWidget::LayOutRows() const
{
    if (!mRowTopsDirty && mRowTops.size() == mItems.size() + 1)
        return;
    mRowTopsDirty = false;
    const QRect usual = UsualRowRect();
    const int gap = mItemHeight - usual.height();
    // Measured in the font of an unselected row, which most rows are painted in.
    const sFontStyle& style = mNormalFontStyle.mFont != nullptr ? mNormalFontStyle : mSelectedFontStyle;
    const QFont font = style.mFont != nullptr ? style.mFont->mFont : QFont();
    mRowTops.resize(mItems.size() + 1);
    int top = 0;
    for (int index = 0; index < mItems.size(); ++index) {
        mRowTops[index] = top;
        cAbstractListItem* item = mItems.at(index);
        const int height = item != nullptr ? item->RowHeight(font, usual) : usual.height();
        top += std::max(height, usual.height()) + gap;
    }
    mRowTops[mItems.size()] = top;
}

int cListboxWidget::RowTop(int index) const
{
    if (!mRowsTakeTheirHeight)
        return index * mItemHeight;
    LayOutRows();
    return mRowTops.at(qBound(0, index, mItems.size()));
}

int cListboxWidget::RowPitch(int index) const
{
    if (!mRowsTakeTheirHeight || !IndexIsInBounds(index))
        return mItemHeight;
    LayOutRows();
    return mRowTops.at(index + 1) - mRowTops.at(index);
}

int cListboxWidget::IndexAtListY(int y) const
{
    if (mItemHeight <= 0)
        return -1;
    // Divided toward zero above the first row, as the list always has.
    if (!mRowsTakeTheirHeight || y < 0)
        return y / mItemHeight;
    LayOutRows();
    if (y >= mRowTops.last())
        return mItems.size();
    return int(std::upper_bound(mRowTops.begin(), mRowTops.end(), y) - mRowTops.begin()) - 1;
}

void cListboxWidget::RowsReordered()
{
    mRowTopsDirty = true;
}

void cListboxWidget::SetScrollerStep()
{
    RefreshGeometry();
}

void cListboxWidget::SetItemHeight()
{
    int lineHeight = 0;
    if (mSelectedFontStyle.mFont != nullptr)
        lineHeight = mSelectedFontStyle.mFont->LineHeight();
    else
        DebugErrTrace(TRACE_HERE, "Selected font style of %s has not been set", qPrintable(objectName()));
    mItemHeight = static_cast<int>(lineHeight + 20 * Scale());
    SetMaxListHeight();
}

void cListboxWidget::ValidateOffset()
{
    mPixelsOffset = ValidateThisOffset(mPixelsOffset);
}

int cListboxWidget::ValidateThisOffset(int offset) const
{
    const int largest = qMax(0, mListHeight - mListboxBoxWidget->height());
    return qBound(0, offset, largest);
}

void cListboxWidget::SetPixelsOffset(int offset)
{
    mPixelsOffset = offset;
    RepaintBody();
}

void cListboxWidget::ListItemDescriptionChanged()
{
    RepaintBody();
    cAbstractListItem* item = qobject_cast<cAbstractListItem*>(sender());
    if (item != nullptr && item == GetSelectedItem())
        Q_EMIT SelectedItemDescriptionChanged(item->GetDescription());
}

// --- Selection --------------------------------------------------------------------------------

cAbstractListItem* cListboxWidget::GetSelectedItem() const
{
    return ItemAt(mSelectedIndex);
}

QString cListboxWidget::GetSelectedItemDescription() const
{
    if (mSelectedIndex < 0 && mUnknownShown.load())
        return tr("Unknown");
    return GetItemDescriptionAtIndex(mSelectedIndex);
}

QString cListboxWidget::GetItemDescriptionAtIndex(int index) const
{
    cAbstractListItem* item = ItemAt(index);
    return item != nullptr ? item->GetDescription() : QString("");
}

void cListboxWidget::SetIndex(int index, bool jump)
{
    const int count = mItems.size();
    const int chosen = index >= count ? count - 1 : qMax(index, 0);
    const bool changed = chosen != mSelectedIndex;
    mUnknownShown.store(false);
    if (changed) {
        mSelectedIndex = chosen;
        mTouchedIndex = chosen;
        mJumpToSelection = jump;
        mLocationUpdatePending = true;
        mCurrentPos = static_cast<float>(chosen) / qMax(count - 1, 1);
        RepaintBody();
    }
    Q_EMIT SelectedItemChanged(changed);
}

void cListboxWidget::SetSelectedIndex(int Index)
{
    if (Index >= 0)
        SetIndex(Index, true);
    else
        SetNoSelectedItem();
}

void cListboxWidget::SetSelectedItem(cAbstractListItem* Item)
{
    const int index = Item != nullptr ? mItems.indexOf(Item) : -1;
    if (index >= 0)
        SetIndex(index, true);
    else
        SetNoSelectedItem();
}

void cListboxWidget::SetNoSelectedItem()
{
    if (mSelectedIndex == -1)
        return;
    mSelectedIndex = -1;
    mTouchedIndex = -1;
    mJumpToSelection = false;
    mCurrentPos = 0.0f;
    RepaintBody();
}

void cListboxWidget::ShowUnknownSelection()
{
    SetNoSelectedItem();
    mUnknownShown.store(true);
    Q_EMIT NetworkItemChanged(true);
}

void cListboxWidget::RecalculateFloatValue()
{
    mCurrentPos = static_cast<float>(mSelectedIndex) / qMax(mItems.size() - 1, 1);
}

void cListboxWidget::SetCurrentPos(float) {}

void cListboxWidget::UpdateToPos(float position)
{
    if (!std::isfinite(position)) {
        DebugErrTrace(TRACE_HERE, "Position of %s is not a number", qPrintable(objectName()));
        return;
    }
    mCurrentPos = position;
    const int count = mItems.size();
    const float product = static_cast<float>(qMax(count - 1, 1)) * position;
    // Compared as a double before any conversion, so a huge position cannot overflow an int.
    const double ceiling = std::ceil(static_cast<double>(product));
    int index = -1;
    if (count > 0)
        index = ceiling >= count ? count - 1 : (ceiling <= 0.0 ? 0 : static_cast<int>(ceiling));
    if (index == mSelectedIndex)
        return;
    mSelectedIndex = index;
    mTouchedIndex = index;
    mJumpToSelection = true;
    mLocationUpdatePending = true;
    RepaintBody();
    Q_EMIT NetworkItemChanged(true);
}

void cListboxWidget::EnsureIndexIsVisible(int index)
{
    mScrollAnimation->stop();
    const int bodyHeight = mListboxBoxWidget->height();
    int target = RowTop(index) + RowPitch(index) / 2 - bodyHeight / 2;
    target = qBound(0, target, qMax(0, mListHeight - bodyHeight));
    if (mJumpToSelection) {
        mJumpToSelection = false;
        mPixelsOffset = target;
    } else if (target != mPixelsOffset) {
        mScrollAnimation->setStartValue(mPixelsOffset);
        mScrollAnimation->setEndValue(target);
        mScrollAnimation->start();
    }
}

void cListboxWidget::UpdateLocation()
{
    if (!mLocationUpdatePending)
        return;
    mLocationUpdatePending = false;
    EnsureIndexIsVisible(mSelectedIndex);
}

void cListboxWidget::ReleaseTouchedIndex()
{
    mTouchedIndex = -1;
    RepaintBody();
}

void cListboxWidget::PrivateItemClicked(int index)
{
    if (!IndexIsInBounds(index) || mInactiveIndices.contains(index))
        return;
    SetIndex(index, false);
    Q_EMIT ItemClicked();
    Q_EMIT ThisItemClicked(index);
}

int cListboxWidget::GetIndexOfItemAtLoaction(int y, bool outsideGivesNone, bool belowGivesLast) const
{
    if (mItems.isEmpty() || mItemHeight <= 0)
        return -1;
    // Divided toward zero: the body's top pixels, and anything less than a row's pitch above
    // them, name the first row.
    const int index = IndexAtListY(y + mPixelsOffset - 2);
    if (index < 0)
        return outsideGivesNone ? -1 : 0;
    if (index < mItems.size())
        return index;
    if (outsideGivesNone)
        return -1;
    return belowGivesLast ? mItems.size() - 1 : mItems.size();
}

// --- Appearance -------------------------------------------------------------------------------

void cListboxWidget::SetFontStyles(const sFontStyle& selected, const sFontStyle& normal, const sFontStyle& touched,
                                   const sFontStyle& inactive)
{
    mSelectedFontStyle = selected;
    mNormalFontStyle = normal;
    mTouchedFontStyle = touched;
    mInactiveFontStyle = inactive;
    SetItemHeight();
    mJumpToSelection = true;
    mLocationUpdatePending = true;
}

void cListboxWidget::FontSizeAdjusterChanged()
{
    SetItemHeight();
    mListboxBoxWidget->ForgetPixmaps();
    RefreshGeometry();
    mJumpToSelection = true;
    mLocationUpdatePending = true;
    RepaintBody();
    Q_EMIT ListModified();
}

void cListboxWidget::SetScrollBarOff(bool off)
{
    mListboxBoxWidget->SetScrollBarOn(!off);
    // The rows' width changed with it.
    if (mRowsTakeTheirHeight)
        RefreshHeight();
}

void cListboxWidget::SetItemAppearsActive(int index, bool active)
{
    if (active)
        mAppearsInactiveIndices.removeAll(index);
    else if (!mAppearsInactiveIndices.contains(index))
        mAppearsInactiveIndices.append(index);
}

void cListboxWidget::SetItemIsActive(int index, bool active)
{
    if (active)
        mInactiveIndices.removeAll(index);
    else if (!mInactiveIndices.contains(index))
        mInactiveIndices.append(index);
}

bool cListboxWidget::IsItemInactive(int index) const
{
    return mAppearsInactiveIndices.contains(index) || mInactiveIndices.contains(index);
}

int cListboxWidget::GetListItemMargin() const
{
    return Scaled(4);
}

QRect cListboxWidget::GetListItemInnerRect() const
{
    const int w = width();
    if (mListboxBoxWidget->IsScrollBarOn())
        return QRect(Scaled(4), 4,
                     static_cast<int>(w - 10 - cListboxBoxWidget::GetScrollerWidth() - 8 * Scale()),
                     static_cast<int>(mItemHeight - 12 * Scale()));
    return QRect(Scaled(4), Scaled(4), static_cast<int>(w - 18 * Scale()),
                 static_cast<int>(mItemHeight - 12 * Scale()));
}

QSize cListboxWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cListboxWidget::minimumSizeHint() const
{
    return QSize(20, 100);
}

// --- Gestures ---------------------------------------------------------------------------------

void cListboxWidget::SetClock(tClock clock)
{
    mClock = clock ? std::move(clock) : tClock(&MonotonicMs);
}

void cListboxWidget::SetDragging(bool dragging)
{
    mDragging = dragging;
    Q_EMIT DraggingChanged(dragging);
}

bool cListboxWidget::IsDecelerating() const
{
    return mDecelerationTimer->isActive();
}

void cListboxWidget::BeginGesture(QPoint position)
{
    if (mItems.isEmpty())
        return;
    if (mDragging)
        SetDragging(false);
    mSwipeDetected = false;
    mLastPoint = position;
    if (mNonSelectable)
        return;
    if (ScrollerRectInListbox().contains(position)) {
        mScrollerDragRemainder = 0.0f;
        mScrollerDragging = true;
        return;
    }
    int index = IndexAtListY(static_cast<int>(position.y() - 2 * Scale()) + mPixelsOffset - 2);
    if (!IndexIsInBounds(index))
        index = -1;
    cAbstractListItem* item = ItemAt(index);
    if (item != nullptr && item->MousePressed(static_cast<int>(position.x() - 4 * Scale()))) {
        RepaintBody();
        return;
    }
    mTouchedIndex = index;
    Q_EMIT ConnectionRequested();
    RepaintBody();
}

QRect cListboxWidget::ScrollerRectInListbox() const
{
    const QRect scroller = mListboxBoxWidget->GetScrollerRect();
    return scroller.isNull() ? scroller : scroller.translated(mListboxBoxWidget->pos());
}

void cListboxWidget::UpdateGesture(QPoint position)
{
    if (mSwipeDetected || mItems.isEmpty())
        return;
    int dy = position.y() - mLastPoint.y();

    if (mScrollerDragging) {
        const float travel = mListboxBoxWidget->height() - cListboxBoxWidget::GetScrollerHeight();
        if (mScrollerStep <= 0.0f)
            return;
        mScrollerDragRemainder += dy;
        const int oldOffset = mPixelsOffset;
        const float scrollerPosition = mPixelsOffset / mScrollerStep + mScrollerDragRemainder;
        mPixelsOffset = ValidateThisOffset(static_cast<int>(mScrollerStep * scrollerPosition));
        if (scrollerPosition < 0.0f || scrollerPosition > travel)
            mScrollerDragRemainder = 0.0f;
        else if (mPixelsOffset != oldOffset)
            mScrollerDragRemainder -= mPixelsOffset / mScrollerStep - oldOffset / mScrollerStep;
        mLastPoint = position;
        RepaintBody();
        return;
    }

    if (mDragging) {
        mTouchedIndex = -1;
        mPixelsOffset -= dy;
        AdjustVelocityCache(position);
        ValidateOffset();
        mLastPoint = position;
        RepaintBody();
        return;
    }

    const int dx = position.x() - mLastPoint.x();
    const int x = position.x();
    const int y = position.y();
    if (x <= -kTouchThreshold || x >= width() + kTouchThreshold || y <= -kTouchThreshold
        || y >= height() + kTouchThreshold)
        return;
    const bool nearOutside = !rect().contains(position);
    const bool passed = nearOutside || qAbs(dy) > kTouchThreshold
                        || (qAbs(dx) > kTouchThreshold && mDetectHorizontalSwipes);
    if (!passed)
        return;
    if (qAbs(dx) > qAbs(dy) && mDetectHorizontalSwipes) {
        mSwipeDetected = true;
        if (dx > 0)
            Q_EMIT SwipeRight();
        else
            Q_EMIT SwipeLeft();
        return;
    }
    SetDragging(true);
    mTouchedIndex = -1;
    mLastPoint = position;
    mVelocityCache.clear();
    mDragStartPoint = position;
    mLastSamplePoint = position;
    mDragStartTime = mClock();
    mLastSampleTime = mDragStartTime;
    RepaintBody();
}

void cListboxWidget::AdjustVelocityCache(QPoint point)
{
    const qint64 now = mClock();
    const qint64 elapsed = now - mLastSampleTime;
    if (elapsed > kRestingMs) {
        mVelocityCache.clear();
    } else if (elapsed > 0) {
        const double velocity = static_cast<double>(mLastSamplePoint.y() - point.y()) / elapsed;
        if (velocity <= kMaxSampleSpeed && velocity >= -kMaxSampleSpeed) {
            mVelocityCache.prepend(velocity);
            if (mVelocityCache.size() > kMaxSamples)
                mVelocityCache.removeLast();
        }
    }
    mLastSampleTime = now;
    mLastSamplePoint = point;
}

double cListboxWidget::WeightedAverageMouseVelocity() const
{
    if (mVelocityCache.isEmpty())
        return 0.0;
    double sum = 0.0;
    double weights = 0.0;
    for (int sample = 0; sample < mVelocityCache.size(); ++sample) {
        const double weight = sample < 5 ? 1.0 : 0.5;
        sum += weight * mVelocityCache.at(sample);
        weights += weight;
    }
    return qBound(-kMaxTickSpeed, kDecelerationTickMs * sum / weights, kMaxTickSpeed);
}

void cListboxWidget::EndGesture(QPoint position)
{
    if (mItems.isEmpty())
        return;
    if (mScrollerDragging) {
        mScrollerDragging = false;
        return;
    }
    if (mSwipeDetected) {
        mTouchedIndex = mSelectedIndex.load();
        RepaintBody();
    } else if (mDragging) {
        AdjustVelocityCache(position);
        if (qAbs(mDragStartPoint.y() - position.y()) < kTouchThreshold || mVelocityCache.isEmpty()) {
            mDecelerationTimer->stop();
            mVelocity = 0.0;
            mPixelsOffset = ValidateThisOffset(mPixelsOffset + mLastPoint.y() - position.y());
            mLastPoint = position;
        } else {
            if (!mDecelerationTimer->isActive())
                mDecelerationTimer->start();
            mVelocity = WeightedAverageMouseVelocity();
        }
    } else {
        mDecelerationTimer->stop();
        mVelocity = 0.0;
        if (rect().contains(position) && IndexIsInBounds(mTouchedIndex) && !mInactiveIndices.contains(mTouchedIndex)) {
            const int index = mTouchedIndex;
            SetIndex(index, false);
            Q_EMIT ItemClicked();
            Q_EMIT ThisItemClicked(index);
        }
        mTouchedIndex = mSelectedIndex.load();
        RepaintBody();
    }
    if (mDragging)
        SetDragging(false);
    mSwipeDetected = false;
}

void cListboxWidget::DecelerationTimeout()
{
    const double before = mVelocity;
    if (before > 0.0)
        mVelocity = before - kTickDeceleration;
    else if (before < 0.0)
        mVelocity = before + kTickDeceleration;
    if (before == 0.0 || (before > 0.0 && mVelocity <= 0.0) || (before < 0.0 && mVelocity >= 0.0)) {
        mVelocity = 0.0;
        mDecelerationTimer->stop();
        return;
    }
    mPixelsOffset = ValidateThisOffset(static_cast<int>(mPixelsOffset + mVelocity));
    RepaintBody();
}

void cListboxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cListboxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->localPos().toPoint());
}

void cListboxWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(event->localPos().toPoint());
}

void cListboxWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0 || event->angleDelta().x() != 0)
        return;
    mPixelsOffset = ValidateThisOffset(mPixelsOffset - delta);
    RepaintBody();
}

void cListboxWidget::paintEvent(QPaintEvent*)
{
    if (mBackgroundPixmap.isNull() && !size().isEmpty()) {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        mBackgroundPixmap = factory->GetListboxBackground(size(), "DEFAULT");
        mConnectedBackgroundPixmap = factory->GetListboxBackground(size(), "TFTACTIVE");
    }
    const QPixmap& background = mDisplayAsConnected ? mConnectedBackgroundPixmap : mBackgroundPixmap;
    if (background.isNull())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, background);
}

void cListboxWidget::resizeEvent(QResizeEvent*)
{
    mListboxBoxWidget->setGeometry(BodyRect());
    if (cDrawingUtility::ShowsWithItsForm(this))
        CreateBasePixmaps();
    else
        ForgetPixmaps();
    // A row's height may follow the width its text wraps in.
    if (mRowsTakeTheirHeight)
        SetMaxListHeight();
    RefreshGeometry();
    mJumpToSelection = true;
    mLocationUpdatePending = true;
}

void cListboxWidget::hideEvent(QHideEvent*)
{
    mJumpToSelection = true;
    mLocationUpdatePending = true;
    // Hidden with its form, the list lets its backgrounds go to the factory's next sweep; the
    // next paint takes them again, from the cache while they are still there.
    mBackgroundPixmap = QPixmap();
    mConnectedBackgroundPixmap = QPixmap();
    cGraphicsFactory::SweepWhenIdle();
}

#include "moc_ListboxWidget.cpp"
