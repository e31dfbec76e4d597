#include "TouchScreen/Forms/Processing/FXLibraryForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/SceneClients/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QRVQtGUIComponents/ListRowPainters/LibraryListWidgetPainter.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <QCoreApplication>

#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QVBoxLayout>

#include <algorithm>

void cFXClassTypeListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    painter.drawText(rect, Qt::AlignCenter, mName);
}

cFXLibraryPopup::cFXLibraryPopup(const cControlData& controlData, cFXLibraryForm* owner, const QString& name)
    : cLibraryPopupBase(controlData, owner, LIBRARY_TYPE_FX)
    , mForm(owner)
{
    const QString alias = sLibraryKey::GetTypeAlias(LIBRARY_TYPE_FX, false);
    sLayout layout;
    layout.mObjectName = QStringLiteral("FXLibraryPopup - ") + name;
    layout.mHelpTag = QStringLiteral("FXLibrary");
    layout.mOverwriteErrorTitle = "Overwrite %1 Error";
    layout.mPanelTitle = tr("FX Libraries");
    const QByteArray driver = QStringLiteral("%1 Library List Box UserAndUSB %2").arg(alias, name).toLatin1();
    layout.mListDriverName = QByteArray(cControlData::ApplyPrefix(controlData.GetTouchScreenType(), driver.constData()).mName);
    Build(layout);
    BuildPopupPanel(name);
    FillFactoryLists();
    hide();
}

cFXLibraryPopup::~cFXLibraryPopup()
{
    // The lists only show the rows; they are this popup's.
    if (mClassList != nullptr)
        mClassList->RemoveAllItems();
    qDeleteAll(mClassItems);
    for (int n = 0; n < kNumberOfClasses; ++n) {
        if (mFactoryLists[size_t(n)] != nullptr)
            mFactoryLists[size_t(n)]->RemoveAllItems();
        qDeleteAll(mFactoryItems[size_t(n)]);
    }
}

cQRVListboxWidget* cFXLibraryPopup::MakeList(const QString& objectName)
{
    auto* list = new cQRVListboxWidget(GetControlFlags(), mPopupPanel);
    list->setObjectName(objectName);
    list->setGeometry(cQRVScreenScaling::GetScaledGeometry(137, 4, 200, 432));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*list);
    return list;
}

