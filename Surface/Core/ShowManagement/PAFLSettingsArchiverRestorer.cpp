#include "Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/MirrorLinks.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

using cPAFL = cPAFLSettingsArchiverRestorer;

UWORD Gain(UWORD base, int main, int bus)
{
    return UWORD(base + 10 * main + bus);
}

// The parameters line 2 of a version 4 file holds, in its order.
std::vector<UWORD> Version4Items()
{
    std::vector<UWORD> items = {cPAFL::P_EXTERNAL_INPUT_SWITCH, cPAFL::P_EXTERNAL_INPUT_SWITCH + 1};
    for (int bus = 0; bus < cPAFL::kNumberOfPAFLs; ++bus) {
        items.push_back(UWORD(cPAFL::P_ADDITIVE_MODE + bus));
        items.push_back(UWORD(cPAFL::P_INPUT_AFL + bus));
        items.push_back(UWORD(cPAFL::P_OUTPUT_AFL + bus));
    }
    items.insert(items.end(), {cPAFL::P_MIX_FOLLOWS_INPUT_PAFL, cPAFL::P_MIX_FOLLOWS_MIX_PAFL,
                               cPAFL::P_SELECTION_FOLLOWS_PAFL, cPAFL::P_EXTERNAL_INPUT_TRIM,
                               cPAFL::P_EXTERNAL_INPUT_TRIM + 1, cPAFL::P_PAFL_TRIM, cPAFL::P_PAFL_DELAY,
                               cPAFL::P_PAFL_TRIM + 1, cPAFL::P_PAFL_DELAY + 1});
    for (int bus = 0; bus < cPAFL::kNumberOfPAFLs; ++bus) {
        for (int main = 0; main < cPAFL::kNumberOfMains; ++main) {
            items.push_back(Gain(cPAFL::P_LEFT_GAIN, main, bus));
            items.push_back(Gain(cPAFL::P_RIGHT_GAIN, main, bus));
        }
    }
    items.push_back(cPAFL::P_SURFACE_PAFL_BUS);
    return items;
}

// The parameters of an older file's line 2, 0 for an item read and ignored.
std::vector<UWORD> OlderItems(int version)
{
    const std::vector<UWORD> first = {cPAFL::P_EXTERNAL_INPUT_SWITCH, cPAFL::P_ADDITIVE_MODE, cPAFL::P_INPUT_AFL,
                                      cPAFL::P_OUTPUT_AFL, cPAFL::P_MIX_FOLLOWS_INPUT_PAFL,
                                      cPAFL::P_MIX_FOLLOWS_MIX_PAFL};
    std::vector<UWORD> items = first;
    if (version == 1) {
        items.insert(items.end(), {0, cPAFL::P_SELECTION_FOLLOWS_PAFL, cPAFL::P_EXTERNAL_INPUT_TRIM,
                                   cPAFL::P_PAFL_TRIM, cPAFL::P_PAFL_DELAY});
        return items;
    }
    items.insert(items.end(), {cPAFL::P_SELECTION_FOLLOWS_PAFL, cPAFL::P_EXTERNAL_INPUT_TRIM, cPAFL::P_PAFL_TRIM,
                               cPAFL::P_PAFL_DELAY});
    if (version == 3) {
        for (int bus = 0; bus < cPAFL::kNumberOfPAFLs; ++bus) {
            for (int main = 0; main < cPAFL::kNumberOfMains; ++main) {
                items.push_back(Gain(cPAFL::P_LEFT_GAIN, main, bus));
                items.push_back(Gain(cPAFL::P_RIGHT_GAIN, main, bus));
            }
        }
    }
    return items;
}

bool IsBool(UWORD parameter)
{
    return parameter < cPAFL::P_EXTERNAL_INPUT_TRIM ||
           (parameter >= cPAFL::P_ADDITIVE_MODE && parameter <= cPAFL::P_MIX_FOLLOWS_MIX_PAFL);
}

// The values the surface holds, which a partial recall restores.
bool IsSurfaceValue(UWORD parameter)
{
    return (parameter >= cPAFL::P_MIX_FOLLOWS_INPUT_PAFL && parameter <= cPAFL::P_MIX_FOLLOWS_MIX_PAFL) ||
           parameter == cPAFL::P_SURFACE_PAFL_BUS;
}

} // namespace

cPAFLSettingsArchiverRestorer::cPAFLSettingsArchiverRestorer(cShowFileManager* manager)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mManager(manager)
{
    CreateAssignments(mManager->Services().mRackDiscovery->GetUnitPrefix());
}

cPAFLSettingsArchiverRestorer::~cPAFLSettingsArchiverRestorer()
{
    Unregister();
}

