#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/NameChangeListener.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QWidget;
class cAudioReceivePoint;
class cAudioSendPoint;
class cFormBase;
class cImageWidget;
class cKVCCExponentSwitcher;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSocket;
class cSocketProxy;
class cSocketStatusWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;
struct sRepresentedData;

// The chooser of the source of one fixed patch target (a receive point): a source kind in a list
// (a socket location, the rack's FX outputs or a kind of bus), then a number in a field (the
// socket, FX output or bus). The choice is edited locally and compared with the target's live
// source: Apply and Cancel are enabled exactly while they differ (Apply only while the choice
// names a source). Apply hands the patch to the send and receive point manager and changes
// nothing itself; the manager's change comes back as the target's signal and is shown then.
// For a socket source with a preamp the preamp's 48V, gain and pad and the socket's scene safe
// switch are shown and linked; their links follow the live source, never the pending choice, and
// are removed before they are made again.
//
// The widgets belong to the owner's layout: the owner makes, places, labels and styles them (and
// initialises the list and the fields) and hands them in. The picker fills the list, styles Apply
// and Cancel, makes the drivers of the list, the number field and the preamp controls, and drives
// the widgets' visibility and the preamp panel's title. The owner links whatever depends on more
// than the source (a trim, a meter). Everything runs on the GUI thread.
class cInputSocketSourcePicker : public QObject, public cNameChangeListener
{
    Q_OBJECT

public:
    // The items of the source kind list, in list order.
    enum eSourceSelectIndex : UBYTE {
        SSI_UNASSIGNED = 0,
        SSI_KORVO_SOCKETS = 1,
        SSI_SURFACE_SOCKETS = 2,
        SSI_SURFACE_LINX_56 = 3,
        SSI_SURFACE_IO_PORT_4 = 4,
        SSI_SURFACE_IO_PORT_5 = 5,
        SSI_USB = 6,
        SSI_KORVO_LINX_12 = 7,
        SSI_KORVO_LINX_34 = 8,
        SSI_KORVO_IO_PORT_1 = 9,
        SSI_KORVO_IO_PORT_2 = 10,
        SSI_KORVO_IO_PORT_3 = 11,
        SSI_RACK_FX = 12,
        SSI_MAIN_VELOX = 13,
        SSI_MONO_GROUP = 14,
        SSI_STEREO_GROUP = 15,
        SSI_MONO_AUX = 16,
        SSI_STEREO_AUX = 17,
        SSI_MAIN = 18,
        SSI_MONO_MATRIX = 19,
        SSI_STEREO_MATRIX = 20,
        NUMBER_OF_SOURCE_SELECT_INDEXES = 21,
        // The list without the bus kinds.
        NUMBER_OF_SOCKET_AND_FX_INDEXES = 14,
    };
    static constexpr int kNoIndex = -1;

    // What a source is shown as: the list item and the number; the index kNoIndex stands for a
    // source the list cannot show, which is always dirty.
    struct sSourceSettings
    {
        int mIndex = kNoIndex;
        int mNumber = 0;
        // The target has a source at all (the unassigned point is none).
        bool mHasSource = false;
    };

    // The owner's widgets. The list, the number field with its label, Apply and Cancel are
    // required; every other one may be null where the owner's layout has none.
    struct sWidgets
    {
        cListSelectionWidget* mSourceSelect = nullptr;
        cTextDisplay* mSocketLabel = nullptr;
        cValueWidget* mSocketField = nullptr;
        // Shown and hidden with the number field when the owner holds field and label in one.
        QWidget* mSocketFrame = nullptr;
        cSocketStatusWidget* mSocketStatus = nullptr;
        cTextDisplay* mChannelName = nullptr;
        cImageWidget* mCross = nullptr;
        cSwitchWidget* mApplyButton = nullptr;
        cSwitchWidget* mCancelButton = nullptr;
        cSwitchWidget* mPhantomPowerSwitch = nullptr;
        cValueWidget* mGainValue = nullptr;
        cSwitchWidget* mPadSwitch = nullptr;
        cSwitchWidget* mSceneSafeSwitch = nullptr;
        // Shown while the target has a source; linked by the owner.
        QWidget* mTrimValue = nullptr;
        QWidget* mMeter = nullptr;
        // Styled and titled by the source (see ShowPreampControls).
        cStyledPanel* mPreampPanel = nullptr;
    };

