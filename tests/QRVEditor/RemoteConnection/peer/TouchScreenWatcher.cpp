#include "tests/QRVEditor/RemoteConnection/peer/TouchScreenWatcher.h"

#include "KVNet/QT/MultiUnitFinder.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Home/Status.h"
#include "TouchScreen/Forms/Home/SystemNode.h"
#include "TouchScreen/Forms/Home/UnitSystemNodes.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "TouchScreen/Forms/Setup/KorvoSetupForm.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetKorvoForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "tests/KVNet/peer/TestPeerOutput.h"

#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kLookIntervalMs = 100;
constexpr int kPictureDelayMs = 800;
constexpr int kOpenTries = 50;

cUserProfilesForm* UserProfilesForm(cUserInterfaceDialog* window)
{
    return window != nullptr ? window->findChild<cUserProfilesForm*>() : nullptr;
}

cUserInterfaceDialog* Window()
{
    cApplication* application = cApplication::Get();
    return application != nullptr ? application->GetUserInterfaceDialog() : nullptr;
}

QString LineText(const cStatus& line)
{
    QString text = line.name() + QLatin1Char('=') + QString::number(int(line.statusA()));
    if (line.hasRedundant())
        text += QLatin1Char('/') + QString::number(int(line.statusB()));
    return text;
}

// The visible texts and button labels of a form, in the order they were made.
QString FormTexts(const cFormBase& form)
{
    QStringList texts;
    for (const cTextDisplay* text : form.findChildren<cTextDisplay*>()) {
        if (text->isVisibleTo(&form) && !text->GetText().isEmpty())
            texts << text->GetText();
    }
    for (const cSwitchWidget* button : form.findChildren<cSwitchWidget*>()) {
        if (button->isVisibleTo(&form))
            texts << button->GetLabelText();
    }
    return texts.join(QStringLiteral(" | "));
}

} // namespace

cTouchScreenWatcher::cTouchScreenWatcher()
{
    if (cMultiUnitFinder* finder = gMultiUnitFinder) {
        // The finders run from the program's start: what they found before is told first.
        const auto printFound = [](const sUnit& unit) {
            PrintTestPeerLine(QStringLiteral("FOUND %1 %2").arg(unit.mFindString, unit.mUnitName));
        };
        connect(finder, &cMultiUnitFinder::UnitFound, this, printFound);
        for (const sUnit& unit : finder->GetFoundUnits())
            printFound(unit);
    }
    connect(&mTimer, &QTimer::timeout, this, &cTouchScreenWatcher::Look);
    mTimer.start(kLookIntervalMs);
    Look();
}

cTouchScreenWatcher::~cTouchScreenWatcher() = default;

bool cTouchScreenWatcher::HandleCommand(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (line == QLatin1String("PROFILES OPEN")) {
        if (Window() != nullptr)
            Window()->SetTFTState(TFT_STATE_KORVO_SETUP);
        OpenUserProfiles(kOpenTries);
        return true;
    }
    if (words.size() >= 4 && words.at(0) == QLatin1String("PROFILE") && words.at(1) == QLatin1String("NAME")) {
        NameUserProfile(words.at(2).toInt(), words.mid(3).join(QLatin1Char(' ')));
        return true;
    }
    if (words.size() == 3 && words.at(0) == QLatin1String("PICTURE")) {
        SavePicture(words.at(1), words.at(2));
        return true;
    }
    if (line != QLatin1String("KORVO LIST"))
        return false;
    cUserInterfaceDialog* window = Window();
    if (window == nullptr || mKorvoWindow) {
        PrintTestPeerLine(QStringLiteral("NO KORVO LIST"));
        return true;
    }
    mKorvoWindow = std::make_unique<QWidget>();
    // As the surface setup shows it.
    auto* form = new cSelectTargetKorvoFormParent(true, *window, mKorvoWindow.get());
    mKorvoWindow->resize(form->size());
    mKorvoWindow->show();
    Look();
    return true;
}

void cTouchScreenWatcher::Look()
{
    LookAtHome();
    LookAtScreen();
    LookAtKorvoList();
    LookAtUserProfiles();
}

void cTouchScreenWatcher::OpenUserProfiles(int triesLeft)
{
    cUserInterfaceDialog* window = Window();
    const cFormHolder* centre = window != nullptr ? window->GetShownHolder(FORM_POSITION_CENTRE) : nullptr;
    auto* page = centre != nullptr ? qobject_cast<cKorvoSetupForm*>(centre->GetForm()) : nullptr;
    if (page == nullptr || !page->isVisible()) {
        // The page comes once the shell has handled the key; not for ever.
        if (triesLeft <= 0)
            PrintTestPeerLine(QStringLiteral("NO PROFILES"));
        else
            QTimer::singleShot(kLookIntervalMs, this, [this, triesLeft] { OpenUserProfiles(triesLeft - 1); });
        return;
    }
    // As a touch on each tab reports it.
    cStyledTab* section = page->Tabs().GetMetaTabWidget()->GetTabBar()->GetStyledTab(page->Tabs().GetMetaTab(cKorvoSetupForm::SECTION_CONFIG));
    if (section != nullptr)
        Q_EMIT section->TabSelected(section);
    cStyledTab* tab = page->Tabs().GetSubTabWidget()->GetTabBar()->GetStyledTab(
        page->Tabs().GetSubTab(cKorvoSetupForm::SECTION_CONFIG, cKorvoSetupForm::CONFIG_USER_PROFILES));
    if (tab != nullptr)
        Q_EMIT tab->TabSelected(tab);
    Look();
    PrintTestPeerLine(UserProfilesForm(window) != nullptr ? QStringLiteral("PROFILES OPENED")
                                                          : QStringLiteral("NO PROFILES"));
}

