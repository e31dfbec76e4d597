// The insert form's patch editor: the send and return choices, what each chosen socket or unit is
// patched to now, and the comparison of the choice with the channel's live patch.
#include "TouchScreen/Forms/Processing/InsertForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/RepresentedData.h"
#include "QRVCommon/TouchScreen/DynamicsRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/SocketStatus/SocketStatusWidget.h"
#include "TouchScreen/Forms/Processing/InsertFormUi.h"
#include "TouchScreen/Forms/Processing/InsertSelections.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using namespace InsertSelections;

QString SocketLabelText(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text);
}

QString ResetWarning()
{
    return QCoreApplication::translate("cInsertForm", "Tessa will be reset on Apply");
}

bool IsFX(const cAudioReceivePoint* point)
{
    return point != nullptr && point->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT;
}

bool IsFX(const cAudioSendPoint* point)
{
    return point != nullptr && point->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT;
}

bool IsSocket(const cAudioReceivePoint* point)
{
    return point != nullptr && point->GetParentType() == AUDIO_POINT_PARENT_SOCKET;
}

bool IsSocket(const cAudioSendPoint* point)
{
    return point != nullptr && point->GetParentType() == AUDIO_POINT_PARENT_SOCKET;
}

bool IsInvalidTarget(const cAudioReceivePoint* point)
{
    return point == nullptr || point->GetTargetType() == INVALID_TARGET;
}

bool IsMuted(const cAudioSendPoint* point)
{
    return point == nullptr || point->GetSourceType() == SOURCE_MUTED_CHANNEL;
}

// The FX unit owning a point, or null.
cFXUnit* FXOwner(const cAudioReceivePoint* point)
{
    return IsFX(point) ? dynamic_cast<cFXUnit*>(point->GetParent()) : nullptr;
}

cFXUnit* FXOwner(const cAudioSendPoint* point)
{
    return IsFX(point) ? dynamic_cast<cFXUnit*>(point->GetParent()) : nullptr;
}

const void* Owner(const cAudioSendPoint* point)
{
    return point != nullptr ? static_cast<const void*>(point->GetParent()) : nullptr;
}

cSocketProxyManager* Proxies()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
}

cFXUnit* RackFXUnit(UWORD number)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    if (rack == nullptr || number >= cFXRack::kNumberOfFXUnits)
        return nullptr;
    return rack->GetFXUnit(UBYTE(number));
}

bool Contains(const QList<cAudioReceivePoint*>& points, const cAudioReceivePoint* point)
{
    return std::find(points.begin(), points.end(), point) != points.end();
}

} // namespace

eSourceSelection cInsertForm::GetSelection(const cListSelectionWidget* list) const
{
    const auto* item = list != nullptr ? qobject_cast<cSourcesListItem*>(list->CurrentItem()) : nullptr;
    return item != nullptr ? item->GetValue() : SOURCE_SELECTION_UNASSIGNED;
}

void cInsertForm::SetSelection(eSourceSelection selection, cListSelectionWidget* list)
{
    cListboxWidget* listbox = list->GetListbox();
    for (int index = 0; index < listbox->Count(); ++index) {
        const auto* item = qobject_cast<cSourcesListItem*>(listbox->ItemAt(index));
        if (item != nullptr && item->GetValue() == selection) {
            list->SetCurrentIndex(index);
            return;
        }
    }
    DebugErrTrace(TRACE_HERE, "Insert %s list %s has no entry of kind %d", mLetter.toLatin1().constData(),
                  qPrintable(list->objectName()), int(selection));
}

bool cInsertForm::SuspendTestForDirtyStatus()
{
    const bool wasClear = !mSuspended;
    mSuspended = true;
    return wasClear;
}

void cInsertForm::PerformTestForDirtyStatus(bool outermost)
{
    if (!outermost)
        return;
    mSuspended = false;
    TestForDirtyStatus();
}

void cInsertForm::DisconnectValueWidgets()
{
    for (cValueWidget* value : {mUi->mSendLeftSocketValue, mUi->mSendRightSocketValue, mUi->mReturnSocketValue})
        value->PublicRequestDisconnection();
}

cValueWidget* cInsertForm::ViewWidget(eView view) const
{
    return view == VIEW_SEND_LEFT    ? mUi->mSendLeftSocketValue
           : view == VIEW_SEND_RIGHT ? mUi->mSendRightSocketValue
                                     : mUi->mReturnSocketValue;
}

bool cInsertForm::IsViewOperated(eView view) const
{
    const cValueWidget* widget = ViewWidget(view);
    return widget->IsControlConnected() || widget->IsDragging();
}

bool cInsertForm::IsControlBeingOperated(eView view) const
{
    // The rotary's control while the rotary holds one; the view dragged otherwise.
    const cExternalControllerManagerBase* rotary = GetExternalControllerManager();
    const QObject* held = rotary != nullptr ? rotary->ConnectedWidget() : nullptr;
    return held == nullptr || held == ViewWidget(view);
}

void cInsertForm::SetView(eView view, const sRepresentedData* table, UWORD minimum, UWORD maximum, UWORD value)
{
    sViewState& state = mViews[size_t(view)];
    state.mTable = table;
    state.mMinimum = minimum;
    state.mMaximum = std::max(minimum, maximum);
    state.mValue = std::clamp(value, state.mMinimum, state.mMaximum);
    if (cUserControlDataRepresenter* driver = GetViewDriver(view))
        driver->SetDataSetWithMinAndMaxNoEmit(table, state.mMinimum, state.mMaximum, state.mValue);
    RunViewHandler(view);
}

void cInsertForm::SetViewValue(eView view, UWORD value)
{
    sViewState& state = mViews[size_t(view)];
    state.mValue = std::clamp(value, state.mMinimum, state.mMaximum);
    if (cUserControlDataRepresenter* driver = GetViewDriver(view))
        driver->SetSelectedDataNoEmit(state.mValue);
    RunViewHandler(view);
}

