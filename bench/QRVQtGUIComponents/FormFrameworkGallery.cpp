// Writes PNG pictures of the form framework's widgets into the folder given as the first argument
// (default "gallery"): a "Yes"/"No" popup, tab bars in two styles, the virtual soundcheck banner,
// a notification, a progress bar mid-way and both value widgets, to look at them without a screen.

#include "QRVQtGUIComponents/CompactValueWidget.h"
#include "QRVQtGUIComponents/CustomValueWidget.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/NotificationPopupWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProgressBar.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QRVQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "bench/QtGUIComponents/ReadoutGallery.h"
#include "tests/support/KVNetTestSystem.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>

namespace {

bool Popup(const QDir& folder)
{
    cFormBase* form = new cFormBase;
    cFormHolder holder(cControlData(), form, QSize(790, 600));
    holder.AboutToShowForm();
    cPopupMessage* popup =
        new cPopupMessage(form, "Overwrite Scene", "Scene 12 already holds a stored scene.\n\nReplace it?",
                          POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, true, false);
    popup->Display();
    QWidget page;
    page.resize(popup->size());
    popup->setParent(&page);
    popup->move(0, 0);
    popup->show();
    return SaveGalleryPicture(page, folder, "popup-yes-no");
}

bool TabBars(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    const sTabWidgetStyle top("MAIN", "FIRST_TAB", "LAST_TAB", fonts->mWhite12, fonts->mBlack12, fonts->mWhite12Bold,
                              130, 6, 0, 0, 1, "MAIN_PANE", 0);
    const sTabWidgetStyle side("LEFT_EDGE", "FIRST_TAB", "LAST_TAB", fonts->mWhite12, fonts->mBlack12,
                               fonts->mWhite12Bold, 100, 4, 0, 0, 2, "TRANSPARENT_PANE", 0);
    QWidget page;
    page.resize(700, 490);
    cTabWidget* horizontal = new cTabWidget(&page);
    horizontal->setGeometry(10, 10, 680, 120);
    horizontal->Init(46, 0, &top);
    cTabGroup* group = new cTabGroup;
    for (const char* label : {"Scenes", "Cue Lists", "Safes", "Filters"})
        group->AddTab(label, new cTabLinkedWidget);
    horizontal->AddTabGroup(group);
    horizontal->ShowTabGroup(group);
    horizontal->RequestTabChange(static_cast<unsigned char>(1));

    cTabWidget* vertical = new cTabWidget(&page);
    vertical->setGeometry(10, 140, 300, 340);
    vertical->Init(46, 0, &side);
    cTabGroup* sideGroup = new cTabGroup;
    for (const char* label : {"Input", "Mix", "FX"})
        sideGroup->AddTab(label, new cTabLinkedWidget);
    vertical->AddTabGroup(sideGroup);
    vertical->ShowTabGroup(sideGroup);
    vertical->HighlightTab(2, true);
    return SaveGalleryPicture(page, folder, "tab-bars");
}

bool Banner(const QDir& folder)
{
    cKVNetTestSystem system;
    QWidget page;
    page.resize(1024, 768);
    cLayeredWidgetLayout* layout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &page);
    cControlData::cControlDataInternal* record = new cControlData::cControlDataInternal(
        nullptr, QFlags<cControlData::ControlFlags>(), TOUCH_SCREEN_UNIFIED, nullptr);
    cVirtualSoundCheckNotification banner(cControlData(record), layout, &page);
    banner.Show();
    QWidget strip;
    strip.resize(340, 60);
    banner.setParent(&strip);
    banner.move(20, 12);
    banner.show();
    const bool saved = SaveGalleryPicture(strip, folder, "virtual-soundcheck-banner");
    banner.setParent(&page);
    cControlData(record).DestroyControlData();
    return saved;
}

bool Notification(const QDir& folder)
{
    // Drawn by itself: a page holding it would offset its icon's opacity effect.
    cNotificationPopupWidget* popup =
        new cNotificationPopupWidget(cNotificationPopupWidget::POSITION_CENTRE, 0);
    sNotificationLookAndFeel look;
    look.BorderColour = QColor(0, 174, 239);
    look.TaskType = NOTIFICATION_TASK_ICON_ROW;
    look.IconName = "INFORMATION";
    look.Clickable = true;
    popup->SetLookAndFeel(look);
    popup->SetText("Scene 4 Recalled");
    popup->move(0, 0);
    const bool saved = SaveGalleryPicture(*popup, folder, "notification");
    delete popup;
    return saved;
}

bool ProgressAndValues(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    QWidget page;
    page.resize(420, 200);
    cProgressBar* bar = new cProgressBar(&page, 1);
    bar->setGeometry(20, 20, 380, 20);
    bar->ProgressUpdate(50, 100);

    cCompactValueWidget* compact = new cCompactValueWidget({}, &page, 2);
    compact->Init(fonts->mWhite12, cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY);
    compact->GetTextDisplay()->SetText("1.25");
    compact->GetUnitsTextDisplay()->SetText(" kHz");
    compact->LayoutTextDisplays();
    compact->move(20, 70);

    const auto slider = cValueWidgetBase::DISPLAY_STYLE_SLIDER;
    cCustomValueWidget* pointer = new cCustomValueWidget(fonts->mWhite12, QSize(120, 90), {}, slider, false, &page);
    pointer->SetCustomStyle("SOUTH_GREEN");
    pointer->UpdateSizes();
    pointer->UpdateToPos(0.3f);
    pointer->UpdateSliderPixmap();
    pointer->GetTextDisplay()->SetText("-12.0");
    pointer->GetUnitsTextDisplay()->SetText("dB");
    pointer->move(150, 60);
    cCustomValueWidget* filled = new cCustomValueWidget(fonts->mWhite12, QSize(120, 90), {}, slider, true, &page);
    filled->SetCustomStyle("SOUTH_YELLOW");
    filled->UpdateSizes();
    filled->UpdateToPos(0.6f);
    filled->UpdateSliderPixmap();
    filled->GetTextDisplay()->SetText("4.0");
    filled->GetUnitsTextDisplay()->SetText(":1");
    filled->move(285, 60);
    return SaveGalleryPicture(page, folder, "progress-and-value-widgets");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery"));
    if (!QDir().mkpath(folder.path())) {
        std::printf("could not make %s\n", folder.path().toLocal8Bit().constData());
        return 1;
    }
    const cUILooks looks(ProjectLooks());

    const bool ok = Popup(folder) && TabBars(folder) && Banner(folder) && Notification(folder) &&
                    ProgressAndValues(folder);

    return ok ? 0 : 1;
}
