#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>

#include <array>
#include <memory>

class cIPCtlrAdvancedSetupWidget;
class cIPCtlrContinuousControllerAdvancedSetupForm;
class cIPCtlrMainBackgroundForm;
class cIPCtlrSoftKeyAdvancedSetupForm;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cRadioButtonContainer;
class cSwitchWidget;
class cTextDisplay;
class QFrame;
class QWidget;

struct Ui_cIPCtlrCustomiseForm;

// The "Advanced" page of the remote controller set-up of one side: the picture of the selected
// unit's model over the unit's title panel, six layer buttons and an instruction line. Touching a
// control opens its editor (keys, inputs and outputs in the key editor, rotaries and faders in the
// rotary editor) on the layer the buttons chose. It edits nothing itself.
class cIPCtlrCustomiseForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNoManagerType = 5;
    static constexpr UBYTE kLayerButtons = 6;

    cIPCtlrCustomiseForm(bool rackSide, const cControlData& controlData, QWidget* parent);
    ~cIPCtlrCustomiseForm() override;

    // True for the Korvo's controllers, false for the surface's.
    bool IsRackSide() const { return mIsKorvoSide; }

    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    int GetShownManagerType() const { return mShownManagerType; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    // The picture of a model, Remta to Remgo; null for another.
    cIPCtlrAdvancedSetupWidget* GetAdvancedSetupWidget(int managerType) const;
    cSwitchWidget* GetLayerButton(int index) const;
    cRadioButtonContainer* GetLayerButtons() const { return mLayerButtons; }
    cTextDisplay* GetInstructionsLabel() const;
    cIPCtlrMainBackgroundForm* GetMainBackgroundForm() const { return mMainBackgroundForm; }
    cIPCtlrSoftKeyAdvancedSetupForm* GetSoftKeyAdvancedSetupForm() const { return mSoftKeyAdvancedSetupForm; }
    cIPCtlrContinuousControllerAdvancedSetupForm* GetCCAdvancedSetupForm() const { return mCCAdvancedSetupForm; }

    // Where a model's picture lies, in base pixels; an empty rectangle for another model.
    static QRect PictureGeometry(int managerType);

public Q_SLOTS:
    void SelectedUnitChangedSlot();
    void NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers);
    void UILayerChangedSlot(UBYTE LayerIndex);
    void LayerButtonPressed(UBYTE Index);
    void SwitchWidgetPressedSlot(int Index);
    void ContinuousControllerWidgetPressedSlot(int Index, int PairedCCIndex);

private:
    void CreateUI();
    void CreatePictures();
    void ConnectSignalSlots();

    std::unique_ptr<Ui_cIPCtlrCustomiseForm> mUi;
    const bool mIsKorvoSide;
    QPointer<cIPCtlrUIManager> mUIManager;
    QPointer<cIPCtlrStatusManager> mStatusManager;
    cIPCtlrMainBackgroundForm* mMainBackgroundForm = nullptr;
    int mShownManagerType = kNoManagerType;
    std::array<cIPCtlrAdvancedSetupWidget*, 4> mAdvancedSetupWidgets{};
    cIPCtlrSoftKeyAdvancedSetupForm* mSoftKeyAdvancedSetupForm = nullptr;
    cIPCtlrContinuousControllerAdvancedSetupForm* mCCAdvancedSetupForm = nullptr;
    UBYTE mCurrentLayer = 0;
    cRadioButtonContainer* mLayerButtons = nullptr;
};
