#include "TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr eUserPermissions kStripAssignPermission = eUserPermissions(1);
constexpr int kStripWidth = 34;
constexpr int kStripsPerRow = 16;
constexpr int kRowsPerFrame = 2;
// The GUI-test names of the places step by this per layer whatever the bank's size.
constexpr int kPlaceNameStepPerLayer = 12;
const char* const kLayerLetters[cStripAssignmentsForm::kNumberOfLayers] = {"A", "B", "C", "D", "E", "F"};

int StripWidth()
{
    return int(kStripWidth * cScreenScaling::GetScalingFactor());
}

cChannelManager* Channels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

QList<cChannel*> VisibleInputs()
{
    cChannelManager* channels = Channels();
    return channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel*>();
}

int FramesFor(int channels)
{
    return (channels + cStripAssignmentsForm::kStripsPerFrame - 1) / cStripAssignmentsForm::kStripsPerFrame;
}

QString CommonText(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

} // namespace

// The form's widget tree, at the 1024 x 768 design size.
struct cStripAssignmentsForm::sUi
{
    QVBoxLayout* verticalLayout = nullptr;
    cTabWidget* mSourceTabWidget = nullptr;
    QHBoxLayout* mDestinationLayout = nullptr;
    cStyledPanel* mStripPanel = nullptr;
    QGridLayout* horizontalLayout = nullptr;
    cTabWidget* mDestinationTabWidget = nullptr;
    QWidget* mLayerButtons = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QVBoxLayout* mLayerButtonsLayout = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    cSwitchWidget* mLayerSwitches[kNumberOfLayers] = {};

    void setupUi(cFormBase* form)
    {
        form->resize(785, 543);
        form->setMaximumWidth(785);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setSpacing(6);
        verticalLayout->setContentsMargins(7, 7, 7, 7);

        mSourceTabWidget = new cTabWidget(form);
        mSourceTabWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        mSourceTabWidget->setMinimumSize(550, 275);
        mSourceTabWidget->setMaximumWidth(768);
        verticalLayout->addWidget(mSourceTabWidget, 1);

        mDestinationLayout = new QHBoxLayout();
        mDestinationLayout->setSpacing(0);
        mDestinationLayout->setContentsMargins(0, 0, 0, 0);
        mStripPanel = new cStyledPanel(form);
        // The layer buttons sit over the right of the bank pages, where the layers leave room.
        horizontalLayout = new QGridLayout(mStripPanel);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        mDestinationTabWidget = new cTabWidget(mStripPanel);
        mDestinationTabWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        mDestinationTabWidget->setMinimumSize(756, 102);
        horizontalLayout->addWidget(mDestinationTabWidget, 0, 0);
        mLayerButtons = new QWidget(mStripPanel);
        mLayerButtons->setObjectName(QStringLiteral("LayerButtons"));
        horizontalLayout_3 = new QHBoxLayout(mLayerButtons);
        horizontalLayout_3->setSpacing(12);
        horizontalLayout_3->setContentsMargins(0, 35, 40, 0);
        mLayerButtonsLayout = new QVBoxLayout();
        mLayerButtonsLayout->setSpacing(1);
        verticalLayout_4 = new QVBoxLayout();
        verticalLayout_4->setSpacing(1);
        static const char* const names[kNumberOfLayers] = {"mLayerAButton", "mLayerBButton", "mLayerCButton",
                                                            "mLayerDButton", "mLayerEButton", "mLayerFButton"};
        for (int layer = 0; layer < kNumberOfLayers; ++layer) {
            auto* button = new cSwitchWidget(mLayerButtons);
            button->setObjectName(QString::fromLatin1(names[layer]));
            button->setFixedSize(60, 30);
            (layer < 3 ? mLayerButtonsLayout : verticalLayout_4)->addWidget(button);
            mLayerSwitches[layer] = button;
        }
        mLayerButtonsLayout->addStretch();
        verticalLayout_4->addStretch();
        horizontalLayout_3->addLayout(mLayerButtonsLayout);
        horizontalLayout_3->addLayout(verticalLayout_4);
        horizontalLayout->addWidget(mLayerButtons, 0, 0, Qt::AlignRight | Qt::AlignTop);
        mDestinationLayout->addWidget(mStripPanel);
        verticalLayout->addLayout(mDestinationLayout);
    }
};

