#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Unconnected/TargetChoice.h"

#include <QHostAddress>
#include <QString>
#include <QWidget>

#include <functional>

// The choice of the surface the touch screen connects to: the units answering "QRV Surface
// Find", or a typed address; Apply stores it through the application, which restarts. A name that
// cannot be a host name is refused and nothing is stored.
class cSelectTargetSurfaceForm : public QWidget, public cControlData, public cTargetChoice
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
