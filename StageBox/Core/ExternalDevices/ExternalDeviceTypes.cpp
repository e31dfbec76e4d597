#include "StageBox/Core/ExternalDevices/ExternalDeviceTypes.h"

#include <cstring>

void CopyBoundedText(char* field, const char* text, std::size_t maximumCharacters)
{
    std::size_t length = 0;
    if (text != nullptr) {
        while (length < maximumCharacters && text[length] != '\0')
            ++length;
        std::memcpy(field, text, length);
    }
    field[length] = '\0';
}
