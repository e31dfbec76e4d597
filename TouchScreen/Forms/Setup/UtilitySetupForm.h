#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Setup/SetupPageTabs.h"

#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"

#include <QPointer>

// The Utility set-up page: the show and library managers, the event log (or history) and MIDI.
// The event log form is the window's, which keeps it: the page shows it but does not own it, and
// makes one of its own only when given none.
class cUtilitySetupForm : public cFormBase
{
    Q_OBJECT

public:
    enum eSection { SECTION_MEMORY, SECTION_UTILITY, SECTION_CONTROL };
    enum eMemoryTab { MEMORY_SHOW_MANAGER, MEMORY_LIBRARY_MANAGER };
    enum eUtilityTab { UTILITY_EVENT_LOG };
    enum eControlTab { CONTROL_MIDI };

    cUtilitySetupForm(const cControlData& controlData, cEventLogForm* eventLogForm, QWidget* parent);
    ~cUtilitySetupForm() override;

    cEventLogForm* GetEventLogForm() const { return mEventLogForm; }

    // 2 shows the event log; 3, 4 and 5 then centre it on the most recent error of the Korvo, the
    // surface and this screen's own log; any other state is traced and changes nothing.
    void SetScreenState(eScreenState state);

    // The page's tabs and the forms they host.
    cSetupPageTabs& Tabs() { return mTabs; }
    const cSetupPageTabs& Tabs() const { return mTabs; }

public Q_SLOTS:
    void TabChanged();
    void AboutToChangeMetaTab(UBYTE OldIndex, UBYTE NewIndex);
    void EventLogFormChanged(eEventFormType FormType);

private:
    // One per section, for the section's sub tab on display: its form made (with no parent) and
    // added as a child form the first time, the tab linked to it, the form loaded onto the pane
    // and made the page's active child. The event log tab is linked from the start.
    void ShowMemoryTab();
    void ShowUtilityTab();
    void ShowControlTab();

    cSetupPageTabs mTabs;
    QPointer<cEventLogForm> mEventLogForm;
    // The page made the form and so owns it.
    bool mOwnsEventLogForm = false;
};
