#include "TouchScreen/Forms/Setup/EventLogForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"

cEventLogForm::cEventLogForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Event Log"), controlData, parent)
{
}

cEventLogForm::~cEventLogForm() = default;

void cEventLogForm::AboutToShowForm()
{
    cPlaceholderForm::AboutToShowForm();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    auto* home = holder != nullptr ? qobject_cast<cHomeScreen*>(holder->GetHomeScreenForm()) : nullptr;
    if (home != nullptr)
        home->GetSystemInfoPanel()->ClearErrorNotifications();
}

void cEventLogForm::ChangeFormType(eEventFormType type, const QString& title)
{
    if (type != EVENT_FORM_TYPE_HISTORY && type != EVENT_FORM_TYPE_EVENT_LOGS) {
        DebugErrTrace(TRACE_HERE, "Unknown event log form type %d", int(type));
        return;
    }
    const bool changed = type != mFormType;
    mFormType = type;
    mFormTitle = title;
    if (changed)
        Q_EMIT FormTypeChanged(type);
}

void cEventLogForm::CentreOnMostRecentError(eEventLogSources source)
{
    mCentredSources.append(source);
    update();
}

#include "moc_EventLogForm.cpp"
