#include "IPController/Common/LCDView.h"

#include <cstring>

namespace {

template <size_t Size>
void CopyCut(char (&field)[Size], const char* text)
{
    const size_t length = text != nullptr ? strnlen(text, Size - 1) : 0;
    std::memcpy(field, text != nullptr ? text : "", length);
    field[length] = '\0';
}

} // namespace

void cLCDView::SetNorthText(const char* text)
{
    CopyCut(mNorthText, text);
}

void cLCDView::SetMidAreaText1(const char* text)
{
    CopyCut(mMidAreaText1, text);
}

void cLCDView::SetMidAreaText2(const char* text)
{
    CopyCut(mMidAreaText2, text);
}

void cLCDView::SetSouthText(const char* text)
{
    CopyCut(mSouthText, text);
}
