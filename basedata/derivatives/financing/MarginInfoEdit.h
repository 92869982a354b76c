#pragma once

#include <QStringList>

#include "framework/templates/BaseMgntOptTemplate.h"

class QLabel;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// The kinds of lending institution: "1|券商", "2|托管行".
QStringList SourceTypeItems();
/// Fills `picker` with the institutions of kind `kind`: brokers of types "0" and "1" outside "CN", or banks.
void FillSources(TfmListFrame* picker, const QString& kind);

/// A marginable security of an institution: its ratio entered in percent and stored as a fraction; each
/// save stamps the row with the database time, in the save's block, so that the two commit or fail together.
class TMarginInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TMarginInfoEditForm(QWidget* owner = nullptr);

    TfmWzStockCode* fmStock;
    TQmEdit* edtInterCode;
    TfmListFrame* fmSourceType;
    TfmListFrame* fmSource;
    TQmEdit* edtMarginRate;
    TQmEdit* edtDate;

    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoModifyInit() override;
    QString SaveFieldValue(const QString& field, const QString& shown) const override;
    QString GetAddExtraSQL() override;
    QString GetModifyExtraSQL() override;

private:
    /// The time stamp of the row the controls name.
    QString stampSQL() const;
};
