#include "TouchScreen/Forms/Metering/CustomMeteringEditMenu.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/CustomMeteringManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/StripLayoutWidget.h"

#include <QCoreApplication>
#include <QGridLayout>

#include <algorithm>

namespace {

constexpr int kSourceWidth = 27;
constexpr int kFrameRows = 2;
// The grid is padded past its strips so that they keep their pitch at its top left.
constexpr int kPaddedColumns = 17;
constexpr int kPaddedRows = 3;
constexpr int kFXReturnListOffset = 16;
// The project font table's smaller switch labels, silver on and off, grey when disabled.
constexpr int kRowButtonLabels = 103;

QString CommonText(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

int SourceWidth()
{
    return cQRVScreenScaling::Truncated(kSourceWidth);
}

// An empty layout and a layout of one empty row are the same to the user.
bool IsBlank(const QList<QList<sChannelStripKey>>& layout)
{
    return std::all_of(layout.cbegin(), layout.cend(), [](const QList<sChannelStripKey>& row) { return row.isEmpty(); });
}

cSwitchWidget* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& style, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    return button;
}

} // namespace

cCustomMeteringEditMenu::cCustomMeteringEditMenu(UBYTE index, const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mIndex(index)
{
    mHelpTag = QStringLiteral("CustomMetersSetup");
    BuildWidgets();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    mUnsavedChanges = new cPopupMessage(this, tr("Unsaved Changes"),
                                        tr("Apply/Discard alterations or press Cancel to return."),
                                        POPUP_BUTTONS_APPLY_DISCARD_CANCEL, POPUP_ICON_WARNING, true, true, this);
    mUnsavedChanges->setObjectName(QStringLiteral("UnsavedChangesPopup"));
    mUnsavedChanges->SetScreenDimensions(width(), height());
    mUnsavedChanges->hide();

    CustomMeteringChanged(StoredLayout(), mIndex);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr) {
        if (cCustomMeteringManagerClient* client = holder->GetCustomMeteringManagerClient()) {
            connect(this, &cCustomMeteringEditMenu::RequestSaveChanges, client,
                    &cCustomMeteringManagerClient::SetCustomMetering, Qt::QueuedConnection);
            connect(client, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                    &cCustomMeteringEditMenu::CustomMeteringChanged, Qt::QueuedConnection);
        }
    }
    ValidateState();
    connect(mRows, &cStripLayoutWidget::StateChanged, this, &cCustomMeteringEditMenu::ValidateState,
            Qt::QueuedConnection);
}

// Every widget is a Qt child; the framework is one too and forgets places as they go.
cCustomMeteringEditMenu::~cCustomMeteringEditMenu() = default;

