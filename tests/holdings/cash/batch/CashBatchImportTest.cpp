// The batch cash and share imports: the row checks, the file rules, and the processing with its summary, on the
// rows of data/cashfrozen.sql.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "framework/form/ShowSQLDlg.h"
#include "holdings/cash/batch/CashBatchImport.h"
#include "holdings/cash/batch/CashOpInput.h"
#include "holdings/cash/batch/ObjCashBatchOpImport.h"
#include "holdings/cash/batch/ShareOpInput.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/cash/CashFrozenFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/XlsWriter.h"

namespace {

// Runs single import rows through the cash check without a file or a screen. A test takes a valid
// row from row(), spoils or completes one field, and passes it to check() for the parsed record or
// to refusal() for the error text.
class CashBatchImportTest : public CashFrozenFixture {
protected:
    void SetUp() override {
        // The lookups are loaded after the base has seeded the database, since they hold the funds
        // and currencies the rows are checked against.
        CashFrozenFixture::SetUp();
        m_lookups.Load();
    }
    // The unit names stay blank, which means the default unit, and the target fund equals the
    // source fund. A test that changes the fund therefore sets both names.
    static TAssetImportXls row(const char* type, const char* amount) {
        TAssetImportXls read;
        read.FundName = QStringLiteral("全球基金");
        read.TargetFundName = read.FundName;
        read.BusinType = QString::fromUtf8(type);
        read.Amount = QString::fromLatin1(amount);
        read.EnableDate = QStringLiteral("20261224");
        read.DisableDate = QStringLiteral("20261231");
        return read;
    }
    // The current date is fixed at 20261224, the enable date of row(), so a row counts as
    // effective today unless a test moves its date.
    int check(const TAssetImportXls& read, TAssetImport& record, QString& msg) {
        return CheckCashImportRecord(record, read, msg, QStringLiteral("20261224"), m_lookups);
    }
    // Expects the check to fail with -1 and gives its message. The expectation is not fatal, so a
    // row that passes by mistake still returns whatever msg holds.
    QString refusal(const TAssetImportXls& read) {
        TAssetImport record;
        QString msg;
        EXPECT_EQ(check(read, record, msg), -1);
        return msg;
    }
    TCashImportLookups m_lookups;
};

struct TypeCase {
    const char* name;
    const char* code;
};

TEST_F(CashBatchImportTest, TheBusinessTypeNamesMapToTheirCodes) {
    // The last entry has a space inside the name and maps to an empty code: names are matched
    // exactly, not with blanks removed.
    const TypeCase cases[] = {
        {"资金增加", "101"},     {"资金减少", "102"},       {"资金冻结", "103"},           {"资金解冻", "104"},
        {"资金划转", "107"},     {"资金投入", "121"},       {"资金支取", "122"},           {"资金投入减少", "123"},
        {"资金支取减少", "124"}, {"期货保证金冻结", "171"}, {"期货保证金取消冻结", "172"}, {"质押资金划入", "155"},
        {"质押资金划出", "156"}, {"资金 增加", ""}};
    for (const TypeCase& c : cases) {
        EXPECT_EQ(BatchBusinOpFlag(QString::fromUtf8(c.name)), QString::fromLatin1(c.code)) << c.name;
    }
    // The same miss seen through the whole row check, which puts the unknown name into its
    // message.
    EXPECT_EQ(refusal(row("资金转移", "1")), QStringLiteral("业务类型资金转移不存在"));
}

TEST_F(CashBatchImportTest, AFundCodeWithAnApostropheIsLookedUpAsData) {
    // The apostrophe belongs to a real fund code here, so the lookup has to compare it as plain
    // text. In the next line the quoted condition is likewise one long code that no fund has, and
    // the name comes back empty.
    EXPECT_EQ(FundNameOfCode(m_lookups, QStringLiteral("F2'X")), QStringLiteral("单元基金"));
    EXPECT_EQ(FundNameOfCode(m_lookups, QStringLiteral("F1' or '1'='1")), QString());
    TAssetImportXls read = row("资金增加", "1");
    read.FundName = FundNameOfCode(m_lookups, QStringLiteral("F1' or '1'='1"));
    // With an empty fund name and a filled fund code the refusal speaks of the code.
    read.FundCode = QStringLiteral("F1' or '1'='1");
    EXPECT_EQ(refusal(read), QStringLiteral("基金代码在系统中不存在"));
}

TEST_F(CashBatchImportTest, AnUnknownCurrencyFailsBeforeItReachesSql) {
    TAssetImportXls read = row("资金增加", "1");
    // Type 1 makes the amount a target for the unit's cash.
    read.AdjustType = QStringLiteral("1");
    read.Currency = QStringLiteral("CNY' or '1");
    EXPECT_EQ(refusal(read), QStringLiteral("币种CNY' or '1在系统中不存在!"));
    // HK1 gets another message than the unknown text above: it is found, but is not a main
    // currency.
    read.Currency = QStringLiteral("HK1");
    EXPECT_EQ(refusal(read), QStringLiteral("币种HK1在系统中不是主币种!"));
}

// The label of the base becomes the end of the test's name through byLabel, so it has to be unique
// in its suite and fit for a test name. The amount is the difference expected in the record, while
// target is the text in the sheet.
struct AdjustCase : testsupport::LabelledCase {
    const char* type;
    const char* target;
    const char* code;
    double amount;
};

class CashBatchAdjustTest : public CashBatchImportTest, public testing::WithParamInterface<AdjustCase> {};

// The sheet's amount is compared with the unit's current cash of 10000; the difference becomes the
// amount and its sign picks the code within a pair. A target of 10500.5 on code 102 gives 101 with
// 500.5, and 9000 on 101 gives 102 with 1000. Pay-ins and pay-outs swap the same way, 121 to 122
// and 123 to 124, and an equal target keeps its code with amount 0.
TEST_P(CashBatchAdjustTest, AdjustingToATargetGivesTheDifferenceAndItsDirection) {
    TAssetImportXls read = row(GetParam().type, GetParam().target);
    read.AdjustType = QStringLiteral("1");
    TAssetImport record;
    QString msg;
    ASSERT_EQ(check(read, record, msg), 0) << msg.toStdString();
    EXPECT_EQ(record.BusinOpFlag, QString::fromLatin1(GetParam().code));
    EXPECT_DOUBLE_EQ(record.OccurBalance, GetParam().amount);
}

// Unit 11's current cash is 10000.
INSTANTIATE_TEST_SUITE_P(
    Targets, CashBatchAdjustTest,
    testing::Values(AdjustCase{{"EqualKeepsTheCode"}, "资金减少", "10000", "102", 0},
                    AdjustCase{{"AboveTurnsAReductionIntoAnAddition"}, "资金减少", "10500.5", "101", 500.5},
                    AdjustCase{{"BelowTurnsAnAdditionIntoAReduction"}, "资金增加", "9000", "102", 1000},
                    AdjustCase{{"PayInBelowIsAPayOut"}, "资金投入", "9999", "122", 1},
                    AdjustCase{{"PayInReductionAboveIsAPayOutReduction"}, "资金投入减少", "10001", "124", 1}),
    testsupport::byLabel);

// The field column13 is the point as read from the sheet's thirteenth column, and point is what
// the check makes of it; -1 stands for no choice made.
struct PointCase : testsupport::LabelledCase {
    const char* type;
    const char* enable;
    const char* column13;
    const char* point;
};

class CashBatchPointTest : public CashBatchImportTest, public testing::WithParamInterface<PointCase> {};

TEST_P(CashBatchPointTest, TheEnablePointFollowsTheDateAndTheCode) {
    TAssetImportXls read = row(GetParam().type, "10");
    read.EnableDate = QString::fromLatin1(GetParam().enable);
    read.EnablePoint = QString::fromLatin1(GetParam().column13);
    TAssetImport record;
    QString msg;
    ASSERT_EQ(check(read, record, msg), 0) << msg.toStdString();
    EXPECT_EQ(record.EnablePoint, QString::fromLatin1(GetParam().point));
}

// A freeze ignores the sheet's 2: it gets 0 when effective today and 1 when later. A later
// addition or reduction without a choice gets 2 or 1, and the last case shows that a given 1 is
// kept where the default would be 2.
INSTANTIATE_TEST_SUITE_P(
    Points, CashBatchPointTest,
    testing::Values(PointCase{{"FreezeOfTodayIsImmediate"}, "资金冻结", "20261224", "2", "0"},
                    PointCase{{"LaterFreezeStartsTheDay"}, "资金冻结", "20261225", "2", "1"},
                    PointCase{{"LaterAdditionDefaultsToTheEnd"}, "资金增加", "20261225", "-1", "2"},
                    PointCase{{"LaterReductionDefaultsToTheStart"}, "资金减少", "20261225", "-1", "1"},
                    PointCase{{"LaterAdditionKeepsItsPoint"}, "资金增加", "20261225", "1", "1"}),
    testsupport::byLabel);

// An empty refusal means that the row must be accepted.
struct RefusalCase : testsupport::LabelledCase {
    const char* type;
    const char* amount;
    const char* refusal;
};

class CashBatchAmountTest : public CashBatchImportTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(CashBatchAmountTest, TheAmountIsChecked) {
    TAssetImportXls read = row(GetParam().type, GetParam().amount);
    TAssetImport record;
    QString msg;
    const int result = check(read, record, msg);
    EXPECT_EQ(msg, QString::fromUtf8(GetParam().refusal));
    EXPECT_EQ(result, *GetParam().refusal ? -1 : 0);
}

// The length is counted in characters with the decimal point: 13 digits, the point and 3 decimals
// make 17 and pass, while one digit more makes 18 and is refused. Zero passes, and a thousands
// separator is refused here although the share import reads it.
INSTANTIATE_TEST_SUITE_P(
    Amounts, CashBatchAmountTest,
    testing::Values(RefusalCase{{"SeventeenCharacters"}, "资金增加", "1234567890123.456", ""},
                    RefusalCase{{"EighteenCharacters"}, "资金增加", "12345678901234.567", "金额长度不得超过16位"},
                    RefusalCase{{"Negative"}, "资金增加", "-1", "发生金额应为正值"},
                    RefusalCase{{"Zero"}, "资金增加", "0", ""},
                    RefusalCase{{"NoNumber"}, "资金增加", "1,000", "发生金额不是实数"}),
    testsupport::byLabel);

TEST_F(CashBatchImportTest, ATransferFromTheDefaultUnitToItselfIsRefused) {
    TAssetImportXls read = row("资金划转", "10");
    // The source unit is blank and falls back to the default unit, which is this one, so source
    // and target are the same although the names differ.
    read.TargetAssetName = QStringLiteral("一号");
    EXPECT_EQ(refusal(read),
              QStringLiteral("划转时源资产单元和目标资产单元名称不能相同，源资产单元为空时默认为缺省单元"));
    read.TargetAssetName = QStringLiteral("二号");
    // A transfer may take effect today or on the next trading day only: 20261228 is refused and
    // 20261225 below is accepted.
    read.EnableDate = QStringLiteral("20261228");
    EXPECT_EQ(refusal(read), QStringLiteral("资金划转的操作生效日期必须为当前日期或者T+1交易日"));
    read.EnableDate = QStringLiteral("20261225");
    TAssetImport record;
    QString msg;
    EXPECT_EQ(check(read, record, msg), 0) << msg.toStdString();
    EXPECT_EQ(record.TargetAsset, QStringLiteral("12"));
}

TEST_F(CashBatchImportTest, PayInsAreOnlyForFundsThatTakeThem) {
    TAssetImportXls read = row("资金投入", "10");
    // Both names change together so that the row stays within one fund. The same type passes for
    // the fund that row() uses.
    read.FundName = read.TargetFundName = QStringLiteral("单元基金");
    EXPECT_EQ(refusal(read), QStringLiteral("不允许对单元基金的资产单元进行资金投入操作!"));
}

// The field read is the parsed share and is compared only when the row is accepted.
struct ShareCase : testsupport::LabelledCase {
    const char* fund;
    const char* type;
    const char* share;
    const char* refusal;
    double read;
};

class ShareBatchCheckTest : public CashBatchImportTest, public testing::WithParamInterface<ShareCase> {};

TEST_P(ShareBatchCheckTest, TheRowIsCheckedInOrder) {
    const ShareCase& c = GetParam();
    TShareImport record;
    QString msg;
    const int result = CheckShareImportRecord(
        record, {QString::fromUtf8(c.fund), QString::fromLatin1(c.type), QString::fromLatin1(c.share), QString()}, msg,
        LoadShareImportFunds());
    EXPECT_EQ(msg, QString::fromUtf8(c.refusal));
    EXPECT_EQ(result, *c.refusal ? -1 : 0);
    if (result == 0) {
        EXPECT_DOUBLE_EQ(record.Share, c.read);
    }
}

// Type 1 sets the share to the value, so a negative one is refused; type 2 adds a difference, so
// -1 is accepted. A fund of another status is reported as not existing, just like an unknown one.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShareBatchCheckTest,
    testing::Values(
        ShareCase{{"ThousandsSeparators"}, "全球基金", "1", "1,000.00", "", 1000},
        ShareCase{{"FundOfAnotherStatus"}, "封闭基金", "1", "10", "基金 封闭基金 在系统中不存在", 0},
        ShareCase{{"UnknownType"}, "全球基金", "3", "10", "调整方式3未定义", 0},
        ShareCase{{"NegativeActualValue"}, "全球基金", "1", "-1", "当调整方式是按实际值调整时,调整份额应为正值", 0},
        ShareCase{{"NegativeDifference"}, "全球基金", "2", "-1", "", -1}),
    testsupport::byLabel);

