#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrFormTexts.h"

#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"
#include "TouchScreen/Forms/Setup/Control/StripSourcePalette.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrQuickSetupOptionsForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrReceiverWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

using IPCtlrForms::kSetupPermission;
constexpr int kStripWidth = 34;
constexpr int kReceiverDrop = 12;
constexpr int kMenuWidth = 563;
constexpr int kMenuHeight = 474;

cChannelManager* Channels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

bool HasLayers(eIPControllerManagerType type)
{
    return type == IP_CONTROLLER_REMTA || type == IP_CONTROLLER_REMVO;
}

} // namespace

// The form's widget tree, at the 1024 x 768 design size.
struct cIPCtlrStripAssignForm::sUi
{
    QWidget* mBackgroundFrame = nullptr;
    QWidget* mMainFrame = nullptr;
    cTabWidget* mSourceTabWidget = nullptr;
    cStyledPanel* mReceiverPanel = nullptr;
    QWidget* layoutWidget_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* mLayerButtonsLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    cSwitchWidget* mLayerButtons[kNumberOfLayers] = {};
    cLabeledComponent* mLayersLabeledComponent = nullptr;

    void setupUi(cFormBase* form)
    {
        form->setWindowTitle(QStringLiteral("Form"));
        form->resize(785, 519);
        mBackgroundFrame = new QWidget(form);
        mBackgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
        mBackgroundFrame->setGeometry(7, 7, 758, 488);
        mMainFrame = new QWidget(form);
        mMainFrame->setObjectName(QStringLiteral("mMainFrame"));
        mMainFrame->setGeometry(7, 7, 758, 488);
        mSourceTabWidget = new cTabWidget(mMainFrame);
        mSourceTabWidget->setObjectName(QStringLiteral("mSourceTabWidget"));
        mSourceTabWidget->setGeometry(7, 37, 744, 316);
        mReceiverPanel = new cStyledPanel(mMainFrame);
        mReceiverPanel->setObjectName(QStringLiteral("mReceiverPanel"));
        mReceiverPanel->setGeometry(7, 358, 744, 125);
        mReceiverPanel->setStyleSheet(QStringLiteral("background-color: rgb(20, 225, 255);"));

        layoutWidget_2 = new QWidget(mReceiverPanel);
        layoutWidget_2->setObjectName(QStringLiteral("layoutWidget_2"));
        layoutWidget_2->setGeometry(590, 0, 138, 121);
        // The panel's sheet would otherwise fill the layer buttons' holder over the panel's look.
        layoutWidget_2->setStyleSheet(QStringLiteral("background: transparent;"));
        horizontalLayout = new QHBoxLayout(layoutWidget_2);
        horizontalLayout->setSpacing(12);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        mLayerButtonsLayout = new QVBoxLayout();
        mLayerButtonsLayout->setObjectName(QStringLiteral("mLayerButtonsLayout"));
        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(7);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        mLayerButtonsLayout->setSpacing(7);
        for (int layer = 0; layer < kNumberOfLayers; ++layer) {
            auto* button = new cSwitchWidget(layoutWidget_2);
            button->setObjectName(QStringLiteral("mLayer%1Button").arg(layer + 1));
            button->setMinimumSize(60, 30);
            (layer < 3 ? mLayerButtonsLayout : verticalLayout)->addWidget(button);
            mLayerButtons[layer] = button;
        }
        horizontalLayout->addLayout(mLayerButtonsLayout);
        horizontalLayout->addLayout(verticalLayout);

        mLayersLabeledComponent = new cLabeledComponent(mReceiverPanel);
        mLayersLabeledComponent->setObjectName(QStringLiteral("mLayersLabeledComponent"));
        // 136 wide, not 130, about the same centre: "Number of Layers" needs that much on one
        // line in our label font.
        mLayersLabeledComponent->setGeometry(417, 30, 136, 60);
        mLayersLabeledComponent->setStyleSheet(QStringLiteral("background-color: rgb(200, 80, 255);"));
    }
};

