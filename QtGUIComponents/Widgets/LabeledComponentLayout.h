#pragma once

#include <QLayout>

enum eLabelAlignment
{
    LABEL_ABOVE = 0,
    LABEL_BELOW = 1,
};

// Places a caption centred above or below a component, and the component centred in the rest.
// The component is measured by its size hint, the label by its minimum size; neither is made
// smaller than that.
class cLabeledComponentLayout : public QLayout
{
public:
    cLabeledComponentLayout(int spacing, eLabelAlignment alignment, QWidget* parent = nullptr);
    ~cLabeledComponentLayout() override;

    void SetLabel(QWidget* label);
    void SetComponent(QWidget* component);

    void addItem(QLayoutItem* item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;

private:
    eLabelAlignment mAlignment;
    QLayoutItem* mLabelItem = nullptr;
    QLayoutItem* mComponentItem = nullptr;
};