/// The batch screens with an import file in a folder of their own.
class BatchScreenTest : public CashBatchImportTest {
protected:
    // The file name is part of the test, because the import logs it and refuses a name it has
    // already taken in.
    QString write(const QString& name, const std::vector<std::vector<const char*>>& rows) {
        const QString path = m_files.filePath(name);
        EXPECT_TRUE(WriteXlsStrings(path, rows));
        return path;
    }
    /// Answers the import's configuration with the file.
    void chooseFile(const QString& path) {
        // The answer has to be queued before the import is clicked. The path is captured by value
        // because the handler runs later, and the cast is unchecked, so the next dialog shown must
        // be the configuration.
        m_ui.pushDialog([path](QDialog& dialog) {
            static_cast<TQmImportDataConfigform&>(dialog).edtFilePath->setText(path);
            dialog.accept();
        });
    }
    // Queues the reading of the summary dialog, so it is called before the deal button. The text
    // is there only after that dialog was shown and is fetched with summary().
    QString shownSummary() {
        // The handler and the fixture share this string, so it stays valid whichever of them is
        // released first.
        auto shown = std::make_shared<QString>();
        m_ui.pushDialog([shown](QDialog& dialog) {
            *shown = static_cast<TfrmShowSQLDlg&>(dialog).moSQLText->toPlainText();
            dialog.accept();
        });
        m_summary = shown;
        return QString();
    }
    QString summary() const { return m_summary ? *m_summary : QString(); }
    QTemporaryDir m_files;
    std::shared_ptr<QString> m_summary;
};

