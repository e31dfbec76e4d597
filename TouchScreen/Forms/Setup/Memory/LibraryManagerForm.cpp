#include "TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Shows/ShowKey.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ListRowPainters/LibraryListWidgetPainter.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/MemoryFormCommon.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr eUserPermissions kLibraryManagerPermission = eUserPermissions(3);

cLibraryManagerClient* LibraryClient()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetLibraryManagerClient() : nullptr;
}

// The row of the list's current index, when that index is in bounds and holds one.
cLibraryListWidgetPainter* SelectedRow(const cQRVListboxWidget* list)
{
    const int index = list->GetSelectedIndex();
    return list->IndexIsInBounds(index) ? qobject_cast<cLibraryListWidgetPainter*>(list->ItemAt(index)) : nullptr;
}

} // namespace

using namespace MemoryFormCommon;

// The layout the form is built from, in design pixels.
struct Ui_cLibraryManagerForm
{
    void setupUi(cLibraryManagerForm* form, cLibraryManagerForm::sWidgets& widgets)
    {
        form->resize(780, 510);
        auto panel = [](const char* name, QRect geometry, QWidget* parent) {
            auto* created = new cStyledPanel(parent);
            created->setObjectName(QString::fromLatin1(name));
            created->setGeometry(geometry);
            return created;
        };
        auto button = [](const char* name, QRect geometry, QWidget* parent) {
            auto* created = new cSwitchWidget(parent);
            created->setObjectName(QString::fromLatin1(name));
            created->setGeometry(geometry);
            return created;
        };
        auto icon = [](const char* name, QRect geometry, QWidget* parent) {
            auto* created = new cImageWidget(parent);
            created->setObjectName(QString::fromLatin1(name));
            created->setGeometry(geometry);
            created->setAttribute(Qt::WA_TransparentForMouseEvents);
            return created;
        };
        auto list = [form](const char* name, QWidget* parent) {
            auto* created = new cQRVListboxWidget(form->GetControlFlags(), parent);
            created->setObjectName(QString::fromLatin1(name));
            created->setGeometry(10, 45, 272, 311);
            return created;
        };
        widgets.mSBC.mPanel = panel("mSBCLibrariesPanel", QRect(7, 7, 292, 488), form);
        widgets.mSBC.mList = list("mSBCLibrariesList", widgets.mSBC.mPanel);
        widgets.mSBC.mDeleteButton = button("mSBCDeleteButton", QRect(10, 406, 120, 30), widgets.mSBC.mPanel);
        widgets.mSBC.mRenameButton = button("mSBCRenameButton", QRect(162, 406, 120, 30), widgets.mSBC.mPanel);
        widgets.mSBC.mDeleteIcon = icon("mSBCDeleteIcon", QRect(15, 411, 20, 20), widgets.mSBC.mPanel);
        widgets.mSBC.mRenameIcon = icon("mSBCRenameIcon", QRect(167, 411, 20, 20), widgets.mSBC.mPanel);
        widgets.mManipulationPanel = panel("mLibraryManipulationPanel", QRect(305, 38, 160, 325), form);
        widgets.mManipulationPanel->setMinimumWidth(160);
        widgets.mCopyToSBCButton = button("mCopyToSBCButton", kCopyToSBCButtonRect, widgets.mManipulationPanel);
        widgets.mCopyToUSBButton = button("mCopyToUSBButton", kCopyToUSBButtonRect, widgets.mManipulationPanel);
        widgets.mUSB.mPanel = panel("mUSBLibrariesPanel", QRect(471, 7, 292, 488), form);
        widgets.mUSB.mList = list("mUSBLibrariesList", widgets.mUSB.mPanel);
        widgets.mUSB.mDeleteButton = button("mUSBDeleteButton", QRect(10, 406, 120, 30), widgets.mUSB.mPanel);
        widgets.mUSB.mRenameButton = button("mUSBRenameButton", QRect(162, 406, 120, 30), widgets.mUSB.mPanel);
        widgets.mUSB.mDeleteIcon = icon("mUSBDeleteIcon", QRect(15, 411, 20, 20), widgets.mUSB.mPanel);
        widgets.mUSB.mRenameIcon = icon("mUSBRenameIcon", QRect(167, 411, 20, 20), widgets.mUSB.mPanel);
        // The icons lie over their buttons' left ends.
        for (cImageWidget* over : {widgets.mSBC.mDeleteIcon, widgets.mSBC.mRenameIcon, widgets.mUSB.mDeleteIcon,
                                   widgets.mUSB.mRenameIcon})
            over->raise();
    }
};

