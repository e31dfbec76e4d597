#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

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

    // Shows the history or the event logs under that title; any other type is traced and ignored.
    void ChangeFormType(eEventFormType type, const QString& title);
    eEventFormType GetFormType() const { return mFormType; }
    const QString& GetFormTitle() const { return mFormTitle; }

private:
    eEventFormType mFormType = EVENT_FORM_TYPE_HISTORY;
    QString mFormTitle;
};