TEST_F(BatchScreenTest, AnAssetFileIsImportedOnceAndItsRowsDealtWithTheirSummary) {
    // Makes the decrease in the second row wait for review while the addition and the freeze are
    // applied at once.
    SetCashCodeWaits(QStringLiteral("102"), true);
    const QString path = write(
        QStringLiteral("asset_20261224_1.xls"),
        {{"名称", "单元", "目标单元", "类型", "金额", "生效", "失效", "备注", "币种", "目标", "代码", "调整", "时点"},
         {"全球基金", "", "", "资金增加", "100", "20261224", "", "补款", "", "", "", "", ""},
         {"全球基金", "一号", "", "资金减少", "30", "20261224", "", "", "", "", "", "", ""},
         {"全球基金", "二号", "", "资金冻结", "9000", "20261224", "20261231", "", "", "", "", "", ""},
         {"", "", "", "资金增加", "5", "20261224", "", "", "", "", "F9", "", ""}});
    TfrmCashOpInput screen(nullptr);
    chooseFile(path);
    screen.btnImportClick();
    // Three of the four rows arrive: the last names fund code F9 and is left out. The first row
    // has no unit and lands on the default unit 11.
    EXPECT_EQ(
        screen.RowTexts({QStringLiteral("VC_BUSIN_OPFLAG"), QStringLiteral("L_ASSET_ID"),
                         QStringLiteral("EN_OCCUR_BALANCE"), QStringLiteral("c_Enable_Point")}),
        (QStringList{QStringLiteral("101|11|100|0"), QStringLiteral("102|11|30|0"), QStringLiteral("103|12|9000|0")}));
    // The log keeps the file name in capitals, which lets the import below recognise the same name
    // in another case.
    EXPECT_EQ(
        rows(QStringLiteral("select vc_opcontent, vc_remarks from tsystemlog where vc_opcontent like '%批量导入'")),
        QStringList{QStringLiteral("资金类业务批量导入|ASSET_20261224_1.XLS")});

    shownSummary();
    screen.btnDealClick();
    EXPECT_EQ(screen.RowTexts({QStringLiteral("VC_DEAL_RESULT")}),
              (QStringList{QStringLiteral("操作成功"), QStringLiteral("该操作需要复核"), QStringLiteral("操作成功")}));
    // The queued decrease counts among the 3 successes and again as the 1 record to review.
    EXPECT_EQ(summary(), QStringLiteral("处理完毕!\n成功 3 条,\n失败 0 条.\n\n1 条记录需要复核."));
    // The freeze of 9000 goes through although the unit holds 5000, and it leaves the current cash
    // as it was.
    EXPECT_EQ(unit(12), QStringList{QStringLiteral("5000|9000|0|0")});

    // The same file under another case is refused.
    chooseFile(write(QStringLiteral("ASSET_20261224_1.xls"), {{"名称"}}));
    screen.btnImportClick();
    // The refused import leaves the grid empty, without the rows of the first file, and adds no
    // second log entry.
    EXPECT_EQ(screen.RowTexts({QStringLiteral("VC_BUSIN_OPFLAG")}), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '资金类业务批量导入'")),
              QStringList{QStringLiteral("1")});
}