    // The driver objects' names before the screen prefix; a null name makes no driver.
    struct sDriverNames
    {
        const char* mSourceCombo = nullptr;
        const char* mSocketTextfield = nullptr;
        const char* mPhantomPowerSwitch = nullptr;
        const char* mGainTextfield = nullptr;
        const char* mPadSwitch = nullptr;
        const char* mPadExponentSwitcher = nullptr;
        const char* mSceneSafeSwitch = nullptr;
    };

    // The rules that need no widget and no live model.
    // The list item showing a socket location, kNoIndex for a location the list does not offer.
    static int SourceSelectIndexOfLocation(int location);
    // The socket location of a socket item, kNoIndex for any other item.
    static int LocationOfSourceSelectIndex(int index);
    static bool IsSocketIndex(int index);
    static bool IsBusIndex(int index);
    // The items inactive under a high-capacity link topology.
    static QList<UBYTE> InactiveSourceSelectIndexes(eVeloxConnection topology);
    // The bus whose name a bus choice shows; isRightOfStereoMain tells whether main channel s is
    // the right side of a stereo pair. No strip (type 0) for the other items.
    using tIsRightOfStereoMain = bool (*)(UWORD mainChannel);
    static sChannelStripKey NameKeyOf(int index, int number, tIsRightOfStereoMain isRightOfStereoMain);
    // The untranslated list text of an item; the bus items are named by the project's strip names.
    static const char* SourceSelectText(int index);

    // owner: the form whose layers the list's popup uses and whose control data names the
    // drivers (not owned). numberOfIndexes: NUMBER_OF_SOURCE_SELECT_INDEXES, or
    // NUMBER_OF_SOCKET_AND_FX_INDEXES for a list without the bus kinds. Call Start() once the
    // object is complete, so that the overridable rules of a derived picker are used.
    cInputSocketSourcePicker(cFormBase* owner, const sWidgets& widgets, const sDriverNames& names,
                             UBYTE numberOfIndexes, QObject* parent = nullptr);
    ~cInputSocketSourcePicker() override;

    // Before Start: an owner that takes the widgets' and the models' signals in slots of its own,
    // and hands them on, gets none connected here; and an owner that listens to the chosen bus's
    // name itself, and hands it on to NameChanged, is the one registered for it.
    void SetOwnerConnectsSignals(bool ownerConnects) { mOwnerConnectsSignals = ownerConnects; }
    void SetNameListener(cNameChangeListener* listener) { mNameListener = listener; }
    // With the owner connecting: how it follows the target's source and the held socket's preamp,
    // each a connection to a slot of its own that hands the change on.
    using tTargetConnector = std::function<QMetaObject::Connection(cAudioReceivePoint* target)>;
    using tProxyConnector = std::function<QMetaObject::Connection(cSocketProxy* proxy)>;
    void SetOwnerConnectors(tTargetConnector target, tProxyConnector proxy)
    {
        mTargetConnector = std::move(target);
        mProxyConnector = std::move(proxy);
    }
    // Follows the link topology and validates; the target is given with SetTarget.
    void Start();
    // The preamp panel's title while there is a source (untranslated, in the owner's context);
    // none by default.
    void SetPreampPanelTitle(const char* title);

    // The target from now on: its signal is connected (queued) and its source shown. Null takes
    // the manager's unassigned receive point, without a connection. The same target changes
    // nothing.
    void SetTarget(cAudioReceivePoint* target);
    cAudioReceivePoint* GetTarget() const { return mTarget; }

    // State, for the owner and for tests.
    int GetSourceSelectIndex() const;
    int GetSelectedNumber() const;
    cSocketProxy* GetHeldProxy() const { return mHeldProxy; }
    const std::vector<cSocketProxy*>& GetSocketList() const { return mSocketList; }
    sChannelStripKey GetListenedKey() const { return mListenedKey; }
    bool HasSource() const { return mHasSource; }
    bool HasPreamp() const { return mHasPreamp; }
    cListboxControlDriverWrapper* GetSourceComboDriver() const { return mSourceComboDriver; }
    cUserControlDataRepresenter* GetSocketDriver() const { return mSocketDriver; }
    cUserControlDriverWrapper* GetGainDriver() const { return mGainDriver; }
    const sWidgets& GetWidgets() const { return mWidgets; }

    // The current source by the rule of this picker.
    virtual sSourceSettings CalculateCurrentSettings(cAudioSendPoint* source) const;
    bool CalculateDirtyStatus() const;
    // The choice names a source Apply can send (a socket kind needs a socket at the number).
    bool IsChoiceApplicable() const;
    sChannelStripKey GetNameKey() const;
    std::vector<cSocketProxy*> GetInputSocketsBySourceSelectIndex(UBYTE index) const;
    const sRepresentedData* GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const;