void cInsertForm::ViewOperated(eView view, UWORD data, bool operated)
{
    if (view < 0 || view >= VIEW_COUNT || !operated)
        return;
    sViewState& state = mViews[size_t(view)];
    if (data == state.mValue || data < state.mMinimum || data > state.mMaximum)
        return;
    state.mValue = data;
    if (cUserControlDataRepresenter* driver = GetViewDriver(view))
        driver->SetSelectedDataNoEmit(data);
    const int before = mOperatedView;
    mOperatedView = IsControlBeingOperated(view) ? view : -1;
    RunViewHandler(view);
    mOperatedView = before;
}

void cInsertForm::RunViewHandler(eView view)
{
    const QString text;
    if (view == VIEW_SEND_LEFT)
        SendLeftSocketViewChanged(text);
    else if (view == VIEW_SEND_RIGHT)
        SendRightSocketViewChanged(text);
    else
        ReturnSocketViewChanged(text);
}

cTextDisplay* cInsertForm::DescriptionDisplay(eDescription which) const
{
    switch (which) {
    case DESCRIPTION_SEND_LEFT:
        return mUi->mSendLeftDescription;
    case DESCRIPTION_SEND_LEFT_SECOND:
        return mUi->mSendLeftSecondDescription;
    case DESCRIPTION_SEND_RIGHT:
        return mUi->mSendRightDescription;
    case DESCRIPTION_RETURN:
        return mUi->mReturnDescription;
    default:
        return mUi->mReturnSecondDescription;
    }
}

void cInsertForm::DropDescription(eDescription which)
{
    QObject::disconnect(mDescriptions[size_t(which)].mConnection);
    mDescriptions[size_t(which)].mConnection = QMetaObject::Connection();
    DescriptionDisplay(which)->SetText(QString());
}

void cInsertForm::FollowDescription(eDescription which, cAudioSendPoint* point)
{
    DropDescription(which);
    if (point == nullptr)
        return;
    cTextDisplay* display = DescriptionDisplay(which);
    display->SetText(point->GetDescription());
    mDescriptions[size_t(which)].mConnection =
        connect(point, &cAudioSendPoint::DescriptionChanged, display, [display](QString text) { display->SetText(text); });
}

void cInsertForm::FollowDescription(eDescription which, cAudioReceivePoint* point)
{
    DropDescription(which);
    if (point == nullptr)
        return;
    cTextDisplay* display = DescriptionDisplay(which);
    display->SetText(point->GetDescription());
    mDescriptions[size_t(which)].mConnection = connect(point, &cAudioReceivePoint::DescriptionChanged, display,
                                                       [display](QString text) { display->SetText(text); });
}

void cInsertForm::RebuildSocketList(eView view, eSourceSelection kind)
{
    std::vector<cSocketProxy*>& list = mSocketLists[size_t(view)];
    list.clear();
    const cSocket::eSocketLocation location = SocketLocationFromSelection(kind);
    cSocketProxyManager* proxies = Proxies();
    if (proxies == nullptr || location == kNoLocation)
        return;
    const cSocketProxyList* sockets =
        view == VIEW_RETURN ? proxies->GetInputSockets(location) : proxies->GetOutputSockets(location);
    if (sockets == nullptr)
        return;
    for (const auto& proxy : *sockets)
        list.push_back(proxy.get());
}

cSocketProxy* cInsertForm::ProxyAt(eView view, int index) const
{
    const std::vector<cSocketProxy*>& list = mSocketLists[size_t(view)];
    if (index < 0 || index >= int(list.size()))
        return nullptr;
    return list[size_t(index)];
}

UBYTE cInsertForm::ProposedDynamicsUnit(bool updating) const
{
    if (updating)
        return 0;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cDynamicsRack* rack = holder != nullptr ? holder->GetDynamicsRack() : nullptr;
    return rack != nullptr ? rack->FindFirstFreeUnit(!IsStereo()) : 0;
}

void cInsertForm::TopologyChanged(eVeloxConnection topology)
{
    const bool outermost = SuspendTestForDirtyStatus();
    for (cListSelectionWidget* list : {mUi->mSendLeftTargetSelect, mUi->mSendRightTargetSelect,
                                       mUi->mReturnSourceSelect}) {
        cListboxWidget* listbox = list->GetListbox();
        for (int index = 0; index < listbox->Count(); ++index) {
            const auto* item = qobject_cast<cSourcesListItem*>(listbox->ItemAt(index));
            listbox->SetItemIsActive(index, item == nullptr || !IsKindInactive(item->GetValue(), topology));
        }
    }
    if (mChannel != nullptr) {
        UpdateToSendPoint();
        UpdateToReceivePoint();
    }
    PerformTestForDirtyStatus(outermost);
}

