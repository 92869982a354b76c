// The currency frame in its frame host: the list, the missing add and delete, and a modify with and
// without the double-entry review.
#include "basedata/funds/currencies/CurrencyInfoSetFrame.h"

#include <memory>
#include <tuple>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTabWidget>
#include <QToolButton>

#include "basedata/funds/currencies/CurrencyInfoEdit.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/funds/CurrencyFixture.h"
#include "tests/basedata/funds/CurrencyReviewerHost.h"

namespace {

class CurrencyInfoSetFrameTest : public CurrencyFixture {
protected:
    void TearDown() override {
        // Destroys the frame before the base fixture takes down what it works on; the member's own
        // destructor would run only after TearDown.
        m_host.reset();
        CurrencyFixture::TearDown();
    }

    // Each call replaces the previous host, so a frame pointer from an earlier call is no longer
    // valid. The refresh fills the list before a test uses it.
    TCurrencyInfoSetFrameForm* open() {
        m_host.reset(OpenFrameHost(nullptr, "3102;0;", 21));
        auto* frame = m_host->findChild<TCurrencyInfoSetFrameForm*>();
        frame->RefreshQuery();
        return frame;
    }
    // Walks the frame's own query and leaves it at the end. A test that then needs a current row
    // has to locate it again.
    static QStringList listed(TCurrencyInfoSetFrameForm* frame) {
        QStringList codes;
        for (frame->queryInfo->First(); !frame->queryInfo->Eof(); frame->queryInfo->Next()) {
            codes.append(frame->queryInfo->FieldByName(QStringLiteral("VC_CURRENCY_NO"))->AsString());
        }
        return codes;
    }
    /// Renames USD to 美金 in the edit dialog, or with `approve` approves the first entry under review.
    void renameUsd(TCurrencyInfoSetFrameForm* frame, bool approve = false) {
        // Approval works on the first entry under review, whatever its currency, and skips the
        // rename below.
        if (approve) {
            approveFirstEntry(*frame, m_ui);
            return;
        }
        // The callback has to be registered before the modify button opens the dialog.
        m_ui.pushDialog([](QDialog& dialog) {
            auto& form = static_cast<TCurrencyInfoEditForm&>(dialog);
            form.edtCurrencyName->SetAsString(QStringLiteral("美金"));
            form.btnOk->click();
        });
        // Modify works on the current row, so USD must be located first.
        frame->LocateKey(QStringLiteral("VC_CURRENCY_NO|USD"));
        frame->btnModifyClick();
    }
    QString usdName() {
        // `value(0)` gives an empty string when the query finds no row, so a missing USD shows up
        // as a failed comparison and not as a crash.
        return rows(QStringLiteral("select vc_currency_name from tcurrencyinfo where vc_currency_no = 'USD'")).value(0);
    }

