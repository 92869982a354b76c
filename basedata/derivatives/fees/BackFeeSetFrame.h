#pragma once

#include <QHash>

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The back-office fee settings (tfee), with their double-entry review on tcheckfee: the list shows each row's
/// fee currency, and the frame starts the fee import and the copy of a fund's settings to another fund and seat.
class TClsBase;

class TBackFeeSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TBackFeeSetFrameForm(QWidget* owner = nullptr);

    QToolButton* btnDengTong;
    QToolButton* btnImport;

    /// The fee copy dialog; the list is read again after a completed copy.
    void btnDengTongClick();
    /// The fee import, with the edit right only; the parser, made on the first press, is kept while the frame
    /// lives.
    void btnImportClick();
    void pgClientChangeOwn();

protected:
    void DoInit(const QString& params) override;
    void DoAfterQuery() override;
    void DoAfterAdd(const QString& keyText) override;
    void DoAfterModify(const QString& keyText) override;
    void DoAfterDelete() override;

private:
    /// The dataset whose current row a notice names: the review list with the review on, else the list.
    TQMQuery* noticeDataSet() const;
    /// Fills each row's fee currency in the list's own rows.
    void fillFeeCurrencies();

    /// Order-direction names by market + '|' + direction.
    QHash<QString, QString> m_directions;
    TClsBase* m_import = nullptr;
};