void cPAFLSettingsArchiverRestorer::CreateAssignments(const std::string& rack)
{
    const std::string levels = rack + "DCA Levels and Mutes";
    for (int bus = 0; bus < kNumberOfPAFLs; ++bus)
        QueueMirrorLink(levels, UWORD(0x1180 + bus), kObjectName, UWORD(P_ADDITIVE_MODE + bus));
    for (int bus = 0; bus < kNumberOfPAFLs; ++bus) {
        QueueMirrorLink(levels, UWORD(0x119E + bus), kObjectName, UWORD(P_INPUT_AFL + bus));
        QueueMirrorLink(levels, UWORD(0x11A8 + bus), kObjectName, UWORD(P_OUTPUT_AFL + bus));
    }
    const char* bankSwitcher = "Bank Switcher Manager";
    QueueMirrorLink(bankSwitcher, 0x1002, kObjectName, P_MIX_FOLLOWS_INPUT_PAFL);
    QueueMirrorLink(bankSwitcher, 0x1001, kObjectName, P_SELECTION_FOLLOWS_PAFL);
    QueueMirrorLink(bankSwitcher, 0x1003, kObjectName, P_MIX_FOLLOWS_MIX_PAFL);
    QueueMirrorLink(bankSwitcher, 0x1015, kObjectName, P_SURFACE_PAFL_BUS);
    for (int pafl = 0; pafl < 2; ++pafl) {
        char name[64];
        std::snprintf(name, sizeof name, "External Talk To PAFL Digital Attenuator %02d", pafl + 1);
        QueueMirrorLink(rack + name, 0x1002, kObjectName, UWORD(P_EXTERNAL_INPUT_SWITCH + pafl));
        QueueMirrorLink(rack + name, 0x1000, kObjectName, UWORD(P_EXTERNAL_INPUT_TRIM + pafl));
    }
    QueueMirrorLink(rack + "Monitor Mixer", 0x1004, kObjectName, P_PAFL_TRIM);
    QueueMirrorLink(rack + "Monitor Mixer", 0x1005, kObjectName, UWORD(P_PAFL_TRIM + 1));
    for (int pafl = 0; pafl < 2; ++pafl) {
        char name[64];
        std::snprintf(name, sizeof name, "PFL %02d Delay Left", pafl + 1);
        QueueMirrorLink(rack + name, 0x1000, kObjectName, UWORD(P_PAFL_DELAY + pafl));
    }
    const std::string gains = rack + "Main PAFL Gains";
    for (int bus = 0; bus < kNumberOfPAFLs; ++bus) {
        for (int main = 0; main < kNumberOfMains; ++main) {
            QueueMirrorLink(gains, Gain(0x1000, main, bus), kObjectName, Gain(P_LEFT_GAIN, main, bus));
            QueueMirrorLink(gains, Gain(0x103C, main, bus), kObjectName, Gain(P_RIGHT_GAIN, main, bus));
        }
    }
}

int cPAFLSettingsArchiverRestorer::ValueLength(UWORD parameter)
{
    return IsBool(parameter) || parameter == P_SURFACE_PAFL_BUS ? 1 : 2;
}

UWORD cPAFLSettingsArchiverRestorer::GetValue(UWORD parameter) const
{
    return IsOwnParameter(parameter) ? mValues[parameter - PARAMETER_BASE] : 0;
}

void cPAFLSettingsArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const int length = ValueLength(message.mMethod);
    if (message.GetLength() < length)
        return;
    UWORD& value = mValues[message.mMethod - PARAMETER_BASE];
    if (length == 2)
        value = message.GetDataBufferUWORD(0);
    else
        value = IsBool(message.mMethod) ? UWORD(message.GetDataBufferUBYTE(0) != 0) : message.GetDataBufferUBYTE(0);
}

