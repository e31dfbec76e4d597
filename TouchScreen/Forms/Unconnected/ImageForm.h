#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QPixmap>

class cImageWidget;

// A form that shows one picture, unscaled from its top-left corner: the login area of screens
// without a login form of their own.
class cImageForm : public cFormBase
{
    Q_OBJECT

public:
    cImageForm(const cControlData& controlData, QWidget* parent);
    ~cImageForm() override;

    // A null pixmap leaves the picture as it was; one larger than the form is cut off at its
    // right and bottom edges.
    void SetPixmap(QPixmap pixmap);
    cImageWidget* GetImageWidget() const { return mImage; }
    const QPixmap& GetPixmap() const;

private:
    cImageWidget* mImage;
};
