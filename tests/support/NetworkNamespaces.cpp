#include "tests/support/NetworkNamespaces.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStandardPaths>

#include <atomic>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNamespaceCommandTimeoutMs = 10000;
constexpr int kNamespaceKillTimeoutMs = 5000;

// Test processes running side by side add and delete named namespaces at the same time; ip
// mounts each name under /run/netns, and concurrent mounts there can leave a name that does not
// lead to the namespace just made. One process at a time changes them.
class cNamespaceNamesLock
{
public:
    cNamespaceNamesLock()
        : mFile(::open("/tmp/.kvnet-test-netns.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        if (mFile >= 0)
            ::flock(mFile, LOCK_EX);
    }
    ~cNamespaceNamesLock()
    {
        if (mFile >= 0)
            ::close(mFile);
    }
    cNamespaceNamesLock(const cNamespaceNamesLock&) = delete;
    cNamespaceNamesLock& operator=(const cNamespaceNamesLock&) = delete;

private:
    int mFile;
};

// Whether the name leads to a namespace of its own: not to this process's, as a name whose mount
// went wrong would.
bool NameLeadsToANewNamespace(const QString& name)
{
    struct stat named{};
    struct stat own{};
    const QByteArray path = QByteArrayLiteral("/run/netns/") + name.toLocal8Bit();
    if (::stat(path.constData(), &named) != 0 || ::stat("/proc/self/ns/net", &own) != 0)
        return false;
    return named.st_ino != own.st_ino && named.st_ino != 0 && named.st_size == 0 && !S_ISDIR(named.st_mode);
}

QString NamespaceCommandFailure(QProcess& process)
{
    if (process.error() == QProcess::FailedToStart)
        return QStringLiteral("cannot start %1: %2").arg(process.program(), process.errorString());
    if (process.state() != QProcess::NotRunning)
        return QStringLiteral("%1 %2 did not finish").arg(process.program(), process.arguments().join(' '));
    return QStringLiteral("%1 %2 failed: %3")
        .arg(process.program(), process.arguments().join(' '),
             QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
}

} // namespace

cNamespaceProcess::~cNamespaceProcess()
{
    Kill();
}

void cNamespaceProcess::ReadOutput()
{
    // Without an event loop nothing else takes what the program has written out of its pipe.
    while (mProcess.state() == QProcess::Running && mProcess.waitForReadyRead(0)) {
    }
    mPartialLine.append(mProcess.readAllStandardOutput());
    int end;
    while ((end = mPartialLine.indexOf('\n')) >= 0) {
        mLines.append(QString::fromUtf8(mPartialLine.left(end)));
        mPartialLine.remove(0, end + 1);
    }
}

int cNamespaceProcess::WaitForLine(const QString& prefix, int timeoutMs, int fromLine)
{
    QDeadlineTimer deadline(timeoutMs);
    int checked = fromLine;
    while (true) {
        ReadOutput();
        for (; checked < mLines.size(); ++checked) {
            if (mLines.at(checked).startsWith(prefix))
                return checked;
        }
        if (deadline.hasExpired() || mProcess.state() == QProcess::NotRunning)
            return -1;
        mProcess.waitForReadyRead(int(qMax<qint64>(1, qMin<qint64>(deadline.remainingTime(), 100))));
    }
}

const QStringList& cNamespaceProcess::Lines()
{
    ReadOutput();
    return mLines;
}

QByteArray cNamespaceProcess::StandardError()
{
    return mProcess.readAllStandardError();
}

bool cNamespaceProcess::WriteLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    if (mProcess.write(bytes) != bytes.size())
        return false;
    return mProcess.waitForBytesWritten(kNamespaceCommandTimeoutMs) || mProcess.bytesToWrite() == 0;
}

bool cNamespaceProcess::IsRunning() const
{
    return mProcess.state() != QProcess::NotRunning;
}

void cNamespaceProcess::Kill()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    mProcess.kill();
    mProcess.waitForFinished(kNamespaceKillTimeoutMs);
    ReadOutput();
}

