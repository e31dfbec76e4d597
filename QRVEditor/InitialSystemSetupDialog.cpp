#include "QRVEditor/InitialSystemSetupDialog.h"

#include <QDialog>
#include <QQmlContext>

cInitialSystemSetupDialog::cInitialSystemSetupDialog(QDialog* parent)
    : cQQuickWidgetWithOwnContext(parent)
{
    Context()->setContextProperty(QStringLiteral("_parent"), parent);
    setResizeMode(QQuickWidget::SizeViewToRootObject);
    setSource(QUrl(QStringLiteral("qrc:/qml/InitialSystemSetupDialog.qml")));
}

#include "moc_InitialSystemSetupDialog.cpp"