cLibraryManagerForm::cLibraryManagerForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent), mWidgets(std::make_unique<sWidgets>())
{
    setObjectName(QStringLiteral("LibraryManagerForm"));
    mHelpTag = QStringLiteral("LibraryManagerClient");
    Ui_cLibraryManagerForm().setupUi(this, *mWidgets);
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    mSBCSelectedKey = sLibraryKey();
    mUSBSelectedKey = sLibraryKey();
    mClient = LibraryClient();
    mUSBManager = cUSBHotPlugFileManager::ApplicationInstance();
    CreateUI();
    ConnectSignals();
    CreatePopupMessages();
    const bool present = mUSBManager != nullptr && mUSBManager->IsUSBPresent();
    RefreshLibraryLists();
    EnableTransferButtons(present);
    LibraryListSelectedItemChanged();
    mPermissionBlocker = new cPermissionBlockingWidget(this, kLibraryManagerPermission, true);
}

cLibraryManagerForm::~cLibraryManagerForm()
{
    mWidgets->mSBC.mList->RemoveAllItems();
    mWidgets->mUSB.mList->RemoveAllItems();
    qDeleteAll(mSBCRows);
    qDeleteAll(mUSBRows);
}

void cLibraryManagerForm::CreateUI()
{
    const QString panelStyle = QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    sWidgets& w = *mWidgets;
    for (sWidgets::sListPanel* panel : {&w.mSBC, &w.mUSB}) {
        panel->mPanel->SetStyle(panelStyle);
        panel->mPanel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
        cQRVListboxWidget::ApplyTouchScreenFontStyles(*panel->mList);
        SetSwitchStyleAndFonts(panel->mDeleteButton, QStringLiteral("MOMENTARY_RED"));
        panel->mDeleteButton->SetLabelText(CommonButtonLabel("Delete"));
        SetSwitchStyleAndFonts(panel->mRenameButton, QStringLiteral("MOMENTARY_BLUE"));
        panel->mRenameButton->SetLabelText(CommonButtonLabel("Rename"));
        panel->mDeleteIcon->SetIcon(QStringLiteral("DELETE"));
        panel->mRenameIcon->SetIcon(QStringLiteral("EDIT"));
    }
    TitlePanel(w.mSBC.mPanel, tr("Orvex Libraries"));
    TitlePanel(w.mUSB.mPanel, tr("USB Libraries"));
    w.mManipulationPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    SetSwitchStyleAndFonts(w.mCopyToSBCButton, QStringLiteral("MOMENTARY_DEFAULT"));
    w.mCopyToSBCButton->SetLabelText(tr("<< Copy To Orvex"));
    SetSwitchStyleAndFonts(w.mCopyToUSBButton, QStringLiteral("MOMENTARY_DEFAULT"));
    w.mCopyToUSBButton->SetLabelText(tr("Copy To USB >>"));
    // The style's label fonts would cut the long copy labels (MemoryFormCommon.h).
    UseSmallLabels(w.mCopyToSBCButton);
    UseSmallLabels(w.mCopyToUSBButton);

    auto driver = [this](cQRVListboxWidget* list, const char* side) {
        const QByteArray name = QStringLiteral("%1 Library List Box").arg(QLatin1String(side)).toLocal8Bit();
        return new cListboxControlDriverWrapper(list, ApplyPrefix(GetTouchScreenType(), name.constData()).mName,
                                                GetExternalControllerManager(),
                                                cListboxControlDriverWrapper::SWITCH_BACKED);
    };
    mSBCListDriver = driver(w.mSBC.mList, "Library Manager SBC");
    mUSBListDriver = driver(w.mUSB.mList, "Library Manager USB");
}

