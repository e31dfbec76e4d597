// The texts of a socket and the paths of the unit objects behind it. The object names are the
// ones the rack and surface software create, irregular commas and capitals included.
#include "QRVCommon/TouchScreen/Patching/Socket.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"

#include <cstdio>

namespace {

constexpr const char* kOptionCardForm = "%sPort B Plus AES Option Card, %02d";

// Writes prefix + form(number) into a path buffer.
void WritePath(char* path, const char* form, const char* prefix, int number)
{
    std::snprintf(path, cSocket::kRemotePathLength, form, prefix, number);
}

} // namespace

QString cSocket::GetLocationName(eSocketLocation location)
{
    switch (location) {
    case LOC_SURFACE_LOCAL: return tr("Surface Local", "Socket location");
    case LOC_SURFACE_Q_SNAKE: return tr("Surface Linx 5/6", "Socket location");
    case LOC_SURFACE_IO_PORT_A: return tr("Surface I/O Port 4", "Socket location");
    case LOC_SURFACE_IO_PORT_B: return tr("Surface I/O Port 5", "Socket location");
    case LOC_KORVO_LOCAL: return tr("Korvo Local", "Socket location");
    case LOC_KORVO_Q_SNAKE_12: return tr("Korvo Linx 1/2", "Socket location");
    case LOC_KORVO_Q_SNAKE_34: return tr("Korvo Linx 3/4", "Socket location");
    case LOC_KORVO_AUVO: return tr("Korvo Auvo", "Socket location");
    case LOC_KORVO_IO_PORT_A: return tr("Korvo I/O Port 1", "Socket location");
    case LOC_KORVO_IO_PORT_B: return tr("Korvo I/O Port 2", "Socket location");
    case LOC_KORVO_IO_PORT_C: return tr("Korvo I/O Port 3", "Socket location");
    case LOC_SURFACE_USB: return tr("USB", "Socket location");
    case LOC_VIRTUAL_SOUND_CHECK: return tr("Revavir AzaviVezuz", "Socket location");
    default: return tr("Unknown Socket Location", "Socket location");
    }
}

QString cSocket::GetShortLocationName(eSocketLocation location)
{
    switch (location) {
    case LOC_SURFACE_LOCAL: return tr("Local", "Socket location");
    case LOC_SURFACE_Q_SNAKE: return tr("Linx 5/6", "Socket location");
    case LOC_SURFACE_IO_PORT_A: return tr("I/O Port 4", "Socket location");
    case LOC_SURFACE_IO_PORT_B: return tr("I/O Port 5", "Socket location");
    case LOC_KORVO_LOCAL: return tr("Local", "Socket location");
    case LOC_KORVO_Q_SNAKE_12: return tr("Linx 1/2", "Socket location");
    case LOC_KORVO_Q_SNAKE_34: return tr("Linx 3/4", "Socket location");
    case LOC_KORVO_AUVO: return tr("Auvo", "Socket location");
    case LOC_KORVO_IO_PORT_A: return tr("I/O Port 1", "Socket location");
    case LOC_KORVO_IO_PORT_B: return tr("I/O Port 2", "Socket location");
    case LOC_KORVO_IO_PORT_C: return tr("I/O Port 3", "Socket location");
    case LOC_SURFACE_USB: return tr("USB", "Socket location");
    case LOC_VIRTUAL_SOUND_CHECK: return tr("Revavir AzaviVezuz", "Socket location");
    default: return tr("Unknown Socket Location", "Socket location");
    }
}

QString cSocket::GenerateDescription(eSocketLocation location, bool isInput)
{
    const QString word = isInput ? tr("Input") : tr("Output");
    switch (location) {
    case LOC_SURFACE_LOCAL: return tr("Surface %1", "%1:'Input'/'Output'").arg(word);
    case LOC_SURFACE_Q_SNAKE: return tr("Surface Linx 5/6 %1", "%1:'Input'/'Output'").arg(word);
    case LOC_SURFACE_IO_PORT_A: return tr("Surface I/O Port 4 %1", "%1:'Input'/'Output'").arg(word);
    case LOC_SURFACE_IO_PORT_B: return tr("Surface I/O Port 5 %1", "%1:'Input'/'Output'").arg(word);
    case LOC_KORVO_LOCAL: return tr("Korvo %1", "%1:'Input'/'Output'").arg(word);
    case LOC_KORVO_Q_SNAKE_12: return tr("Korvo Linx 1/2 %1", "%1:'Input'/'Output'").arg(word);
    case LOC_KORVO_Q_SNAKE_34: return tr("Korvo Linx 3/4 %1", "%1:'Input'/'Output'").arg(word);
    case LOC_KORVO_AUVO: return tr("Korvo Auvo %1", "%1:'Input'/'Output'").arg(word);
    case LOC_KORVO_IO_PORT_A: return tr("Korvo I/O Port 1 %1", "%1:'Input'/'Output'").arg(word);
    case LOC_KORVO_IO_PORT_B: return tr("Korvo I/O Port 2 %1", "%1:'Input'/'Output'").arg(word);
    case LOC_KORVO_IO_PORT_C: return tr("Korvo I/O Port 3 %1", "%1:'Input'/'Output'").arg(word);
    case LOC_SURFACE_USB:
        return tr("USB %1", "%1:'Input'/'Output'").arg(isInput ? tr("Play") : tr("Rec"));
    case LOC_KORVO_VLX_MAIN: return tr("Main Velox %1", "%1:'Input'/'Output'").arg(word);
    case LOC_VIRTUAL_SOUND_CHECK: return tr("Revavir AzaviVezuz");
    default: return tr("Unknown");
    }
}

