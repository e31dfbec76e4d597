#include "TouchScreen/Core/MenuHandlers/HomeMenuHandler.h"

#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"
#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"
#include "TouchScreen/Forms/Unconnected/NoSelectionSplash.h"

#include <cstring>

namespace {

// Notifications name the page that shows them; larger values go to the system info page.
constexpr int kLastNotificationScreenState = SCREEN_STATE_LAST;
constexpr int kSystemInfoScreenState = 2;

QString EventText(const sTraceEvent& event)
{
    const char* end = static_cast<const char*>(std::memchr(event.mText, '\0', sizeof event.mText));
    const int length = end != nullptr ? int(end - event.mText) : int(sizeof event.mText);
    return QString::fromUtf8(event.mText, length);
}

} // namespace

cHomeMenuHandler::cHomeMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
    RegisterEventLogMetaTypes();
    CreateForm();
    if (GetTouchScreenType() == TOUCH_SCREEN_PROCESSING)
        return;
    // Owned through the Qt tree so that it goes with the handler whoever deletes it.
    mAggregator = new cEventLogAggregator(QString::fromLatin1(kAggregatorName), this);
    connect(mAggregator, &cEventLogAggregator::EventOccurred, this, &cHomeMenuHandler::EventOccurred,
            Qt::QueuedConnection);
    connect(mAggregator, &cEventLogAggregator::RecentEventsOccurred, this, &cHomeMenuHandler::RecentEventsOccurred,
            Qt::QueuedConnection);
    // Live events only, without the copy controls.
    mAggregator->Link(false, false);
}

cHomeMenuHandler::~cHomeMenuHandler()
{
    delete mAggregator;
}

void cHomeMenuHandler::CreateForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(790, 600), kHolderName);
    if (GetTouchScreenType() == TOUCH_SCREEN_PROCESSING) {
        mForm = new cNoSelectionSplash(*this, holder);
    } else {
        mHomeScreen = new cHomeScreen(*this, holder);
        mForm = mHomeScreen;
    }
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cHomeScreen* cHomeMenuHandler::GetHomeScreen() const
{
    return mHomeScreen.data();
}

cFormHolder* cHomeMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

void cHomeMenuHandler::EventOccurred(sTraceEvent Event, eEventLogSources Source)
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    cSystemInfoPanel* panel = mHomeScreen ? mHomeScreen->GetSystemInfoPanel() : nullptr;
    if (panel == nullptr)
        return;
    switch (Event.mLevel) {
    case EventLogger::EVENT_LOG_NOTIFICATION: {
        const int state = Event.mValue <= kLastNotificationScreenState ? Event.mValue : kSystemInfoScreenState;
        panel->NotificationReported(Source, EventText(Event), eScreenState(state));
        break;
    }
    case EventLogger::EVENT_LOG_ERROR:
    case EventLogger::EVENT_LOG_EXPLICIT_ERROR:
        panel->ErrorReported(Source);
        break;
    default:
        break;
    }
}

void cHomeMenuHandler::RecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory,
                                            eEventLogSources Source)
{
    Q_UNUSED(EndOfRecentHistory);
    for (const sTraceEvent& event : EventList)
        EventOccurred(event, Source);
}

#include "moc_HomeMenuHandler.cpp"
