#include "tests/support/NetworkNamespaces.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

namespace {

QString NamespacesTestHostOutput(const QStringList& ipArguments)
{
    QProcess ip;
    ip.start(cNetworkNamespaces::IpCommand(), ipArguments);
    ip.waitForFinished(10000);
    return QString::fromLocal8Bit(ip.readAllStandardOutput());
}

TEST(NetworkNamespaces, UnderCITheyMustBeAvailable)
{
    const QByteArray saved = qgetenv("CI");
    const bool wasSet = qEnvironmentVariableIsSet("CI");
    const struct
    {
        const char* mValue;
        bool mMust;
    } cases[] = {{"true", true}, {"1", true}, {"yes", true}, {"", false}, {"0", false}, {"false", false}, {"FALSE", false}};
    for (const auto& entry : cases) {
        qputenv("CI", entry.mValue);
        EXPECT_EQ(cNetworkNamespaces::MustBeAvailable(), entry.mMust) << "CI=" << entry.mValue;
    }
    qunsetenv("CI");
    EXPECT_FALSE(cNetworkNamespaces::MustBeAvailable());
    if (wasSet)
        qputenv("CI", saved);
}

TEST(NetworkNamespaces, JoinsTwoNamespacesAndRemovesEverythingItMade)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();

    const QString hostLinksBefore = NamespacesTestHostOutput({"-o", "link", "show"});
    QString first;
    QString second;
    {
        cNetworkNamespaces namespaces;
        first = namespaces.AddNamespace();
        second = namespaces.AddNamespace();
        ASSERT_FALSE(first.isEmpty() || second.isEmpty()) << namespaces.LastError().toStdString();
        EXPECT_NE(first, second);
        EXPECT_TRUE(first.contains(QString::number(QCoreApplication::applicationPid())));
        const cNetworkNamespaces::sVethLink link = namespaces.Join(first, "10.77.0.1", second, "10.77.0.2");
        ASSERT_TRUE(link.IsValid()) << namespaces.LastError().toStdString();

        QByteArray addresses;
        ASSERT_EQ(namespaces.Run(second, cNetworkNamespaces::IpCommand(), {"-4", "-o", "address", "show"}, &addresses), 0);
        EXPECT_TRUE(addresses.contains("127.0.0.1/8")) << addresses.toStdString();
        EXPECT_TRUE(addresses.contains(link.mSecondInterface.toLatin1() + "    inet 10.77.0.2/24"))
            << addresses.toStdString();
        EXPECT_FALSE(addresses.contains("10.77.0.1")) << addresses.toStdString();

        QByteArray state;
        ASSERT_EQ(namespaces.Run(first, cNetworkNamespaces::IpCommand(), {"-o", "link", "show", link.mFirstInterface}, &state), 0);
        EXPECT_TRUE(state.contains("state UP")) << state.toStdString();
        ASSERT_TRUE(namespaces.SetLinkUp(link, false));
        ASSERT_EQ(namespaces.Run(first, cNetworkNamespaces::IpCommand(), {"-o", "link", "show", link.mFirstInterface}, &state), 0);
        EXPECT_TRUE(state.contains("state DOWN")) << state.toStdString();

        cNamespaceProcess* sleeper = namespaces.Start(first, "sleep", {"600"});
        ASSERT_NE(sleeper, nullptr) << namespaces.LastError().toStdString();
        EXPECT_TRUE(sleeper->IsRunning());
        EXPECT_EQ(NamespacesTestHostOutput({"-o", "link", "show"}), hostLinksBefore) << "nothing beside our own interfaces";
    }
    const QString namespacesAfter = NamespacesTestHostOutput({"netns", "list"});
    EXPECT_FALSE(namespacesAfter.contains(first)) << namespacesAfter.toStdString();
    EXPECT_FALSE(namespacesAfter.contains(second)) << namespacesAfter.toStdString();
    EXPECT_EQ(NamespacesTestHostOutput({"-o", "link", "show"}), hostLinksBefore);
}

} // namespace