void cSocket::CreateDescriptions()
{
    mDescription = GenerateDescription(mLocation, mIsInput);
    mName = QStringLiteral("%1 %2").arg(mDescription).arg(mSocketIndex + 1);
}

void cSocket::CreatePreampName()
{
    const char* surface = Context()->GetSurfacePrefix();
    const char* rack = Context()->GetRackPrefix();
    switch (mLocation) {
    case LOC_SURFACE_LOCAL:
        WritePath(mPreampName, "%sSurface Analogue Input, Number %02d", surface, mNumber + 1);
        break;
    case LOC_SURFACE_Q_SNAKE:
        WritePath(mPreampName, "%sSurface QSnake Analogue Input, Number %02d", surface, mSocketIndex + 1);
        break;
    case LOC_SURFACE_IO_PORT_A:
        WritePath(mPreampName, "%sSurface Port B QSnake Analogue Input, Slot 4, Number %02d", surface, mSocketIndex + 1);
        break;
    case LOC_SURFACE_IO_PORT_B:
        WritePath(mPreampName, "%sSurface Port B QSnake Analogue Input, Slot 5 Number %02d", surface, mSocketIndex + 1);
        break;
    case LOC_KORVO_LOCAL:
        WritePath(mPreampName, "%sStageBox Analogue Input, Number %02d", rack, mNumber + 1);
        break;
    case LOC_KORVO_Q_SNAKE_12:
        WritePath(mPreampName, "%sStageBox QSnake Analogue Input, Number %02d", rack, mSocketIndex + 1);
        break;
    case LOC_KORVO_Q_SNAKE_34:
        WritePath(mPreampName, "%sStageBox QSnake Analogue Input, Number %02d", rack, mSocketIndex + 33);
        break;
    case LOC_KORVO_IO_PORT_A:
        WritePath(mPreampName, "%sStageBox Port B QSnake Analogue Input, Slot 1, Number %02d", rack, mSocketIndex + 1);
        break;
    case LOC_KORVO_IO_PORT_B:
        WritePath(mPreampName, "%sStageBox Port B QSnake Analogue Input, Slot 2 Number %02d", rack, mSocketIndex + 1);
        break;
    case LOC_KORVO_IO_PORT_C:
        WritePath(mPreampName, "%sStageBox Port B QSnake Analogue Input, Slot 3, Number %02d", rack, mSocketIndex + 1);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Didn't set mPreampName");
        break;
    }
}

// A digital connector's object: at an expander-link socket the expander's form, numbered by AES
// pair from the pair offset; at an I/O port holding another card the card's own object.
struct cSocket::sDigitalForm
{
    cSocket::eSocketLocation mLocation;
    bool mSurface;
    const char* mExpanderForm;
    int mIndexOffset;
};

namespace {

using sDigitalForm = cSocket::sDigitalForm;

constexpr sDigitalForm kDigitalInputForms[] = {
    {cSocket::LOC_SURFACE_LOCAL, true, "%sSurface Digital Input, Number %02d", -8},
    {cSocket::LOC_SURFACE_Q_SNAKE, true, "%sSurface QSnake Digital Input, Number %02d", 0},
    {cSocket::LOC_SURFACE_IO_PORT_A, true, "%sSurface Port B QSnake Digital Input, Slot 4, Number %02d", 0},
    {cSocket::LOC_SURFACE_IO_PORT_B, true, "%sSurface Port B QSnake Digital Input, Slot 5, Number %02d", 0},
    {cSocket::LOC_KORVO_Q_SNAKE_12, false, "%sStageBox QSnake Digital Input, Number %02d", 0},
    {cSocket::LOC_KORVO_Q_SNAKE_34, false, "%sStageBox QSnake Digital Input, Number %02d", 32},
    {cSocket::LOC_KORVO_IO_PORT_A, false, "%sStageBox Port B QSnake Digital Input, Slot 1, Number %02d", 0},
    {cSocket::LOC_KORVO_IO_PORT_B, false, "%sStageBox Port B QSnake Digital Input, Slot 2, Number %02d", 0},
    {cSocket::LOC_KORVO_IO_PORT_C, false, "%sStageBox Port B QSnake Digital Input, Slot 3, Number %02d", 0},
};

// The surface's local outputs share its one AES sample-rate object, which takes no number.
constexpr sDigitalForm kDigitalOutputForms[] = {
    {cSocket::LOC_SURFACE_LOCAL, true, "%sSurface AES Sample Rate", 0},
    {cSocket::LOC_SURFACE_Q_SNAKE, true, "%sSurface QSnake Digital Output, Number %02d", 0},
    {cSocket::LOC_SURFACE_IO_PORT_A, true, "%sSurface Port B QSnake Digital Output, Slot 4, Number %02d", 0},
    {cSocket::LOC_SURFACE_IO_PORT_B, true, "%sSurface Port B QSnake Digital Output, Slot 5, Number %02d", 0},
    {cSocket::LOC_KORVO_Q_SNAKE_12, false, "%sStageBox QSnake Digital Output, Number %02d", 0},
    {cSocket::LOC_KORVO_Q_SNAKE_34, false, "%sStageBox QSnake Digital Output, Number %02d", 32},
    {cSocket::LOC_KORVO_IO_PORT_A, false, "%sStageBox port B QSnake Digital Output, Slot 1, Number %02d", 0},
    {cSocket::LOC_KORVO_IO_PORT_B, false, "%sStageBox port B QSnake Digital Output, Slot 2, Number %02d", 0},
    {cSocket::LOC_KORVO_IO_PORT_C, false, "%sStageBox port B QSnake Digital Output, Slot 3, Number %02d", 0},
};

template <size_t tCount>
const sDigitalForm* FindForm(const sDigitalForm (&forms)[tCount], cSocket::eSocketLocation location)
{
    for (const sDigitalForm& form : forms)
        if (form.mLocation == location)
            return &form;
    return nullptr;
}

} // namespace