TEST_F(BatchScreenTest, ARowRefusedMidFileLeavesTheRowsAfterItImported) {
    // Lets the cash and the share screen run through the same steps; screen is a factory, so each
    // case starts on a fresh screen. The refusal is only the end of the log line.
    struct Case {
        const char* file;
        std::function<std::unique_ptr<QWidget>()> screen;
        std::vector<std::vector<const char*>> rows;
        QString field;
        QStringList imported;
        QString refusal;
    };
    const Case cases[] = {
        {"ASSET_20261224_3.xls",
         [] { return std::make_unique<TfrmCashOpInput>(nullptr); },
         {{"名称", "单元", "目标单元", "类型", "金额", "生效", "失效", "备注", "币种", "目标", "代码", "调整", "时点"},
          {"全球基金", "一号", "", "资金增加", "100", "20261224", "", "", "", "", "", "", ""},
          {"全球基金", "一号", "", "资金转移", "5", "20261224", "", "", "", "", "", "", ""},
          {"全球基金", "二号", "", "资金减少", "30", "20261224", "", "", "", "", "", "", ""}},
         QStringLiteral("EN_OCCUR_BALANCE"),
         {QStringLiteral("100"), QStringLiteral("30")},
         QStringLiteral("第2条记录没有被导入,原因:业务类型资金转移不存在")},
        {"SHARE_20261224_3.xls",
         [] { return std::make_unique<TfrmShareOpInput>(nullptr); },
         {{"名称", "方式", "份额", "备注"},
          {"全球基金", "1", "100", ""},
          {"封闭基金", "1", "10", ""},
          {"单元基金", "2", "5", ""}},
         QStringLiteral("L_FUND_ID"),
         {QStringLiteral("1"), QStringLiteral("2")},
         QStringLiteral("第2条记录没有被导入,原因:基金 封闭基金 在系统中不存在")}};
    for (const Case& c : cases) {
        const std::unique_ptr<QWidget> widget = c.screen();
        // The factories give a plain QWidget, so each of them has to build a screen derived from
        // TfrmBatchOpFrame for this cast to hold.
        auto& screen = static_cast<TfrmBatchOpFrame&>(*widget);
        chooseFile(write(QString::fromLatin1(c.file), c.rows));
        screen.btnImportClick();
        EXPECT_EQ(screen.RowTexts({c.field}), c.imported) << c.file;
        ASSERT_NE(screen.Parser(), nullptr) << c.file;
        const TQmImportDataProgressFrm& progress = screen.Parser()->Progress();
        const QStringList refusals = progress.LogLines().filter(QStringLiteral("没有被导入"));
        // Fatal, because first() below needs an entry. The record number in the message counts
        // data rows without the heading, so 2 is the third line of the sheet.
        ASSERT_EQ(refusals.size(), 1) << c.file;
        EXPECT_TRUE(refusals.first().endsWith(c.refusal)) << refusals.first().toStdString();
        // A refused row still counts as a valid record: 3 valid ones split into 2 successes and 1
        // failure.
        EXPECT_TRUE(progress.ResultText().endsWith(
            QStringLiteral("结果:导入记录统计，总计：3条，有效记录：3条，成功：2条，失败：1条，异常：0条.")))
            << progress.ResultText().toStdString();
    }
}

