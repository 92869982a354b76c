// The interbank net-price import of the security list: row checks, updates and new securities, the blocks, the
// day's log file and the run's end on every way out.
#include "basedata/securities/imports/InterbankImport.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "import/Import.h"
#include "import/ImportResult.h"
#include "platform/base/Gbk.h"
#include "tests/basedata/securities/ImportFiles.h"
#include "tests/basedata/securities/ImportsFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

// The rows below are positional, so this order fixes what each cell means: code, net price, name,
// type, market, issuer, risk market, risk code. A row may stop early, and its trailing cells are
// then missing.
const QStringList kHeader{QStringLiteral("证券代码"),     QStringLiteral("证券净价"),    QStringLiteral("证券名称"),
                          QStringLiteral("证券类别"),     QStringLiteral("交易市场"),    QStringLiteral("发行公司"),
                          QStringLiteral("风控关联市场"), QStringLiteral("风控关联代码")};

class InterbankImportTest : public ImportsFixture {
protected:
    /// Imports the rows (after the header) from the list frame; the result dialog's details in m_details.
    void import(const std::vector<QStringList>& rows) {
        // The header takes sheet row 1, so the first row handed in is sheet row 2. That is the row
        // number the expected messages carry.
        std::vector<QStringList> sheet{kHeader};
        sheet.insert(sheet.end(), rows.begin(), rows.end());
        const QString path = m_dir.filePath(QStringLiteral("yhj.xlsx"));
        ASSERT_TRUE(WriteSheet(path, sheet));
        TStockInfoSetFrameForm* frame = openFrame("1234");
        // Both dialog handlers are queued before the menu item is triggered, because the import
        // runs inside trigger(). They stand in the order in which the dialogs are expected: the
        // import form first, the result form second.
        m_ui.pushDialog([path](QDialog& dialog) {
            auto& form = static_cast<TImportForm&>(dialog);
            form.SetFileName(path);
            form.btnImport->click();
        });
        // The cast is unchecked, so the second dialog has to be the result form. The details are
        // copied while that form is still open, since the checks read them after the run.
        m_ui.pushDialog([this](QDialog& dialog) {
            m_details = static_cast<TImportResultForm&>(dialog).memDetail->toPlainText();
            dialog.accept();
        });
        frame->N6->trigger();
    }
    QString stock(const QString& code) {
        // The columns come back joined by '|', which makes sections 3 and 4 the last and the
        // average price. A security without an issuer reads 0 there. If no row matches, value(0)
        // gives an empty string.
        return rows(QStringLiteral("select vc_inter_code, vc_stock_name, c_stock_type, en_last_price, en_avg_price, "
                                   "vc_stock_spell, nvl(l_company_id, 0), vc_assign_code from tstockinfo where "
                                   "c_market_no = '5' and vc_report_code = '%1'")
                        .arg(code))
            .value(0);
    }
    // The day's log is kept in GBK and has to be decoded before it is compared with QString texts.
    QString logFile() const { return fromGbk(testsupport::fileBytes(InterbankLogPath())); }

    QString m_details;
};

TEST_F(InterbankImportTest, UpdatesExistingAndCreatesNewSecurities) {
    import({{QStringLiteral("101001"), QStringLiteral("100.25"), QStringLiteral("国债乙"), QString(), QString(),
             QStringLiteral("财政部")},
            { QStringLiteral("101002"),
              QStringLiteral("98"),
              QString(),
              QStringLiteral("4"),
              QStringLiteral("银行间"),
              QStringLiteral("IS8"),
              QStringLiteral("上交所"),
              QStringLiteral("600000") }});
    // The price goes into both price columns, the type cell was blank, and the issuer name 财政部
    // resolves to company 7.
    EXPECT_EQ(stock(QStringLiteral("101001")), QStringLiteral("101001YH|国债乙|3|100.25|100.25||7|"));
    // With an empty name cell the code 101002 becomes the name. The issuer is found by its code
    // here, IS8 giving company 8, and 上交所 with 600000 resolves to the related security 600000SH.
    EXPECT_EQ(stock(QStringLiteral("101002")), QStringLiteral("101002YH|101002|4|98|98|tolv|8|600000SH"));
    EXPECT_TRUE(m_details.contains(QStringLiteral("成功记录:2 笔"))) << m_details.toStdString();
    EXPECT_TRUE(notices().contains(QStringLiteral("tstockinfo|:0"))) << notices().join(u',').toStdString();
}

