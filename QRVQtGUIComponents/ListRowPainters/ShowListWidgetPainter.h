#pragma once

#include "QRVCommon/Shows/ShowKey.h"
#include "QtGUIComponents/Widgets/ListItems.h"

// One row of a show list: the location icon and the show's name.
class cShowListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    explicit cShowListWidgetPainter(sShowKey key);

    QString GetDescription() override { return mKey.mName; }
    void CustomPaint(QPainter& painter, QRect& rect) override;

    const sShowKey& Key() const { return mKey; }
    static bool CaseInsensitiveShowCompare(const cShowListWidgetPainter* first, const cShowListWidgetPainter* second);

private:
    sShowKey mKey;
};