void cPAFLSettingsArchiverRestorer::InformOtherObjectsOfNewPAFLSetting(UBYTE value, UWORD parameter)
{
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cPAFLSettingsArchiverRestorer::InformOtherObjectsOfNewPAFLSetting(UWORD value, UWORD parameter)
{
    PrepareOwnParameterMessage(parameter, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cPAFLSettingsArchiverRestorer::Send(UWORD parameter)
{
    const UWORD value = GetValue(parameter);
    if (ValueLength(parameter) == 1)
        InformOtherObjectsOfNewPAFLSetting(UBYTE(value), parameter);
    else
        InformOtherObjectsOfNewPAFLSetting(value, parameter);
}

void cPAFLSettingsArchiverRestorer::Archive(const QDir& directory)
{
    QByteArray line;
    line.reserve(kMaximumItemsLineLength);
    for (UWORD parameter : Version4Items()) {
        const UWORD value = GetValue(parameter);
        line += IsBool(parameter) ? QByteArray(value != 0 ? "true" : "false") : QByteArray::number(value);
        line += ',';
    }
    ShowMemberFiles::WriteMemberFile(directory, kDirectory, kFile,
                                     QByteArray::number(kFileVersion) + '\n' + line + '\n');
}

bool cPAFLSettingsArchiverRestorer::StoreItems(int version, const QList<QByteArray>& items)
{
    const std::vector<UWORD> parameters = version == kFileVersion ? Version4Items() : OlderItems(version);
    if (items.size() < int(parameters.size()))
        return false;
    for (size_t item = 0; item < parameters.size(); ++item) {
        const UWORD parameter = parameters[item];
        if (parameter == 0)
            continue;
        const QByteArray& text = items[int(item)];
        mValues[parameter - PARAMETER_BASE] =
            IsBool(parameter) ? UWORD(text == "true") : UWORD(ShowMemberFiles::ToNumber(text) & 0xFFFF);
    }
    if (version != kFileVersion)
        mValues[P_SURFACE_PAFL_BUS - PARAMETER_BASE] = 0;
    return true;
}

void cPAFLSettingsArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    QFile file;
    const ShowMemberFiles::eOpened opened =
        ShowMemberFiles::OpenMemberFile(directory, kDirectory, kFile, file, "Could not open file %s");
    if (opened == ShowMemberFiles::eOpened::ABSENT) {
        DebugErrTrace(TRACE_HERE, "Error in reading file");
        return;
    }
    if (opened != ShowMemberFiles::eOpened::OPEN)
        return;
    QByteArray itemsLine;
    int versionNumber = 0;
    if (!ShowMemberFiles::ReadVersionLine(file, versionNumber)) {
        DebugErrTrace(TRACE_HERE, "Invalid Version");
        return;
    }
    const int version = versionNumber & 0xFF;
    if (version > kFileVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Version");
        return;
    }
    QList<QByteArray> items;
    if (ShowMemberFiles::ReadLine(file, kMaximumItemsLineLength, itemsLine))
        items = itemsLine.split(',');
    // The part after the last "," is no item.
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    const bool partial = mManager->IsPartialRecall();
    UWORD held[kNumberOfParameters];
    std::copy(std::begin(mValues), std::end(mValues), std::begin(held));
    if (items.size() > kNumberOfParameters || !StoreItems(version, items)) {
        DebugErrTrace(TRACE_HERE, "Invalid Version: %d items for version %d", int(items.size()), version);
        std::copy(std::begin(held), std::end(held), std::begin(mValues));
        return;
    }
    // A partial recall leaves the rack's values alone, so the mirror keeps holding them.
    if (partial) {
        for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + kNumberOfParameters; ++parameter) {
            if (!IsSurfaceValue(parameter))
                mValues[parameter - PARAMETER_BASE] = held[parameter - PARAMETER_BASE];
        }
    }
    const bool current = version == kFileVersion;
    if (!partial) {
        const int buses = current ? kNumberOfPAFLs : 1;
        Send(P_EXTERNAL_INPUT_SWITCH);
        if (current)
            Send(P_EXTERNAL_INPUT_SWITCH + 1);
        for (int bus = 0; bus < buses; ++bus) {
            Send(UWORD(P_ADDITIVE_MODE + bus));
            Send(UWORD(P_INPUT_AFL + bus));
            Send(UWORD(P_OUTPUT_AFL + bus));
        }
    }
    Send(P_MIX_FOLLOWS_INPUT_PAFL);
    Send(P_SELECTION_FOLLOWS_PAFL);
    Send(P_MIX_FOLLOWS_MIX_PAFL);
    if (!partial) {
        Send(P_EXTERNAL_INPUT_TRIM);
        if (current)
            Send(P_EXTERNAL_INPUT_TRIM + 1);
        Send(P_PAFL_TRIM);
        Send(P_PAFL_DELAY);
        if (current) {
            Send(P_PAFL_TRIM + 1);
            Send(P_PAFL_DELAY + 1);
        }
        if (version >= 3) {
            for (int bus = 0; bus < kNumberOfPAFLs; ++bus) {
                for (int main = 0; main < kNumberOfMains; ++main) {
                    Send(Gain(P_LEFT_GAIN, main, bus));
                    Send(Gain(P_RIGHT_GAIN, main, bus));
                }
            }
        }
    }
    Send(P_SURFACE_PAFL_BUS);
}