void cLibraryManagerForm::ConnectSignals()
{
    if (mClient != nullptr)
        connect(mClient.data(), &cLibraryManagerClient::LibraryChangedSignal, this,
                &cLibraryManagerForm::LibraryChangedSlot, Qt::QueuedConnection);
    if (mUSBManager != nullptr)
        connect(mUSBManager.data(), &cUSBHotPlugFileManager::USBHotplugChanged, this,
                &cLibraryManagerForm::USBHotplugChanged);
    sWidgets& w = *mWidgets;
    for (sWidgets::sListPanel* panel : {&w.mSBC, &w.mUSB}) {
        connect(panel->mDeleteButton, &cSwitchWidget::Released, this, &cLibraryManagerForm::DeleteButtonClicked);
        connect(panel->mRenameButton, &cSwitchWidget::Released, this, &cLibraryManagerForm::ReNameButtonClicked);
        connect(panel->mList, &cListboxWidget::SelectedItemChanged, this,
                &cLibraryManagerForm::LibraryListSelectedItemChanged);
    }
    connect(w.mCopyToSBCButton, &cSwitchWidget::Released, this, &cLibraryManagerForm::CopyButtonClicked);
    connect(w.mCopyToUSBButton, &cSwitchWidget::Released, this, &cLibraryManagerForm::CopyButtonClicked);
}

void cLibraryManagerForm::CreatePopupMessages()
{
    mDeleteSBCPopup = new cPopupMessage(this, tr("Delete?"), tr("Delete Orvex library.\nContinue?"),
                                        POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, true, true);
    mDeleteSBCPopup->setObjectName(QStringLiteral("DeleteSBCLibrary"));
    mDeleteUSBPopup = new cPopupMessage(this, tr("Delete?"), tr("Delete USB library.\nContinue?"),
                                        POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, true, true);
    mDeleteUSBPopup->setObjectName(QStringLiteral("DeleteUSBLibrary"));
    mErrorPopup = new cPopupMessage(this, tr("Error"), tr("Library name already exists"), POPUP_BUTTONS_OK,
                                    POPUP_ICON_WARNING, true, true);
    mCopyingPopup = new cPopupMessage(this, tr("Copying"), tr("Copying libraries - do not remove USB..."),
                                      POPUP_BUTTONS_NONE, POPUP_ICON_WARNING, true, true);
    mEmptyNamePopup = new cPopupMessage(this, tr("Empty Name"), tr("Please enter a name"), POPUP_BUTTONS_OK,
                                        POPUP_ICON_WARNING, true, true);
    mEmptyNamePopup->setObjectName(QStringLiteral("LibraryNameBlankMessage"));
    mInvalidNamePopup = new cPopupMessage(this, tr("Invalid Name"),
                                          tr("A library name cannot be only dots\nor hold a path separator"),
                                          POPUP_BUTTONS_OK, POPUP_ICON_WARNING, true, true);
    mInvalidNamePopup->setObjectName(QStringLiteral("LibraryNameInvalidMessage"));
}

void cLibraryManagerForm::ShowPopup(cPopupMessage* popup)
{
    if (popup == nullptr || popup->IsDisplaying())
        return;
    mLastShown = popup;
    popup->Display(UI_LAYER_13);
}

cPopupMessage* cLibraryManagerForm::DisplayedPopup() const
{
    if (mLastShown != nullptr && mLastShown->IsDisplaying())
        return mLastShown;
    for (cPopupMessage* popup : {mDeleteSBCPopup.data(), mDeleteUSBPopup.data(), mErrorPopup.data(),
                                 mCopyingPopup.data(), mEmptyNamePopup.data(), mInvalidNamePopup.data()})
        if (popup != nullptr && popup->IsDisplaying())
            return popup;
    return nullptr;
}

