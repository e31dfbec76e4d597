#pragma once

#include "QRVCommon/AudioSource.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class cExternalDeviceListItem;
class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cQRVListboxWidget;
class cSocketProxy;
class cSocketStatusWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;
struct sRepresentedData;

// Every channel of the wireless receivers the rack has found, and the association of one of them
// with an input socket. In free mode the user picks the socket type and number; in forced-socket
// mode the socket is the one given (the Preamp tab's channel) and only the receiver channel is
// chosen. It holds no association of its own: after Apply the rows follow the receivers' reports.
class cExternalDeviceBrowserPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr UBYTE kNone = 0xFF;
    static constexpr int kNumberOfRows = 200;
    static constexpr int kNumberOfSelections = 12;

    cExternalDeviceBrowserPanel(cFormBase* form, bool freeMode);
    ~cExternalDeviceBrowserPanel() override;

    void ForceToSocketInfo(const sAudioSource& source);
    void SetSelectionToCurrentDevice();
    bool SuspendTestForDirtyStatus();
    void PerformTestForDirtyStatus(bool perform);
    bool CalculateDirtyStatus() const;
    void CalculateSocketInfo(const sAudioSource& source);
    sAudioSource GetSelectedAudioSource() const;
    std::vector<cSocketProxy*> GetInputSocketsBySourceSelectIndex(UBYTE index) const;
    const sRepresentedData* GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const;
    static QList<UBYTE> GetDisabledSelections(eVeloxConnection topology);
    void CreateAssociation(UBYTE device, UBYTE channel, const sAudioSource& source);

    // For tests and galleries.
    cQRVListboxWidget* List() const { return mList; }
    cListSelectionWidget* SourceSelector() const { return mSourceSelect; }
    cUserControlDataRepresenter* SocketDriver() const;
    cSwitchWidget* ApplyButton() const { return mApply; }
    cSwitchWidget* CancelButton() const { return mCancel; }
    cExternalDeviceListItem* Row(int device, int channel) const;
    cPopupMessage* MovePopup() const { return mMovePopup.get(); }
    int SourceSelectIndex() const { return mSourceSelectIndex; }
    int SocketIndex() const { return mSocketIndex; }

Q_SIGNALS:
    void DelayTestForDirtyStatus();
    void NowTestForDirtyStatus();

public Q_SLOTS:
    void RebuildDeviceChannelList();
    void SelectedItemChanged();
    void SocketNumberChanged();
    void UpdateInfoToCurrentDevice();
    void TestForDirtyStatus();
    void ApplyPressed();
    void CancelPressed();
    void ClearOfflineButtonPressed();
    void UnassignAllOfflineButtonPressed();
    void UnassignAllButtonPressed();
    void DisableShureSystemButtonPressed();
    void TopologyChanged(eVeloxConnection topology);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);

private:
    void BuildLayout();
    void MakeDrivers();
    cSwitchWidget* AddBulkButton(const char* name, const QString& label, const char* style, int y, int x = 555,
                                 int width = 180);
    std::unique_ptr<cPopupMessage> AskYesNo(const QString& title, const QString& text);
    void SetSelectPanelTitle(const QString& title);
    void RequestDirtyTest(bool wasSuspended);
    int CurrentSelection() const;

    cFormBase* const mForm;
    const bool mFreeMode;
    std::array<cExternalDeviceListItem*, kNumberOfRows> mRows{};
    cExternalDeviceListItem* mCurrentRow = nullptr;
    UBYTE mCurrentDevice = kNone;
    UBYTE mCurrentChannel = kNone;
    UBYTE mMoveDevice = kNone;
    UBYTE mMoveChannel = kNone;
    int mSourceSelectIndex = 0;
    int mSocketIndex = 0;
    std::vector<cSocketProxy*> mSockets;
    bool mSuspended = false;
    bool mTestPending = false;

    std::unique_ptr<cPopupMessage> mUnassignOfflinePopup;
    std::unique_ptr<cPopupMessage> mUnassignAllPopup;
    std::unique_ptr<cPopupMessage> mMovePopup;
    std::unique_ptr<cPopupMessage> mDisablePopup;

    cStyledPanel* mMainPanel = nullptr;
    cTextDisplay* mTitle = nullptr;
    cTextDisplay* mHeader = nullptr;
    cQRVListboxWidget* mList = nullptr;
    cTextDisplay* mCapacity = nullptr;
    cStyledPanel* mSelectPanel = nullptr;
    cListSelectionWidget* mSourceSelect = nullptr;
    cTextDisplay* mSocketLabel = nullptr;
    cValueWidget* mSocketField = nullptr;
    cSocketStatusWidget* mSocketStatus = nullptr;
    cSwitchWidget* mCancel = nullptr;
    cSwitchWidget* mApply = nullptr;
    // Qt children of their widgets: guarded, since a widget may take its driver with it.
    QPointer<cListboxControlDriverWrapper> mListDriver;
    QPointer<cListboxControlDriverWrapper> mSelectDriver;
    QPointer<cUserControlDataRepresenter> mSocketDriver;
};
