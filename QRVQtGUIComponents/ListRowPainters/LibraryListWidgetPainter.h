#pragma once

#include "QRVCommon/Shows/LibraryKey.h"
#include "QtGUIComponents/Widgets/ListItems.h"

// One row of a library list: the location icon, the name and, when asked, the library's short
// type in italics at the right end.
class cLibraryListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cLibraryListWidgetPainter(sLibraryKey key, bool showType);

    QString GetDescription() override { return mKey.mName; }
    void CustomPaint(QPainter& painter, QRect& rect) override;

    const sLibraryKey& Key() const { return mKey; }
    // The library screens sort their rows with it, ascending, before they fill the list.
    static bool CaseInsensitiveLibraryCompare(const cLibraryListWidgetPainter* first,
                                              const cLibraryListWidgetPainter* second);

private:
    sLibraryKey mKey;
    bool mShowType;
};
