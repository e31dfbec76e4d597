#include "QRVEditor/RemoteConnection/ParameterLink/FixedDirectionRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

#include "QRVQtGUIComponents/ControlData.h"

#include <cstdio>
#include <string>

namespace {

// Links the editor's event log clients, those of the home screen and those of the event log
// form, to the live event log servers, as each client links itself to its server: the server's
// logs always feed the client and the client's requests always go to the server, whatever the
// master flag.
class cEventLogRemoteParameterLink final : public cFixedDirectionRemoteParameterLink
{
public:
    static constexpr const char* kServer = "Event Log Server";
    static constexpr const char* kTouchScreenEcho = "Surface TouchScreen Event Log Echo";
    static constexpr const char* kClient = "Event Log Client";

    void CreateStaticAssignments() override
    {
        CreateHomeScreenAssignments();
        CreateEventLogFormAssignments();
    }

private:
    // Which server feeds the clients tagged with a source word.
    struct sSource
    {
        bool mOnStageBox;
        const char* mServer;
        const char* mWord;
    };
    static constexpr sSource kSources[] = {
        {true, kServer, "Korvo"},
        {false, kServer, "Surface"},
        {false, kTouchScreenEcho, "TouchScreen"},
    };

    void CreateHomeScreenAssignments()
    {
        for (const sSource& source : kSources) {
            if (!source.mOnStageBox && !HasLiveSurface())
                continue;
            char client[64];
            snprintf(client, sizeof(client), "%s %s %s", "Home Screen", source.mWord, kClient);
            LinkEventLogClient(ServerPath(source).c_str(), client, false, false);
        }
    }

    void CreateEventLogFormAssignments()
    {
        const char* screen = cControlData::GetTouchScreenTypeString(TOUCH_SCREEN_UNIFIED);
        for (const sSource& source : kSources) {
            if (!source.mOnStageBox && !HasLiveSurface())
                continue;
            char client[64];
            snprintf(client, sizeof(client), "%s %s %s %s", screen, "Event Log Form", source.mWord, kClient);
            LinkEventLogClient(ServerPath(source).c_str(), client, true, true);
        }
    }

    std::string ServerPath(const sSource& source) const
    {
        return (source.mOnStageBox ? mStageBoxPrefix : mSurfacePrefix) + source.mServer;
    }

    // 0x1000 one new event, 0x1001 the recent events, 0x1002 the historic ones, 0x1003 the logs
    // cleared, 0x1007 the logs copied; 0x1005, 0x1006 and 0x1008 carry the client's requests.
    void LinkEventLogClient(const char* serverPath, const char* clientName, bool history, bool copyControl)
    {
        sParameterLinkingCommand toClient = MakeLinkCommand(1, 0);
        sParameterLinkingCommand toServer = MakeLinkCommand(0, 0);
        if (!CreateLiveToLocalPaths(serverPath, clientName, toClient) ||
            !CreateLocalToLivePaths(clientName, serverPath, toServer))
            return;
        QueueLink(toClient, 0x1001);
        toClient.mSync = 0;
        QueueLink(toClient, 0x1000);
        QueueLink(toClient, 0x1003, false);
        QueueLink(toServer, 0x1005, false);
        if (history) {
            toClient.mSync = 1;
            QueueLink(toClient, 0x1002);
            toClient.mSync = 0;
        }
        if (copyControl) {
            QueueLink(toClient, 0x1007, false);
            QueueLinks(toServer, {0x1006, 0x1008}, false);
        }
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeEventLogRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cEventLogRemoteParameterLink>();
}
