#pragma once

#include "QRVCommon/TouchScreen/EventLogs/EventLogSources.h"
#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include <QList>

// Which log the event log form shows.
enum eEventFormType : int
{
    EVENT_FORM_TYPE_HISTORY = 0,
    EVENT_FORM_TYPE_EVENT_LOGS = 1,
};

// The event log form as the menus show it until the form itself is built.
class cEventLogForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cEventLogForm(const cControlData& controlData, QWidget* parent);
    ~cEventLogForm() override;

    // The log in view: the Home screen's event log error lines have been read.
    void AboutToShowForm() override;

    // Shows the history or the event logs under that title, telling FormTypeChanged when the view
    // changes; any other type is traced and ignored.
    void ChangeFormType(eEventFormType type, const QString& title);
    eEventFormType GetFormType() const { return mFormType; }
    const QString& GetFormTitle() const { return mFormTitle; }

    // Brings the most recent error of that log into view (the Utility page's error screen states).
    void CentreOnMostRecentError(eEventLogSources source);
    // The sources asked for, oldest first.
    const QList<eEventLogSources>& CentredSources() const { return mCentredSources; }

Q_SIGNALS:
    void FormTypeChanged(eEventFormType FormType);

private:
    eEventFormType mFormType = EVENT_FORM_TYPE_HISTORY;
    QString mFormTitle;
    QList<eEventLogSources> mCentredSources;
};
