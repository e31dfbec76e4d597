#include "QtGUIComponents/QMLItems/PEQScaleText.h"

cPEQScaleText::cPEQScaleText(QObject* parent)
    : QObject(parent)
{
}

cPEQScaleText::cPEQScaleText(const QString& text, const QPointF& position)
    : QObject(nullptr)
    , mText(text)
    , mPosition(position)
{
}

cPEQScaleText::~cPEQScaleText() = default;

#include "moc_PEQScaleText.cpp"