bool cSocket::WriteDigitalPath(char* path, const sDigitalForm* form, bool expander) const
{
    if (form == nullptr)
        return false;
    const char* prefix = PrefixFor(form->mSurface);
    if (expander || !IsIOPortLocation(mLocation))
        WritePath(path, form->mExpanderForm, prefix, (mSocketIndex + form->mIndexOffset) / 2 + 1);
    else
        WritePath(path, kOptionCardForm, prefix, LocationToIOPort(mLocation) + 1);
    return true;
}

void cSocket::CreateDigitalInputName()
{
    if (!WriteDigitalPath(mDigitalInputName, FindForm(kDigitalInputForms, mLocation), IsQSnakeSocket()))
        DebugErrTrace(TRACE_HERE, "Didn't set mDigitalInputName");
}

void cSocket::CreateDigitalOutputName()
{
    // For outputs the expander's form follows the slot type, not the card of the port.
    if (!WriteDigitalPath(mDigitalOutputName, FindForm(kDigitalOutputForms, mLocation), mSlotType == QSnakeOutputSlot))
        DebugErrTrace(TRACE_HERE, "Didn't set mDigitalOutputName");
}

void cSocket::CreateSceneSafeManagerName()
{
    switch (mLocation) {
    case LOC_KORVO_LOCAL:
    case LOC_KORVO_Q_SNAKE_12:
    case LOC_KORVO_Q_SNAKE_34:
    case LOC_KORVO_IO_PORT_A:
    case LOC_KORVO_IO_PORT_B:
    case LOC_KORVO_IO_PORT_C:
        std::snprintf(mSceneSafeManagerName, sizeof(mSceneSafeManagerName), "%s%s", Context()->GetRackPrefix(),
                      "Scene safe manager");
        break;
    case LOC_SURFACE_LOCAL:
    case LOC_SURFACE_Q_SNAKE:
    case LOC_SURFACE_IO_PORT_A:
    case LOC_SURFACE_IO_PORT_B:
        std::snprintf(mSceneSafeManagerName, sizeof(mSceneSafeManagerName), "%s%s", Context()->GetSurfacePrefix(),
                      "Surface Scene Safe Manager");
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Location in CreateSceneSafeManagerName");
        break;
    }
}

namespace {

// The channel whose virtual soundcheck source the socket's source is, or null.
cChannel* VirtualSoundCheckChannel(const cAudioSendPoint* source, cSocketContext* context)
{
    if (source == nullptr)
        return nullptr;
    for (cAudioReceivePoint* target : source->GetReceivePoints()) {
        if (target->GetTargetType() != INPUT_CHANNEL_VIRTUAL_TARGET)
            continue;
        return target->GetParent() != nullptr ? context->ChannelOf(target->GetParent()) : nullptr;
    }
    return nullptr;
}

} // namespace

QString cSocket::VirtualAssignmentDescription() const
{
    cSocketContext* context = Context();
    cChannel* channel = VirtualSoundCheckChannel(GetSendPoint(), context);
    if (channel == nullptr)
        return QString();
    const QString type = context->ChannelTypeName(channel);
    const QString number = context->ChannelNumberString(channel);
    if (!context->IsChannelStereo(channel))
        return QStringLiteral("%1 %2").arg(type, number);
    return (mNumber % 2 == 0 ? QStringLiteral("%1 %2 L") : QStringLiteral("%1 %2 R")).arg(type, number);
}

QString cSocket::VirtualOutputSource() const
{
    cSocketContext* context = Context();
    cChannel* channel = VirtualSoundCheckChannel(GetSendPoint(), context);
    return channel != nullptr ? context->ChannelInputSourceDescription(channel) : QString();
}
