// The automatic cash check flow step on the funds of data/availablecheck.sql: fund 1's own net value is 12.5
// below the valuation table's, fund 2's 12.5 above; operator 1001 may not operate fund 2.
#include <gtest/gtest.h>

#include "holdings/cash/review/AutoFinanceCheck.h"
#include "holdings/cash/review/ChoseDifferFund.h"
#include "platform/host/UiBackend.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "tests/holdings/cash/AvailableCheckFixture.h"
#include "tests/holdings/common/ServiceFakes.h"

// Declared by hand with C linkage, beside the overload that takes QStrings. C names carry no
// parameter types, so a changed signature of the export would still link; keep this line in step
// with the definition.
extern "C" int AutoFinanceCheck(const char* params, char* message, int messageSize);

namespace {

namespace MbResult = mavu::host::MbResult;

// Services are either replaced by a RecordingService, which shows what the step sent, or left to
// answer themselves, so that the effect can be read from the tables.
class AutoFinanceCheckTest : public AvailableCheckFixture {
protected:
    /// The differences GetDiffNetValueSQL finds now, as "fund|difference" lines of the funds that differ.
    QStringList differences() {
        // The generated statement is wrapped as a subquery so that funds in agreement drop out. It
        // compares against tfundasset, so the own values must have been refreshed before the
        // result means anything.
        return rows(QStringLiteral("select l_fund_id, diff_net_value from (") + GetDiffNetValueSQL("20261224") +
                    QStringLiteral(") where diff_net_value <> 0"));
    }
    void refreshFundAssets() { execute(QStringLiteral(" begin \r\n  sp_mavu_refresh_fundasset('0', '1');\r\nEND;")); }
    int run(const char* params, QString& msg) { return AutoFinanceCheck(QString::fromUtf8(params), msg); }
    // The lambda keeps the pointer, not a copy of the text, so the argument must outlive the fake
    // service. String literals do.
    static RecordingService::Answer answering(const char* text) {
        return [text](const TqmPackage&, TqmPackage& reply) {
            reply.Add(QStringLiteral("vc_check_result"), QString::fromUtf8(text));
            return 0;
        };
    }
};

// The list after the bar is empty, which has its own message, distinct from that of a malformed
// list.
TEST_F(AutoFinanceCheckTest, WithoutFundsNothingIsCalled) {
    RecordingService check(QStringLiteral("svc_AutoCheck"), answering("ok"));
    QString msg;
    EXPECT_EQ(run("20240105|", msg), -1);
    EXPECT_EQ(msg, QStringLiteral("没有传入需要核对的基金，核对失败！"));
    EXPECT_TRUE(check.requests().empty());
}

struct BadParams {
    const char* name;
    const char* params;
    const char* msg;
};

class AutoFinanceParamsTest : public AutoFinanceCheckTest, public testing::WithParamInterface<BadParams> {};

// The empty tfundasset shows that the refresh did not run either: parameters are judged before the
// first side effect.
TEST_P(AutoFinanceParamsTest, ParametersThatAreNoDateOrNoFundListAreRefusedBeforeAnyCall) {
    RecordingService check(QStringLiteral("svc_AutoCheck"), answering("ok"));
    QString msg;
    EXPECT_EQ(run(GetParam().params, msg), -1);
    EXPECT_EQ(msg, QString::fromUtf8(GetParam().msg));
    EXPECT_TRUE(check.requests().empty());
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tfundasset")), QStringList{QStringLiteral("0")});
}

// "20240230" has eight digits but is no calendar day, so the shape alone does not pass. "1,,2"
// shows that an empty item spoils the whole list. Each message repeats the rejected text.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoFinanceParamsTest,
    testing::Values(BadParams{"Injection", "20261224|1,2;drop", "需要核对的基金列表[1,2;drop]无效，核对失败！"},
                    BadParams{"DateWithLetter", "2024013x|1", "核对日期[2024013x]无效，核对失败！"},
                    BadParams{"NoSuchDay", "20240230|1", "核对日期[20240230]无效，核对失败！"},
                    BadParams{"EmptyItem", "20261224|1,,2", "需要核对的基金列表[1,,2]无效，核对失败！"}),
    [](const testing::TestParamInfo<BadParams>& info) { return info.param.name; });

