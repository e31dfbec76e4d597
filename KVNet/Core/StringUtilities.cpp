#include "KVNet/Core/StringUtilities.h"

#include <cstring>

unsigned int strlcpy(char* destination, const char* source, unsigned int size)
{
    const size_t sourceLength = std::strlen(source);
    if (size != 0) {
        const size_t copied = sourceLength < size - 1 ? sourceLength : size - 1;
        std::memmove(destination, source, copied);
        destination[copied] = '\0';
    }
    return static_cast<unsigned int>(sourceLength);
}

unsigned int strlcat(char* destination, const char* source, unsigned int size)
{
    const size_t sourceLength = std::strlen(source);
    const void* terminator = std::memchr(destination, '\0', size);
    if (terminator == nullptr)
        return static_cast<unsigned int>(size + sourceLength);
    const size_t destinationLength = static_cast<const char*>(terminator) - destination;
    strlcpy(destination + destinationLength, source, static_cast<unsigned int>(size - destinationLength));
    return static_cast<unsigned int>(destinationLength + sourceLength);
}
