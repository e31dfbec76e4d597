#include "QRVEditor/PlainMessageBoxButtons.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

void ShowPlainMessageBoxButtons(QMessageBox& box)
{
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
}
