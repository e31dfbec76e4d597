#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/TabLinkedObject.h"
#include "QRVQtGUIComponents/TabWidget.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class QVBoxLayout;
class cChannel;
class cDragAndDropFramework;
class cFormContextMenu;
class cLayerWidget;
class cPreferencesManagerClient;
class cRadioButtonContainer;
class cStripDragSourcesFrame;
class cStripSourcePalette;
class cSwitchWidget;
struct Ui_cStripAssignmentsForm;

// The page of one surface bank on the strip assignment form: its six layers, one shown at a time.
class cBankWidget : public cTabLinkedSquishableWidget
{
    Q_OBJECT

public:
    cBankWidget(eBank bank, QWidget* parent = nullptr);

    // A layer already there is replaced in the map (not deleted).
    void AddLayer(UBYTE layer, cLayerWidget* widget);
    // Shows that layer, hiding the others.
    void LayerSelectionChanged(UBYTE layer);
    // Every layer shows the bank switcher client's keys again.
    void UpdateLayers();
    void BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent& event);

    eBank GetBank() const { return mBank; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    // Null for a layer the bank does not have.
    cLayerWidget* GetLayer(UBYTE layer) const { return mLayers.value(layer); }

private:
    QMap<UBYTE, cLayerWidget*> mLayers;
    QVBoxLayout* mBankLayout;
    eBank mBank;
    UBYTE mCurrentLayer = 0;
};

// The surface set-up page's "Strip Assign" tab: the channels of the mixer and input
// configuration as strips to drag, by kind on six source tabs (inputs and mixes 32 a tab), over
// one tab per fader bank of the surface with its six layers of strip places. A drop assigns the
// strip through the bank switcher client, which tells the surface and every place; in block
// select mode a run of strips fills places from the target on, wrapping into the next layers.
// Its options menu keeps the layer shown here and the surface's in step. GUI thread; the client's
// assignments may arrive on the syscall thread and are shown queued.
class cStripAssignmentsForm : public cFormBase, public cBankConfigurationChangeListener
{
    Q_OBJECT

public:
    static constexpr UBYTE kNumberOfLayers = 6;
    // The bank before the first is chosen.
    static constexpr eBank kNoBank = eBank(3);

    // The banks and their strips come from the hardware given, or else from the surface discovery
    // object's.
    cStripAssignmentsForm(const cControlData& controlData, QWidget* parent,
                          const cSurfaceHardwareDiscoveryBase* hardware = nullptr);
    ~cStripAssignmentsForm() override;

