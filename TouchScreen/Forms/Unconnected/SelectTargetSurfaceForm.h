#pragma once

#include "KVNet/QT/UnitFinder.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Keyboards/IPKeyboardForm.h"

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class cQRVListboxWidget;
class cSwitchWidget;

// The choice of the surface the touch screen connects to: the units answering "QRV Surface
// Find", or a typed address; Apply stores it through the application, which restarts. A name that
// cannot be a host name is refused and nothing is stored.
class cSelectTargetSurfaceForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr const char* kFindString = "QRV Surface Find";

    // Where the stored target lives: the application installs it; without it the target is empty
    // and cannot be stored.
    struct sTargetAccess
    {
        std::function<QString()> get;
        // Stores the name and restarts; false when refused.
        std::function<bool(const char* hostName)> set;
    };
    static void SetTargetAccess(sTargetAccess access);

    explicit cSelectTargetSurfaceForm(cFormBase* parentForm);
    ~cSelectTargetSurfaceForm() override;

    void CheckForDirtyState();
    void SetHostAddress(const QHostAddress& address);

    cSwitchWidget* GetAddressButton() const { return mAddressButton; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cQRVListboxWidget* GetUnitList() const { return mUnitList; }
    cIPKeyboardForm* GetKeyboard() const { return mKeyboard.data(); }
    cPopupMessage* GetApplyPopup() const { return mApplyPopup.data(); }
    const QList<sUnit>& GetUnits() const { return mUnits; }

Q_SIGNALS:
    void CallSetHostName();

public Q_SLOTS:
    void PopulateUnitsList();
    void PopulateUnitsList(const sUnit& unit);
    void KeyboardResult(cIPKeyboardForm* source, eMessageResult result);
    void ShowIPAddressKeyboard();
    void SurfaceListItemClicked();
    void ApplyPressed();
    void CancelPressed();
    void SetHostName();

private:
    cFormBase* mParentForm;
    QList<sUnit> mUnits;
    QHostAddress mSelectedAddress;
    cSwitchWidget* mAddressButton;
    cQRVListboxWidget* mUnitList;
    QPointer<cIPKeyboardForm> mKeyboard;
    cSwitchWidget* mApplyButton;
    cSwitchWidget* mCancelButton;
    QPointer<cPopupMessage> mApplyPopup;
    QPointer<cPopupMessage> mRefusedPopup;
};

// The frame of the surface choice, 350 x 490, unscaled, and the answers of its popups.
class cSelectTargetSurfaceFormParent : public cFormBase
{
    Q_OBJECT

public:
    cSelectTargetSurfaceFormParent(const cControlData& controlData, QWidget* parent);
    ~cSelectTargetSurfaceFormParent() override;

    cSelectTargetSurfaceForm* GetForm() const { return mForm; }

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    cSelectTargetSurfaceForm* mForm;
};
