// The rival group template import over the same rows as an .xlsx and a .dbf file: templates of the importer's
// organisation and department created or updated, the refused rows, the later of two rows for one layer, another
// organisation's template left alone, and the refresh notice after the run, on the rows of groups/data/groups.sql.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>

#include "common/comm/qmComm.h"
#include "counterparties/templates/RivalTemplateRules.h"
#include "counterparties/templates/objRivalTemplateImport.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "tests/basedata/securities/ImportFiles.h"
#include "tests/counterparties/groups/GroupsFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

/// Rows 2 to 10 of the workbook (1 to 9 of the DBF file): layer type, id, name, directions, groups, remark.
const std::vector<QStringList> kRows = {
    {"1", "1", "", "1,2", "1,3", "先写"}, // 2: replaced by row 10
    {"3", "-1", "", "1", "-1", ""},       // 3: every fund type: organisation 3 has its own, a new one here
    {"1", "", "同名基金", "1", "1", ""},  // 4: a name two funds in use share
    {"2", "50", "", "1", "1,-1", ""},     // 5: "-1" among other groups
    {"1", "901", "", "1,", "1", ""},      // 6: a trailing ","
    {"1,2", "901", "", "1", "1", ""},     // 7: no one layer type
    {"2", "", "b组", "2,j", "3", "按名"}, // 8: the account group by its name; "j" is a direction of the import
    {"1", "902", "", "15", "1", ""},      // 9: a direction of class 'I' only
    {"1", "1", "", "1", "3", ""},         // 10: template 1 updated
};

enum class Source { Xlsx, Dbf };

class RivalTemplateImportTest : public GroupsFixture, public ::testing::WithParamInterface<Source> {
protected:
    void SetUp() override {
        GroupsFixture::SetUp();
        for (const char* sql : {
                 "insert into tdepartmentinfo (l_dept_id, l_org_id, vc_dept_code, vc_dept_name, c_status) values "
                 "(0, 0, '00', '总部', '1')",
                 "insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status) values (1, '甲基金', '2')",
                 "insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status) values (901, '同名基金', '2')",
                 "insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status) values (902, '同名基金', '2')",
                 "insert into taccountgroup (l_group_id, vc_group_name, c_group_type) values (50, 'b组', 'b')",
                 "insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, "
                 "vc_direction_name, l_list_order, vc_busin_class) values ('1', '!', '2', '卖出', 2, 'C')",
                 "insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, "
                 "vc_direction_name, l_list_order, vc_busin_class) values ('1', '!', 'j', '质押', 3, '2')",
                 "insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, "
                 "vc_direction_name, l_list_order, vc_busin_class) values ('1', '!', '15', '回购', 4, 'I')",
                 "update trivalgrouptemplate set c_buy_settlement = '1', c_sale_settlement = '2', "
                 "vc_control_rights = '5' where l_serial_id = 1",
             }) {
            execute(QString::fromUtf8(sql));
        }
    }
    QString writeSource() {
        const QString base = m_dir.filePath(QStringLiteral("JYDSMB_20261228"));
        if (GetParam() == Source::Xlsx) {
            std::vector<QStringList> rows = {{"CCLX", "CCBH", "CCMC", "WTFX", "YXFZ", "BZ"}};
            rows.insert(rows.end(), kRows.begin(), kRows.end());
            EXPECT_TRUE(WriteSheet(base + QStringLiteral(".xlsx"), rows));
            return base + QStringLiteral(".xlsx");
        }
        EXPECT_TRUE(WriteDbf(base + QStringLiteral(".dbf"),
                             {{"CCLX", 'C', 4},
                              {"CCBM", 'C', 10},
                              {"CCMC", 'C', 32},
                              {"WTFX", 'C', 20},
                              {"XYFL", 'C', 20},
                              {"BZ", 'C', 100}},
                             kRows));
        return base + QStringLiteral(".dbf");
    }
    /// Runs one import of the source; the progress log's lines.
    QString run() {
        TRivalTemplateImport import(nullptr);
        EXPECT_TRUE(import.InitConnection(GetMainDatabaseName()));
        import.ConfigForm().edtFilePath->setText(writeSource());
        import.Execute();
        return import.ProgressForm().LogLines().join(u'\n');
    }
    /// The number the source gives the row of kRows[index]: a workbook counts its title row.
    int rowNo(int index) const { return index + (GetParam() == Source::Xlsx ? 2 : 1); }
    QTemporaryDir m_dir;
};

