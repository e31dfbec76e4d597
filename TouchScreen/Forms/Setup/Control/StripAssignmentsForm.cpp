#include "TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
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
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/FirstShowBuilder.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"
#include "TouchScreen/Forms/Setup/Control/StripSourcePalette.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr eUserPermissions kStripAssignPermission = eUserPermissions(1);
constexpr int kStripWidth = 34;
// The GUI-test names of the places step by this per layer whatever the bank's size.
constexpr int kPlaceNameStepPerLayer = 12;
const char* const kLayerLetters[cStripAssignmentsForm::kNumberOfLayers] = {"A", "B", "C", "D", "E", "F"};

int StripWidth()
{
    return cQRVScreenScaling::Truncated(kStripWidth);
}

QString CommonText(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// The banks and strips of the surface found; none before a surface is.
cSurfaceHardwareDiscoveryBase SurfaceHardware()
{
    cMessagesPollLocker lock;
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (surface == nullptr) {
        DebugErrTrace(TRACE_HERE, "No surface discovery object: the strip assignments have no banks");
        return cSurfaceHardwareDiscoveryBase();
    }
    return surface->GetSurfaceHardware();
}

} // namespace

// The form's widget tree, at the 1024 x 768 design size.
struct Ui_cStripAssignmentsForm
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
    cSwitchWidget* mLayerSwitches[cStripAssignmentsForm::kNumberOfLayers] = {};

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
        static const char* const names[cStripAssignmentsForm::kNumberOfLayers] = {
            "mLayerAButton", "mLayerBButton", "mLayerCButton", "mLayerDButton", "mLayerEButton", "mLayerFButton"};
        for (int layer = 0; layer < cStripAssignmentsForm::kNumberOfLayers; ++layer) {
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
    if (cLayerWidget* shown = mLayers.value(layer)) {
        // Made while still hidden, its places show with it rather than one by one after it.
        if (isVisible())
            cFirstShowBuilder::BuildWhatShowsWith(shown);
        shown->show();
    }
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

cStripAssignmentsForm::cStripAssignmentsForm(const cControlData& controlData, QWidget* parent,
                                             const cSurfaceHardwareDiscoveryBase* hardware)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cStripAssignmentsForm>())
    , mHardwareDiscovery(hardware != nullptr ? *hardware : SurfaceHardware())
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
    if (mBankSwitcher.isNull())
        DebugErrTrace(TRACE_HERE, "Null BankSwitcherManager");
    mNumberOfInputFrames = cStripSourcePalette::FramesFor(int(cStripSourcePalette::VisibleInputs().size()));
    mNumberOfMixFrames = cStripSourcePalette::FramesFor(int(cStripSourcePalette::VisibleMixes().size()));
    mInputsFrames.assign(size_t(mNumberOfInputFrames), nullptr);
    mMixesFrames.assign(size_t(mNumberOfMixFrames), nullptr);

    CreateUI();

    mCurrentBank = kNoBank;
    for (UBYTE index = 0; index < mHardwareDiscovery.GetNumberOfBanks(); ++index) {
        const eBank bank = BankOfTab(index);
        if (cBankWidget* widget = mBankWidgets.value(bank))
            widget->LayerSelectionChanged(0);
        if (!mSettingLayerRadio)
            Q_EMIT LayerSelectionChangedSignal(bank, 0);
    }
    mSyncLayersWithSurface = 0;
    if (!mHardwareDiscovery.GetBankList().empty())
        BankChanged(mHardwareDiscovery.GetBankList().front());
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