void cLibraryManagerForm::RefreshLibraryLists()
{
    QList<sLibraryKey> consoleKeys;
    QList<sLibraryKey> usbKeys;
    if (mClient != nullptr) {
        mClient->GetLibraries(consoleKeys, LIBRARY_LOCATION_USER);
        mClient->GetLibraries(usbKeys, LIBRARY_LOCATION_USB);
    }
    sWidgets& w = *mWidgets;
    w.mSBC.mList->RemoveAllItems();
    w.mUSB.mList->RemoveAllItems();
    qDeleteAll(mSBCRows);
    qDeleteAll(mUSBRows);
    mSBCRows.clear();
    mUSBRows.clear();

    auto build = [](const QList<sLibraryKey>& keys, const sLibraryKey& remembered, QList<cLibraryListWidgetPainter*>& rows) {
        cLibraryListWidgetPainter* noted = nullptr;
        for (const sLibraryKey& key : keys) {
            auto* row = new cLibraryListWidgetPainter(key, true);
            if (key == remembered)
                noted = row;
            rows.append(row);
        }
        std::stable_sort(rows.begin(), rows.end(), &cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
        return noted;
    };
    auto fill = [](cQRVListboxWidget* list, const QList<cLibraryListWidgetPainter*>& rows,
                   cLibraryListWidgetPainter* noted) {
        for (cLibraryListWidgetPainter* row : rows)
            list->AddItemLater(row);
        list->UpdateList();
        if (noted != nullptr)
            list->SetSelectedItem(noted);
    };
    cLibraryListWidgetPainter* consoleNoted = build(consoleKeys, mSBCSelectedKey, mSBCRows);
    cLibraryListWidgetPainter* usbNoted = build(usbKeys, mUSBSelectedKey, mUSBRows);
    fill(w.mSBC.mList, mSBCRows, consoleNoted);
    if (mUSBManager != nullptr && mUSBManager->IsUSBPresent()) {
        fill(w.mUSB.mList, mUSBRows, usbNoted);
        TitlePanel(w.mUSB.mPanel, tr("USB Libraries"));
    } else {
        w.mUSB.mList->UpdateList();
        TitlePanel(w.mUSB.mPanel, tr("USB - Unplugged"));
    }
    LibraryListSelectedItemChanged();
}

void cLibraryManagerForm::LibraryChangedSlot(eLibraryLocation LibraryLocation)
{
    Q_UNUSED(LibraryLocation)
    RefreshLibraryLists();
}

void cLibraryManagerForm::USBHotplugChanged(bool USBPresent)
{
    RefreshLibraryLists();
    EnableTransferButtons(USBPresent);
    LibraryListSelectedItemChanged();
}

void cLibraryManagerForm::EnableTransferButtons(bool enable)
{
    mWidgets->mCopyToSBCButton->setEnabled(enable);
    mWidgets->mCopyToUSBButton->setEnabled(enable);
}

namespace {

void EnablePanel(const cLibraryManagerForm::sWidgets::sListPanel& panel, bool enable)
{
    panel.mDeleteButton->setEnabled(enable);
    panel.mRenameButton->setEnabled(enable);
    panel.mDeleteIcon->setVisible(enable);
    panel.mRenameIcon->setVisible(enable);
}

} // namespace

void cLibraryManagerForm::EnableSBCButtons(bool enable)
{
    EnablePanel(mWidgets->mSBC, enable);
}

void cLibraryManagerForm::EnableUSBButtons(bool enable)
{
    EnablePanel(mWidgets->mUSB, enable);
}

void cLibraryManagerForm::LibraryListSelectedItemChanged()
{
    EnableSBCButtons(SelectedRow(mWidgets->mSBC.mList) != nullptr);
    EnableUSBButtons(SelectedRow(mWidgets->mUSB.mList) != nullptr);
}

const cLibraryManagerForm::sWidgets::sListPanel* cLibraryManagerForm::PanelOfSender() const
{
    const QObject* source = sender();
    for (const sWidgets::sListPanel* panel : {&mWidgets->mSBC, &mWidgets->mUSB})
        if (source == panel->mDeleteButton || source == panel->mRenameButton || source == panel->mList)
            return panel;
    return nullptr;
}

void cLibraryManagerForm::DeleteButtonClicked()
{
    const sWidgets::sListPanel* panel = PanelOfSender();
    if (panel == nullptr || SelectedRow(panel->mList) == nullptr)
        return;
    panel->mList->PublicRequestDisconnection();
    ShowPopup(panel == &mWidgets->mSBC ? mDeleteSBCPopup : mDeleteUSBPopup);
}

void cLibraryManagerForm::ReNameButtonClicked()
{
    const sWidgets::sListPanel* panel = PanelOfSender();
    if (panel == nullptr)
        return;
    cLibraryListWidgetPainter* row = SelectedRow(panel->mList);
    if (row == nullptr)
        return;
    const bool console = panel == &mWidgets->mSBC;
    QPointer<cKeyboardForm>& keyboard = console ? mSBCKeyboard : mUSBKeyboard;
    if (keyboard == nullptr) {
        keyboard = new cKeyboardForm(QString(), KeyboardButtons(), CHAR_SET_ALPHANUMERIC, kMaximumNameLength, this);
        keyboard->setObjectName(console ? QStringLiteral("Rename Orvex Library Keyboard")
                                        : QStringLiteral("Rename USB Library Keyboard"));
        cQRVScreenScaling::ScaleWidget(keyboard);
        cQRVScreenScaling::ScaleWidgetUIChildren(keyboard);
        connect(keyboard.data(), &cKeyboardForm::KeyboardResult, this, &cLibraryManagerForm::KeyboardResult);
    }
    keyboard->SetText(row->Key().mName);
    panel->mList->PublicRequestDisconnection();
    if (!keyboard->IsOpen())
        keyboard->Open(cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327), this, false);
}

void cLibraryManagerForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source == nullptr || (Source != mSBCKeyboard && Source != mUSBKeyboard))
        return;
    if (Result == POPUP_RESULT_NO_ACTION)
        ReNameLibraryCancelButtonPressed(Source);
    else if (Result == POPUP_RESULT_POSITIVE)
        ApplyRename(Source, Source->GetText());
}

void cLibraryManagerForm::ReNameLibraryApplyButtonPressed(QString NewName)
{
    cKeyboardForm* keyboard = qobject_cast<cKeyboardForm*>(sender());
    if (keyboard == nullptr || (keyboard != mSBCKeyboard && keyboard != mUSBKeyboard))
        keyboard = mSBCKeyboard != nullptr && mSBCKeyboard->IsOpen()   ? mSBCKeyboard.data()
                   : mUSBKeyboard != nullptr && mUSBKeyboard->IsOpen() ? mUSBKeyboard.data()
                                                                       : nullptr;
    if (keyboard != nullptr)
        ApplyRename(keyboard, NewName);
}

void cLibraryManagerForm::ApplyRename(cKeyboardForm* keyboard, const QString& newName)
{
    // A blank name, or one of dots only or with a path separator, is refused before the client is
    // asked: it would name no file or one outside the library folder. The keyboard stays open.
    if (IsBlankName(newName)) {
        ShowPopup(mEmptyNamePopup);
        return;
    }
    if (!sShowKey::IsFileSafeName(newName)) {
        DebugErrTrace(TRACE_HERE, "Library name refused: \"%s\"", qPrintable(newName));
        ShowPopup(mInvalidNamePopup);
        return;
    }
    if (keyboard->IsOpen())
        keyboard->Close();
    cLibraryListWidgetPainter* row = SelectedRow(keyboard == mSBCKeyboard ? mWidgets->mSBC.mList : mWidgets->mUSB.mList);
    if (row == nullptr || mClient == nullptr)
        return;
    const cLibraryManagerClient::eLibraryCopyResult result = mClient->ReNameLibrary(row->Key(), newName);
    if (result == cLibraryManagerClient::LMC_COPY_NOT_UNIQUE)
        ShowPopup(mErrorPopup);
    else if (result != cLibraryManagerClient::LMC_COPY_OK && result != cLibraryManagerClient::LMC_COPY_NOT_FOUND)
        DebugErrTrace(TRACE_HERE, "Unknown library rename result: %d", int(result));
}

