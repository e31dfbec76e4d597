#include "TouchScreen/Forms/East/EastComponentPage.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastComponentBlock.h"
#include "TouchScreen/Forms/EastWestSettingsSceneList.h"

#include <QPainter>
#include <QTimer>

namespace {

// A rebuild waits this many rounds of 1 ms for the system builder before it goes ahead, by
// timer rather than asleep: a sleep on the GUI thread would freeze the whole screen while the
// links of a slow or lost unit are still waited for.
constexpr int kBuilderWaitRounds = 2000;

bool SystemBuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

} // namespace

cEastComponentPage::cEastComponentPage(const cControlData& controlData, cFormBase* form, UBYTE pageIndex,
                                       QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
    , cControlData(controlData)
    , mForm(form)
    , mPageIndex(pageIndex)
{
    setObjectName(QStringLiteral("EastComponentPage%1").arg(pageIndex));
    connect(this, &cEastComponentPage::NewPage, this, [this] { ResetPage(false); }, Qt::QueuedConnection);
    const eTouchScreenType type = GetTouchScreenType();
    const QByteArray name =
        QStringLiteral("East Page %1 %2").arg(pageIndex + 1).arg(QLatin1String(GetTouchScreenTypeString(type))).toLatin1();
    UWORD source = 0x1000 + pageIndex;
    if (type > TOUCH_SCREEN_EXTERNAL || type < TOUCH_SCREEN_PROCESSING)
        DebugErrTrace(TRACE_HERE, "Unkown app mode: %d", int(type));
    else
        source = cSoftRotaryControlPageNetObject::SourceParameterFor(type, pageIndex);
    const std::string manager = SurfaceObjectPath(cTFTSoftRotaryManager::kPageStoreName);
    cMessagesPollLocker lock;
    mPageNetObject = new cSoftRotaryControlPageNetObject(this, name.constData());
    mPageNetObject->CreateAssignments(manager.c_str(), source, 0);
    hide();
}

cEastComponentPage::~cEastComponentPage()
{
    delete mTopBlock.data();
    delete mBottomBlock.data();
    cMessagesPollLocker lock;
    delete std::exchange(mPageNetObject, nullptr);
}

void cEastComponentPage::PageUpdated(UWORD sourceParam)
{
    Q_UNUSED(sourceParam)
    Q_EMIT NewPage();
}

sSoftControlPage cEastComponentPage::CurrentPage() const
{
    cMessagesPollLocker lock;
    return mPageNetObject != nullptr ? mPageNetObject->GetCurrentPage() : sSoftControlPage();
}

void cEastComponentPage::ResetPage(bool Forced)
{
    CreatePage(CurrentPage(), Forced);
}

void cEastComponentPage::CreatePage(const sSoftControlPage& page, bool forced)
{
    if (!forced) {
        if (page.TopBlock.BlockType == SRBT_SCENES && !mScenesList.isNull())
            return;
        if (!mTopBlock.isNull() && !mBottomBlock.isNull() && mTopBlock->GetBlock() == page.TopBlock &&
            mBottomBlock->GetBlock() == page.BottomBlock)
            return;
    }
    if (!mTopBlock.isNull() || !mBottomBlock.isNull()) {
        // Links of the old blocks may still be queued with the system builder: come back once it
        // is done, a bounded number of times, never blocking the GUI thread.
        if (SystemBuilderBusy() && mBuilderWaits < kBuilderWaitRounds) {
            ++mBuilderWaits;
            mRebuildForced = mRebuildForced || forced;
            QTimer::singleShot(1, this, [this] { ResetPage(true); });
            return;
        }
        if (mBuilderWaits >= kBuilderWaitRounds)
            DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: rebuilding East page %d", mBuilderWaits,
                          int(mPageIndex));
        DeleteBlocks();
    }
    mBuilderWaits = 0;
    mRebuildForced = false;
    ++mBuildCount;
    DeleteHighlightWidgets();

    const sSoftControlPage current = CurrentPage();
    if (!mScenesList.isNull()) {
        if (current.TopBlock.BlockType != SRBT_SCENES) {
            mScenesList->RequestDisconnection();
            delete mScenesList.data();
        }
    }
    if (current.TopBlock.BlockType != SRBT_SCENES) {
        mTopBlock = new cEastComponentBlock(mPageIndex, true, current.TopBlock, *this, this);
        mBottomBlock = new cEastComponentBlock(mPageIndex, false, current.BottomBlock, *this, this);
        for (cEastComponentBlock* block : {mTopBlock.data(), mBottomBlock.data()}) {
            connect(block, &cEastComponentBlock::PageLeft, this, &cEastComponentPage::PageLeft);
            connect(block, &cEastComponentBlock::PageRight, this, &cEastComponentPage::PageRight);
        }
        Layout();
        for (cEastComponentBlock* block : {mTopBlock.data(), mBottomBlock.data()}) {
            if (mActive)
                block->Link();
            block->setVisible(mVisible);
            block->ForceControls(mForceControls);
        }
        if (mBackground.isNull() && cGraphicsFactory::Instance() != nullptr)
            mBackground = cGraphicsFactory::Instance()->GetPanel(size(), QStringLiteral("EAST_MAIN"));
        mHasBlocks = true;
        SetupHighlightWidgets();
        update();
        return;
    }
    if (mScenesList.isNull()) {
        const QByteArray name = QStringLiteral("East Page %1 Scenes List %2")
                                    .arg(mPageIndex + 1)
                                    .arg(QLatin1String(GetTouchScreenTypeString(GetTouchScreenType())))
                                    .toLatin1();
        mScenesList = new cEastWestSettingsSceneList(true, true, QRect(QPoint(0, 0), size()),
                                                     QStringLiteral("EAST_MAIN"), name.constData(), *this, this);
        if (mForm != nullptr)
            mForm->AddChildForm(mScenesList);
        connect(mScenesList, &cEastWestSettingsSceneList::SwipeLeft, this, &cEastComponentPage::PageRight);
        connect(mScenesList, &cEastWestSettingsSceneList::SwipeRight, this, &cEastComponentPage::PageLeft);
    }
    Layout();
    if (mVisible) {
        mScenesList->show();
        TurnOffSurfaceLights();
    }
    mHasBlocks = false;
    update();
}