TEST_F(BatchScreenTest, AUnitThatMayNotOverdrawIsRefusedAndWarnedOfWhenItsCashIsNegative) {
    // Freezing 10200 of the 10000 in unit 11 leaves it 200 short before the file is dealt with.
    // Unit 12 has 5000 and is allowed to go below zero with its decrease of 9500.
    execute(QStringLiteral("update tassetday set en_frozen_balance = 10200 where l_asset_id = 11"));
    const QString path = write(
        QStringLiteral("ASSET_20261224_2.xls"),
        {{"名称", "单元", "目标单元", "类型", "金额", "生效", "失效", "备注", "币种", "目标", "代码", "调整", "时点"},
         {"全球基金", "一号", "", "资金减少", "9500", "20261224", "", "", "", "", "", "", ""},
         {"全球基金", "二号", "", "资金减少", "9500", "20261224", "", "", "", "", "", "", ""}});
    TfrmCashOpInput screen(nullptr);
    chooseFile(path);
    screen.btnImportClick();
    shownSummary();
    screen.btnDealClick();
    // Unit 11, already below zero, may not overdraw: its decrease is refused and it is named; unit 12 may.
    EXPECT_EQ(screen.RowTexts({QStringLiteral("VC_DEAL_RESULT")}),
              (QStringList{QStringLiteral("操作失败(该资产单元的可用金额已小于零,不允许继续进行资金减少操作!)"),
                           QStringLiteral("操作成功")}));
    EXPECT_EQ(summary(), QStringLiteral("处理完毕!\n成功 1 条,\n失败 1 条.\n"
                                        "基金名称为全球基金,基金代码为F1,资产单元名称为一号:T+0可用为负;\n"
                                        "基金名称为全球基金,基金代码为F1,资产单元名称为一号:T+1可用为负;\n"
                                        "\n0 条记录需要复核."));
}

