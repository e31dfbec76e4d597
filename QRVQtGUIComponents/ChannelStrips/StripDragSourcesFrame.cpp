#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QSpacerItem>

#include <algorithm>

cStripDragSourcesFrame::cStripDragSourcesFrame(cDragAndDropFramework* framework, int topMargin,
                                               int horizontalSpacing, QWidget* parent)
    : cTabLinkedWidget(parent)
{
    Build(framework, topMargin, horizontalSpacing, int(10 * cScreenScaling::GetScalingFactor()));
}

cStripDragSourcesFrame::cStripDragSourcesFrame(QWidget* parent)
    : cTabLinkedWidget(parent)
{
    Build(nullptr, 0, 0, 0);
}

void cStripDragSourcesFrame::Build(cDragAndDropFramework* framework, int topMargin, int horizontalSpacing,
                                   int verticalSpacing)
{
    mGrid = new QGridLayout(this);
    mGrid->setContentsMargins(0, topMargin, 0, 0);
    mGrid->setHorizontalSpacing(horizontalSpacing);
    mGrid->setVerticalSpacing(verticalSpacing);
    mBlockSource = new cChannelBlockDragSource(this);
    mBlockSource->lower();
    mBlockSource->hide();
    if (framework != nullptr)
        framework->RegisterSource(mBlockSource);
}

void cStripDragSourcesFrame::AddStrip(int listIndex, cChannelStripDragSource* source, int row, int column)
{
    if (source == nullptr) {
        DebugErrTrace(TRACE_HERE, "No strip source to add");
        return;
    }
    mSources.insert(std::max(0, std::min(listIndex, int(mSources.size()))), source);
    mGrid->addWidget(source, row, column);
    source->installEventFilter(this);
}

void cStripDragSourcesFrame::FillRemainingSpace(int rows, int columns)
{
    while (mGrid->columnCount() <= columns)
        mGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding),
                       mGrid->rowCount() - 1, mGrid->columnCount(), 1, 1);
    while (mGrid->rowCount() <= rows)
        mGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding), mGrid->rowCount(),
                       0, 1, 1);
}

void cStripDragSourcesFrame::Clear()
{
    // The block may hold sources that are about to go.
    mBlockSource->ClearBlockMembers();
    mBlockStart = nullptr;
    while (!mSources.isEmpty()) {
        cChannelStripDragSource* source = mSources.takeFirst();
        source->removeEventFilter(this);
        source->deleteLater();
    }
}

void cStripDragSourcesFrame::InstallBlockSelectSwitch(cSwitchWidget* blockSelectSwitch)
{
    if (blockSelectSwitch == nullptr) {
        DebugErrTrace(TRACE_HERE, "No block select switch to install");
        return;
    }
    connect(blockSelectSwitch, SIGNAL(StateChangedSignal(UBYTE)), this, SLOT(BlockSelectModeChanged(UBYTE)));
}

void cStripDragSourcesFrame::BlockSelectModeChanged(UBYTE Value)
{
    mBlockSelectMode = Value != 0;
    if (!mBlockSelectMode)
        mBlockSource->ClearBlockMembers();
}

void cStripDragSourcesFrame::TabChanged()
{
    mBlockSource->ClearBlockMembers();
}

QList<cChannelStripDragSource*> cStripDragSourcesFrame::Run(cChannelStripDragSource* first,
                                                            cChannelStripDragSource* second) const
{
    const int i = mSources.indexOf(first);
    const int j = mSources.indexOf(second);
    return mSources.mid(std::min(i, j), std::max(i, j) - std::min(i, j) + 1);
}

QList<cChannelStripDragSource*> cStripDragSourcesFrame::GetBlock(cChannelStripDragSource* first,
                                                                 cChannelStripDragSource* second)
{
    return Run(first, second);
}

bool cStripDragSourcesFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* source = qobject_cast<cChannelStripDragSource*>(watched);
    if (!mBlockSelectMode || source == nullptr || !source->IsDraggable())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        switch (mBlockSource->mSelectionState) {
        case cChannelBlockDragSource::SELECTION_NONE:
            mBlockStart = source;
            mBlockSource->AddBlockMembers({source});
            mBlockSource->mSelectionState = cChannelBlockDragSource::SELECTION_FIRST_CHOSEN;
            break;
        case cChannelBlockDragSource::SELECTION_FIRST_CHOSEN:
            mBlockSource->AddBlockMembers(Run(mBlockStart, source));
            mBlockSource->mSelectionState = cChannelBlockDragSource::SELECTION_COMPLETE;
            break;
        default:
            mBlockSource->ClearBlockMembers();
            break;
        }
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // In block select the source starts no drag of its own.
        return true;
    default:
        return false;
    }
}

#include "moc_StripDragSourcesFrame.cpp"
