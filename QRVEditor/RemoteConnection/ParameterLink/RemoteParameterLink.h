#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/ParameterLinkingCommand.h"

#include <functional>
#include <initializer_list>
#include <string>

class cSystemBuilder;

// One area of the system mirrored onto a live rack or surface: it describes, parameter by
// parameter, the links that join each local object to the live object of the same name, and
// queues them with the system builder, which makes them. The links end with the connection;
// only a configuration change takes some down explicitly and makes them again.
//
// Writing an area: derive from this class in a source file of its own
// (InputMixerRemoteParameterLink.cpp is one example, FXSendMixerRemoteParameterLink.cpp a
// smaller one), implement CreateStaticAssignments and, for configuration-dependent links, the
// configuration hooks; make each link as
//     sParameterLinkingCommand command = MakeLinkCommand(sync, remove);
//     if (CreateSourceAndDestForLinkParam("Mix Mixer", command, true))
//         QueueLinkRange(command, 0x2000, 0x2003);
// A surface-side object is linked only when HasLiveSurface(); the area tests it itself. An area
// that must take the live values whatever the connection asked clears mLocalIsMaster first.
// The area's factory function is declared in RemoteParameterLinkAreas.h, whose order is the
// order in which the manager creates the areas and makes their links.
//
// A test counts an area's links by making it through its factory and reading
// GetLinkRequestCount() after CreateAssignments, or records them with SetLinkRequestRecorder.
//
// Neither a net object nor a Qt object; used on the main thread only.
class cRemoteParameterLink
{
public:
    // Where the requests go instead of the system builder: a test's or a benchmark's record.
    using tLinkRequestRecorder = std::function<void(const sParameterLinkingCommand& command, bool bidirectional)>;

    // The process-wide system builder is taken now; both prefixes are empty and the live
    // system is the master until CreateAssignments says otherwise.
    cRemoteParameterLink();
    virtual ~cRemoteParameterLink();

    cRemoteParameterLink(const cRemoteParameterLink&) = delete;
    cRemoteParameterLink& operator=(const cRemoteParameterLink&) = delete;

    // The entry point, once per connection: stores the live rack's prefix ("host/"), the live
    // surface's prefix ("host/", or "/" when there is no live surface, which is stored empty)
    // and whether the editor's values are copied onto the live system, then makes the static
    // links and the links of the configuration of the moment.
    virtual void CreateAssignments(const std::string& stageBoxPrefix, const std::string& surfacePrefix,
                                   bool localIsMaster);

    virtual void CreateStaticAssignments() = 0;
    // Overridden by an area with configuration-dependent links to call its own creation hooks,
    // so the links made at connection are exactly those re-made after a change.
    virtual void CreateInitialInputAndMixerConfigAssignments() {}
    virtual void CreateMixerConfigurationDependentAssignments() {}
    virtual void RemoveMixerConfigurationDependentAssignments() {}
    virtual void CreateInputConfigurationDependentAssignments() {}
    virtual void RemoveInputConfigurationDependentAssignments() {}

    // The requests this area queued since it was made, removals included.
    ULONG GetLinkRequestCount() const { return mLinkRequestCount; }
    void SetLinkRequestRecorder(tLinkRequestRecorder recorder) { mRecorder = std::move(recorder); }

    const std::string& GetStageBoxPrefix() const { return mStageBoxPrefix; }
    const std::string& GetSurfacePrefix() const { return mSurfacePrefix; }
    bool IsLocalMaster() const { return mLocalIsMaster; }

    // The longest path a request can carry; a longer one is refused, never cut, so that no link
    // is made to an object of another name.
    static constexpr size_t kMaximumPathLength = sParameterLinkingCommand::kPathSize - 2;

protected:
    // An empty request with these flags; DataGram is always off for remote links.
    static sParameterLinkingCommand MakeLinkCommand(UBYTE sync, UBYTE remove);

    // Fills both paths of the request for the object: the live one on the rack (onStageBox) or
    // on the surface, and the local one. False, with both paths cleared so that nothing is
    // queued with it, when the surface is asked for without a live surface (which would link
    // the object to itself) or a path is too long.
    bool CreateSourceAndDestForLinkParam(const char* objectName, sParameterLinkingCommand& command, bool onStageBox);
    // The same for the object named by the format with the 1-based number index + 1.
    bool CreateSourceAndDestForLinkParam(const char* format, sParameterLinkingCommand& command, int index,
                                         bool onStageBox);
    // Puts the two paths into the request in the order mLocalIsMaster gives: the live object is
    // the source unless the editor is the master.
    bool StringToParamLinkingCommand(const std::string& remotePath, const std::string& localPath,
                                     sParameterLinkingCommand& command);

    // Queue the request as it is, or with both parameters set to each of the methods given.
    // A request whose paths were refused is not queued.
    void QueueLinkCommand(const sParameterLinkingCommand& command, bool bidirectional);
    void QueueLink(sParameterLinkingCommand& command, UWORD parameterMethod, bool bidirectional = true);
    void QueueLinks(sParameterLinkingCommand& command, std::initializer_list<UWORD> parameterMethods,
                    bool bidirectional = true);
    // Every method from first to last, both included.
    void QueueLinkRange(sParameterLinkingCommand& command, UWORD first, UWORD last, bool bidirectional = true);

    // The filters' and parametric EQs' pattern: 0x1000 without the initial copy, then 0x1001
    // and 0x1002 with it.
    void LinkPEQs(sParameterLinkingCommand command);

    bool HasLiveSurface() const { return !mSurfacePrefix.empty(); }

    std::string mStageBoxPrefix;
    std::string mSurfacePrefix;
    // An area may clear it for links that must take the live values whatever the connection
    // asked for.
    bool mLocalIsMaster = false;
    cSystemBuilder* mSystemBuilder = nullptr;

private:
    tLinkRequestRecorder mRecorder;
    ULONG mLinkRequestCount = 0;
};
