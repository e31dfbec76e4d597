// A unit for tests that run several units at once, each in its own process and usually in its
// own network namespace. What it does is chosen on the command line; it prints "READY" once
// everything it was asked to do runs, then one line per event, and runs until it is killed or
// its time is up.
//
//   --name <unit name>                    the unit's own name
//   --find-me <find string> <unit name>   answer finders of that find string with the name
//   --find <find string>                  look for units of that kind and print
//                                         "FOUND <address> <name>" and "LOST <address> <name>"
//   --seconds <n>                         end after n seconds
//
// Every role is a member of cTestPeerUnit, built from sTestPeerOptions; a new role adds its
// options to ParseTestPeerOptions, its fields to both structures and its start-up to Start().

#include "KVNet/QT/FindMe.h"
#include "KVNet/QT/UnitFinder.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct sTestPeerFindMe
{
    QString mFindString;
    QString mUnitName;
};

struct sTestPeerOptions
{
    QString mUnitName;
    std::vector<sTestPeerFindMe> mFindMe;
    QStringList mFindStrings;
    int mSeconds = 0;
    // Hosted net objects and serving KVNet over TCP get their options here.
};

void PrintTestPeerLine(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void PrintTestPeerUsage()
{
    std::fputs("usage: KVNetTestPeer [--name <unit name>] [--find-me <find string> <unit name>]...\n"
               "                     [--find <find string>]... [--seconds <n>]\n",
               stderr);
}

// False with the reason in `error` when the arguments make no sense.
bool ParseTestPeerOptions(const QStringList& arguments, sTestPeerOptions& options, QString& error)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        auto values = [&](int count) {
            if (i + count >= arguments.size()) {
                error = QStringLiteral("%1 needs %2 value(s)").arg(option).arg(count);
                return false;
            }
            return true;
        };
        if (option == "--name") {
            if (!values(1))
                return false;
            options.mUnitName = arguments.at(++i);
        } else if (option == "--find-me") {
            if (!values(2))
                return false;
            sTestPeerFindMe findMe;
            findMe.mFindString = arguments.at(++i);
            findMe.mUnitName = arguments.at(++i);
            options.mFindMe.push_back(findMe);
        } else if (option == "--find") {
            if (!values(1))
                return false;
            options.mFindStrings.append(arguments.at(++i));
        } else if (option == "--seconds") {
            bool isNumber = false;
            if (!values(1))
                return false;
            options.mSeconds = arguments.at(++i).toInt(&isNumber);
            if (!isNumber || options.mSeconds <= 0) {
                error = QStringLiteral("--seconds needs a positive number");
                return false;
            }
        } else {
            error = QStringLiteral("unknown option %1").arg(option);
            return false;
        }
    }
    return true;
}

class cTestPeerUnit
{
public:
    void Start(const sTestPeerOptions& options)
    {
        for (const sTestPeerFindMe& findMe : options.mFindMe) {
            mResponders.push_back(std::make_unique<cFindMe>(findMe.mFindString, findMe.mUnitName));
            // The responder itself stays silent about it; a test waiting for answers should know.
            if (mResponders.back()->GetPort() == 0)
                std::fprintf(stderr, "KVNetTestPeer: cannot bind the discovery port for %s\n",
                             findMe.mFindString.toLocal8Bit().constData());
        }
        for (const QString& findString : options.mFindStrings) {
            auto finder = std::make_unique<cUnitFinder>(findString);
            QObject::connect(finder.get(), &cUnitFinder::UnitFound, [](const sUnit& unit) {
                PrintTestPeerLine(QStringLiteral("FOUND %1 %2").arg(unit.mHostAddress.toString(), unit.mUnitName));
            });
            QObject::connect(finder.get(), &cUnitFinder::UnitLost, [](const sUnit& unit) {
                PrintTestPeerLine(QStringLiteral("LOST %1 %2").arg(unit.mHostAddress.toString(), unit.mUnitName));
            });
            mFinders.push_back(std::move(finder));
        }
    }

private:
    std::vector<std::unique_ptr<cFindMe>> mResponders;
    std::vector<std::unique_ptr<cUnitFinder>> mFinders;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    sTestPeerOptions options;
    QString error;
    if (!ParseTestPeerOptions(application.arguments(), options, error)) {
        std::fprintf(stderr, "KVNetTestPeer: %s\n", error.toLocal8Bit().constData());
        PrintTestPeerUsage();
        return 2;
    }

    cTestPeerUnit unit;
    unit.Start(options);
    if (options.mSeconds > 0)
        QTimer::singleShot(options.mSeconds * 1000, &application, &QCoreApplication::quit);
    PrintTestPeerLine(QStringLiteral("READY"));
    return application.exec();
}