TEST_F(AutoFinanceCheckTest, AFailingCheckStopsEverything) {
    RecordingService check(QStringLiteral("svc_AutoCheck"), failingAnswer(QStringLiteral("估值表未导入")));
    RecordingService adjust(QStringLiteral("svc_adjust_sub"), answering("ok"));
    QString msg;
    // The blanks around 1 are accepted; the step gets as far as calling the check.
    EXPECT_EQ(run("20261224| 1 ,2", msg), -1);
    EXPECT_EQ(msg, QStringLiteral("与估值表核对核对失败!估值表未导入"));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("sOutputString : 与估值表核对核对失败!估值表未导入")));
    ASSERT_EQ(check.requests().size(), 1u);
    EXPECT_EQ(check.item(0, "l_date"), QStringLiteral("20261224"));
    EXPECT_EQ(check.item(0, "l_operator_no"), QStringLiteral("1001"));
    EXPECT_EQ(check.item(0, "vc_computer_name"), QStringLiteral("WS-TEST"));
    EXPECT_EQ(check.item(0, "vc_mac"), QStringLiteral("00155DA1B2C3"));
    // After a failed check there is no question to the user, no adjustment and no refresh of the
    // fund assets.
    EXPECT_TRUE(adjust.requests().empty());
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tfundasset")), QStringList{QStringLiteral("0")});
}

TEST_F(AutoFinanceCheckTest, CancelSkipsTheAdjustmentAndGoesOnWithTheBackfill) {
    // The answer is queued before the run, because the step asks its question while it is running.
    m_ui.pushAnswer(MbResult::Cancel);
    RecordingService adjust(QStringLiteral("svc_adjust_sub"), answering("ok"));
    QString msg;
    EXPECT_EQ(run("20261224|1,2", msg), 0);
    EXPECT_EQ(msg, QStringLiteral("与估值表核对核对成功!"));
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("确认需要自动调整基金净值！"));
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(m_ui.boxes()[0].flags, 0x40021);
    EXPECT_TRUE(adjust.requests().empty());
    // The refresh brought the funds' cash in from their units; the back-fill filled the journal's gap.
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id, l_date, en_current_cash from tfundasset order by l_fund_id")),
              (QStringList{QStringLiteral("1|20261224|1300"), QStringLiteral("2|20261224|2000")}));
    // The second journal row had no post balance before; the back-fill sets it to 1000 even though
    // the adjustment was cancelled.
    EXPECT_EQ(rows(QStringLiteral("select en_post_balance from tcurrents order by l_serial_no")),
              (QStringList{QStringLiteral("940"), QStringLiteral("1000")}));
}

// Fund 1's difference is -12.5 and goes out as code 301, fund 2's is +12.5 and goes out as 302.
// The amount is 12.5 both times, since the code carries the direction.
TEST_F(AutoFinanceCheckTest, EachDifferenceIsPostedWithoutItsSignAndItsDirection) {
    m_ui.pushAnswer(MbResult::Ok);
    RecordingService check(QStringLiteral("svc_AutoCheck"), answering("一致"));
    RecordingService adjust(QStringLiteral("svc_adjust_sub"), answering("ok"));
    QString msg;
    EXPECT_EQ(run("20261224|1,2", msg), 0);
    // The check's answer is appended to the success message as a tagged field.
    EXPECT_EQ(msg, QStringLiteral("与调整基金净值成功!<vc_check_result>一致</vc_check_result>"));
    ASSERT_EQ(adjust.requests().size(), 2u);
    EXPECT_EQ(adjust.item(0, "l_fund_id"), QStringLiteral("1"));
    EXPECT_EQ(adjust.item(0, "en_occur_balance"), QStringLiteral("12.5"));
    EXPECT_EQ(adjust.item(0, "vc_busin_opflag"), QStringLiteral("301"));
    EXPECT_EQ(adjust.item(1, "l_fund_id"), QStringLiteral("2"));
    EXPECT_EQ(adjust.item(1, "en_occur_balance"), QStringLiteral("12.5"));
    EXPECT_EQ(adjust.item(1, "vc_busin_opflag"), QStringLiteral("302"));
    // These fields must be present in the request; the values of those that matter are compared
    // below.
    for (const char* field : {"l_subject_no", "l_asset_id", "c_check_flag", "vc_memo", "l_kind", "vc_currency_no",
                              "l_date", "c_judge_check"}) {
        EXPECT_NE(adjust.item(0, field), QStringLiteral("<missing>")) << field;
    }
    EXPECT_EQ(adjust.item(0, "l_subject_no"), QStringLiteral("1221"));
    EXPECT_EQ(adjust.item(0, "vc_memo"), QStringLiteral("科目调整(手工)"));
    EXPECT_EQ(adjust.item(0, "vc_currency_no"), QStringLiteral("CNY"));
    EXPECT_EQ(adjust.item(0, "l_date"), QStringLiteral("20261224"));
}

