/*
 * Runs the cash, transfer, exchange, security and combi services against a seeded database and
 * checks both their replies and the figures they book. Builder functions produce the fields of a
 * request, a Call adds the operator, the service and the expected refusal, and send() logs in,
 * packs the fields, calls the service registry and judges the result. Refusals are driven by one
 * table, whose test compares a snapshot of the booked figures before and after the refused call.
 * The other tests send sequences of calls and compare exact balances, so they depend on the seeded
 * amounts.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/middleware/CashAvailability.h"
#include "platform/middleware/CashServices.h"
#include "platform/middleware/CombiServices.h"
#include "platform/middleware/ExchangeServices.h"
#include "platform/middleware/MoveAssetServices.h"
#include "platform/middleware/MoveEnableCashServices.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/middleware/StockServices.h"
#include "tests/common/CommonFixture.h"
#include "tests/platform/middleware/ServiceCalls.h"

namespace {

/// One service call of a sequence: who sends it, to which service, and the refusal it meets (none: it succeeds).
struct Call {
    int operatorNo;
    const char* service;
    // A value equal to kLatest is replaced when the call is sent, so a review can name an entry
    // whose number is not known yet.
    Fields fields;
    // Compared with the whole reply, not searched for in it.
    QString refusal;
};

/// A forward transfer that leaves the T+0 available as it is.
Fields forwardTransfer(int from, int to, const QString& amount) {
    // The enable date is the day after l_date, which is what makes the transfer a forward one.
    return with(transfer(from, to, amount, QStringLiteral("20261225")), {{"c_influence_t0", "0"}});
}

/// A batch transfer within one capital account (112) of the legs "fund|asset|target fund|target|currency|amount|0"
/// effective on the date.
Fields batchTransfer(const QStringList& legs, const QString& enable = QStringLiteral("20261224")) {
    // Two names, so the list may hold at most two legs. Fields stores the bare pointer to a name,
    // which is why these are static literals that outlive the function.
    static const char* const names[] = {"vc_move_new_info0", "vc_move_new_info1"};
    // The fields of a single transfer serve as the base and keep their zero-filled
    // vc_exchange_string; the real legs travel in the fields added below.
    Fields fields = with(transfer(0, 0, QStringLiteral("0"), enable),
                         {{"vc_busin_opflag", "112"}, {"l_Count", QString::number(legs.size())}});
    for (int i = 0; i < legs.size(); ++i) {
        fields.emplace_back(names[i], legs[i]);
    }
    return fields;
}

/// A move of available cash (181) of the records "source|target|currency|amount|source fund" into the fund.
Fields availableMove(const QStringList& records, int targetFund = 1) {
    // At most two records fit these names. The target fund is given once for the whole call, while
    // each record names its own source fund at the end.
    static const char* const names[] = {"vc_record0", "vc_record1"};
    Fields fields = {{"vc_busin_opflag", "181"},
                     {"l_target_fund", QString::number(targetFund)},
                     {"l_count", QString::number(records.size())}};
    for (int i = 0; i < records.size(); ++i) {
        fields.emplace_back(names[i], records[i]);
    }
    return fields;
}

// This text names no unit and no currency, so one constant serves a move beyond the amount as well
// as a move in a currency the unit does not hold.
const QString kAboveTPlusOne = QStringLiteral("划转金额大于T+1可用金额!!");

/// A security operation on combi 111's holding of 600000SH, entered by 1001.
Fields stock(const char* code, const QString& amount) {
    // An entry carries business number 0, a review the number of the stored row. The operator is
    // written into the packet as 1001, so a Call built on these fields has to be sent by 1001 too.
    return {{"l_busin_no", "0"},
            {"vc_busin_opflag", QString::fromLatin1(code)},
            {"l_date", "20261224"},
            {"l_fund_id", "1"},
            {"l_basecombi_id", "111"},
            {"vc_stockholder_id", "A001"},
            {"vc_bind_seat", "S01"},
            {"c_invest_type", "1"},
            {"vc_inter_code", "600000SH"},
            {"c_position_flag", "1"},
            {"en_occur_amount", amount},
            {"c_adjust_invest", "1"},
            {"l_operate_enable_date", "20261224"},
            {"l_operator_no", "1001"},
            {"vc_memo", "录入"}};
}

// A batch move passes the amount 0 here and gives its quantities in separate records.
Fields stockMove(const QString& amount, const char* target = "112") {
    return with(stock("207", amount), {{"l_target_fund", "1"}, {"l_target_combi", QString::fromLatin1(target)}});
}

// The reviewer travels in the packet, unlike in cashReview, where only the login tells who
// reviews. The number given here should match the operator of the Call.
Fields stockReview(const QString& businNo, int reviewer) {
    return {{"l_busin_no", businNo},
            {"c_check_flag", "3"},
            {"l_check_operator", QString::number(reviewer)},
            {"vc_check_memo", "同意"}};
}

Fields exchange(const QString& source) {
    return {{"c_check_flag", "2"},
            {"vc_busin_opflag", "501"},
            {"l_date", "20261224"},
            {"l_fund_id", "1"},
            {"l_asset_id", "13"},
            {"vc_currency_source", "CNY"},
            {"vc_currency_target", "USD"},
            {"en_exchange_price", "0.14"},
            {"l_unit_amount", "1"},
            {"en_source_balance", source},
            {"en_target_balance", "14"},
            {"en_fee", "0"},
            {"vc_memo", "兑换"}};
}

// The quantity is the fifth part of stock0. It counts while l_merge_total is 0; for a merge by
// ratio the tests set l_merge_total to 1 and add en_ratio.
Fields merge(const QString& quantity) {
    return {{"l_from_id", "111"},
            {"l_to_id", "112"},
            {"l_merge_total", "0"},
            {"l_stock_count", "1"},
            {"stock0", QStringLiteral("600000SH|1|S01|A001|%1|1").arg(quantity)}};
}

// Built from pieces so that the NUL stays inside the string. A reader that stopped there would
// book 12, so the whole text has to be refused.
const QString kNul = QStringLiteral("12") + QChar(u'\0') + QStringLiteral("34");
const QString kLatest = QStringLiteral("<latest>");

/// The schema, the base seed and data/services.sql; the cash, transfer, exchange, security and combi services on
/// the bus.
class ServiceChecksTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here before the database is used.
        if (IsSkipped())
            return;
        loadServiceRows(database());
        registerCashServices();
        registerMoveAssetServices();
        registerMoveEnableCashServices();
        registerExchangeServices();
        registerStockServices();
        registerCombiServices();
    }
    // GoogleTest calls TearDown for a skipped test as well, so the unregister calls also run when
    // SetUp registered nothing. They go in reverse order of registration and before the base
    // fixture is taken down.
    void TearDown() override {
        unregisterCombiServices();
        unregisterStockServices();
        unregisterExchangeServices();
        unregisterMoveEnableCashServices();
        unregisterMoveAssetServices();
        unregisterCashServices();
        CommonFixture::TearDown();
    }

    /// Sends the call as its operator, kLatest standing for the business number 1001 entered last; the reply, or
    /// the refusal's text.
    QString send(const Call& call) {
        // Logging in before each call lets one sequence switch between the operator who enters and
        // the one who reviews.
        login(call.operatorNo);
        Fields fields = call.fields;
        // The number is looked up now, not when the Call was built, because the entry it refers to
        // may have been made by the call just before. Only a value that equals kLatest as a whole
        // is replaced.
        for (auto& field : fields) {
            if (field.second == kLatest) {
                field.second = latestBusinNo();
            }
        }
        QString reply;
        const int result =
            ServiceRegistry::instance().call(QString(), QString::fromLatin1(call.service), packetOf(fields), reply);
        // Zero or more means success, a negative result a refusal whose reply is the message text.
        // The checks do not abort the test, so later calls of a sequence still run after a
        // mismatch.
        if (call.refusal.isEmpty()) {
            EXPECT_GE(result, 0) << call.service << ": " << reply.toStdString();
        } else {
            EXPECT_LT(result, 0) << call.service;
            EXPECT_EQ(reply, call.refusal);
        }
        return reply;
    }
    /// The reply's l_busin_no.
    QString businNoOf(const Call& call) {
        // Stays empty if the reply has no such field, since GetItem leaves the variable unchanged
        // on failure.
        QString businNo;
        TqmPackage(send(call)).GetItem(QStringLiteral("l_busin_no"), businNo);
        return businNo;
    }

    /// Every figure the services book.
    QStringList figures() {
        QStringList all;
        // The queries are ordered by key so that two snapshots can be compared line by line. A
        // booking in a table that is not queried here goes unnoticed by the refusal tests, so a
        // service that writes to a new table needs a query added.
        for (const char* sql :
             {"select l_asset_id, vc_currency_no, en_current_cash, en_frozen_balance, en_unfrozen_balance, "
              "en_futures_balance, en_future_frozen_balance from tassetday order by l_asset_id, vc_currency_no",
              "select l_fund_id, en_fund_share from tfundasset order by l_fund_id",
              "select l_busin_no, vc_busin_opflag, l_asset_id, l_target_asset, en_occur_balance, c_check_flag, "
              "c_deal_flag, vc_memo, vc_check_memo, c_return_deal_flag, en_back_balance from tcashbusiness order by "
              "l_busin_no",
              "select l_busin_no, l_asset_id, en_occur_balance, en_post_balance from tcurrents order by l_serial_no",
              "select l_serial_no, l_asset_id, en_bail_balance, c_status from tcashfrozendetail order by l_serial_no",
              "select l_basecombi_id, vc_inter_code, l_current_amount, l_frozen_amount, en_untransfered_invest from "
              "tunitstock order by l_basecombi_id, vc_inter_code",
              "select l_basecombi_id, vc_inter_code, l_current_amount, l_frozen_amount, en_untransfered_invest from "
              "tsettleunitstock order by l_basecombi_id, vc_inter_code",
              "select l_serial_no, l_basecombi_id, vc_inter_code, l_bail_amount, c_status from tstockfrozendetail "
              "order by l_serial_no",
              "select l_busin_no, vc_busin_opflag, en_occur_amount, c_check_flag from tstockbusiness order by "
              "l_busin_no"}) {
            all += QStringLiteral("-- ") + QString::fromLatin1(sql).section(u' ', 3, 3);
            all += rows(QString::fromLatin1(sql));
        }
        return all;
    }
    QString latestBusinNo() {
        // The highest number is taken for the newest entry, which holds as long as numbers rise
        // across the three tables together. Cash rows are limited to operator 1001, because the
        // seed also holds rows of others.
        return rows(QStringLiteral("select max(l_busin_no) from (select l_busin_no from tcashbusiness where "
                                   "l_operator_no = 1001 union all select l_busin_no from texchangebusiness union all "
                                   "select l_busin_no from tstockbusiness)"))
            .value(0);
    }
    // Current, frozen and unfrozen cash joined by bars, one line per currency. Unit 13 starts as
    // 100|30|0, which leaves 100 - 30 = 70 usable.
    QStringList cashOf(int asset) {
        return rows(QStringLiteral("select en_current_cash, en_frozen_balance, en_unfrozen_balance from tassetday "
                                   "where l_asset_id = %1")
                        .arg(asset));
    }
    // Current amount, frozen amount and cost. Combi 111 starts with 8000|1000|40000 in 600000SH:
    // 7000 units are usable and one unit costs 5.
    QStringList holding(const char* combi, const char* code = "600000SH") {
        return rows(QStringLiteral("select l_current_amount, l_frozen_amount, en_untransfered_invest from tunitstock "
                                   "where l_basecombi_id = %1 and vc_inter_code = '%2'")
                        .arg(QString::fromLatin1(combi), QString::fromLatin1(code)));
    }
    // Moves the date of all funds by plain SQL. The tests send a further service call afterwards
    // and only then look for the effect of forward entries.
    void moveBusinessDate(int date) { execute(QStringLiteral("update tfundinfo set l_business_date = %1").arg(date)); }
};

/// A call the service must refuse with its text, after the calls before it succeeded.
struct RefusalCase {
    // Becomes part of the GoogleTest name, so it may hold only letters and digits and has to be
    // unique in the table.
    const char* name;
    std::vector<std::pair<int, QString>> parameters; ///< a value "-" removes the row
    // Sent through send() as well, so an unexpected failure here is reported before the refusal is
    // judged.
    std::vector<Call> before;
    Call refused;
};

class RefusedCallTest : public ServiceChecksTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedCallTest, IsRefusedWithItsTextAndChangesNothing) {
    for (const auto& [number, value] : GetParam().parameters) {
        // An empty optional removes the parameter row, which lets a case test the behaviour
        // without any setting as distinct from a setting of 0.
        setParameter(number, value == u"-" ? std::nullopt : std::optional<QString>(value));
    }
    for (const Call& call : GetParam().before) {
        send(call);
    }
    // Taken after the preparing calls, so a difference can only come from the refused one.
    const QStringList before = figures();
    send(GetParam().refused);
    EXPECT_EQ(figures(), before);
}

// Text svc_move_asset answers for a leg amount or a count it cannot accept. The value is echoed
// between the brackets just as it was sent, so nan and -100 appear unchanged.
QString exchangeRefusal(const char* what, const QString& text) {
    return QStringLiteral("svc_move_asset：") + QString::fromUtf8(what) + u'[' + text + QStringLiteral("]有误");
}

// Text svc_change_ast answers for a bad amount. An empty amount leaves the brackets empty, and
// kNul is echoed in full, including what follows the NUL.
QString cashRefusal(const QString& text) {
    return QStringLiteral("svc_change_ast：发生金额[") + text + QStringLiteral("]有误");
}

// Many amounts lie just past a limit: unit 13 has 70 usable and 30 frozen, so 71 and -31 fail, and
// combi 111 has 7000 usable, so 7001 fails. 0.00005 needs a fifth decimal, and 1e400 exceeds the
// range of a double. The count 1073741825 is 2^30 + 1: times the four parts of a leg it wraps to 4
// in 32 bits and would look like the one leg given. The own-review cases differ in parameter
// 30301: left alone, removed or set to 1.
INSTANTIATE_TEST_SUITE_P(
    Services, RefusedCallTest,
    testing::Values(
        RefusalCase{"TransferOfNan",
                    {},
                    {},
                    {1001, "svc_move_asset", transfer(11, 12, "nan"), exchangeRefusal("划转金额", "nan")}},
        RefusalCase{"DecreaseOfInfinity", {}, {}, {1001, "svc_change_ast", cash("102", 11, "inf"), cashRefusal("inf")}},
        RefusalCase{
            "IncreaseOfAnExponent", {}, {}, {1001, "svc_change_ast", cash("101", 11, "1e400"), cashRefusal("1e400")}},
        RefusalCase{"DecreaseWithoutAmount", {}, {}, {1001, "svc_change_ast", cash("102", 11, ""), cashRefusal("")}},
        RefusalCase{"AmountWithANul", {}, {}, {1001, "svc_change_ast", cash("101", 11, kNul), cashRefusal(kNul)}},
        RefusalCase{"LegFinerThanTheColumn",
                    {},
                    {},
                    {1001, "svc_move_asset", transfer(11, 12, "0.00005"), exchangeRefusal("划转金额", "0.00005")}},
        RefusalCase{"IncreaseFinerThanTheColumn",
                    {},
                    {},
                    {1001, "svc_change_ast", cash("101", 12, "0.00005"), cashRefusal("0.00005")}},
        RefusalCase{"IncreaseBeyondThePrecision",
                    {},
                    {},
                    {1001, "svc_change_ast", cash("101", 12, "100000000000000"), cashRefusal("100000000000000")}},
        RefusalCase{"DecreaseBeyondTheUsableCash",
                    {},
                    {},
                    {1001, "svc_change_ast", cash("102", 13, "1000"),
                     QStringLiteral("该资产单元的可用金额不足,不允许继续进行资金减少操作!")}},
        RefusalCase{
            "FreezeBeyondTheUsableCash",
            {},
            {},
            {1001, "svc_fro_asset", cash("103", 13, "71"), QStringLiteral("该资产单元的可用金额不足,不允许继续冻结!")}},
        RefusalCase{"ForcedFreezeDecreaseBelowZero",
                    {},
                    {},
                    {1001, "svc_fro_asset", cash("103", 13, "-31"),
                     QStringLiteral("该资产单元的冻结金额不足,不允许继续冻结!")}},
        RefusalCase{"MarginReleaseBeyondTheFrozenMargin",
                    {},
                    {},
                    {1001, "svc_change_ast", cash("172", 13, "80"),
                     QStringLiteral("该资产单元的期货保证金冻结金额将小于0，不允许进行操作!")}},
        RefusalCase{"MarginDecreaseBeyondTheAvailableMargin",
                    {},
                    {},
                    {1001, "svc_change_ast", cash("109", 13, "1951"),
                     QStringLiteral("该资产单元的可用期货保证金不足,不允许继续进行期货保证金减少操作!")}},
        RefusalCase{"ShareDecreaseBelowZero",
                    {},
                    {},
                    {1001, "svc_change_ast", with(cash("132", 11, "0"), {{"en_occur_share", "1500001"}}),
                     QStringLiteral("基金份额不能调整成负数")}},
        RefusalCase{"TransferBeyondTheSource",
                    {},
                    {},
                    {1001, "svc_move_asset", transfer(11, 12, "5000000000"),
                     QStringLiteral("美股单元的可用金额不足,不允许操作")}},
        RefusalCase{"ForwardTransferBeyondTheSource",
                    {},
                    {},
                    {1001, "svc_move_asset", transfer(13, 12, "71", "20261225"),
                     QStringLiteral("期货单元的T+1日可用金额不足,不允许操作")}},
        // Unit 13 holds 70 usable; the available-cash move of 60 leaves 10 in T+0 and T+1.
        RefusalCase{"ForwardTransferBeyondTPlusOne",
                    {},
                    {{1001, "svc_MvEnCash", availableMove({"13|12|CNY|60|1"}), {}}},
                    {1001, "svc_move_asset", transfer(13, 12, "11", "20261225"),
                     QStringLiteral("期货单元的T+1日可用金额不足,不允许操作")}},
        RefusalCase{"ForwardTransferWithoutTheCurrency",
                    {},
                    {},
                    {1001, "svc_move_asset", with(transfer(13, 12, "1", "20261225"), {{"vc_currency_no", "USD"}}),
                     QStringLiteral("资产单元[13]没有币种[USD]的资金记录")}},
        // The pass checks each forward leg against T+1 with the legs passed before it: 40 of 70, then 31.
        RefusalCase{"ForwardBatchPassBeyondTPlusOne",
                    {{30206, "1"}},
                    {{1001,
                      "svc_move_asset",
                      batchTransfer({"1|13|1|12|CNY|40|0", "1|13|1|11|CNY|31|0"}, QStringLiteral("20261225")),
                      {}}},
                    {1003, "svc_move_asset", cashReview(kLatest, "3"),
                     QStringLiteral("期货单元的T+1日可用金额不足,不允许操作")}},
        // A forward transfer of 50 out of unit 13 leaves 20 of T+1 while its usable cash stays 70.
        RefusalCase{"AvailableMoveBeyondTPlusOne",
                    {},
                    {{1001, "svc_move_asset", forwardTransfer(13, 12, "50"), {}}},
                    {1001, "svc_MvEnCash", availableMove({"13|12|CNY|21|1"}), kAboveTPlusOne}},
        RefusalCase{"AvailableMoveCountingTheEarlierRecords",
                    {},
                    {},
                    {1001, "svc_MvEnCash", availableMove({"13|12|CNY|40|1", "13|12|CNY|30.0001|1"}), kAboveTPlusOne}},
        RefusalCase{"AvailableMoveOfAnOverdrawingUnit",
                    {},
                    {},
                    {1001, "svc_MvEnCash", availableMove({"12|11|CNY|180000000.0001|1"}), kAboveTPlusOne}},
        RefusalCase{"AvailableMoveOfACurrencyNotHeld",
                    {},
                    {},
                    {1001, "svc_MvEnCash", availableMove({"13|12|USD|1|1"}), kAboveTPlusOne}},
        RefusalCase{"AvailableMoveToTheSameUnit",
                    {},
                    {},
                    {1001, "svc_MvEnCash", availableMove({"13|13|CNY|1|1"}),
                     QStringLiteral("划入资产单元不能和划出资产单元相同[13]")}},
        RefusalCase{"AvailableMoveIntoAUnitWithoutRight",
                    {},
                    {},
                    {1001, "svc_MvEnCash", availableMove({"13|21|CNY|1|1"}, 2),
                     QStringLiteral("操作员[1001]没有资产单元[21]的操作权限")}},
        RefusalCase{"NegativeTransfer",
                    {},
                    {},
                    {1001, "svc_move_asset", transfer(12, 11, "-100"), exchangeRefusal("划转金额", "-100")}},
        RefusalCase{"TransferToTheSameUnit",
                    {},
                    {},
                    {1001, "svc_move_asset", transfer(11, 11, "100"),
                     QStringLiteral("划入资产单元不能和划出资产单元相同[11]")}},
        RefusalCase{"TransferIntoAUnitWithoutRight",
                    {},
                    {},
                    {1001, "svc_move_asset", transfer(11, 21, "100"),
                     QStringLiteral("操作员[1001]没有资产单元[21]的操作权限")}},
        RefusalCase{"CountThatOverflows",
                    {},
                    {},
                    {1001, "svc_move_asset", with(transfer(11, 12, "100"), {{"l_Count", "2147483647"}}),
                     exchangeRefusal("划转笔数", "2147483647")}},
        RefusalCase{"CountThatWraps",
                    {},
                    {},
                    {1001, "svc_move_asset", with(transfer(11, 12, "100"), {{"l_Count", "1073741825"}}),
                     exchangeRefusal("划转笔数", "1073741825")}},
        RefusalCase{"EntryIntoAnotherOperatorsBatch",
                    {},
                    {},
                    {1001, "svc_change_ast",
                     with(cash("108", 13, "10"), {{"c_batch_move", "1"}, {"l_batch_no", "900004"}}),
                     QStringLiteral("批号[900004]不是本人未复核的批次,不能加入")}},
        RefusalCase{"CancellationOfAnotherUnitsFreeze",
                    {},
                    {},
                    {1001, "svc_cancelfro", with(cash("105", 11, "0"), {{"l_frozen_no", "800001"}}),
                     QStringLiteral("冻结解冻记录[800001]不属于资产单元[11]的币种[CNY]")}},
        RefusalCase{"ExchangeBeyondTheSource",
                    {},
                    {},
                    {1001, "svc_mavu_Exchange", exchange("71"),
                     QStringLiteral("该资产单元的可用金额不足,不允许继续进行外币兑换操作!")}},
        RefusalCase{"OwnCashPassUnderNoSelfReview",
                    {{30206, "1"}},
                    {{1001, "svc_change_ast", cash("108", 13, "10"), {}}},
                    {1001, "svc_change_ast", cashReview(kLatest, "3"), QStringLiteral("不允许复核自己的操作记录!")}},
        RefusalCase{"OwnCashPassWithoutTheParameter",
                    {{30206, "1"}, {30301, "-"}},
                    {{1001, "svc_change_ast", cash("108", 13, "10"), {}}},
                    {1001, "svc_change_ast", cashReview(kLatest, "4"), QStringLiteral("不允许复核自己的操作记录!")}},
        RefusalCase{"OwnCashPassBeyondTheLimit",
                    {{30206, "1"}, {30301, "1"}},
                    {{1001, "svc_change_ast", cash("108", 13, "10"), {}}},
                    {1001, "svc_change_ast", cashReview(kLatest, "3"),
                     QStringLiteral("大于0元的资金调整类复核操作需要其他操作员进行复核!")}},
        RefusalCase{"OwnExchangePass",
                    {{30220, "1"}},
                    {{1001, "svc_mavu_Exchange", exchange("10"), {}}},
                    {1001, "svc_mavu_Exchange", cashReview(kLatest, "3"), QStringLiteral("不允许复核自己的操作记录!")}},
        RefusalCase{
            "OwnBatchTransferPass",
            {{30206, "1"}},
            {{1001,
              "svc_move_asset",
              with(transfer(11, 12, "0"), {{"vc_busin_opflag", "112"}, {"vc_move_new_info0", "1|11|1|12|CNY|100|0"}}),
              {}}},
            {1001, "svc_move_asset", with(cashReview(kLatest, "3"), {{"l_batch_no", kLatest}}),
             QStringLiteral("不允许复核自己的操作记录!")}},
        RefusalCase{
            "OwnSecurityPassWithoutTheParameter",
            {{30208, "1"}, {30301, "-"}},
            {{1001, "svc_mavu_changestock", stock("202", "10"), {}}},
            {1001, "svc_mavu_changestock", stockReview(kLatest, 1001), QStringLiteral("不允许复核自己的操作记录!")}},
        RefusalCase{"SecurityDecreaseBeyondTheUsable",
                    {},
                    {},
                    {1001, "svc_mavu_changestock", stock("202", "50000"),
                     QStringLiteral("证券的可用数量不足,不允许继续减少!")}},
        RefusalCase{
            "NegativeSecurityTransfer",
            {},
            {},
            {1001, "svc_move_stock", stockMove("-5"), QStringLiteral("svc_move_stock：en_occur_amount[-5]有误")}},
        RefusalCase{
            "HalfAUnitTransfer",
            {},
            {},
            {1001, "svc_move_stock", stockMove("0.5"), QStringLiteral("svc_move_stock：en_occur_amount[0.5]有误")}},
        RefusalCase{"CostFinerThanTheColumn",
                    {},
                    {},
                    {1001, "svc_move_stock", with(stockMove("1"), {{"en_occur_cost", "0.005"}}),
                     QStringLiteral("svc_move_stock：en_occur_cost[0.005]有误")}},
        RefusalCase{"SecurityTransferIntoTheSameCombi",
                    {},
                    {},
                    {1001, "svc_move_stock", stockMove("10", "111"), QStringLiteral("目标组合不能和源组合相同!")}},
        RefusalCase{"SecurityTransferBeyondTheUsable",
                    {},
                    {},
                    {1001, "svc_move_stock", stockMove("7001"), QStringLiteral("证券的可用数量不足,不允许划转!")}},
        RefusalCase{
            "ForcedSecurityFreezeDecreaseBeyondTheFrozen",
            {},
            {},
            {1001, "svc_frozen_stk", stock("203", "-1001"), QStringLiteral("证券的冻结数量不足,不允许进行操作!")}},
        RefusalCase{"CancellationOfAnotherCombisFreeze",
                    {},
                    {},
                    {1001, "svc_canclfrostk", with(stock("205", "0"), {{"l_frozen_no", "9101"}}),
                     QStringLiteral("冻结记录[9101]不属于组合[111]")}},
        RefusalCase{"CombiMergeOfFrozenUnits",
                    {},
                    {},
                    {1001, "svc_merge", merge("8000"), QStringLiteral("证券的可用数量不足,不允许划转!")}},
        RefusalCase{
            "CombiMergeOfNan", {}, {}, {1001, "svc_merge", merge("nan"), QStringLiteral("svc_merge：stock0[nan]有误")}},
        RefusalCase{"CombiMergeByARatioAboveOne",
                    {},
                    {},
                    {1001, "svc_merge", with(merge("0"), {{"l_merge_total", "1"}, {"en_ratio", "1.0001"}}),
                     QStringLiteral("svc_merge：合并比例[1.0001]有误")}},
        RefusalCase{"CombiMergeByARatioOfNan",
                    {},
                    {},
                    {1001, "svc_merge", with(merge("0"), {{"l_merge_total", "1"}, {"en_ratio", "nan"}}),
                     QStringLiteral("svc_merge：合并比例[nan]有误")}}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(ServiceChecksTest, AmountsAreBookedExactlyToTheColumnsScale) {
    // With its 100 still there the unit would reach 100000000000099.99, which needs fifteen digits
    // before the point; from zero it stays at fourteen.
    execute(QStringLiteral("update tassetday set en_current_cash = 0 where l_asset_id = 13"));
    send({1001, "svc_change_ast", cash("101", 13, "99999999999999.99"), {}});
    // The amount has 18 significant digits, more than a double can hold, so the balances below
    // match only with exact decimal arithmetic: 180000000 + 12345678901234.5678 =
    // 12345858901234.5678, and the transfer then adds 0.0001.
    send({1001, "svc_change_ast", cash("101", 12, "12345678901234.5678"), {}});
    send({1001, "svc_move_asset", transfer(11, 12, "0.0001"), {}});
    EXPECT_EQ(cashOf(13), QStringList{QStringLiteral("99999999999999.99|30|0")});
    EXPECT_EQ(cashOf(12), QStringList{QStringLiteral("12345858901234.5679|0|0")});
    EXPECT_EQ(cashOf(11), QStringList{QStringLiteral("619999999.9999|0|0")});
    // The transfer writes two rows, the outgoing one first, and each row carries the balance right
    // after it. Amounts below one come back from the database without a leading zero, hence
    // -.0001.
    EXPECT_EQ(rows(QStringLiteral("select en_occur_balance, en_post_balance from tcurrents order by l_serial_no")),
              (QStringList{QStringLiteral("99999999999999.99|99999999999999.99"),
                           QStringLiteral("12345678901234.5678|12345858901234.5678"),
                           QStringLiteral("-.0001|619999999.9999"), QStringLiteral(".0001|12345858901234.5679")}));
}

// On the server a booking waits for the other hosts' bookings by a lock of its own: the connection keeps its
// translations, so that a call sent again prepares no statement again.
TEST_F(ServiceChecksTest, ABookingSentAgainPreparesNoStatementAgain) {
    const Call call{1001, "svc_move_asset", transfer(11, 12, "1.00"), {}};
    send(call);
    send(call);
    // Read after two identical calls, so that statements prepared for the first time do not count.
    // The difference is compared because the total also includes the fixture's own statements.
    const std::uint64_t before = database().statementsPrepared();
    send(call);
    EXPECT_EQ(database().statementsPrepared() - before, 0U);
}

TEST_F(ServiceChecksTest, SecurityCostsAreBookedWithEveryDigit) {
    // Near this size neighbouring doubles lie about 0.016 apart, so the cents would be lost. The
    // entry brings the cost to 40000 + 99999999999999.99 = 100000000039999.99, and moving the same
    // cost out has to leave exactly 40000.
    const QString cost = QStringLiteral("99999999999999.99");
    send({1001, "svc_mavu_changestock", with(stock("201", "10"), {{"en_occur_cost", cost}}), {}});
    EXPECT_EQ(holding("111"), QStringList{QStringLiteral("8010|1000|100000000039999.99")});
    send({1001, "svc_move_stock", with(stockMove("10"), {{"en_occur_cost", cost}}), {}});
    EXPECT_EQ(holding("111"), QStringList{QStringLiteral("8000|1000|40000")});
    EXPECT_EQ(holding("112"), QStringList{QStringLiteral("10|0|99999999999999.99")});
}

TEST_F(ServiceChecksTest, AForwardUnfreezeIsBookedOnItsDateAndItsCancellationReversesOnlyWhatWasBooked) {
    // The unfreeze is entered today with tomorrow's enable date, so the unit still shows 0
    // unfrozen afterwards.
    send({1001, "svc_fro_asset", with(cash("104", 11, "988"), {{"l_operate_enable_date", "20261225"}}), {}});
    EXPECT_EQ(cashOf(11), QStringList{QStringLiteral("620000000|0|0")});
    moveBusinessDate(20261225);
    // An entry for unit 12 on the new date is enough to book the due unfreeze of unit 11. Its
    // l_date has to follow the moved business date.
    send({1001, "svc_change_ast", with(cash("101", 12, "1"), {{"l_date", "20261225"}}), {}});
    EXPECT_EQ(cashOf(11), QStringList{QStringLiteral("620000000|0|988")});
    // A second entry on the same day must not book the unfreeze again, which would show 1976.
    send({1001, "svc_change_ast", with(cash("101", 12, "1"), {{"l_date", "20261225"}}), {}});
    EXPECT_EQ(cashOf(11), QStringList{QStringLiteral("620000000|0|988")});
    // Unit 11 has no other freeze record here, so the first row is the one just made. Cancelling
    // it takes back the 988.
    const QString record =
        rows(QStringLiteral("select l_serial_no from tcashfrozendetail where l_asset_id = 11")).value(0);
    send({1001, "svc_cancelfro", with(cash("106", 11, "0"), {{"l_frozen_no", record}, {"l_date", "20261225"}}), {}});
    EXPECT_EQ(cashOf(11), QStringList{QStringLiteral("620000000|0|0")});
}

TEST_F(ServiceChecksTest, AForwardFreezeCancelledBeforeItsDateNeverTakesEffect) {
    send({1001, "svc_fro_asset", with(cash("103", 11, "500"), {{"l_operate_enable_date", "20261225"}}), {}});
    const QString record =
        rows(QStringLiteral("select l_serial_no from tcashfrozendetail where l_asset_id = 11")).value(0);
    // Code 105 cancels a freeze, 106 an unfreeze. The record is cancelled while its date still
    // lies ahead, so there is no booked amount to reverse.
    send({1001, "svc_cancelfro", with(cash("105", 11, "0"), {{"l_frozen_no", record}}), {}});
    moveBusinessDate(20261225);
    // Gives the service the occasion to book what is due; without this call the unchanged balance
    // would prove nothing.
    send({1001, "svc_change_ast", with(cash("101", 12, "1"), {{"l_date", "20261225"}}), {}});
    EXPECT_EQ(cashOf(11), QStringList{QStringLiteral("620000000|0|0")});
}

TEST_F(ServiceChecksTest, AForwardTransferMovesOnceWhenItsDateComes) {
    send({1001, "svc_move_asset", transfer(11, 12, "1000", "20261225"), {}});
    EXPECT_EQ(cashOf(12), QStringList{QStringLiteral("180000000|0|0")});
    moveBusinessDate(20261225);
    // Two entries on the due date, both for unit 13, so that units 11 and 12 change through the
    // transfer alone. If it were booked twice, they would show 619998000 and 180002000.
    for (int i = 0; i < 2; ++i) {
        send({1001, "svc_change_ast", with(cash("101", 13, "1"), {{"l_date", "20261225"}}), {}});
    }
    EXPECT_EQ(cashOf(11), QStringList{QStringLiteral("619999000|0|0")});
    EXPECT_EQ(cashOf(12), QStringList{QStringLiteral("180001000|0|0")});
}

TEST_F(ServiceChecksTest, AForwardTransferIsCheckedAgainstTPlusOneAndAnImmediateOneAgainstTheUsableCash) {
    // 100 arriving tomorrow raise unit 13's T+1 to 170; its usable cash (and T+0) stays 70.
    send({1001, "svc_move_asset", forwardTransfer(11, 13, "100"), {}});
    // Refused although T+1 stands at 170: an immediate transfer is limited by the 70 usable today.
    send({1001, "svc_move_asset", transfer(13, 12, "70.0001"), QStringLiteral("期货单元的可用金额不足,不允许操作")});
    // A forward transfer may use the money expected tomorrow: 170 - 150 leaves 20. That is why
    // 20.0001 fails next and exactly 20 passes.
    send({1001, "svc_move_asset", forwardTransfer(13, 12, "150"), {}});
    send({1001, "svc_move_asset", forwardTransfer(13, 12, "20.0001"),
          QStringLiteral("期货单元的T+1日可用金额不足,不允许操作")});
    send({1001, "svc_move_asset", forwardTransfer(13, 12, "20"), {}});
    const AvailableCash available = UnitAvailableCash(database(), 13, QStringLiteral("CNY"));
    // T+1 is used up while T+0 is still 70, because none of the forward transfers touches today's
    // figures.
    EXPECT_EQ(AmountText(available.t0) + u'|' + AmountText(available.t1), QStringLiteral("70|0"));
    EXPECT_EQ(cashOf(13), QStringList{QStringLiteral("100|30|0")});
}

TEST_F(ServiceChecksTest, AnAvailableMoveCountsTheEarlierRecordsAndWhatWasGivenBack) {
    send({1001, "svc_move_asset", forwardTransfer(11, 13, "100"), {}});
    // The two records together take exactly the 170 of T+1, more than the 70 usable today, so the
    // move is checked against T+1 and its second record counts the first. After that not even
    // 0.0001 is left.
    send({1001, "svc_MvEnCash", availableMove({"13|12|CNY|100|1", "13|12|CNY|70|1"}), {}});
    send({1001, "svc_MvEnCash", availableMove({"13|12|CNY|0.0001|1"}), kAboveTPlusOne});
    // Yields the business number and the batch number joined by a bar, which together with an
    // amount form the record that code 182 expects.
    const QString first = rows(QStringLiteral("select l_busin_no || '|' || l_batch_no from tcashbusiness where "
                                              "vc_busin_opflag = '181' order by l_busin_no"))
                              .value(0);
    send({1001,
          "svc_MvEnCash",
          {{"vc_busin_opflag", "182"}, {"l_count", "1"}, {"vc_record0", first + QStringLiteral("|0.0001")}},
          {}});
    // The 0.0001 just given back can be moved again, so the same request that was refused above
    // now succeeds.
    send({1001, "svc_MvEnCash", availableMove({"13|12|CNY|0.0001|1"}), {}});
    EXPECT_EQ(AmountText(UnitAvailableCash(database(), 13, QStringLiteral("CNY")).t1), QStringLiteral("0"));
    // 180000000 plus the 170 that arrived: what was given back has been moved in a second time.
    EXPECT_EQ(AmountText(UnitAvailableCash(database(), 12, QStringLiteral("CNY")).t1), QStringLiteral("180000170"));
    EXPECT_EQ(cashOf(13), QStringList{QStringLiteral("100|30|0")});
}

/// Combi 111 holds 2 units of 600000SH at a cost of 99,999,999,999,999.99; a merge of one of them.
class ExactMergeTest : public ServiceChecksTest, public testing::WithParamInterface<std::pair<const char*, Fields>> {};

TEST_P(ExactMergeTest, MovesHalfTheCostWithEveryDigit) {
    // The frozen amount is cleared as well, so that both units are usable and one of them is half
    // the holding.
    execute(QStringLiteral("update tunitstock set l_current_amount = 2, l_frozen_amount = 0, en_untransfered_invest = "
                           "99999999999999.99 where l_basecombi_id = 111"));
    send({1001, "svc_merge", GetParam().second, {}});
    // Half the cost is 49999999999999.995, which has no place in two decimals. The moved part is
    // rounded up to 50000000000000 and the source keeps the remainder, so the two still add up to
    // the original cost.
    EXPECT_EQ(holding("111"), QStringList{QStringLiteral("1|0|49999999999999.99")});
    EXPECT_EQ(holding("112"), QStringList{QStringLiteral("1|0|50000000000000")});
}

// Both forms move one unit: the first names the quantity, the second takes the ratio 0.5 of the 2
// units held.
INSTANTIATE_TEST_SUITE_P(
    Merges, ExactMergeTest,
    testing::Values(std::pair{"OfAQuantity", merge("1")},
                    std::pair{"ByARatio", with(merge("0"), {{"l_merge_total", "1"}, {"en_ratio", "0.5"}})}),
    [](const testing::TestParamInfo<std::pair<const char*, Fields>>& info) { return std::string(info.param.first); });

TEST_F(ServiceChecksTest, AnotherOperatorsPassKeepsTheMakersMemo) {
    // With this setting the margin increase waits in the review queue instead of being booked at
    // once, which gives operator 1003 something to pass.
    setParameter(30206, QStringLiteral("1"));
    const QString businNo = businNoOf({1001, "svc_change_ast", cash("108", 13, "10"), {}});
    send({1003, "svc_change_ast", cashReview(businNo, "3"), {}});
    // The review packet sends a longer text in vc_memo, yet the row keeps the memo of the entry;
    // only vc_check_memo takes the reviewer's words.
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, l_check_operator, vc_memo, vc_check_memo from tcashbusiness "
                                  "where l_busin_no = ") +
                   businNo),
              QStringList{QStringLiteral("3|1003|录入|同意")});
    // The pass books the margin as frozen cash: 30 + 10 = 40, with the current cash unchanged.
    EXPECT_EQ(cashOf(13), QStringList{QStringLiteral("100|40|0")});
}

TEST_F(ServiceChecksTest, ABatchPassChecksEveryRowAgainstTheHoldingsThen) {
    setParameter(60189, QStringLiteral("1"));
    // Two equal records of 4000 units each. Either one fits into the 7000 usable units, but
    // together they need 8000.
    const QString record = QStringLiteral("1|111|1|S01|A001|112|600000SH|4000|0|0");
    const Fields records = {{"vc_batch_count", "2"}, {"vc_record_0", record}, {"vc_record_1", record}};
    const QString businNo = businNoOf({1001, "svc_move_stock", with(stockMove("0"), records), {}});
    const QStringList before = figures();
    // The review repeats the records of the entry. Once the first has taken 4000, only 3000 are
    // left for the second, so the pass is refused, and the comparison below shows that nothing of
    // the first one stays booked.
    Fields pass = stockReview(businNo, 1003);
    pass.insert(pass.end(), records.begin(), records.end());
    send({1003, "svc_move_stock", pass, QStringLiteral("证券的可用数量不足,不允许划转!")});
    EXPECT_EQ(figures(), before);
}

TEST_F(ServiceChecksTest, ACodeMergeCarriesTheFreezeRecordsAndSettlementFigures) {
    send({1001, "svc_move_codes", with(stock("231", "0"), {{"vc_target_stock", "600001SH"}}), {}});
    EXPECT_EQ(holding("111"), QStringList{QStringLiteral("0|0|0")});
    EXPECT_EQ(holding("111", "600001SH"), QStringList{QStringLiteral("8000|1000|40000")});
    // The settlement table holds a cost of 41000 against 40000 in the holdings, so figures copied
    // from the wrong table would show.
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code, l_current_amount, l_frozen_amount, en_untransfered_invest "
                                  "from tsettleunitstock where l_basecombi_id = 111 order by vc_inter_code")),
              (QStringList{QStringLiteral("600000SH|0|0|0"), QStringLiteral("600001SH|8000|1000|41000")}));
    // The freeze record is now cancelled under the new code, which works only if the merge changed
    // the code in the record too. The 1000 frozen units are released there and the old code stays
    // at zero.
    send({1001,
          "svc_canclfrostk",
          with(stock("205", "0"), {{"vc_inter_code", "600001SH"}, {"l_frozen_no", "9100"}}),
          {}});
    EXPECT_EQ(holding("111"), QStringList{QStringLiteral("0|0|0")});
    EXPECT_EQ(holding("111", "600001SH"), QStringList{QStringLiteral("8000|0|40000")});
}

TEST_F(ServiceChecksTest, ACombiMergeMovesTheUsableUnitsAndLeavesTheFrozenOnes) {
    // Takes exactly the usable units. At a cost of 5 per unit 35000 goes along, and the 1000
    // frozen units stay behind with 5000.
    send({1001, "svc_merge", merge("7000"), {}});
    EXPECT_EQ(holding("111"), QStringList{QStringLiteral("1000|1000|5000")});
    EXPECT_EQ(holding("112"), QStringList{QStringLiteral("7000|0|35000")});
}

TEST_F(ServiceChecksTest, EveryHoldingsCallIsLoggedWithTheNameOfItsOperation) {
    setParameter(30206, QStringLiteral("1"));
    send({1001, "svc_change_ast", cash("101", 12, "5"), {}});
    const QString margin = businNoOf({1001, "svc_change_ast", cash("108", 13, "10"), {}});
    send({1003, "svc_change_ast", cashReview(margin, "3"), {}});
    send({1001, "svc_fro_asset", cash("103", 11, "500"), {}});
    send({1001, "svc_move_asset", transfer(11, 12, "1000"), {}});
    send({1001, "svc_mavu_Exchange", exchange("10"), {}});
    send({1001, "svc_mavu_changestock", stock("201", "100"), {}});
    // A refused call leaves no line in the log: eight calls are sent and seven rows are expected.
    send({1001, "svc_change_ast", cash("101", 12, "1e400"), cashRefusal("1e400")});
    // Business and batch numbers depend on the run, so the digits after those two words are
    // replaced by n. Operation codes such as 101 follow a different word and are still compared.
    // Only the row of the review names a checking operator; the others show 0.
    EXPECT_EQ(
        rows(QStringLiteral("select l_operator_no, vc_opcontent, vc_remarks, l_check_operator from tsystemlog "
                            "order by l_serial_no"))
            .replaceInStrings(QRegularExpression(QStringLiteral("(操作|批次)\\[\\d+\\]")), QStringLiteral("\\1[n]")),
        (QStringList{QStringLiteral("1001|资金增加(手工)|资金业务[101]操作[n]已处理|0"),
                     QStringLiteral("1001|期货保证金增加(手工)|资金业务[108]操作[n]进入复核队列|0"),
                     QStringLiteral("1003|期货保证金增加(手工)|资金业务[108]操作[n]复核通过|1003"),
                     QStringLiteral("1001|资金冻结(手工)|资金业务[103]操作[n]已处理|0"),
                     QStringLiteral("1001|资金划转(手工)|资金业务[107]操作[n]已处理|0"),
                     QStringLiteral("1001|外币兑换(手工)|资金业务[501]操作[n]已处理|0"),
                     QStringLiteral("1001|证券增加(手工)|证券业务[201]操作[n]批次[n]已处理|0")}));
}

} // namespace
