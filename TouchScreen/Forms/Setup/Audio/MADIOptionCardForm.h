#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QList>
#include <QWidget>

#include <memory>

class cFormBase;
class cListboxControlDriverWrapper;
class cMADIOptionCardStatusNetObject;
class cMADIOptionCardStatusWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
struct Ui_cMADIOptionCardForm;

// The settings of a MADI card fitted in an I/O port: whether its two links run as a redundant
// pair, which link feeds each block of eight inputs when they do not, the mode of the aux BNC
// socket, and the receiver status of both links on two tabs. Every control is linked both ways
// to the card object the Korvo or the surface publishes for the port.
class cMADIOptionCardForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr int kRoutingButtons = 8;
    static constexpr UWORD kRedundancyParam = 0x1002;
    static constexpr UWORD kAuxBNCModeParam = 0x1003;
    static constexpr UWORD kInputRoutingParam = 0x1005;

    cMADIOptionCardForm(UBYTE portIndex, cFormBase* parentForm, QWidget* parent);
    ~cMADIOptionCardForm() override;

    // "" for a port above 4.
    const QByteArray& CardObjectName() const { return mCardObjectName; }
    cSwitchWidget* RedundantLinkSwitch() const;
    const QList<cSwitchWidget*>& RoutingButtons() const { return mRoutingButtons; }
    QWidget* InputRoutingGroup() const;
    cSwitchWidget* RoutingSwitch() const { return mRoutingSwitch; }
    class cListSelectionWidget* AuxBNCModeList() const;
    cMADIOptionCardStatusWidget* StatusPage(int link) const;

public Q_SLOTS:
    void RedundantLinkSwitchStateChanged(UBYTE state);
    void InputRoutingButtonsChanged();
    void InputRoutingDummySwitchStateChanged(UBYTE state);
    void AuxBNCModeChanged(UBYTE);
    void AuxBNCModeChanged();
    void AuxBNCModeComboChanged(int index);

private:
    void CreateRouting();
    void CreateAuxBNCMode();
    void CreateStatus();

    std::unique_ptr<Ui_cMADIOptionCardForm> mUi;
    cFormBase* mParentForm;
    UBYTE mPortIndex;
    QByteArray mCardObjectName;
    QList<cSwitchWidget*> mRoutingButtons;
    cSwitchWidget* mRoutingSwitch = nullptr;
    cSwitchControlDriverWrapper* mRedundancyDriver = nullptr;
    cSwitchControlDriverWrapper* mRoutingDriver = nullptr;
    std::unique_ptr<cSwitchWidgetDriver> mAuxBNCModeDriver;
    cListboxControlDriverWrapper* mAuxBNCModeListDriver = nullptr;
    std::unique_ptr<cMADIOptionCardStatusNetObject> mStatusObject;
    cMADIOptionCardStatusWidget* mStatusPages[2] = {};
};