void cInsertForm::SendLeftTargetSelectChanged(int)
{
    const bool outermost = SuspendTestForDirtyStatus();
    Ui_cInsertForm& ui = *mUi;
    const eSourceSelection kind = GetSelection(ui.mSendLeftTargetSelect);
    const eSourceSelection returnKind = GetSelection(ui.mReturnSourceSelect);
    const bool stereo = IsStereo();
    ui.mSendLeftSocketStatus->HideWidgets();
    ui.mSendRightSocketStatus->HideWidgets();
    ui.mSendTessaResetWarning->hide();
    auto showRight = [&](bool show) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui.mSendRightTargetSelect, ui.mSendRightSocketLabel,
                                                          ui.mSendRightSocketValue, ui.mSendRightDescription,
                                                          ui.mSendRightSocketStatus})
            w->setVisible(show);
    };
    if (kind > SOURCE_SELECTION_MAIN_VELOX) {
        DebugErrTrace(TRACE_HERE, "Unhandled selection: %d", int(kind));
    } else if (kind == SOURCE_SELECTION_UNASSIGNED) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui.mSendLeftSocketLabel, ui.mSendLeftSocketValue,
                                                          ui.mSendLeftDescription, ui.mSendLeftSecondDescription})
            w->hide();
        showRight(false);
        if (IsUnitKind(returnKind))
            SetSelection(SOURCE_SELECTION_UNASSIGNED, ui.mReturnSourceSelect);
    } else if (kind == kRackFX) {
        ui.mSendLeftSocketLabel->SetText(SocketLabelText("FX Unit"));
        for (QWidget* w : std::initializer_list<QWidget*>{ui.mSendLeftSocketLabel, ui.mSendLeftSocketValue,
                                                          ui.mSendLeftDescription, ui.mSendLeftSecondDescription})
            w->show();
        showRight(false);
        const sRepresentedData* table = cProjectUIUtility::GetFXUnitRepresentedData();
        if (mViews[VIEW_SEND_LEFT].mTable != table)
            SetView(VIEW_SEND_LEFT, table, 0, 15, 0);
        else if (!mUpdating)
            SetViewValue(VIEW_SEND_LEFT, 0);
        else
            RunViewHandler(VIEW_SEND_LEFT);
    } else if (kind == kTessa) {
        ui.mSendLeftSocketLabel->SetText(SocketLabelText("Tessa"));
        for (QWidget* w : std::initializer_list<QWidget*>{ui.mSendLeftSocketLabel, ui.mSendLeftSocketValue,
                                                          ui.mSendLeftDescription, ui.mSendTessaResetWarning})
            w->show();
        ui.mSendLeftSecondDescription->setVisible(stereo);
        showRight(false);
        const sRepresentedData* table = stereo ? cProjectUIUtility::GetDynamicsUnitStereoRepresentedData()
                                               : cProjectUIUtility::GetDynamicsUnitMonoRepresentedData();
        const UBYTE proposed = ProposedDynamicsUnit(mUpdating);
        if (mViews[VIEW_SEND_LEFT].mTable != table)
            SetView(VIEW_SEND_LEFT, table, 0, stereo ? 62 : 63, proposed);
        else if (!mUpdating)
            SetViewValue(VIEW_SEND_LEFT, proposed);
        else
            RunViewHandler(VIEW_SEND_LEFT);
    } else {
        if (stereo) {
            ui.mSendLeftSocketLabel->SetText(SocketLabelText("Left Socket"));
            ui.mSendRightSocketLabel->SetText(SocketLabelText("Right Socket"));
        } else {
            ui.mSendLeftSocketLabel->SetText(SocketLabelText("Socket"));
        }
        showRight(stereo);
        for (QWidget* w : std::initializer_list<QWidget*>{ui.mSendLeftSocketLabel, ui.mSendLeftSocketValue,
                                                          ui.mSendLeftDescription})
            w->show();
        ui.mSendLeftSecondDescription->hide();
        RebuildSocketList(VIEW_SEND_LEFT, kind);
        if (IsUnitKind(returnKind))
            SetSelection(SOURCE_SELECTION_UNASSIGNED, ui.mReturnSourceSelect);
        const sRepresentedData* table = cProjectUIUtility::GetDefaultRepresentedData();
        const UWORD maximum = UWORD(std::max(0, int(mSocketLists[VIEW_SEND_LEFT].size()) - 1));
        const sViewState& left = mViews[VIEW_SEND_LEFT];
        if (left.mTable != table || !mUpdating || left.mMinimum != 0 || left.mMaximum != maximum)
            SetView(VIEW_SEND_LEFT, table, 0, maximum, 0);
        else
            RunViewHandler(VIEW_SEND_LEFT);
        SetSelection(kind, ui.mSendRightTargetSelect);
        SetViewValue(VIEW_SEND_RIGHT, UWORD(mViews[VIEW_SEND_LEFT].mValue + 1));
    }
    PerformTestForDirtyStatus(outermost);
}

void cInsertForm::SendRightTargetSelectChanged(int)
{
    const bool outermost = SuspendTestForDirtyStatus();
    Ui_cInsertForm& ui = *mUi;
    ui.mSendRightSocketStatus->HideWidgets();
    const bool stereo = IsStereo();
    const eSourceSelection kind = GetSelection(ui.mSendRightTargetSelect);
    if (stereo)
        ui.mSendRightSocketLabel->SetText(SocketLabelText("Right Socket"));
    // Only a socket send has a right leg of its own.
    const bool shown = stereo && IsSocketKind(GetSelection(ui.mSendLeftTargetSelect));
    for (QWidget* w : std::initializer_list<QWidget*>{ui.mSendRightTargetSelect, ui.mSendRightSocketLabel,
                                                      ui.mSendRightSocketValue, ui.mSendRightDescription,
                                                      ui.mSendRightSocketStatus})
        w->setVisible(shown);
    if (stereo)
        RebuildSocketList(VIEW_SEND_RIGHT, kind);
    else
        mSocketLists[VIEW_SEND_RIGHT].clear();
    const sRepresentedData* table = cProjectUIUtility::GetDefaultRepresentedData();
    const UWORD maximum = UWORD(std::max(0, int(mSocketLists[VIEW_SEND_RIGHT].size()) - 1));
    const sViewState& right = mViews[VIEW_SEND_RIGHT];
    if (right.mTable != table || !mUpdating || right.mMinimum != 0 || right.mMaximum != maximum)
        SetView(VIEW_SEND_RIGHT, table, 0, maximum, 0);
    else
        RunViewHandler(VIEW_SEND_RIGHT);
    PerformTestForDirtyStatus(outermost);
}

