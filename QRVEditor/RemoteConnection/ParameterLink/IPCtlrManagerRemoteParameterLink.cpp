#include "QRVEditor/RemoteConnection/ParameterLink/LiveSourceRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

#include <vector>

namespace {

// The managers of the IP remote controllers and GPIO units of the live rack and surface. The
// target host name and the controller's assignments follow the master flag; the connection and
// error state are always the live manager's, and the unit name and network settings start from
// the live unit's and can still be changed from the editor. While connected the editor's own
// managers reach no device of their own, so these links are their only source of state.
class cIPCtlrManagerRemoteParameterLink final : public cLiveSourceRemoteParameterLink
{
public:
    struct sManagerKind
    {
        const char* mStageBoxFormat;
        const char* mSurfaceFormat;
        int mCount;
        std::vector<UWORD> mMethods;
    };

    void CreateStaticAssignments() override
    {
        const std::vector<sManagerKind> kinds = ManagerKinds();
        LinkManagers(kinds, true);
        if (HasLiveSurface())
            LinkManagers(kinds, false);
    }

    // Fills the request with the live manager as source and the local one as destination,
    // whatever the master flag says.
    bool MakeSlaveLinkCreateSourceAndDestForLinkParam(const char* objectName, sParameterLinkingCommand& command,
                                                      bool onStageBox)
    {
        return CreateLiveSourceAndDestForLinkParam(objectName, command, onStageBox);
    }

    // Queues the request for the method, both ways.
    void AddCommandToList(sParameterLinkingCommand& command, UWORD parameterMethod)
    {
        QueueLink(command, parameterMethod);
    }

private:
    // A controller with six pages: the target and assignment methods, then per page its keys as
    // pairs of methods of two runs, then its entries.
    static std::vector<UWORD> PagedControllerMethods(UWORD keysPerPage, UWORD firstKeyRun, UWORD secondKeyRun,
                                                     UWORD entriesPerPage, UWORD firstEntry)
    {
        std::vector<UWORD> methods{0x1000, 0x1008, 0x100A, 0x1009};
        for (UWORD page = 0; page < 6; ++page) {
            for (UWORD key = 0; key < keysPerPage; ++key) {
                methods.push_back(UWORD(firstKeyRun + keysPerPage * page + key));
                methods.push_back(UWORD(secondKeyRun + keysPerPage * page + key));
            }
            for (UWORD entry = 0; entry < entriesPerPage; ++entry)
                methods.push_back(UWORD(firstEntry + entriesPerPage * page + entry));
        }
        return methods;
    }

    static std::vector<UWORD> RemtaMethods()
    {
        std::vector<UWORD> methods = PagedControllerMethods(19, 0x1031, 0x10A3, 12, 0x1145);
        for (UWORD method = 0x1115; method <= 0x111A; ++method)
            methods.push_back(method);
        return methods;
    }

    static std::vector<UWORD> GPIOMethods()
    {
        std::vector<UWORD> methods{0x1000};
        for (UWORD method = 0x1015; method <= 0x1024; ++method)
            methods.push_back(method);
        return methods;
    }

    static std::vector<sManagerKind> ManagerKinds()
    {
        return {
            {"StageBox Remko Manager %02d", "Surface Remko Manager %02d", 16,
             {0x1000, 0x1008, 0x100A, 0x1009, 0x1013, 0x1014, 0x100B}},
            {"StageBox Remta Manager %02d", "Surface Remta Manager %02d", 16, RemtaMethods()},
            {"StageBox Remvo Manager %02d", "Surface Remvo Manager %02d", 16,
             PagedControllerMethods(23, 0x1039, 0x10C3, 8, 0x1165)},
            {"StageBox IP GPIO Manager %02d", "Surface IP GPIO Manager %02d", 8, GPIOMethods()},
        };
    }

    void LinkManagers(const std::vector<sManagerKind>& kinds, bool onStageBox)
    {
        for (const sManagerKind& kind : kinds) {
            const char* format = onStageBox ? kind.mStageBoxFormat : kind.mSurfaceFormat;
            for (int index = 0; index < kind.mCount; ++index)
                LinkManager(format, index, onStageBox, kind.mMethods);
        }
    }

    void LinkManager(const char* format, int index, bool onStageBox, const std::vector<UWORD>& methods)
    {
        sParameterLinkingCommand controller = MakeLinkCommand(1, 0);
        if (!CreateSourceAndDestForLinkParam(format, controller, index, onStageBox))
            return;
        for (UWORD method : methods)
            AddCommandToList(controller, method);

        sParameterLinkingCommand state = MakeLinkCommand(1, 0);
        if (!CreateLiveSourceAndDestForLinkParam(format, state, index, onStageBox))
            return;
        // Connection and error state only flow into the editor; the unit name and network
        // settings flow back when the editor changes them.
        LinkParameter(state, 0x1001);
        LinkParameter(state, 0x1002);
        QueueLink(state, 0x1003);
        QueueLink(state, 0x1004);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeIPCtlrManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cIPCtlrManagerRemoteParameterLink>();
}
