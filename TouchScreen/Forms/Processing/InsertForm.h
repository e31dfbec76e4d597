#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ListItems/AudioSetupListItems.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
class cBindingTable;
class cDynamicsInsertForm;
class cDynamicsUnitClient;
class cFXControlUnitBase;
class cFXInsertControlForm;
class cFXLibraryForm;
class cFXPEQObject;
class cFXUnit;
class cListSelectionWidget;
class cPopupMessage;
class cSocketProxy;
class cSocketProxyList;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;
class QTimer;
struct sRepresentedData;
struct Ui_cInsertForm;

// One insert point of the selected channel ("Ins A" or "Ins B" of the processing screen): how it
// is patched, and the editor that patches it to sockets, to a rack FX unit or to a Tessa unit.
// While the insert runs completely through an FX unit the send and return panels give way to the
// unit's own panel, its insert controls and library; through a Tessa unit the Tessa editor covers
// the form. The choice is compared with the channel's live patch and sent only by Apply (through
// cChannel::SetInserts); the face follows the patch the model reports back. GUI thread only.
class cInsertForm : public cFormBase
{
    Q_OBJECT

public:
    // The editor's three value views.
    enum eView : int
    {
        VIEW_SEND_LEFT = 0,
        VIEW_SEND_RIGHT = 1,
        VIEW_RETURN = 2,
        VIEW_COUNT = 3,
    };
    static constexpr int kNumberOfFXPanels = 16;
    static constexpr int kBuilderWaitSteps = 2000;

    // The form is named after parentForm; it is made in parent when one is given, else in parentForm.
    cInsertForm(const cControlData& controlData, cFormBase* parentForm, cChannel::eInsertPoint insertPoint,
                QWidget* parent = nullptr);
    ~cInsertForm() override;

    cChannel::eInsertPoint GetInsertPoint() const { return mInsertPoint; }

    void AboutToHideForm() override;
    void AboutToShowForm() override;

    // What the form shows, for its callers and tests.
    cChannel* GetChannel() const { return mChannel.data(); }
    UWORD GetViewValue(eView view) const { return mViews[size_t(view)].mValue; }
    const sRepresentedData* GetViewTable(eView view) const { return mViews[size_t(view)].mTable; }
    cUserControlDataRepresenter* GetViewDriver(eView view) const;
    eSourceSelection GetSelection(const cListSelectionWidget* list) const;
    cFXUnit* GetShownFXUnit() const { return mShownFXUnit; }
    cDynamicsUnitClient* GetShownDynamicsUnit() const { return mShownDynamicsUnit; }
    cFXControlUnitBase* GetFXControlPanel(int unit) const;
    cFXPEQObject* GetFXPEQObject() const { return mFXPEQObject; }
    bool IsWaitingForBuilder() const;
    cFXLibraryForm* GetFXLibraryForm() const { return mFXLibraryForm; }
    cFXInsertControlForm* GetFXInsertControlForm() const { return mFXInsertControlForm; }
    cDynamicsInsertForm* GetDynamicsInsertForm() const { return mDynamicsInsertForm; }
    cPopupMessage* GetUnassignPopup() const;
    const cBindingTable* GetBindings() const { return mBindings.get(); }
    const QString& GetHelpTag() const { return mHelpTag; }
    // A widget of the layout by its layout name (a bound driver renames its control); null for
    // a name the layout does not have.
    QWidget* GetPart(const QString& layoutName) const;

public Q_SLOTS:
    void ChangeChannel(cChannel* channel);
    void SendPointUpdated(cChannel* channel);
    void ReceivePointUpdated(cChannel* channel);
    void InsertInStateChanged(UBYTE state);
    void FXUnitChanged(cFXUnit* unit);
    void FXUnitTypeChanged(cFXUnit* unit);
    void PEQButtonPressedRequested();
    void DynamicsUnitChanged(cDynamicsUnitClient* unit);

    // The patch editor.
    void SendLeftTargetSelectChanged(int index);
    void SendRightTargetSelectChanged(int index);
    void ReturnSourceSelectChanged(int index);
    void SendLeftSocketViewChanged(QString text);
    void SendRightSocketViewChanged(QString text);
    void ReturnSocketViewChanged(QString text);
    void SendLeftTargetDisplayStateChanged(bool visible);
    void ReturnSourceDisplayStateChanged(bool visible);
    void ApplyPressed();
    void CancelPressed();
    void UnassignPressed();
    void TopologyChanged(eVeloxConnection topology);
    // A value view moved by the user (a drag, or the screen's rotary while the view holds it);
    // the form's own settings of the views do not come this way.
    void ViewOperated(eView view, UWORD data, bool operated = true);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    // What a value view shows, kept by the form: the driver reports its value only after a tick.
    struct sViewState
    {
        const sRepresentedData* mTable = nullptr;
        UWORD mMinimum = 0;
        UWORD mMaximum = 0;
        UWORD mValue = 0;
    };
    // A display and the one point whose description it follows.
    struct sDescriptionSource
    {
        QMetaObject::Connection mConnection;
    };
    enum eDescription : int
    {
        DESCRIPTION_SEND_LEFT,
        DESCRIPTION_SEND_LEFT_SECOND,
        DESCRIPTION_SEND_RIGHT,
        DESCRIPTION_RETURN,
        DESCRIPTION_RETURN_SECOND,
        DESCRIPTION_COUNT,
    };