    void SetFormHolder(cFormHolder* holder) override;
    // May come from the syscall thread: only re-emitted, and applied queued.
    void BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events) override;

    // For the tests and the options menu's callers.
    cDragAndDropFramework* GetFramework() const { return mDragAndDropFramework; }
    cTabWidget* GetSourceTabWidget() const { return mSourceTabWidget; }
    int GetNumberOfInputFrames() const { return mNumberOfInputFrames; }
    int GetNumberOfMixFrames() const { return mNumberOfMixFrames; }
    cTabWidget* GetInputsTabWidget() const { return mInputsTabWidget; }
    cTabWidget* GetMixesTabWidget() const { return mMixesTabWidget; }
    QStringList GetInputTabLabels() const;
    QStringList GetMixTabLabels() const;
    const std::vector<cStripDragSourcesFrame*>& GetInputsFrames() const { return mInputsFrames; }
    const std::vector<cStripDragSourcesFrame*>& GetMixesFrames() const { return mMixesFrames; }
    cStripDragSourcesFrame* GetFxFrame() const { return mFxFrame; }
    cStripDragSourcesFrame* GetMonitorFrame() const { return mMonitorFrame; }
    cStripDragSourcesFrame* GetDCAFrame() const { return mDCAFrame; }
    cStripDragSourcesFrame* GetMIDIFrame() const { return mMIDIFrame; }
    cTabWidget* GetDestinationTabWidget() const { return mDestinationTabWidget; }
    cSwitchWidget* GetBlockSelectSwitch() const { return mBlockSelectSwitch; }
    cSwitchWidget* GetLayerButton(UBYTE layer) const;
    cRadioButtonContainer* GetLayerRadio() const { return mLayerRadio; }
    cSwitchWidget* GetSyncLayersSwitch() const { return mSyncLayersSwitch; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    // Null for a bank the surface does not have.
    cBankWidget* GetBankWidget(eBank bank) const { return mBankWidgets.value(bank); }
    eBank GetCurrentBank() const { return mCurrentBank; }
    bool IsSyncingLayersWithSurface() const { return mSyncLayersWithSurface != 0; }

Q_SIGNALS:
    void BankConfigurationChangedSignal(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes);
    void LayerSelectionChangedSignal(eBank Bank, UBYTE Layer);

public Q_SLOTS:
    void TabChanged(UBYTE Index);
    void BankSwitcherLayerPressed(eBank Bank, UBYTE Layer, bool BankSpilt);
    void HomePressed(UBYTE Pressed);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void LayerSelectionChanged(UBYTE Layer);
    void BankConfigurationChangedSlot(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes);
    void SetSyncLayersWithSurfacePref(bool SyncLayers);
    void SyncLayersSwitchChanged(UBYTE State);
    void BankSpiltChanged(eBank Bank);

protected:
    bool event(QEvent* event) override;

private:
    void CreateUI();
    void CreateSetupMenuPopup();
    // The range tabs of 32 and their frames, each filled; the old tab widget goes once the event
    // loop gets to it.
    void CreateInputsFrames();
    void CreateFxFrame();
    void CreateMixFrames();
    void CreateMonitorFrame();
    void CreateDCAFrame();
    void CreateMIDIFrame();
    void CreateBankFrame(eBank bank);
    // The frame emptied, then one strip per channel (at most 255), 16 to a row, the rest of its
    // two rows padded.
    void RePopulateFrameWithStrips(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame);
    // The FX sends in the first row, the FX returns in the second.
    void UpdateFxFrame();
    void UpdateMonitorFrame();
    void UpdateDCAFrame();
    void UpdateMIDIFrame();
    // Every mix frame i refilled with the mixes from 32 x i.
    void UpdateMixFrame();
    void MakePlaces(eBank bank, UBYTE layer, UBYTE strips, cLayerWidget* layerWidget);
    void BankChanged(eBank bank);
    void LayerSelectionChanged(eBank bank, UBYTE layer);
    void SetLayerRadio(UBYTE layer);
    // Non-zero disconnects, zero connects.
    void CreateDynamicAssignments(UBYTE remove);
    UBYTE TabIndexOf(eBank bank) const;
    eBank BankOfTab(UBYTE index) const;

    cDragAndDropFramework* mDragAndDropFramework = nullptr;
    std::unique_ptr<Ui_cStripAssignmentsForm> mUi;
    QPointer<cUIBankSwitcherManager> mBankSwitcher;
    QPointer<cPreferencesManagerClient> mPreferences;
    // The surface's banks, left to right, and their strips, as its discovery object found them.
    // A copy: connecting to another surface replaces the discovery object and its hardware.
    cSurfaceHardwareDiscoveryBase mHardwareDiscovery;
    cTabWidget* mSourceTabWidget = nullptr;
    cTabWidget* mDestinationTabWidget = nullptr;
    cRadioButtonContainer* mLayerRadio = nullptr;
    UBYTE mSyncLayersWithSurface = 0;
    cSwitchWidget* mSyncLayersSwitch = nullptr;
    cFormContextMenu* mSetupMenu = nullptr;
    eBank mCurrentBank = kNoBank;
    QMap<eBank, cBankWidget*> mBankWidgets;
    QMap<eBank, UBYTE> mBankTabIndexes;
    // The range tabs of 32 of the inputs and of the mixes.
    int mNumberOfInputFrames = 0;
    int mNumberOfMixFrames = 0;
    cTabLinkedSquishableWidget* mInputsWidget = nullptr;
    QPointer<cTabWidget> mInputsTabWidget;
    std::vector<cStripDragSourcesFrame*> mInputsFrames;
    cStripDragSourcesFrame* mFxFrame = nullptr;
    cTabLinkedSquishableWidget* mMixesWidget = nullptr;
    QPointer<cTabWidget> mMixesTabWidget;
    std::vector<cStripDragSourcesFrame*> mMixesFrames;
    cStripDragSourcesFrame* mMonitorFrame = nullptr;
    cStripDragSourcesFrame* mDCAFrame = nullptr;
    cStripDragSourcesFrame* mMIDIFrame = nullptr;
    // Where the source frames are made and filled, as the remote controllers' form makes its own.
    std::unique_ptr<cStripSourcePalette> mPalette;
    cSwitchWidget* mBlockSelectSwitch = nullptr;
    bool mSettingLayerRadio = false;
    bool mDynamicAssignmentsConnected = false;
};
