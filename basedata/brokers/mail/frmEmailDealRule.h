#pragma once

#include "framework/form/QMForm.h"

class TDBGridEh;
class TQMQuery;
class TQmBitBtn;
class TfmListFrame;

/// "邮件字段处理规则": the field processing rules, of some brokers or of all ("-1" the all-brokers rules).
class TfrmEmailDealRule : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmEmailDealRule(QWidget* owner = nullptr);

    TDBGridEh* dbgrdh1;
    TQMQuery* qry1;
    TfmListFrame* fmdicbroker;
    TQmBitBtn* btn4;

    void btn4Click();
};
