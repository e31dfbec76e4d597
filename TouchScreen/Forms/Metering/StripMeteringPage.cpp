#include "TouchScreen/Forms/Metering/StripMeteringPage.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/PageStyledOpaqueMeters.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/Metering/MeteringPageFrame.h"

#include <QHash>
#include <QHBoxLayout>
#include <QScrollBar>

#include <algorithm>

namespace {

QVector<cStripMeteringPage::sStripSource> SourcesOf(const QList<cChannel*>& channels)
{
    QVector<cStripMeteringPage::sStripSource> sources;
    sources.reserve(channels.size());
    for (const cChannel* channel : channels) {
        cStripMeteringPage::sStripSource source;
        source.mChannel = const_cast<cChannel*>(channel);
        source.mHasChannel = channel != nullptr;
        if (channel != nullptr) {
            source.mPair = channel->GetPairedChannel();
            source.mHasPair = source.mPair != nullptr;
            source.mKey = channel->GetChannelStripKey();
            source.mNumber = channel->GetChannelNumberString();
            source.mStereo = channel->IsStereo();
            source.mLeftHand = channel->IsLeftHand();
            source.mComp = channel->HasComp();
            source.mGate = channel->HasGate();
        }
        sources.append(source);
    }
    return sources;
}

} // namespace

bool cStripMeteringPage::sStripSource::operator==(const sStripSource& other) const
{
    return mChannel == other.mChannel && mPair == other.mPair && mHasChannel == other.mHasChannel &&
           mHasPair == other.mHasPair && mKey == other.mKey && mNumber == other.mNumber &&
           mStereo == other.mStereo && mLeftHand == other.mLeftHand && mComp == other.mComp && mGate == other.mGate;
}

cStripMeteringPage::cStripMeteringPage(const cControlData& controlData, QWidget* parent, const sKind& kind)
    : cFormBase(controlData, parent)
    , mKind(kind)
{
    mHelpTag = QString::fromLatin1(kind.mHelpTag);
    setObjectName(QString::fromLatin1(kind.mObjectName));
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 557));

    const MeteringPageFrame::sFrame frame = MeteringPageFrame::Build(this, QMargins(3, 27, 3, 3));
    mPanel = frame.mPanel;
    mInnerLayout = frame.mInnerLayout;
    mSourcePoint = MeteringPageFrame::AddSourceCaption(mPanel);
    mSources = MeteringPageFrame::MakeSources(this, kind.mSourcesKind);
    // Shown at once rather than blank until the first change.
    MeteringSourceTypeChanged(mSources->GetMeteringSourceType(kind.mLocation), kind.mLocation);
    // Emitted on the syscall thread: queued to this page.
    connect(mSources, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
            &cStripMeteringPage::MeteringSourceTypeChanged);

    CreateStrips();
    CreateSetupMenuPopup();
}

// The strips, slave and menu are Qt children; the slave unregisters itself under the lock.
cStripMeteringPage::~cStripMeteringPage() = default;

void cStripMeteringPage::CreateStrips()
{
    mBuiltFrom = SourcesOf(mKind.mChannels());
    ++mStripBuilds;
    mScrollArea = MeteringPageFrame::AddScrollArea({mPanel, mInnerLayout});
    mStrips = new cStripLayoutManager(false, mKind.mSlotsPerRow, 0, true, false, false, false);
    mStrips->setObjectName(QString::fromLatin1(mKind.mStripsName));
    // The strips' opaque meters take their green background from this one sheet, not each its own:
    // they look and paint the same, and the page parses one sheet instead of one per meter.
    mStrips->setStyleSheet(cPageStyledOpaqueMeters::PageStyleSheet());
    // In place before the strips arrive: each is styled once as it joins the page, rather than
    // once bare and again when the whole layout is moved under the page's style.
    mScrollArea->setWidget(mStrips);
    const int inView = mKind.mRowsInView * mKind.mStripsPerRow;
    const int strips = AddStrips(0, inView > 0 ? inView : -1);
    WaitForRowsBelow(inView > 0 ? std::min(inView, strips) : strips, strips);
}

void cStripMeteringPage::WaitForRowsBelow(int madeStrips, int totalStrips)
{
    mFirstStripBelowView = madeStrips < totalStrips ? madeStrips : -1;
    // The scroll bar goes with the scroll area, and the connection with it.
    if (mFirstStripBelowView >= 0)
        connect(mScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &cStripMeteringPage::BuildRowsInView, Qt::UniqueConnection);
    else
        disconnect(mScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
                   &cStripMeteringPage::BuildRowsInView);
}

int cStripMeteringPage::AddStrips(int first, int last)
{
    const cPageStyledOpaqueMeters styledByStrips;
    return mKind.mAddStrips(mStrips, *this, mSources, first, last);
}

