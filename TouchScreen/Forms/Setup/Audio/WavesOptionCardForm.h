#pragma once

#include <QWidget>

#include <memory>

struct Ui_cWavesOptionCardForm;

// A Waves V3 card has no settings: its port shows the card's logo.
class cWavesOptionCardForm : public QWidget
{
    Q_OBJECT

public:
    explicit cWavesOptionCardForm(QWidget* parent);
    ~cWavesOptionCardForm() override;

    const Ui_cWavesOptionCardForm& Ui() const { return *mUi; }

private:
    std::unique_ptr<Ui_cWavesOptionCardForm> mUi;
};

struct Ui_cWavesOptionCardForm
{
    class cImageWidget* mImageWidget = nullptr;

    void setupUi(QWidget* form);
};