TEST_F(AutoFinanceCheckTest, TheAdjustmentClosesTheDifference) {
    m_ui.pushAnswer(MbResult::Ok);
    QString msg;
    // No fakes are used here, so the booking is real: adding 12.5 to fund 1 brings its difference
    // to 0. Fund 2 was not in the list and keeps its 12.5.
    EXPECT_EQ(run("20261224|1", msg), 0) << msg.toStdString();
    EXPECT_EQ(differences(), QStringList{QStringLiteral("2|12.5")});
}

TEST_F(AutoFinanceCheckTest, AFundWhoseAdjustmentFailedIsNamedAndFailsTheStep) {
    m_ui.pushAnswer(MbResult::Ok);
    QString msg;
    // One failed fund makes the whole step return -1, but the fund before it stays adjusted.
    EXPECT_EQ(run("20261224|1,2", msg), -1);
    EXPECT_TRUE(msg.startsWith(QStringLiteral("调整净值失败的基金:2;"))) << msg.toStdString();
    // The first box is the confirmation, the second reports the failure.
    ASSERT_EQ(m_ui.boxes().size(), 2u);
    EXPECT_TRUE(m_ui.boxes()[1].text.startsWith(QStringLiteral("操作失败!\r\n"))) << m_ui.boxes()[1].text.toStdString();
    EXPECT_TRUE(hostLogHas(0, msg));
    // Fund 1 was adjusted, fund 2 (no operate right) was not; the back-fill still ran.
    EXPECT_EQ(differences(), QStringList{QStringLiteral("2|12.5")});
    EXPECT_EQ(rows(QStringLiteral("select en_post_balance from tcurrents where l_serial_no = 2")),
              QStringList{QStringLiteral("1000")});
}

TEST_F(AutoFinanceCheckTest, AFailedBackfillFailsAPassedCheck) {
    m_ui.pushAnswer(MbResult::Cancel);
    // Replaces the back-fill procedure by one that reports failure: output 1 is the status, where
    // 0 means success, and output 2 the error code.
    database().registerProcedure("sp_backfill_currents", [](mavu::sql::ProcedureCall& call) {
        call.setOut(1, mavu::sql::Value::integer(1));
        call.setOut(2, mavu::sql::Value::integer(7));
    });
    QString msg;
    // The check itself passed and the adjustment was cancelled, so -1 here comes from the
    // back-fill.
    EXPECT_EQ(run("20261224|1", msg), -1);
    EXPECT_EQ(msg, QStringLiteral("回填流水的发生后证券余额失败！"));
}

