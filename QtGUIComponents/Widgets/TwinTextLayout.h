#pragma once

#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QLayout>

class QWidgetItem;
class cTextDisplay;

// Lays a value display and its units display side by side on a common baseline, left, centred
// or right in its rectangle. It holds exactly those two displays; items added by Qt are ignored.
class cTwinTextLayout : public QLayout
{
    Q_OBJECT

public:
    explicit cTwinTextLayout(QWidget* parent = nullptr);
    ~cTwinTextLayout() override;

    void SetTextDisplays(cTextDisplay* valueDisplay, cTextDisplay* unitsDisplay, cUIUtility::eAlignment alignment);
    cUIUtility::eAlignment Alignment() const { return mAlignment; }

    void addItem(QLayoutItem*) override {}
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override { return minimumSize(); }

public Q_SLOTS:
    void FontSizeAdjusterChanged();

private:
    void DeleteItems();

    cTextDisplay* mValueDisplay = nullptr;
    cTextDisplay* mUnitsDisplay = nullptr;
    QWidgetItem* mValueItem = nullptr;
    QWidgetItem* mUnitsItem = nullptr;
    cUIUtility::eAlignment mAlignment = cUIUtility::ALIGN_CENTRE;
};