void cStripMeteringPage::BuildRowsInView(int scrolled)
{
    if (mFirstStripBelowView < 0)
        return;
    // Every row stands from the start, the rows still to be made empty.
    const int bottom = scrolled + mScrollArea->viewport()->height();
    int rows = 0;
    for (const cStripLayoutRow* row : mStrips->GetRows())
        if (row->y() < bottom)
            ++rows;
    const int last = rows * mKind.mStripsPerRow;
    if (last <= mFirstStripBelowView)
        return;
    // Moved on first: the strips shown on the way must not ask for the same rows again.
    const int first = mFirstStripBelowView;
    mFirstStripBelowView = last;
    const int total = AddStrips(first, last);
    if (last >= total) {
        mFirstStripBelowView = -1;
        disconnect(mScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
                   &cStripMeteringPage::BuildRowsInView);
    }
}

void cStripMeteringPage::CreateSetupMenuPopup()
{
    cFormContextMenu* menu = MeteringPageFrame::MakeSourceMenu(this, mKind.mLocation);
    SetContextMenu(menu);
    // The source point shows in the caption, which the page's own follower keeps: nobody sees the
    // selector before the menu first opens. Linked then, it shows the point the rack holds.
    connect(menu, &cFormContextMenu::Opened, this, [this, menu] {
        if (mSourceMenu == nullptr)
            mSourceMenu = MeteringPageFrame::AddSourceSelector(this, menu, mKind.mLocation);
    });
}

void cStripMeteringPage::RebuildStrips()
{
    ++mRebuilds;
    // A change that leaves every strip of the page as it would be made again (a show recall of
    // the same configuration) keeps them, and the rows already scrolled into view.
    const QVector<sStripSource> now = SourcesOf(mKind.mChannels());
    if (mScrollArea != nullptr && now == mBuiltFrom)
        return;
    if (mScrollArea != nullptr && mKind.mMakeStrip != nullptr && mKind.mPlaceStrips != nullptr) {
        RebuildChangedStrips(now);
        return;
    }
    cFlickableScrollArea* old = mScrollArea;
    if (old != nullptr) {
        // The old strips' meters give up their net object names at once, to the new strips; the
        // widgets, hidden and out of the layout, are deleted in an event of their own rather
        // than before the new page is shown.
        for (cChannelStripWithMeters* strip : old->findChildren<cChannelStripWithMeters*>())
            strip->ReleaseMeterDrivers();
        disconnect(old->verticalScrollBar(), &QScrollBar::valueChanged, this, &cStripMeteringPage::BuildRowsInView);
        mInnerLayout->removeWidget(old);
        old->hide();
    }
    mScrollArea = nullptr;
    mStrips = nullptr;
    CreateStrips();
    if (old != nullptr)
        old->deleteLater();
}

void cStripMeteringPage::RebuildChangedStrips(const QVector<sStripSource>& now)
{
    ++mStripBuilds;
    // The strips made so far, in the order of what they were made from, out of their rows; the
    // gaps go, the placing puts new ones in.
    QVector<cChannelStripWidget*> made;
    for (cStripLayoutRow* row : mStrips->GetRows()) {
        while (row->GetStripCount() > 0) {
            cChannelStripWidget* strip = row->TakeStripAt(0, false);
            if (strip->IsFixedWidthSpacer())
                delete strip;
            else
                made.append(strip);
        }
    }
    QHash<const QObject*, int> madeFor;
    for (int i = 0; i < made.size() && i < mBuiltFrom.size(); ++i)
        if (!mBuiltFrom[i].mChannel.isNull())
            madeFor.insert(mBuiltFrom[i].mChannel.data(), i);

    // As many strips as were made, and at least the rows in view.
    const int inView = mKind.mRowsInView * mKind.mStripsPerRow;
    const int count = std::min(int(now.size()), std::max(int(made.size()), inView));
    QVector<cChannelStripWidget*> placed(count, nullptr);
    QVector<bool> kept(made.size(), false);
    for (int i = 0; i < count; ++i) {
        const int from = now[i].mChannel.isNull() ? -1 : madeFor.value(now[i].mChannel.data(), -1);
        if (from >= 0 && !kept[from] && mBuiltFrom[from] == now[i]) {
            placed[i] = made[from];
            kept[from] = true;
        }
    }
    // The strips that go give up their meters' net object names at once, to the strips made in
    // their place; hidden, they are deleted in an event of their own.
    for (int i = 0; i < made.size(); ++i) {
        if (kept[i])
            continue;
        if (auto* strip = qobject_cast<cChannelStripWithMeters*>(made[i]))
            strip->ReleaseMeterDrivers();
        made[i]->hide();
        made[i]->deleteLater();
    }
    const QList<cChannel*> channels = mKind.mChannels();
    {
        const cPageStyledOpaqueMeters styledByStrips;
        for (int i = 0; i < count; ++i)
            if (placed[i] == nullptr && i < channels.size())
                placed[i] = mKind.mMakeStrip(channels[i], i, *this, mSources);
    }
    placed.removeAll(nullptr);
    mKind.mPlaceStrips(mStrips, placed, int(now.size()));
    mBuiltFrom = now;
    WaitForRowsBelow(int(placed.size()), int(now.size()));
    BuildRowsInView(mScrollArea->verticalScrollBar()->value());
}

void cStripMeteringPage::MeteringSourceTypeChanged(eMeterType NewSourceType,
                                                   cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation)
{
    if (MeterLocation != mKind.mLocation)
        return;
    mSourcePoint->SetText(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(NewSourceType)));
}

#include "moc_StripMeteringPage.cpp"
