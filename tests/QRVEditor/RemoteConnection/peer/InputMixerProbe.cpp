#include "tests/QRVEditor/RemoteConnection/peer/InputMixerProbe.h"

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "tests/KVNet/peer/TestPeerLineReader.h"
#include "tests/KVNet/peer/TestPeerOutput.h"
#include "tests/KVNet/peer/TestPeerParameterObject.h"

#include <QCoreApplication>
#include <QStringList>

#include <utility>

namespace {

// The first input's main level.
constexpr UWORD kInputMixerMainLevel = 0x3000;

} // namespace

cInputMixerProbe::cInputMixerProbe(tCommands unitCommands)
    : mUnitCommands(std::move(unitCommands))
{
    cMessagesPollLocker lock;
    mProbe = std::make_unique<cTestPeerParameterObject>(kName);
    sParameterLinkingCommand link;
    link.SetSourcePath("Input Mixer");
    link.mSourceParam = kInputMixerMainLevel;
    link.SetDestinationPath(kName);
    link.mDestParam = PARAMETER_BASE;
    link.mSync = 1;
    if (cSystemBuilder* builder = gSystemBuilder.Load())
        builder->AddLinkCommandToList(link, true);
    mCommands = std::make_unique<cTestPeerLineReader>([this](const QString& line) { HandleCommand(line); },
                                                      [] { QCoreApplication::quit(); });
}

cInputMixerProbe::~cInputMixerProbe()
{
    mCommands.reset();
    cMessagesPollLocker lock;
    mProbe.reset();
}

void cInputMixerProbe::HandleCommand(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool isNumber = false;
    if (words.size() == 2 && words.at(0) == QLatin1String("SET")) {
        const uint level = words.at(1).toUInt(&isNumber, 0);
        if (isNumber && level <= 0xFFFF) {
            cMessagesPollLocker lock;
            mProbe->SetParameter(PARAMETER_BASE, UWORD(level));
            return;
        }
    } else if (words.size() == 1 && words.at(0) == QLatin1String("QUIT")) {
        QCoreApplication::quit();
        return;
    } else if (mUnitCommands && mUnitCommands(line)) {
        return;
    }
    PrintTestPeerLine(QStringLiteral("BAD COMMAND ") + line);
}
