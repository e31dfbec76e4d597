#include "TouchScreen/Forms/Processing/FXLibraryForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ListRowPainters/LibraryListWidgetPainter.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/LibraryListing.h"
#include "TouchScreen/Forms/LibraryRules.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPainter>
#include <QPolygon>
#include <QVBoxLayout>

void cFXClassTypeListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    painter.drawText(rect, Qt::AlignCenter, mName);
}

namespace {

QString LibraryButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

QRect DesignRect(int x, int y, int width, int height)
{
    return cQRVScreenScaling::GetScaledGeometry(x, y, width, height);
}

cLibraryListWidgetPainter* SelectedItemOf(const cQRVListboxWidget* list)
{
    return qobject_cast<cLibraryListWidgetPainter*>(list != nullptr ? list->GetSelectedItem() : nullptr);
}

// A list driver's name: the screen's prefix and the owner's name.
QByteArray ListDriverName(eTouchScreenType screen, const QString& name)
{
    return QByteArray(cControlData::ApplyPrefix(screen, name.toLatin1().constData()).mName);
}

} // namespace

cFXLibraryForm::cFXLibraryForm(const char* ownerName, int width, int height, const cControlData& controlData,
                               QWidget* parent)
    : cFormBase(controlData, parent)
{
    const QString owner = QString::fromLatin1(ownerName != nullptr ? ownerName : "");
    setObjectName(QStringLiteral("FXLibraryForm - ") + owner);
    mHelpTag = QStringLiteral("FXLibrary");
    resize(width, height);
    Init(owner, width);
    CreateMessagePopups();
    ConnectSignals();
    new cPermissionBlockingWidget(mMainPanel, this, LibraryRules::kLibrariesPermission, true);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        if (cUIUserProfileManager* users = holder->GetUserProfileManager())
            connect(users, &cUIUserProfileManager::CurrentUserChanged, this, &cFXLibraryForm::UserChanged);
    ResetEnabledStatus();
}

cFXLibraryForm::~cFXLibraryForm()
{
    // On a layer the popup and the keyboard belong to the holder: take them back, so that they go
    // with this form and its lists never show rows deleted below.
    if (mKeyboard != nullptr && mKeyboard->IsOpen())
        mKeyboard->Close();
    if (mPopupOpen)
        RemoveFromLocalLayer(mPopupPanel);
    mClassList->RemoveAllItems();
    qDeleteAll(mClassItems);
    for (int n = 0; n < kNumberOfClasses; ++n) {
        mFactoryLists[size_t(n)]->RemoveAllItems();
        qDeleteAll(mFactoryItems[size_t(n)]);
    }
    mUserUSBList->RemoveAllItems();
    qDeleteAll(mUserUSBItems);
}

cQRVListboxWidget* cFXLibraryForm::MakeList(const char* objectName, int x)
{
    auto* list = new cQRVListboxWidget(GetControlFlags(), mPopupPanel);
    list->setObjectName(QString::fromLatin1(objectName));
    list->setGeometry(DesignRect(x, 4, 200, 432));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*list);
    return list;
}

