#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "TouchScreen/Forms/Processing/ProcessingTabForm.h"

#include <QPointer>

#include <array>
#include <memory>
#include <string>

class QEvent;
class cAudioSendPoint;
class cBindingTable;
class cCPRHighlightWidget;
class cChannel;
class cColouredWidget;
class cExternalDeviceAssociatePreampPopupForm;
class cExternalDevicePreampPanel;
class cListenHighlightWidget;
class cFormContextMenu;
class cGlobalPreAmpOptions;
class cImageWidget;
class cInputSourceSelection;
class cKVCCExponentSwitcher;
class cKVCCValueInterpreterQObject;
class cLEDWidgetBase;
class cLibraryForm;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cPopupMessage;
class cPreampModelTypeWatcher;
class cQtSignalSlotSwitchDriver;
class cRotaryWidget;
class cSocketProxy;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;
class cValueWidget;

// The head of the selected channel: the "Preamp" tab of an input and the "Ext In" tab of a group,
// aux, main or matrix. It shows the preamp of the socket that feeds the channel (gain, 48V, pad,
// gain tracking, scene safe) or a digital socket's converter bypass, trim and polarity, the
// stereo image of a stereo input and its preamp model. The values follow the channel through the
// surface's channel selector; only the rack's per-input "Preamp On Surface" option and the meters
// move in ChangeChannel. While an input's preamp is not on the surface, 48V, pad and gain ask
// before they change.
class cPreampForm : public cProcessingTabForm
{
    Q_OBJECT

public:
    // Which controls the preamp panel shows for the channel's socket.
    enum ePreampBlock : UBYTE
    {
        BLOCK_NONE,
        BLOCK_PREAMP,
        BLOCK_AES,
    };
    // What the preamp model panel shows.
    enum eModelView : UBYTE
    {
        MODEL_EMPTY,
        MODEL_DUAL_STAGE,
        MODEL_SINGLE_STAGE,
    };
    // The drive label of the single-stage model.
    enum eModelLabel : UBYTE
    {
        LABEL_COMPRESSION,
        LABEL_THICK,
        LABEL_BIAS,
        LABEL_DRIVE,
    };

    explicit cPreampForm(const cControlData& controlData, QWidget* parent = nullptr);
    ~cPreampForm() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ePreampBlock GetPreampBlock() const { return mBlock; }
    eModelView GetModelView() const { return mModelView; }
    eModelLabel GetModelLabel() const { return mModelLabel; }
    // While the input's preamp is not on the surface: 48V, pad and gain ask first.
    bool IsProtected() const { return mProtected; }
    // The widgetless driver that hears the input's "Preamp On Surface" option from the rack.
    cSwitchWidgetDriver* GetOptionDriver() const { return mOptionDriver; }
    bool IsGainEditConfirmed() const { return mGainEditConfirmed; }
    cSocketProxy* GetSocket() const;
    cPopupMessage* GetBlockedPopup() const { return mBlockedPopup; }
    // For an input, while the user may change the control setup.
    bool IsSetupMenuEnabled() const { return mSetupMenuEnabled; }
    cGlobalPreAmpOptions* GetOptionsForm() const { return mOptions; }
    cLibraryForm* GetLibrary() const { return mLibrary; }
    cInputSourceSelection* GetSourceSelection() const { return mSource; }
    cExternalDevicePreampPanel* GetReceiverPanel() const { return mReceiver; }
    cPermissionBlockingWidget* GetPreampPermissionBlock() const { return mPreampBlock; }
    cStereoReadyMeterDriverWrapper* GetTrimMeterDriver() const { return mTrimMeterDriver; }
    cStereoReadyMeterDriverWrapper* GetModelMeterDriver() const { return mModelMeterDriver; }
    cStereoReadyMeterDriverWrapper* GetTSVMeterDriver() const { return mTSVMeterDriver; }
    // Created on the first press on the RF info panel.
    cExternalDeviceAssociatePreampPopupForm* GetAssociatePopup() const { return mAssociatePopup; }
    // Whether the source can be fed by a wireless receiver: a socket at a location with receivers.
    static bool IsExternalDeviceAssociable(const cAudioSendPoint* source);
    // The second scene-safe parameter the socket's switch drives, 0 for none: the other half of
    // the AES pair for a mono channel on an expander or I/O port socket (location is the proxy's
    // cSocket::eSocketLocation; mappedNumber is the
    // number of the socket the proxy maps to, -1 when there is none).
    static UWORD PartnerSceneSafe(int location, bool monoAES, UWORD safe, int mappedNumber);

