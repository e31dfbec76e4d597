#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Unconnected/TargetChoice.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QHostAddress>
#include <QString>

class cStyledPanel;

// The choice of the Korvo the surface connects to: the units answering "QRV Find", or a typed
// address; Apply stores it through the surface and restarts. Laid out in unscaled pixels: its
// parent scales it. A name that cannot be a host name is refused and nothing is stored.
class cSelectTargetKorvoForm : public cSquishableWidget, public cControlData, public cTargetChoice
{
    Q_OBJECT

public:
    static constexpr const char* kFindString = "QRV Find";

    cSelectTargetKorvoForm(bool setupVariant, cFormBase* parentForm);
    ~cSelectTargetKorvoForm() override;

    void CheckForDirtyState();
    void SetHostAddress(const QHostAddress& address);

    QHostAddress GetSelectedAddress() const { return mSelectedAddress; }
    const QString& GetSelectedHostName() const { return mSelectedHostName; }
    bool IsOffline() const { return mOffline; }

Q_SIGNALS:
    void CallSetHostName();

public Q_SLOTS:
    void PopulateUnitsList();
    void PopulateUnitsList(const sUnit& unit);
    void KeyboardResult(cIPKeyboardForm* source, eMessageResult result);
    void ShowIPAddressKeyboard();
    void StageboxListItemClicked();
    void ApplyPressed();
    void CancelPressed();
    void SetHostName();
    void KorvoIPSettingsChanged(QString text);

private:
    cStyledPanel* mPanel;
    QString mSelectedHostName;
    bool mOffline = false;
};

// The frame of the Korvo choice: its size and place, scaled, in the setup or the unconnected
// screens, and the answers of its popups.
class cSelectTargetKorvoFormParent : public cFormBase
{
    Q_OBJECT

public:
    cSelectTargetKorvoFormParent(bool setupVariant, const cControlData& controlData, QWidget* parent);
    ~cSelectTargetKorvoFormParent() override;

    cSelectTargetKorvoForm* GetForm() const { return mForm; }

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    cSelectTargetKorvoForm* mForm;
};