cIPCtlrStripAssignForm::cIPCtlrStripAssignForm(bool rackSide, const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mRackSide(rackSide)
    , mUi(std::make_unique<sUi>())
{
    setObjectName(QStringLiteral("IPCtlrStripAssignForm"));
    mHelpTag = QStringLiteral("IPCtlrQuickSetup");
    setFocusPolicy(Qt::ClickFocus);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cIPCtlrUISetup* setup = holder != nullptr ? holder->GetIPCtlrUISetup() : nullptr;
    if (setup != nullptr) {
        mUIManager = &setup->GetUIManager(rackSide);
        mStatusManager = &setup->GetStatusManager(rackSide);
    } else {
        DebugErrTrace(TRACE_HERE, "No IP controller UI managers");
    }
    if (!mUIManager.isNull()) {
        mManagerType = mUIManager->GetManagerType();
        mMixKey = mUIManager->GetMixChannelKey();
    }

    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    ConnectSignals();
    SelectionChangedSlot();
    MixChannelChangedSlot(mMixKey);
    NumberOfLayersUpdatedSlot(mUIManager.isNull() ? UBYTE(1) : mUIManager->GetNumberOfLayers());
    CreateSetupMenuPopup();
    new cPermissionBlockingWidget(this, kSetupPermission, true);
    if (holder != nullptr) {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                [this](bool) { MixerConfigurationChanged(); });
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cIPCtlrStripAssignForm::InputConfigurationChanged);
    }
}

cIPCtlrStripAssignForm::~cIPCtlrStripAssignForm()
{
    // The strips go with the Qt tree; the framework must not hover over them on the way.
    mFramework->ClearReceivers();
}

void cIPCtlrStripAssignForm::SetFormHolder(cFormHolder* holder)
{
    cFormBase::SetFormHolder(holder);
    if (holder != nullptr)
        holder->InstallDragAndDropFramework(mFramework);
}

UBYTE cIPCtlrStripAssignForm::StripsPerLayer(int managerType)
{
    switch (managerType) {
    case IP_CONTROLLER_REMTA:
        return 6;
    case IP_CONTROLLER_REMVO:
    case IP_CONTROLLER_GPIO_UNIT:
        return 8;
    case IP_CONTROLLER_REMKO:
        return 1;
    default:
        return 0;
    }
}

cSwitchWidget* cIPCtlrStripAssignForm::GetLayerButton(UBYTE layer) const
{
    return layer < kNumberOfLayers ? mUi->mLayerButtons[layer] : nullptr;
}

const cStripSourcePalette& cIPCtlrStripAssignForm::GetPalette() const
{
    return *mPalette;
}

cLabeledComponent* cIPCtlrStripAssignForm::GetLayersComponent() const
{
    return mUi->mLayersLabeledComponent;
}

