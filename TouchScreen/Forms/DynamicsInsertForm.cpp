#include "TouchScreen/Forms/DynamicsInsertForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/DynamicsLibraryForm.h"
#include "TouchScreen/Forms/DynamicsSetupOptionsForm.h"
#include "TouchScreen/Forms/PelmoControlForm.h"

#include <QEvent>

#include <cstring>

cDynamicsInsertForm::cDynamicsInsertForm(cFormBase* parentForm)
    : cFormBase(parentForm)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cDynamicsInsertForm::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cDynamicsInsertForm::MixerConfigurationChanged);
    }
}

cDynamicsInsertForm::~cDynamicsInsertForm()
{
    DeleteAllPelmoForms();
}

cDynamicsUnitClient* cDynamicsInsertForm::GetDynamicsUnit() const
{
    return mCurrentEditor != nullptr ? mCurrentEditor->GetDynamicsUnitClient() : nullptr;
}

cChannel* cDynamicsInsertForm::GetChannel() const
{
    const int unit = CurrentUnitNumber();
    return unit >= 0 ? mChannels[unit].data() : nullptr;
}

cPelmoControlForm* cDynamicsInsertForm::GetEditor(int unit) const
{
    return unit >= 0 && unit < kNumberOfUnits ? mEditors[unit] : nullptr;
}

int cDynamicsInsertForm::NumberOfEditors() const
{
    int count = 0;
    for (cPelmoControlForm* editor : mEditors)
        count += editor != nullptr ? 1 : 0;
    return count;
}

int cDynamicsInsertForm::CurrentUnitNumber() const
{
    return mCurrentEditor != nullptr ? int(mCurrentEditor->GetUnitIndex()) : -1;
}

void cDynamicsInsertForm::CreateComponents(cChannel::eInsertPoint insert, const QString& name,
                                           cDynamicsUnitClient* unit, cChannel* channel)
{
    mInsert = insert;
    // The prefix is kept in its 64-byte buffer, cut to the 63 characters that fit before the zero.
    const QByteArray prefix = name.toLatin1().left(kMaximumPrefixLength);
    std::memcpy(mNamePrefix, prefix.constData(), size_t(prefix.size()) + 1);
    setObjectName(QStringLiteral("DynamicsInsertForm: %1").arg(QString::fromLatin1(mNamePrefix)));

    ShowEditor(unit, channel, false);
    if (mLibraryForm == nullptr)
        mLibraryForm = new cDynamicsLibraryForm(*this, this, mNamePrefix);
    mLibraryForm->SetDynamicsUnit(CurrentUnitNumber());
    mPanelCanShow = true;
    if (mSetupMenu == nullptr) {
        CreateSetupMenu();
        mSetupMenu->ConnectSetupSwitch(true);
    }
    BindOptions(true);

    mHighlight = new cCPRHighlightWidget(this, eCopyPasteResetTarget(0), QString(), QString(), QColor(0, 0, 0, 0));
    mHighlight->SetTarget(insert == cChannel::INSERT_A ? DYNAMICS_INSERT_A_TARGET : DYNAMICS_INSERT_B_TARGET);
    mHighlight->setFixedSize(size());
    if (insert == cChannel::INSERT_A)
        mHighlight->setObjectName(QStringLiteral("CPRDynamicInsertAHighlightWidget"));
    else if (insert == cChannel::INSERT_B)
        mHighlight->setObjectName(QStringLiteral("CPRDynamicInsertBHighlightWidget"));
    // Shown only while the copy/paste/reset manager arms a task.
    mHighlight->hide();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cUICopyPasteResetManager* copyPasteReset = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr)
        copyPasteReset->ConnectCPRHighlightWidget(mHighlight);
}

void cDynamicsInsertForm::CreateSetupMenu()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const QSize size(int(scale * 150), int(scale * 200));
    const QColor colour = QColor(0, 0, 255, 190).darker(200);
    mSetupMenu = new cFormContextMenu(size, this, tr("Tessa Options"), Qt::Vertical, colour, false);
    SetContextMenu(mSetupMenu);
    mSetupMenu->SetMenuPanelTitle(tr("Tessa Options"));
    mSetupMenu->mHelpTag = QStringLiteral("TessaOptions");
    mOptionsForm = new cDynamicsSetupOptionsForm(mSetupMenu->mMenuPanel);
    mOptionsForm->setGeometry(0, 0, size.width(), size.height());
    mOptionsForm->show();
}

void cDynamicsInsertForm::BindOptions(bool bound)
{
    if (mOptionsForm == nullptr)
        return;
    if (bound && mCurrentEditor != nullptr)
        mOptionsForm->SetDynamicsUnitClient(mCurrentEditor->GetDynamicsUnitClient(), mCurrentEditor->IsUnitStereo());
    else
        mOptionsForm->SetDynamicsUnitClient(nullptr, false);
}