    // The held proxy's preamp links, and its scene safe link; remove 255 takes them away.
    void CreateDynamicChannelAssignments(UBYTE remove);
    void CreateDynamicSocketAssignments(UBYTE remove);

    // Shows the live source on the list and the field and holds its socket's proxy.
    virtual void UpdateSource(cAudioSendPoint* source);
    // Apply and Cancel follow whether the choice differs from the live source.
    void Validate();

    void NameChanged(sChannelStripKey key, QString name) override;

public Q_SLOTS:
    void SocketTypeComboChanged(int index);
    void SocketTextfieldChanged();
    void ApplyPressed();
    void CancelPressed();
    // Re-sync: the held proxy's links go, the live source is shown, the new proxy's links come.
    void SendPointHasChanged();
    void HasPreampHasChanged();
    void TopologyChanged(eVeloxConnection VeloxConnection);

Q_SIGNALS:
    // After every showing of the live source.
    void SourceShown();

protected:
    // The number field's label and data set for a list item; the socket list is already that of
    // the item's location and the item is neither "Unassigned" nor beyond the list.
    virtual void PrepareNumberField(int index);
    // The preamp panel after a source is shown: the preamp controls only with a preamp, the trim
    // and meter only with a source, the panel titled only with either.
    virtual void ShowPreampControls(bool hasSource, bool hasPreamp);
    void Resync();

    // Sets the field's range 0 to the socket count − 1 (value 0) on the default data set, or on
    // the item's own where the default one is too short.
    void SetSocketRangeOnDefaultData(int index);
    void ShowNumberField(bool shown, const QString& label);
    void SetSelectedNumber(int number);
    void ShowWithLabel(QWidget* widget, bool shown) const;
    void ClearSocketStatus();
    void HoldProxy(cSocketProxy* proxy);
    int PositionInSocketList(const cSocketProxy* proxy) const;
    // The owner's widgets were complete; without them the picker does nothing.
    bool IsUsable() const;

    cFormBase* const mOwner;
    const sWidgets mWidgets;
    const UBYTE mNumberOfIndexes;
    std::vector<cSocketProxy*> mSocketList;
    cSocketProxy* mHeldProxy = nullptr;
    bool mHasSource = false;
    bool mHasPreamp = false;

private:
    void CreateUI();
    void CreateDrivers(const sDriverNames& names);
    void ConnectSignalSlots();
    // Empties the socket list and prepares the field for an item; the number becomes 0.
    void PrepareSourceKind(int index);
    void SetListIndex(int index);
    // The chosen socket's status, or the chosen bus's name.
    void ShowChoiceDetails();
    void ShowChannelName(const QString& text, bool available);
    void FollowNameKey();
    cAudioSendPoint* ChosenSendPoint() const;
    // False, traced, for a socket without a scene safe object.
    static bool SceneSafeObjectPath(const cSocket& socket, std::string* path);

    cAudioReceivePoint* mTarget = nullptr;
    QMetaObject::Connection mTargetConnection;
    QMetaObject::Connection mHeldProxyConnection;
    sChannelStripKey mListenedKey;
    bool mStarted = false;
    bool mOwnerConnectsSignals = false;
    cNameChangeListener* mNameListener = this;
    tTargetConnector mTargetConnector;
    tProxyConnector mProxyConnector;
    // The item the field was last prepared for; kNoIndex before the first.
    int mPreparedIndex = kNoIndex;
    // Kept here: the field's driver takes a value on the syscall thread.
    int mSelectedNumber = 0;
    const char* mPreampPanelTitle = "";
    // The proxy whose links exist now, so that they are removed from the same proxy.
    cSocketProxy* mLinkedPreampProxy = nullptr;
    cSocketProxy* mLinkedSafeProxy = nullptr;
    std::string mLinkedSafePath;
    UWORD mLinkedSafeParameter = 0;

    cListboxControlDriverWrapper* mSourceComboDriver = nullptr;
    cUserControlDataRepresenter* mSocketDriver = nullptr;
    cSwitchControlDriverWrapper* mPhantomPowerDriver = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
    cSwitchControlDriverWrapper* mPadDriver = nullptr;
    cSwitchControlDriverWrapper* mSceneSafeDriver = nullptr;
    std::unique_ptr<cKVCCExponentSwitcher> mPadExponent;
};
