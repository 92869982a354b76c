/*
 * Builds three printed rights reports, each by filling the report fields inherited from
 * TReportForm in its constructor. The two banded reports name a group key and pass four columns
 * through byLevel, which drops those below the shown level and pads the list to four again. The
 * third has no group: it adds its columns level by level and gives each one an explicit left edge.
 */
#include "admin/operators/U_FundPrint.h"

#include <vector>

namespace {

// Has the same width as the default of column(), so padding keeps the widths even.
const TReportColumn kEmpty{QString(), QString(), 2};

TReportColumn column(const QString& head, const char* field, int width = 2, int left = -1) {
    return {head, QString::fromLatin1(field), width, left};
}

/// The four columns of a level: the asset-unit column from level 2 and the combi column at level 3, the others
/// moved up and the freed places left empty.
std::vector<TReportColumn> byLevel(int level, std::vector<TReportColumn> columns) {
    // At level 1 the by-fund report loses asset unit and combi, so operator and rights move to the
    // first two places and two kEmpty follow.
    std::erase_if(columns, [level](const TReportColumn& c) {
        return (level < 3 && c.Field == u"VC_COMBI_NAME") || (level < 2 && c.Field == u"VC_ASSET_NAME");
    });
    columns.resize(4, kEmpty);
    return columns;
}

} // namespace

TFrmFundPrint::TFrmFundPrint(int level, const QString& fundWord) {
    Title = QStringLiteral("操作") + fundWord + QStringLiteral("权限--分") + fundWord + QStringLiteral("查看");
    GroupLabel = fundWord + QStringLiteral("名称：");
    GroupKey = QStringLiteral("L_FUND_ID");
    GroupName = QStringLiteral("VC_FUND_NAME");
    BlankRepeats = {QStringLiteral("VC_ASSET_NAME"), QStringLiteral("VC_COMBI_NAME")};
    Columns = byLevel(level, {column(QStringLiteral("资产单元名称"), "VC_ASSET_NAME"),
                              column(QStringLiteral("组合名称"), "VC_COMBI_NAME"),
                              column(QStringLiteral("操作员名称"), "VC_OPERATOR_NAME1"),
                              column(QStringLiteral("权限"), "VC_RIGHTS")});
}

TFrmOperFundPrint::TFrmOperFundPrint(int level, const QString& fundWord) {
    Title = QStringLiteral("操作") + fundWord + QStringLiteral("权限--分人员查看");
    GroupLabel = QStringLiteral("操作员名称：");
    GroupKey = QStringLiteral("L_OPERATOR_NO");
    GroupName = QStringLiteral("VC_OPERATOR_NAME");
    Columns = byLevel(level, {column(fundWord + QStringLiteral("名称"), "VC_FUND_NAME"),
                              column(QStringLiteral("资产单元名称"), "VC_ASSET_NAME"),
                              column(QStringLiteral("组合名称"), "VC_COMBI_NAME"),
                              column(QStringLiteral("权限"), "VC_RIGHTS")});
}

TfrmFundRightPrint::TfrmFundRightPrint(int level, const QString& fundWord) {
    Caption = QStringLiteral("基金设置信息打印");
    Title = fundWord + QStringLiteral("设置信息");
    // The left edges of the right heads by level.
    static const int kRightLefts[3][4] = {{145, 285, 425, 565}, {300, 400, 500, 600}, {465, 525, 585, 645}};
    // The clamp keeps the row index within the table: level 0 reads row 0 and level 5 reads row 2.
    const int at = qBound(1, level, 3) - 1;
    Columns = {column(fundWord + QStringLiteral("名称"), "VC_FUND_NAME", 2, 0)};
    // At level 2 the names start at 0 and 150 and the rights at 300; at level 3 the names start at
    // 0, 155 and 310 and the rights at 465.
    if (level >= 2)
        Columns.push_back(column(QStringLiteral("资产单元名称"), "VC_ASSET_NAME", 2, level == 2 ? 150 : 155));
    if (level >= 3)
        Columns.push_back(column(QStringLiteral("组合名称"), "VC_COMBI_NAME", 2, 310));
    const char* const fields[] = {"V_RIGHT_QUERY", "V_RIGHT_OPER", "V_RIGHT_CHECK", "V_RIGHT_AUDIT"};
    const QString heads[] = {QStringLiteral("查询权限"), QStringLiteral("操作权限"), QStringLiteral("复核权限"),
                             QStringLiteral("审批权限")};
    for (int i = 0; i < 4; ++i)
        Columns.push_back(column(heads[i], fields[i], 1, kRightLefts[at][i]));
}
