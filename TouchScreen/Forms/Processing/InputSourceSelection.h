#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/NameChangeListener.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Processing/InputSourceKinds.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class cAudioSendPoint;
class cChannel;
class cFormBase;
class cImageWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSocketProxy;
class cSocketStatusWidget;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;
struct sRepresentedData;

// What feeds the input of one channel (an input's preamp, a mix channel's external input): a
// source kind from a drop-down list and a number within the kind, edited locally and applied like
// a patch. The view is compared with the channel's live patch: Cancel is offered while they
// differ, Apply while the choice is also usable; Apply hands the send points to the channel model
// and the view turns clean when the model reports the new patch, so the block never shows a patch
// that did not happen. Cancel, a channel change, a topology change and a patch changed elsewhere
// re-read the live patch and drop an unapplied choice.
//
// The block lays out its own children in a 470 × 95 area: the lists at (75, 30), the number field
// at (310, 30) under its label, the socket status at (400, 30), the bus name under the field, the
// PAFL warning under the lists. Apply and Cancel belong to the owner's layout and are created
// here as children of the parent the owner gives, so that it can place them.
class cInputSourceSelection : public QWidget, public cControlData, public cNameChangeListener
{
    Q_OBJECT

public:
    // The driver objects' names, prefixed with the screen's prefix unless the owner names them in
    // full; two blocks on one screen need names of their own.
    struct sDriverNames
    {
        const char* mMonoList;
        const char* mStereoList;
        const char* mSocketField;
        bool mScreenPrefix = true;
    };
    static const sDriverNames kDefaultDriverNames;

    // owner: the form whose layers the list popups and the permission blocks use (not owned);
    // traceOwner, the owner's class name, names it in the traces of the re-read and is the
    // translation context of the block's own texts; buttonParent holds Apply and Cancel.
    cInputSourceSelection(cFormBase* owner, const char* traceOwner, QWidget* parent, QWidget* buttonParent,
                          const sDriverNames& names = kDefaultDriverNames);
    ~cInputSourceSelection() override;

    // Edits this channel from now on (null is refused with a trace) and shows its patch.
    void ChangeChannel(cChannel* channel);
    cChannel* GetChannel() const { return mChannel; }
    // The send point feeding the channel, as last read.
    cAudioSendPoint* GetCurrentSource() const { return mCurrentSource; }
    // Re-reads the patch as an owner does when it is shown: an unapplied choice is dropped.
    void Reread();

    // The lists' and the field's state, for the owner's extras and for tests.
    UBYTE GetSourceSelectWidgetCurrentIndex() const;
    UWORD GetChosenValue() const { return mChosenValue; }
    cListSelectionWidget* GetVisibleSourceList() const;
    cListSelectionWidget* GetSourceList(bool stereo) const { return stereo ? mStereoList : mMonoList; }
    cUserControlDataRepresenter* GetSocketDriver() const { return mSocketDriver; }
    cValueWidget* GetSocketField() const { return mSocketField; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cTextDisplay* GetSocketLabel() const { return mSocketLabel; }
    cTextDisplay* GetChannelNameText() const { return mChannelName; }
    cImageWidget* GetCross() const { return mCross; }
    cTextDisplay* GetPAFLWarning() const { return mPAFLWarning; }
    cSocketStatusWidget* GetSocketStatus() const { return mSocketStatus; }
    bool IsApplyEnabled() const;
    bool IsCancelEnabled() const;
    // The socket the status shows for the chosen value, or null.
    cSocketProxy* GetShownSocket() const { return mShownSocket; }

    // The block's rules against the live model.
    InputSourceKinds::sSourceSettings CalculateCurrentSourceSettings() const;
    std::vector<cSocketProxy*> GetInputSocketsBySourceSelectIndex(UBYTE kind) const;
    const sRepresentedData* GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE kind) const;
    sChannelStripKey GetNameKey() const;
    sChannelStripKey GetListenedKey() const { return mListenedKey; }
    QList<UBYTE> GetDisabledSelections(eVeloxConnection topology) const;
    // left must start null and right as the unassigned point; both end non-null.
    void CalculateSendPoints(cAudioSendPoint** left, cAudioSendPoint** right) const;
    bool CalculateDirtyStatus() const;
    void TestForDirtyStatus();
    bool SuspendTestForDirtyStatus();
    void PerformTestForDirtyStatus(bool outermost);
    void SetChannelNameText(int kind);
    void UpdateToReceivePoint();

    void NameChanged(sChannelStripKey key, QString name) override;

public Q_SLOTS:
    void SocketSelectChanged(int index);
    void SocketViewChanged(QString text);
    void TopologyChanged(eVeloxConnection topology);
    void ReceivePointUpdated(cChannel* channel);
    void ApplyPressed();
    void CancelPressed();

Q_SIGNALS:
    // After every re-read of the live patch, with the source read: the owner's socket extras
    // follow the source from here.
    void PatchReread(cAudioSendPoint* source);

private:
    void CreateUI(QWidget* buttonParent);
    void CreateDrivers(const sDriverNames& names);
    void ConnectSignalSlots();
    void FillLists();
    void ReleaseSocketField();
    void PrepareSocketKind(UBYTE kind, bool ownTable);
    void PrepareBusKind(UBYTE kind);
    void ShowSocketStatusForChosenValue(UBYTE kind);
    void FollowNameKey();
    bool IsStereoChannel() const;
    bool IsApplicable() const;
    cAudioSendPoint* UnassignedPoint() const;

    cFormBase* const mOwner;
    const char* const mTraceOwner;
    cChannel* mChannel = nullptr;
    QMetaObject::Connection mChannelConnection;
    cAudioSendPoint* mCurrentSource = nullptr;
    cAudioSendPoint* mSignalGeneratorPoint = nullptr;
    std::vector<cSocketProxy*> mSocketList;
    cSocketProxy* mShownSocket = nullptr;
    UWORD mChosenValue = 0;
    // The kind the number widgets were last prepared for.
    UBYTE mPreparedKind = InputSourceKinds::KIND_NOT_SHOWN;
    sChannelStripKey mListenedKey;
    bool mSuspended = false;
    eVeloxConnection mTopology = VELOX_CONNECTION_NONE;

    cListSelectionWidget* mMonoList = nullptr;
    cListSelectionWidget* mStereoList = nullptr;
    cListboxControlDriverWrapper* mMonoListDriver = nullptr;
    cListboxControlDriverWrapper* mStereoListDriver = nullptr;
    cValueWidget* mSocketField = nullptr;
    cUserControlDataRepresenter* mSocketDriver = nullptr;
    cTextDisplay* mSocketLabel = nullptr;
    cSocketStatusWidget* mSocketStatus = nullptr;
    cTextDisplay* mChannelName = nullptr;
    cImageWidget* mCross = nullptr;
    cTextDisplay* mPAFLWarning = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
};