    std::unique_ptr<QWidget> m_host;
};

TEST_F(CurrencyInfoSetFrameTest, ListsByCodeWithNeitherAddNorDeleteOnEitherPage) {
    setParameter(30120, QStringLiteral("1"));
    TCurrencyInfoSetFrameForm* frame = open();
    EXPECT_EQ(listed(frame), QStringList({"CNY", "HKD", "JPY", "USD"}));
    // Goes to the review page first and then back, so the buttons are checked again after a page
    // change that could have shown them.
    for (int page : {1, 0}) {
        frame->pgClient->setCurrentIndex(page);
        // `isHidden` tells whether the button itself was hidden and, unlike `isVisible`, does not
        // depend on its window being on screen.
        EXPECT_TRUE(frame->btnAdd->isHidden()) << page;
        EXPECT_TRUE(frame->btnDelete->isHidden()) << page;
    }
    EXPECT_FALSE(frame->btnModify->isHidden());
}

// The three flags show "否" and "是", blank for any other value, in the list and in the review list.
TEST_F(CurrencyInfoSetFrameTest, TheFlagsShowNoOrYesInBothLists) {
    setParameter(30120, QStringLiteral("1"));
    // HKD covers all three outcomes in one row: "0" shows 否, the unknown "9" shows blank, and the
    // untouched third flag shows 是.
    execute(QStringLiteral(
        "update tcurrencyinfo set c_exchange_free = '0', c_use_flag = '9' where vc_currency_no = 'HKD'"));
    TCurrencyInfoSetFrameForm* frame = open();
    EXPECT_EQ(shown(frame->dbgridEhInfo, {0, 5, 6, 9}),
              QStringList({"CNY|是|是|是", "HKD|否||是", "JPY|是|是|是", "USD|是|是|是"}));
    // With the review on, this puts a USD entry into the second list, which would otherwise have
    // no row to show.
    renameUsd(frame);
    frame->pgClient->setCurrentIndex(1);
    EXPECT_EQ(shown(frame->dbgridEhChkInfo, {0, 5, 6, 9}), QStringList({"USD|是|是|是"}));
}

// Runs without setting the review parameter, so the dialog's OK writes straight to the currency
// table.
TEST_F(CurrencyInfoSetFrameTest, ModifyWritesTheRowItsLogAndOneWholeTableNotice) {
    renameUsd(open());
    EXPECT_EQ(usdName(), QStringLiteral("美金"));
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no, vc_opclass, vc_opcontent from tsystemlog")),
              QStringList({"1001|基础数据维护|修改币种信息维护"}));
    EXPECT_EQ(notices(), QStringList({"TCurrencyInfo|0"}));
}

// The log and the review's change record name the fields as the list's columns do.
TEST_F(CurrencyInfoSetFrameTest, TheLogAndTheChangeRecordNameTheFieldsByTheirCaptions) {
    renameUsd(open());
    const QString remarks = rows(QStringLiteral("select vc_remarks from tsystemlog")).value(0);
    EXPECT_TRUE(remarks.contains(QStringLiteral("币种名称:美金"))) << remarks.toStdString();
    // The change record gives the old and the new value behind the caption, so it must be composed
    // with the old name still at hand.
    EXPECT_TRUE(remarks.contains(QStringLiteral("操作记录:(币种名称:美元->美金)"))) << remarks.toStdString();
    // The raw column name must not appear in either case of letters.
    EXPECT_FALSE(remarks.contains(QStringLiteral("VC_CURRENCY_NAME"), Qt::CaseInsensitive)) << remarks.toStdString();
}

TEST_F(CurrencyInfoSetFrameTest, UnderReviewModifyQueuesTheEntryAndApprovalAppliesIt) {
    setParameter(30120, QStringLiteral("1"));
    renameUsd(open());
    // The currency table keeps the old name; the new one exists only in the review table until it
    // is approved.
    EXPECT_EQ(usdName(), QStringLiteral("美元"));
    // The two tables are joined by the input number. The flags 3 and 1 mean a modification that is
    // not yet reviewed, entered by operator 1001.
    EXPECT_EQ(rows(QStringLiteral("select a.vc_currency_no, a.vc_currency_name, b.c_input_flag, b.c_check_flag, "
                                  "b.l_input_operator from tcheckcurrencyinfo a, tcheck b "
                                  "where a.l_input_no = b.l_input_no")),
              QStringList({"USD|美金|3|1|1001"}));
    // Nothing has changed for other users yet, so no notice goes out.
    EXPECT_EQ(notices(), QStringList());

    // A second operator approves, so the entry's author (1001) and its reviewer (1002) can be told
    // apart in the check row.
    login(1002);
    // The cached currency table holds the old name until the approval announces the change.
    EXPECT_EQ(CurrencyInfoA(QStringLiteral("USD")).vc_currency_name, QStringLiteral("美元"));
    // `open` is called again so that the frame belongs to the new login.
    renameUsd(open(), true);
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(usdName(), QStringLiteral("美金"));
    // Approval moves the check flag from 1 to 2 and records the reviewer.
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, l_check_operator from tcheck")), QStringList({"2|1002"}));
    EXPECT_EQ(notices(), QStringList({"TCurrencyInfo|0"}));
    EXPECT_EQ(CurrencyInfoA(QStringLiteral("USD")).vc_currency_name, QStringLiteral("美金"));
}