void cCustomMeteringEditMenu::BuildWidgets()
{
    setObjectName(QStringLiteral("cCustomMeteringEditMenu"));
    resize(920, 595);
    mBasePanel = new QWidget(this);
    mBasePanel->QObject::setObjectName(QStringLiteral("mBasePanel"));
    mBasePanel->setGeometry(0, 0, 920, 595);
    mLayered = new cLayeredWidgetLayout(QRect(0, 0, 920, 595), this);
    mLayered->SetBaseWidget(mBasePanel);
    mFramework = new cDragAndDropFramework(this);
    mFramework->SetLayeredWidgetLayout(mLayered);
    mFramework->mEmitSourceSignals = true;
    connect(mFramework, &cDragAndDropFramework::DragSourceMousePressed, this,
            &cCustomMeteringEditMenu::SourceStripPressed);
    connect(mFramework, &cDragAndDropFramework::DragSourceMouseDragging, this,
            &cCustomMeteringEditMenu::SourceStripDragging);
    connect(mFramework, &cDragAndDropFramework::DragSourceMouseReleased, this,
            &cCustomMeteringEditMenu::SourceStripReleased);

    mCloseButton = MakeButton(mBasePanel, "mCloseButton", QRect(860, 3, 55, 30), QStringLiteral("MOMENTARY_RED"),
                              CommonText("Close", "Button label"));
    connect(mCloseButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Close);
    mApplyButton = MakeButton(mBasePanel, "mApplyButton", QRect(345, 558, 100, 30), QStringLiteral("MOMENTARY_GREEN"),
                              CommonText("Apply", "Button label"));
    connect(mApplyButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Apply);
    mResetButton = MakeButton(mBasePanel, "mResetButton", QRect(475, 558, 100, 30), QStringLiteral("MOMENTARY_RED"),
                              CommonText("Discard", "Button label"));
    connect(mResetButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Reset);
    mAddRowButton = MakeButton(mBasePanel, "mAddRowButton", QRect(660, 558, 100, 30),
                               QStringLiteral("MOMENTARY_DEFAULT"), tr("Add Row"));
    mRemoveRowButton = MakeButton(mBasePanel, "mRemoveRowButton", QRect(790, 558, 100, 30),
                                  QStringLiteral("MOMENTARY_RED"), tr("Delete Row"));
    mRemoveRowButton->setEnabled(false);
    // Smaller labels: "Delete Row" in the red switch's own font does not fit
    // its 100 pixels.
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    for (cSwitchWidget* button : {mAddRowButton, mRemoveRowButton})
        button->SetFonts(fonts->Style(kRowButtonLabels), fonts->Style(kRowButtonLabels + 1),
                         fonts->Style(kRowButtonLabels + 2));

    mExtrasPanel = new cStyledPanel(mBasePanel);
    mExtrasPanel->setObjectName(QStringLiteral("mExtrasPanel"));
    mExtrasPanel->SetStyle(QStringLiteral("INSET"));
    mExtrasPanel->setGeometry(784, 42, 41, 273);
    mGapFrame = new cStripDragSourcesFrame(mExtrasPanel);
    mGapFrame->QObject::setObjectName(QStringLiteral("mExtrasWidget"));
    mGapFrame->setGeometry(4, 87, 33, 98);
    auto* gap = new cChannelStripDragSource(sChannelStripKey{}, SourceWidth(), mGapFrame);
    gap->setObjectName(QStringLiteral("GapSource"));
    mFramework->RegisterSource(gap);
    mGapFrame->AddStrip(0, gap, 0, 0);

    mDestinationPanel = new cStyledPanel(mBasePanel);
    mDestinationPanel->setObjectName(QStringLiteral("mDestinationPanel"));
    mDestinationPanel->SetStyle(QStringLiteral("INSET"));
    mDestinationPanel->setGeometry(7, 321, 906, 230);
    mRows = new cStripLayoutWidget(mFramework, mDestinationPanel);
    mRows->setGeometry(0, 0, 906, 230);
    connect(mAddRowButton, &cSwitchWidget::Released, mRows, static_cast<void (cStripLayoutWidget::*)()>(&cStripLayoutWidget::AddRow));
    connect(mAddRowButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::ValidateState);
    connect(mRows, &cStripLayoutWidget::AtMaxNumberOfRows, mAddRowButton, &QWidget::setDisabled);
    connect(mRemoveRowButton, &cSwitchWidget::Released, mRows,
            static_cast<void (cStripLayoutWidget::*)()>(&cStripLayoutWidget::DeleteLastRow));
    connect(mRemoveRowButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::ValidateState);
    connect(mRows, &cStripLayoutWidget::CanRemoveRowChanged, mRemoveRowButton, &QWidget::setEnabled);

    auto* icon = new cImageWidget();
    icon->setFixedSize(50, 50);
    icon->SetIcon(QStringLiteral("DROP_HERE"));
    mDragHere = new cLabeledComponent(mBasePanel);
    mDragHere->setObjectName(QStringLiteral("DragHereNotice"));
    mDragHere->Init(tr("Drag here"), cTouchScreenFontManager::Instance()->White10(), icon, 6, LABEL_ABOVE);
    const QRect destination = mDestinationPanel->geometry();
    mDragHere->setGeometry((920 - 100) / 2, destination.center().y() - 78 / 2, 100, 78);
    mDragHere->setAttribute(Qt::WA_TransparentForMouseEvents);
    mDragHere->hide();

    mInputPage = MakeSourcePage("InputSourcePage");
    mFXPage = MakeSourcePage("FXSourcePage");
    mMixPage = MakeSourcePage("MixSourcePage");
    mMonitorPage = MakeSourcePage("MonitorSourcePage");
    mSourceTabs = new cTabWidget(mBasePanel);
    mSourceTabs->QObject::setObjectName(QStringLiteral("mSourceTabWidget"));
    mSourceTabs->setGeometry(95, 42, 684, 273);
    mSourceTabs->Init(35, 0, cTabWidgetStyles::GetLeftEdgeTabWidgetStyle());
    mSourceGroup = new cTabGroup();
    mSourceGroup->AddTab(CommonText("Ip", "Tab label"), mInputPage);
    mSourceGroup->AddTab(CommonText("FX", "Tab label"), mFXPage);
    mSourceGroup->AddTab(CommonText("Mix", "Tab label"), mMixPage);
    mSourceGroup->AddTab(CommonText("Mon", "Tab label"), mMonitorPage);
    mSourceTabs->AddTabGroup(mSourceGroup);
    mSourceTabs->ShowTabGroup(mSourceGroup);
    mSourceTabs->SetObjectName(QStringLiteral("Source"));

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr) {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cCustomMeteringEditMenu::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cCustomMeteringEditMenu::InputConfigurationChanged);
    }
}

