#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidgetContainer.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidget.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace {

// "Input and Group Delay settings" and "Aux, Main and Matrix Delay settings".
constexpr eUserPermissions kInputAndGroupDelay = eUserPermissions(14);
constexpr eUserPermissions kMixDelay = eUserPermissions(21);

cUIUserProfileManager* Profiles()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUserProfileManager() : nullptr;
}

} // namespace

cChannelDelayWidgetContainer::cChannelDelayWidgetContainer(QRect geometry, QList<eChannelStripType> stripTypes,
                                                           QSize widgetSize, UBYTE columns,
                                                           const cControlData& controlData, cFormBase* form)
    : QWidget(form)
    , cControlData(controlData)
    , mForm(form)
    , mColumns(columns)
    , mWidgetSize(widgetSize)
    , mStripTypes(std::move(stripTypes))
    , mMinColumnSpacing(UBYTE(int(8 * cScreenScaling::GetScalingFactor())))
    , mRowSpacing(UBYTE(int(5 * cScreenScaling::GetScalingFactor())))
{
    if (mColumns == 0) {
        DebugErrTrace(TRACE_HERE, "Delay grid of no columns: one column instead");
        mColumns = 1;
    }
    setGeometry(geometry);
    mRowTimer.setSingleShot(true);
    mRowTimer.setInterval(0);
    connect(&mRowTimer, &QTimer::timeout, this, &cChannelDelayWidgetContainer::MakeNextRow);
    ConfigurationChanged();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cChannelDelayWidgetContainer::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
    if (cUIUserProfileManager* profiles = Profiles())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this,
                &cChannelDelayWidgetContainer::PermissionChanged);
}

eUserPermissions cChannelDelayWidgetContainer::PermissionFor(const QList<eChannelStripType>& stripTypes)
{
    if (stripTypes.isEmpty())
        return kNoDelayPermission;
    switch (stripTypes.first()) {
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        return kInputAndGroupDelay;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return kMixDelay;
    default:
        return kNoDelayPermission;
    }
}

cFlickableScrollArea* cChannelDelayWidgetContainer::GetScrollArea() const
{
    return mScrollArea;
}

eUserPermissions cChannelDelayWidgetContainer::GetUserPermission() const
{
    return PermissionFor(mStripTypes);
}

void cChannelDelayWidgetContainer::ConfigurationChanged()
{
    mDelayWidgets.clear();
    mChannels.clear();
    if (mScrollArea != nullptr)
        mScrollArea->deleteLater();
    mScrollArea = new cFlickableScrollArea(this);
    mScrollArea->setGeometry(rect());
    mScrollArea->mVerticalFlick = true;
    mScrollArea->mVerticalThreshold = int(60 * cScreenScaling::GetScalingFactor());
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CreateUI();
}

