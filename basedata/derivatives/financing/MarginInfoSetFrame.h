#pragma once

#include <QHash>

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The securities a lending institution (a broker or a custodian bank) accepts as margin, with their ratio
/// (tkrelmarginstock).
class TMarginInfoSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TMarginInfoSetFrameForm(QWidget* owner = nullptr);

    void RefreshQuery() override;
    /// The name of institution `number` of kind `kind` ("1" broker, "2" bank); empty for any other kind.
    QString SourceName(const QString& kind, const QString& number);

protected:
    void DoInit(const QString& params) override;

private:
    /// The names looked up since the list was last opened, by kind + "|" + number.
    QHash<QString, QString> m_sourceNames;
};