bool cStripAssignmentsForm::event(QEvent* event)
{
    // Polished as it is first shown, before its pages are: what they show is made now, to show
    // with them.
    if (event->type() == QEvent::Polish)
        cFirstShowBuilder::BuildWhatShowsWith(this);
    return cFormBase::event(event);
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

QStringList cStripAssignmentsForm::GetInputTabLabels() const
{
    return mPalette->GetInputTabLabels();
}

QStringList cStripAssignmentsForm::GetMixTabLabels() const
{
    return mPalette->GetMixTabLabels();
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
    sStripSourcePaletteNames names;
    names.mInputsPage = "InputsWidget";
    names.mMixesPage = "MixesWidget";
    names.mFxPage = "Strip Assign Fx Widget";
    names.mInputsFrame = "Inputs Frame %1";
    names.mSquishableRangePages = true;
    names.mMIDITab = true;
    // Each source frame gets its strips just before it is first shown, so opening the form makes
    // the 32 strips it shows rather than every one; a frame is whole before anyone can see it.
    names.mFramesFilledOnFirstShow = true;
    mPalette = std::make_unique<cStripSourcePalette>(this, mSourceTabWidget, mDragAndDropFramework,
                                                     mBlockSelectSwitch, names);
    mPalette->CreateRangePages();
    mInputsWidget = dynamic_cast<cTabLinkedSquishableWidget*>(mPalette->GetInputsPage());
    mMixesWidget = dynamic_cast<cTabLinkedSquishableWidget*>(mPalette->GetMixesPage());

    CreateInputsFrames();
    CreateFxFrame();
    CreateMixFrames();
    CreateMonitorFrame();
    CreateDCAFrame();
    CreateMIDIFrame();
    mPalette->CreateSourceTabs();
    mSourceTabWidget->SetObjectName(QStringLiteral("Source"));
    SetSwitchStyleAndFonts(mBlockSelectSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mBlockSelectSwitch->SetLabelText(tr("Block Select"), tr("Block Select"));
    // 110 wide, not 100, with the same right edge: "Block Select" wraps at 100 in our switch font.
    mBlockSelectSwitch->setFixedSize(110, 30);
    mBlockSelectSwitch->move(614, 20);
    mBlockSelectSwitch->raise();

    const std::vector<eBank>& banks = mHardwareDiscovery.GetBankList();
    for (UBYTE index = 0; index < UBYTE(banks.size()); ++index) {
        CreateBankFrame(banks[index]);
        mBankTabIndexes.insert(banks[index], index);
    }
    mDestinationTabWidget->Init(32, 0, cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    mDestinationTabWidget->SetObjectName(QStringLiteral("Destination"));
    auto* bankTabs = new cTabGroup();
    for (UBYTE index = 0; index < UBYTE(mBankWidgets.size()); ++index) {
        bankTabs->AddTab(CommonText("Bank %1", "%1:Bank number").arg(index + 1), mBankWidgets.value(BankOfTab(index)));
    }
    mDestinationTabWidget->AddTabGroup(bankTabs);
    mDestinationTabWidget->ShowTabGroup(bankTabs);
    connect(mDestinationTabWidget, &cTabWidget::TabChanged, this, &cStripAssignmentsForm::TabChanged);
    connect(mDestinationTabWidget, &cTabWidget::AboutToChangeTab, this,
            [this](UBYTE, UBYTE next) { cFirstShowBuilder::BuildWhatShowsWith(mBankWidgets.value(BankOfTab(next))); });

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

void cStripAssignmentsForm::CreateInputsFrames()
{
    mPalette->CreateInputsFrames(mNumberOfInputFrames);
    mInputsTabWidget = mPalette->GetInputsTabWidget();
    mInputsFrames = mPalette->GetInputsFrames();
}

void cStripAssignmentsForm::CreateFxFrame()
{
    mPalette->CreateFxFrame();
    mFxFrame = mPalette->GetFxFrame();
    UpdateFxFrame();
}

void cStripAssignmentsForm::CreateMixFrames()
{
    mPalette->CreateMixFrames(mNumberOfMixFrames);
    mMixesTabWidget = mPalette->GetMixesTabWidget();
    mMixesFrames = mPalette->GetMixesFrames();
}

void cStripAssignmentsForm::CreateMonitorFrame()
{
    mPalette->CreateMonitorFrame();
    mMonitorFrame = mPalette->GetMonitorFrame();
    UpdateMonitorFrame();
}

void cStripAssignmentsForm::CreateDCAFrame()
{
    mPalette->CreateDCAFrame();
    mDCAFrame = mPalette->GetDCAFrame();
    UpdateDCAFrame();
}

void cStripAssignmentsForm::CreateMIDIFrame()
{
    mPalette->CreateMIDIFrame();
    mMIDIFrame = mPalette->GetMIDIFrame();
    UpdateMIDIFrame();
}

void cStripAssignmentsForm::RePopulateFrameWithStrips(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame)
{
    mPalette->RePopulateFrameWithStrips(channels, frame);
}

void cStripAssignmentsForm::UpdateFxFrame()
{
    mPalette->UpdateFxFrame();
}

void cStripAssignmentsForm::UpdateMonitorFrame()
{
    mPalette->UpdateMonitorFrame();
}

void cStripAssignmentsForm::UpdateDCAFrame()
{
    mPalette->UpdateDCAFrame();
}

void cStripAssignmentsForm::UpdateMIDIFrame()
{
    mPalette->UpdateMIDIFrame();
}

void cStripAssignmentsForm::UpdateMixFrame()
{
    mPalette->UpdateMixFrame();
}

void cStripAssignmentsForm::CreateBankFrame(eBank bank)
{
    auto* widget = new cBankWidget(bank, this);
    widget->setObjectName(QStringLiteral("BankWidget%1").arg(int(bank) + 1));
    mBankWidgets.insert(bank, widget);
    const UBYTE strips = mHardwareDiscovery.GetNumberOfStripsForBank(bank);
    // F first: each layer is made with the one that takes its overflow.
    cLayerWidget* next = nullptr;
    for (int layer = kNumberOfLayers - 1; layer >= 0; --layer) {
        auto* layerWidget = new cLayerWidget(next, widget);
        layerWidget->setObjectName(QStringLiteral("StripAssignLayerWidget%1").arg(layer));
        // Of the bank's six layers one is shown at a time: the others' places wait for it.
        layerWidget->MakePlacesOnFirstNeed(
            [this, bank, layer, strips, layerWidget] { MakePlaces(bank, UBYTE(layer), strips, layerWidget); });
        widget->AddLayer(UBYTE(layer), layerWidget);
        next = layerWidget;
    }
}

void cStripAssignmentsForm::MakePlaces(eBank bank, UBYTE layer, UBYTE strips, cLayerWidget* layerWidget)
{
    if (mBankSwitcher.isNull())
        return;
    for (UBYTE strip = 0; strip < strips; ++strip) {
        // The assignment as it is now, not as it was when the form was made.
        const sChannelStripKey key = mBankSwitcher->GetAssignedChannelStripKey(bank, layer, strip);
        auto* place = new cChannelStripDropReceiver(bank, layer, strip, key, StripWidth(), layerWidget);
        place->SetDynamicName(QStringLiteral("ChannelStripDropReceiver"), UBYTE(kPlaceNameStepPerLayer * layer + strip + 1));
        layerWidget->AddStrip(strip, place);
        mDragAndDropFramework->RegisterSource(place);
        mDragAndDropFramework->RegisterReceiver(place);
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
    // No wait here for the system builder to leave its busy state: the GUI thread would stand
    // still for as long as it stays busy, and the layer buttons move without sending anything.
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
    for (eBank bank : mHardwareDiscovery.GetBankList()) {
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
    if (BankSpilt || Layer >= kNumberOfLayers)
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
    mNumberOfMixFrames = cStripSourcePalette::FramesFor(int(cStripSourcePalette::VisibleMixes().size()));
    mMixesFrames.assign(size_t(mNumberOfMixFrames), nullptr);
    CreateMixFrames();
    cQRVScreenScaling::ScaleWidget(mMixesTabWidget);
    cQRVScreenScaling::ScaleWidgetUIChildren(mMixesTabWidget);
    for (cBankWidget* widget : mBankWidgets)
        widget->UpdateLayers();
}

void cStripAssignmentsForm::InputConfigurationChanged()
{
    mBlockSelectSwitch->SetState(0);
    mNumberOfInputFrames = cStripSourcePalette::FramesFor(int(cStripSourcePalette::VisibleInputs().size()));
    mInputsFrames.assign(size_t(mNumberOfInputFrames), nullptr);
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