void cChannelDelayWidgetContainer::CreateUI()
{
    mRowTimer.stop();
    delete mContent;
    // Made where the scroll area will show it, so that its panels are styled once as they are
    // made rather than all again when the area takes the content.
    mContent = new QWidget(mScrollArea->viewport());
    auto* outer = new QVBoxLayout(mContent);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    mGrid = new QGridLayout;
    mGrid->setContentsMargins(0, 0, 0, 0);
    row->addLayout(mGrid);
    outer->addLayout(row);

    mDelayWidgets.clear();
    mChannels.clear();
    mRowPlaceholders.clear();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    if (channels != nullptr)
        for (eChannelStripType type : mStripTypes)
            mChannels.append(channels->GetChannels(type));
    if (mChannels.size() > 255) {
        // Panels are counted in a byte, as the grid's users keep them.
        DebugErrTrace(TRACE_HERE, "Delay grid of %d channels: the first 255 shown", int(mChannels.size()));
        mChannels = mChannels.mid(0, 255);
    }
    for (int k = 0; k < mChannels.size(); ++k)
        mDelayWidgets.append(nullptr);

    // Every row takes its place before its panels are made, so the scroll range and the rows
    // already made stay where they are as the others come.
    const int rows = RowCount();
    for (int r = 0; r < rows; ++r) {
        // Hidden, but keeping its size so the grid spaces its row as a row of panels.
        auto* placeholder = new QWidget(mContent);
        placeholder->setFixedSize(mWidgetSize);
        QSizePolicy policy = placeholder->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        placeholder->setSizePolicy(policy);
        placeholder->hide();
        mGrid->addWidget(placeholder, r, 0);
        mRowPlaceholders.append(placeholder);
        mGrid->setRowMinimumHeight(r, mWidgetSize.height());
    }
    for (int c = 0; c < qMin(int(mColumns), int(mChannels.size())); ++c)
        mGrid->setColumnMinimumWidth(c, mWidgetSize.width());
    mGrid->setVerticalSpacing(mRowSpacing);
    if (rows * mWidgetSize.height() + (rows - 1) * mRowSpacing < height())
        mGrid->setHorizontalSpacing(mMinColumnSpacing);
    else {
        // The rows overflow: room is left for the vertical scroll bar. A grid wider than the
        // container gets no spacing rather than a negative one wrapped round to 8 bits.
        const int spacing =
            int((width() - 20 * cScreenScaling::GetScalingFactor() - mColumns * mWidgetSize.width()) / mColumns);
        mGrid->setHorizontalSpacing(UBYTE(qBound(0, spacing, 255)));
    }
    row->addStretch(1);
    outer->addStretch(1);

    mBlocker = new cPermissionBlockingWidget(mContent, mForm, GetUserPermission(), true);
    connect(mBlocker, &cBlockingWidget::PermissionBlocked, this, &cChannelDelayWidgetContainer::PermissionBlocked);

    MakeRowsShown();
    mScrollArea->setWidget(mContent);
    mScrollArea->show();
    connect(mScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &cChannelDelayWidgetContainer::MakeRowsShown, Qt::UniqueConnection);
    if (RowsToMake() > 0)
        mRowTimer.start();
}

int cChannelDelayWidgetContainer::RowCount() const
{
    return (int(mChannels.size()) + mColumns - 1) / mColumns;
}

int cChannelDelayWidgetContainer::RowsToMake() const
{
    int rows = 0;
    for (const QWidget* placeholder : mRowPlaceholders)
        rows += placeholder != nullptr ? 1 : 0;
    return rows;
}

void cChannelDelayWidgetContainer::MakeRow(int row)
{
    if (row < 0 || row >= mRowPlaceholders.size() || mRowPlaceholders.at(row) == nullptr)
        return;
    delete mRowPlaceholders.at(row);
    mRowPlaceholders[row] = nullptr;
    const int end = qMin(int(mChannels.size()), (row + 1) * mColumns);
    for (int k = row * mColumns; k < end; ++k) {
        auto* panel = new cChannelDelayWidget(mDelayUnits, mTemperature, mWidgetSize, *this, mChannels.at(k), mContent);
        mDelayWidgets[k] = panel;
        connect(panel->GetValueWidget(), &cUserControl::DraggingChanged, mScrollArea.data(),
                &cFlickableScrollArea::SetSurpressScrolling);
        mGrid->addWidget(panel, row, k % mColumns);
        // Shown now where the content shows, as the grid places only shown panels.
        if (mContent->isVisible())
            panel->show();
    }
    // The overlay stays above the panels made after it.
    if (mBlocker != nullptr)
        mBlocker->raise();
}

void cChannelDelayWidgetContainer::MakeRowsShown()
{
    if (mScrollArea == nullptr || mRowPlaceholders.isEmpty())
        return;
    const int pitch = qMax(1, mWidgetSize.height() + int(mRowSpacing));
    const int top = mScrollArea->verticalScrollBar()->value();
    const int shown = qMax(mScrollArea->viewport()->height(), mScrollArea->height());
    bool made = false;
    for (int r = top / pitch; r <= (top + shown) / pitch && r < mRowPlaceholders.size(); ++r) {
        made = made || mRowPlaceholders.at(r) != nullptr;
        MakeRow(r);
    }
    if (made)
        PlaceMadeRows();
}

void cChannelDelayWidgetContainer::MakeNextRow()
{
    for (int r = 0; r < mRowPlaceholders.size(); ++r)
        if (mRowPlaceholders.at(r) != nullptr) {
            MakeRow(r);
            PlaceMadeRows();
            break;
        }
    if (RowsToMake() > 0)
        mRowTimer.start();
}