TEST_F(AutoFinanceCheckTest, TheExportLeavesItsMessageInTheBuffer) {
    // The message has 17 characters of three UTF-8 bytes, 51 bytes plus the terminator, and fits
    // into 64.
    char buffer[64];
    EXPECT_EQ(AutoFinanceCheck("20240105|", buffer, int(sizeof buffer)), -1);
    EXPECT_EQ(QString::fromUtf8(buffer), QStringLiteral("没有传入需要核对的基金，核对失败！"));
    // Eight bytes hold two such characters and the terminator, 3 + 3 + 1 = 7. A third would need
    // 10, so the text is cut between characters and stays valid UTF-8.
    char small[8];
    EXPECT_EQ(AutoFinanceCheck("20240105|", small, int(sizeof small)), -1);
    EXPECT_EQ(QString::fromUtf8(small), QStringLiteral("没有"));
}

TEST_F(AutoFinanceCheckTest, TheCheckNamesTheFundsWhoseCashDiffers) {
    QString reply;
    TqmPackage request;
    request.Add(QStringLiteral("l_date"), QStringLiteral("20261224"));
    ASSERT_EQ(Tuxedo::CallService(QStringLiteral("svc_AutoCheck"), request.GetText(), reply), 0) << reply.toStdString();
    QString result;
    TqmPackage(reply).GetItem(QStringLiteral("vc_check_result"), result);
    // Each entry reads fund(name):own cash/valuation cash. Fund 1 is absent because its cash
    // agrees; fund 3 is listed with 0.00 of its own against 50.00.
    EXPECT_EQ(result, QStringLiteral("资金与估值表不一致:2(平衡基金):2000.00/1990.00;3(他人基金):0.00/50.00"));
    request.Clear();
    // Seven digits are no date, and the service has to refuse the request on its own account.
    request.Add(QStringLiteral("l_date"), QStringLiteral("2026122"));
    EXPECT_LT(Tuxedo::CallService(QStringLiteral("svc_AutoCheck"), request.GetText(), reply), 0);
}

TEST_F(AutoFinanceCheckTest, AnAdjustmentIsBookedOnlyForAFundTheOperatorOperates) {
    // tfundasset starts out empty, so the refresh has to supply the rows before anything can be
    // booked on them.
    refreshFundAssets();
    const auto adjust = [](const char* fund, const char* code, const char* amount) {
        TqmPackage request;
        request.Add(QStringLiteral("l_fund_id"), QString::fromLatin1(fund));
        request.Add(QStringLiteral("l_date"), QStringLiteral("20261224"));
        request.Add(QStringLiteral("vc_currency_no"), QStringLiteral("CNY"));
        request.Add(QStringLiteral("vc_busin_opflag"), QString::fromLatin1(code));
        request.Add(QStringLiteral("en_occur_balance"), QString::fromLatin1(amount));
        QString reply;
        return Tuxedo::CallService(QStringLiteral("svc_adjust_sub"), request.GetText(), reply);
    };
    // Three refusals, each for one reason: a fund without the operate right, a code other than 301
    // and 302, and a negative amount.
    EXPECT_LT(adjust("2", "302", "12.5"), 0);
    EXPECT_LT(adjust("1", "303", "12.5"), 0);
    EXPECT_LT(adjust("1", "301", "-12.5"), 0);
    EXPECT_EQ(adjust("1", "301", "12.5"), 0);
    EXPECT_EQ(adjust("1", "302", "2"), 0);
    // Code 301 adds to other profit, 302 to other expense. Fund 1's difference becomes -12.5 +
    // 12.5 - 2 = -2, and the refused calls left fund 2 at zero.
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id, en_other_profit, en_other_expense from tfundasset order by 1")),
              (QStringList{QStringLiteral("1|12.5|2"), QStringLiteral("2|0|0")}));
    EXPECT_EQ(differences(), (QStringList{QStringLiteral("1|-2"), QStringLiteral("2|12.5")}));
}