void cIPCtlrStripAssignForm::CreateUI()
{
    mUi->setupUi(this);
    mSourceTabWidget = mUi->mSourceTabWidget;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mBackground = new cIPCtlrMainBackgroundForm(mUIManager, mStatusManager, mUi->mBackgroundFrame);
    mFramework = new cDragAndDropFramework(this);
    // The target is the accepting strip the dragged picture overlaps most, never the one under
    // the finger alone.
    mFramework->mHoverUsesPointer = false;
    mUi->mReceiverPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);

    mBlockSelectSwitch = new cSwitchWidget(mUi->mMainFrame);
    mBlockSelectSwitch->setObjectName(QStringLiteral("BlockSelectSwitch"));
    SetSwitchStyleAndFonts(mBlockSelectSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mBlockSelectSwitch->SetLabelText(tr("Block Select"), tr("Block Select"));
    // 110 wide, not 100, with the same right edge: "Block Select" wraps at 100 in our switch font.
    mBlockSelectSwitch->setFixedSize(110, 30);
    mBlockSelectSwitch->move(614, 59);

    mMixNameDisplay = new cTextDisplay(QString(), fonts->White10(), this);
    mMixNameDisplay->setObjectName(QStringLiteral("MixNameDisplay"));
    mMixNameDisplay->setGeometry(65, 326, 200, 20);
    mMixNameDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mLayersList = new cListSelectionWidget(*this, mUi->mLayersLabeledComponent, true);
    mLayersList->setObjectName(QStringLiteral("NumberOfLayersSelect"));
    mLayersList->setFixedSize(130, 35);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mLayersList->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    mLayersList->Init(this, this, fonts->White10(), styles->Selected, styles->Normal, styles->Touched,
                      styles->Inactive);
    for (int layer = 1; layer <= kNumberOfLayers; ++layer)
        mLayersList->AddItem(QString::number(layer));
    const UBYTE layers = mUIManager.isNull() ? UBYTE(1) : mUIManager->GetNumberOfLayers();
    mLayersList->SetCurrentIndex(layers >= 1 ? layers - 1 : 0);
    mLayersListDriver = new cListboxControlDriverWrapper(
        mLayersList->GetListbox(),
        ApplyPrefix(GetTouchScreenType(),
                    mRackSide ? "IPCtlr StageBox UI Num Layers Select" : "IPCtlr Surface UI Num Layers Select")
            .mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    mUi->mLayersLabeledComponent->Init(tr("Number of Layers"), fonts->White10(), mLayersList, 2, LABEL_ABOVE);
    // The label names the component; its object name stays the builder's.
    mUi->mLayersLabeledComponent->setObjectName(QStringLiteral("mLayersLabeledComponent"));

    mLayerRadio = new cRadioButtonContainer(this);
    for (UBYTE layer = 0; layer < kNumberOfLayers; ++layer) {
        cSwitchWidget* button = mUi->mLayerButtons[layer];
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        const QString label = tr(QByteArray::number(layer + 1).constData(), "Layer label");
        button->SetLabelText(label, label);
        mLayerRadio->AddButton(button);
    }

    sStripSourcePaletteNames names;
    names.mInputsPage = "Strip Assign Input Widget";
    names.mMixesPage = "Strip Assign Mix Widget";
    names.mFxPage = "Strip Assign FX Widget";
    names.mInputsFrame = "Inputs Frame: %1";
    mPalette = std::make_unique<cStripSourcePalette>(this, mSourceTabWidget, mFramework, mBlockSelectSwitch, names);
    mPalette->Build();
    mBlockSelectSwitch->raise();
}

void cIPCtlrStripAssignForm::ConnectSignals()
{
    if (!mUIManager.isNull()) {
        cIPCtlrUIManager* manager = mUIManager;
        connect(manager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cIPCtlrStripAssignForm::SelectionChangedSlot);
        connect(manager, &cIPCtlrUIManager::NumberOfLayersUpdated, this,
                &cIPCtlrStripAssignForm::NumberOfLayersUpdatedSlot);
        connect(manager, &cIPCtlrUIManager::CCSettingChanged, this, &cIPCtlrStripAssignForm::StripSettingChangedSlot);
        connect(manager, &cIPCtlrUIManager::UILayerChanged, this, &cIPCtlrStripAssignForm::UILayerChangedSlot);
        connect(manager, &cIPCtlrUIManager::MixChannelChanged, this, &cIPCtlrStripAssignForm::MixChannelChangedSlot);
    }
    connect(mLayersList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrStripAssignForm::NumberOfLayersComboSelectionChanged);
    connect(mLayerRadio, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cIPCtlrStripAssignForm::LayerButtonPressed);
}

void cIPCtlrStripAssignForm::CreateReceiverFrame()
{
    mReceiverWidget = new cIPCtlrReceiverWidget(this);
    const QPoint panel = mUi->mReceiverPanel->pos();
    mReceiverWidget->move(panel.x(), panel.y() + cQRVScreenScaling::Truncated(kReceiverDrop));
    // Layer 6 first: each layer is made with the one that takes its overflow.
    cLayerWidget* next = nullptr;
    for (int layer = kNumberOfLayers - 1; layer >= 0; --layer) {
        auto* layerWidget = new cLayerWidget(next, mReceiverWidget);
        layerWidget->setObjectName(QStringLiteral("Layer%1").arg(layer + 1));
        mReceiverWidget->AddLayer(UBYTE(layer), layerWidget);
        for (UWORD strip = 0; strip < mStripsPerLayer; ++strip)
            StripSettingChangedSlot(UBYTE(layer), strip);
        next = layerWidget;
    }
    mReceiverWidget->show();
    UILayerChangedSlot(mUIManager.isNull() ? UBYTE(0) : mUIManager->GetCurrentUILayer());
}

void cIPCtlrStripAssignForm::RemoveAllStrips()
{
    mFramework->ClearReceivers();
    for (const QPointer<cLayerWidget>& layer : mReceiverWidget->GetLayers()) {
        if (layer.isNull())
            continue;
        for (int slot = 0; slot < layer->GetReceiverCount(); ++slot) {
            cChannelStripDropReceiverBase* place = layer->GetReceiver(UBYTE(slot));
            if (place == nullptr)
                continue;
            mFramework->UnRegisterSource(place);
            layer->GetReceiverLayout()->removeWidget(place->GetReceiverWidget());
        }
        layer->RemoveStrips();
    }
}

void cIPCtlrStripAssignForm::StripSettingChangedSlot(UBYTE Layer, UWORD Strip)
{
    // The second controllers of a strip come with the higher indexes: the strip shows the first.
    if (Strip >= mStripsPerLayer || mReceiverWidget == nullptr)
        return;
    cLayerWidget* layer = mReceiverWidget->GetLayer(Layer);
    if (layer == nullptr)
        return;
    // A layer lays its strips out in slot order: strips before this one that have not been
    // reported yet come first.
    for (UWORD strip = 0; strip <= Strip; ++strip) {
        auto* place = qobject_cast<cIPCtlrChannelStripDropReceiver*>(layer->GetReceiver(UBYTE(strip)));
        if (place != nullptr && strip != Strip)
            continue;
        sChannelStripKey channel;
        sChannelStripKey mix;
        switch (mManagerType) {
        case IP_CONTROLLER_REMTA:
        case IP_CONTROLLER_REMVO:
        case IP_CONTROLLER_REMKO:
            if (!mUIManager.isNull()) {
                const std::unique_ptr<cIPCtlrContinuousControllerSetting> setting =
                    mUIManager->GetSoftContinuousControllerSettingCopy(Layer, strip);
                if (setting != nullptr) {
                    channel = setting->GetChannelStripKey();
                    mix = setting->GetSecondChannelStripKey();
                }
            }
            break;
        case IP_CONTROLLER_GPIO_UNIT:
            break;
        default:
            DebugErrTrace(TRACE_HERE, "Unhandled Type: %d", int(mManagerType));
            break;
        }
        if (place != nullptr) {
            place->UpdateChannelKeys(channel, mix);
            continue;
        }
        place = new cIPCtlrChannelStripDropReceiver(Layer, UBYTE(strip), channel, mix, mUIManager,
                                                    cQRVScreenScaling::Truncated(kStripWidth), layer);
        place->SetDynamicName(QStringLiteral("DropReceiver"), UBYTE(Layer * mStripsPerLayer + strip + 1));
        layer->AddStrip(UBYTE(strip), place);
        mFramework->RegisterSource(place);
        mFramework->RegisterReceiver(place);
    }
}

void cIPCtlrStripAssignForm::UpdateAllStrips()
{
    if (mReceiverWidget == nullptr)
        return;
    for (int layer = kNumberOfLayers - 1; layer >= 0; --layer)
        for (UWORD strip = 0; strip < mStripsPerLayer; ++strip)
            StripSettingChangedSlot(UBYTE(layer), strip);
}

void cIPCtlrStripAssignForm::SelectionChangedSlot()
{
    mManagerType = mUIManager.isNull() ? IP_CONTROLLER_REMTA : mUIManager->GetManagerType();
    mStripsPerLayer = StripsPerLayer(mManagerType);
    const bool layers = HasLayers(mManagerType);
    for (cSwitchWidget* button : mUi->mLayerButtons)
        button->setVisible(layers);
    mBlockSelectSwitch->setVisible(layers);
    mUi->mLayersLabeledComponent->setVisible(layers);
    if (!layers)
        mBlockSelectSwitch->SetState(0);
    if (mReceiverWidget == nullptr) {
        CreateReceiverFrame();
        return;
    }
    // The new unit's strips come back one by one as its rotary settings arrive.
    RemoveAllStrips();
}

void cIPCtlrStripAssignForm::NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers)
{
    if (mManagerType == IP_CONTROLLER_GPIO_UNIT || mUIManager.isNull())
        return;
    if (NewNumberOfLayers > mUIManager->GetMaxNumberOfLayers() || NewNumberOfLayers == 0) {
        DebugErrTrace(TRACE_HERE, "NumLayers %d out of range", int(NewNumberOfLayers));
        return;
    }
    mLayersList->SetCurrentIndex(NewNumberOfLayers - 1);
    for (UBYTE layer = 0; layer < kNumberOfLayers; ++layer)
        mUi->mLayerButtons[layer]->setEnabled(layer < NewNumberOfLayers);
    if (mUIManager->GetCurrentUILayer() >= NewNumberOfLayers)
        mUIManager->UILayerChange(0);
}