cBankWidget::cBankWidget(eBank bank, QWidget* parent)
    : cTabLinkedSquishableWidget(true, false, false, parent)
    , mBankLayout(new QVBoxLayout(this))
    , mBank(bank)
{
    mBankLayout->setContentsMargins(0, 0, 0, 0);
    mBankLayout->setSpacing(0);
}

void cBankWidget::AddLayer(UBYTE layer, cLayerWidget* widget)
{
    if (widget == nullptr)
        return;
    mBankLayout->addWidget(widget);
    mLayers.insert(layer, widget);
}

void cBankWidget::LayerSelectionChanged(UBYTE layer)
{
    mCurrentLayer = layer;
    for (auto it = mLayers.cbegin(); it != mLayers.cend(); ++it) {
        if (it.key() != layer)
            it.value()->hide();
    }
    if (cLayerWidget* shown = mLayers.value(layer))
        shown->show();
}

void cBankWidget::UpdateLayers()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUIBankSwitcherManager* banks = holder != nullptr ? holder->GetBankSwitcherManager() : nullptr;
    if (banks == nullptr)
        return;
    for (auto it = mLayers.cbegin(); it != mLayers.cend(); ++it)
        it.value()->UpdateStrips(banks->GetAssignedChannelStripKeys(mBank, it.key()));
}

void cBankWidget::BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent& event)
{
    if (cLayerWidget* layer = mLayers.value(event.mLayer))
        layer->BankConfigChanged(event);
}

cStripAssignmentsForm::cStripAssignmentsForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<sUi>())
{
    qRegisterMetaType<eBank>("eBank");
    qRegisterMetaType<QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>>(
        "QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>");
    setObjectName(QStringLiteral("StripAssignmentsForm"));
    mHelpTag = QStringLiteral("StripAssignment");
    setFocusPolicy(Qt::ClickFocus);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr) {
        mBankSwitcher = holder->GetBankSwitcherManager();
        mPreferences = holder->GetPreferencesManagerClient();
    }
    if (!mBankSwitcher.isNull())
        mBankList = mBankSwitcher->GetBankList();
    else
        DebugErrTrace(TRACE_HERE, "Null BankSwitcherManager");

    mNumberOfInputFrames = FramesFor(VisibleInputs().size());
    mNumberOfMixFrames = FramesFor(VisibleMixes().size());
    CreateUI();

    mCurrentBank = kNoBank;
    for (UBYTE index = 0; index < UBYTE(mBankList.size()); ++index) {
        const eBank bank = BankOfTab(index);
        if (cBankWidget* widget = mBankWidgets.value(bank))
            widget->LayerSelectionChanged(0);
        if (!mSettingLayerRadio)
            Q_EMIT LayerSelectionChangedSignal(bank, 0);
    }
    mSyncLayersWithSurface = 0;
    if (!mBankList.empty())
        BankChanged(mBankList.front());
    UBYTE selected = 0;
    for (UBYTE layer = 0; layer < kNumberOfLayers; ++layer) {
        if (mUi->mLayerSwitches[layer] == mLayerRadio->GetSelectedButton())
            selected = layer;
    }
    LayerSelectionChanged(selected);

    connect(this, &cStripAssignmentsForm::BankConfigurationChangedSignal, this,
            &cStripAssignmentsForm::BankConfigurationChangedSlot, Qt::QueuedConnection);
    if (holder != nullptr) {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                [this](bool) { MixerConfigurationChanged(); });
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cStripAssignmentsForm::InputConfigurationChanged);
    }
    if (!mBankSwitcher.isNull())
        mBankSwitcher->ListenToBankConfigurationChanges(this);
    new cPermissionBlockingWidget(this, kStripAssignPermission, true);
    if (!mBankSwitcher.isNull())
        connect(mBankSwitcher, &cUIBankSwitcherManager::HomePressed, this, &cStripAssignmentsForm::HomePressed);

    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreateSetupMenuPopup();
    if (cTabBar* bar = mDestinationTabWidget->GetTabBar())
        bar->UpdateFixedDimension();
}