TEST_F(AutoFinanceCheckTest, AnAdjustmentBooksItsAmountWithEveryDigitAndRefusesAnyOtherText) {
    refreshFundAssets();
    const auto adjust = [](const char* amount) {
        TqmPackage request;
        request.Add(QStringLiteral("l_fund_id"), QStringLiteral("1"));
        request.Add(QStringLiteral("l_date"), QStringLiteral("20261224"));
        request.Add(QStringLiteral("vc_currency_no"), QStringLiteral("CNY"));
        request.Add(QStringLiteral("vc_busin_opflag"), QStringLiteral("301"));
        request.Add(QStringLiteral("en_occur_balance"), QString::fromLatin1(amount));
        QString reply;
        return Tuxedo::CallService(QStringLiteral("svc_adjust_sub"), request.GetText(), reply);
    };
    // 18 significant digits: a double keeps about 16.
    ASSERT_EQ(adjust("12345678901234.5678"), 0);
    // "nan", "inf" and "1e3" are texts a floating-point parser would take. "0.00001" has five
    // decimals where the accepted amount has four.
    for (const char* refused : {"nan", "1e3", "0.00001", "", "0", "inf"})
        EXPECT_LT(adjust(refused), 0) << refused;
    // The column holds exactly the first amount, so none of the refused texts added to it.
    EXPECT_EQ(rows(QStringLiteral("select en_other_profit from tfundasset where l_fund_id = 1")),
              QStringList{QStringLiteral("12345678901234.5678")});
}

TEST_F(AutoFinanceCheckTest, TheBackfillRefusesAListThatIsNoFundList) {
    const auto backfill = [this](const char* ids) {
        mavu::sql::Binds binds;
        binds.set("ids", mavu::sql::Value::text(ids));
        // Both outputs start at -1, so a procedure that left them unset could not be mistaken for
        // success, 0, or refusal, 1.
        binds.set("ok", mavu::sql::Value::integer(-1));
        binds.set("code", mavu::sql::Value::integer(-1));
        database().execute("begin\n sp_backfill_currents(:ids,:ok,:code); \nend;", &binds);
        return QString::fromStdString(binds.find("ok")->toText());
    };
    // The refusal must also leave the journal alone: the row without a post balance is still
    // there.
    EXPECT_EQ(backfill("1) or (1=1"), QStringLiteral("1"));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcurrents where en_post_balance is null")),
              QStringList{QStringLiteral("1")});
    // Blanks around the numbers are allowed, as in the step's own fund list.
    EXPECT_EQ(backfill(" 1 , 2"), QStringLiteral("0"));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcurrents where en_post_balance is null")),
              QStringList{QStringLiteral("0")});
}

struct ParameterCase {
    const char* name;
    int parameter;
    const char* value;
    const char* differences;
};

class DiffNetValueTest : public AutoFinanceCheckTest, public testing::WithParamInterface<ParameterCase> {};

TEST_P(DiffNetValueTest, TheParametersChooseTheValuationSums) {
    // The refresh comes first so that the own values, 1300 for fund 1 and 2000 for fund 2, stand
    // on one side of the comparison.
    refreshFundAssets();
    setParameter(GetParam().parameter, QString::fromLatin1(GetParam().value));
    // The lines are joined in the order the query returns them, and the expected text lists fund 1
    // before fund 2.
    EXPECT_EQ(differences().join(u','), QString::fromLatin1(GetParam().differences));
}

// With StockAsset the valuations work out at 1312.5 and 1987.5, giving 1300 - 1312.5 = -12.5 and
// 2000 - 1987.5 = 12.5. With FaValue fund 1's difference is 0 and its line is filtered out, while
// fund 2 gives 2000 - 1990 = 10.
INSTANTIATE_TEST_SUITE_P(Cases, DiffNetValueTest,
                         testing::Values(
                             // The default amount column: en_stock_asset (invest direction not '1').
                             ParameterCase{"StockAsset", 20907, "1", "1|-12.5,2|12.5"},
                             // en_fa_value: fund 1 agrees (1300), fund 2's valuation is 1990.
                             ParameterCase{"FaValue", 20907, "2", "2|10"},
                             // Summed by the net-value subject, which neither fund has: the own value entire.
                             ParameterCase{"NetSubject", 60591, "2", "1|1300,2|2000"}),
                         [](const testing::TestParamInfo<ParameterCase>& info) { return info.param.name; });

} // namespace
