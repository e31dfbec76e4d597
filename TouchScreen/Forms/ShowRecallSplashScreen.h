#pragma once

#include "TouchScreen/Forms/SplashScreenBase.h"

// What covers the touch screen while a show is being recalled.
class cShowRecallSplashScreen : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cShowRecallSplashScreen(QWidget* parent);
    ~cShowRecallSplashScreen() override;
};
