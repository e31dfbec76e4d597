#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QString>

#include <memory>

class QHBoxLayout;
class cStyledPanel;

// A plain 790 x 510 page carrying a help tag: a grey-blue panel that fills it. The text it is
// given is kept for a page that wants to show it; this one shows none.
class cStaticHelpForm : public cFormBase
{
    Q_OBJECT

public:
    cStaticHelpForm(const QString& text, const QString& helpTag, const cControlData& controlData, QWidget* parent);
    ~cStaticHelpForm() override;

    const QString& GetText() const { return mText; }
    cStyledPanel* GetPanel() const;

private:
    struct sLayout
    {
        QHBoxLayout* mMainLayout = nullptr;
        cStyledPanel* mPanel = nullptr;
        QHBoxLayout* mInnerLayout = nullptr;
    };
    void BuildLayout();

    std::unique_ptr<sLayout> mLayout;
    QString mText;
};
