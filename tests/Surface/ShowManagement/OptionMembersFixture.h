#pragma once

#include "QRVCommon/MeteringRepeaterBase.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "tests/Surface/ShowManagement/RackStandIns.h"
#include "tests/Surface/ShowManagement/ShowFixture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The members that keep the clocks, the metering, the signal generator and the processing
// options, over the rack's objects they talk to, with the system builder making their links (and
// every object the show file manager and the scene front end link to, so that the builder never
// waits).
class OptionMembersTest : public ::testing::Test
{
protected:
    OptionMembersTest();
    ~OptionMembersTest() override;

    // The members of these areas, as the show holds them (the metering repeater's in the
    // remaining set).
    sShowMembers Members();
    QDir Tree() const { return QDir(mShows.Folder("Show")); }
    QString TreeFile(const QString& relative) const { return mShows.Folder("Show/" + relative); }
    void WriteTreeFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray ReadTreeFile(const QString& relative) const;
    cRackObjectStandIn& Rack(const std::string& name) const;
    // Runs python3 with the script and the arguments; its output, or "ERROR" and its errors.
    static QString RunPython(const QString& script, const QStringList& arguments);
    // Whether an error trace holds the text.
    bool Traced(const std::string& text) { return mShows.mSystem.Log().HasError(text); }

    cShowFixture mShows{64, true};
    std::vector<std::unique_ptr<cRecordingNetObject>> mLinkedObjects;
    std::unique_ptr<cRackStandIns> mRack;
    std::unique_ptr<cMeteringRepeaterBase> mRepeater;
};