cStripAssignmentsForm::~cStripAssignmentsForm()
{
    if (!mBankSwitcher.isNull())
        mBankSwitcher->StopListeningToBankConfigurationChanges(this);
    // The strips go with the Qt tree; the framework must not hover over them on the way.
    mDragAndDropFramework->ClearReceivers();
}

void cStripAssignmentsForm::SetFormHolder(cFormHolder* holder)
{
    cFormBase::SetFormHolder(holder);
    if (holder != nullptr)
        holder->InstallDragAndDropFramework(mDragAndDropFramework);
}

void cStripAssignmentsForm::BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events)
{
    Q_EMIT BankConfigurationChangedSignal(events);
}

cSwitchWidget* cStripAssignmentsForm::GetLayerButton(UBYTE layer) const
{
    return layer < kNumberOfLayers ? mUi->mLayerSwitches[layer] : nullptr;
}

void cStripAssignmentsForm::CreateUI()
{
    mUi->setupUi(this);
    mSourceTabWidget = mUi->mSourceTabWidget;
    mDestinationTabWidget = mUi->mDestinationTabWidget;
    mDragAndDropFramework = new cDragAndDropFramework(this);
    mDragAndDropFramework->mHoverUsesPointer = false;

    mUi->mStripPanel->SetStyle(QStringLiteral("TRANSPARENT"), false);
    mUi->mStripPanel->setObjectName(QStringLiteral("StripPanel"));
    mBlockSelectSwitch = new cSwitchWidget(this);
    mBlockSelectSwitch->setObjectName(QStringLiteral("BlockSelectModeSwitch"));
    mInputsWidget = new cTabLinkedSquishableWidget(true, false, false, this);
    mInputsWidget->setObjectName(QStringLiteral("InputsWidget"));
    auto* inputsLayout = new QHBoxLayout(mInputsWidget);
    inputsLayout->setContentsMargins(0, 0, 0, 0);
    mMixesWidget = new cTabLinkedSquishableWidget(true, false, false, this);
    mMixesWidget->setObjectName(QStringLiteral("MixesWidget"));
    auto* mixesLayout = new QVBoxLayout(mMixesWidget);
    mixesLayout->setContentsMargins(0, 0, 0, 0);

    CreateInputsFrames();
    CreateFxFrame();
    CreateMixFrames();
    CreateMonitorFrame();
    CreateDCAFrame();
    CreateMIDIFrame();
    auto page = [this](const char* name, cStripDragSourcesFrame* frame) {
        auto* widget = new cTabLinkedWidget(this);
        widget->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 40, 0, 0);
        layout->addWidget(frame);
        return widget;
    };
    cTabLinkedWidget* fxPage = page("Strip Assign Fx Widget", mFxFrame);
    cTabLinkedWidget* monitorPage = page("Strip Assign Monitor Widget", mMonitorFrame);
    cTabLinkedWidget* dcaPage = page("Strip Assign DCA Widget", mDCAFrame);
    cTabLinkedWidget* midiPage = page("Strip Assign MIDI Widget", mMIDIFrame);

    mSourceTabWidget->Init(32, 0, cTabWidgetStyles::GetLeftEdgeTabWidgetStyle());
    mSourceTabWidget->SetObjectName(QStringLiteral("Source"));
    auto* sources = new cTabGroup();
    sources->AddTab(CommonText("Ip", "Tab label"), mInputsWidget);
    sources->AddTab(CommonText("FX", "Tab label"), fxPage);
    sources->AddTab(CommonText("Mix", "Tab label"), mMixesWidget);
    sources->AddTab(CommonText("Mon", "Tab label"), monitorPage);
    sources->AddTab(CommonText("DCA", "Tab label"), dcaPage);
    sources->AddTab(CommonText("MIDI", "Tab label"), midiPage);
    mSourceTabWidget->AddTabGroup(sources);
    mSourceTabWidget->ShowTabGroup(sources);
    SetSwitchStyleAndFonts(mBlockSelectSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mBlockSelectSwitch->SetLabelText(tr("Block Select"), tr("Block Select"));
    // Wide enough for its label on one line at the switch font.
    mBlockSelectSwitch->setFixedSize(120, 30);
    mBlockSelectSwitch->move(616, 20);
    mBlockSelectSwitch->raise();

    for (UBYTE index = 0; index < UBYTE(mBankList.size()); ++index) {
        CreateBankFrame(mBankList[index]);
        mBankTabIndexes.insert(mBankList[index], index);
    }
    mDestinationTabWidget->Init(32, 0, cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    mDestinationTabWidget->SetObjectName(QStringLiteral("Destination"));
    auto* banks = new cTabGroup();
    for (UBYTE index = 0; index < UBYTE(mBankWidgets.size()); ++index) {
        banks->AddTab(CommonText("Bank %1", "%1:Bank number").arg(index + 1), mBankWidgets.value(BankOfTab(index)));
    }
    mDestinationTabWidget->AddTabGroup(banks);
    mDestinationTabWidget->ShowTabGroup(banks);
    connect(mDestinationTabWidget, &cTabWidget::TabChanged, this, &cStripAssignmentsForm::TabChanged);

    mLayerRadio = new cRadioButtonContainer(this);
    for (UBYTE layer = 0; layer < kNumberOfLayers; ++layer) {
        cSwitchWidget* button = mUi->mLayerSwitches[layer];
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        const QString letter = tr(kLayerLetters[layer], "Layer label");
        button->SetLabelText(letter, letter);
        mLayerRadio->AddButton(button);
    }
    connect(mLayerRadio, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            qOverload<UBYTE>(&cStripAssignmentsForm::LayerSelectionChanged));
    mUi->mLayerButtons->raise();
}

cStripDragSourcesFrame* cStripAssignmentsForm::MakeFrame(int topMargin, QWidget* parent, const QString& name)
{
    auto* frame = new cStripDragSourcesFrame(mDragAndDropFramework, topMargin, 0, parent);
    frame->setObjectName(name);
    frame->InstallBlockSelectSwitch(mBlockSelectSwitch);
    connect(mSourceTabWidget, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
    return frame;
}

void cStripAssignmentsForm::UnregisterSources(const std::vector<cStripDragSourcesFrame*>& frames)
{
    // The old frames go with their tab widget later; their strips must not be dragged until then.
    for (cStripDragSourcesFrame* frame : frames)
        for (cChannelStripDragSource* source : frame->GetSources())
            mDragAndDropFramework->UnRegisterSource(source);
}

cTabWidget* cStripAssignmentsForm::CreateRangeFrames(cTabWidget* old, QWidget* page, const QList<cChannel*>& channels,
                                                     const char* name, const char* frameName, const char* tabName,
                                                     bool channelNumbers, std::vector<cStripDragSourcesFrame*>& frames,
                                                     QStringList& labels)
{
    if (old != nullptr) {
        old->hide();
        old->deleteLater();
    }
    UnregisterSources(frames);
    frames.clear();
    labels.clear();

    auto* tabs = new cTabWidget(this);
    tabs->Init(40, 5, cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    tabs->SetObjectName(QString::fromLatin1(name));
    auto* group = new cTabGroup();
    const int count = FramesFor(channels.size());
    for (int i = 0; i < count; ++i) {
        const int first = kStripsPerFrame * i;
        const QList<cChannel*> members = channels.mid(first, kStripsPerFrame);
        cStripDragSourcesFrame* frame = MakeFrame(0, tabs, QString::fromLatin1(frameName).arg(i));
        connect(tabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        RePopulateFrameWithStrips(members, frame);
        frame->adjustSize();
        frames.push_back(frame);

        int from = first + 1;
        int to = first + members.size();
        if (channelNumbers) {
            // A tab ending on a stereo pair ends on its right leg.
            const cChannel* last = members.last();
            from = members.first()->GetChannelStripKey().mChannelStripTypeNumber + 1;
            to = last->GetChannelStripKey().mChannelStripTypeNumber + 1 + (last->IsStereo() ? 1 : 0);
        }
        const QString label = CommonText("%1-%2", "Tab label").arg(from).arg(to);
        labels << label;
        cTab* tab = group->AddTab(label, frame);
        tab->setObjectName(QString::fromLatin1(tabName).arg(i));
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    // The inputs' tabs are always shown; the mixes' only when there are mixes.
    if (channelNumbers || !channels.isEmpty())
        tabs->ShowTabGroup(group);
    page->layout()->addWidget(tabs);
    return tabs;
}

void cStripAssignmentsForm::CreateInputsFrames()
{
    mInputsTabWidget = CreateRangeFrames(mInputsTabWidget, mInputsWidget, VisibleInputs(), "Input", "Inputs Frame %1",
                                         "Input Channel Range Tab %1", true, mInputsFrames, mInputTabLabels);
}

void cStripAssignmentsForm::CreateMixFrames()
{
    mMixesTabWidget = CreateRangeFrames(mMixesTabWidget, mMixesWidget, VisibleMixes(), "Mixes", "Mixes Frame: %1",
                                        "Mix Channel Range Tab %1", false, mMixesFrames, mMixTabLabels);
}

QList<cChannel*> cStripAssignmentsForm::VisibleMixes() const
{
    cChannelManager* channels = Channels();
    if (channels == nullptr)
        return {};
    QList<cChannel*> mixes = channels->GetVisibleMixOutputChannels();
    cChannelManager::FilterChannelsByType(mixes, CST_MONO_FX_SEND);
    cChannelManager::FilterChannelsByType(mixes, CST_STEREO_FX_SEND);
    return mixes;
}

void cStripAssignmentsForm::RePopulateFrameWithStrips(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame)
{
    UnregisterSources({frame});
    frame->Clear();
    // A frame's grid holds at most 255 strips.
    const int count = channels.size() < 255 ? channels.size() : 255;
    for (int i = 0; i < count; ++i) {
        auto* source = new cChannelStripDragSource(channels.at(i)->GetChannelStripKey(), StripWidth(), this);
        source->setObjectName(QStringLiteral("Channel Strip Drag Source %1").arg(i));
        mDragAndDropFramework->RegisterSource(source);
        frame->AddStrip(i, source, i / kStripsPerRow, i % kStripsPerRow);
    }
    frame->FillRemainingSpace(kRowsPerFrame, kStripsPerRow);
}

void cStripAssignmentsForm::CreateFxFrame()
{
    mFxFrame = MakeFrame(15, this, QStringLiteral("FX Frame"));
    UpdateFxFrame();
}

void cStripAssignmentsForm::UpdateFxFrame()
{
    UnregisterSources({mFxFrame});
    mFxFrame->Clear();
    cChannelManager* channels = Channels();
    const QList<cChannel*> sends = channels != nullptr ? channels->GetVisibleFXSendChannels() : QList<cChannel*>();
    const QList<cChannel*> returns = channels != nullptr ? channels->GetVisibleFXReturnChannels() : QList<cChannel*>();
    for (int i = 0; i < sends.size() && i < kStripsPerRow; ++i) {
        auto* source = new cChannelStripDragSource(sends.at(i)->GetChannelStripKey(), StripWidth(), this);
        source->setObjectName(QStringLiteral("FX Send Channel Strip Drag Source %1").arg(i));
        mDragAndDropFramework->RegisterSource(source);
        mFxFrame->AddStrip(i, source, 0, i);
    }
    mFxFrame->FillRemainingSpace(1, kStripsPerRow);
    for (int i = 0; i < returns.size() && i < kStripsPerRow; ++i) {
        auto* source = new cChannelStripDragSource(returns.at(i)->GetChannelStripKey(), StripWidth(), this);
        source->setObjectName(QStringLiteral("FX Return Channel Strip Drag Source %1").arg(i));
        mDragAndDropFramework->RegisterSource(source);
        mFxFrame->AddStrip(kStripsPerRow + i, source, 1, i);
    }
    mFxFrame->FillRemainingSpace(kRowsPerFrame, kStripsPerRow);
}

void cStripAssignmentsForm::CreateMonitorFrame()
{
    mMonitorFrame = MakeFrame(15, this, QStringLiteral("Monitor Frame"));
    UpdateMonitorFrame();
}

void cStripAssignmentsForm::UpdateMonitorFrame()
{
    cChannelManager* channels = Channels();
    RePopulateFrameWithStrips(channels != nullptr ? channels->GetVisibleMonitorChannels() : QList<cChannel*>(),
                              mMonitorFrame);
}

void cStripAssignmentsForm::CreateDCAFrame()
{
    mDCAFrame = MakeFrame(15, this, QStringLiteral("DCA Frame"));
    UpdateDCAFrame();
}

void cStripAssignmentsForm::UpdateDCAFrame()
{
    cChannelManager* channels = Channels();
    RePopulateFrameWithStrips(channels != nullptr ? channels->GetDCAChannels() : QList<cChannel*>(), mDCAFrame);
}

void cStripAssignmentsForm::CreateMIDIFrame()
{
    mMIDIFrame = MakeFrame(15, this, QStringLiteral("MIDI Frame"));
    UpdateMIDIFrame();
}

void cStripAssignmentsForm::UpdateMIDIFrame()
{
    cChannelManager* channels = Channels();
    RePopulateFrameWithStrips(channels != nullptr ? channels->GetMIDIStripChannels() : QList<cChannel*>(),
                              mMIDIFrame);
}

void cStripAssignmentsForm::UpdateMixFrame()
{
    const QList<cChannel*> mixes = VisibleMixes();
    for (size_t i = 0; i < mMixesFrames.size(); ++i)
        RePopulateFrameWithStrips(mixes.mid(kStripsPerFrame * int(i), kStripsPerFrame), mMixesFrames[i]);
}

void cStripAssignmentsForm::CreateBankFrame(eBank bank)
{
    auto* widget = new cBankWidget(bank, this);
    widget->setObjectName(QStringLiteral("BankWidget%1").arg(int(bank) + 1));
    mBankWidgets.insert(bank, widget);
    const UBYTE strips = mBankSwitcher.isNull() ? UBYTE(0) : mBankSwitcher->GetNumberOfStripsForBank(bank);
    // F first: each layer is made with the one that takes its overflow.
    cLayerWidget* next = nullptr;
    for (int layer = kNumberOfLayers - 1; layer >= 0; --layer) {
        auto* layerWidget = new cLayerWidget(next, widget);
        layerWidget->setObjectName(QStringLiteral("StripAssignLayerWidget%1").arg(layer));
        for (UBYTE strip = 0; strip < strips; ++strip) {
            const sChannelStripKey key = mBankSwitcher->GetAssignedChannelStripKey(bank, UBYTE(layer), strip);
            auto* place = new cChannelStripDropReceiver(bank, UBYTE(layer), strip, key, StripWidth(), layerWidget);
            place->SetDynamicName(QStringLiteral("ChannelStripDropReceiver"),
                                  UBYTE(kPlaceNameStepPerLayer * layer + strip + 1));
            layerWidget->AddStrip(strip, place);
            mDragAndDropFramework->RegisterSource(place);
            mDragAndDropFramework->RegisterReceiver(place);
        }
        widget->AddLayer(UBYTE(layer), layerWidget);
        next = layerWidget;
    }
}

UBYTE cStripAssignmentsForm::TabIndexOf(eBank bank) const
{
    return mBankTabIndexes.value(bank, 0);
}

eBank cStripAssignmentsForm::BankOfTab(UBYTE index) const
{
    for (auto it = mBankTabIndexes.cbegin(); it != mBankTabIndexes.cend(); ++it) {
        if (it.value() == index)
            return it.key();
    }
    return BANK_LEFT;
}

void cStripAssignmentsForm::TabChanged(UBYTE Index)
{
    BankChanged(BankOfTab(Index));
}

void cStripAssignmentsForm::BankChanged(eBank bank)
{
    const bool syncing = mSyncLayersWithSurface != 0;
    // Moving the layer buttons to the new bank's layer must not send it to the surface.
    if (syncing)
        CreateDynamicAssignments(1);
    mCurrentBank = bank;
    if (cBankWidget* widget = mBankWidgets.value(bank))
        SetLayerRadio(widget->GetCurrentLayer());
    if (syncing)
        CreateDynamicAssignments(0);
}

void cStripAssignmentsForm::SetLayerRadio(UBYTE layer)
{
    mSettingLayerRadio = true;
    mLayerRadio->SetSelectedButtonIndex(layer);
    mSettingLayerRadio = false;
}

void cStripAssignmentsForm::LayerSelectionChanged(UBYTE Layer)
{
    if (Layer >= kNumberOfLayers)
        return;
    const bool currentLinked = mBankSwitcher.isNull() ? false : mBankSwitcher->GetBankLayerLinked(UBYTE(mCurrentBank));
    for (eBank bank : mBankList) {
        if (bank == mCurrentBank || (currentLinked && mBankSwitcher->GetBankLayerLinked(UBYTE(bank))))
            LayerSelectionChanged(bank, Layer);
    }
}

void cStripAssignmentsForm::LayerSelectionChanged(eBank bank, UBYTE layer)
{
    if (cBankWidget* widget = mBankWidgets.value(bank))
        widget->LayerSelectionChanged(layer);
    if (!mSettingLayerRadio)
        Q_EMIT LayerSelectionChangedSignal(bank, layer);
}

void cStripAssignmentsForm::CreateDynamicAssignments(UBYTE remove)
{
    if (mCurrentBank == kNoBank)
        return;
    if (mBankSwitcher.isNull()) {
        DebugErrTrace(TRACE_HERE, "Null BankSwitcherManager");
        return;
    }
    cUIBankSwitcherManager* manager = mBankSwitcher;
    if (remove == 0) {
        if (mDynamicAssignmentsConnected)
            return;
        connect(manager, &cUIBankSwitcherManager::BankSwitcherLayerPressed, this,
                &cStripAssignmentsForm::BankSwitcherLayerPressed);
        connect(manager, &cUIBankSwitcherManager::BankSpiltChanged, this, &cStripAssignmentsForm::BankSpiltChanged);
        connect(this, &cStripAssignmentsForm::LayerSelectionChangedSignal, manager,
                &cUIBankSwitcherManager::ChangeBankSwitcherLayerIfNotSpilt);
        mDynamicAssignmentsConnected = true;
        return;
    }
    disconnect(manager, &cUIBankSwitcherManager::BankSwitcherLayerPressed, this,
               &cStripAssignmentsForm::BankSwitcherLayerPressed);
    disconnect(manager, &cUIBankSwitcherManager::BankSpiltChanged, this, &cStripAssignmentsForm::BankSpiltChanged);
    disconnect(this, &cStripAssignmentsForm::LayerSelectionChangedSignal, manager,
               &cUIBankSwitcherManager::ChangeBankSwitcherLayerIfNotSpilt);
    mDynamicAssignmentsConnected = false;
}

void cStripAssignmentsForm::BankSwitcherLayerPressed(eBank Bank, UBYTE Layer, bool BankSpilt)
{
    if (BankSpilt || Layer >= kNumberOfLayers || !mBankWidgets.contains(Bank))
        return;
    mDestinationTabWidget->RequestTabChange(TabIndexOf(Bank));
    SetLayerRadio(Layer);
}

void cStripAssignmentsForm::BankSpiltChanged(eBank Bank)
{
    if (mBankSwitcher.isNull()) {
        DebugErrTrace(TRACE_HERE, "Null BankSwitcherManager");
        return;
    }
    cBankWidget* widget = mBankWidgets.value(Bank);
    if (widget == nullptr || mBankSwitcher->GetBankSpilt(Bank))
        return;
    // The spill is over: the surface goes back to the layer shown here.
    LayerSelectionChanged(Bank, widget->GetCurrentLayer());
}

void cStripAssignmentsForm::HomePressed(UBYTE Pressed)
{
    if (Pressed == 0)
        return;
    mDestinationTabWidget->RequestTabChange(TabIndexOf(BANK_LEFT));
    SetLayerRadio(0);
}

void cStripAssignmentsForm::CreateSetupMenuPopup()
{
    const QColor blue = QColor(0, 0, 255, 190).darker(200);
    mSetupMenu = new cFormContextMenu(cQRVScreenScaling::GetScaledGeometry(0, 0, 240, 160).size(), this,
                                      tr("Strip Assignment Options"), Qt::Vertical, blue, false);
    mSetupMenu->mHelpTag = QStringLiteral("StripAssignmentOptions");
    mSetupMenu->SetMenuPanelTitle(tr("Strip Assignment Options"));
    SetContextMenu(mSetupMenu);

    mSyncLayersSwitch = new cSwitchWidget(mSetupMenu->mMenuPanel);
    // Named as the label names it, before its label texts could name it.
    mSyncLayersSwitch->setObjectName(QStringLiteral("SyncSelectedLayerWithSurface"));
    mSyncLayersSwitch->setFixedSize(55, 30);
    SetSwitchStyleAndFonts(mSyncLayersSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mSyncLayersSwitch->SetLabelText(CommonText("OFF", "Button label"), CommonText("ON", "Button label"));
    auto* labelled = new cLabeledComponent(mSetupMenu->mMenuPanel);
    labelled->Init(tr("Sync Selected\nLayer With Surface"), cTouchScreenFontManager::Instance()->White10(),
                   mSyncLayersSwitch, 2, LABEL_ABOVE);
    labelled->setGeometry(cQRVScreenScaling::GetScaledGeometry(50, 50, 140, 100));

    mSyncLayersWithSurface = mPreferences.isNull() ? 0 : BoolToUBYTE(mPreferences->GetSyncStripAssignsLayersWithSurface());
    mSyncLayersSwitch->SetState(mSyncLayersWithSurface);
    CreateDynamicAssignments(mSyncLayersWithSurface != 0 ? 0 : 1);
    if (!mPreferences.isNull())
        connect(mPreferences, &cPreferencesManagerClient::SyncStripAssignsLayersWithSurfacePrefChange, this,
                &cStripAssignmentsForm::SetSyncLayersWithSurfacePref);
    connect(mSyncLayersSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cStripAssignmentsForm::SyncLayersSwitchChanged);
}

void cStripAssignmentsForm::SyncLayersSwitchChanged(UBYTE State)
{
    const UBYTE sync = BoolToUBYTE(UBYTEToBool(State));
    if (sync == mSyncLayersWithSurface)
        return;
    mSyncLayersWithSurface = sync;
    if (!mPreferences.isNull())
        mPreferences->SetSyncStripAssignsLayersWithSurface(sync);
    CreateDynamicAssignments(sync != 0 ? 0 : 1);
}

void cStripAssignmentsForm::SetSyncLayersWithSurfacePref(bool SyncLayers)
{
    mSyncLayersWithSurface = BoolToUBYTE(SyncLayers);
    mSyncLayersSwitch->SetState(mSyncLayersWithSurface);
    CreateDynamicAssignments(SyncLayers ? 0 : 1);
}

void cStripAssignmentsForm::MixerConfigurationChanged()
{
    mBlockSelectSwitch->SetState(0);
    UpdateFxFrame();
    mNumberOfMixFrames = FramesFor(VisibleMixes().size());
    CreateMixFrames();
    cQRVScreenScaling::ScaleWidget(mMixesTabWidget);
    cQRVScreenScaling::ScaleWidgetUIChildren(mMixesTabWidget);
    UpdateMonitorFrame();
    UpdateDCAFrame();
    UpdateMIDIFrame();
    for (cBankWidget* widget : mBankWidgets)
        widget->UpdateLayers();
}

void cStripAssignmentsForm::InputConfigurationChanged()
{
    mBlockSelectSwitch->SetState(0);
    mNumberOfInputFrames = FramesFor(VisibleInputs().size());
    CreateInputsFrames();
    cQRVScreenScaling::ScaleWidget(mInputsTabWidget);
    cQRVScreenScaling::ScaleWidgetUIChildren(mInputsTabWidget);
    for (cBankWidget* widget : mBankWidgets)
        widget->UpdateLayers();
}

void cStripAssignmentsForm::BankConfigurationChangedSlot(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes)
{
    for (const cUIBankSwitcherManager::sUIStripAssignmentEvent& event : Changes) {
        // An event for a bank the surface does not have changes nothing.
        if (cBankWidget* widget = mBankWidgets.value(event.mBank))
            widget->BankConfigChanged(event);
    }
}

#include "moc_StripAssignmentsForm.cpp"
