#include "TouchScreen/Forms/Setup/Control/StripSourcePalette.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabLinkedObject.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/FirstShowBuilder.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kStripWidth = 34;
constexpr int kStripsPerRow = 16;
constexpr int kRowsPerFrame = 2;
// A frame's grid holds at most 255 strips.
constexpr int kMostStripsPerFrame = 255;
// The frames of the single-frame tabs sit below the block select switch.
constexpr int kFrameTopMargin = 15;

int StripWidth()
{
    return cQRVScreenScaling::Truncated(kStripWidth);
}

cChannelManager* Channels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

QString CommonText(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

QList<sChannelStripKey> KeysOf(const QList<cChannel*>& channels)
{
    QList<sChannelStripKey> keys;
    keys.reserve(channels.size());
    for (const cChannel* channel : channels)
        keys.append(channel->GetChannelStripKey());
    return keys;
}

QString RangeLabel(int from, int to)
{
    return CommonText("%1-%2", "Tab label").arg(from).arg(to);
}

} // namespace

cStripSourcePalette::cStripSourcePalette(QWidget* form, cTabWidget* sourceTabs, cDragAndDropFramework* framework,
                                         cSwitchWidget* blockSelect, const sStripSourcePaletteNames& names)
    : mForm(form)
    , mSourceTabWidget(sourceTabs)
    , mFramework(framework)
    , mBlockSelectSwitch(blockSelect)
    , mNames(names)
{
}

void cStripSourcePalette::Build()
{
    CreateRangePages();
    CreateInputsFrames(FramesFor(int(VisibleInputs().size())));
    CreateFxFrame();
    UpdateFxFrame();
    CreateMixFrames(FramesFor(int(VisibleMixes().size())));
    CreateMonitorFrame();
    UpdateMonitorFrame();
    CreateDCAFrame();
    UpdateDCAFrame();
    if (mNames.mMIDITab) {
        CreateMIDIFrame();
        UpdateMIDIFrame();
    }
    CreateSourceTabs();
}

void cStripSourcePalette::CreateRangePages()
{
    mSourceTabWidget->Init(32, 0, cTabWidgetStyles::GetLeftEdgeTabWidgetStyle());
    mInputsPage = MakeRangePage(mNames.mInputsPage);
    new QHBoxLayout(mInputsPage);
    mInputsPage->layout()->setContentsMargins(0, 0, 0, 0);
    mMixesPage = MakeRangePage(mNames.mMixesPage);
    new QVBoxLayout(mMixesPage);
    mMixesPage->layout()->setContentsMargins(0, 0, 0, 0);
}

void cStripSourcePalette::CreateSourceTabs()
{
    auto page = [this](const char* name, cStripDragSourcesFrame* frame) {
        auto* widget = new cTabLinkedWidget(SourcePagesParent());
        widget->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 40, 0, 0);
        layout->addWidget(frame);
        return widget;
    };
    auto* sources = new cTabGroup();
    sources->AddTab(CommonText("Ip", "Tab label"), dynamic_cast<cTabLinkedObject*>(mInputsPage));
    sources->AddTab(CommonText("FX", "Tab label"), page(mNames.mFxPage, mFxFrame));
    sources->AddTab(CommonText("Mix", "Tab label"), dynamic_cast<cTabLinkedObject*>(mMixesPage));
    sources->AddTab(CommonText("Mon", "Tab label"), page("Strip Assign Monitor Widget", mMonitorFrame));
    sources->AddTab(CommonText("DCA", "Tab label"), page("Strip Assign DCA Widget", mDCAFrame));
    if (mMIDIFrame != nullptr)
        sources->AddTab(CommonText("MIDI", "Tab label"), page("Strip Assign MIDI Widget", mMIDIFrame));
    mSourceTabWidget->AddTabGroup(sources);
    mSourceTabWidget->ShowTabGroup(sources);
    if (mNames.mFramesFilledOnFirstShow)
        QObject::connect(mSourceTabWidget, &cTabWidget::AboutToChangeTab, mSourceTabWidget,
                         [this](UBYTE, UBYTE next) { FillBeforeShowing(mSourceTabWidget, next); });
}

