#include "TouchScreen/Forms/Scenes/ShowSelectForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ListRowPainters/ShowListWidgetPainter.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QMetaType>

namespace {

// The popup's size and the form area it is centred in, in base pixels.
constexpr int kShowSelectWidth = 292;
constexpr int kShowSelectHeight = 475;
constexpr int kShowSelectAreaWidth = 790;
constexpr int kShowSelectAreaHeight = 600;
// The list's last pixel row, and the room between it and the popup's bottom margin.
constexpr int kShowListBottom = 355;
constexpr int kShowListGap = (kShowSelectHeight - 1 - 64) - kShowListBottom;

cShowManagerClient* ShowClient()
{
    return cUIManagerHolder::Instance()->GetShowManagerClient();
}

QString LocationShows(eShowLocation location)
{
    return QStringLiteral("%1 Shows").arg(sShowKey::LocationDescription(location));
}

} // namespace

cShowSelectForm::cShowSelectForm(cFormBase* owner, const QList<eShowLocation>& locations,
                                 const cUSBHotPlugFileManager* usb)
    : cSquishableWidget(true, false, false, owner)
    , cControlData(owner != nullptr ? static_cast<const cControlData&>(*owner) : cControlData())
    , mOwner(owner)
    , mUsb(usb != nullptr ? usb : cUSBHotPlugFileManager::ApplicationInstance())
    , mLocations(locations)
    , mCurrentLocation(locations.isEmpty() ? SHOW_LOCATION_INVALID : locations.first())
{
    // The show client's list changes reach the popup queued.
    qRegisterMetaType<eShowLocation>("eShowLocation");
    qRegisterMetaType<sShowKey>("sShowKey");
    setObjectName(QStringLiteral("ShowSelectForm"));
    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreateDrivers();
    ConnectSignalsSlots();
    mLocationSelect->SetCurrentIndex(0);
    hide();
}

cShowSelectForm::~cShowSelectForm()
{
    if (mDisplaying && mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
    // The list holds the rows by pointer: it lets them go before they are deleted.
    mShowList->RemoveAllItems();
}

void cShowSelectForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sListboxFontStyles* lists = cTouchScreenFontManager::GetListboxStyles();
    setFixedSize(kShowSelectWidth, kShowSelectHeight);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("MainPanel"));
    mMainPanel->setGeometry(0, 0, kShowSelectWidth, kShowSelectHeight);
    mMainPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mMainPanel->SetFont(fonts->TitleText(), false);
    mTitle = tr("Shows");
    mMainPanel->SetTitle(mTitle, UBYTE(int(36 * cScreenScaling::GetScalingFactor())), Qt::Horizontal,
                         Qt::AlignCenter);
    mMainPanel->setObjectName(QStringLiteral("MainPanel"));

    mShowList = new cQRVListboxWidget(GetControlFlags(), this);
    mShowList->setObjectName(QStringLiteral("ShowsList"));
    mShowList->setGeometry(10, 45, 272, 311);
    if (lists != nullptr)
        mShowList->SetFontStyles(lists->Selected, lists->Normal, lists->Touched, lists->Inactive);

    mLocationSelect = new cListSelectionWidget(*this, this);
    mLocationSelect->setObjectName(QStringLiteral("ShowLocationSelect"));
    mLocationSelect->setGeometry(kShowSelectWidth / 2 - 100, kShowListBottom + kShowListGap / 3, 200, 35);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mLocationSelect->GetListbox());
    if (lists != nullptr)
        mLocationSelect->Init(mOwner, mOwner, fonts->White10(), lists->Selected, lists->Normal, lists->Touched,
                              lists->Inactive);
    for (eShowLocation location : mLocations)
        mLocationSelect->AddItem(LocationShows(location), true);

    const int buttonsTop = int(kShowListBottom + 35 + kShowListGap / 1.5);
    mOkButton = new cSwitchWidget(this);
    mOkButton->setObjectName(QStringLiteral("SelectShow"));
    mOkButton->setGeometry((kShowSelectWidth - 240) / 3, buttonsTop, 120, 30);
    SetSwitchStyleAndFonts(mOkButton, QStringLiteral("MOMENTARY_GREEN"));
    mOkButton->SetMomentary(true);
    mOkButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Ok", "Button label"));
    mCancelButton = new cSwitchWidget(this);
    mCancelButton->setObjectName(QStringLiteral("Cancel"));
    mCancelButton->setGeometry(int((kShowSelectWidth - 240) / 1.5) + 120, buttonsTop, 120, 30);
    SetSwitchStyleAndFonts(mCancelButton, QStringLiteral("MOMENTARY_RED"));
    mCancelButton->SetMomentary(true);
    mCancelButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
}