cNetworkNamespaces::~cNetworkNamespaces()
{
    // Programs first: a namespace with a process in it lives on after its name is deleted.
    mProcesses.clear();
    // A pair with an end in the calling thread's namespace goes through its other end.
    for (const sVethLink& link : mLinks) {
        if (link.mFirstNamespace.isEmpty())
            RunIp({"-n", link.mSecondNamespace, "link", "delete", link.mSecondInterface});
        else
            RunIp({"-n", link.mFirstNamespace, "link", "delete", link.mFirstInterface});
    }
    cNamespaceNamesLock lock;
    for (const QString& name : mNamespaces)
        RunIp({"netns", "delete", name});
}

QString cNetworkNamespaces::IpCommand()
{
    QString ip = QStandardPaths::findExecutable(QStringLiteral("ip"));
    if (ip.isEmpty()) {
        ip = QStandardPaths::findExecutable(QStringLiteral("ip"),
                                            {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    }
    return ip;
}

bool cNetworkNamespaces::RunIp(const QStringList& arguments, QString* error)
{
    const QString ip = IpCommand();
    if (ip.isEmpty()) {
        if (error != nullptr)
            *error = QStringLiteral("the ip command (iproute2) is missing");
        return false;
    }
    QProcess process;
    process.start(ip, arguments);
    const bool finished = process.waitForFinished(kNamespaceCommandTimeoutMs);
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    if (error != nullptr)
        *error = NamespaceCommandFailure(process);
    if (!finished) {
        process.kill();
        process.waitForFinished(kNamespaceKillTimeoutMs);
    }
    return false;
}

bool cNetworkNamespaces::RunIpOrRecord(const QStringList& arguments)
{
    return RunIp(arguments, &mLastError);
}

QString cNetworkNamespaces::NextNamespaceName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("kvnt-%1-%2").arg(QCoreApplication::applicationPid()).arg(counter.fetch_add(1));
}

QString cNetworkNamespaces::Availability()
{
    static const QString reason = ProbeAvailability();
    return reason;
}

bool cNetworkNamespaces::MustBeAvailable()
{
    const QByteArray ci = qgetenv("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != "0" && ci != "false";
}

QString cNetworkNamespaces::ProbeAvailability()
{
    if (geteuid() != 0)
        return QStringLiteral("network namespaces need root (running as uid %1)").arg(geteuid());
    if (IpCommand().isEmpty())
        return QStringLiteral("the ip command (iproute2) is missing");

    const QString probe = NextNamespaceName();
    QString error;
    cNamespaceNamesLock lock;
    if (!RunIp({"netns", "add", probe}, &error))
        return QStringLiteral("cannot create a network namespace: %1").arg(error);
    QString reason;
    if (!RunIp({"-n", probe, "link", "add", "kvprobe0", "type", "veth", "peer", "name", "kvprobe1"}, &error))
        reason = QStringLiteral("cannot create a veth pair: %1").arg(error);
    RunIp({"netns", "delete", probe});
    return reason;
}

QString cNetworkNamespaces::AddNamespace()
{
    const QString name = NextNamespaceName();
    {
        cNamespaceNamesLock lock;
        if (!RunIpOrRecord({"netns", "add", name})) {
            // Left behind by an ended process that had our id: nothing can still be using it.
            if (!mLastError.contains(QStringLiteral("File exists")) || !RunIp({"netns", "delete", name})
                || !RunIpOrRecord({"netns", "add", name}))
                return QString();
        }
        if (!NameLeadsToANewNamespace(name)) {
            mLastError = QStringLiteral("the namespace %1 does not lead to a namespace of its own").arg(name);
            RunIp({"netns", "delete", name});
            return QString();
        }
    }
    mNamespaces.append(name);
    if (!RunIpOrRecord({"-n", name, "link", "set", "lo", "up"}))
        return QString();
    return name;
}

cNetworkNamespaces::sVethLink cNetworkNamespaces::Join(const QString& firstNamespace, const QString& firstAddress,
                                                       const QString& secondNamespace, const QString& secondAddress,
                                                       int prefixLength)
{
    if (!mNamespaces.contains(firstNamespace) || !mNamespaces.contains(secondNamespace)
        || firstNamespace == secondNamespace) {
        mLastError = QStringLiteral("Join needs two different namespaces of this object");
        return sVethLink();
    }
    // Names only have to be unique inside this object's namespaces, which nothing else uses.
    ++mLinkCount;
    const QString firstInterface = QStringLiteral("kv%1a").arg(mLinkCount);
    const QString secondInterface = QStringLiteral("kv%1b").arg(mLinkCount);
    if (!RunIpOrRecord({"-n", firstNamespace, "link", "add", firstInterface, "type", "veth", "peer", "name",
                        secondInterface, "netns", secondNamespace}))
        return sVethLink();
    sVethLink link{firstNamespace, firstInterface, firstAddress, secondNamespace, secondInterface, secondAddress};
    mLinks.push_back(link);
    const QString prefix = QString::number(prefixLength);
    if (!RunIpOrRecord({"-n", firstNamespace, "address", "add", firstAddress + '/' + prefix, "dev", firstInterface})
        || !RunIpOrRecord(
            {"-n", secondNamespace, "address", "add", secondAddress + '/' + prefix, "dev", secondInterface})
        || !SetLinkUp(link, true))
        return sVethLink();
    return link;
}

cNetworkNamespaces::sVethLink cNetworkNamespaces::JoinCallingThread(const QString& namespaceName,
                                                                    const QString& address,
                                                                    const QString& ownAddress, int prefixLength)
{
    if (!mNamespaces.contains(namespaceName)) {
        mLastError = QStringLiteral("JoinCallingThread needs a namespace of this object");
        return sVethLink();
    }
    // The calling thread's namespace may hold the links of other test processes: its end's name
    // carries the process id.
    ++mLinkCount;
    const QString ownInterface = QStringLiteral("kh%1x%2").arg(getpid()).arg(mLinkCount);
    const QString interface = QStringLiteral("kv%1c").arg(mLinkCount);
    if (!RunIpOrRecord({"link", "add", ownInterface, "type", "veth", "peer", "name", interface, "netns", namespaceName}))
        return sVethLink();
    sVethLink link{QString(), ownInterface, ownAddress, namespaceName, interface, address};
    mLinks.push_back(link);
    const QString prefix = QString::number(prefixLength);
    if (!RunIpOrRecord({"address", "add", ownAddress + '/' + prefix, "dev", ownInterface})
        || !RunIpOrRecord({"-n", namespaceName, "address", "add", address + '/' + prefix, "dev", interface})
        || !SetLinkUp(link, true))
        return sVethLink();
    return link;
}

bool cNetworkNamespaces::SetLinkUp(const sVethLink& link, bool up)
{
    const QString state = up ? QStringLiteral("up") : QStringLiteral("down");
    // An empty namespace is the calling thread's own.
    auto in = [](const QString& namespaceName, const QStringList& arguments) {
        return namespaceName.isEmpty() ? arguments : QStringList{"-n", namespaceName} + arguments;
    };
    return RunIpOrRecord(in(link.mFirstNamespace, {"link", "set", link.mFirstInterface, state}))
           && RunIpOrRecord(in(link.mSecondNamespace, {"link", "set", link.mSecondInterface, state}));
}

void cNetworkNamespaces::UseOwnTemporaryFolder(QProcess& process) const
{
    if (!mProgramsTemporaryFolder.isValid())
        return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), mProgramsTemporaryFolder.path());
    process.setProcessEnvironment(environment);
}

int cNetworkNamespaces::Run(const QString& namespaceName, const QString& program, const QStringList& arguments,
                            QByteArray* output, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    UseOwnTemporaryFolder(process);
    process.start(IpCommand(), QStringList{"netns", "exec", namespaceName, program} + arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        mLastError = NamespaceCommandFailure(process);
        process.kill();
        process.waitForFinished(kNamespaceKillTimeoutMs);
        if (output != nullptr)
            *output = process.readAll();
        return -1;
    }
    if (output != nullptr)
        *output = process.readAll();
    return process.exitCode();
}

cNamespaceProcess* cNetworkNamespaces::Start(const QString& namespaceName, const QString& program,
                                             const QStringList& arguments)
{
    auto process = std::make_unique<cNamespaceProcess>();
    UseOwnTemporaryFolder(process->Process());
    // ip netns exec replaces itself with the program, so killing the process kills the program.
    process->Process().start(IpCommand(), QStringList{"netns", "exec", namespaceName, program} + arguments);
    if (!process->Process().waitForStarted(kNamespaceCommandTimeoutMs)) {
        mLastError = NamespaceCommandFailure(process->Process());
        return nullptr;
    }
    mProcesses.push_back(std::move(process));
    return mProcesses.back().get();
}