void cStripSourcePalette::CreateFxFrame()
{
    mFxFrame = MakeFrame(kFrameTopMargin, SourcePagesParent(), QStringLiteral("FX Frame"));
}

void cStripSourcePalette::CreateMonitorFrame()
{
    mMonitorFrame = MakeFrame(kFrameTopMargin, SourcePagesParent(), QStringLiteral("Monitor Frame"));
}

void cStripSourcePalette::CreateDCAFrame()
{
    mDCAFrame = MakeFrame(kFrameTopMargin, SourcePagesParent(), QStringLiteral("DCA Frame"));
}

void cStripSourcePalette::CreateMIDIFrame()
{
    mMIDIFrame = MakeFrame(kFrameTopMargin, SourcePagesParent(), QStringLiteral("MIDI Frame"));
}

QWidget* cStripSourcePalette::SourcePagesParent() const
{
    // Made where the source tabs keep them, the strips are styled once, not again when the tabs
    // take their pages.
    cTabPane* pane = mSourceTabWidget->GetPane();
    return pane != nullptr ? pane->GetContentsParent() : mForm;
}

QWidget* cStripSourcePalette::MakeRangePage(const char* name)
{
    if (mNames.mSquishableRangePages) {
        auto* page = new cTabLinkedSquishableWidget(true, false, false, SourcePagesParent());
        page->setObjectName(QString::fromLatin1(name));
        return page;
    }
    auto* page = new cTabLinkedWidget(SourcePagesParent());
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

cStripDragSourcesFrame* cStripSourcePalette::MakeFrame(int topMargin, QWidget* parent, const QString& name)
{
    auto* frame = new cStripDragSourcesFrame(mFramework, topMargin, 0, parent);
    frame->setObjectName(name);
    frame->InstallBlockSelectSwitch(mBlockSelectSwitch);
    QObject::connect(mSourceTabWidget, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
    return frame;
}

void cStripSourcePalette::UnregisterSources(const std::vector<cStripDragSourcesFrame*>& frames)
{
    // The old frames go with their tab widget later; their strips must not be dragged until then.
    for (cStripDragSourcesFrame* frame : frames)
        for (cChannelStripDragSource* source : frame->GetSources())
            mFramework->UnRegisterSource(source);
}

// Where the names ask for it, a frame's strips (a widget and a drag source each, most of an
// opening's cost) are made just before the frame is first shown, while it is still hidden: a
// person sees, drags and finds by name only the strips of a shown frame, and the keys are those
// of the configuration the frame was made for, which remakes the frame whenever it changes.
void cStripSourcePalette::Fill(cStripDragSourcesFrame* frame, std::function<void()> fill)
{
    if (mNames.mFramesFilledOnFirstShow)
        cFirstShowBuilder::BuildOnFirstShow(frame, std::move(fill));
    else
        fill();
}

void cStripSourcePalette::FillBeforeShowing(cTabWidget* tabs, unsigned char index)
{
    cTabGroup* group = tabs->GetActiveTabGroup();
    if (group == nullptr || index >= group->GetTabs().size())
        return;
    cFirstShowBuilder::BuildWhatShowsWith(dynamic_cast<QWidget*>(group->GetTabs().at(index)->GetLinkedObject()));
}

void cStripSourcePalette::UpdateFrame(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame)
{
    if (frame == nullptr)
        return;
    const QList<sChannelStripKey> keys = KeysOf(channels);
    Fill(frame, [this, keys, frame] { FillFrame(keys, frame); });
}

void cStripSourcePalette::RePopulateFrameWithStrips(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame)
{
    if (frame == nullptr)
        return;
    FillFrame(KeysOf(channels), frame);
}

void cStripSourcePalette::FillFrame(const QList<sChannelStripKey>& keys, cStripDragSourcesFrame* frame)
{
    UnregisterSources({frame});
    frame->Clear();
    const int count = std::min(int(keys.size()), kMostStripsPerFrame);
    for (int i = 0; i < count; ++i) {
        auto* source = new cChannelStripDragSource(keys.at(i), StripWidth(), frame);
        source->setObjectName(QStringLiteral("Channel Strip Drag Source %1").arg(i));
        mFramework->RegisterSource(source);
        frame->AddStrip(i, source, i / kStripsPerRow, i % kStripsPerRow);
    }
    frame->FillRemainingSpace(kRowsPerFrame, kStripsPerRow);
}

QStringList cStripSourcePalette::InputTabLabels(const QList<cChannel*>& inputs)
{
    QStringList labels;
    for (int first = 0; first < inputs.size(); first += kStripsPerFrame) {
        const QList<cChannel*> slice = inputs.mid(first, kStripsPerFrame);
        const cChannel* last = slice.last();
        const int from = slice.first()->GetChannelStripKey().mChannelStripTypeNumber + 1;
        const int to = last->GetChannelStripKey().mChannelStripTypeNumber + 1 + (last->IsStereo() ? 1 : 0);
        labels << RangeLabel(from, to);
    }
    return labels;
}

int cStripSourcePalette::FramesFor(int channels)
{
    return (channels + kStripsPerFrame - 1) / kStripsPerFrame;
}

QList<cChannel*> cStripSourcePalette::VisibleInputs()
{
    cChannelManager* channels = Channels();
    return channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel*>();
}

QList<cChannel*> cStripSourcePalette::VisibleMixes()
{
    cChannelManager* channels = Channels();
    if (channels == nullptr)
        return {};
    QList<cChannel*> mixes = channels->GetVisibleMixOutputChannels();
    cChannelManager::FilterChannelsByType(mixes, CST_MONO_FX_SEND);
    cChannelManager::FilterChannelsByType(mixes, CST_STEREO_FX_SEND);
    return mixes;
}

void cStripSourcePalette::CreateInputsFrames(int frames)
{
    CreateRangeFrames(RANGE_INPUTS, frames);
}

void cStripSourcePalette::CreateMixFrames(int frames)
{
    CreateRangeFrames(RANGE_MIXES, frames);
}

void cStripSourcePalette::CreateRangeFrames(eRange range, int count)
{
    const bool inputs = range == RANGE_INPUTS;
    QPointer<cTabWidget>& tabWidget = inputs ? mInputsTabWidget : mMixesTabWidget;
    std::vector<cStripDragSourcesFrame*>& frames = inputs ? mInputsFrames : mMixesFrames;
    QStringList& labels = inputs ? mInputTabLabels : mMixTabLabels;
    QWidget* page = inputs ? mInputsPage : mMixesPage;
    const QList<cChannel*> channels = inputs ? VisibleInputs() : VisibleMixes();

    if (!tabWidget.isNull()) {
        tabWidget->hide();
        tabWidget->deleteLater();
    }
    UnregisterSources(frames);
    frames.clear();
    labels.clear();

    auto* tabs = new cTabWidget(page);
    tabs->Init(40, 5, cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    tabs->SetObjectName(inputs ? QStringLiteral("Input") : QStringLiteral("Mixes"));
    if (inputs) {
        labels = InputTabLabels(channels);
    } else {
        for (int first = 0; first < channels.size(); first += kStripsPerFrame)
            labels << RangeLabel(first + 1, first + int(channels.mid(first, kStripsPerFrame).size()));
    }
    // A tab for each 32 the count asks for that the channels fill: an empty one would have no range.
    while (labels.size() > std::max(count, 0))
        labels.removeLast();
    const QString frameName = inputs ? QString::fromLatin1(mNames.mInputsFrame) : QStringLiteral("Mixes Frame: %1");
    const QString tabName =
        inputs ? QStringLiteral("Input Channel Range Tab %1") : QStringLiteral("Mix Channel Range Tab %1");
    // Made where the tabs keep them, so that they are styled once.
    QWidget* framesParent = tabs->GetPane() != nullptr ? tabs->GetPane()->GetContentsParent() : tabs;
    auto* group = new cTabGroup();
    for (int i = 0; i < labels.size(); ++i) {
        cStripDragSourcesFrame* frame = MakeFrame(0, framesParent, frameName.arg(i));
        QObject::connect(tabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        frames.push_back(frame);
        const QList<sChannelStripKey> keys = KeysOf(channels.mid(kStripsPerFrame * i, kStripsPerFrame));
        Fill(frame, [this, keys, frame] {
            FillFrame(keys, frame);
            frame->adjustSize();
        });
        cTab* tab = group->AddTab(labels.at(i), frame);
        tab->setObjectName(tabName.arg(i));
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    if (mNames.mFramesFilledOnFirstShow)
        QObject::connect(tabs, &cTabWidget::AboutToChangeTab, tabs,
                         [this, tabs](UBYTE, UBYTE next) { FillBeforeShowing(tabs, next); });
    // The inputs' tabs are always shown; the mixes' only when there are mixes.
    if (inputs || !channels.isEmpty())
        tabs->ShowTabGroup(group);
    page->layout()->addWidget(tabs);
    tabWidget = tabs;
}

void cStripSourcePalette::UpdateFxFrame()
{
    cChannelManager* channels = Channels();
    const QList<sChannelStripKey> sends = channels != nullptr ? KeysOf(channels->GetVisibleFXSendChannels())
                                                              : QList<sChannelStripKey>();
    const QList<sChannelStripKey> returns = channels != nullptr ? KeysOf(channels->GetVisibleFXReturnChannels())
                                                                : QList<sChannelStripKey>();
    Fill(mFxFrame, [this, sends, returns] { FillFxFrame(sends, returns); });
}

void cStripSourcePalette::FillFxFrame(const QList<sChannelStripKey>& sends, const QList<sChannelStripKey>& returns)
{
    UnregisterSources({mFxFrame});
    mFxFrame->Clear();
    const QList<sChannelStripKey>* rows[kRowsPerFrame] = {&sends, &returns};
    for (int row = 0; row < kRowsPerFrame; ++row) {
        const QList<sChannelStripKey>& keysOfRow = *rows[row];
        for (int i = 0; i < keysOfRow.size() && i < kStripsPerRow; ++i) {
            auto* source = new cChannelStripDragSource(keysOfRow.at(i), StripWidth(), mFxFrame);
            source->setObjectName(QStringLiteral("%1 Channel Strip Drag Source %2")
                                      .arg(row == 0 ? QStringLiteral("FX Send") : QStringLiteral("FX Return"))
                                      .arg(i));
            mFramework->RegisterSource(source);
            mFxFrame->AddStrip(row * kStripsPerRow + i, source, row, i);
        }
        mFxFrame->FillRemainingSpace(row + 1, kStripsPerRow);
    }
}

void cStripSourcePalette::UpdateMonitorFrame()
{
    cChannelManager* channels = Channels();
    UpdateFrame(channels != nullptr ? channels->GetVisibleMonitorChannels() : QList<cChannel*>(), mMonitorFrame);
}

void cStripSourcePalette::UpdateDCAFrame()
{
    cChannelManager* channels = Channels();
    UpdateFrame(channels != nullptr ? channels->GetDCAChannels() : QList<cChannel*>(), mDCAFrame);
}

void cStripSourcePalette::UpdateMIDIFrame()
{
    cChannelManager* channels = Channels();
    UpdateFrame(channels != nullptr ? channels->GetMIDIStripChannels() : QList<cChannel*>(), mMIDIFrame);
}

void cStripSourcePalette::UpdateMixFrame()
{
    const QList<cChannel*> mixes = VisibleMixes();
    for (int i = 0; i < int(mMixesFrames.size()); ++i)
        UpdateFrame(mixes.mid(kStripsPerFrame * i, kStripsPerFrame), mMixesFrames[i]);
}

void cStripSourcePalette::MixerConfigurationChanged()
{
    mBlockSelectSwitch->SetState(0);
    UpdateFxFrame();
    CreateMixFrames(FramesFor(int(VisibleMixes().size())));
    cQRVScreenScaling::ScaleWidget(mMixesTabWidget);
    cQRVScreenScaling::ScaleWidgetUIChildren(mMixesTabWidget);
    UpdateMIDIFrame();
}

void cStripSourcePalette::InputConfigurationChanged()
{
    mBlockSelectSwitch->SetState(0);
    CreateInputsFrames(FramesFor(int(VisibleInputs().size())));
    cQRVScreenScaling::ScaleWidget(mInputsTabWidget);
    cQRVScreenScaling::ScaleWidgetUIChildren(mInputsTabWidget);
}
