#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

// One label of the EQ graph's scale: its text and where it is centred, in graph pixels. Labels
// are replaced, never changed.
class cPEQScaleText : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString scaleText READ scaleText NOTIFY scaleTextChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)

public:
    explicit cPEQScaleText(QObject* parent = nullptr);
    cPEQScaleText(const QString& text, const QPointF& position);
    ~cPEQScaleText() override;

    QString scaleText() const { return mText; }
    QPointF position() const { return mPosition; }

Q_SIGNALS:
    void scaleTextChanged();
    void positionChanged();

private:
    QString mText;
    QPointF mPosition;
};
