#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QList>
#include <QPair>
#include <QPointer>

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cUIExternalScreenNetObject;

// What an external (VGA) screen shows: a mirror of a touch screen or, for "Other", one of the
// application areas. The choice is edited in two lists and committed with Apply; the applied
// values are the settings object's, and the lists return to them with Cancel or when the settings
// object reports new ones. Without a settings object Apply has nothing to commit to.
class cExternalScreenForm : public cFormBase
{
    Q_OBJECT

public:
    using tValueList = QList<QPair<int, QString>>;

    cExternalScreenForm(const cControlData& controlData, QWidget* parent,
                        cUIExternalScreenNetObject* settings = nullptr);
    ~cExternalScreenForm() override;

    const tValueList& ViewTypes() const { return mViewTypes; }
    const tValueList& AppTypes() const { return mAppTypes; }
    int AppliedViewType() const { return mAppliedViewType; }
    int SelectedViewType() const { return mSelectedViewType; }
    int AppliedAppType() const { return mAppliedAppType; }
    int SelectedAppType() const { return mSelectedAppType; }
    bool IsDirty() const;

    cListSelectionWidget* ViewTypeList() const { return mViewTypeCombo; }
    cListSelectionWidget* AppTypeList() const { return mAppTypeCombo; }
    cLabeledComponent* AppComponent() const { return mVGAAppLabeledComponent; }
    cSwitchWidget* ApplyButton() const { return mApplyButton; }
    cSwitchWidget* CancelButton() const { return mCancelButton; }

public Q_SLOTS:
    void ViewportOffsetChanged();
    void ExternalAppTypeChanged();
    void ViewTypeComboSelectionChanged(int index);
    void AppTypeComboSelectionChanged(int index);
    void CancelButtonPressed();
    void ApplyButtonPressed();

private:
    void CreateMaps();
    void CreateUI();
    cListSelectionWidget* MakeList(const char* name, const tValueList& values, const char* driverName,
                                   cListboxControlDriverWrapper*& driver);
    void UpdateButtons();
    static int IndexOf(const tValueList& values, int value);

    QPointer<cUIExternalScreenNetObject> mSettings;
    tValueList mViewTypes;
    tValueList mAppTypes;
    int mAppliedViewType = 0;
    int mSelectedViewType = 0;
    int mAppliedAppType = 0;
    int mSelectedAppType = 0;
    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mVGAViewLabeledComponent = nullptr;
    cLabeledComponent* mVGAAppLabeledComponent = nullptr;
    cListSelectionWidget* mViewTypeCombo = nullptr;
    cListSelectionWidget* mAppTypeCombo = nullptr;
    cListboxControlDriverWrapper* mViewTypeDriver = nullptr;
    cListboxControlDriverWrapper* mAppTypeDriver = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
};
