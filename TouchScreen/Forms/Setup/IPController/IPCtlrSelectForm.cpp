#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrSettingsClients.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAvailableUnitsForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrUnitNameForm.h"

#include <QPainter>

#include <cstring>
#include <type_traits>

namespace {

constexpr eUserPermissions kDeviceManagerPermission = eUserPermissions(42);

// One controller model as the device manager shows it.
struct sDeviceModel
{
    eIPControllerManagerType mType;
    const char* mModel;
    const char* mTab;
    const char* mFindString;
};

// In the order of the tabs: Remko first.
const sDeviceModel kDeviceModels[] = {
    {IP_CONTROLLER_REMKO, "Remko", "Remko", "Remko Find"},
    {IP_CONTROLLER_REMTA, "Remta", "Remta", "Remta Find"},
    {IP_CONTROLLER_REMVO, "Remvo", "Remvo", "Remvo Find"},
    {IP_CONTROLLER_GPIO_UNIT, "Remgo", "GPIO", "Remgo Find"},
};

const sDeviceModel* DeviceModelOf(eIPControllerManagerType type)
{
    for (const sDeviceModel& model : kDeviceModels)
        if (model.mType == type)
            return &model;
    return nullptr;
}

bool IsKnownType(int type)
{
    return type >= IP_CONTROLLER_REMTA && type <= IP_CONTROLLER_GPIO_UNIT;
}

QByteArray SideName(bool rackSide, const char* format)
{
    return QString::fromLatin1(format).arg(QLatin1String(rackSide ? "StageBox" : "Surface")).toLatin1();
}

} // namespace

// --- Slot rows ----------------------------------------------------------------------------------

cIPCtlrManagerSlotListboxItem::cIPCtlrManagerSlotListboxItem(QObject* parent, UBYTE slotIndex)
    : cAbstractListItem(parent)
    , mSlotIndex(slotIndex)
{
}

void cIPCtlrManagerSlotListboxItem::Reset()
{
    mStatus = sIPStatus{};
    Q_EMIT NeedsRepaint();
}

void cIPCtlrManagerSlotListboxItem::NewSettings(const sIPStatus& status)
{
    mStatus = status;
    Q_EMIT NeedsRepaint();
}

QString cIPCtlrManagerSlotListboxItem::GetDescription()
{
    QString text = QString::number(int(mSlotIndex) + 1) + QStringLiteral(")  ") + mStatus.mTargetHostName;
    if (!mStatus.mUnitName.isEmpty() && mStatus.mUnitName != mStatus.mTargetHostName)
        text += QStringLiteral("  -  ") + mStatus.mUnitName;
    return text;
}

int cIPCtlrManagerSlotListboxItem::ConnectionState() const
{
    // The state is a byte of the holder's report and may be none of the enumeration's values,
    // which the enumeration type cannot hold: read it as the number it is.
    std::underlying_type_t<eIPConnectionState> state = 0;
    std::memcpy(&state, &mStatus.mConnectionState, sizeof(state));
    return int(state);
}

QString cIPCtlrManagerSlotListboxItem::StateIconName() const
{
    switch (ConnectionState()) {
    case IP_NOT_CONNECTED:
        // An empty slot shows no icon.
        if (mStatus.mTargetHostName.isEmpty() && mStatus.mUnitName.isEmpty())
            return QString();
        return QStringLiteral("IP_NOT_CONNECTED");
    case IP_CONNECTING:
        return QStringLiteral("IP_CONNECTING");
    case IP_UPDATING_FIRMWARE:
        return QStringLiteral("UPDATING");
    case IP_CONNECTED:
        return QStringLiteral("IP_CONNECTED");
    }
    return QString();
}

