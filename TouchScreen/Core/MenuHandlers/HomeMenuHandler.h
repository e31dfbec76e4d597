#pragma once

#include "QRVCommon/EventLog/TraceEvent.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogSources.h"
#include "QRVQtGUIComponents/MenuHandler.h"

#include <QList>
#include <QPointer>

class cEventLogAggregator;
class cFormBase;
class cHomeScreen;

// The home menu: the no-selection splash on a processing screen, the home screen with its system
// information panel on every other. Off a processing screen it follows the live event log and
// passes notifications and errors to that panel. The window keeps it across rebuilds.
class cHomeMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "HomeFormHolder";
    static constexpr const char* kAggregatorName = "Home Screen";

    explicit cHomeMenuHandler(cMenuHandlerParent* parent);
    ~cHomeMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

    // Null on a processing screen.
    cHomeScreen* GetHomeScreen() const;
    cEventLogAggregator* GetEventLogAggregator() const { return mAggregator; }

public Q_SLOTS:
    void EventOccurred(sTraceEvent Event, eEventLogSources Source);
    void RecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source);

private:
    void CreateForm();

    // Owned by the holder, and gone with it.
    QPointer<cFormBase> mForm;
    QPointer<cHomeScreen> mHomeScreen;
    cEventLogAggregator* mAggregator = nullptr;
};
