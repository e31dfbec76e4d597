#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>

#include <memory>

class cBindingTable;
class cChannel;
class cPermissionBlockingWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class QWidget;

// The menu's widgets at the 1024 x 768 design size; the routing screen scales them.
struct Ui_cDCASettingsMenu
{
    cTextDisplay* mDCAZeroLabel = nullptr;
    cSwitchWidget* mDCAZeroSwitch = nullptr;

    void setupUi(QWidget* form);
};

// The routing screen's option for the selected DCA (or mute group): whether its fader is forced
// to 0 dB, the rack's flag in "DCA Levels and Mutes". One DCA is linked at a time; another kind
// of channel leaves the switch unlinked, showing the last state it had.
class cDCASettingsMenu : public cFormBase
{
    Q_OBJECT

public:
    static constexpr const char* kRackObject = "DCA Levels and Mutes";
    // + the strip's number: the 24 DCAs, then the eight mute groups.
    static constexpr UWORD kForceToZeroParam = 0x11B2;
    // "DCA Option".
    static constexpr int kPermission = 24;

    cDCASettingsMenu(const cControlData& controlData, QWidget* parent);
    ~cDCASettingsMenu() override;

    // Makes (false) or removes (true) the link of the current channel when it is a DCA strip.
    void CreateAssignments(bool remove);

    cSwitchWidget* GetZeroSwitch() const { return mUi.mDCAZeroSwitch; }
    cTextDisplay* GetZeroLabel() const { return mUi.mDCAZeroLabel; }
    cSwitchControlDriverWrapper* GetSwitchDriver() const;
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cBindingTable* GetBindings() const { return mBindings.get(); }

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);

private:
    static bool IsDCAStrip(const cChannel* channel);

    Ui_cDCASettingsMenu mUi;
    QPointer<cChannel> mChannel;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
};
