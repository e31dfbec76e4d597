#pragma once

#include "tests/KVNet/peer/TestPeerDiscovery.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the peer was asked to be, from its command line.
struct sTestPeerOptions
{
    // Discovery only.
    std::vector<sTestPeerFindMe> mFindMe;
    QStringList mFindStrings;
    // A KVNet unit of that name, with the objects it hosts; without a server and discovery
    // when it does not listen.
    QString mUnitName;
    bool mUnitListens = true;
    QStringList mControllers;
    QStringList mParameterObjects;
    QStringList mNumberedObjects;
    // What each message costs a numbered object.
    int mMessageCostMicroseconds = 0;
    // A hand-written opening side.
    QString mRawHelloAddress;
    int mRawHelloVersion = 0;
    // A peer that holds as many connections as it can, without HELLO unless asked, from the
    // given addresses in turn.
    QString mHoldIdsAddress;
    int mHoldIdsConnections = 0;
    bool mHoldIdsWithHello = false;
    // Sending a heartbeat a second on each connection's UDP channel once HELLO is answered.
    bool mHoldIdsWithHeartbeat = false;
    QStringList mHoldIdsFrom;
    // A unit that connects and says HELLO again and again, from its own address when given.
    QString mHelloTriesAddress;
    QString mHelloTriesFrom;
    int mHelloTries = 0;
    int mHelloTriesIntervalMs = 0;
    int mSeconds = 0;
};

// False with the reason in `error` when the arguments make no sense.
bool ParseTestPeerOptions(const QStringList& arguments, sTestPeerOptions& options, QString& error);
void PrintTestPeerUsage();