    cStyledPanel* GetPreampPanel() const;
    cStyledPanel* GetStereoImagePanel() const;
    cValueWidget* GetGainValue() const;
    cValueWidget* GetTrimValue() const;
    cSwitchWidget* GetPhantomPowerSwitch() const;
    cSwitchWidget* GetPadSwitch() const;
    cSwitchWidget* GetPolaritySwitch() const;
    cSwitchWidget* GetSRCBypassSwitch() const;
    cSwitchWidget* GetSceneSafeSwitch() const;
    cSwitchWidget* GetGainTrackingSwitch() const;
    cSwitchWidget* GetPreampOnSurfaceButton() const;
    cSwitchWidget* GetModelInSwitch() const;
    cSwitchWidget* GetTSVInSwitch() const;
    // The dual-stage model's own controls.
    cSwitchWidget* GetStage1ValveTypeSwitch() const;
    cSwitchWidget* GetStage2ValveTypeSwitch() const;
    cSwitchWidget* GetDriveSwitch() const;
    cRotaryWidget* GetHarmonicRotary() const;
    cRotaryWidget* GetStage2BiasRotary() const;
    cRotaryWidget* GetGridResonanceRotary() const;
    cRotaryWidget* GetOutTrimRotary() const;
    // The single-stage model's own controls.
    cRotaryWidget* GetTSVTypeRotary() const;
    cRotaryWidget* GetTSVDriveRotary() const;
    cRotaryWidget* GetTSVLevelRotary() const;
    cListSelectionWidget* GetStereoImageMode() const;
    QWidget* GetStereoWidth() const;
    cImageWidget* GetDualStagePicture() const;
    cImageWidget* GetSingleStagePicture() const;
    cLEDWidgetBase* GetModelInLED() const;
    cLEDWidgetBase* GetTSVInLED() const;
    cColouredWidget* GetModelPressCatcher() const;
    // "Press here or "Lib" to load a Preamp Model", while no model is loaded.
    cTextDisplay* GetModelEmptyText() const;
    cColouredWidget* GetRFPressCatcher() const;
    cTextDisplay* GetAssociateText() const;
    cSwitchWidget* GetVirtualSoundCheckSwitch() const;

public Q_SLOTS:
    void UpdatePreampPanel();
    void PreampOptionChanged(UBYTE Value);
    void BlockedPopupDestroyed();
    void PermissionChanged(bool Active, eUserPermissions Permission);
    void StereoImageModeChanged(int Mode);
    void PreampModelModeChanged();
    void PreampModelInStateChanged(UBYTE State);
    void PreampModelTSVTypeChanged();
    void ShowRFInfo();
    // The receiver panel's association may have changed: decide again what the RF info shows.
    void ShowExternalDevicePreampPanel();
    void VirtualSoundCheckModeChanged();
    void DisplayExternalDeviceAssociatePopup();
    void ExternalDeviceAssociatePreampPopupFormClosed();
    void ExternalDeviceAudioSourceChanged(int ExternalDeviceIndex, int ChannelIndex);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    bool TakesChannel(const cChannel* channel) const override;
    void ChannelChanged(cChannel* previous) override;

private:
    struct sUi;

