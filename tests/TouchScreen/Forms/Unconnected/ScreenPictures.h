#pragma once

#include <QImage>
#include <QString>

class QWidget;

// Grabs a widget as a person sees it and writes it under the tests' pictures folder.
QImage SaveScreenPicture(QWidget* widget, const QString& fileName);
