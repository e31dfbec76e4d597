#include "QRVCommon/Surface/SceneManagement/CueListName.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace {

bool IsPlainFileNameByte(unsigned char byte)
{
    return byte >= 0x20 && byte != 0x7F && byte != '/' && byte != '\\';
}

} // namespace

bool cCueListName::FromMessage(const cKVNetMessage& message, int offset, QString& name)
{
    const int available = int(message.GetLength()) - offset;
    const UBYTE* bytes = message.GetDataBufferPointer();
    if (offset < 0 || available <= 0 || bytes == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cue list name missing: payload %d bytes, name at %d", message.GetLength(), offset);
        return false;
    }
    const UBYTE* field = bytes + offset;
    const int searched = std::min(available, kFieldLength);
    const void* end = std::memchr(field, 0, size_t(searched));
    if (end == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cue list name without its end within %d bytes", searched);
        return false;
    }
    const int length = int(static_cast<const UBYTE*>(end) - field);
    if (length == 0) {
        DebugErrTrace(TRACE_HERE, "Cue list name empty: refused");
        return false;
    }
    const char* text = reinterpret_cast<const char*>(field);
    for (int i = 0; i < length; ++i) {
        if (!IsPlainFileNameByte(field[i])) {
            DebugErrTrace(TRACE_HERE, "Cue list name with byte 0x%02X refused", field[i]);
            return false;
        }
    }
    if (std::strstr(text, "..") != nullptr) {
        DebugErrTrace(TRACE_HERE, "Cue list name \"%s\" refused", text);
        return false;
    }
    name = QString::fromLocal8Bit(text, length);
    return true;
}