TEST_F(BatchScreenTest, AShareFileAdjustsChangesAndCountsWhatNeedsNothingOrWaits) {
    // Has to come before the deal, so that the refresh notice is recorded.
    recordNotices();
    const QString path = write(QStringLiteral("SHARE_20261224_1.xls"), {{"名称", "方式", "份额", "备注"},
                                                                        {"全球基金", "1", "123,456,789.00", "年度调整"},
                                                                        {"单元基金", "1", "100", ""},
                                                                        {"封闭基金", "1", "10", ""}});
    TfrmShareOpInput screen(nullptr);
    chooseFile(path);
    screen.btnImportClick();
    // The separators are gone from the first share, and the fund of another status never reaches
    // the grid.
    EXPECT_EQ(
        screen.RowTexts({QStringLiteral("L_FUND_ID"), QStringLiteral("CHANGETYPE"), QStringLiteral("EN_FUND_SHARE")}),
        (QStringList{QStringLiteral("1|1|123456789"), QStringLiteral("2|1|100")}));
    shownSummary();
    screen.btnDealClick();
    EXPECT_EQ(screen.RowTexts({QStringLiteral("VC_DEAL_RESULT")}),
              (QStringList{QStringLiteral("调整成功"), QStringLiteral("原份额和目标调整份额相同,无需调整")}));
    // The business row holds the difference and the memo the target: from a share of 100 to
    // 123456789 is an increase of 123456689. The second fund already has its target of 100, so no
    // row is written for it.
    EXPECT_EQ(rows(QStringLiteral("select vc_busin_opflag, en_occur_share, vc_memo from tcashbusiness")),
              QStringList{QStringLiteral("131|123456689|份额增加(批量)按实际值调整:123456789.年度调整")});
    EXPECT_EQ(summary(), QStringLiteral("处理完毕!\n成功 1 条,\n失败 0 条,\n无需调整1条.\n0 条记录需要复核."));
    EXPECT_EQ(m_notices, QStringList{QStringLiteral("tfundinfo:0")});
}

TEST_F(BatchScreenTest, AQueuedShareChangeIsCountedApartAndRefreshesNothing) {
    recordNotices();
    // Code 132 is the one a share decrease uses, and the difference of -10 in the file leads to
    // it. TearDown of the base fixture switches the waiting off again.
    SetCashCodeWaits(QStringLiteral("132"), true);
    const QString path =
        write(QStringLiteral("SHARE_20261224_2.xls"), {{"名称", "方式", "份额", "备注"}, {"全球基金", "2", "-10", ""}});
    TfrmShareOpInput screen(nullptr);
    chooseFile(path);
    screen.btnImportClick();
    shownSummary();
    screen.btnDealClick();
    EXPECT_EQ(screen.RowTexts({QStringLiteral("VC_DEAL_RESULT")}), QStringList{QStringLiteral("该操作需要复核")});
    // Unlike the cash import, a queued share change is not among the successes; it shows only in
    // the review count.
    EXPECT_EQ(summary(), QStringLiteral("处理完毕!\n成功 0 条,\n失败 0 条.\n1 条记录需要复核."));
    // The fund's share has not changed yet while the operation waits, so no table refresh is sent.
    EXPECT_TRUE(m_notices.isEmpty());
}

} // namespace
