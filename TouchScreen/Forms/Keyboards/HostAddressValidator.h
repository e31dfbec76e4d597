#pragma once

#include <QValidator>

// One octet of an IPv4 address: a decimal number 0 to 255 of at most three digits, leading zeros
// allowed ("007"). Empty is Intermediate.
class cHostAddressValidator : public QValidator
{
    Q_OBJECT

public:
    explicit cHostAddressValidator(QObject* parent = nullptr);

    State validate(QString& text, int& cursor) const override;
};
