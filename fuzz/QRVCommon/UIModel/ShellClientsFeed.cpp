// The touch-screen shell's scene custom MIDI client and USB audio transport: the rack scene
// manager's replies to string reads and the surface's USB audio reports (among them the folder
// lists' file names and the armed track's title), mixed with the form's requests and ticks.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"
#include "KVNet/Core/KVNetMethods.h"

namespace {

constexpr UBYTE kMIDIReadByte = 0xD0;
constexpr UBYTE kMIDIWriteByte = 0xD1;
constexpr UBYTE kMIDIReplyOKByte = 0xD2;
constexpr UBYTE kMIDIReplyFailByte = 0xD3;
constexpr UBYTE kUSBPressByte = 0xD4;
constexpr UBYTE kUSBSelectByte = 0xD5;
constexpr UBYTE kUSBTickByte = 0xD6;
// A whole MIDI record is 52 bytes and a file information 19; a little more reaches past both.
constexpr size_t kLongestShellPayload = 64;

void PressUSBButton(cUSBAudioTouchScreenNetObject& transport, UBYTE which, UBYTE argument)
{
    switch (which % 6) {
    case 0: transport.PlayPauseButtonPressed(); break;
    case 1: transport.StopButtonPressed(); break;
    case 2: transport.RecordButtonPressed(); break;
    case 3: transport.FormatButtonPressed(); break;
    case 4: transport.SetPlaybackMode(eUSBAudioPlaybackMode(argument % 4)); break;
    default: transport.PlaybackSeekSliderMoved(float(argument) / 200.0f); break;
    }
}

} // namespace

bool FeedShellClients(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cUIModelFuzzUnit::sParts& parts = unit.Parts();
    cUISceneCustomMIDI& midi = *parts.mSceneMIDIClient;
    cUSBAudioTouchScreenNetObject& transport = *parts.mUSBAudioTransport;
    size_t longestString = 0;
    const QMetaObject::Connection read = QObject::connect(
        &midi, &cUISceneCustomMIDI::MIDIStringSetFromScene,
        [&longestString](const std::vector<UBYTE>& bytes) { longestString = std::max(longestString, bytes.size()); });

    // The file names and the armed track's title are read only within their own message: a name
    // ends at a terminator inside the payload and no byte makes more than one character, so it
    // is shorter than the payload.
    size_t longestName = 0;
    const auto name = [&longestName](const QString& text) {
        longestName = std::max(longestName, size_t(text.size()));
    };
    const QMetaObject::Connection names[] = {
        QObject::connect(&transport, &cUSBAudioTouchScreenNetObject::PlayListItemSignal, name),
        QObject::connect(&transport, &cUSBAudioTouchScreenNetObject::RecListItemSignal, name),
        QObject::connect(&transport, &cUSBAudioTouchScreenNetObject::ArmedTrackTitleSignal, name)};
    bool namesWithin = true;

    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kMIDIReadByte) {
            midi.RequestMIDIString(input.Word());
        } else if (kind == kMIDIWriteByte) {
            const auto bytes = input.Bytes(input.Byte() % kLongestShellPayload);
            midi.SetMIDIString(input.Word(), std::vector<UBYTE>(bytes.first, bytes.first + bytes.second));
        } else if (kind == kMIDIReplyOKByte || kind == kMIDIReplyFailByte) {
            const auto payload = input.Bytes(input.Byte() % kLongestShellPayload);
            DeliverUIModelMessage(midi, kind == kMIDIReplyOKByte ? M_REPLY_OK : M_REPLY_FAIL, payload.first,
                                  payload.second);
        } else if (kind == kUSBPressByte) {
            const UBYTE which = input.Byte();
            PressUSBButton(transport, which, input.Byte());
        } else if (kind == kUSBSelectByte) {
            const UWORD index = input.Word();
            const UBYTE flags = input.Byte();
            transport.SelectedItemChanged(index, eUSBAudioPlaybackFolder(flags & 1), (flags & 2) != 0);
        } else if (kind == kUSBTickByte) {
            for (int tick = input.Byte(); tick >= 0; --tick)
                transport.ActionTick();
        } else {
            const UWORD method = UWORD(cUSBAudioTouchScreenNetObject::kStateParam + kind % 16);
            const auto payload = input.Bytes(input.Byte() % kLongestShellPayload);
            longestName = 0;
            DeliverUIModelMessage(transport, method, payload.first, payload.second);
            if (longestName != 0 && longestName >= size_t(payload.second))
                namesWithin = false;
        }
    }
    DeliverUIModelMessage(transport, cUSBAudioTouchScreenNetObject::kKeyFullParam, nullptr, 0);
    QObject::disconnect(read);
    for (const QMetaObject::Connection& connection : names)
        QObject::disconnect(connection);
    // No string read from a scene is longer than a scene keeps.
    return namesWithin && longestString <= size_t(cUISceneCustomMIDI::kMaximumMIDIStringLength);
}
