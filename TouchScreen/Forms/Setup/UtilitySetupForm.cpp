#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "TouchScreen/Forms/Setup/Control/MIDIForm.h"
#include "TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include <QCoreApplication>

namespace {

constexpr int kEventLogState = 2;

// The log each error state centres on.
struct sErrorState
{
    int mState;
    eEventLogSources mSource;
};
constexpr sErrorState kErrorStates[] = {
    {3, EVENT_LOG_SOURCE_KORVO},
    {4, EVENT_LOG_SOURCE_SURFACE},
    {5, EVENT_LOG_SOURCE_LOCAL},
};

const char* EventLogLabel(int type)
{
    return type == EVENT_FORM_TYPE_EVENT_LOGS ? QT_TRANSLATE_NOOP("cUtilitySetupForm", "Event Logs")
                                              : QT_TRANSLATE_NOOP("cUtilitySetupForm", "History");
}

} // namespace

cUtilitySetupForm::cUtilitySetupForm(const cControlData& controlData, cEventLogForm* eventLogForm, QWidget* parent)
    : cFormBase(controlData, parent)
    , mTabs(*this, QStringLiteral("UtilitySetup"), QStringLiteral("UtilitySetupForm"), tr("Utility", "Page title"),
            false)
    , mEventLogForm(eventLogForm)
{
    if (mEventLogForm.isNull()) {
        mEventLogForm = new cEventLogForm(*this, nullptr);
        mOwnsEventLogForm = true;
    }
    const int type = int(mEventLogForm->GetFormType());
    if (type != EVENT_FORM_TYPE_HISTORY && type != EVENT_FORM_TYPE_EVENT_LOGS)
        DebugErrTrace(TRACE_HERE, "Unrecognised event log type");

    mTabs.CreateTabs(this, {
        {QT_TRANSLATE_NOOP("cUtilitySetupForm", "Memory"),
         "MemorySetup",
         {{QT_TRANSLATE_NOOP("cUtilitySetupForm", "Show Manager")},
          {QT_TRANSLATE_NOOP("cUtilitySetupForm", "Library Manager")}},
         [this] { ShowMemoryTab(); }},
        {QT_TRANSLATE_NOOP("cUtilitySetupForm", "Utility"),
         "UtilitySetup",
         {{"History", nullptr, false}},
         [this] { ShowUtilityTab(); }},
        {QT_TRANSLATE_NOOP("cUtilitySetupForm", "Control"),
         "ControlSetup",
         {{QT_TRANSLATE_NOOP("cUtilitySetupForm", "MIDI")}},
         [this] { ShowControlTab(); }},
    });
    cTab* eventLogTab = mTabs.GetSubTab(SECTION_UTILITY, UTILITY_EVENT_LOG);
    eventLogTab->SetLabel(QCoreApplication::translate("cUtilitySetupForm", EventLogLabel(type), "Tab Label"));
    eventLogTab->setObjectName(QString::fromLatin1(EventLogLabel(type)) + QStringLiteral("Tab"));
    // Linked from the start: adding its group puts the form on the pane.
    mTabs.AdoptForm(SECTION_UTILITY, UTILITY_EVENT_LOG, mEventLogForm);
    connect(mEventLogForm, &cEventLogForm::FormTypeChanged, this, &cUtilitySetupForm::EventLogFormChanged);
    mHelpSubTag = mTabs.SetUpTabWidgets({SECTION_CONTROL, SECTION_MEMORY, SECTION_UTILITY}, false,
                                        cSetupPageTabs::META_TABS_NAMED_PLAINLY);
}

cUtilitySetupForm::~cUtilitySetupForm()
{
    // The window's form outlives the page: it leaves the pane before the page's widgets go.
    if (!mOwnsEventLogForm && !mEventLogForm.isNull()) {
        RemoveChildForm(mEventLogForm);
        mEventLogForm->hide();
        mEventLogForm->setParent(nullptr);
    }
}

void cUtilitySetupForm::ShowMemoryTab()
{
    mTabs.ShowSectionForm(SECTION_MEMORY, [this](int subTab) -> cFormBase* {
        const cControlData& data = *this;
        if (subTab == MEMORY_SHOW_MANAGER)
            return new cShowManagerForm(data, nullptr);
        if (subTab == MEMORY_LIBRARY_MANAGER)
            return new cLibraryManagerForm(data, nullptr);
        return nullptr;
    });
}

void cUtilitySetupForm::ShowUtilityTab()
{
    // The window's event log form, or the page's own, hosts the one tab.
    mTabs.ShowSectionForm(SECTION_UTILITY, [this](int subTab) -> cFormBase* {
        return subTab == UTILITY_EVENT_LOG ? mEventLogForm.data() : nullptr;
    });
}

void cUtilitySetupForm::ShowControlTab()
{
    mTabs.ShowSectionForm(SECTION_CONTROL, [this](int subTab) -> cFormBase* {
        return subTab == CONTROL_MIDI ? new cMIDIForm(*this, nullptr) : nullptr;
    });
}

void cUtilitySetupForm::SetScreenState(eScreenState state)
{
    const int value = int(state);
    const sErrorState* error = nullptr;
    for (const sErrorState& entry : kErrorStates)
        if (entry.mState == value)
            error = &entry;
    if (value != kEventLogState && error == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unknown screen state %d", value);
        return;
    }
    mTabs.ShowTab(SECTION_UTILITY, UTILITY_EVENT_LOG);
    if (error != nullptr && !mEventLogForm.isNull())
        mEventLogForm->CentreOnMostRecentError(error->mSource);
}

void cUtilitySetupForm::EventLogFormChanged(eEventFormType FormType)
{
    if (FormType != EVENT_FORM_TYPE_HISTORY && FormType != EVENT_FORM_TYPE_EVENT_LOGS) {
        DebugErrTrace(TRACE_HERE, "Unrecognised event log form type");
        return;
    }
    if (cTab* tab = mTabs.GetSubTab(SECTION_UTILITY, UTILITY_EVENT_LOG))
        tab->SetLabel(QString::fromLatin1(EventLogLabel(FormType)));
}

void cUtilitySetupForm::TabChanged()
{
    mTabs.FollowSubTab();
}

void cUtilitySetupForm::AboutToChangeMetaTab(UBYTE OldIndex, UBYTE NewIndex)
{
    Q_UNUSED(OldIndex)
    mTabs.FollowMetaTab(NewIndex, mHelpSubTag);
}

#include "moc_UtilitySetupForm.cpp"
