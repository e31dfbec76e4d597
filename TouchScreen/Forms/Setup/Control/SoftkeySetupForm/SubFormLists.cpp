#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SubFormLists.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/SceneLists/SceneListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

namespace SoftkeySubForms {

QByteArray DriverName(eTouchScreenType screen, const QString& stem, const char* suffix)
{
    const QByteArray name = (stem + QLatin1String(suffix)).toLocal8Bit().left(63);
    return QByteArray(cControlData::ApplyPrefix(screen, name.constData()).mName);
}

void InitSelector(cListSelectionWidget* selector, cFormBase* host)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*selector->GetListbox());
    selector->Init(host, host, fonts->White10(), styles->Selected, styles->Normal, styles->Touched, styles->Inactive);
}

void AddSceneRows(cSceneListSelectionWidget* selector, bool dimDisallowed)
{
    selector->SetListItemWidth(cQRVScreenScaling::GetScaledGeometry(0, 0, 300, 1).width());
    sSceneListWidgetAttributes attributes;
    attributes.mShowCrossFadeProgress = false;
    attributes.mShowTick = true;
    attributes.mShowLock = true;
    attributes.mShowFilter = true;
    attributes.mShowCrossFade = true;
    attributes.mShowEmbeddedRecall = true;
    attributes.mShowLastRecalled = false;
    attributes.mShowUpdating = false;
    attributes.mDimDisallowed = dimDisallowed;
    for (UWORD scene = 0; scene < kNumberOfScenes; ++scene)
        selector->AddItemLater(new cSceneListWidgetPainter(scene, selector, attributes), true);
    selector->UpdateList();
}

} // namespace SoftkeySubForms