void cEastComponentPage::TurnOffSurfaceLights()
{
    cTFTSoftRotaryManager* manager = cTFTSoftRotaryManager::ForScreen(GetTouchScreenType());
    if (manager == nullptr)
        return;
    for (bool upper : {true, false}) {
        for (UBYTE rotary = 0; rotary < cTFTSoftRotaryManager::kRotariesPerRow; ++rotary)
            manager->SetRotaryLEDColour(upper, rotary, RGB_LED_OFF);
        manager->TurnOffInSwitchLED(upper);
        manager->TurnOffPeakLED(upper);
    }
}

cCPRHighlightWidget* cEastComponentPage::GetCPRHighlight(bool top) const
{
    return top ? mTopCPRHighlight : mBottomCPRHighlight;
}

cListenHighlightWidget* cEastComponentPage::GetListenHighlight(bool top) const
{
    return top ? mTopListenHighlight : mBottomListenHighlight;
}

void cEastComponentPage::DeleteHighlightWidgets()
{
    delete mTopCPRHighlight.data();
    delete mBottomCPRHighlight.data();
    delete mTopListenHighlight.data();
    delete mBottomListenHighlight.data();
}

// A gate or compressor block gets the frames its copy, paste, reset and listen tasks show over
// it; a page of one processing block spreads the top block's over the whole page.
void cEastComponentPage::SetupHighlightWidgets()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const double s = cScreenScaling::GetScalingFactor();
    const eSoftRotaryBlockType top = mTopBlock->GetBlock().BlockType;
    const eSoftRotaryBlockType bottom = mBottomBlock->GetBlock().BlockType;
    const bool wholePage = (top == SRBT_GATE_PART1 && bottom == SRBT_GATE_PART2) ||
                           (top == SRBT_COMP_PART1 && bottom == SRBT_COMP_PART2);
    const bool bothBlocks = top == SRBT_GATE_PART1 && bottom == SRBT_COMP_PART1;
    if (!wholePage && !bothBlocks)
        return;
    for (int half = 0; half < (wholePage ? 1 : 2); ++half) {
        const cEastComponentBlock* block = half == 0 ? mTopBlock.data() : mBottomBlock.data();
        const bool gate = block->GetBlock().BlockType == SRBT_GATE_PART1;
        const QRect area = wholePage ? QRect(0, 0, int(width() + 3 * s), height())
                                     : QRect(block->x(), int(block->y() - s), int(block->width() + 3 * s),
                                             int(block->height() + 2 * s));
        const QSize icon(qRound(240 * s), qRound(40 * s));
        // Rounded where the frame meets the East panel's rounded left edge: the top block's upper
        // corner, the bottom block's lower one, both for a frame over the whole page.
        const int corners = wholePage ? cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_BOTTOM_LEFT
                            : half == 0 ? cColouredWidget::CORNER_TOP_LEFT
                                        : cColouredWidget::CORNER_BOTTOM_LEFT;
        auto* cpr = new cCPRHighlightWidget(this, gate ? GATE_TARGET : COMPRESSOR_TARGET, QString(), QString(),
                                            QColor(0, 0, 0, 0));
        cpr->setObjectName(half == 0 ? QStringLiteral("TopCPRHighlight") : QStringLiteral("BottomCPRHighlight"));
        auto* listen = new cListenHighlightWidget(
            this, gate ? cUIListenManager::MONITOR_GATE : cUIListenManager::MONITOR_COMP, QStringLiteral("Listen"));
        listen->setObjectName(half == 0 ? QStringLiteral("TopListenHighlight") : QStringLiteral("BottomListenHighlight"));
        for (cHighlightWidget* highlight : {static_cast<cHighlightWidget*>(cpr), static_cast<cHighlightWidget*>(listen)}) {
            highlight->setGeometry(area);
            highlight->SetRoundedCornerFlags(corners);
            highlight->SetIndicatorIconSize(icon);
            if (block->GetBlock().Behaviour == SRBB_CHANNEL_LOCKED)
                highlight->SetChannelLocked(block->GetBlock().Channel);
            // Shown only while their managers arm a task.
            highlight->hide();
        }
        if (cUICopyPasteResetManager* manager = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr)
            manager->ConnectCPRHighlightWidget(cpr);
        if (cUIListenManager* manager = holder != nullptr ? holder->GetListenManager() : nullptr)
            manager->ConnectListenHighlightWidget(listen);
        (half == 0 ? mTopCPRHighlight : mBottomCPRHighlight) = cpr;
        (half == 0 ? mTopListenHighlight : mBottomListenHighlight) = listen;
    }
}