void cCustomMeteringEditMenu::showEvent(QShowEvent* event)
{
    // Before the first paint: the palettes look and act as if made with the editor.
    MakePalettes();
    cFormBase::showEvent(event);
}

void cCustomMeteringEditMenu::MakePalettes()
{
    if (mPalettesMade)
        return;
    mPalettesMade = true;
    CreateInputFrames();
    CreateFxFrame();
    CreateMixFrames();
    CreateMonitorFrame();
}

cTabLinkedWidget* cCustomMeteringEditMenu::MakeSourcePage(const char* name)
{
    auto* page = new cTabLinkedWidget(mBasePanel);
    page->setObjectName(QString::fromLatin1(name));
    page->resize(640, 265);
    page->hide();
    return page;
}

void cCustomMeteringEditMenu::PopulateFrame(const QList<cChannel*>& channels, int columns,
                                            cStripDragSourcesFrame* frame)
{
    frame->Clear();
    const int count = channels.size();
    for (int i = 0; i < count; ++i) {
        cChannel* channel = channels.at(i);
        if (channel == nullptr)
            continue;
        auto* source = new cChannelStripDragSource(channel->GetChannelStripKey(), SourceWidth(), frame);
        mFramework->RegisterSource(source);
        frame->AddStrip(i, source, i / columns, i % columns);
    }
    frame->FillRemainingSpace(kPaddedRows, kPaddedColumns);
}

cTabWidget* cCustomMeteringEditMenu::CreatePagedFrames(cTabLinkedWidget* page, cTabWidget* old,
                                                       const QList<cChannel*>& channels, const char* frameName,
                                                       const char* objectName, bool byChannelNumber,
                                                       QList<cStripDragSourcesFrame*>& frames)
{
    if (old != nullptr) {
        old->hide();
        old->deleteLater();
    }
    // The frames are the old tab widget's children and go with it.
    frames.clear();
    auto* tabs = new cTabWidget(page);
    tabs->setGeometry(8, 8, 632, 257);
    tabs->Init(35, 5, cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    auto* group = new cTabGroup();
    const int count = channels.size();
    const int pages = (count + kStripsPerPage - 1) / kStripsPerPage;
    // Made in the pane's stack, where the tab group puts them: their many strips are styled once
    // as they are made, not again when they move there, and they end in the same place.
    cTabPane* pane = tabs->GetPane();
    QWidget* framesParent = pane != nullptr ? pane->GetContentsParent() : nullptr;
    if (framesParent == nullptr)
        framesParent = tabs;
    for (int p = 0; p < pages; ++p) {
        auto* frame = new cStripDragSourcesFrame(framesParent);
        frame->setObjectName(QString::fromLatin1(frameName).arg(p));
        frames.append(frame);
        const int first = p * kStripsPerPage;
        const int last = std::min(first + kStripsPerPage, count);
        PopulateFrame(channels.mid(first, last - first), kPaletteColumns, frame);
        frame->adjustSize();
        // Input pages name their first and last channel, which skip the hidden right halves of
        // stereo pairs; mix pages count places in their list.
        const int firstShown = byChannelNumber ? channels.at(first)->GetChannelStripKey().mChannelStripTypeNumber + 1
                                               : first + 1;
        const int lastShown =
            byChannelNumber ? channels.at(last - 1)->GetChannelStripKey().mChannelStripTypeNumber + 1 : last;
        group->AddTab(CommonText("%1-%2", "Tab label").arg(firstShown).arg(lastShown), frame);
    }
    tabs->AddTabGroup(group);
    tabs->ShowTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    tabs->SetObjectName(QString::fromLatin1(objectName));
    tabs->show();
    cQRVScreenScaling::ScaleWidgetUIChildren(tabs);
    return tabs;
}

void cCustomMeteringEditMenu::CreateInputFrames()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    const QList<cChannel*> inputs = channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel*>();
    mInputTabs = CreatePagedFrames(mInputPage, mInputTabs, inputs, "Inputs Frame %1", "Input", true, mInputFrames);
}

