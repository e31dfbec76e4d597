#include "QRVQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int kAssignPanelMargin = 6;
// The buttons are placed with an 8-bit index.
constexpr int kMostButtons = 255;

} // namespace

cChannelStripAssignContainerWidget::cChannelStripAssignContainerWidget(
    QRect geometry, const char* driverNameBase, const char* targetObjectPath, UWORD baseParameter,
    const cControlData& controlData, QWidget* parent, QList<eChannelStripType> stripTypes, UBYTE stripsPerRow,
    int stripWidth, int stripHeight, Qt::Orientation nameOrientation)
    : QWidget(parent)
    , cControlData(controlData)
    , mBaseParameter(baseParameter)
    , mStripsPerRow(stripsPerRow)
    , mStripTypes(std::move(stripTypes))
    , mStripWidth(ByteSize(stripWidth * cScreenScaling::GetScalingFactor(), "width"))
    , mStripHeight(ByteSize(stripHeight * cScreenScaling::GetScalingFactor(), "height"))
    , mHorizontalSpacing(UBYTE(int(5 * cScreenScaling::GetScalingFactor())))
    , mVerticalSpacing(UBYTE(int(5 * cScreenScaling::GetScalingFactor())))
    , mNameOrientation(nameOrientation)
{
    StoreName(mDriverNameBase, kDriverNameBaseSize, driverNameBase, "driver name base");
    StoreName(mTargetObjectPath, kTargetObjectPathSize, targetObjectPath, "target object path");
    setGeometry(geometry);
    mOuterLayout = new QVBoxLayout(this);
    mOuterLayout->setContentsMargins(0, 0, 0, 0);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cChannelStripAssignContainerWidget::MixerConfigurationChanged);
    UpdateChannelList();
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::StoreName(char* field, int size, const char* name, const char* what)
{
    field[0] = '\0';
    if (name == nullptr) {
        DebugErrTrace(TRACE_HERE, "Assignment container without a %s", what);
        return;
    }
    const size_t length = std::strlen(name);
    if (length >= size_t(size)) {
        // A cut name would link to some other object: none is made.
        DebugErrTrace(TRACE_HERE, "Assignment container %s of %d characters refused (at most %d): \"%.40s...\"", what,
                      int(length), size - 1, name);
        return;
    }
    std::memcpy(field, name, length + 1);
}

UBYTE cChannelStripAssignContainerWidget::ByteSize(double size, const char* what)
{
    if (size > 255) {
        DebugErrTrace(TRACE_HERE, "Assignment button %s %d held at 255", what, int(size));
        return 255;
    }
    return size > 0 ? UBYTE(int(size)) : 0;
}

void cChannelStripAssignContainerWidget::SetStripWidth(int width)
{
    mStripWidth = ByteSize(width, "width");
}

void cChannelStripAssignContainerWidget::SetStripHeight(int height)
{
    mStripHeight = ByteSize(height, "height");
}

