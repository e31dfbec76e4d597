#include "tests/support/NetworkNamespaces.h"

#include <gtest/gtest.h>

#include <string>

// The surface's discovery of a rack that runs in another process, reached by its host name
// across a veth pair: the same walk as in one process, every link made to "<host>/…".
namespace {

constexpr int kStartTimeoutMs = 20000;
constexpr int kDiscoveryTimeoutMs = 30000;

std::string Transcript(cNamespaceProcess& peer)
{
    return "\n--- output ---\n" + peer.Lines().join('\n').toStdString() + "\n--- error output ---\n"
           + peer.StandardError().toStdString();
}

TEST(RackDiscoveryAcrossUnits, TheRackIsFoundByItsHostNameAndLinked)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    cNetworkNamespaces namespaces;
    const QString rackNamespace = namespaces.AddNamespace();
    const QString surfaceNamespace = namespaces.AddNamespace();
    ASSERT_FALSE(rackNamespace.isEmpty() || surfaceNamespace.isEmpty()) << namespaces.LastError().toStdString();
    ASSERT_TRUE(namespaces.Join(rackNamespace, "10.78.0.1", surfaceNamespace, "10.78.0.2").IsValid())
        << namespaces.LastError().toStdString();
    cNamespaceProcess* rack = namespaces.Start(rackNamespace, SURFACE_DISCOVERY_PEER, {"--rack", "StageRack"});
    ASSERT_NE(rack, nullptr) << namespaces.LastError().toStdString();
    ASSERT_GE(rack->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*rack);
    cNamespaceProcess* surface = namespaces.Start(surfaceNamespace, SURFACE_DISCOVERY_PEER, {"--discover", "StageRack"});
    ASSERT_NE(surface, nullptr) << namespaces.LastError().toStdString();
    ASSERT_GE(surface->WaitForLine("LINKS MADE", kDiscoveryTimeoutMs), 0) << Transcript(*surface);
    const QStringList& lines = surface->Lines();
    EXPECT_TRUE(lines.contains("REPORT complete")) << Transcript(*surface);
    EXPECT_FALSE(lines.contains("REPORT timeout")) << Transcript(*surface);
    EXPECT_TRUE(lines.contains("STATE 9")) << Transcript(*surface);
    EXPECT_TRUE(lines.contains("PREFIX StageRack/")) << Transcript(*surface);
    EXPECT_TRUE(lines.contains("TYPE QRVRakoCStagebox V1.71 - Rev. 41944")) << Transcript(*surface);
    EXPECT_TRUE(lines.contains("LINKS MADE 133")) << Transcript(*surface);
}

} // namespace