// A new bond without a price takes its face value from the security writer.
TEST_F(InterbankImportTest, ZeroPriceLeavesAnExistingPriceAlone) {
    import({{QStringLiteral("101001"), QStringLiteral("0")}, { QStringLiteral("101003"), QStringLiteral("0") }});
    // A price of 0 counts as no price given: the stored 99.5 stays in both columns, while the new
    // code 101003 gets 100 in both.
    EXPECT_EQ(stock(QStringLiteral("101001")).section(u'|', 3, 4), QStringLiteral("99.5|99.5"));
    EXPECT_EQ(stock(QStringLiteral("101003")).section(u'|', 3, 4), QStringLiteral("100|100"));
}

struct RowCase : testsupport::LabelledCase {
    QStringList row;
    const char* failure; ///< the text after "第2行" (or "第3行" for the duplicate), "" when the row passes
};

class InterbankRowTest : public InterbankImportTest, public testing::WithParamInterface<RowCase> {};

TEST_P(InterbankRowTest, RowChecks) {
    // The row under test is sheet row 2. A good row for 101009 follows it as row 3, so the run has
    // something to import even when row 2 is refused.
    const RowCase& c = GetParam();
    import({c.row, { QStringLiteral("101009"), QStringLiteral("1"), QStringLiteral("新券") }});
    const QString failure = QString::fromUtf8(c.failure);
    if (failure.isEmpty()) {
        EXPECT_FALSE(m_details.contains(QStringLiteral(" 第2行"))) << m_details.toStdString();
    } else {
        // The expected text itself begins with 行, so the string searched for is " 第2" plus that
        // text, for example " 第2行: 证券代码为空！".
        EXPECT_TRUE(m_details.contains(QStringLiteral(" 第2") + failure)) << m_details.toStdString();
    }
}

// The lengths sit one past the limit: 51 characters of name against 50. Risk market "12" passes
// while "3" is unknown. Risk code 999999 passes without a market but fails with 深交所, so the lookup
// of the related security depends on a market being given. Messages from the later checks also
// carry the name and code, as in 券(101005).
INSTANTIATE_TEST_SUITE_P(
    Cases, InterbankRowTest,
    testing::Values(
        RowCase{{"no_code"}, {QString(), QStringLiteral("1")}, "行: 证券代码为空！"},
        RowCase{{"no_price"}, {QStringLiteral("101005")}, "行: 证券净价为空！"},
        RowCase{{"price_text"}, {QStringLiteral("101005"), QStringLiteral("1,5")}, "行: 最新价不是一个实数！"},
        RowCase{{"price_negative"}, {QStringLiteral("101005"), QStringLiteral("-1")}, "行: 最新价不在合理数值范围！"},
        RowCase{{"name_too_long"},
                {QStringLiteral("101005"), QStringLiteral("1"), QString(51, QChar(0x503A))},
                "行: 证券名称过长，不能超过50个汉字！"},
        RowCase{{"unknown_type"},
                {QStringLiteral("101005"), QStringLiteral("1"), QString(), QStringLiteral("9")},
                "行: 证券类别不存在！"},
        RowCase{{"other_market"},
                {QStringLiteral("101005"), QStringLiteral("1"), QStringLiteral("券"), QString(), QStringLiteral("1")},
                "行:券(101005) 交易市场必需是银行间市场！"},
        RowCase{{"risk_market_contained"},
                {QStringLiteral("101005"), QStringLiteral("1"), QStringLiteral("券"), QString(), QString(), QString(),
                 QStringLiteral("12")},
                ""},
        RowCase{{"risk_market_unknown"},
                {QStringLiteral("101005"), QStringLiteral("1"), QStringLiteral("券"), QString(), QString(), QString(),
                 QStringLiteral("3")},
                "行:券(101005) 风控关联市场不存在！"},
        RowCase{{"risk_code_too_long"},
                {QStringLiteral("101005"), QStringLiteral("1"), QStringLiteral("券"), QString(), QString(), QString(),
                 QString(), QString(21, u'1')},
                "行:券(101005) 风控关联代码超出长度！"},
        RowCase{{"risk_code_without_market"},
                {QStringLiteral("101005"), QStringLiteral("1"), QStringLiteral("券"), QString(), QString(), QString(),
                 QString(), QStringLiteral("999999")},
                ""},
        RowCase{{"risk_security_missing"},
                {QStringLiteral("101005"), QStringLiteral("1"), QStringLiteral("券"), QString(), QString(), QString(),
                 QStringLiteral("深交所"), QStringLiteral("999999")},
                "行:券(101005) 根据风控关联市场、风控关联代码获取配售关联代码失败！"}),
    testsupport::byLabel);