void cCustomMeteringEditMenu::CreateMixFrames()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    QList<cChannel*> mixes = channels != nullptr ? channels->GetVisibleMixOutputChannels() : QList<cChannel*>();
    cChannelManager::FilterChannelsByType(mixes, CST_MONO_FX_SEND);
    cChannelManager::FilterChannelsByType(mixes, CST_STEREO_FX_SEND);
    mMixTabs = CreatePagedFrames(mMixPage, mMixTabs, mixes, "Mixes Frame %1", "Mix", false, mMixFrames);
}

void cCustomMeteringEditMenu::CreateFxFrame()
{
    mFXFrame = new cStripDragSourcesFrame(mFXPage);
    mFXFrame->setObjectName(QStringLiteral("FX Frame"));
    mFXFrame->setGeometry(8, 48, 630, 217);
    UpdateFxFrame();
}

void cCustomMeteringEditMenu::UpdateFxFrame()
{
    mFXFrame->Clear();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    if (channels != nullptr) {
        const QList<cChannel*> sends = channels->GetVisibleFXSendChannels();
        const QList<cChannel*> returns = channels->GetVisibleFXReturnChannels();
        // One row each; a grid row holds the 16 FX units.
        for (int i = 0; i < sends.size() && i < kPaletteColumns; ++i) {
            auto* source = new cChannelStripDragSource(sends.at(i)->GetChannelStripKey(), SourceWidth(), mFXFrame);
            mFramework->RegisterSource(source);
            mFXFrame->AddStrip(i, source, 0, i);
        }
        for (int i = 0; i < returns.size() && i < kPaletteColumns; ++i) {
            auto* source = new cChannelStripDragSource(returns.at(i)->GetChannelStripKey(), SourceWidth(), mFXFrame);
            mFramework->RegisterSource(source);
            mFXFrame->AddStrip(kFXReturnListOffset + i, source, 1, i);
        }
    }
    mFXFrame->FillRemainingSpace(kFrameRows, kPaletteColumns);
}

void cCustomMeteringEditMenu::CreateMonitorFrame()
{
    mMonitorFrame = new cStripDragSourcesFrame(mMonitorPage);
    mMonitorFrame->setObjectName(QStringLiteral("Monitors Frame"));
    mMonitorFrame->setGeometry(8, 48, 630, 217);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    PopulateFrame(channels != nullptr ? channels->GetVisibleMonitorChannels() : QList<cChannel*>(), kPaletteColumns,
                  mMonitorFrame);
    cQRVScreenScaling::ScaleWidgetUIChildren(mMonitorPage);
}

QList<QList<sChannelStripKey>> cCustomMeteringEditMenu::StoredLayout() const
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cCustomMeteringManagerClient* client = holder != nullptr ? holder->GetCustomMeteringManagerClient() : nullptr;
    return client != nullptr ? client->GetCustomMeteringSet(mIndex) : QList<QList<sChannelStripKey>>();
}

void cCustomMeteringEditMenu::LoadStoredLayout()
{
    mRows->SetStrips(StoredLayout());
}

void cCustomMeteringEditMenu::AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    if (widget == nullptr)
        return;
    RemoveFromLocalLayer(widget);
    mLayerRecords.append({widget, geometry, layer, blocking});
    sLayeredWidgetDetail detail;
    detail.Widget = widget;
    detail.Geometry = geometry;
    detail.Layer = layer;
    detail.Blocking = blocking;
    mLayered->AddToLayer(detail);
    widget->show();
    widget->raise();
}

void cCustomMeteringEditMenu::RemoveFromLocalLayer(QWidget* widget)
{
    const auto record = std::find_if(mLayerRecords.begin(), mLayerRecords.end(),
                                     [widget](const sLayerRecord& r) { return r.mWidget == widget; });
    if (record == mLayerRecords.end())
        return;
    mLayerRecords.erase(record);
    mLayered->RemoveFromLayer(widget);
    widget->hide();
    widget->setParent(this);
}

bool cCustomMeteringEditMenu::TabCanClose()
{
    const QList<QList<sChannelStripKey>> stored = StoredLayout();
    const QList<QList<sChannelStripKey>> shown = mRows->GetAllRepresentedChannels();
    if (IsBlank(stored) && IsBlank(shown))
        return true;
    return stored == shown;
}

void cCustomMeteringEditMenu::ValidateState()
{
    const bool changed = !TabCanClose();
    mApplyButton->setEnabled(changed);
    mResetButton->setEnabled(changed);
    mDragHere->setVisible(mRows->GetSlots(0).size() < 2 && mRows->GetSlots(1).size() < 2);
    if (mDragHere->isVisible())
        mDragHere->raise();
}