void cDynamicsInsertForm::ShowEditor(cDynamicsUnitClient* unit, cChannel* channel, bool raiseMenu)
{
    if (mCurrentEditor != nullptr) {
        if (mCurrentEditor->IsShowing())
            mCurrentEditor->AboutToHideForm();
        mCurrentEditor->hide();
        RemoveChildForm(mCurrentEditor);
        mCurrentEditor = nullptr;
    }
    if (unit == nullptr)
        return;
    const int number = unit->GetUnitNumber();
    if (number >= kNumberOfUnits) {
        DebugErrTrace(TRACE_HERE, "Dynamics unit out of range: %d", number);
        return;
    }
    const bool stereo = channel != nullptr && channel->IsStereo();
    if (mEditors[number] == nullptr) {
        mEditors[number] = new cPelmoControlForm(mNamePrefix, this, unit, stereo);
        mEditors[number]->move(0, 0);
        if (raiseMenu && mSetupMenu != nullptr)
            mSetupMenu->RaiseColoredLayer();
    }
    mCurrentEditor = mEditors[number];
    mChannels[number] = channel;
    if (mCurrentEditor->IsUnitStereo() != stereo)
        mCurrentEditor->SetDynamicsUnitStereo(stereo);
    AddChildForm(mCurrentEditor);
    if (IsShowing() && !mCurrentEditor->IsShowing())
        mCurrentEditor->AboutToShowForm();
    mCurrentEditor->show();
}

void cDynamicsInsertForm::SetDynamicsUnit(cDynamicsUnitClient* unit, cChannel* channel)
{
    ShowEditor(unit, channel, true);
    if (mCurrentEditor == nullptr)
        return;
    if (mPanelCanShow) {
        mLibraryForm->SetDynamicsUnit(CurrentUnitNumber());
        mCurrentEditor->SetDynamicsLibraryPanelCanShow();
        BindOptions(true);
    } else {
        mLibraryForm->SetDynamicsUnit(-1);
        BindOptions(false);
        mCurrentEditor->SetDynamicsLibraryPanelMustHide();
    }
    if (mHighlight != nullptr)
        mHighlight->raise();
}

void cDynamicsInsertForm::SetDynamicsLibraryPanelCanShow()
{
    if (mPanelCanShow || mCurrentEditor == nullptr)
        return;
    mCurrentEditor->SetDynamicsLibraryPanelCanShow();
    mLibraryForm->SetDynamicsUnit(CurrentUnitNumber());
    mPanelCanShow = true;
    BindOptions(true);
    if (mSetupMenu != nullptr)
        mSetupMenu->ConnectSetupSwitch(true);
}

void cDynamicsInsertForm::SetDynamicsLibraryPanelMustHide()
{
    if (!mPanelCanShow || mCurrentEditor == nullptr)
        return;
    mCurrentEditor->SetDynamicsLibraryPanelMustHide();
    mLibraryForm->SetDynamicsUnit(-1);
    mPanelCanShow = false;
    BindOptions(false);
    if (mSetupMenu != nullptr) {
        if (mSetupMenu->IsOpen())
            mSetupMenu->ForceClose();
        mSetupMenu->ConnectSetupSwitch(false);
    }
}

void cDynamicsInsertForm::RecheckStereoStatus()
{
    for (int unit = 0; unit < kNumberOfUnits; ++unit) {
        cPelmoControlForm* editor = mEditors[unit];
        cChannel* channel = mChannels[unit].data();
        if (editor == nullptr || channel == nullptr || editor->IsUnitStereo() == channel->IsStereo())
            continue;
        editor->SetDynamicsUnitStereo(channel->IsStereo());
        if (mPanelCanShow)
            BindOptions(true);
    }
}

void cDynamicsInsertForm::InputConfigurationChanged()
{
    RecheckStereoStatus();
}

void cDynamicsInsertForm::MixerConfigurationChanged(bool ShowRestore)
{
    if (ShowRestore)
        DeleteAllPelmoForms();
    else
        RecheckStereoStatus();
}

void cDynamicsInsertForm::DeleteAllPelmoForms()
{
    if (mCurrentEditor != nullptr) {
        RemoveChildForm(mCurrentEditor);
        mCurrentEditor = nullptr;
        if (mLibraryForm != nullptr)
            mLibraryForm->SetDynamicsUnit(-1);
        BindOptions(false);
    }
    for (int unit = 0; unit < kNumberOfUnits; ++unit) {
        delete mEditors[unit];
        mEditors[unit] = nullptr;
        mChannels[unit] = nullptr;
    }
}

bool cDynamicsInsertForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!isEnabled())
            return false;
        event->accept();
        return true;
    default:
        return cFormBase::event(event);
    }
}

#include "moc_DynamicsInsertForm.cpp"