void cChannelDelayWidgetContainer::PlaceMadeRows()
{
    // Placed now, where the content already shows, rather than a pass of the loop later.
    if (mContent != nullptr && mScrollArea != nullptr && mScrollArea->widget() == mContent.data())
        mContent->layout()->activate();
}

const QList<cChannelDelayWidget*>& cChannelDelayWidgetContainer::GetDelayWidgets()
{
    if (RowsToMake() > 0) {
        mRowTimer.stop();
        for (int r = 0; r < mRowPlaceholders.size(); ++r)
            MakeRow(r);
        PlaceMadeRows();
    }
    return mDelayWidgets;
}

cChannelDelayWidget* cChannelDelayWidgetContainer::WidgetOf(cChannel* channel)
{
    const int index = channel != nullptr ? mChannels.indexOf(channel) : -1;
    if (index < 0 || index >= mDelayWidgets.size())
        return nullptr;
    if (mDelayWidgets.at(index) == nullptr) {
        MakeRow(index / mColumns);
        PlaceMadeRows();
    }
    return mDelayWidgets.at(index);
}

bool cChannelDelayWidgetContainer::SelectedChannelIsValid(cChannel* channel) const
{
    return channel != nullptr && mChannels.contains(channel);
}

void cChannelDelayWidgetContainer::ChangeChannel(cChannel* channel)
{
    if (!SelectedChannelIsValid(channel))
        return;
    mSelectedChannel = channel;
    ScrollToChannel();
    cUIUserProfileManager* profiles = Profiles();
    if (mForm != nullptr && mForm->IsShowing() && mCurrentlyShowing && profiles != nullptr
        && profiles->GetCurrentUserPermission(GetUserPermission()))
        ConnectUnitField();
}

void cChannelDelayWidgetContainer::ScrollToChannel()
{
    const cChannelDelayWidget* panel = WidgetOf(mSelectedChannel);
    if (panel == nullptr || mScrollArea == nullptr)
        return;
    QScrollBar* bar = mScrollArea->verticalScrollBar();
    const int top = bar->value();
    const int band = int(600 * cScreenScaling::GetScalingFactor() - 55 * cScreenScaling::GetScalingFactor());
    const QRect area = panel->geometry();
    if (area.bottom() <= top + band && area.top() >= top)
        return;
    bar->setValue(area.top());
}

void cChannelDelayWidgetContainer::ConnectUnitField()
{
    cChannelDelayWidget* panel = WidgetOf(mSelectedChannel);
    if (panel == nullptr)
        return;
    cValueWidget* field = panel->GetValueWidget();
    if (GetControlFlags().testFlag(CONTROL_FLAG_EXTERNAL_CONTROL)) {
        field->PublicRequestConnection();
        return;
    }
    for (cChannelDelayWidget* other : mDelayWidgets)
        if (other != nullptr)
            other->GetValueWidget()->DisconnectedFromExternalControl();
    field->ConnectedToExternalControl();
}

void cChannelDelayWidgetContainer::PermissionChanged()
{
    for (cChannelDelayWidget* panel : mDelayWidgets)
        if (panel != nullptr)
            panel->GetValueWidget()->DisconnectedFromExternalControl();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    ChangeChannel(holder != nullptr ? holder->GetCurrentlySelectedChannel() : nullptr);
}

void cChannelDelayWidgetContainer::PermissionBlocked()
{
    if (mScrollArea != nullptr)
        mScrollArea->StopScroll();
}

void cChannelDelayWidgetContainer::CurrentlyShowing(bool showing)
{
    mCurrentlyShowing = showing;
}

void cChannelDelayWidgetContainer::DelayUnitsChanged(UBYTE units)
{
    if (units >= sChannelDelayUnits::kCount) {
        DebugErrTrace(TRACE_HERE, "Delay unit %d out of range 0-%d", int(units), int(sChannelDelayUnits::kCount) - 1);
        return;
    }
    mDelayUnits = units;
    for (cChannelDelayWidget* panel : mDelayWidgets)
        if (panel != nullptr)
            panel->DelayUnitsChanged(units);
}

void cChannelDelayWidgetContainer::SetTemperature(float temperature)
{
    mTemperature = temperature;
    for (cChannelDelayWidget* panel : mDelayWidgets)
        if (panel != nullptr)
            panel->SetTemperature(temperature);
}

#include "moc_ChannelDelayWidgetContainer.cpp"
