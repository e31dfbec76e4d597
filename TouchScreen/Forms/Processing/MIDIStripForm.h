#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>

#include <array>

class cChannel;
class cCustomMIDIForm;
class cMIDIStripNetObject;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class QWidget;

// The form's frame at the 1024 x 768 design size: the panel that holds every row.
struct Ui_cMIDIStripForm
{
    cStyledPanel* mMainPanel = nullptr;

    void setupUi(QWidget* form);
};

// The "MIDI Strip" tab: one row per control of the selected MIDI strip (fader, gain and pan
// rotaries, four custom rotaries, mute, mix and PAFL keys) in which the user types the MIDI
// message the control sends, and a "Local" switch for each key. Every row's net object is linked
// both ways to the strip's surface object; the last MIDI strip selected stays linked while other
// channels are selected.
class cMIDIStripForm : public cFormBase
{
    Q_OBJECT

public:
    enum eControl : int
    {
        CONTROL_FADER,
        CONTROL_GAIN,
        CONTROL_PAN,
        CONTROL_CUSTOM_1,
        CONTROL_CUSTOM_2,
        CONTROL_CUSTOM_3,
        CONTROL_CUSTOM_4,
        CONTROL_MUTE,
        CONTROL_MIX,
        CONTROL_PAFL,
        CONTROL_COUNT
    };
    static constexpr int kKeyCount = 3;
    static constexpr UBYTE kLongestMessage = 15;
    // "MIDI".
    static constexpr int kPermission = 36;

    explicit cMIDIStripForm(const cControlData& controlData, QWidget* parent = nullptr);
    ~cMIDIStripForm() override;

    // Makes (0) or removes (1) the links of the current strip; nothing without one.
    void CreateDynamicChannelAssignments(unsigned char remove);

    cChannel* GetChannel() const { return mChannel; }
    cCustomMIDIForm* GetEditor(eControl control) const;
    cMIDIStripNetObject* GetNetObject(eControl control) const;
    // The mute, mix and PAFL keys' switches, in that order; null for other controls.
    cSwitchWidget* GetIsLocalSwitch(eControl control) const;
    cStyledPanel* GetMainPanel() const { return mUi.mMainPanel; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);

private:
    struct sRow
    {
        cTextDisplay* mLabel = nullptr;
        cCustomMIDIForm* mEditor = nullptr;
        cTextDisplay* mLocalLabel = nullptr;
        cSwitchWidget* mIsLocal = nullptr;
        cMIDIStripNetObject* mObject = nullptr;
    };

    void CreateUI();
    void DeleteNetObjects();

    Ui_cMIDIStripForm mUi;
    QPointer<cChannel> mChannel;
    std::array<sRow, CONTROL_COUNT> mRows;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    // The number from 1 of the strip whose links are made; 0 for none.
    int mLinkedStrip = 0;
};