// The base's frame gives way to a panel cut around the corner: its mode buttons and Recall and
// Overwrite in a column over the corner, the lists to their right. Store New is the corner's.
void cFXLibraryPopup::BuildPopupPanel(const QString& name)
{
    const QString alias = sLibraryKey::GetTypeAlias(LIBRARY_TYPE_FX, false);
    const eTouchScreenType screen = GetTouchScreenType();
    const int x = mForm != nullptr ? (mForm->width() - 110) / 2 : 10;
    mPopupPanel = new cPolygonPanel(this);
    mPopupPanel->setObjectName(QStringLiteral("mPopupPanel"));
    const auto place = [this, x](QWidget* widget, int y) {
        widget->setParent(mPopupPanel);
        widget->setMinimumHeight(0);
        widget->setGeometry(cQRVScreenScaling::GetScaledGeometry(x, y, 110, 30));
        widget->show();
    };
    mFactoryButton = CreateButton("mFactoryButton", QStringLiteral("MOMENTARY_DEFAULT"),
                                  QCoreApplication::translate("cUICommonTr", "Factory", "Button label"), mPopupPanel);
    mUserUSBButton = CreateButton("mUserUSBButton", QStringLiteral("MOMENTARY_DEFAULT"), tr("User/USB"), mPopupPanel);
    place(mFactoryButton, 20);
    place(mUserUSBButton, 70);
    // Between its two icons the label has less room than the others.
    if (const cFontManager* fonts = cFontManager::Instance())
        mUserUSBButton->SetFonts(fonts->mWhite10, fonts->mWhite10);
    place(mRecallButton, 167);
    place(mOverwriteButton, 227);
    const auto icon = [](cSwitchWidget* button, const char* image, QRect geometry, const char* side = "") {
        auto* widget = new cImageWidget(button);
        widget->setObjectName(QStringLiteral("m%1%2Icon").arg(QString::fromLatin1(image), QString::fromLatin1(side)));
        const QRect scaled = cQRVScreenScaling::GetScaledGeometry(geometry.x(), geometry.y(), geometry.width(),
                                                                  geometry.height());
        widget->setGeometry(scaled);
        if (cGraphicsFactory* factory = cGraphicsFactory::Instance())
            widget->SetPixmap(factory->GetIcon(scaled.size(), QString::fromLatin1(image)));
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    };
    icon(mFactoryButton, "FACTORY", QRect(6, 7, 16, 16));
    // The factory mark stands on both sides of the label, as the user and USB marks do.
    icon(mFactoryButton, "FACTORY", QRect(88, 7, 16, 16), "Right");
    icon(mUserUSBButton, "USER", QRect(5, 8, 14, 14));
    icon(mUserUSBButton, "USB", QRect(92, 8, 14, 14));

    mClassList = MakeList(QStringLiteral("mClassList"));
    const QByteArray classDriver = QStringLiteral("%1 Library List Box FactoryType %2").arg(alias, name).toLatin1();
    mClassListDriver = new cListboxControlDriverWrapper(mClassList, ApplyPrefix(screen, classDriver.constData()).mName,
                                                        GetExternalControllerManager(),
                                                        cListboxControlDriverWrapper::SWITCH_BACKED);
    for (int n = 0; n < kNumberOfClasses; ++n) {
        cQRVListboxWidget* list = MakeList(QStringLiteral("mFactoryList%1").arg(n + 1));
        list->setGeometry(cQRVScreenScaling::GetScaledGeometry(341, 4, 200, 432));
        list->hide();
        mFactoryLists[size_t(n)] = list;
        const QByteArray driver = QStringLiteral("%1 Library List Box Factory Type %2 %3").arg(alias).arg(n + 1).arg(name).toLatin1();
        mFactoryListDrivers[size_t(n)] = new cListboxControlDriverWrapper(
            list, ApplyPrefix(screen, driver.constData()).mName, GetExternalControllerManager(),
            cListboxControlDriverWrapper::SWITCH_BACKED);
        connect(list, &cListboxWidget::SelectedItemChanged, this, &cLibraryPopupBase::ResetEnabledStatus);
    }
    // The user and USB list is the base's.
    cQRVListboxWidget* userList = GetList();
    userList->setParent(mPopupPanel);
    userList->setGeometry(cQRVScreenScaling::GetScaledGeometry(137, 4, 200, 432));
    userList->hide();
    GetPanel()->hide();

    connect(mFactoryButton, &cSwitchWidget::Pressed, this, &cFXLibraryPopup::FactoryButtonClicked);
    connect(mUserUSBButton, &cSwitchWidget::Pressed, this, &cFXLibraryPopup::UserUSBButtonClicked);
    connect(mClassList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryPopup::SelectedLibraryTypeChanged);

    // The sliding panel takes the widest shape; the narrower one is cut from it.
    mPopupPanel->resize(cQRVScreenScaling::GetScaledGeometry(0, 0, 546, 440).size());
    SetMenuContainer(mPopupPanel);
    SetPopupPolygon();
}

void cFXLibraryPopup::FillFactoryLists()
{
    for (int n = 0; n < kNumberOfClasses; ++n) {
        auto* item = new cFXClassTypeListWidgetPainter(gFXClassTypeList[n]);
        mClassItems.append(item);
        mClassList->AddItemLater(item);
    }
    mClassList->UpdateList();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cLibraryManagerClient* client = holder != nullptr ? holder->GetLibraryManagerClient() : nullptr) {
        QList<sLibraryKey> keys;
        client->GetLibraries(keys, LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_FX);
        for (const sLibraryKey& key : keys) {
            const UBYTE index = cFXUnit::GetFXClassTypeIndex(key, client->GetCopyOfLibraryDataList(key));
            mFactoryItems[size_t(index < kNumberOfClasses ? index : FX_EMPTY_RACK_CLASS_INDEX)].append(
                new cLibraryListWidgetPainter(key, false));
        }
    }
    for (int n = 0; n < kNumberOfClasses; ++n) {
        QList<cLibraryListWidgetPainter*>& items = mFactoryItems[size_t(n)];
        std::stable_sort(items.begin(), items.end(), &cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
        cQRVListboxWidget* list = mFactoryLists[size_t(n)];
        for (cLibraryListWidgetPainter* item : items)
            list->AddItemLater(item);
        list->UpdateList();
        list->SetSelectedIndex(0);
    }
    mClassList->SetSelectedIndex(0);
    SelectedLibraryTypeChanged();
}

cQRVListboxWidget* cFXLibraryPopup::GetFactoryList(int classIndex) const
{
    return classIndex >= 0 && classIndex < kNumberOfClasses ? mFactoryLists[size_t(classIndex)] : nullptr;
}

cQRVListboxWidget* cFXLibraryPopup::ShownFactoryList() const
{
    return mClassList != nullptr ? GetFactoryList(mClassList->GetSelectedIndex()) : nullptr;
}

