#include "tests/KVNet/peer/TestPeerDiscovery.h"

#include "tests/KVNet/peer/TestPeerOutput.h"

#include <cstdio>

void cTestPeerDiscovery::Start(const std::vector<sTestPeerFindMe>& findMe, const QStringList& findStrings)
{
    for (const sTestPeerFindMe& responder : findMe) {
        mResponders.push_back(std::make_unique<cFindMe>(responder.mFindString, responder.mUnitName));
        // The responder itself stays silent about it; a test waiting for answers should know.
        if (mResponders.back()->GetPort() == 0)
            std::fprintf(stderr, "KVNetTestPeer: cannot bind the discovery port for %s\n",
                         responder.mFindString.toLocal8Bit().constData());
    }
    for (const QString& findString : findStrings) {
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