void cFXLibraryForm::Init(const QString& ownerName, int width)
{
    const int x = (width - 110) / 2;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mLibraryPanel"));
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    layout->addWidget(mMainPanel);
    const auto button = [x](QWidget* parent, const char* objectName, int y, const char* style, const QString& off,
                            const QString& on) {
        auto* widget = new cSwitchWidget(parent);
        widget->setObjectName(QString::fromLatin1(objectName));
        widget->setGeometry(DesignRect(x, y, 110, 30));
        SetSwitchStyleAndFonts(widget, QString::fromLatin1(style));
        widget->SetLabelText(off, on);
        return widget;
    };
    mLibraryButton = button(mMainPanel, "mLibrarySwitch", 30, "LATCHING_GREY_GREEN", LibraryButtonLabel("Library"),
                            LibraryButtonLabel("Exit Library"));
    mStoreNewButton = button(mMainPanel, "mStoreNewButton", 100, "MOMENTARY_YELLOW", LibraryButtonLabel("Store New"),
                             LibraryButtonLabel("Store New"));

    mPopupPanel = new cPolygonPanel(this);
    mPopupPanel->setObjectName(QStringLiteral("mPopupPanel"));
    mPopupPanel->hide();
    mFactoryButton = button(mPopupPanel, "mFactoryButton", 20, "MOMENTARY_DEFAULT", LibraryButtonLabel("Factory"),
                            LibraryButtonLabel("Factory"));
    mUserUSBButton = button(mPopupPanel, "mUserUSBButton", 70, "MOMENTARY_DEFAULT", tr("User/USB"), tr("User/USB"));
    // Between its two icons the label has less room than the others: the standard font cuts it.
    if (const cFontManager* fonts = cFontManager::Instance())
        mUserUSBButton->SetFonts(fonts->mWhite10, fonts->mWhite10);
    mRecallButton = button(mPopupPanel, "mRecallButton", 167, "MOMENTARY_GREEN", LibraryButtonLabel("Recall"),
                           LibraryButtonLabel("Recall"));
    mOverwriteButton = button(mPopupPanel, "mOverwriteButton", 227, "MOMENTARY_YELLOW", LibraryButtonLabel("Overwrite"),
                              LibraryButtonLabel("Overwrite"));
    const auto icon = [](cSwitchWidget* owner, const char* image, QRect geometry, const char* side = "") {
        auto* widget = new cImageWidget(owner);
        widget->setObjectName(QStringLiteral("m%1%2Icon").arg(QString::fromLatin1(image), QString::fromLatin1(side)));
        const QRect scaled = DesignRect(geometry.x(), geometry.y(), geometry.width(), geometry.height());
        widget->setGeometry(scaled);
        if (cGraphicsFactory* factory = cGraphicsFactory::Instance())
            widget->SetPixmap(factory->GetIcon(scaled.size(), QString::fromLatin1(image)));
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    };
    icon(mFactoryButton, "FACTORY", QRect(6, 7, 16, 16));
    icon(mFactoryButton, "FACTORY", QRect(88, 7, 16, 16), "Right");
    icon(mUserUSBButton, "USER", QRect(5, 8, 14, 14));
    icon(mUserUSBButton, "USB", QRect(92, 8, 14, 14));
    mClassList = MakeList("mClassList", 137);
    for (int n = 0; n < kNumberOfClasses; ++n) {
        mFactoryLists[size_t(n)] = MakeList(QStringLiteral("mFactoryList%1").arg(n + 1).toLatin1().constData(), 341);
        mFactoryLists[size_t(n)]->hide();
    }
    mUserUSBList = MakeList("mUserUSBList", 137);
    mUserUSBList->hide();

    // 1. The classes.
    mFactoryMode = true;
    for (int n = 0; n < kNumberOfClasses; ++n) {
        auto* item = new cFXClassTypeListWidgetPainter(gFXClassTypeList[n]);
        mClassItems.append(item);
        mClassList->AddItemLater(item);
    }
    mClassList->UpdateList();
    // 2. The factory programs, sorted into their classes.
    if (cLibraryManagerClient* client = LibraryListing::Client()) {
        QList<sLibraryKey> keys;
        client->GetLibraries(keys, LIBRARY_LOCATION_FACTORY, mLibraryType);
        for (const sLibraryKey& key : keys) {
            const UBYTE index = cFXUnit::GetFXClassTypeIndex(key, client->GetCopyOfLibraryDataList(key));
            // An index past the classes would write beyond the lists: such a program goes with
            // the empty rack.
            mFactoryKeys[size_t(index < kNumberOfClasses ? index : FX_EMPTY_RACK_CLASS_INDEX)].append(key);
        }
    }
    // 3. One list per class.
    for (int n = 0; n < kNumberOfClasses; ++n) {
        LibraryListing::ReplaceItems(mFactoryLists[size_t(n)], mFactoryItems[size_t(n)],
                                     LibraryListing::MakeSortedItems(mFactoryKeys[size_t(n)]));
        mFactoryLists[size_t(n)]->SetSelectedIndex(0);
    }
    // 4. Class 0 shown.
    mFactoryLists[0]->show();
    mClassList->SetSelectedIndex(0);
    RefreshLibraryLists();
    // 5. The drivers of the external controller.
    const QString alias = sLibraryKey::GetTypeAlias(mLibraryType, false);
    const eTouchScreenType screen = GetTouchScreenType();
    mClassListDriver = new cListboxControlDriverWrapper(
        mClassList, ListDriverName(screen, QStringLiteral("%1 Library List Box FactoryType %2").arg(alias, ownerName)).constData(),
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    for (int n = 0; n < kNumberOfClasses; ++n)
        mFactoryListDrivers[size_t(n)] = new cListboxControlDriverWrapper(
            mFactoryLists[size_t(n)],
            ListDriverName(screen, QStringLiteral("%1 Library List Box Factory Type %2 %3").arg(alias).arg(n + 1).arg(ownerName))
                .constData(),
            GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    mUserUSBListDriver = new cListboxControlDriverWrapper(
        mUserUSBList, ListDriverName(screen, QStringLiteral("%1 Library List Box UserAndUSB %2").arg(alias, ownerName)).constData(),
        GetExternalControllerManager(), cListboxControlDriverWrapper::DELTA_BACKED);
    SetPopupPolygon();
}

void cFXLibraryForm::CreateMessagePopups()
{
    using LibraryListing::PopupText;
    const QString alias = sLibraryKey::GetTypeAlias(mLibraryType, false);
    const char* typeComment = "Library popups - %1:Library type";
    const QString select = PopupText("Select a library");
    mRecallError = LibraryListing::MakeError(this, PopupText("Recall %1 Error", typeComment).arg(alias), select, this);
    mOverwriteError =
        LibraryListing::MakeError(this, PopupText("Overwrite %1 Error", typeComment).arg(alias), select, this);
    mEmptyName = LibraryListing::MakeError(this, QCoreApplication::translate("Common Popup Messages", "Empty Name"),
                                           QCoreApplication::translate("Common Popup Messages", "Please enter a name"),
                                           this);
    mMemoryError = LibraryListing::MakeError(this, PopupText("Memory Error"), PopupText("Out of library memory"), this);
}

void cFXLibraryForm::CreateConfirmOverwriteMessage(const sLibraryKey& key)
{
    delete mConfirmOverwrite.data();
    mConfirmOverwrite = LibraryListing::MakeOverwriteConfirmation(this, key.mName, this);
}

void cFXLibraryForm::ConnectSignals()
{
    connect(mLibraryButton, &cSwitchWidget::StateChangedSignal, this, &cFXLibraryForm::LibraryButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cFXLibraryForm::StoreNewButtonClicked);
    connect(mRecallButton, &cSwitchWidget::Released, this, &cFXLibraryForm::RecallButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cFXLibraryForm::OverwriteButtonClicked);
    connect(mFactoryButton, &cSwitchWidget::Pressed, this, &cFXLibraryForm::FactoryButtonClicked);
    connect(mUserUSBButton, &cSwitchWidget::Pressed, this, &cFXLibraryForm::UserUSBButtonClicked);
    // The client changes its cache on the syscall thread as well.
    if (cLibraryManagerClient* client = LibraryListing::Client())
        connect(client, &cLibraryManagerClient::LibraryChangedSignal, this, &cFXLibraryForm::LibrariesChanged,
                Qt::QueuedConnection);
    connect(mClassList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryTypeChanged);
    for (cQRVListboxWidget* list : mFactoryLists)
        connect(list, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    if (cLibraryFormIntermediate* key = LibraryListing::LibrarySwitch(GetTouchScreenType())) {
        connect(key, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                &cFXLibraryForm::LibrarySwitchStatusChanged);
        connect(this, &cFXLibraryForm::PopupClosedHasChanged, key, &cLibraryFormIntermediate::SetLibrarySwitchOff);
        connect(this, &cFXLibraryForm::LibrarySwitchDisabled, key, &cLibraryFormIntermediate::SetLibrarySwitchDisabled);
    }
}

void cFXLibraryForm::SetFXUnit(UBYTE unit)
{
    if (unit >= cFXRack::kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX library form %s given unit %u of %d", qPrintable(objectName()), unit,
                      cFXRack::kNumberOfFXUnits);
        return;
    }
    mFXUnit = unit;
    mFXManagerPath = QString::fromStdString(RackObjectPath(QString::asprintf("FX Manager %02d", unit + 1).toLatin1().constData()));
    ResetEnabledStatus();
}

void cFXLibraryForm::SetPopupState(bool open)
{
    if ((mLibraryButton->GetStateProperty() != 0) != open)
        mLibraryButton->SetState(open ? 1 : 0);
    LibraryButtonClicked(open ? 1 : 0);
}

void cFXLibraryForm::DisableLibrarySwitchAction(bool disabled)
{
    mSwitchActionDisabled = disabled;
    Q_EMIT LibrarySwitchDisabled(GetTouchScreenType(), disabled, mPopupOpen);
}

void cFXLibraryForm::SetFactoryMode(bool factory)
{
    if (factory)
        FactoryButtonClicked();
    else
        UserUSBButtonClicked();
}

cQRVListboxWidget* cFXLibraryForm::GetFactoryList(int classIndex) const
{
    return classIndex >= 0 && classIndex < kNumberOfClasses ? mFactoryLists[size_t(classIndex)] : nullptr;
}

cQRVListboxWidget* cFXLibraryForm::SelectedFactoryList() const
{
    return GetFactoryList(mClassList->GetSelectedIndex());
}

cQRVListboxWidget* cFXLibraryForm::ShownList() const
{
    return mFactoryMode ? SelectedFactoryList() : mUserUSBList;
}

void cFXLibraryForm::ResetEnabledStatus()
{
    if (mFXManagerPath.isEmpty()) {
        mStoreNewButton->setEnabled(false);
        mRecallButton->setEnabled(false);
        mOverwriteButton->setEnabled(false);
        return;
    }
    const cLibraryListWidgetPainter* item = SelectedItemOf(ShownList());
    mRecallButton->setEnabled(item != nullptr);
    mOverwriteButton->setEnabled(item != nullptr && item->Key().mLocation != LIBRARY_LOCATION_FACTORY);
    mStoreNewButton->setEnabled(true);
}

void cFXLibraryForm::RefreshLibraryLists()
{
    disconnect(mUserUSBList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    const sLibraryKey selected = LibraryListing::SelectedKey(mUserUSBList);
    mUserUSBKeys.clear();
    if (cLibraryManagerClient* client = LibraryListing::Client()) {
        client->GetLibraries(mUserUSBKeys, LIBRARY_LOCATION_USB, mLibraryType);
        client->GetLibraries(mUserUSBKeys, LIBRARY_LOCATION_USER, mLibraryType);
    }
    LibraryListing::ReplaceItems(mUserUSBList, mUserUSBItems, LibraryListing::MakeSortedItems(mUserUSBKeys));
    LibraryListing::SelectByNameAndLocation(mUserUSBList, mUserUSBItems, selected);
    connect(mUserUSBList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    ResetEnabledStatus();
}

void cFXLibraryForm::SetPopupPolygon()
{
    const int designWidth = mFactoryMode ? 546 : 342;
    mPopupRect = DesignRect(10, 150, designWidth, 440);
    const int w = mPopupRect.width();
    const int h = mPopupRect.height();
    // The main panel fills the form; before the form is first laid out only the form has its size.
    const int pw = width();
    const int ph = height();
    const int gap = DesignRect(0, 0, 2, 2).width();
    // Above and to the right of the main panel, which stays uncovered in the notch.
    mPopupPanel->SetPolygon(QPolygon({QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(pw + gap, h),
                                      QPoint(pw + gap, h - ph - gap), QPoint(0, h - ph - gap), QPoint(0, 0)}));
    // The polygon's bounds take in its far edges; the popup is the rectangle's size.
    mPopupPanel->setFixedSize(mPopupRect.size());
    Q_EMIT LibraryPopupAreaResized();
}

void cFXLibraryForm::LibraryButtonClicked(UBYTE NewState)
{
    SetPopupPolygon();
    const bool open = NewState != 0;
    if (open == mPopupOpen)
        return;
    if (open) {
        if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
            controller->DisconnectCurrentWidget();
        AddToLocalLayer(mPopupPanel, mPopupRect, UI_LAYER_3, false);
    } else {
        if (mFactoryMode) {
            mClassList->PublicRequestDisconnection();
            if (cQRVListboxWidget* list = SelectedFactoryList())
                list->PublicRequestDisconnection();
        } else {
            mUserUSBList->PublicRequestDisconnection();
        }
        RemoveFromLocalLayer(mPopupPanel);
    }
    mPopupOpen = open;
    Q_EMIT PopupClosedHasChanged(!open);
}

void cFXLibraryForm::FactoryButtonClicked()
{
    if (mFactoryMode)
        return;
    mFactoryMode = true;
    mUserUSBList->PublicRequestDisconnection();
    mUserUSBList->hide();
    SetPopupPolygon();
    mClassList->show();
    if (cQRVListboxWidget* list = SelectedFactoryList())
        list->show();
    ResetEnabledStatus();
}

void cFXLibraryForm::UserUSBButtonClicked()
{
    if (!mFactoryMode)
        return;
    mFactoryMode = false;
    mClassList->PublicRequestDisconnection();
    mClassList->hide();
    if (cQRVListboxWidget* list = SelectedFactoryList()) {
        list->PublicRequestDisconnection();
        list->hide();
    }
    SetPopupPolygon();
    mUserUSBList->show();
    ResetEnabledStatus();
}

void cFXLibraryForm::SelectedLibraryTypeChanged()
{
    if (!mFactoryMode)
        return;
    for (cQRVListboxWidget* list : mFactoryLists)
        list->hide();
    if (cQRVListboxWidget* list = SelectedFactoryList())
        list->show();
    ResetEnabledStatus();
}

void cFXLibraryForm::SelectedLibraryChanged()
{
    ResetEnabledStatus();
}

void cFXLibraryForm::LibrariesChanged()
{
    RefreshLibraryLists();
}

void cFXLibraryForm::ShowPopup(cPopupMessage* popup)
{
    mDisplayedPopup = popup;
    popup->Display(UI_LAYER_13);
}

cPopupMessage* cFXLibraryForm::DisplayedPopup() const
{
    return mDisplayedPopup != nullptr && mDisplayedPopup->IsDisplaying() ? mDisplayedPopup.data() : nullptr;
}

void cFXLibraryForm::RecallButtonClicked()
{
    PerformRecall();
}

void cFXLibraryForm::PerformRecall()
{
    if (mFXManagerPath.isEmpty() || !mRecallButton->isEnabled())
        return;
    const cLibraryListWidgetPainter* item = SelectedItemOf(ShownList());
    if (item == nullptr) {
        ShowPopup(mRecallError);
        return;
    }
    if (cLibraryManagerClient* client = LibraryListing::Client())
        client->RecallObjectFromLibrary(item->Key(), LIBRARY_OBJECT_FX_UNIT, mFXManagerPath);
    SetPopupState(false);
}

void cFXLibraryForm::StoreNewButtonClicked()
{
    if (mKeyboard == nullptr) {
        mKeyboard = LibraryListing::MakeNameKeyboard(this);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cFXLibraryForm::KeyboardResult);
    } else {
        mKeyboard->SetText(QString());
    }
    if (!mKeyboard->IsOpen())
        mKeyboard->Open(DesignRect(28, 155, 734, 327), this, false);
}

void cFXLibraryForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    if (Result == POPUP_RESULT_NO_ACTION) {
        if (mKeyboard->IsOpen())
            mKeyboard->Close();
    } else if (Result == POPUP_RESULT_POSITIVE) {
        if (mKeyboard->IsOpen())
            mKeyboard->Close();
        PerformAdd(mKeyboard->GetText());
    }
}

void cFXLibraryForm::PerformAdd(const QString& name)
{
    if (mFXManagerPath.isEmpty() || !mStoreNewButton->isEnabled())
        return;
    if (name.isEmpty()) {
        ShowPopup(mEmptyName);
        return;
    }
    cLibraryManagerClient* client = LibraryListing::Client();
    if (client == nullptr)
        return;
    if (!client->GetLocalLibraryMemoryFree()) {
        ShowPopup(mMemoryError);
        return;
    }
    UserUSBButtonClicked();
    QList<sLibraryKey> users;
    client->GetLibraries(users, LIBRARY_LOCATION_USER, mLibraryType);
    for (const sLibraryKey& key : users)
        if (key.mName == name) {
            LibraryListing::SelectByNameAndLocation(mUserUSBList, mUserUSBItems, key);
            CreateConfirmOverwriteMessage(key);
            mUserUSBList->PublicRequestDisconnection();
            ShowPopup(mConfirmOverwrite);
            return;
        }
    ActionAdd(name);
}

void cFXLibraryForm::ActionAdd(const QString& name)
{
    const sLibraryKey key(name, LIBRARY_LOCATION_USER, mLibraryType);
    SendProgramName(name);
    if (cLibraryManagerClient* client = LibraryListing::Client())
        client->CreateLibrary(key, {mFXManagerPath});
    RefreshLibraryLists();
    LibraryListing::SelectByNameAndLocation(mUserUSBList, mUserUSBItems, key);
}

void cFXLibraryForm::SendProgramName(const QString& name) const
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    if (cFXUnit* unit = rack != nullptr ? rack->GetFXUnit(mFXUnit) : nullptr)
        unit->SendProgramName(name);
}

void cFXLibraryForm::OverwriteButtonClicked()
{
    if (mFactoryMode)
        return;
    const cLibraryListWidgetPainter* item = SelectedItemOf(mUserUSBList);
    if (item == nullptr) {
        ShowPopup(mOverwriteError);
        return;
    }
    CreateConfirmOverwriteMessage(item->Key());
    mUserUSBList->PublicRequestDisconnection();
    ShowPopup(mConfirmOverwrite);
}

void cFXLibraryForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != nullptr && source == mConfirmOverwrite && result == POPUP_RESULT_POSITIVE)
        PerformOverwrite();
}

