#include "tests/support/NetworkNamespaces.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace {

TEST(DiscoveryAcrossUnits, AFinderFindsAResponderOnAnotherUnitAndLosesItFiveSecondsAfterItDies)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();

    cNetworkNamespaces namespaces;
    const QString rack = namespaces.AddNamespace();
    const QString editor = namespaces.AddNamespace();
    ASSERT_FALSE(rack.isEmpty() || editor.isEmpty()) << namespaces.LastError().toStdString();
    ASSERT_TRUE(namespaces.Join(rack, "10.77.0.1", editor, "10.77.0.2").IsValid())
        << namespaces.LastError().toStdString();

    cNamespaceProcess* responder = namespaces.Start(rack, KVNET_TEST_PEER, {"--find-me", "QRV Find", "Rack1"});
    ASSERT_NE(responder, nullptr) << namespaces.LastError().toStdString();
    ASSERT_GE(responder->WaitForLine("READY", 10000), 0) << responder->StandardError().toStdString();

    cNamespaceProcess* finder = namespaces.Start(editor, KVNET_TEST_PEER, {"--find", "QRV Find", "--seconds", "60"});
    ASSERT_NE(finder, nullptr) << namespaces.LastError().toStdString();
    const int found = finder->WaitForLine("FOUND ", 10000);
    ASSERT_GE(found, 0) << finder->StandardError().toStdString();
    EXPECT_EQ(finder->Lines().at(found).toStdString(), "FOUND 10.77.0.1 Rack1");

    responder->Kill();
    QElapsedTimer sinceKilled;
    sinceKilled.start();
    const int lost = finder->WaitForLine("LOST ", 10000, found);
    ASSERT_GE(lost, 0) << finder->StandardError().toStdString();
    const qint64 elapsedMs = sinceKilled.elapsed();
    EXPECT_EQ(finder->Lines().at(lost).toStdString(), "LOST 10.77.0.1 Rack1");
    // Its last answer came before the kill, so the fifth tick after it is 4 to 5 s away;
    // the bounds leave room for a loaded machine.
    EXPECT_GE(elapsedMs, 3500);
    EXPECT_LE(elapsedMs, 7000);
    EXPECT_EQ(finder->Lines().filter("FOUND ").size(), 1) << "found once, however often it answered";
}

} // namespace
