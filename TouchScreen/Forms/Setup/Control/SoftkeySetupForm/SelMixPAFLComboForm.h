#pragma once

#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

#include <memory>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSceneListSelectionWidget;
class cTextDisplay;

// The untranslated names of the combination types, indexed by the type ("SelMixPAFL Combo Modes").
extern const char* const gPAFLComboTypeNames[3];

// The designer record of the mix PAFL combination form: the labelled type and scene lists at their
// base geometry.
struct Ui_cSelMixPAFLComboForm : public cControlData
{
    explicit Ui_cSelMixPAFLComboForm(const cControlData& controlData) : cControlData(controlData) {}

    cLabeledComponent* mTypeSelectComponent = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    cListSelectionWidget* mTypeSelect = nullptr;
    cLabeledComponent* mSceneSelectComponent = nullptr;
    cTextDisplay* mSceneLabel = nullptr;
    cSceneListSelectionWidget* mSceneSelect = nullptr;

    void setupUi(QWidget* form);
};

// The sub-form of the PAFL combination soft keys: the combination type and, optionally, a scene
// recalled with it. The channel and the bus come from the editor's other sub-forms. GUI thread
// only.
class cSelMixPAFLComboForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr UWORD kNoScene = 0xFFFF;

    cSelMixPAFLComboForm(cFormBase* parentForm, const QString& driverName, QWidget* parent);
    ~cSelMixPAFLComboForm() override;

    // "Sel Mix PAFL", "No Scene".
    void Reset();
    void SetSelectedComboType(ePAFLComboType type);
    ePAFLComboType GetSelectedComboType() const;
    // number: 1 to 500; anything else selects "No Scene".
    void SetSelectedScene(UWORD number);
    // 1 to 500, or kNoScene.
    UWORD GetSelectedScene() const;
    void UpdateAllowedScenes();

    cListSelectionWidget* GetTypeSelect() const { return mUi->mTypeSelect; }
    cSceneListSelectionWidget* GetSceneSelect() const { return mUi->mSceneSelect; }

Q_SIGNALS:
    void PAFLComboTypeChanged(ePAFLComboType Type);
    void FormControlsChanged();

public Q_SLOTS:
    void SelectedTypeChanged(int Index);

private:
    void CreateUI(cFormBase* parentForm);
    void CreateDrivers(const QString& driverName);

    UWORD mSceneIndexMin = 0;
    UWORD mSceneIndexMax = 500;
    cListboxControlDriverWrapper* mTypeDriver = nullptr;
    cListboxControlDriverWrapper* mSceneDriver = nullptr;
    std::unique_ptr<Ui_cSelMixPAFLComboForm> mUi;
};