void cInsertForm::ReturnSourceSelectChanged(int)
{
    const bool outermost = SuspendTestForDirtyStatus();
    Ui_cInsertForm& ui = *mUi;
    const eSourceSelection kind = GetSelection(ui.mReturnSourceSelect);
    const eSourceSelection sendKind = GetSelection(ui.mSendLeftTargetSelect);
    const bool stereo = IsStereo();
    ui.mReturnSocketStatus->HideWidgets();
    ui.mReturnTessaResetWarning->hide();
    if (kind > SOURCE_SELECTION_MAIN_VELOX) {
        DebugErrTrace(TRACE_HERE, "Unhandled selection: %d", int(kind));
    } else if (kind == SOURCE_SELECTION_UNASSIGNED) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui.mReturnSocketLabel, ui.mReturnSocketValue,
                                                          ui.mReturnDescription, ui.mReturnSecondDescription})
            w->hide();
        if (IsUnitKind(sendKind))
            SetSelection(SOURCE_SELECTION_UNASSIGNED, ui.mSendLeftTargetSelect);
    } else if (kind == kRackFX) {
        ui.mReturnSocketLabel->SetText(SocketLabelText("FX Unit"));
        for (QWidget* w : std::initializer_list<QWidget*>{ui.mReturnSocketLabel, ui.mReturnSocketValue,
                                                          ui.mReturnDescription, ui.mReturnSecondDescription})
            w->show();
        const sRepresentedData* table = cProjectUIUtility::GetFXUnitRepresentedData();
        if (mViews[VIEW_RETURN].mTable != table)
            SetView(VIEW_RETURN, table, 0, 15, 0);
        else if (!mUpdating)
            SetViewValue(VIEW_RETURN, 0);
        else
            RunViewHandler(VIEW_RETURN);
    } else if (kind == kTessa) {
        ui.mReturnSocketLabel->SetText(SocketLabelText("Tessa"));
        for (QWidget* w : std::initializer_list<QWidget*>{ui.mReturnSocketLabel, ui.mReturnSocketValue,
                                                          ui.mReturnDescription, ui.mReturnSecondDescription,
                                                          ui.mReturnTessaResetWarning})
            w->show();
        const sRepresentedData* table = stereo ? cProjectUIUtility::GetDynamicsUnitStereoRepresentedData()
                                               : cProjectUIUtility::GetDynamicsUnitMonoRepresentedData();
        const UBYTE proposed = ProposedDynamicsUnit(mUpdating);
        if (mViews[VIEW_RETURN].mTable != table)
            SetView(VIEW_RETURN, table, 0, stereo ? 62 : 63, proposed);
        else if (!mUpdating)
            SetViewValue(VIEW_RETURN, proposed);
        else
            RunViewHandler(VIEW_RETURN);
    } else {
        ui.mReturnSocketLabel->SetText(SocketLabelText("Socket"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{ui.mReturnSocketLabel, ui.mReturnSocketValue, ui.mReturnDescription})
            w->show();
        ui.mReturnSecondDescription->setVisible(stereo);
        RebuildSocketList(VIEW_RETURN, kind);
        if (IsUnitKind(sendKind))
            SetSelection(SOURCE_SELECTION_UNASSIGNED, ui.mSendLeftTargetSelect);
        const int size = int(mSocketLists[VIEW_RETURN].size());
        // A stereo return takes a socket and the one after it.
        const sRepresentedData* table =
            stereo ? cProjectUIUtility::GetStereoRepresentedData() : cProjectUIUtility::GetDefaultRepresentedData();
        const UWORD maximum = UWORD(std::max(0, size - (stereo ? 2 : 1)));
        const sViewState& state = mViews[VIEW_RETURN];
        if (state.mTable != table || !mUpdating || state.mMinimum != 0 || state.mMaximum != maximum)
            SetView(VIEW_RETURN, table, 0, maximum, 0);
        else
            RunViewHandler(VIEW_RETURN);
    }
    PerformTestForDirtyStatus(outermost);
}

void cInsertForm::SendLeftTargetDisplayStateChanged(bool visible)
{
    if (visible)
        return;
    const eSourceSelection kind = GetSelection(mUi->mSendLeftTargetSelect);
    if (IsUnitKind(kind) && GetSelection(mUi->mReturnSourceSelect) != kind)
        SetSelection(kind, mUi->mReturnSourceSelect);
}

void cInsertForm::ReturnSourceDisplayStateChanged(bool visible)
{
    if (visible)
        return;
    const eSourceSelection kind = GetSelection(mUi->mReturnSourceSelect);
    if (IsUnitKind(kind) && GetSelection(mUi->mSendLeftTargetSelect) != kind)
        SetSelection(kind, mUi->mSendLeftTargetSelect);
}

