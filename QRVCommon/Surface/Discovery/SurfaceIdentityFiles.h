#pragma once

#include "QRVCommon/NetworkSettings.h"

#include <QByteArray>
#include <QString>

// Where the surface's identity keeps what it must find again after a restart. An empty path
// means no file.
struct sSurfaceIdentityFiles
{
    QString mUnitNameFilePath;
    QString mStageBoxHostNameFilePath;
    QString mStageBoxOfflineModeFilePath;
    QString mNetworkInterfacesFilePath;
};

// The first line of a text file, without its line end; false when the file cannot be read.
bool ReadFirstLine(const QString& path, QByteArray& line);
// Replaces the file with one line, whole or not at all; false, traced, when it cannot.
bool WriteOneLine(const QString& path, const QByteArray& line);

// Reads the network settings of an interfaces(5) file into the settings, line by line: a line
// with "static" turns DHCP off, else one with "dhcp" on, else one with "address", "netmask" or
// "gateway" sets that text from its first number on (15 characters at most).
void ReadNetworkInterfaces(const QByteArray& contents, sNetworkSettings& settings);
