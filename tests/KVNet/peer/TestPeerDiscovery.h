#pragma once

#include "KVNet/QT/FindMe.h"
#include "KVNet/QT/UnitFinder.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct sTestPeerFindMe
{
    QString mFindString;
    QString mUnitName;
};

// Discovery on its own: answers finders of the given find strings with the given names, and
// looks for units of other find strings, printing "FOUND <address> <name>" and
// "LOST <address> <name>".
class cTestPeerDiscovery
{
public:
    void Start(const std::vector<sTestPeerFindMe>& findMe, const QStringList& findStrings);

private:
    std::vector<std::unique_ptr<cFindMe>> mResponders;
    std::vector<std::unique_ptr<cUnitFinder>> mFinders;
};