void cFXLibraryPopup::SetPopupPolygon()
{
    if (mPopupPanel == nullptr)
        return;
    const QSize size = cQRVScreenScaling::GetScaledGeometry(0, 0, DesignWidth(), 440).size();
    const int w = size.width();
    const int h = size.height();
    const int pw = mForm != nullptr ? mForm->width() : 0;
    const int ph = mForm != nullptr ? mForm->height() : 0;
    const int gap = cQRVScreenScaling::GetScaledGeometry(0, 0, 2, 2).width();
    // Above and to the right of the corner's panel, which stays uncovered in the notch.
    const QPolygon shape({QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(pw + gap, h), QPoint(pw + gap, h - ph - gap),
                          QPoint(0, h - ph - gap), QPoint(0, 0)});
    mPopupPanel->SetPolygon(shape);
    // On the layer the popup keeps its place; closed, it sits over its corner.
    if (IsClosed())
        setGeometry(0, ph - h, w, h);
    else
        resize(w, h);
    setMask(QRegion(shape));
    if (mForm != nullptr)
        Q_EMIT mForm->LibraryPopupAreaResized();
}

void cFXLibraryPopup::FactoryButtonClicked()
{
    if (mFactoryMode)
        return;
    mFactoryMode = true;
    GetList()->PublicRequestDisconnection();
    GetList()->hide();
    SetPopupPolygon();
    mClassList->show();
    SelectedLibraryTypeChanged();
    Q_EMIT ModeChanged(true);
}

void cFXLibraryPopup::UserUSBButtonClicked()
{
    if (!mFactoryMode)
        return;
    mFactoryMode = false;
    mClassList->PublicRequestDisconnection();
    mClassList->hide();
    for (cQRVListboxWidget* list : mFactoryLists) {
        list->PublicRequestDisconnection();
        list->hide();
    }
    SetPopupPolygon();
    GetList()->show();
    ResetEnabledStatus();
    Q_EMIT ModeChanged(false);
}

void cFXLibraryPopup::SelectedLibraryTypeChanged()
{
    if (mFactoryMode) {
        cQRVListboxWidget* shown = ShownFactoryList();
        for (cQRVListboxWidget* list : mFactoryLists)
            list->setVisible(list == shown);
        mClassList->show();
    }
    ResetEnabledStatus();
}

bool cFXLibraryPopup::ListsLocation(eLibraryLocation location) const
{
    return location != LIBRARY_LOCATION_FACTORY;
}

sLibraryKey cFXLibraryPopup::ActionKey() const
{
    if (!mFactoryMode)
        return SelectedKey();
    const cQRVListboxWidget* list = ShownFactoryList();
    const auto* item = qobject_cast<cLibraryListWidgetPainter*>(list != nullptr ? list->GetSelectedItem() : nullptr);
    return item != nullptr ? item->Key() : sLibraryKey();
}

void cFXLibraryPopup::StoringNew()
{
    UserUSBButtonClicked();
}

bool cFXLibraryPopup::CanUseLibraries() const
{
    return mForm != nullptr && !mForm->GetFXManagerPath().isEmpty();
}

bool cFXLibraryPopup::LibraryKeyMayAct() const
{
    return mForm != nullptr && mForm->IsShowing();
}

void cFXLibraryPopup::AddToLayer()
{
    SetPopupPolygon();
    const QPoint offset = mOwner != nullptr ? mOwner->GetFormHolderOffset() : QPoint();
    if (x() + offset.x() < 0)
        move(-offset.x(), y());
    cLibraryPopupBase::AddToLayer();
}

QList<QString> cFXLibraryPopup::GetLibraryObjectTargetNames(eLibraryObject object, bool) const
{
    QList<QString> names;
    if (object == LIBRARY_OBJECT_FX_UNIT && mForm != nullptr)
        names.append(mForm->GetFXManagerPath());
    else
        DebugErrTrace(TRACE_HERE, "FX library given library object %d", int(object));
    return names;
}

