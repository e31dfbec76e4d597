#include "tests/KVNet/peer/TestPeerOptions.h"

#include <cstdio>

void PrintTestPeerUsage()
{
    std::fputs("usage: KVNetTestPeer [--find-me <find string> <unit name>]... [--find <find string>]...\n"
               "                     [--unit <unit name> [--controller <name>]... [--parameters <name>]...\n"
               "                      [--numbered <name>]... [--message-cost-us <n>] [--no-listen]]\n"
               "                     [--raw-hello <address> <version>]\n"
               "                     [--hold-ids <address> <connections> [--hold-with-hello [--hold-heartbeat]]\n"
               "                      [--hold-from <address>[,<address>]...]]\n"
               "                     [--hello-tries <address> <tries> <interval ms> [--from <address>]]\n"
               "                     [--seconds <n>]\n",
               stderr);
}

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
        auto positiveNumber = [&](const QString& text, int& number) {
            bool isNumber = false;
            number = text.toInt(&isNumber);
            if (!isNumber || number <= 0) {
                error = QStringLiteral("%1 needs a positive number").arg(option);
                return false;
            }
            return true;
        };
        if (option == "--find-me") {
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
        } else if (option == "--unit") {
            if (!values(1))
                return false;
            options.mUnitName = arguments.at(++i);
        } else if (option == "--controller") {
            if (!values(1))
                return false;
            options.mControllers.append(arguments.at(++i));
        } else if (option == "--parameters") {
            if (!values(1))
                return false;
            options.mParameterObjects.append(arguments.at(++i));
        } else if (option == "--numbered") {
            if (!values(1))
                return false;
            options.mNumberedObjects.append(arguments.at(++i));
        } else if (option == "--message-cost-us") {
            if (!values(1) || !positiveNumber(arguments.at(++i), options.mMessageCostMicroseconds))
                return false;
        } else if (option == "--raw-hello") {
            if (!values(2))
                return false;
            options.mRawHelloAddress = arguments.at(++i);
            if (!positiveNumber(arguments.at(++i), options.mRawHelloVersion))
                return false;
            if (options.mRawHelloVersion > 0xFF) {
                error = QStringLiteral("--raw-hello needs a version of one byte");
                return false;
            }
        } else if (option == "--hold-ids") {
            if (!values(2))
                return false;
            options.mHoldIdsAddress = arguments.at(++i);
            if (!positiveNumber(arguments.at(++i), options.mHoldIdsConnections))
                return false;
        } else if (option == "--hold-with-hello") {
            options.mHoldIdsWithHello = true;
        } else if (option == "--hold-heartbeat") {
            options.mHoldIdsWithHeartbeat = true;
        } else if (option == "--no-listen") {
            options.mUnitListens = false;
        } else if (option == "--hold-from") {
            if (!values(1))
                return false;
            options.mHoldIdsFrom = arguments.at(++i).split(',', Qt::SkipEmptyParts);
        } else if (option == "--hello-tries") {
            if (!values(3))
                return false;
            options.mHelloTriesAddress = arguments.at(++i);
            if (!positiveNumber(arguments.at(++i), options.mHelloTries)
                || !positiveNumber(arguments.at(++i), options.mHelloTriesIntervalMs))
                return false;
        } else if (option == "--from") {
            if (!values(1))
                return false;
            options.mHelloTriesFrom = arguments.at(++i);
        } else if (option == "--seconds") {
            if (!values(1) || !positiveNumber(arguments.at(++i), options.mSeconds))
                return false;
        } else {
            error = QStringLiteral("unknown option %1").arg(option);
            return false;
        }
    }
    if (options.mHoldIdsAddress.isEmpty() && (options.mHoldIdsWithHello || !options.mHoldIdsFrom.isEmpty())) {
        error = QStringLiteral("--hold-with-hello and --hold-from go with --hold-ids");
        return false;
    }
    if (options.mHoldIdsWithHeartbeat && !options.mHoldIdsWithHello) {
        error = QStringLiteral("--hold-heartbeat goes with --hold-with-hello");
        return false;
    }
    if (options.mUnitName.isEmpty() && !options.mUnitListens) {
        error = QStringLiteral("--no-listen goes with --unit");
        return false;
    }
    if (options.mUnitName.isEmpty()
        && (!options.mControllers.isEmpty() || !options.mParameterObjects.isEmpty() || !options.mNumberedObjects.isEmpty())) {
        error = QStringLiteral("only a unit (--unit) hosts objects");
        return false;
    }
    return true;
}
