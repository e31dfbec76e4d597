#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QString>

class cImageWidget;
class cTextDisplay;

// The base of the touch screen's full-screen waiting pages: the splash picture over the whole
// screen and two centred text lines under its middle, both empty until a subclass sets them.
class cSplashScreenBase : public cFormBase
{
public:
    explicit cSplashScreenBase(QWidget* parent);
    ~cSplashScreenBase() override;

    void SetLine1Text(const QString& text);
    void SetLine2Text(const QString& text);

    cImageWidget* GetSplashImage() const { return mSplashImage; }
    cTextDisplay* GetLine1Display() const { return mLine1Display; }
    cTextDisplay* GetLine2Display() const { return mLine2Display; }

private:
    cImageWidget* mSplashImage;
    cTextDisplay* mLine1Display;
    cTextDisplay* mLine2Display;
};
