#pragma once

#include "QRVCommon/TouchScreen/FXUnits/StateMapable.h"

#include <QPixmap>
#include <QString>

#include <vector>

// The pictures of a tap-tempo note picker: one normal and one greyed picture per note value,
// loaded from their resource files when first shown, and the overlay of the connected look.
// The FX image cache builds each set once and the panels' pickers share it; the state table is
// the set's, so every picker sharing it follows a new table.
class cFXTapNoteWidgetImages : public cStateMapable
{
public:
    cFXTapNoteWidgetImages(int numberOfStates, const QPixmap& overlay, const QString* normalFileNames,
                           const QString* greyedFileNames, bool reverse);
    // Takes the other set's pictures, loaded or not; the state table is the default one.
    cFXTapNoteWidgetImages(const cFXTapNoteWidgetImages& other);
    ~cFXTapNoteWidgetImages() override;

    cFXTapNoteWidgetImages& operator=(const cFXTapNoteWidgetImages&) = delete;

    const QPixmap& GetOverlay() const { return mOverlay; }
    bool IsReverse() const { return mReverse; }
    // The picture of a state, loaded at its first call; null for a state outside the set.
    const QPixmap& GetPixmap(UBYTE state, bool greyed);
    bool IsLoaded(UBYTE state, bool greyed) const;

private:
    QPixmap mOverlay;
    std::vector<QPixmap> mNormalPixmaps;
    std::vector<QPixmap> mGreyedPixmaps;
    std::vector<QString> mNormalFileNames;
    std::vector<QString> mGreyedFileNames;
    bool mReverse;
};
