#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QPixmap>

// A form that shows one picture over its whole area.
class cImageForm : public cFormBase
{
    Q_OBJECT

public:
    cImageForm(const cControlData& controlData, QWidget* parent);
    ~cImageForm() override;

    void SetPixmap(QPixmap pixmap);
    const QPixmap& GetPixmap() const { return mPixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap mPixmap;
};
