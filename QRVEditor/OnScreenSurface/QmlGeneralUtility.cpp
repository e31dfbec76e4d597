#include "QRVEditor/OnScreenSurface/QmlGeneralUtility.h"

cQmlGeneralUtility::cQmlGeneralUtility(QObject* parent)
    : QObject(parent)
{
}

QColor cQmlGeneralUtility::getLCDColor(int BacklightColor) const
{
    switch (BacklightColor) {
    case 1:
        return QColor(186, 49, 59);
    case 2:
        return QColor(26, 153, 77);
    case 3:
        return QColor(242, 231, 95);
    case 4:
        return QColor(4, 65, 153);
    case 5:
        return QColor(160, 45, 152);
    case 6:
        return QColor(73, 200, 206);
    case 7:
        return QColor(230, 231, 232);
    default:
        return QColor(45, 45, 45);
    }
}

QColor cQmlGeneralUtility::getTextColorForLCDColor(int BacklightColor) const
{
    switch (BacklightColor) {
    case 0:
    case 1:
    case 4:
    case 5:
        return QColor(255, 255, 255);
    default:
        return QColor(0, 0, 0);
    }
}

#include "moc_QmlGeneralUtility.cpp"
