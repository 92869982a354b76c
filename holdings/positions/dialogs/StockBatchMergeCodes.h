#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QPlainTextEdit;
class QPushButton;
class TQmDateTimePicker;
class TfmFund;
class TfmWzStockCode;

/// "批量代码合并": merges one security code into another for every holding of the source code in the ticked funds,
/// one code merge (231, svc_move_codes) per holding row, with a run log; the window never refreshes after it.
class TStockBMCodes : public TQMForm {
    Q_OBJECT
public:
    explicit TStockBMCodes(const QString& InterCode = QString());

    TfmWzStockCode* fmwzstckcdWzSCSrc;
    TfmWzStockCode* fmwzstckcdWzSCDes;
    TfmFund* fmFund;
    TQmDateTimePicker* qmdtmpckrTradeDate;
    QPlainTextEdit* mmo1;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// The window never rebuilds its list after a batch merge.
    bool Done() const { return false; }

    void FormCreate();
    bool fmwzstckcdWzSCSrcValidate();
    void btnOkClick();

protected:
    void FormShow() override;

private:
    void buildControls();
    void MergeAll();
    void SendReviewMsg(const QString& businNo, const QString& fundId, const QString& combiId) const;
    void append(const QString& line);

    QString m_interCode;
};
