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

    for (UBYTE k = 0; k < mChannels.size(); ++k) {
        auto* panel = new cChannelDelayWidget(mDelayUnits, mTemperature, mWidgetSize, *this, mChannels.at(k), mContent);
        mDelayWidgets.append(panel);
        connect(panel->GetValueWidget(), &cUserControl::DraggingChanged, mScrollArea.data(),
                &cFlickableScrollArea::SetSurpressScrolling);
        mGrid->addWidget(panel, k / mColumns, k % mColumns);
        mGrid->setRowMinimumHeight(k / mColumns, mWidgetSize.height());
    }

    const int rows = (int(mChannels.size()) + mColumns - 1) / mColumns;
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

    auto* blocker = new cPermissionBlockingWidget(mContent, mForm, GetUserPermission(), true);
    connect(blocker, &cBlockingWidget::PermissionBlocked, this, &cChannelDelayWidgetContainer::PermissionBlocked);

    mScrollArea->setWidget(mContent);
    mScrollArea->show();
}

cChannelDelayWidget* cChannelDelayWidgetContainer::WidgetOf(cChannel* channel) const
{
    const int index = channel != nullptr ? mChannels.indexOf(channel) : -1;
    return index >= 0 && index < mDelayWidgets.size() ? mDelayWidgets.at(index) : nullptr;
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
        other->GetValueWidget()->DisconnectedFromExternalControl();
    field->ConnectedToExternalControl();
}

void cChannelDelayWidgetContainer::PermissionChanged()
{
    for (cChannelDelayWidget* panel : mDelayWidgets)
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
        panel->DelayUnitsChanged(units);
}

void cChannelDelayWidgetContainer::SetTemperature(float temperature)
{
    mTemperature = temperature;
    for (cChannelDelayWidget* panel : mDelayWidgets)
        panel->SetTemperature(temperature);
}

#include "moc_ChannelDelayWidgetContainer.cpp"