void cChannelStripAssignContainerWidget::SetChannelStripTypes(QList<eChannelStripType> types)
{
    mStripTypes = std::move(types);
    UpdateChannelList();
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetNumberOfStripsPerRow(UBYTE stripsPerRow)
{
    if (stripsPerRow == mStripsPerRow)
        return;
    mStripsPerRow = stripsPerRow;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::UseNewRowForEachChannelType(bool newRow)
{
    if (newRow == mNewRowPerType)
        return;
    mNewRowPerType = newRow;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetHorizontalSpacing(UBYTE spacing)
{
    if (spacing == mHorizontalSpacing)
        return;
    mHorizontalSpacing = spacing;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetVerticalSpacing(UBYTE spacing)
{
    if (spacing == mVerticalSpacing)
        return;
    mVerticalSpacing = spacing;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::UseAutomaticSpacing(bool horizontal, bool vertical)
{
    if (horizontal == mAutoHorizontalSpacing && vertical == mAutoVerticalSpacing)
        return;
    mAutoHorizontalSpacing = horizontal;
    mAutoVerticalSpacing = vertical;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetNameTextOrientation(Qt::Orientation orientation)
{
    if (orientation == mNameOrientation)
        return;
    mNameOrientation = orientation;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::MixerConfigurationChanged()
{
    UpdateChannelList();
    // A hidden panel (the window's talkback assignment, most of the time) waits to be shown: a
    // show recall changes the mixer while the messaging side is at its busiest, and the drivers
    // made here would each wait for the messages-poll lock on the GUI thread. Its old buttons go
    // now, so that none stays linked to a mix that has moved.
    if (!isVisible()) {
        RemoveButtons();
        mRebuildWhenShown = true;
        return;
    }
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (mRebuildWhenShown)
        UpdateLayout();
}

void cChannelStripAssignContainerWidget::RemoveButtons()
{
    // The old buttons go with their panel, and their drivers and links with them: under one hold
    // of the lock each driver would otherwise take and give back in turn.
    cMessagesPollLocker lock;
    delete mPanel;
    mPanel = nullptr;
    mButtons.clear();
    mCells.clear();
}

void cChannelStripAssignContainerWidget::UpdateChannelList()
{
    mChannels.clear();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cChannelManager* manager = holder != nullptr ? holder->GetChannelManager() : nullptr;
    if (manager == nullptr)
        return;
    const QList<cChannel*> mixes = manager->GetVisibleMixOutputChannels();
    for (eChannelStripType type : mStripTypes)
        for (cChannel* channel : mixes)
            if (channel->GetChannelStripKey().mChannelStripType == type)
                mChannels.append(channel);
}

void cChannelStripAssignContainerWidget::UpdateLayout()
{
    mRebuildWhenShown = false;
    RemoveButtons();
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->setFixedSize(size());
    mOuterLayout->addWidget(mPanel);

    auto* vertical = new QVBoxLayout(mPanel);
    vertical->setContentsMargins(kAssignPanelMargin, kAssignPanelMargin, kAssignPanelMargin, kAssignPanelMargin);
    auto* horizontal = new QHBoxLayout;
    horizontal->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    if (!mAutoHorizontalSpacing)
        grid->setHorizontalSpacing(mHorizontalSpacing);
    if (!mAutoVerticalSpacing)
        grid->setVerticalSpacing(mVerticalSpacing);
    horizontal->addLayout(grid);
    vertical->addLayout(horizontal);

    if (mChannels.size() > kMostButtons)
        DebugErrTrace(TRACE_HERE, "Assignment container of %d channels: the first %d shown", int(mChannels.size()),
                      kMostButtons);
    const bool linkable = mDriverNameBase[0] != '\0' && mTargetObjectPath[0] != '\0';
    const sMixerConfigurationSettings mixer = cProjectUIUtility::CurrentMixerConfiguration();
    int row = 0;
    int column = -1;
    eChannelStripType runType =
        mChannels.isEmpty() ? CST_NONE : mChannels.first()->GetChannelStripKey().mChannelStripType;
    const int count = std::min(int(mChannels.size()), kMostButtons);
    // Every driver made and linked under one hold of the lock, as the old ones went.
    cMessagesPollLocker lock;
    for (int index = 0; index < count; ++index) {
        cChannel* channel = mChannels.at(index);
        const sChannelStripKey key = channel->GetChannelStripKey();
        ++column;
        if (column >= mStripsPerRow) {
            ++row;
            column = 0;
            runType = key.mChannelStripType;
        } else if (key.mChannelStripType != runType && mNewRowPerType) {
            ++row;
            column = 0;
            runType = key.mChannelStripType;
        }

        auto* button = new cChannelStripAssignWidget(QSize(mStripWidth, mStripHeight), channel, *this, mNameOrientation,
                                                     mPanel);
        grid->addWidget(button, row, column, Qt::AlignCenter);
        mButtons.append(button);
        mCells.append(QPoint(column, row));
        if (key.mChannelStripType == CST_MAIN) {
            connect(button, &cChannelStripAssignWidget::MainsChannelSelectedSignal, this,
                    &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal);
            connect(this, &cChannelStripAssignContainerWidget::MainsChannelSelectConfirmSignal, button,
                    &cChannelStripAssignWidget::MainsChannelSelectedConfirmSlot);
        }
        if (!linkable)
            continue;
        const QByteArray name = QString::asprintf("%s %s %d", mDriverNameBase,
                                                  channel->GetChannelTypeShortName().toLocal8Bit().constData(),
                                                  int(key.mChannelStripTypeNumber))
                                    .toLocal8Bit();
        const int prefixed = int(std::strlen(GetTouchScreenTypeString(GetTouchScreenType()))) + 1 + name.size();
        if (prefixed >= sScreenObjectName::kSize) {
            DebugErrTrace(TRACE_HERE, "Assignment switch name \"%s\" too long for a net object: no driver",
                          name.constData());
            continue;
        }
        button->CreateSwitchDriver(name.constData());
        if (cSwitchControlDriverWrapper* driver = button->GetSwitchDriver())
            driver->Link(mTargetObjectPath, UWORD(mBaseParameter + mixer.GetNumberOfMixChannel(key)), 0, 1);
    }

    if (!mAutoHorizontalSpacing)
        horizontal->addStretch(1);
    if (!mAutoVerticalSpacing)
        vertical->addStretch(1);
    mPanel->show();
}

#include "moc_ChannelStripAssignContainerWidget.cpp"
