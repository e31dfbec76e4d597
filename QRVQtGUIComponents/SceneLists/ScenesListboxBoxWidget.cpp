#include "QRVQtGUIComponents/SceneLists/ScenesListboxBoxWidget.h"

#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

const char* const cScenesListboxBoxWidget::kBackgroundStyles[BACKGROUND_COUNT] = {
    "SELECTED",
    "SELECTED NEXT",
    "SELECTED STORE",
    "TFTACTIVE NEXT",
    "NEXT",
    "SELECTED SPECIAL",
    "TFTACTIVE",
    "TFTACTIVE SPECIAL",
    "SELECTED NEXT SPECIAL",
    "NEXT SPECIAL TFTACTIVE",
    "LAST SELECTED",
};

cScenesListboxBoxWidget::cScenesListboxBoxWidget(cScenesListboxWidget* list)
    : cListboxBoxWidget(list)
    , mList(list)
{
}

void cScenesListboxBoxWidget::CreatePixmaps()
{
    cListboxBoxWidget::CreatePixmaps();
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    const QSize size = mDefaultItemPixmap.size();
    for (int background = 0; background < BACKGROUND_COUNT; ++background)
        mBackgrounds[background] =
            factory->GetListboxItemBackground(size, QString::fromLatin1(kBackgroundStyles[background]));
}

bool cScenesListboxBoxWidget::GoOnTouchLook()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cPreferencesManagerClient* preferences = holder->GetPreferencesManagerClient();
    const cSceneManagerIntermediateClient* scenes = holder->GetSceneManagerIntermediateClient();
    const bool autoUpdate = scenes != nullptr && scenes->IsAutoUpdateActive();
    return preferences != nullptr && preferences->GetSceneGoOnTouch() && !autoUpdate;
}

const QPixmap& cScenesListboxBoxWidget::CurrentRowBackground(bool isGo, bool connected) const
{
    if (GoOnTouchLook()) {
        if (connected) {
            if (isGo)
                return mBackgrounds[mDisplaySpecial ? BACKGROUND_NEXT_SPECIAL_TFTACTIVE : BACKGROUND_TFTACTIVE_NEXT];
            return mBackgrounds[mDisplaySpecial ? BACKGROUND_TFTACTIVE_SPECIAL : BACKGROUND_TFTACTIVE];
        }
        if (isGo)
            return mBackgrounds[mDisplaySpecial ? BACKGROUND_SELECTED_NEXT_SPECIAL : BACKGROUND_SELECTED_NEXT];
        return mBackgrounds[mDisplaySpecial ? BACKGROUND_SELECTED_SPECIAL : BACKGROUND_SELECTED];
    }
    if (!isGo)
        return mBackgrounds[BACKGROUND_SELECTED_STORE];
    if (connected)
        return mBackgrounds[mDisplayLastSelection ? BACKGROUND_LAST_SELECTED : BACKGROUND_TFTACTIVE_NEXT];
    return mBackgrounds[BACKGROUND_SELECTED_NEXT];
}

const QPixmap& cScenesListboxBoxWidget::GetPixmapForItem(unsigned short index, cAbstractListItem*, bool& selected,
                                                          bool& touched, bool& inactive)
{
    selected = true;
    touched = false;
    inactive = false;
    const int row = index;
    const bool connected = mList->IsDisplayedAsConnected();
    const bool isCurrent = row == mList->GetSelectedIndex();
    const bool isGo = row == mList->GetGoIndex();
    if (mList->IsItemInactive(row)) {
        inactive = true;
        return mDefaultItemPixmap;
    }
    if (isCurrent) {
        if (!mHighlightSelection) {
            selected = false;
            return mDefaultItemPixmap;
        }
        return CurrentRowBackground(isGo, connected);
    }
    if (isGo) {
        if (!connected)
            return mBackgrounds[BACKGROUND_NEXT];
        if (!mHighlightSelection) {
            selected = false;
            return mDefaultItemPixmap;
        }
        return mBackgrounds[mDisplayLastSelection ? BACKGROUND_LAST_SELECTED : BACKGROUND_NEXT];
    }
    selected = false;
    if (row == mList->GetTouchedIndex()) {
        touched = true;
        return mTouchedItemPixmap;
    }
    return mDefaultItemPixmap;
}

#include "moc_ScenesListboxBoxWidget.cpp"
