#pragma once

#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QVBoxLayout>

// The widgets of the no channel selected form, built by setupUi on the form.
struct Ui_cNoSelectionSplash
{
    QVBoxLayout* verticalLayout = nullptr;
    cImageWidget* mSplashImage = nullptr;
    cTextDisplay* mNoSelectionText = nullptr;

    void setupUi(QWidget* form);
};