TEST_F(CurrencyInfoSetFrameTest, UnderReviewAnEmptyNameIsRefusedAndNothingIsQueued) {
    setParameter(30120, QStringLiteral("1"));
    TCurrencyInfoSetFrameForm* frame = open();
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TCurrencyInfoEditForm&>(dialog);
        form.edtCurrencyName->SetAsString(QString());
        form.btnOk->click();
    });
    frame->LocateKey(QStringLiteral("VC_CURRENCY_NO|USD"));
    frame->btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"币种名称不能为空！"}));
    // The refusal comes before queueing: the review table stays empty, so no reviewer gets to see
    // an invalid entry.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcheck")), QStringList({"0"}));
    EXPECT_EQ(usdName(), QStringLiteral("美元"));
}

class CurrencyFieldRefusalTest : public CurrencyInfoSetFrameTest,
                                 public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(CurrencyFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    TCurrencyInfoSetFrameForm* frame = open();
    frame->LocateKey(QStringLiteral("VC_CURRENCY_NO|USD"));
    // Edits the current row, hence the locate before it. An empty `box` in the case marks a value
    // that is accepted, and then the save must succeed without a message.
    const bool saved = ModifyCurrentRow(*frame, m_ui, GetParam());
    const QString box = QString::fromUtf8(GetParam().box);
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    EXPECT_EQ(saved, box.isEmpty());
    // The log follows the save: one row for an accepted value, none for a refused one.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog")), QStringList({box.isEmpty() ? "1" : "0"}));
    // The name is checked after refusals only, since an accepted case may be the one that changes
    // it.
    if (!box.isEmpty()) {
        EXPECT_EQ(usdName(), QStringLiteral("美元"));
    }
}

// Lengths are counted in bytes, with two for a Chinese character: the ten characters of the
// accepted name make exactly 20, and the added "x" makes 21. The sign is tried with 10 and 11
// bytes and the second code with 11.
INSTANTIATE_TEST_SUITE_P(
    Fields, CurrencyFieldRefusalTest,
    testing::Values(
        FieldRefusalCase{{"EmptyName"}, "edtCurrencyName", "", "币种名称不能为空！"},
        FieldRefusalCase{{"LongName"}, "edtCurrencyName", "美国联邦储备系统美元x", "币种名称长度不能超过20个字节！"},
        FieldRefusalCase{{"NameOfTwentyBytes"}, "edtCurrencyName", "美国联邦储备系统美元", ""},
        FieldRefusalCase{{"EmptyUnit"}, "edtCurrencyUnit", "", "币种单位不能为空！"},
        FieldRefusalCase{{"LongSign"}, "edtCurrencySign", "US$US$US$US", "货币符号长度不能超过10个字节！"},
        FieldRefusalCase{{"SignOfTenBytes"}, "edtCurrencySign", "US$US$US$U", ""},
        FieldRefusalCase{{"LongSecondCode"}, "edtCurrencyNo2", "USD-DOLLARS", "币种代码2长度不能超过10个字节！"},
        FieldRefusalCase{{"PrecisionNoNumber"}, "edtPrecision", "二", "币种精度不是有效的数字！"}),
    testsupport::byLabel);