cFXLibraryForm::cFXLibraryForm(const QString& name, int width, int height, const cControlData& controlData,
                               QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("FXLibraryForm - ") + name);
    mHelpTag = QStringLiteral("FXLibrary");
    resize(width, height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mLibraryPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    layout->addWidget(mPanel);
    const int x = (width - 110) / 2;
    auto button = [&](const char* objectName, int y, const char* style) {
        auto* widget = new cSwitchWidget(mPanel);
        widget->setObjectName(QString::fromLatin1(objectName));
        widget->setGeometry(cQRVScreenScaling::GetScaledGeometry(x, y, 110, 30));
        SetSwitchStyleAndFonts(widget, QString::fromLatin1(style));
        return widget;
    };
    const auto label = [](const char* text) { return QCoreApplication::translate("cUICommonTr", text, "Button label"); };
    mLibrarySwitch = button("mLibrarySwitch", 30, "LATCHING_GREY_GREEN");
    mLibrarySwitch->SetLabelText(label("Library"), label("Exit Library"));
    mStoreNewButton = button("mStoreNewButton", 100, "MOMENTARY_YELLOW");
    mStoreNewButton->SetLabelText(label("Store New"), label("Store New"));
    connect(mLibrarySwitch, &cSwitchWidget::StateChangedSignal, this, &cFXLibraryForm::LibraryButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cFXLibraryForm::StoreNewButtonClicked);
    mPopup = new cFXLibraryPopup(controlData, this, name);
    // A recall, a user change or a press beside the popup closes it: the switch follows.
    connect(mPopup.data(), &cPopupMenuBase::IsClosedHasChanged, this, [this](bool closed) {
        if (closed && mPopupOpen)
            SetPopupState(false);
    });
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        if (cUIUserProfileManager* users = holder->GetUserProfileManager())
            connect(users, &cUIUserProfileManager::CurrentUserChanged, this, &cFXLibraryForm::UserChanged);
    ResetEnabledStatus();
}

cFXLibraryForm::~cFXLibraryForm() = default;

void cFXLibraryForm::SetFXUnit(UBYTE number)
{
    if (number >= cFXRack::kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX library form %s given unit %u of %d", qPrintable(objectName()), number,
                      cFXRack::kNumberOfFXUnits);
        return;
    }
    mFXUnit = number;
    mFXManagerPath = QString::fromStdString(RackObjectPath(QString::asprintf("FX Manager %02d", number + 1).toLatin1().constData()));
    ResetEnabledStatus();
}

void cFXLibraryForm::SetPopupState(bool open)
{
    if (mLibrarySwitch != nullptr && (mLibrarySwitch->GetStateProperty() != 0) != open)
        mLibrarySwitch->SetState(open ? 1 : 0);
    LibraryButtonClicked(open ? 1 : 0);
}

void cFXLibraryForm::LibraryButtonClicked(UBYTE NewState)
{
    const bool open = NewState != 0;
    if (open == mPopupOpen)
        return;
    mPopupOpen = open;
    if (mPopup != nullptr) {
        if (open)
            mPopup->Open();
        else if (!mPopup->IsClosed())
            mPopup->Close();
    }
    Q_EMIT LibraryPopupAreaResized();
    Q_EMIT PopupClosedHasChanged(!open);
}

bool cFXLibraryForm::IsFactoryMode() const
{
    return mPopup == nullptr || mPopup->IsFactoryMode();
}

void cFXLibraryForm::SetFactoryMode(bool factory)
{
    if (mPopup == nullptr || factory == mPopup->IsFactoryMode())
        return;
    if (factory)
        mPopup->FactoryButtonClicked();
    else
        mPopup->UserUSBButtonClicked();
}

QRect cFXLibraryForm::GetPopupRect() const
{
    return cQRVScreenScaling::GetScaledGeometry(10, 150, IsFactoryMode() ? 546 : 342, 440);
}

void cFXLibraryForm::DisableLibrarySwitchAction(bool disabled)
{
    mSwitchActionDisabled = disabled;
    Q_EMIT LibrarySwitchDisabled(GetTouchScreenType(), disabled, mPopupOpen);
}

void cFXLibraryForm::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    if (mSwitchActionDisabled || !IsShowing())
        return;
    SetPopupState(LibrarySwitchPressed);
}

void cFXLibraryForm::UserChanged()
{
    SetPopupState(false);
}

void cFXLibraryForm::StoreNewButtonClicked()
{
    if (mPopup != nullptr && !mFXManagerPath.isEmpty())
        mPopup->StoreNewButtonClicked();
}

void cFXLibraryForm::ResetEnabledStatus()
{
    // Nothing to store before the form knows its unit.
    if (mStoreNewButton != nullptr)
        mStoreNewButton->setEnabled(!mFXManagerPath.isEmpty());
    if (mPopup != nullptr)
        mPopup->ResetEnabledStatus();
}

void cFXLibraryForm::AboutToShowForm()
{
    DisableLibrarySwitchAction(false);
    cFormBase::AboutToShowForm();
}

void cFXLibraryForm::AboutToHideForm()
{
    SetPopupState(false);
    DisableLibrarySwitchAction(true);
    cFormBase::AboutToHideForm();
}

#include "moc_FXLibraryForm.cpp"