void cShowSelectForm::CreateDrivers()
{
    mShowListDriver = new cListboxControlDriverWrapper(
        mShowList, ApplyPrefix(GetTouchScreenType(), "Show Select Form Show List").mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    mLocationListDriver = new cListboxControlDriverWrapper(
        mLocationSelect->GetListbox(), ApplyPrefix(GetTouchScreenType(), "Show Select Form Show Location List").mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
}

void cShowSelectForm::ConnectSignalsSlots()
{
    connect(mOkButton, &cSwitchWidget::Released, this, &cShowSelectForm::SelectShowButtonPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cShowSelectForm::CancelButtonPressed);
    connect(mShowList, &cListboxWidget::SelectedItemChanged, this, &cShowSelectForm::ShowListSelectedItemChanged);
    connect(mLocationSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cShowSelectForm::ShowLocationSelectChanged);
    if (mUsb != nullptr)
        connect(mUsb.data(), &cUSBHotPlugFileManager::USBHotplugChanged, this, &cShowSelectForm::USBHotplugChanged,
                Qt::QueuedConnection);
    if (cShowManagerClient* shows = ShowClient())
        connect(shows, &cShowManagerClient::ShowsChanged, this, &cShowSelectForm::ShowsChanged, Qt::QueuedConnection);
}

bool cShowSelectForm::UsbPresent() const
{
    return mUsb != nullptr && mUsb->IsUSBPresent();
}

void cShowSelectForm::RefreshShowList()
{
    mShowList->RemoveAllItems();
    mRows.clear();
    QList<sShowKey> shows;
    if (const cShowManagerClient* client = ShowClient())
        client->GetShows(shows, mCurrentLocation);
    for (const sShowKey& key : shows)
        mRows.push_back(std::make_unique<cShowListWidgetPainter>(key));
    const bool listed = mCurrentLocation != SHOW_LOCATION_USB || UsbPresent();
    if (listed) {
        QList<cAbstractListItem*> rows;
        for (const auto& row : mRows)
            rows.append(row.get());
        mShowList->AddItems(rows);
    }
    if (mCurrentLocation != SHOW_LOCATION_USB)
        mTitle = LocationShows(mCurrentLocation);
    else
        mTitle = listed ? tr("USB Shows") : tr("USB - Unplugged");
    mMainPanel->SetTitle(mTitle, UBYTE(int(36 * cScreenScaling::GetScalingFactor())), Qt::Horizontal,
                         Qt::AlignCenter);
    mMainPanel->setObjectName(QStringLiteral("MainPanel"));
    EnableOk();
}

cShowListWidgetPainter* cShowSelectForm::SelectedRow() const
{
    return qobject_cast<cShowListWidgetPainter*>(mShowList->ItemAt(mShowList->GetSelectedIndex()));
}

void cShowSelectForm::EnableOk()
{
    mOkButton->setEnabled(SelectedRow() != nullptr);
}

void cShowSelectForm::ShowListSelectedItemChanged()
{
    EnableOk();
}

void cShowSelectForm::ShowLocationSelectChanged(int Index)
{
    if (Index < 0 || Index >= mLocations.size())
        return;
    mCurrentLocation = mLocations.at(Index);
    RefreshShowList();
}

void cShowSelectForm::ShowsChanged(eShowLocation ShowLocation)
{
    switch (ShowLocation) {
    case SHOW_LOCATION_FACTORY:
    case SHOW_LOCATION_USER:
    case SHOW_LOCATION_USB:
        RefreshShowList();
        break;
    case SHOW_LOCATION_INTERNAL:
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Show Location: %d", int(ShowLocation));
        break;
    }
}

void cShowSelectForm::USBHotplugChanged(bool USBPresent)
{
    Q_UNUSED(USBPresent)
    RefreshShowList();
}

void cShowSelectForm::Display()
{
    const double scale = cScreenScaling::GetScalingFactor();
    mRect = QRect(int(kShowSelectAreaWidth * scale / 2 - width() / 2),
                  int(kShowSelectAreaHeight * scale / 2 - height() / 2), width(), height());
    if (mOwner != nullptr)
        mOwner->AddToLocalLayer(this, mRect, UI_LAYER_2, true);
    mDisplaying = true;
    RefreshShowList();
}

void cShowSelectForm::TakeOffLayer()
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    if (mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
    mDisplaying = false;
}

void cShowSelectForm::SelectShowButtonPressed()
{
    const cShowListWidgetPainter* row = SelectedRow();
    if (row == nullptr)
        return;
    const sShowKey key = row->Key();
    TakeOffLayer();
    Q_EMIT ShowSelected(key);
}

void cShowSelectForm::CancelButtonPressed()
{
    TakeOffLayer();
}

void cShowSelectForm::Close()
{
    TakeOffLayer();
}

void cShowSelectForm::ExternalCloseRequest(QPoint Point)
{
    if (mDisplaying && !mRect.contains(Point))
        TakeOffLayer();
}

#include "moc_ShowSelectForm.cpp"