    void PlaceSourceBlock();
    void CreateUI();
    void CreateModelPanels();
    void CreateSetupMenu();
    void CreateStaticAssignments();
    void CreatePermissionBlocks();
    void CreateHighlights();
    void LinkMeters();
    void UpdateHighlight(size_t panel, bool show);
    void CloseAssociatePopup();
    void CreateDynamicChannelAssignments(UBYTE remove);
    void LinkOption(int input, UBYTE remove);
    void UpdateToReceivePoint();
    void CreateDynamicSocketAssignments(UBYTE remove);
    void UpdateFormContextMenu();
    void UpdatePreampBlock();
    // While the preamp block blocks, the surface's rotary lets go of the gain.
    void ReleaseBlockedGain();

    void ShowPreamp(bool show);
    void ShowAESIn(bool show);
    void ShowPreampOptions(bool show);
    void ShowStereoImage(bool show);
    void SetProtection(bool on);

    bool PhantomPowerSwitchPress();
    bool PadSwitchPress();
    bool GainValuePress();
    bool GainValueRelease();
    void DisplayBlockedPopup(const QString& name, const QString& text);
    void ReleaseFromRotary(QWidget* widget) const;
    cSocketProxy* GetSocketForChannel(cChannel* channel) const;

    std::unique_ptr<sUi> mUi;
    QPointer<cSocketProxy> mSocket;
    ePreampBlock mBlock = BLOCK_NONE;
    eModelView mModelView = MODEL_EMPTY;
    eModelLabel mModelLabel = LABEL_COMPRESSION;
    bool mProtected = false;
    bool mPassNextEvent = false;
    bool mGainEditConfirmed = false;
    bool mSetupMenuEnabled = false;
    QWidget* mPendingWidget = nullptr;
    cPopupMessage* mBlockedPopup = nullptr;
    cGlobalPreAmpOptions* mOptions = nullptr;
    cLibraryForm* mLibrary = nullptr;
    cInputSourceSelection* mSource = nullptr;
    cExternalDevicePreampPanel* mReceiver = nullptr;
    cPermissionBlockingWidget* mPreampBlock = nullptr;
    cPermissionBlockingWidget* mStereoBlock = nullptr;
    cKVCCExponentSwitcher* mPadExponent = nullptr;
    cPreampModelTypeWatcher* mModelType = nullptr;
    cSwitchWidgetDriver* mOptionDriver = nullptr;
    // The input whose option the driver is linked to; -1 for none.
    int mOptionInput = -1;
    cKVCCValueInterpreterQObject* mTSVTypeValue = nullptr;
    // The rack's virtual soundcheck mode: while on, a channel taking its virtual input shows no preamp.
    cQtSignalSlotSwitchDriver* mVirtualSoundCheckMode = nullptr;
    // The socket's scene-safe switch, linked to the scene-safe manager of the socket's unit; the
    // links made, so that the same ones are removed.
    cSwitchControlDriverWrapper* mSceneSafeDriver = nullptr;
    std::string mSceneSafePath;
    UWORD mSceneSafeParameter = 0;
    UWORD mPartnerSafeParameter = 0;
    // The virtual soundcheck switch's proxy: its socket's virtual input decides whether it shows.
    QPointer<cSocketProxy> mVirtualSocket;
    // Where the block puts its kind lists; they move up while the switch shows below them.
    int mListTop = 0;
    cStereoReadyMeterDriverWrapper* mTrimMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mModelMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mTSVMeterDriver = nullptr;
    cExternalDeviceAssociatePreampPopupForm* mAssociatePopup = nullptr;
    // The copy/paste/reset and listen frames of the trim and preamp panels, which follow whether
    // the panel shows anything.
    std::array<cCPRHighlightWidget*, 2> mPanelCopyHighlights{};
    std::array<cListenHighlightWidget*, 2> mPanelListenHighlights{};
    std::array<cRotaryWidget*, 4> mDualStageRotaries{};
    std::array<cRotaryWidget*, 3> mSingleStageRotaries{};
};