void cTouchScreenWatcher::NameUserProfile(int user, const QString& name)
{
    cUserProfilesForm* form = UserProfilesForm(Window());
    if (form == nullptr || user < 0 || user >= form->Ui().mUserProfileSelect->Count()) {
        PrintTestPeerLine(QStringLiteral("NO PROFILE %1").arg(user));
        return;
    }
    form->Ui().mUserProfileSelect->SetSelectedIndex(user);
    form->UserNameButtonPressed();
    cKeyboardForm* keyboard = form->GetNameKeyboard();
    if (keyboard == nullptr || !keyboard->IsOpen()) {
        PrintTestPeerLine(QStringLiteral("NO PROFILE %1").arg(user));
        return;
    }
    keyboard->SetText(name);
    Q_EMIT keyboard->KeyboardResult(keyboard, POPUP_RESULT_POSITIVE);
    PrintTestPeerLine(QStringLiteral("PROFILE NAMED %1").arg(user));
}

void cTouchScreenWatcher::LookAtUserProfiles()
{
    const cUserProfilesForm* form = UserProfilesForm(Window());
    if (form == nullptr)
        return;
    const bool online = form->Ui().mSettingsPanel->isVisibleTo(form);
    QStringList names;
    const cQRVListboxWidget* list = form->Ui().mUserProfileSelect;
    for (int index = 0; index < list->Count(); ++index)
        names << list->GetItemDescriptionAtIndex(index);
    PrintIfChanged(QStringLiteral("PROFILES"), QStringLiteral("PROFILES %1: %2")
                                                   .arg(online ? QStringLiteral("online") : QStringLiteral("offline"),
                                                        names.join(QStringLiteral(", "))));
}

void cTouchScreenWatcher::LookAtHome()
{
    cUserInterfaceDialog* window = Window();
    cQuickSystemInfo* home = window != nullptr ? window->findChild<cQuickSystemInfo*>() : nullptr;
    if (home == nullptr)
        return;
    for (cSystemNode* node : home->model()->toList()) {
        QStringList lines;
        for (const cStatus* line : node->statuses()->toList())
            lines << LineText(*line);
        QStringList messages;
        for (const cStatus* message : node->messages()->toList())
            messages << message->name();
        PrintIfChanged(QStringLiteral("HOME ") + node->name(), QStringLiteral("HOME %1: %2").arg(node->name(), lines.join(QStringLiteral(", "))));
        PrintIfChanged(QStringLiteral("NEWS ") + node->name(),
                       QStringLiteral("NEWS %1: %2").arg(node->name(), messages.join(QStringLiteral(", "))));
    }
    // What the notification indicator is raised from: the worse of the rack's and the surface's.
    if (home->GetRackNode() != nullptr && home->GetSurfaceNode() != nullptr) {
        const int worst = std::max(int(home->GetRackNode()->combinedStatus()), int(home->GetSurfaceNode()->combinedStatus()));
        PrintIfChanged(QStringLiteral("WORST"), QStringLiteral("WORST %1").arg(worst));
    }
}

void cTouchScreenWatcher::LookAtScreen()
{
    cUserInterfaceDialog* window = Window();
    if (window == nullptr)
        return;
    QString screen;
    if (cUnconnectedDisplayDriver* display = window->GetUnconnectedDisplayDriver()) {
        if (const cFormBase* form = display->GetFormBase())
            screen = form->objectName() + QStringLiteral(": ") + FormTexts(*form);
    } else if (const cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE)) {
        screen = centre->objectName();
    }
    if (!screen.isEmpty())
        PrintIfChanged(QStringLiteral("SCREEN"), QStringLiteral("SCREEN ") + screen);
}

void cTouchScreenWatcher::LookAtKorvoList()
{
    const cSelectTargetKorvoForm* form =
        mKorvoWindow ? mKorvoWindow->findChild<cSelectTargetKorvoForm*>() : nullptr;
    if (form == nullptr)
        return;
    QStringList units;
    const cQRVListboxWidget* list = form->GetUnitList();
    for (int index = 0; index < list->Count(); ++index)
        units << list->GetItemDescriptionAtIndex(index);
    PrintIfChanged(QStringLiteral("KORVOS"), QStringLiteral("KORVOS ") + units.join(QStringLiteral(", ")));
}

void cTouchScreenWatcher::SavePicture(const QString& what, const QString& path)
{
    cUserInterfaceDialog* window = Window();
    cQuickSystemInfo* home = window != nullptr ? window->findChild<cQuickSystemInfo*>() : nullptr;
    QWidget* shown = nullptr;
    if (what == QLatin1String("HOME") && home != nullptr) {
        home->ShowProblemDeviceStatusPanel();
        shown = window;
    } else if (what == QLatin1String("PROFILES") && UserProfilesForm(window) != nullptr) {
        shown = window;
    } else if (what == QLatin1String("KORVOS")) {
        shown = mKorvoWindow.get();
    }
    if (shown == nullptr) {
        PrintTestPeerLine(QStringLiteral("NO PICTURE ") + path);
        return;
    }
    // Once the view has drawn what it was asked to open, its panels slid out.
    QPointer<QWidget> target(shown);
    QTimer::singleShot(kPictureDelayMs, this, [target, path] {
        const bool saved = target != nullptr && target->grab().save(path);
        PrintTestPeerLine((saved ? QStringLiteral("PICTURE ") : QStringLiteral("NO PICTURE ")) + path);
    });
}

void cTouchScreenWatcher::PrintIfChanged(const QString& key, const QString& line)
{
    QString& last = mLastLines[key];
    if (last == line)
        return;
    last = line;
    PrintTestPeerLine(line);
}
