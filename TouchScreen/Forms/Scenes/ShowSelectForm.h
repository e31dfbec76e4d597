#pragma once

#include "QRVCommon/Shows/ShowKey.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <memory>
#include <vector>

class cFormBase;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cQRVListboxWidget;
class cShowListWidgetPainter;
class cStyledPanel;
class cSwitchWidget;
class cUSBHotPlugFileManager;

// A popup on its owner's local layer that chooses one stored show: the shows of one of the
// locations the owner offers, from the show client's lists, with a selector of the locations,
// "Ok" and "Cancel". It follows the client's list changes and the USB drive's plugging: a drive
// gone shows "USB - Unplugged" and nothing to choose. The choice is reported once the popup is
// off the layer. GUI thread.
class cShowSelectForm : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    // An owner offers at least one location. The drive watch is the application's unless one is
    // given here.
    cShowSelectForm(cFormBase* owner, const QList<eShowLocation>& locations, const cUSBHotPlugFileManager* usb = nullptr);
    ~cShowSelectForm() override;

    void Display();
    void Close();
    void RefreshShowList();
    bool IsDisplaying() const { return mDisplaying; }
    QRect GetRect() const { return mRect; }
    eShowLocation GetCurrentLocation() const { return mCurrentLocation; }

    cStyledPanel* GetMainPanel() const { return mMainPanel; }
    cQRVListboxWidget* GetShowList() const { return mShowList; }
    cListSelectionWidget* GetLocationSelect() const { return mLocationSelect; }
    cSwitchWidget* GetOkButton() const { return mOkButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    QString GetTitle() const { return mTitle; }

Q_SIGNALS:
    void ShowSelected(sShowKey SelectedShow);

public Q_SLOTS:
    void ExternalCloseRequest(QPoint Point);
    void SelectShowButtonPressed();
    void CancelButtonPressed();
    void USBHotplugChanged(bool USBPresent);
    void ShowsChanged(eShowLocation ShowLocation);
    void ShowListSelectedItemChanged();
    void ShowLocationSelectChanged(int Index);

private:
    void CreateUI();
    void CreateDrivers();
    void ConnectSignalsSlots();
    void TakeOffLayer();
    void EnableOk();
    bool UsbPresent() const;
    cShowListWidgetPainter* SelectedRow() const;

    QPointer<cFormBase> mOwner;
    QPointer<const cUSBHotPlugFileManager> mUsb;
    QRect mRect;
    QList<eShowLocation> mLocations;
    eShowLocation mCurrentLocation = SHOW_LOCATION_INVALID;
    std::vector<std::unique_ptr<cShowListWidgetPainter>> mRows;
    cStyledPanel* mMainPanel = nullptr;
    cQRVListboxWidget* mShowList = nullptr;
    cListSelectionWidget* mLocationSelect = nullptr;
    cSwitchWidget* mOkButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cListboxControlDriverWrapper* mShowListDriver = nullptr;
    cListboxControlDriverWrapper* mLocationListDriver = nullptr;
    QString mTitle;
    bool mDisplaying = false;
};
