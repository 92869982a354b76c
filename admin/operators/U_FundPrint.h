#pragma once

#include "admin/operators/U_RolePrint.h"

// The printed reports of the operate-fund rights window, laid out by the level shown (1 funds, 2 with asset units,
// 3 with combis).

/// The rights by fund: a band per fund, then asset unit, combi, operator and rights by level.
class TFrmFundPrint : public TReportForm {
public:
    TFrmFundPrint(int level, const QString& fundWord);
};

/// The rights by operator: a band per operator, then fund, asset unit, combi and rights by level.
class TFrmOperFundPrint : public TReportForm {
public:
    TFrmOperFundPrint(int level, const QString& fundWord);
};

/// "基金设置信息打印": the funds, asset units and combis under empty right columns placed by level.
class TfrmFundRightPrint : public TReportForm {
public:
    TfrmFundRightPrint(int level, const QString& fundWord);
};
