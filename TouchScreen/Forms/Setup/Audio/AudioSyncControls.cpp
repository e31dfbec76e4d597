#include "TouchScreen/Forms/Setup/Audio/AudioSyncControls.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ListItems/AudioSetupListItems.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QHBoxLayout>

namespace AudioSync {

const char* const kDesignerStyle = "background-color: rgb(128, 255,128);";

QByteArray RackPath(const char* objectName)
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return QByteArray(rack != nullptr ? rack->GetUnitPrefix() : "") + objectName;
}

QHBoxLayout* CentredRow(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(widget);
    row->addStretch(1);
    return row;
}

int ValueOfListIndex(int index)
{
    if (index < 0 || index >= kEntryCount) {
        DebugErrTrace(TRACE_HERE, "Unhandled mBNCWordClockSelect %d", index);
        return -1;
    }
    return index + 1;
}

int ListIndexOfValue(int value)
{
    switch (value) {
    case 0:
    case 3:
        return 2;
    case 1:
    case 2:
        return value - 1;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled mBNCWordClockDriver CurrentIndex %d", value);
        return -1;
    }
}

cListSelectionWidget* MakeSelector(cFormBase* form, const QString& name, const QString& popupHelpTag)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* selector = new cListSelectionWidget(*form, form);
    selector->setObjectName(name);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*selector->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    selector->Init(form, form, fonts->White10(), styles->Selected, styles->Normal, styles->Touched, styles->Inactive);
    selector->setFixedHeight(35);
    if (cListSelectionPopup* popup = selector->GetPopup())
        popup->mHelpTag = popupHelpTag;
    return selector;
}

cListSelectionWidget* MakeWordClockSelector(cFormBase* form, const QString& popupHelpTag)
{
    cListSelectionWidget* selector = MakeSelector(form, QStringLiteral("BNCWordClockSelect"), popupHelpTag);
    for (int index = 0; index < kEntryCount; ++index)
        selector->AddItem(new cWordClockOutListItem(eWordClockOut(index + 1), selector));
    selector->SetCurrentIndex(0);
    return selector;
}

} // namespace AudioSync