void cInsertForm::SendLeftSocketViewChanged(QString)
{
    const bool outermost = SuspendTestForDirtyStatus();
    Ui_cInsertForm& ui = *mUi;
    DropDescription(DESCRIPTION_SEND_LEFT);
    DropDescription(DESCRIPTION_SEND_LEFT_SECOND);
    ui.mSendLeftSocketStatus->HideWidgets();
    const eSourceSelection kind = GetSelection(ui.mSendLeftTargetSelect);
    const UWORD n = mViews[VIEW_SEND_LEFT].mValue;
    bool unitInRange = false;
    if (kind > SOURCE_SELECTION_MAIN_VELOX) {
        DebugErrTrace(TRACE_HERE, "Unhandled selection: %d", int(kind));
    } else if (kind == kRackFX) {
        if (cFXUnit* unit = RackFXUnit(n)) {
            unitInRange = true;
            cAudioReceivePoint* first = unit->GetAudioReceivePoint(0);
            cAudioReceivePoint* second = unit->GetAudioReceivePoint(1);
            FollowDescription(DESCRIPTION_SEND_LEFT, first != nullptr ? first->GetSendPoint() : nullptr);
            FollowDescription(DESCRIPTION_SEND_LEFT_SECOND, second != nullptr ? second->GetSendPoint() : nullptr);
        }
    } else if (kind == kTessa) {
        if (n < kNumberOfDynamicsUnits && mPointManager != nullptr) {
            unitInRange = true;
            cAudioSendPoint* first = mPointManager->GetReceivePoint(DYNAMICS_UNIT_INPUT_TARGET, n)->GetSendPoint();
            cAudioSendPoint* second = nullptr;
            FollowDescription(DESCRIPTION_SEND_LEFT, first);
            if (IsStereo() && n + 1 < kNumberOfDynamicsUnits) {
                second = mPointManager->GetReceivePoint(DYNAMICS_UNIT_INPUT_TARGET, UWORD(n + 1))->GetSendPoint();
                FollowDescription(DESCRIPTION_SEND_LEFT_SECOND, second);
            }
            ui.mSendTessaResetWarning->SetText(!IsMuted(first) || (second != nullptr && !IsMuted(second))
                                                   ? ResetWarning()
                                                   : QString());
        }
    } else if (kind != SOURCE_SELECTION_UNASSIGNED) {
        cSocketProxy* proxy = ProxyAt(VIEW_SEND_LEFT, n);
        cSocket* socket = proxy != nullptr ? proxy->GetMappedSocket() : nullptr;
        if (socket != nullptr && socket->GetReceivePoint() != nullptr) {
            FollowDescription(DESCRIPTION_SEND_LEFT, socket->GetReceivePoint()->GetSendPoint());
            ui.mSendLeftSocketStatus->SetSocket(proxy);
        }
    }
    // A drag of the send's unit takes the return's unit with it.
    if (unitInRange && mOperatedView == VIEW_SEND_LEFT && mViews[VIEW_RETURN].mValue != n)
        SetViewValue(VIEW_RETURN, n);
    PerformTestForDirtyStatus(outermost);
}

void cInsertForm::SendRightSocketViewChanged(QString)
{
    const bool outermost = SuspendTestForDirtyStatus();
    DropDescription(DESCRIPTION_SEND_RIGHT);
    mUi->mSendRightSocketStatus->HideWidgets();
    cSocketProxy* proxy = ProxyAt(VIEW_SEND_RIGHT, mViews[VIEW_SEND_RIGHT].mValue);
    cSocket* socket = proxy != nullptr ? proxy->GetMappedSocket() : nullptr;
    if (socket != nullptr && socket->GetReceivePoint() != nullptr) {
        FollowDescription(DESCRIPTION_SEND_RIGHT, socket->GetReceivePoint()->GetSendPoint());
        mUi->mSendRightSocketStatus->SetSocket(proxy);
    }
    PerformTestForDirtyStatus(outermost);
}

void cInsertForm::ReturnSocketViewChanged(QString)
{
    const bool outermost = SuspendTestForDirtyStatus();
    Ui_cInsertForm& ui = *mUi;
    DropDescription(DESCRIPTION_RETURN);
    DropDescription(DESCRIPTION_RETURN_SECOND);
    ui.mReturnSocketStatus->HideWidgets();
    const eSourceSelection kind = GetSelection(ui.mReturnSourceSelect);
    const UWORD n = mViews[VIEW_RETURN].mValue;
    bool unitInRange = false;
    if (kind > SOURCE_SELECTION_MAIN_VELOX) {
        DebugErrTrace(TRACE_HERE, "Unhandled selection: %d", int(kind));
    } else if (kind == kRackFX) {
        if (cFXUnit* unit = RackFXUnit(n)) {
            unitInRange = true;
            FollowDescription(DESCRIPTION_RETURN, FirstTargetOf(unit->GetAudioSendPoint(0)));
            cAudioReceivePoint* second = FirstTargetOf(unit->GetAudioSendPoint(1));
            if (!IsInvalidTarget(second))
                FollowDescription(DESCRIPTION_RETURN_SECOND, second);
        }
    } else if (kind == kTessa) {
        if (n < kNumberOfDynamicsUnits && mPointManager != nullptr) {
            unitInRange = true;
            cAudioReceivePoint* first = FirstTargetOf(mPointManager->GetSendPoint(SOURCE_DYNAMICS_UNIT, n));
            cAudioReceivePoint* second = NullTarget();
            if (IsStereo() && n + 1 < kNumberOfDynamicsUnits)
                second = FirstTargetOf(mPointManager->GetSendPoint(SOURCE_DYNAMICS_UNIT, UWORD(n + 1)));
            FollowDescription(DESCRIPTION_RETURN, first);
            if (!IsInvalidTarget(second)) {
                FollowDescription(DESCRIPTION_RETURN_SECOND, second);
                ui.mReturnTessaResetWarning->SetText(ResetWarning());
            } else {
                ui.mReturnTessaResetWarning->SetText(!IsInvalidTarget(first) ? ResetWarning() : QString());
            }
        }
    } else if (kind != SOURCE_SELECTION_UNASSIGNED) {
        cSocketProxy* proxy = ProxyAt(VIEW_RETURN, n);
        cSocket* socket = proxy != nullptr ? proxy->GetMappedSocket() : nullptr;
        if (socket != nullptr && socket->GetSendPoint() != nullptr) {
            FollowDescription(DESCRIPTION_RETURN, FirstTargetOf(socket->GetSendPoint()));
            ui.mReturnSocketStatus->SetSocket(proxy);
        }
        cSocketProxy* next = IsStereo() ? ProxyAt(VIEW_RETURN, n + 1) : nullptr;
        cSocket* nextSocket = next != nullptr ? next->GetMappedSocket() : nullptr;
        if (nextSocket != nullptr && nextSocket->GetSendPoint() != nullptr)
            FollowDescription(DESCRIPTION_RETURN_SECOND, FirstTargetOf(nextSocket->GetSendPoint()));
    }
    // A drag of the return's unit takes the send's unit with it.
    if (unitInRange && mOperatedView == VIEW_RETURN && mViews[VIEW_SEND_LEFT].mValue != n)
        SetViewValue(VIEW_SEND_LEFT, n);
    PerformTestForDirtyStatus(outermost);
}