TEST_F(InterbankImportTest, SameNewCodeTwiceIsRefusedTheSecondTime) {
    import({{QStringLiteral("101004"), QStringLiteral("1")}, { QStringLiteral("101004"), QStringLiteral("2") }});
    // The first row creates 101004 and the second, sheet row 3, is refused. Nothing stands before
    // the bracket in the message because the row has no name.
    EXPECT_TRUE(m_details.contains(QStringLiteral(" 第3行:(101004) 重复代码，不进行导入！")))
        << m_details.toStdString();
    // The price of the first row stays; the 2 of the refused row must not overwrite it.
    EXPECT_EQ(stock(QStringLiteral("101004")).section(u'|', 3, 3), QStringLiteral("1"));
}

// This pins more than a replacement of 央行票据 by 央票. The first name loses 行 and 据, but 国债央行票据 loses
// 债 and 行 and becomes 国央票据. The bare four characters and a ten-character name without those words
// stay as they are.
TEST(InterbankNameTest, CentralBankBillsAreShortened) {
    EXPECT_EQ(ShortenBillName(QStringLiteral("12央行票据34")), QStringLiteral("12央票34"));
    EXPECT_EQ(ShortenBillName(QStringLiteral("央行票据")), QStringLiteral("央行票据"));
    EXPECT_EQ(ShortenBillName(QStringLiteral("国债央行票据")), QStringLiteral("国央票据"));
    EXPECT_EQ(ShortenBillName(QStringLiteral("1234567890")), QStringLiteral("1234567890"));
}

TEST_F(InterbankImportTest, EveryRunAppendsOneLineToTheDaysLog) {
    TStockInfoSetFrameForm* frame = openFrame("1234");
    frame->N6->trigger();
    // No file was chosen, so there are no details and the log gets just the line end. This is the
    // same form as after a real import, which writes the details followed by a newline.
    EXPECT_EQ(logFile(), QStringLiteral("\n"));
    EXPECT_EQ(rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '银行间信息导入'")),
              QStringList{QStringLiteral("银行间信息导入的详细信息为:导入用户:1001,")});
    // The button has to be usable again after a run that imported nothing.
    EXPECT_TRUE(frame->btnCurb->isEnabled());
}

TEST_F(InterbankImportTest, AFailingBlockStillShowsTheResultAndSendsTheNotice) {
    refuseStockInsert("109999");
    // The refused security comes after the first block and before the last rows.
    std::vector<QStringList> rows;
    // The good codes are 102000 to 102007, the counter being padded to two digits. At i == 4 the
    // refused 109999 goes in ahead of 102004, so four good rows stand before it and four from it
    // onwards.
    for (int i = 0; i < 8; ++i) {
        if (i == 4) {
            rows.push_back({QStringLiteral("109999"), QStringLiteral("1")});
        }
        rows.push_back({QStringLiteral("1020%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("1")});
    }
    import(rows);
    EXPECT_TRUE(m_ui.boxTexts().join(u'\n').contains(QStringLiteral("银行间导入出错!")))
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_FALSE(m_details.isEmpty());
    // The local vector hides the fixture's rows(), hence this->. The pattern 1020% matches the
    // eight good codes and leaves 109999 out.
    const int committed =
        this->rows(QStringLiteral("select count(*) from tstockinfo where vc_report_code like '1020%'"))
            .value(0)
            .toInt();
    // Rows are committed in blocks. What was committed before the failure stays, so the count is
    // above 0, but the failure costs at least one good row, so it is below 8. The exact number
    // would tie the test to the block size.
    EXPECT_GT(committed, 0);
    EXPECT_LT(committed, 8);
    EXPECT_TRUE(notices().contains(QStringLiteral("tstockinfo|:0"))) << notices().join(u',').toStdString();
    // The log must hold the same text as the result dialog, even though the run broke off.
    EXPECT_EQ(logFile(), m_details + u'\n');
}

} // namespace