void cFXLibraryForm::PerformOverwrite()
{
    if (mFXManagerPath.isEmpty() || !mRecallButton->isEnabled())
        return;
    const cLibraryListWidgetPainter* item = SelectedItemOf(mUserUSBList);
    if (item == nullptr) {
        ShowPopup(mOverwriteError);
        return;
    }
    if (item->Key().mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    SendProgramName(item->Key().mName);
    if (cLibraryManagerClient* client = LibraryListing::Client())
        client->UpdateLibrary(item->Key(), {mFXManagerPath});
}

void cFXLibraryForm::UserChanged()
{
    SetPopupState(false);
}

void cFXLibraryForm::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    if (mSwitchActionDisabled || !IsShowing())
        return;
    SetPopupState(LibrarySwitchPressed);
}

void cFXLibraryForm::AboutToShowForm()
{
    mSwitchActionDisabled = false;
    Q_EMIT LibrarySwitchDisabled(GetTouchScreenType(), false, mPopupOpen);
    cFormBase::AboutToShowForm();
}

void cFXLibraryForm::AboutToHideForm()
{
    mSwitchActionDisabled = true;
    Q_EMIT LibrarySwitchDisabled(GetTouchScreenType(), true, mPopupOpen);
    cFormBase::AboutToHideForm();
}

#include "moc_FXLibraryForm.cpp"