sChannelInsertTargetAndSourcePoints cInsertForm::CreateChannelInsertTargetAndSourcePoints() const
{
    sChannelInsertTargetAndSourcePoints p;
    p.mLeftTarget = NullTarget();
    p.mRightTarget = NullTarget();
    p.mLeftSource = NullSource();
    p.mRightSource = NullSource();
    if (mPointManager == nullptr)
        return p;
    const bool stereo = IsStereo();
    auto socketTarget = [this](eView view, int index) -> cAudioReceivePoint* {
        // Beyond the list: no target.
        cSocketProxy* proxy = ProxyAt(view, index);
        if (proxy == nullptr)
            return NullTarget();
        cSocket* socket = proxy->GetMappedSocket();
        return socket != nullptr ? socket->GetReceivePoint() : nullptr;
    };
    auto socketSource = [this](int index) -> cAudioSendPoint* {
        // Beyond the list: no source.
        cSocketProxy* proxy = ProxyAt(VIEW_RETURN, index);
        if (proxy == nullptr)
            return NullSource();
        cSocket* socket = proxy->GetMappedSocket();
        return socket != nullptr ? socket->GetSendPoint() : nullptr;
    };

    const eSourceSelection send = GetSelection(mUi->mSendLeftTargetSelect);
    const UWORD sendUnit = mViews[VIEW_SEND_LEFT].mValue;
    if (send > SOURCE_SELECTION_MAIN_VELOX) {
        DebugErrTrace(TRACE_HERE, "Unhandled selection: %d", int(send));
        p.mLeftSource = p.mRightSource = nullptr;
        p.mLeftTarget = p.mRightTarget = nullptr;
        return p;
    }
    if (send == kRackFX) {
        if (cFXUnit* unit = RackFXUnit(sendUnit)) {
            p.mLeftTarget = unit->GetAudioReceivePoint(0);
            p.mRightTarget = unit->GetAudioReceivePoint(1);
        }
    } else if (send == kTessa) {
        if (sendUnit < kNumberOfDynamicsUnits) {
            p.mLeftTarget = mPointManager->GetReceivePoint(DYNAMICS_UNIT_INPUT_TARGET, sendUnit);
            if (stereo && sendUnit + 1 < kNumberOfDynamicsUnits)
                p.mRightTarget = mPointManager->GetReceivePoint(DYNAMICS_UNIT_INPUT_TARGET, UWORD(sendUnit + 1));
        }
    } else if (send != SOURCE_SELECTION_UNASSIGNED) {
        p.mLeftTarget = socketTarget(VIEW_SEND_LEFT, sendUnit);
        const int right = mViews[VIEW_SEND_RIGHT].mValue;
        if (stereo && right < int(mSocketLists[VIEW_SEND_RIGHT].size()))
            p.mRightTarget = socketTarget(VIEW_SEND_RIGHT, right);
    }

    const eSourceSelection ret = GetSelection(mUi->mReturnSourceSelect);
    const UWORD returnUnit = mViews[VIEW_RETURN].mValue;
    if (ret > SOURCE_SELECTION_MAIN_VELOX) {
        DebugErrTrace(TRACE_HERE, "Unhandled selection: %d", int(ret));
        p.mLeftSource = p.mRightSource = nullptr;
    } else if (ret == kRackFX) {
        if (cFXUnit* unit = RackFXUnit(returnUnit)) {
            p.mLeftSource = unit->GetAudioSendPoint(0);
            p.mRightSource = unit->GetAudioSendPoint(1);
        }
    } else if (ret == kTessa) {
        if (returnUnit < kNumberOfDynamicsUnits) {
            p.mLeftSource = mPointManager->GetSendPoint(SOURCE_DYNAMICS_UNIT, returnUnit);
            if (stereo && returnUnit + 1 < kNumberOfDynamicsUnits)
                p.mRightSource = mPointManager->GetSendPoint(SOURCE_DYNAMICS_UNIT, UWORD(returnUnit + 1));
        }
    } else if (ret != SOURCE_SELECTION_UNASSIGNED) {
        p.mLeftSource = socketSource(returnUnit);
        if (stereo && returnUnit + 1 < int(mSocketLists[VIEW_RETURN].size()))
            p.mRightSource = socketSource(returnUnit + 1);
    }
    return p;
}