// The reviewer approves in a second host process on the same database file; this host's cached currency
// table takes the new name at its next refresh poll.
TEST_F(CurrencyInfoSetFrameTest, AnApprovalInAnotherHostReachesThisHostAtThePoll) {
    setParameter(30120, QStringLiteral("1"));
    renameUsd(open());
    // Reads the name before the approval, so this process has the old value cached and the later
    // check can show it going stale.
    EXPECT_EQ(CurrencyInfoA(QStringLiteral("USD")).vc_currency_name, QStringLiteral("美元"));

    QProcess reviewer;
    // Starts this same test program again with an argument that selects the reviewer's role, and
    // hands it the database file so that both processes work on the same data.
    reviewer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kReviewerHostArgument), m_file});
    // Waits up to two minutes. These are assertions because everything below depends on the
    // approval having taken place.
    ASSERT_TRUE(reviewer.waitForFinished(120000));
    // Checked before the exit code, which has no meaning after a crash.
    ASSERT_EQ(reviewer.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(reviewer.exitCode(), 0) << reviewer.readAllStandardError().toStdString();
    EXPECT_EQ(usdName(), QStringLiteral("美金"));
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, l_check_operator from tcheck")), QStringList({"2|1002"}));

    // The database already has the new name, but this process still answers from its cache.
    // Without this check the test could not tell the poll's effect from an immediate update.
    EXPECT_EQ(CurrencyInfoA(QStringLiteral("USD")).vc_currency_name, QStringLiteral("美元")) << "until the poll";
    mavu::memtable::pollRefresh();
    EXPECT_EQ(CurrencyInfoA(QStringLiteral("USD")).vc_currency_name, QStringLiteral("美金"));
}

TEST_F(CurrencyInfoSetFrameTest, TheReviewListDecodesFlagsAndFormatsDatesAndTimes) {
    setParameter(30120, QStringLiteral("1"));
    // Three entries: unreviewed with known flags, reviewed with date and time, and one with an
    // unknown check flag. The input flag 7 of the second is unknown too.
    for (const auto& [input, currency, inputFlag, checkFlag, checked] :
         {std::tuple{1, "USD", "1", "1", ""}, std::tuple{2, "HKD", "7", "4", ", 20240103, 141516"},
          std::tuple{3, "USD", "3", "9", ""}}) {
        execute(QStringLiteral("insert into tcheckcurrencyinfo (l_input_no, vc_currency_no, vc_currency_name, "
                               "c_use_flag, l_precision) values (%1, '%2', '待复核', '1', 2)")
                    .arg(input)
                    .arg(QLatin1String(currency)));
        // The check columns are named only when `checked` has values for them. Its leading comma
        // continues the value list, so columns and values grow together and an empty text leaves
        // both dates and times unset.
        execute(QStringLiteral("insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, "
                               "c_input_flag, c_check_flag%1) values (%2, 20240102, 93000, 1001, '%3', '%4'%5)")
                    .arg(*checked ? QStringLiteral(", l_check_date, l_check_time") : QString())
                    .arg(input)
                    .arg(QLatin1String(inputFlag), QLatin1String(checkFlag), QLatin1String(checked)));
    }
    login(1002);
    TCurrencyInfoSetFrameForm* frame = open();
    // The condition on the review list is emptied before the refresh, so that all three entries
    // are listed whatever their state.
    frame->CheckWhere.clear();
    frame->pgClient->setCurrentIndex(1);
    frame->RefreshQuery();
    // This local name hides the fixture's `shown` helper for the rest of the test; the fields are
    // read from the query itself.
    QStringList shown;
    TQmDataSet* review = frame->queryChkInfo;
    for (review->First(); !review->Eof(); review->Next()) {
        QStringList values;
        for (const char* field : {"L_INPUT_NO", "VC_INPUT_FLAG", "VC_CHECK_FLAG", "VC_INPUT_DATE", "VC_INPUT_TIME",
                                  "VC_CHECK_DATE", "VC_CHECK_TIME"}) {
            values.append(review->FieldByName(QString::fromLatin1(field))->AsString());
        }
        shown.append(values.join(u'|'));
    }
    // Makes the comparison independent of the query's order; each line starts with its input
    // number.
    shown.sort();
    // A time is stored as a plain number without its leading zero, so 93000 must show as 09:30:00.
    // Unset check dates and times give empty fields, and unknown flags show 其它.
    EXPECT_EQ(shown,
              QStringList({"1|增加|未复核|2024-01-02|09:30:00||", "2|其它|无效|2024-01-02|09:30:00|2024-01-03|14:15:16",
                           "3|修改|其它|2024-01-02|09:30:00||"}));
}

} // namespace
