#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Processing/DirectOutSourcePoint.h"

#include <QString>

#include <memory>

class cBindingTable;
class cLabeledComponent;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cSwitchWidget;

// The three settings every input's direct output takes from the rack's "Global Direct Outputs":
// where along the channel it is tapped, and whether it follows the channel's fader and mute. The
// routing screen shows it while an input is selected. The menu is the net object whose parameter
// 0x1000 holds the source point, linked both ways to the rack; the follow switches have drivers.
class cDirectOutSourceSelectMenu : public cFormBase, public cNetObject
{
    Q_OBJECT

public:
    enum eInputChannelSourcePoint : UBYTE
    {
        POST_PREAMP = 0,
        POST_LPF = 1,
        POST_GATE = 2,
        POST_INS_A_RET = 3,
        POST_PEQ = 4,
        POST_COMP = 5,
        POST_INS_B_RET = 6,
        POST_DELAY = 7,
        SOURCE_POINT_COUNT
    };
    static constexpr const char* kRackObject = "Global Direct Outputs";
    static constexpr UWORD kSourcePointParam = 0x1000;
    static constexpr UWORD kFollowFaderParam = 0x1001;
    static constexpr UWORD kFollowMuteParam = 0x1002;
    // "Audio Settings".
    static constexpr int kPermission = 0;

    cDirectOutSourceSelectMenu(const cControlData& controlData, QWidget* parent);
    ~cDirectOutSourceSelectMenu() override;

    void CreateAssignments();
    // On the syscall thread: a source point from the rack is stored, passed on to the object's
    // other links and shown by the list on the GUI thread.
    void EntrypointMessage(cKVNetMessage& message) override;
    // GUI thread: stores the point and selects it in the list (a point outside the list leaves
    // the selection).
    void NewSourcePoint(eInputChannelSourcePoint point);
    eInputChannelSourcePoint GetSourcePoint() const;
    QString GetCurrentSource() const;

    cListSelectionWidget* GetSourceList() const { return mSourceList; }
    cSwitchWidget* GetFollowFaderButton() const { return mFollowFaderButton; }
    cSwitchWidget* GetFollowMuteButton() const { return mFollowMuteButton; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }

Q_SIGNALS:
    void SourcePointChanged();
    // Any thread: a point arrived from the rack; the receiver reads the point stored by then.
    void SourcePointReceived();

public Q_SLOTS:
    void SourcePointComboChanged(int ComboIndex);

private Q_SLOTS:
    void ShowReceivedSourcePoint();

private:
    cDirectOutSourcePoint mSourcePoint;
    cLabeledComponent* mSourcesCombo = nullptr;
    cListSelectionWidget* mSourceList = nullptr;
    cSwitchWidget* mFollowFaderButton = nullptr;
    cSwitchWidget* mFollowMuteButton = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
};