cInsertForm::sChoice cInsertForm::JudgeChoice() const
{
    sChoice c;
    if (mChannel == nullptr || mPointManager == nullptr)
        return c;
    const sChannelInsertTargetAndSourcePoints p = CreateChannelInsertTargetAndSourcePoints();
    const cAudioReceivePoint* TL = p.mLeftTarget;
    const cAudioReceivePoint* TR = p.mRightTarget;
    const cAudioSendPoint* SL = p.mLeftSource;
    const cAudioSendPoint* SR = p.mRightSource;
    const bool stereo = IsStereo();
    cAudioSendPoint* send = mChannel->GetInsertSendPoint(mInsertPoint);
    QList<cAudioReceivePoint*> CT = send != nullptr ? send->GetReceivePoints() : QList<cAudioReceivePoint*>();
    const QList<cAudioReceivePoint*> PT =
        stereo && mRightSendPoint != nullptr ? mRightSendPoint->GetReceivePoints() : QList<cAudioReceivePoint*>();
    const cAudioSendPoint* CS = CurrentReturnSource();

    // 1. Changed.
    if (const cFXUnit* unit = FXOwner(TL)) {
        if (stereo)
            CT.append(PT);
        if (unit->IsFXDualMonoInsert())
            c.mChanged = (!Contains(CT, TL) && !Contains(CT, TR)) || CT.size() > 1;
        else
            c.mChanged = !Contains(CT, TL) || CT.size() > 2 || (stereo && !Contains(CT, TR));
    } else {
        c.mChanged = !Contains(CT, TL) || CS == nullptr || !CS->Equals(SL) || CT.size() > 1
                     || (stereo && (!Contains(PT, TR) || PT.size() > 1));
    }

    // 2. Valid.
    c.mValid = TL != nullptr && TR != nullptr && SL != nullptr && SR != nullptr
               && !(IsInvalidTarget(TL) && !IsMuted(SL));
    if (c.mValid) {
        if (const cFXUnit* unit = FXOwner(TL))
            c.mValid = FXOwner(TR) == unit && FXOwner(SL) == unit && Owner(SR) == Owner(SL);
        else if (IsSocket(TL))
            c.mValid = stereo ? IsSocket(TR) && IsSocket(SL) && IsSocket(SR) : IsSocket(SL);
    }

    // 3. The same target on both legs.
    c.mSameAsLeft = stereo && TL != nullptr && TR != nullptr && !IsInvalidTarget(TL) && TL->Equals(TR);

    // 4. The live patch, judged on the channel alone.
    const cAudioReceivePoint* R = FirstTargetOf(send);
    const cAudioSendPoint* S = CS;
    if (!stereo) {
        const bool sendAssigned = !IsInvalidTarget(R);
        const bool returnAssigned = !IsMuted(S);
        c.mInconsistent = sendAssigned != returnAssigned;
        if (IsFX(R) || IsFX(S)) {
            const cFXUnit* unit = FXOwner(R);
            bool fine = unit != nullptr && unit == FXOwner(S);
            for (UBYTE input = 0; fine && input < 2; ++input) {
                const cAudioReceivePoint* in = unit->GetAudioReceivePoint(input);
                const cAudioSendPoint* feed = in != nullptr ? in->GetSendPoint() : nullptr;
                if (feed != nullptr && cFXUnit::TreatSourceAsStereo(feed->GetAudioSource()))
                    fine = false;
            }
            c.mInconsistent = c.mInconsistent || !fine;
        }
    } else {
        const cAudioReceivePoint* R2 = FirstTargetOf(mRightSendPoint);
        const cChannel* partner = mChannel->GetPairedChannel();
        const cAudioReceivePoint* partnerReturn =
            partner != nullptr && partner->HasInserts(mInsertPoint) ? partner->GetInsertReturnPoint(mInsertPoint) : nullptr;
        const cAudioSendPoint* S2 = partnerReturn != nullptr ? partnerReturn->GetSendPoint() : NullSource();
        const int assigned = int(!IsInvalidTarget(R)) + int(!IsInvalidTarget(R2)) + int(!IsMuted(S)) + int(!IsMuted(S2));
        c.mInconsistent = assigned != 0 && assigned != 4;
        if (IsFX(R) || IsFX(R2) || IsFX(S) || IsFX(S2)) {
            const cFXUnit* unit = FXOwner(R);
            bool fine = unit != nullptr && FXOwner(R2) == unit && FXOwner(S) == unit && FXOwner(S2) == unit;
            if (fine) {
                const cAudioReceivePoint* in1 = unit->GetAudioReceivePoint(0);
                const cAudioReceivePoint* in2 = unit->GetAudioReceivePoint(1);
                const cAudioSendPoint* f1 = in1 != nullptr ? in1->GetSendPoint() : nullptr;
                const cAudioSendPoint* f2 = in2 != nullptr ? in2->GetSendPoint() : nullptr;
                fine = f1 != nullptr && f2 != nullptr && f1->GetSourceNumber() % 2 == 0
                       && f2->GetSourceNumber() == f1->GetSourceNumber() + 1;
            }
            c.mInconsistent = c.mInconsistent || !fine;
        }
        if (R != nullptr && R2 != nullptr && R->GetTargetType() != R2->GetTargetType())
            c.mInconsistent = true;
        if (S != nullptr && S2 != nullptr && S->GetSourceType() != S2->GetSourceType())
            c.mInconsistent = true;
    }
    return c;
}

void cInsertForm::TestForDirtyStatus()
{
    if (mSuspended)
        return;
    const sChoice c = JudgeChoice();
    mUi->mCancelCross->setVisible(c.mInconsistent);
    mUi->mSendLeftSameAsRightLabel->setVisible(c.mSameAsLeft);
    mUi->mCancelButton->setEnabled(c.mChanged && !c.mInconsistent);
    mUi->mApplyButton->setEnabled(c.CanApply());
}

void cInsertForm::ShowSendSocket(cAudioReceivePoint* target, bool right)
{
    cListSelectionWidget* list = right ? mUi->mSendRightTargetSelect : mUi->mSendLeftTargetSelect;
    const eView view = right ? VIEW_SEND_RIGHT : VIEW_SEND_LEFT;
    cSocketProxyManager* proxies = Proxies();
    cSocketProxy* proxy = proxies != nullptr ? proxies->GetProxy(target->GetParent()) : nullptr;
    if (proxy == nullptr) {
        DebugErrTrace(TRACE_HERE, "Insert %s sends to a socket without a proxy", mLetter.toLatin1().constData());
        return;
    }
    const cSocket::eSocketLocation location = proxy->GetProxyKey().mLocation;
    const eSourceSelection kind = SelectionFromSocketLocation(location);
    if (kind == SOURCE_SELECTION_UNASSIGNED) {
        DebugErrTrace(TRACE_HERE, "Invalid Insert Location: %d", int(location));
        return;
    }
    SetSelection(kind, list);
    SetViewValue(view, UWORD(proxy->GetProxyKey().mNumber));
}

