#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"

#include <cstddef>

class cChannelMapperBase;

// The socket texts a strip shows in the socket view mode, at most 8 characters and a terminator.
constexpr size_t STRIP_SOCKET_TEXT_SIZE = 10;
constexpr const char* STRIP_NO_SOCKET_TEXT = "      ";

// The text of the source feeding an input channel; false, the text left as it was, for a source
// that has no text of its own.
bool InputSocketText(const sAudioSource& source, bool stereo, char* text, size_t size);

// Which outputs a stereo bus marks with "/".
enum eStripSlashOutputs { SLASH_EVERY_OUTPUT, SLASH_RACK_AND_SURFACE_OUTPUTS };

// The first output the source feeds: the rack's sockets, its two expander links, the surface's
// own outputs and its expander, the personal monitoring outputs, in that order. Six blanks when
// none is found.
void OutputSocketText(const cChannelMapperBase* mapper, const sAudioSource& source, bool stereo,
                      eStripSlashOutputs slash, char* text, size_t size);