void cIPCtlrManagerSlotListboxItem::CustomPaint(QPainter& painter, QRect& rect)
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int left = int(10 * scale);
    const int edge = int(8 * scale);
    const QRect inner = rect.adjusted(left, edge, -edge, -edge);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, GetDescription());

    const int height = inner.height();
    const int width = height + int(scale);
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    if (height <= 0 || factory == nullptr)
        return;
    const auto icon = [&](int boxes, const QString& name) {
        const QRect box(inner.right() + 1 - boxes * width, inner.top(), width, height);
        painter.drawPixmap(box, factory->GetIcon(box.size(), name));
    };
    const QString state = StateIconName();
    if (!state.isEmpty())
        icon(2, state);
    if (mStatus.mError)
        icon(1, QStringLiteral("WARNING"));
}

// --- The form -----------------------------------------------------------------------------------

cIPCtlrSelectForm::cIPCtlrSelectForm(bool rackSide, const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mRackSide(rackSide)
{
    setObjectName(QStringLiteral("IPCtlrSelectForm"));
    mHelpTag = QStringLiteral("IPCtrlrDeviceManager");

    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        if (cIPCtlrUISetup* setup = holder->GetIPCtlrUISetup()) {
            mStatusManager = &setup->GetStatusManager(rackSide);
            mUIManager = &setup->GetUIManager(rackSide);
        }
    mHolderPath = cIPCtlrUISetup::HolderPath(rackSide);

    for (const sDeviceModel& model : kDeviceModels) {
        const QByteArray name = SideName(rackSide, "IPCtlr %1 UI Available %2s Listbox").replace("%2", model.mModel);
        mAvailableUnitsForms[model.mType] = new cIPCtlrAvailableUnitsForm(
            QString::fromLatin1(name), model.mType, mStatusManager, this, *this, this);
        mAvailableUnitsForms[model.mType]->hide();
    }
    {
        cMessagesPollLocker lock;
        mNetworkSettingsClient = std::make_unique<cIPCtlrUINetworkSettingsManager>(
            ApplyPrefix(GetTouchScreenType(), SideName(rackSide, "IPCtlr %1 UI Network Manager").constData()).mName,
            mHolderPath.constData());
        mUnitNameClient = std::make_unique<cIPCtlrUnitNameNetObject>(
            ApplyPrefix(GetTouchScreenType(), SideName(rackSide, "IPCtlr %1 UI Unit Name NetObject").constData()).mName,
            mHolderPath.constData());
    }

    CreateUI();
    UpdateAvailableRemkoUnits();
    UpdateAvailableRemtaUnits();
    UpdateAvailableRemvoUnits();
    UpdateAvailableRemgoUnits();
    UpdateSwitches();
    UpdateUnitPanel();

    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    if (cTabBar* bar = mUnitsTabWidget->GetTabBar())
        bar->SetMaximumLength(UWORD(mUnitsTabWidget->width()));

    mNetworkForm = new cIPCtlrNetworkForm(this, mNetworkSettingsClient.get(), this);
    mNetworkForm->hide();
    mUnitNameForm = new cIPCtlrUnitNameForm(this, mUnitNameClient.get(), this);
    mUnitNameForm->hide();

    ConnectSignals();
    InitListElements();
}

cIPCtlrSelectForm::~cIPCtlrSelectForm()
{
    // The popups take themselves off this form's layers and talk to the clients: they go while
    // the form is whole, then the clients under the poll lock.
    for (cIPCtlrAvailableUnitsForm*& popup : mAvailableUnitsForms) {
        delete popup;
        popup = nullptr;
    }
    delete mNetworkForm;
    delete mUnitNameForm;
    cMessagesPollLocker lock;
    mUnitNameClient.reset();
    mNetworkSettingsClient.reset();
}

void cIPCtlrSelectForm::CreateUI()
{
    resize(775, 513);
    auto* backgroundFrame = new QWidget(this);
    backgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
    backgroundFrame->setGeometry(7, 7, 758, 488);
    auto* mainFrame = new QWidget(this);
    mainFrame->setObjectName(QStringLiteral("mMainFrame"));
    mainFrame->setGeometry(7, 7, 758, 488);

    mBackgroundForm = new cIPCtlrMainBackgroundForm(mUIManager, mStatusManager, backgroundFrame);
    mBackgroundForm->move(0, 0);

    mUnitsTabWidget = new cTabWidget(mainFrame);
    mUnitsTabWidget->setObjectName(QStringLiteral("mUnitsTabWidget"));
    mUnitsTabWidget->setGeometry(30, 45, 425, 370);
    mUnitsTabWidget->setMinimumSize(380, 370);

    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    Q_UNUSED(styles);
    auto* group = new cTabGroup();
    const QRect listPlace(0, 0, 425, 370 - 32);
    for (const sDeviceModel& model : kDeviceModels) {
        auto* list = new cQRVListboxWidget(GetControlFlags(), mUnitsTabWidget);
        list->setObjectName(QLatin1String(model.mModel) + QStringLiteral("Listbox"));
        list->setGeometry(listPlace);
        cQRVListboxWidget::ApplyTouchScreenFontStyles(*list);
        const UWORD slots = cIPCtlrStatusManager::GetNumberOfSlots(model.mType);
        for (UWORD slot = 0; slot < slots; ++slot)
            list->AddItem(new cIPCtlrManagerSlotListboxItem(this, UBYTE(slot)));
        const QByteArray driverName = SideName(mRackSide, "%2 %1 UI Units List").replace("%2", model.mModel);
        new cListboxControlDriverWrapper(list, ApplyPrefix(GetTouchScreenType(), driverName.constData()).mName,
                                         GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
        list->SetIndex(0, true);
        mSlotLists[model.mType] = list;
        group->AddTab(tr(model.mTab, "Tab label"), list);
    }
    mUnitsTabWidget->Init(32, 0, cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    mUnitsTabWidget->AddTabGroup(group);
    mUnitsTabWidget->ShowTabGroup(group);
    if (mUIManager != nullptr)
        mUIManager->SelectedSlotChanged(IP_CONTROLLER_REMKO, UWORD(std::max(0, mSlotLists[IP_CONTROLLER_REMKO]->GetSelectedIndex())));

    const auto button = [&](QWidget* parent, const char* name, const QRect& geometry, const char* style,
                            const char* label) {
        auto* created = new cSwitchWidget(parent);
        created->setObjectName(QLatin1String(name));
        SetSwitchStyleAndFonts(created, QLatin1String(style));
        // "Remove Device" fits its 130 pixels on one line only in the smaller font.
        created->SetFonts(IPCtlrPopupParts::ButtonFont(), IPCtlrPopupParts::ButtonFont(),
                          IPCtlrPopupParts::DisabledButtonFont());
        created->SetLabelText(tr(label));
        if (cTextDisplay* text = created->Label())
            text->SetTextWrapMode(Qt::TextSingleLine);
        created->setGeometry(geometry);
        new cPermissionBlockingWidget(created, this, kDeviceManagerPermission, true);
        return created;
    };
    mAssignUnitSwitch = button(mainFrame, "mAssignUnitSwitch", QRect(70, 430, 130, 35), "MOMENTARY_GREEN", "Add Device");
    mRemoveUnitSwitch =
        button(mainFrame, "mRemoveUnitSwitch", QRect(240, 430, 130, 35), "MOMENTARY_RED", "Remove Device");

    mUnitSettingsPanel = new cStyledPanel(mainFrame);
    mUnitSettingsPanel->setObjectName(QStringLiteral("mUnitSettingsPanel"));
    mUnitSettingsPanel->setGeometry(490, 150, 220, 201);
    mUnitSettingsPanel->setMinimumSize(150, 201);
    mUnitSettingsPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUnitSettingsPanel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
    mUnitSettingsPanel->SetTitle(QString(), IPCtlrPopupParts::TitleHeight(), Qt::Horizontal, Qt::AlignHCenter);
    mNameSwitch = button(mUnitSettingsPanel, "mNameSwitch", QRect(50, 60, 120, 35), "MOMENTARY_YELLOW", "Unit Name");
    mNetworkSettingsSwitch =
        button(mUnitSettingsPanel, "mNetworkSettingsSwitch", QRect(50, 130, 120, 35), "MOMENTARY_BLUE", "Network");
}

void cIPCtlrSelectForm::ConnectSignals()
{
    using tForm = cIPCtlrSelectForm;
    if (cMultiUnitFinder* finder = gMultiUnitFinder.Load()) {
        connect(finder, &cMultiUnitFinder::UnitFound, this, &tForm::PopulateUnitsList);
        connect(finder, &cMultiUnitFinder::UnitLost, this, &tForm::PopulateUnitsList);
    }
    connect(mSlotLists[IP_CONTROLLER_REMKO], &cListboxWidget::SelectedItemChanged, this,
            &tForm::RemkoListboxSelectedItemChanged);
    connect(mSlotLists[IP_CONTROLLER_REMTA], &cListboxWidget::SelectedItemChanged, this,
            &tForm::RemtaListboxSelectedItemChanged);
    connect(mSlotLists[IP_CONTROLLER_REMVO], &cListboxWidget::SelectedItemChanged, this,
            &tForm::RemvoListboxSelectedItemChanged);
    connect(mSlotLists[IP_CONTROLLER_GPIO_UNIT], &cListboxWidget::SelectedItemChanged, this,
            &tForm::RemgoListboxSelectedItemChanged);
    connect(mAssignUnitSwitch, &cSwitchWidget::Released, this, &tForm::AssignUnitSwitchPressed);
    connect(mNetworkSettingsSwitch, &cSwitchWidget::Released, this, &tForm::NetworkSettingsSwitchPressed);
    connect(mNameSwitch, &cSwitchWidget::Released, this, &tForm::UnitNameSwitchPressed);
    connect(mRemoveUnitSwitch, &cSwitchWidget::Released, this, &tForm::RemoveUnitSwitchPressed);
    connect(mUnitsTabWidget, &cTabControllerAbstractQWidget::TabChanged, this, &tForm::TabChanged);
    if (mStatusManager != nullptr)
        connect(mStatusManager.data(), &cIPCtlrStatusManager::IPCtlrStatusChanged, this, &tForm::IPCtlrStatusChanged);
    if (mUIManager != nullptr)
        connect(mUIManager.data(), &cIPCtlrUIManager::SelectedUnitChanged, this, &tForm::SelectedUnitChangedSlot);
    connect(this, &tForm::UpdateNetworkSettingsForm, mNetworkForm, &cIPCtlrNetworkForm::SelectedManagerSlotChanged);
    connect(this, &tForm::UpdateUnitNameForm, mUnitNameForm, &cIPCtlrUnitNameForm::SelectedManagerSlotChanged);
}

void cIPCtlrSelectForm::InitListElements()
{
    if (mStatusManager == nullptr)
        return;
    for (const sDeviceModel& model : kDeviceModels)
        for (cAbstractListItem* item : mSlotLists[model.mType]->Items())
            if (auto* slot = qobject_cast<cIPCtlrManagerSlotListboxItem*>(item))
                slot->NewSettings(mStatusManager->GetIPStatus(model.mType, slot->GetSlotIndex()));
}

void cIPCtlrSelectForm::AboutToShowForm()
{
    mShowing = true;
    cFormBase::AboutToShowForm();
}

void cIPCtlrSelectForm::AboutToHideForm()
{
    mShowing = false;
    cFormBase::AboutToHideForm();
}

cQRVListboxWidget* cIPCtlrSelectForm::GetSlotList(eIPControllerManagerType type) const
{
    return IsKnownType(type) ? mSlotLists[type] : nullptr;
}

cIPCtlrAvailableUnitsForm* cIPCtlrSelectForm::GetAvailableUnitsForm(eIPControllerManagerType type) const
{
    return IsKnownType(type) ? mAvailableUnitsForms[type] : nullptr;
}

eIPControllerManagerType cIPCtlrSelectForm::CurrentType() const
{
    return mUIManager != nullptr ? mUIManager->GetManagerType() : eIPControllerManagerType(-1);
}

cIPCtlrManagerSlotListboxItem* cIPCtlrSelectForm::ItemOf(eIPControllerManagerType type, int slot) const
{
    cQRVListboxWidget* list = GetSlotList(type);
    return list != nullptr ? qobject_cast<cIPCtlrManagerSlotListboxItem*>(list->ItemAt(slot)) : nullptr;
}

cIPCtlrManagerSlotListboxItem* cIPCtlrSelectForm::SelectedItem() const
{
    cQRVListboxWidget* list = GetSlotList(CurrentType());
    return list != nullptr ? qobject_cast<cIPCtlrManagerSlotListboxItem*>(list->GetSelectedItem()) : nullptr;
}

void cIPCtlrSelectForm::UpdateAvailableUnits(eIPControllerManagerType type)
{
    const sDeviceModel* model = DeviceModelOf(type);
    cMultiUnitFinder* finder = gMultiUnitFinder.Load();
    if (model == nullptr)
        return;
    mAvailableUnitsForms[type]->UpdateItems(
        finder != nullptr ? finder->GetFoundUnitsOfFindString(QLatin1String(model->mFindString)) : QList<sUnit>());
}

void cIPCtlrSelectForm::UpdateAvailableRemkoUnits()
{
    UpdateAvailableUnits(IP_CONTROLLER_REMKO);
}

void cIPCtlrSelectForm::UpdateAvailableRemtaUnits()
{
    UpdateAvailableUnits(IP_CONTROLLER_REMTA);
}

void cIPCtlrSelectForm::UpdateAvailableRemvoUnits()
{
    UpdateAvailableUnits(IP_CONTROLLER_REMVO);
}

void cIPCtlrSelectForm::UpdateAvailableRemgoUnits()
{
    UpdateAvailableUnits(IP_CONTROLLER_GPIO_UNIT);
}

void cIPCtlrSelectForm::PopulateUnitsList(const sUnit& unit)
{
    for (const eIPControllerManagerType type :
         {IP_CONTROLLER_REMTA, IP_CONTROLLER_REMVO, IP_CONTROLLER_REMKO, IP_CONTROLLER_GPIO_UNIT})
        if (unit.mFindString == QLatin1String(DeviceModelOf(type)->mFindString)) {
            UpdateAvailableUnits(type);
            return;
        }
}

void cIPCtlrSelectForm::ListSelectionChanged(eIPControllerManagerType type)
{
    if (mUIManager == nullptr)
        return;
    const int row = mSlotLists[type]->GetSelectedIndex();
    if (row < 0)
        return;
    mUIManager->SelectedSlotChanged(type, UWORD(row));
}

void cIPCtlrSelectForm::RemkoListboxSelectedItemChanged()
{
    ListSelectionChanged(IP_CONTROLLER_REMKO);
}

void cIPCtlrSelectForm::RemtaListboxSelectedItemChanged()
{
    ListSelectionChanged(IP_CONTROLLER_REMTA);
}

void cIPCtlrSelectForm::RemvoListboxSelectedItemChanged()
{
    ListSelectionChanged(IP_CONTROLLER_REMVO);
}

void cIPCtlrSelectForm::RemgoListboxSelectedItemChanged()
{
    ListSelectionChanged(IP_CONTROLLER_GPIO_UNIT);
}

void cIPCtlrSelectForm::TabChanged(UBYTE TabIndex)
{
    if (TabIndex >= kModelCount) {
        DebugErrTrace(TRACE_HERE, "Unhandled Tab: %d", int(TabIndex));
        return;
    }
    ListSelectionChanged(kDeviceModels[TabIndex].mType);
}

void cIPCtlrSelectForm::AssignUnitSwitchPressed()
{
    const eIPControllerManagerType type = CurrentType();
    cIPCtlrManagerSlotListboxItem* item = SelectedItem();
    if (!IsKnownType(type) || item == nullptr)
        return;
    cIPCtlrAvailableUnitsForm* popup = mAvailableUnitsForms[type];
    popup->SetNameEditText(item->GetStatus().mTargetHostName);
    popup->SetTargetSlotAndDisplay(item->GetSlotIndex());
}

void cIPCtlrSelectForm::RemoveUnitSwitchPressed()
{
    const eIPControllerManagerType type = CurrentType();
    cIPCtlrManagerSlotListboxItem* item = SelectedItem();
    if (IsKnownType(type) && item != nullptr) {
        if (mStatusManager != nullptr)
            mStatusManager->AssignUnitToSlot(type, item->GetSlotIndex(), QString());
        // The row empties now; the holder's answer follows.
        item->Reset();
    }
    mUnitSettingsPanel->SetTitle(QString(), IPCtlrPopupParts::TitleHeight(), Qt::Horizontal, Qt::AlignHCenter);
    mUnitSettingsPanel->setEnabled(false);
}

void cIPCtlrSelectForm::NetworkSettingsSwitchPressed()
{
    cIPCtlrManagerSlotListboxItem* item = SelectedItem();
    if (item == nullptr || item->ConnectionState() != IP_CONNECTED)
        return;
    Q_EMIT UpdateNetworkSettingsForm(CurrentType(), item->GetSlotIndex());
    mNetworkForm->Display();
}

void cIPCtlrSelectForm::UnitNameSwitchPressed()
{
    cIPCtlrManagerSlotListboxItem* item = SelectedItem();
    if (item == nullptr || item->ConnectionState() != IP_CONNECTED)
        return;
    Q_EMIT UpdateUnitNameForm(CurrentType(), item->GetSlotIndex());
    mUnitNameForm->Display();
}

void cIPCtlrSelectForm::UpdateSwitches()
{
    bool assigned = false;
    if (mUIManager != nullptr && mStatusManager != nullptr && IsKnownType(CurrentType()))
        assigned = !mStatusManager->GetIPStatus(CurrentType(), mUIManager->GetSlot()).mTargetHostName.isEmpty();
    mRemoveUnitSwitch->setEnabled(assigned);
}

void cIPCtlrSelectForm::UpdateUnitPanel()
{
    mUnitSettingsPanel->SetTitle(QString(), IPCtlrPopupParts::TitleHeight(), Qt::Horizontal, Qt::AlignHCenter);
    mUnitSettingsPanel->setEnabled(false);
    cIPCtlrManagerSlotListboxItem* item = SelectedItem();
    if (item == nullptr || item->ConnectionState() != IP_CONNECTED)
        return;
    mUnitSettingsPanel->SetTitle(item->GetStatus().mTargetHostName, IPCtlrPopupParts::TitleHeight(), Qt::Horizontal,
                                 Qt::AlignHCenter);
    mUnitSettingsPanel->setEnabled(true);
}

void cIPCtlrSelectForm::IPCtlrStatusChanged(eIPControllerManagerType IPControllerManagerType, UWORD Slot)
{
    if (!IsKnownType(IPControllerManagerType))
        DebugErrTrace(TRACE_HERE, "Unhandled eIPControllerManagerType %d", int(IPControllerManagerType));
    else if (cIPCtlrManagerSlotListboxItem* item = ItemOf(IPControllerManagerType, Slot))
        if (mStatusManager != nullptr)
            item->NewSettings(mStatusManager->GetIPStatus(IPControllerManagerType, Slot));
    UpdateSwitches();
    UpdateUnitPanel();
}

void cIPCtlrSelectForm::SelectedUnitChangedSlot()
{
    UpdateSwitches();
    UpdateUnitPanel();
    if (!mShowing)
        return;
    const eIPControllerManagerType current = CurrentType();
    for (const sDeviceModel& model : kDeviceModels)
        if (model.mType != current)
            mSlotLists[model.mType]->PublicRequestDisconnection();
}

#include "moc_IPCtlrSelectForm.cpp"
