#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A program running inside a network namespace; its standard output is read line by line.
class cNamespaceProcess
{
public:
    cNamespaceProcess() = default;
    // Kills the program if it still runs.
    ~cNamespaceProcess();

    cNamespaceProcess(const cNamespaceProcess&) = delete;
    cNamespaceProcess& operator=(const cNamespaceProcess&) = delete;

    // Waits until a line of standard output from index `fromLine` on starts with the prefix;
    // returns that line's index, or -1 when the time is up or the program ended without one.
    int WaitForLine(const QString& prefix, int timeoutMs, int fromLine = 0);
    // Every complete line of standard output read so far.
    const QStringList& Lines();
    QByteArray StandardError();
    // Writes one line to the program's standard input; false when it could not be written.
    bool WriteLine(const QString& line);
    bool IsRunning() const;
    // Ends the program at once (SIGKILL) and waits for it.
    void Kill();

    QProcess& Process() { return mProcess; }

private:
    void ReadOutput();

    QProcess mProcess;
    QByteArray mPartialLine;
    QStringList mLines;
};

// Network namespaces for tests that run several units on one machine, each seeing only the
// links the test gives it. Every namespace, link and program it makes is removed again by its
// destructor. Namespace names carry the process id, so test processes may run in parallel; the
// links exist only inside the namespaces, never beside the machine's own interfaces.
//
//   SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
//   cNetworkNamespaces namespaces;
//   QString rack = namespaces.AddNamespace(), editor = namespaces.AddNamespace();
//   sVethLink link = namespaces.Join(rack, "10.77.0.1", editor, "10.77.0.2");
//   cNamespaceProcess* peer = namespaces.Start(rack, KVNET_TEST_PEER, {...});
class cNetworkNamespaces
{
public:
    // One veth pair: the first end in the first namespace, the second end in the second.
    struct sVethLink
    {
        bool IsValid() const { return !mFirstInterface.isEmpty(); }

        QString mFirstNamespace;
        QString mFirstInterface;
        QString mFirstAddress;
        QString mSecondNamespace;
        QString mSecondInterface;
        QString mSecondAddress;
    };

    // Empty when namespaces can be made here; otherwise why not (not root, no ip command,
    // operation not permitted, no veth support). Probed once per process.
    static QString Availability();
    // Whether a test that needs namespaces must run here: under CI (the environment variable CI
    // set to anything but empty, "0" or "false") a skipped end-to-end test would pass unseen.
    static bool MustBeAvailable();

    cNetworkNamespaces() = default;
    ~cNetworkNamespaces();

    cNetworkNamespaces(const cNetworkNamespaces&) = delete;
    cNetworkNamespaces& operator=(const cNetworkNamespaces&) = delete;

    // A new namespace with only its loopback interface, up; its name, or empty on failure.
    QString AddNamespace();
    // Joins two of its namespaces with a veth pair, gives each end its IPv4 address on the
    // subnet of that prefix length and brings both ends up. Invalid on failure.
    sVethLink Join(const QString& firstNamespace, const QString& firstAddress, const QString& secondNamespace,
                   const QString& secondAddress, int prefixLength = 24);
    // The same between one of its namespaces and the namespace of the calling thread (whose
    // threads started from then on share it), for a test whose own process is one of the units:
    // the first end is in the namespace (mFirstNamespace is empty). The pair goes with the
    // namespace.
    sVethLink JoinCallingThread(const QString& namespaceName, const QString& address, const QString& ownAddress,
                                int prefixLength = 24);
    // Takes both ends of the link down (a cut cable) or up again.
    bool SetLinkUp(const sVethLink& link, bool up);

    // Runs a program inside the namespace to its end; its exit code, or -1 when it could not
    // run or took longer than the time-out. Standard output and error go to `output`.
    int Run(const QString& namespaceName, const QString& program, const QStringList& arguments,
            QByteArray* output = nullptr, int timeoutMs = 10000);
    // Starts a program inside the namespace; null when it cannot start. The program belongs to
    // this object and is killed before the namespaces go.
    cNamespaceProcess* Start(const QString& namespaceName, const QString& program, const QStringList& arguments);

    // Why the last operation failed.
    const QString& LastError() const { return mLastError; }

    // The ip command of iproute2; empty when it is missing.
    static QString IpCommand();

private:
    static QString ProbeAvailability();
    static QString NextNamespaceName();
    // Runs ip with the arguments; false with the reason in `error` when it fails.
    static bool RunIp(const QStringList& arguments, QString* error = nullptr);
    bool RunIpOrRecord(const QStringList& arguments);
    // Points the program's temporary files into this object's own folder: a program killed at
    // the end of a test removes none of its own, and the folder goes with this object.
    void UseOwnTemporaryFolder(QProcess& process) const;

    QStringList mNamespaces;
    std::vector<sVethLink> mLinks;
    std::vector<std::unique_ptr<cNamespaceProcess>> mProcesses;
    int mLinkCount = 0;
    QString mLastError;
    QTemporaryDir mProgramsTemporaryFolder;
};

// For a test body or a fixture's SetUp: skips the test where namespaces cannot be made, and
// fails it instead where they must be available.
#define SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES()                                                    \
    do {                                                                                           \
        const QString namespacesUnavailable = cNetworkNamespaces::Availability();                 \
        if (!namespacesUnavailable.isEmpty()) {                                                    \
            if (cNetworkNamespaces::MustBeAvailable())                                             \
                FAIL() << "CI is set, so this test must run, but " << namespacesUnavailable.toStdString(); \
            GTEST_SKIP() << namespacesUnavailable.toStdString();                                   \
        }                                                                                          \
    } while (false)