void cInsertForm::UpdateToSendPoint()
{
    if (mChannel == nullptr)
        return;
    const bool outermost = SuspendTestForDirtyStatus();
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    Ui_cInsertForm& ui = *mUi;
    const bool stereo = IsStereo();
    cAudioReceivePoint* R = FirstTargetOf(mChannel->GetInsertSendPoint(mInsertPoint));
    cAudioReceivePoint* R2 = stereo ? FirstTargetOf(mRightSendPoint) : nullptr;
    ui.mCurrentSendLeftDescription->SetText(R != nullptr ? R->GetDescription() : QString());
    ui.mCurrentSendRightDescription->SetText(R2 != nullptr ? R2->GetDescription() : QString());
    ui.mCurrentSendRightDescription->setVisible(stereo);
    ui.mCurrentSendRightLabel->setVisible(stereo);
    ui.mCurrentSendLeftLabel->SetText(QCoreApplication::translate("cInsertForm", stereo ? "Current Left:" : "Current:"));
    const eAudioPointParent owner = R != nullptr ? R->GetParentType() : AUDIO_POINT_PARENT_NONE;
    switch (owner) {
    case AUDIO_POINT_PARENT_NONE:
        SetSelection(SOURCE_SELECTION_UNASSIGNED, ui.mSendLeftTargetSelect);
        SetViewValue(VIEW_SEND_LEFT, 0);
        if (stereo)
            SetViewValue(VIEW_SEND_RIGHT, 0);
        break;
    case AUDIO_POINT_PARENT_FX_UNIT:
        SetSelection(kRackFX, ui.mSendLeftTargetSelect);
        if (const cFXUnit* unit = FXOwner(R))
            SetViewValue(VIEW_SEND_LEFT, unit->GetFXUnitNumber());
        break;
    case AUDIO_POINT_PARENT_SOCKET:
        ShowSendSocket(R, false);
        if (stereo) {
            if (IsSocket(R2))
                ShowSendSocket(R2, true);
            else
                SetViewValue(VIEW_SEND_RIGHT, 0);
        }
        break;
    case AUDIO_POINT_PARENT_DYNAMICS_UNIT:
        SetSelection(kTessa, ui.mSendLeftTargetSelect);
        SetViewValue(VIEW_SEND_LEFT, R->GetTargetNumber());
        break;
    default:
        DebugErrTrace(TRACE_HERE, "I don't think we should get this far.");
        break;
    }
    mUpdating = wasUpdating;
    PerformTestForDirtyStatus(outermost);
}

void cInsertForm::ShowCurrentReturn(cAudioSendPoint* source)
{
    cSocketProxyManager* proxies = Proxies();
    cSocketProxy* proxy = proxies != nullptr ? proxies->GetProxy(source->GetParent()) : nullptr;
    if (proxy == nullptr) {
        DebugErrTrace(TRACE_HERE, "Insert %s returns from a socket without a proxy", mLetter.toLatin1().constData());
        return;
    }
    const cSocket::eSocketLocation location = proxy->GetProxyKey().mLocation;
    const eSourceSelection kind = SelectionFromSocketLocation(location);
    if (kind == SOURCE_SELECTION_UNASSIGNED) {
        DebugErrTrace(TRACE_HERE, "Invalid Insert Location: %d", int(location));
        return;
    }
    SetSelection(kind, mUi->mReturnSourceSelect);
    SetViewValue(VIEW_RETURN, UWORD(proxy->GetProxyKey().mNumber));
}

void cInsertForm::UpdateToReceivePoint()
{
    if (mChannel == nullptr)
        return;
    const bool outermost = SuspendTestForDirtyStatus();
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    Ui_cInsertForm& ui = *mUi;
    cAudioSendPoint* S = CurrentReturnSource();
    ui.mCurrentReturnDescription->SetText(S != nullptr ? S->GetDescription() : QString());
    const eAudioPointParent owner = S != nullptr ? S->GetParentType() : AUDIO_POINT_PARENT_NONE;
    switch (owner) {
    case AUDIO_POINT_PARENT_NONE:
        SetSelection(SOURCE_SELECTION_UNASSIGNED, ui.mReturnSourceSelect);
        SetViewValue(VIEW_RETURN, 0);
        break;
    case AUDIO_POINT_PARENT_FX_UNIT:
        SetSelection(kRackFX, ui.mReturnSourceSelect);
        if (const cFXUnit* unit = FXOwner(S))
            SetViewValue(VIEW_RETURN, unit->GetFXUnitNumber());
        break;
    case AUDIO_POINT_PARENT_SOCKET:
        ShowCurrentReturn(S);
        break;
    case AUDIO_POINT_PARENT_DYNAMICS_UNIT:
        SetSelection(kTessa, ui.mReturnSourceSelect);
        SetViewValue(VIEW_RETURN, S->GetSourceNumber());
        break;
    default:
        DebugErrTrace(TRACE_HERE, "I don't think we should get this far.");
        break;
    }
    mUpdating = wasUpdating;
    PerformTestForDirtyStatus(outermost);
}

void cInsertForm::CancelPressed()
{
    const bool outermost = SuspendTestForDirtyStatus();
    DisconnectValueWidgets();
    UpdateToSendPoint();
    UpdateToReceivePoint();
    FollowCurrentUnits();
    PerformTestForDirtyStatus(outermost);
}

// Apply is only enabled for a usable choice; a press that arrives anyway (the rotary, a stale
// release) is judged again, so a choice such as one socket on both legs never reaches the model.
void cInsertForm::ApplyPressed()
{
    if (mChannel == nullptr)
        return;
    DisconnectValueWidgets();
    if (!JudgeChoice().CanApply()) {
        DebugErrTrace(TRACE_HERE, "Insert %s choice not applied: it is unchanged or not usable",
                      mLetter.toLatin1().constData());
        return;
    }
    mChannel->SetInserts(CreateChannelInsertTargetAndSourcePoints(), mInsertPoint);
    mUi->mInSwitch->SetState(0);
}

void cInsertForm::UnassignPressed()
{
    if (mUnassignPopup != nullptr)
        mUnassignPopup->Display(UI_LAYER_13);

}