void cEastComponentPage::DeleteBlocks()
{
    delete mTopBlock.data();
    delete mBottomBlock.data();
    mHasBlocks = false;
}

void cEastComponentPage::SetActive(bool active)
{
    if (active == mActive)
        return;
    mActive = active;
    if (active)
        Link();
    else
        Unlink();
}

void cEastComponentPage::Link()
{
    for (cEastComponentBlock* block : {mTopBlock.data(), mBottomBlock.data()})
        if (block != nullptr)
            block->Link();
}

void cEastComponentPage::Unlink()
{
    for (cEastComponentBlock* block : {mTopBlock.data(), mBottomBlock.data()})
        if (block != nullptr)
            block->Unlink();
    if (!mScenesList.isNull())
        mScenesList->RequestDisconnection();
}

void cEastComponentPage::SetVisible(bool visible)
{
    if (visible == mVisible)
        return;
    mVisible = visible;
    setVisible(visible);
    for (cEastComponentBlock* block : {mTopBlock.data(), mBottomBlock.data()})
        if (block != nullptr)
            block->setVisible(visible);
    if (!mScenesList.isNull())
        mScenesList->setVisible(visible);
}

void cEastComponentPage::ForceControls(bool force)
{
    if (force == mForceControls)
        return;
    mForceControls = force;
    for (cEastComponentBlock* block : {mTopBlock.data(), mBottomBlock.data()})
        if (block != nullptr)
            block->ForceControls(force);
}

cEastComponentPage::sLayout cEastComponentPage::LayoutFor(QSize size, double scaling)
{
    const int m = int(scaling);
    const int available = size.height() - 2 * m;
    const int separator = (available % 2 != 0) ? int(scaling) : int(2 * scaling);
    const int blockHeight = (available - separator) / 2;
    const int width = size.width() - int(scaling);
    sLayout layout;
    layout.mTop = QRect(int(scaling), m, width, blockHeight);
    layout.mBottom = QRect(int(scaling), m + blockHeight + separator, width, blockHeight);
    layout.mSeparator = QRect(int(scaling), m + blockHeight, width, separator);
    return layout;
}

void cEastComponentPage::Layout()
{
    const sLayout layout = LayoutFor(size(), cScreenScaling::GetScalingFactor());
    if (!mTopBlock.isNull())
        mTopBlock->setGeometry(layout.mTop);
    if (!mBottomBlock.isNull())
        mBottomBlock->setGeometry(layout.mBottom);
    mSeparatorRect = layout.mSeparator;
    if (!mScenesList.isNull())
        mScenesList->setGeometry(rect());
}

void cEastComponentPage::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (!mHasBlocks)
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), mBackground);
    painter.fillRect(mSeparatorRect, QColor(82, 87, 92));
}

void cEastComponentPage::resizeEvent(QResizeEvent* event)
{
    cSquishableWidget::resizeEvent(event);
    Layout();
    if (!mBackground.isNull() && cGraphicsFactory::Instance() != nullptr)
        mBackground = cGraphicsFactory::Instance()->GetPanel(size(), QStringLiteral("EAST_MAIN"));
}

#include "moc_EastComponentPage.cpp"