void cLibraryManagerForm::ReNameLibraryCancelButtonPressed(cKeyboardForm* KeyboardForm)
{
    if (KeyboardForm != nullptr && KeyboardForm->IsOpen())
        KeyboardForm->Close();
}

void cLibraryManagerForm::CopyButtonClicked()
{
    const QObject* source = sender();
    const bool toConsole = source == mWidgets->mCopyToSBCButton;
    if (!toConsole && source != mWidgets->mCopyToUSBButton)
        return;
    cLibraryListWidgetPainter* row = SelectedRow(toConsole ? mWidgets->mUSB.mList : mWidgets->mSBC.mList);
    if (row == nullptr || mClient == nullptr)
        return;
    const sLibraryKey key = row->Key();
    const eLibraryLocation destination = toConsole ? LIBRARY_LOCATION_USER : LIBRARY_LOCATION_USB;
    ShowPopup(mCopyingPopup);
    const cLibraryManagerClient::eLibraryCopyResult result = mClient->CopyLibrary(key, destination);
    mCopyingPopup->Close();
    switch (result) {
    case cLibraryManagerClient::LMC_COPY_OK: {
        const sLibraryKey copy(key.mName, destination, key.mType);
        (toConsole ? mSBCSelectedKey : mUSBSelectedKey) = copy;
        (toConsole ? mUSBSelectedKey : mSBCSelectedKey) = key;
        RefreshLibraryLists();
        return;
    }
    case cLibraryManagerClient::LMC_COPY_NOT_UNIQUE:
        mSBCSelectedKey = mUSBSelectedKey = sLibraryKey();
        ShowPopup(mErrorPopup);
        return;
    case cLibraryManagerClient::LMC_COPY_NOT_FOUND:
        mSBCSelectedKey = mUSBSelectedKey = sLibraryKey();
        return;
    default:
        mSBCSelectedKey = mUSBSelectedKey = sLibraryKey();
        DebugErrTrace(TRACE_HERE, "Unknown library copy result: %d", int(result));
        return;
    }
}

void cLibraryManagerForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    const bool console = source != nullptr && source == mDeleteSBCPopup;
    if (!console && (source == nullptr || source != mDeleteUSBPopup)) {
        cFormBase::ActionPopupResult(source, result);
        return;
    }
    if (result != POPUP_RESULT_POSITIVE)
        return;
    cLibraryListWidgetPainter* row = SelectedRow(console ? mWidgets->mSBC.mList : mWidgets->mUSB.mList);
    if (row == nullptr || mClient == nullptr)
        return;
    (console ? mSBCSelectedKey : mUSBSelectedKey) = sLibraryKey();
    mClient->DeleteLibrary(row->Key());
}

cKeyboardForm* cLibraryManagerForm::GetSBCKeyboard() const
{
    return mSBCKeyboard;
}

cKeyboardForm* cLibraryManagerForm::GetUSBKeyboard() const
{
    return mUSBKeyboard;
}

cListboxControlDriverWrapper* cLibraryManagerForm::GetSBCListDriver() const
{
    return mSBCListDriver;
}

cListboxControlDriverWrapper* cLibraryManagerForm::GetUSBListDriver() const
{
    return mUSBListDriver;
}

cPermissionBlockingWidget* cLibraryManagerForm::GetPermissionBlocker() const
{
    return mPermissionBlocker;
}

void cLibraryManagerForm::SetUSBHotPlugFileManager(cUSBHotPlugFileManager* manager)
{
    if (mUSBManager != nullptr)
        disconnect(mUSBManager.data(), &cUSBHotPlugFileManager::USBHotplugChanged, this, &cLibraryManagerForm::USBHotplugChanged);
    mUSBManager = manager;
    if (manager != nullptr)
        connect(manager, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cLibraryManagerForm::USBHotplugChanged);
    USBHotplugChanged(manager != nullptr && manager->IsUSBPresent());
}

#include "moc_LibraryManagerForm.cpp"