void cIPCtlrStripAssignForm::NumberOfLayersComboSelectionChanged(int Index)
{
    if (mUIManager.isNull() || Index < 0)
        return;
    const int layers = Index + 1;
    if (layers > mUIManager->GetMaxNumberOfLayers()) {
        DebugErrTrace(TRACE_HERE, "Selected Number of Layers %d is out of range", layers);
        return;
    }
    if (layers != mUIManager->GetNumberOfLayers())
        mUIManager->SetNumberOfLayers(UBYTE(layers));
}

void cIPCtlrStripAssignForm::ShowLayer(UBYTE layer)
{
    mLayerRadio->SetSelectedButtonIndex(layer);
    if (mReceiverWidget != nullptr)
        mReceiverWidget->SetShownLayer(layer);
}

void cIPCtlrStripAssignForm::LayerButtonPressed(UBYTE Layer)
{
    ShowLayer(Layer);
    if (!mUIManager.isNull() && Layer != mUIManager->GetCurrentUILayer())
        mUIManager->UILayerChange(Layer);
}

void cIPCtlrStripAssignForm::UILayerChangedSlot(UBYTE LayerIndex)
{
    ShowLayer(LayerIndex < kNumberOfLayers ? LayerIndex : UBYTE(0));
}

QString cIPCtlrStripAssignForm::MixNameText(const cChannel* channel)
{
    if (channel == nullptr)
        return QString();
    const QString prefix = QStringLiteral("Mix:  ");
    const QString name = channel->GetName();
    bool isNumber = false;
    name.toInt(&isNumber);
    if (!isNumber)
        return prefix + name;
    const sChannelStripKey key = channel->GetChannelStripKey();
    return prefix + cProjectUIUtility::GetChannelTypeFullName(key.mChannelStripType, true) + QLatin1Char(' ')
           + QString::number(key.mChannelStripTypeNumber + 1);
}

