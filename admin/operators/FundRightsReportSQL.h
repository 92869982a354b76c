#pragma once

#include <QString>
#include <QStringList>

#include "admin/operators/FundRightsQuerySQL.h"

// The rows the operate-fund rights window prints and exports: the operators' rights of the query tab and the fund
// setting list, and the lines of the CSV export.

/// The right text of `column` in words: "查询", "操作", "复核", "审核", "基准维护" for the digits it holds, "无" when
/// it holds none, then "权限".
QString RightWordsColumn(const QString& column);

/// The report rows of the query tab, columns l_operator_no, vc_operator_name, vc_operator_name1, l_fund_id,
/// vc_fund_name, l_asset_id, vc_asset_name, l_combi_id, vc_combi_name, vc_rights.
QString FundRightsReportSelect(const TFundRightsFilter& filter, bool byFund);
/// The report rows numbered: "select rownum, tblout.* from ( " + rows + " ) tblout".
QString NumberedRows(const QString& rows);

/// The choices of the fund setting list.
struct TFundSettingChoice {
    QString FundSource = QStringLiteral("tfundinfo");
    int Level = 3;
    QString FundType = QStringLiteral("0"); ///< "0" every type
    bool ShowCancelledFunds = true;
    bool ShowExpiredCombis = true;
    /// For print the asset-unit rows carry no fund name and the combi rows no fund or asset-unit name.
    bool ForPrint = false;
};

/// The fund setting rows: l_fund_id, vc_fund_name, l_asset_id, vc_asset_name, l_combi_id, vc_combi_name and the
/// blank right columns v_right_query, v_right_oper, v_right_check, v_right_audit, v_right_maintain.
QString FundSettingSelect(const TFundSettingChoice& choice);

/// The CSV header by level: "序号,操作员名称" and the names of the layers shown, then "权限".
QString CsvHeader(int level);
/// One CSV line: "," in every value becomes "，", then every blank of the line the full-width blank; the line is
/// then split at its commas and joined again, values that need it in double quotes.
QString CsvLine(const QStringList& values);