TEST_P(RivalTemplateImportTest, RowsCreateOrUpdateTheImportersTemplates) {
    m_calls.clear();
    const QString log = run();
    EXPECT_EQ(rows(QStringLiteral("select l_org_id||'/'||l_dept_id||' '||c_layer_type||':'||vc_layer_id||' '||"
                                  "vc_group_ids||' '||coalesce(vc_entrusts,'-')||' '||coalesce(vc_remark,'-')||' '||"
                                  "coalesce(c_buy_settlement,'-')||coalesce(c_sale_settlement,'-')||"
                                  "coalesce(vc_control_rights,'-') from trivalgrouptemplate "
                                  "order by l_org_id, c_layer_type, vc_layer_id")),
              QStringList({QStringLiteral("0/0 1:1 3 1 - 125"), QStringLiteral("0/0 2:50 3 2,j 按名 213"),
                           QStringLiteral("0/0 3:-1 -1 1 - 213"), QStringLiteral("3/32 3:-1 14 - - --3")}))
        << log.toStdString();
    for (const QString& line : {
             QStringLiteral("第%1行数据与第%2 行数据相同。").arg(rowNo(0)).arg(rowNo(8)),
             QStringLiteral("第 %1 行数据有误：层次类型,层次名称 [ 1,同名基金 ] --- 基金名称不唯一!").arg(rowNo(2)),
             QStringLiteral("第 %1 行数据有误：交易对手分组 [ -1 ] --- 不能与其他分组一起设置!").arg(rowNo(3)),
             QStringLiteral(
                 "第 %1 行数据有误：层次编号,委托方向 [ 901,1, ] --- 委托方向\"\"在委托方向表中找不到对应项!")
                 .arg(rowNo(4)),
             QStringLiteral("第 %1 行数据有误：层次类型 [ 1,2 ] --- 不在取值范围内[1,2,3],此行不处理!").arg(rowNo(5)),
             QStringLiteral(
                 "第 %1 行数据有误：层次编号,委托方向 [ 902,15 ] --- 委托方向\"15\"在委托方向表中找不到对应项!")
                 .arg(rowNo(7)),
             QStringLiteral("导入记录统计，总计：9条，有效记录：8条，成功：3条，失败：5条，异常：0条."),
         }) {
        EXPECT_TRUE(log.contains(line)) << line.toStdString() << '\n' << log.toStdString();
    }
    EXPECT_EQ(notices(), QStringList{QStringLiteral("trivalgrouptemplate:0")});
}

class RivalTemplateConfigTest : public GroupsFixture {};

TEST_F(RivalTemplateConfigTest, TheHostsConfigurationShowsTheDialogWithoutWaiting) {
    TRivalTemplateImport import(nullptr);
    ASSERT_TRUE(import.InitConnection(GetMainDatabaseName()));
    EXPECT_FALSE(import.ShowConfig(0));
    EXPECT_TRUE(import.ConfigForm().isVisible());
    EXPECT_TRUE(m_ui.dialogs().empty());
}

std::string sourceName(const ::testing::TestParamInfo<Source>& info) {
    return info.param == Source::Xlsx ? "xlsx" : "dbf";
}

INSTANTIATE_TEST_SUITE_P(Sources, RivalTemplateImportTest, ::testing::Values(Source::Xlsx, Source::Dbf), sourceName);

} // namespace