    // Construction.
    void CreateUI();
    void CreateLists();
    void CreateBindings();
    void SetChannelAndInitState();
    void SetActiveHelpTag();

    // Faces.
    void CheckIfAssigned();
    void SwitchMode(bool fullyAssigned, bool anyAssigned);
    cFXUnit* GetCurrentFXUnit() const;
    cDynamicsUnitClient* GetCurrentDynamicsUnit() const;
    void FollowCurrentUnits();
    void ShowFXUnitControls();
    void HideFXUnitControls();
    void ShowDynamicsUnitControls();
    void HideDynamicsUnitControls();
    void ClosePEQPopup();
    void CreateFXLibraryForm();
    void FXLibraryAboutToShow();
    void FXLibraryAboutToHide();
    void MakeFXControlPanel(cFXUnit* unit);
    void DropFXControlPanel(int unit);
    void TryTypeChanges();
    void FollowTypeChange(cFXUnit* unit);
    void DisconnectChannel();
    void ShowReportedPatch();

    // The patch editor.
    // The choice against the live patch.
    struct sChoice
    {
        bool mChanged = false;
        bool mValid = false;
        bool mSameAsLeft = false;
        bool mInconsistent = false;
        bool CanApply() const { return mChanged && mValid && !mSameAsLeft; }
    };
    sChoice JudgeChoice() const;
    void UpdateToSendPoint();
    void UpdateToReceivePoint();
    sChannelInsertTargetAndSourcePoints CreateChannelInsertTargetAndSourcePoints() const;
    void TestForDirtyStatus();
    bool SuspendTestForDirtyStatus();
    void PerformTestForDirtyStatus(bool outermost);
    void DisconnectValueWidgets();
    void SetSelection(eSourceSelection selection, cListSelectionWidget* list);
    void SetView(eView view, const sRepresentedData* table, UWORD minimum, UWORD maximum, UWORD value);
    void SetViewValue(eView view, UWORD value);
    void RunViewHandler(eView view);
    void ReturnKindFollowsSend(eSourceSelection kind);
    void SendKindFollowsReturn(eSourceSelection kind);
    UBYTE ProposedDynamicsUnit(bool updating) const;
    void FollowDescription(eDescription which, cAudioSendPoint* point);
    void FollowDescription(eDescription which, cAudioReceivePoint* point);
    void DropDescription(eDescription which);
    cTextDisplay* DescriptionDisplay(eDescription which) const;
    void ShowSendSocket(cAudioReceivePoint* target, bool right);
    void ShowCurrentReturn(cAudioSendPoint* source);
    void RebuildSocketList(eView view, eSourceSelection kind);
    cSocketProxy* ProxyAt(eView view, int index) const;
    bool IsStereo() const;
    cAudioReceivePoint* NullTarget() const;
    cAudioSendPoint* NullSource() const;
    cAudioReceivePoint* FirstTargetOf(cAudioSendPoint* point) const;
    cAudioSendPoint* CurrentReturnSource() const;
    bool IsViewOperated(eView view) const;
    // Whether a move of this view is the person's work on the control the other side follows.
    bool IsControlBeingOperated(eView view) const;
    cValueWidget* ViewWidget(eView view) const;

    cChannel::eInsertPoint mInsertPoint;
    QString mLetter;
    std::unique_ptr<Ui_cInsertForm> mUi;
    cAudioSendReceivePointManager* mPointManager = nullptr;
    QPointer<cChannel> mChannel;
    cAudioSendPoint* mRightSendPoint = nullptr;
    QList<QMetaObject::Connection> mChannelConnections;

    cFXUnit* mShownFXUnit = nullptr;
    cDynamicsUnitClient* mShownDynamicsUnit = nullptr;
    cFXUnit* mCurrentFXUnit = nullptr;
    cDynamicsUnitClient* mCurrentDynamicsUnit = nullptr;
    std::array<cFXControlUnitBase*, kNumberOfFXPanels> mFXPanels{};
    // Type changes wait for the system builder to be idle, in 1 ms steps, a bounded number.
    QTimer* mBuilderWait = nullptr;
    std::array<bool, kNumberOfFXPanels> mTypeChangePending{};
    int mWaitSteps = 0;
    cFXLibraryForm* mFXLibraryForm = nullptr;
    cFXInsertControlForm* mFXInsertControlForm = nullptr;
    cFXPEQObject* mFXPEQObject = nullptr;
    cDynamicsInsertForm* mDynamicsInsertForm = nullptr;
    bool mLibraryShown = false;
    bool mDynamicsShown = false;
    // The window's layer may hold the question: it can outlive the form, or go before it.
    QPointer<cPopupMessage> mUnassignPopup;
    std::unique_ptr<cBindingTable> mBindings;

    std::array<sViewState, VIEW_COUNT> mViews{};
    std::array<std::vector<cSocketProxy*>, VIEW_COUNT> mSocketLists;
    std::array<sDescriptionSource, DESCRIPTION_COUNT> mDescriptions{};
    // The view a user moves now, while its handler runs; -1 otherwise.
    int mOperatedView = -1;
    bool mSuspended = true;
    bool mRefreshQueued = false;
    bool mUpdating = false;
};
