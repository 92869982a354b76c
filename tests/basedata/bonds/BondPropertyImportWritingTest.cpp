// The statements of the bond-information import: existing and new securities, bond properties updated and added.
#include <gtest/gtest.h>

#include "platform/dataset/Field.h"
#include "tests/basedata/bonds/BondImportFixture.h"

namespace {

// Runs the bond import on rows built in memory and then reads the database back to see which
// statements it wrote. A test hands rows to tableRow(), calls run() and compares stored values
// through bondRow() and stockValue(), or checks the log that run() returns and the counts from
// statistics(). The rows must be queued before run(), and a changed source must be set before
// that. One test makes its own parser and connects it first, because it needs the row's state from
// before the import.
class BondPropertyImportWritingTest : public BondImportFixture {
protected:
    /// Every column of the bond's property row, by name.
    std::map<QString, QString> bondRow(const QString& interCode) {
        TQMADOQuery& query = m_parser->Query();
        query.OpenSQL(QStringLiteral("select * from tbondproperty where vc_inter_code = ") + QuotedStr(interCode));
        std::map<QString, QString> values;
        for (TField* field : query.GetFields()) {
            // Names are lowered so that tests can look columns up in lower case whatever case the
            // database reports. The lookups through at() throw on a name that is missing.
            values[field->FieldName().toLower()] = field->AsString();
        }
        // The query belongs to the parser, which uses it again, so it is closed before returning.
        // The values are already copied into the map.
        query.Close();
        return values;
    }
    QString stockValue(const QString& table, const QString& interCode, const QString& column) {
        return scalar(QStringLiteral("select %1 from %2 where vc_inter_code = '%3'").arg(column, table, interCode));
    }
};

TEST_F(BondPropertyImportWritingTest, AnExistingBondChangesOnlyWhatTheRowGives) {
    // The parser is made and connected here because bondRow() reads through its query, and the
    // snapshot has to be taken before run().
    m_parser = std::make_unique<TBondPropertyImport>(nullptr);
    ASSERT_TRUE(m_parser->InitConnection(GetMainDatabaseName()));
    const std::map<QString, QString> before = bondRow(QStringLiteral("019547SH"));
    tableRow({{ZQDM, "019547"}, {JYSC, "1"}, {JSRQ, "20370818"}});

    run();
    std::map<QString, QString> after = bondRow(QStringLiteral("019547SH"));
    EXPECT_EQ(after[QStringLiteral("l_end_date")], QStringLiteral("20370818"));
    // The row gives no trading deadline, yet it follows the new end date: 20370815 is three
    // calendar days before 20370818.
    EXPECT_EQ(after[QStringLiteral("l_trade_deadline")], QStringLiteral("20370815"));
    // The two columns that may change are set back to their old values, so that one comparison of
    // the whole maps proves every other column untouched.
    after[QStringLiteral("l_end_date")] = before.at(QStringLiteral("l_end_date"));
    after[QStringLiteral("l_trade_deadline")] = before.at(QStringLiteral("l_trade_deadline"));
    EXPECT_EQ(after, before);
    // The row carried no name, and an absent field must not blank the stored one.
    EXPECT_EQ(stockValue(QStringLiteral("tstockinfo"), QStringLiteral("019547SH"), QStringLiteral("vc_stock_name")),
              QStringLiteral("16国债19"));
}

TEST_F(BondPropertyImportWritingTest, AnEarlierCodeFindsTheSecurityAndChangesItsCode) {
    // The market row holds the old code 019547, so the test can tell which tables the change of
    // code reaches.
    execute(QStringLiteral("insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_report_code) "
                           "values (20261224, '019547SH', '1', '019547')"));
    // No security is sought under the new code 019548 alone: YFXDM names 019547, and that leads to
    // 019547SH.
    tableRow({{ZQDM, "019548"}, {JYSC, "1"}, {YFXDM, "019547"}, {ZQJC, "16国债19新"}});

    run();
    // The security takes the new report code but keeps its inter code 019547SH, the key by which
    // other tables refer to it.
    EXPECT_EQ(stockValue(QStringLiteral("tstockinfo"), QStringLiteral("019547SH"), QStringLiteral("vc_report_code")),
              QStringLiteral("019548"));
    EXPECT_EQ(stockValue(QStringLiteral("tstockinfo"), QStringLiteral("019547SH"), QStringLiteral("vc_stock_name")),
              QStringLiteral("16国债19新"));
    // The market row keeps 019547 as its report code, while its name does change with the import.
    EXPECT_EQ(
        stockValue(QStringLiteral("tstockmarketinfo"), QStringLiteral("019547SH"), QStringLiteral("vc_report_code")),
        QStringLiteral("019547"));
    EXPECT_EQ(
        stockValue(QStringLiteral("tstockmarketinfo"), QStringLiteral("019547SH"), QStringLiteral("vc_stock_name")),
        QStringLiteral("16国债19新"));
}

TEST_F(BondPropertyImportWritingTest, AMissingSecurityIsAddedWithTheDefaults) {
    // The apostrophe in the full name would end an SQL literal early if it were not quoted. ZQJC
    // is left out to show what the short name falls back to.
    tableRow({{ZQDM, "019700"}, {JYSC, "1"}, {ZQLX, "7"}, {ZQQC, "O'Neil 债券"}});

    const QString log = run();
    EXPECT_EQ(statistics(), QStringLiteral("导入记录统计，总计：1条，有效记录：1条，成功：1条，失败：0条，异常：0条."))
        << log.toStdString();
    EXPECT_EQ(stockValue(QStringLiteral("tstockinfo"), QStringLiteral("019700SH"), QStringLiteral("vc_stock_fullname")),
              QStringLiteral("O'Neil 债券"));
    // Without a short name the security is named by its code, 019700.
    EXPECT_EQ(stockValue(QStringLiteral("tstockinfo"), QStringLiteral("019700SH"), QStringLiteral("vc_stock_name")),
              QStringLiteral("019700"));
    EXPECT_EQ(stockValue(QStringLiteral("tstockmarketinfo"), QStringLiteral("019700SH"), QStringLiteral("l_date")),
              QStringLiteral("20261224"));
    const std::map<QString, QString> bond = bondRow(QStringLiteral("019700SH"));
    // None of these bond values is in the row. They are the defaults of an added bond, with
    // 99990101 for a missing end date and 20261224 for a missing first interest date.
    EXPECT_EQ(bond.at(QStringLiteral("l_rate_days")), QStringLiteral("365"));
    EXPECT_EQ(bond.at(QStringLiteral("c_pay_interest_type")), QStringLiteral("2"));
    EXPECT_EQ(bond.at(QStringLiteral("c_net_price")), QStringLiteral("1"));
    EXPECT_EQ(bond.at(QStringLiteral("l_end_date")), QStringLiteral("99990101"));
    EXPECT_EQ(bond.at(QStringLiteral("l_startcal_date")), QStringLiteral("20261224"));
    EXPECT_TRUE(
        log.contains(QStringLiteral("提示:第1行数据，原始起息日为空会导致利息计算不正确，默认给系统初始化日期！")));
}

TEST_F(BondPropertyImportWritingTest, WithoutAddingAMissingSecurityFails) {
    // The false switches off adding missing securities, so the new bond must be reported instead
    // of inserted.
    setSource(QStringLiteral("ORACLE@tIFbondinfo"), false);
    tableRow(newBond());

    const QString log = run();
    EXPECT_TRUE(log.contains(
        QStringLiteral("第 1 行数据有误：债券代码,交易市场 [ 019700,1 ] --- 证券代码在证券资料表中不存在!")))
        << log.toStdString();
    // The refused row still counts as a valid record. It goes under the failures and not under the
    // exceptions.
    EXPECT_EQ(statistics(), QStringLiteral("导入记录统计，总计：1条，有效记录：1条，成功：0条，失败：1条，异常：0条."));
}

TEST_F(BondPropertyImportWritingTest, ARelatedRowOfTheSameImportGivesItsMadeCode) {
    // The first row refers to 019701, which only the second row brings. The import has to resolve
    // the reference to a code it makes itself in the same run, 019701SH.
    Row related = newBond();
    related[GLDM] = QStringLiteral("019701");
    related[GLSC] = QStringLiteral("1");
    Row target = newBond();
    target[ZQDM] = QStringLiteral("019701");
    // The referring row goes in first on purpose: in file order its target comes later.
    tableRow(related);
    tableRow(target);

    run();
    EXPECT_EQ(stockValue(QStringLiteral("tstockinfo"), QStringLiteral("019700SH"), QStringLiteral("vc_assign_code")),
              QStringLiteral("019701SH"));
    EXPECT_EQ(stockValue(QStringLiteral("tstockinfo"), QStringLiteral("019701SH"), QStringLiteral("vc_report_code")),
              QStringLiteral("019701"));
}

TEST_F(BondPropertyImportWritingTest, ABondOfAnotherAssetClassIsNotAdded) {
    // The row gives only a code and a market, and 600000 on market 1 is not taken for a bond. The
    // refusal is logged with both values.
    tableRow({{ZQDM, "600000"}, {JYSC, "1"}});

    const QString log = run();
    EXPECT_TRUE(log.contains(QStringLiteral("数据异常出错信息:600000(市场:1):不是债券资产, 不能导入！")))
        << log.toStdString();
}

} // namespace