void cIPCtlrStripAssignForm::MixChannelChangedSlot(sChannelStripKey MixKey)
{
    if (!mMixChannel.isNull())
        disconnect(mMixChannel.data(), &cChannel::ChannelNameChanged, this,
                   &cIPCtlrStripAssignForm::MixChannelNameChangedSlot);
    mMixChannel = nullptr;
    mMixKey = MixKey;
    sChannelStripKey lookup = MixKey;
    if (lookup == sChannelStripKey{})
        lookup = sChannelStripKey{CST_MAIN, 0};
    cChannelManager* channels = Channels();
    cChannel* channel = channels != nullptr ? channels->GetChannel(lookup) : nullptr;
    if (channel != nullptr) {
        mMixChannel = channel;
        connect(channel, &cChannel::ChannelNameChanged, this, &cIPCtlrStripAssignForm::MixChannelNameChangedSlot);
    }
    mMixNameDisplay->SetText(MixNameText(channel));
}

void cIPCtlrStripAssignForm::MixChannelNameChangedSlot(QString, cChannel* Channel)
{
    mMixNameDisplay->SetText(MixNameText(Channel));
}

void cIPCtlrStripAssignForm::MixerConfigurationChanged()
{
    mPalette->MixerConfigurationChanged();
    UpdateAllStrips();
    MixChannelChangedSlot(mMixKey);
}

void cIPCtlrStripAssignForm::InputConfigurationChanged()
{
    mPalette->InputConfigurationChanged();
    UpdateAllStrips();
}

void cIPCtlrStripAssignForm::CreateSetupMenuPopup()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const QSize size(int(std::lround(kMenuWidth * scale)), int(std::lround(kMenuHeight * scale)));
    const QColor blue = QColor(0, 0, 255, 190).darker(200);
    mSetupMenu = new cFormContextMenu(size, this, tr("Quick Setup Options"), Qt::Vertical, blue, false);
    mSetupMenu->mHelpTag = QStringLiteral("QuickSetupOptions");
    mSetupMenu->SetMenuPanelTitle(tr("Quick Setup Options"));
    SetContextMenu(mSetupMenu);

    mOptionsForm = new cIPCtlrQuickSetupOptionsForm(mRackSide, *this, mSetupMenu->mMenuPanel);
    mOptionsForm->setFixedSize(size);
    AddChildForm(mOptionsForm);
    mSetupMenu->mCloseInterface = mOptionsForm;
    connect(mOptionsForm, &cIPCtlrQuickSetupOptionsForm::RequestClose, mSetupMenu,
            qOverload<>(&cFormContextMenu::ExternalCloseRequest));
    connect(mSetupMenu, &cFormContextMenu::Closed, mOptionsForm, &cIPCtlrQuickSetupOptionsForm::HasBeenClosed);
}

#include "moc_IPCtlrStripAssignForm.cpp"
