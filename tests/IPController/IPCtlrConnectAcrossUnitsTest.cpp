#include "IPController/Common/IPControllerManagerType.h"
#include "tests/support/NetworkNamespaces.h"

#include <gtest/gtest.h>

#include <string>

// A desk with one controller slot and a controller unit, each an IPControllerTestUnit process in
// a network namespace of its own, joined by a veth pair. The desk prints its slot's state and
// error flag whenever they change.
namespace {

constexpr int kStartTimeoutMs = 10000;
// A connect attempt every 251 ticks of 20 ms, after discovery has found the unit.
constexpr int kConnectTimeoutMs = 15000;
// Longer than one attempt's countdown.
constexpr int kQuietMs = 6000;

const QString kUnitName = QStringLiteral("Remta-1");

std::string Transcript(cNamespaceProcess& process)
{
    return "\n--- output ---\n" + process.Lines().join('\n').toStdString() + "\n--- error output ---\n"
           + process.StandardError().toStdString();
}

} // namespace

class IPCtlrConnectAcrossUnitsTest : public ::testing::Test
{
protected:
    void SetUp() override { SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES(); }

    // Starts the unit with that identity type and the desk with a slot of that type aimed at the
    // host name.
    void Start(UBYTE unitType, eIPControllerManagerType slotType, const QString& host)
    {
        const QString unitNamespace = mNamespaces.AddNamespace();
        const QString deskNamespace = mNamespaces.AddNamespace();
        ASSERT_FALSE(unitNamespace.isEmpty() || deskNamespace.isEmpty()) << mNamespaces.LastError().toStdString();
        ASSERT_TRUE(mNamespaces.Join(deskNamespace, "10.78.0.1", unitNamespace, "10.78.0.2").IsValid())
            << mNamespaces.LastError().toStdString();
        mUnit = StartProcess(unitNamespace, {"--unit", kUnitName, QString::number(unitType)});
        mDesk = StartProcess(deskNamespace, {"--slot", QString::number(int(slotType)), host});
    }

    cNamespaceProcess* StartProcess(const QString& namespaceName, const QStringList& arguments)
    {
        cNamespaceProcess* process = mNamespaces.Start(namespaceName, IP_CONTROLLER_TEST_UNIT, arguments);
        EXPECT_NE(process, nullptr) << mNamespaces.LastError().toStdString();
        if (process != nullptr && process->WaitForLine("READY", kStartTimeoutMs) < 0) {
            ADD_FAILURE() << "the test unit did not start" << Transcript(*process);
            return nullptr;
        }
        return process;
    }

    cNetworkNamespaces mNamespaces;
    cNamespaceProcess* mUnit = nullptr;
    cNamespaceProcess* mDesk = nullptr;
};

TEST_F(IPCtlrConnectAcrossUnitsTest, ASlotGivenTheUnitsHostNameConnectsToIt)
{
    Start(IP_CONTROLLER_TYPE_REMTA, IP_CONTROLLER_REMTA, kUnitName);
    ASSERT_TRUE(mUnit && mDesk);
    EXPECT_GE(mDesk->WaitForLine("STATE 3", kConnectTimeoutMs), 0) << Transcript(*mDesk) << Transcript(*mUnit);
    EXPECT_FALSE(mDesk->Lines().contains("ERROR 1")) << Transcript(*mDesk);
}

TEST_F(IPCtlrConnectAcrossUnitsTest, AnEmptyHostNameMakesNoAttempt)
{
    Start(IP_CONTROLLER_TYPE_REMTA, IP_CONTROLLER_REMTA, QString());
    ASSERT_TRUE(mUnit && mDesk);
    EXPECT_LT(mDesk->WaitForLine("STATE", kQuietMs), 0) << Transcript(*mDesk);
}

TEST_F(IPCtlrConnectAcrossUnitsTest, AUnitOfAnotherModelSetsTheErrorFlag)
{
    Start(IP_CONTROLLER_TYPE_REMKO, IP_CONTROLLER_REMTA, kUnitName);
    ASSERT_TRUE(mUnit && mDesk);
    EXPECT_GE(mDesk->WaitForLine("ERROR 1", kConnectTimeoutMs), 0) << Transcript(*mDesk) << Transcript(*mUnit);
    EXPECT_FALSE(mDesk->Lines().contains("STATE 3")) << Transcript(*mDesk);
}