void cCustomMeteringEditMenu::Apply()
{
    Q_EMIT RequestSaveChanges(mRows->GetAllRepresentedChannels(), mIndex);
    mClosing = true;
    Q_EMIT RequestClose();
}

void cCustomMeteringEditMenu::Reset()
{
    if (!TabCanClose())
        LoadStoredLayout();
    ValidateState();
}

void cCustomMeteringEditMenu::ShowUnsavedChanges()
{
    mUnsavedChanges->Display(UI_LAYER_13);
}

void cCustomMeteringEditMenu::Close()
{
    if (TabCanClose())
        Q_EMIT RequestClose();
    else
        ShowUnsavedChanges();
}

bool cCustomMeteringEditMenu::CheckClose()
{
    if (!mClosing && !TabCanClose()) {
        ShowUnsavedChanges();
        return false;
    }
    mClosing = false;
    return true;
}

void cCustomMeteringEditMenu::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source != mUnsavedChanges) {
        DebugErrTrace(TRACE_HERE, "Unknown popup");
        return;
    }
    switch (Result) {
    case POPUP_RESULT_POSITIVE:
        Q_EMIT RequestSaveChanges(mRows->GetAllRepresentedChannels(), mIndex);
        mClosing = true;
        Q_EMIT RequestClose();
        break;
    case POPUP_RESULT_NEGATIVE:
        Reset();
        mClosing = true;
        Q_EMIT RequestClose();
        break;
    default:
        break;
    }
}

void cCustomMeteringEditMenu::HasBeenClosed()
{
    mClosing = false;
}

void cCustomMeteringEditMenu::CustomMeteringChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex)
{
    if (CustomViewIndex != mIndex)
        return;
    mRows->SetStrips(Strips);
    ValidateState();
}

void cCustomMeteringEditMenu::MixerConfigurationChanged()
{
    // Palettes not made yet are made from the configuration of their first showing.
    if (!mPalettesMade) {
        LoadStoredLayout();
        ValidateState();
        return;
    }
    UpdateFxFrame();
    CreateMixFrames();
    LoadStoredLayout();
    cQRVScreenScaling::ScaleWidgetUIChildren(mFXFrame);
    for (cStripDragSourcesFrame* frame : mMixFrames)
        cQRVScreenScaling::ScaleWidgetUIChildren(frame);
    ValidateState();
}

void cCustomMeteringEditMenu::InputConfigurationChanged()
{
    if (!mPalettesMade) {
        LoadStoredLayout();
        ValidateState();
        return;
    }
    CreateInputFrames();
    LoadStoredLayout();
    for (cStripDragSourcesFrame* frame : mInputFrames)
        cQRVScreenScaling::ScaleWidgetUIChildren(frame);
    ValidateState();
}

bool cCustomMeteringEditMenu::IsPaletteStrip(cDragSource* source) const
{
    return qobject_cast<cChannelStripDragSource*>(source) != nullptr &&
           qobject_cast<cMeterStripDropReceiver*>(source) == nullptr;
}

void cCustomMeteringEditMenu::SourceStripPressed(cDragSource* DragSource)
{
    mTapTarget = nullptr;
    if (!IsPaletteStrip(DragSource))
        return;
    cMeterStripDropReceiver* target = mRows->GetLastEmptyReceiver();
    if (target == nullptr && mRows->CanAddRow()) {
        mRows->AddEmptyRow();
        target = mRows->GetLastEmptyReceiver();
    }
    if (target == nullptr)
        return;
    mTapTarget = target;
    target->SetDisplayAsDropTarget(DragSource, true);
}

void cCustomMeteringEditMenu::SourceStripDragging(cDragSource* DragSource)
{
    if (mTapTarget != nullptr)
        mTapTarget->SetDisplayAsDropTarget(DragSource, false);
    mTapTarget = nullptr;
}

void cCustomMeteringEditMenu::SourceStripReleased(cDragSource* DragSource)
{
    cMeterStripDropReceiver* target = mTapTarget;
    mTapTarget = nullptr;
    if (target == nullptr || !IsPaletteStrip(DragSource))
        return;
    target->SetDisplayAsDropTarget(DragSource, false);
    if (target->AcceptsDrop(DragSource))
        target->DropAction(DragSource);
}

#include "moc_CustomMeteringEditMenu.cpp"
