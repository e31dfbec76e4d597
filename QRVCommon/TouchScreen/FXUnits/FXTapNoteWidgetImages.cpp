#include "QRVCommon/TouchScreen/FXUnits/FXTapNoteWidgetImages.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

// The state table holds 1 to 255 states; the picture arrays are kept to the same count so that
// no state of the table indexes past them.
UWORD StatesFor(int numberOfStates)
{
    if (numberOfStates < 1 || numberOfStates > 255) {
        DebugErrTrace(TRACE_HERE, "%d note states; held to 1 .. 255", numberOfStates);
        return UWORD(numberOfStates < 1 ? 1 : 255);
    }
    return UWORD(numberOfStates);
}

std::vector<QString> Copy(const QString* names, UWORD count)
{
    std::vector<QString> copy(count);
    if (names == nullptr) {
        DebugErrTrace(TRACE_HERE, "No file names for %d note states", int(count));
        return copy;
    }
    for (UWORD k = 0; k < count; ++k)
        copy[k] = names[k];
    return copy;
}

} // namespace

cFXTapNoteWidgetImages::cFXTapNoteWidgetImages(int numberOfStates, const QPixmap& overlay,
                                               const QString* normalFileNames, const QString* greyedFileNames,
                                               bool reverse)
    : cStateMapable(StatesFor(numberOfStates)),
      mOverlay(overlay),
      mNormalPixmaps(GetNumberOfStates()),
      mGreyedPixmaps(GetNumberOfStates()),
      mNormalFileNames(Copy(normalFileNames, GetNumberOfStates())),
      mGreyedFileNames(Copy(greyedFileNames, GetNumberOfStates())),
      mReverse(reverse)
{
}

cFXTapNoteWidgetImages::cFXTapNoteWidgetImages(const cFXTapNoteWidgetImages& other)
    : cStateMapable(other.GetNumberOfStates()),
      mOverlay(other.mOverlay),
      mNormalPixmaps(other.mNormalPixmaps),
      mGreyedPixmaps(other.mGreyedPixmaps),
      mNormalFileNames(other.mNormalFileNames),
      mGreyedFileNames(other.mGreyedFileNames),
      mReverse(other.mReverse)
{
}

cFXTapNoteWidgetImages::~cFXTapNoteWidgetImages() = default;

const QPixmap& cFXTapNoteWidgetImages::GetPixmap(UBYTE state, bool greyed)
{
    std::vector<QPixmap>& pixmaps = greyed ? mGreyedPixmaps : mNormalPixmaps;
    if (state >= pixmaps.size()) {
        DebugErrTrace(TRACE_HERE, "Note state %d of %d", int(state), int(pixmaps.size()));
        // Made at first use: a pixmap needs the application.
        static const QPixmap noPixmap;
        return noPixmap;
    }
    QPixmap& pixmap = pixmaps[state];
    if (pixmap.isNull())
        pixmap.load(greyed ? mGreyedFileNames[state] : mNormalFileNames[state]);
    return pixmap;
}

bool cFXTapNoteWidgetImages::IsLoaded(UBYTE state, bool greyed) const
{
    const std::vector<QPixmap>& pixmaps = greyed ? mGreyedPixmaps : mNormalPixmaps;
    return state < pixmaps.size() && !pixmaps[state].isNull();
}
