#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QString>

#include <memory>

class cBindingTable;
class cDirectOutSourceNetObject;
class cLabeledComponent;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cSwitchWidget;

// The three settings every input's direct output takes from the rack's "Global Direct Outputs":
// where along the channel it is tapped, and whether it follows the channel's fader and mute. The
// routing screen shows it while an input is selected.
class cDirectOutSourceSelectMenu : public cFormBase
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
    void NewSourcePoint(eInputChannelSourcePoint point);
    eInputChannelSourcePoint GetSourcePoint() const;
    QString GetCurrentSource() const;

    cDirectOutSourceNetObject* GetNetObject() const { return mNetObject; }
    cListSelectionWidget* GetSourceList() const { return mSourceList; }
    cSwitchWidget* GetFollowFaderButton() const { return mFollowFaderButton; }
    cSwitchWidget* GetFollowMuteButton() const { return mFollowMuteButton; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }

Q_SIGNALS:
    void SourcePointChanged();

public Q_SLOTS:
    void SourcePointComboChanged(int ComboIndex);

private:
    void SourcePointReceived();

    cDirectOutSourceNetObject* mNetObject = nullptr;
    cLabeledComponent* mSourcesCombo = nullptr;
    cListSelectionWidget* mSourceList = nullptr;
    cSwitchWidget* mFollowFaderButton = nullptr;
    cSwitchWidget* mFollowMuteButton = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
};
