/*
 * Fills the valuation interface tables from the base data and sends their rows over the second
 * service channel. GuZhiBaseExport runs one refill block and then pushes each refilled table;
 * PushValuationData sends one table, or the row of one serial number. Both go through pushRows,
 * which checks the target, reads the rows, bundles them into packets and hands these to
 * CallSecondService. The refill has to be committed before the push, because the push reads the
 * tables again.
 */
#include "common/valuation/ValuationPush.h"

#include <array>
#include <memory>

#include <QRegularExpression>

#include "common/comm/qmComm.h"
#include "common/valuation/MainQuery.h"
#include "common/valuation/SecondService.h"
#include "common/z9/Z9Public.h"
#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/QmPackage.h"

namespace {

constexpr int kValuationPushParameter = 60208;
// A packet is closed once its size has passed this limit, so it can run over by part of its last
// row: at 44990 bytes another row of 300 still goes in, and 45290 are sent.
constexpr int kPacketBytes = 45000;

/// The interface tables by type index (1 to 12).
constexpr std::array<const char*, 12> kInterfaceTables = {
    "TIFStock", "TIFBondrate",     "TIFTradeDate",  "TIFTradeRival", "TIFBroker",   "TIFStockHolder",
    "TIFSeat",  "TIFCurrencyRate", "TIFInvestFund", "TIFissuer",     "TIFbankinfo", "TIFfuturedepositratio"};

// NoRows is kept apart from Failed because the full export tolerates an empty table, while
// PushValuationData reports it as false.
enum class PushOutcome { Sent, NoRows, Failed };

/// Element n (from 1, a column of the numbers below) of the ','-list in column `list`.
QString listElement(const QString& list) {
    // The added commas give the first and last elements a comma on both sides. For '12,34' the
    // text is ',12,34,'; with n = 2 the commas are at 4 and 7, so 2 characters from position 5
    // give '34'. Past the last element the length comes out negative and the result is null.
    const QString wrapped = QStringLiteral("','||%1||','").arg(list);
    return QStringLiteral("substr(%1, instr(%1, ',', 1, p.n) + 1, instr(%1, ',', 1, p.n + 1) - instr(%1, ',', 1, "
                          "p.n) - 1)")
        .arg(wrapped);
}

/// Rows (`columns` of `table` s, fund_element) for every element of the rows' fund lists; the positions run up to
/// one more than the largest number of commas of a non-empty list of the table.
QString fundPairs(const QString& table, const QString& columns, const QString& condition) {
    // Crosses each list with the numbers 1 to the longest list's element count: '12,34' has length
    // 5, or 4 without commas, so 2 positions. The nvl covers a list of commas alone, which replace
    // turns into null. Shorter lists give null elements, which the callers must drop. The
    // condition is appended as it stands and so has to begin with " and".
    return QStringLiteral("(select %1, %2 fund_element from %3 s, (select rownum n from dual connect by rownum <= "
                          "(select max(length(vc_fund_ids) - nvl(length(replace(vc_fund_ids, ',')), 0)) + 1 from %3 "
                          "where vc_fund_ids is not null)) p where s.vc_fund_ids is not null%4)")
        .arg(columns, listElement(QStringLiteral("s.vc_fund_ids")), table, condition);
}

QString refill(const QString& table, const QString& columns, const QString& select) {
    // Columns and select items pair by position. The delete belongs to the same transaction as the
    // insert, so a later rollback brings the old rows back.
    return QStringLiteral(" delete from %1; insert into %1 (%2) %3;").arg(table, columns, select);
}

QString refillBlock() {
    // The ten refills form one block with a single commit at its end, so either every one of these
    // tables is replaced or none is. TIFStock and TIFBondrate are not among them.
    QString block = QStringLiteral("begin");
    // No join to tfundinfo follows here to drop the null elements of shorter lists, hence the
    // explicit not-null test.
    block += refill(QStringLiteral("TIFfuturedepositratio"),
                    QStringLiteral("vc_report_code, vc_stock_name, c_market_no, vc_trade_member, l_date, en_ratio, "
                                   "vc_fund_code"),
                    QStringLiteral("select b.vc_report_code, b.vc_stock_name, b.c_market_no, c.vc_trade_member || "
                                   "h.vc_stockholder_id, b.l_date, a.en_ratio, h.fund_element from tfuturedepositratio "
                                   "a, tstockinfo b, tbroker c, ") +
                        fundPairs(QStringLiteral("tstockholder"), QStringLiteral("s.vc_stockholder_id"),
                                  QStringLiteral(" and s.c_market_no = '7'")) +
                        QStringLiteral(" h where a.vc_inter_code = b.vc_inter_code and a.vc_broker_no = "
                                       "c.vc_broker_no and h.fund_element is not null"));
    block += refill(QStringLiteral("TIFbankinfo"), QStringLiteral("l_bank_no, Vc_Bank_Name"),
                    QStringLiteral("select l_bank_no, vc_bank_name from tbankinfo"));
    block += refill(QStringLiteral("TIFissuer"), QStringLiteral("l_issuer_id, VC_ISSUER_NAME"),
                    QStringLiteral("select l_issuer_id, vc_issuer_name from TISSUER order by l_issuer_id"));
    block += refill(QStringLiteral("TIFInvestFund"),
                    QStringLiteral("c_market_no, vc_report_code, vc_fund_account, vc_trade_account, vc_company_name, "
                                   "vc_linkman, vc_phone, vc_summary"),
                    QStringLiteral("select b.c_market_no, b.vc_report_code, d.vc_fund_account, d.vc_trade_account, "
                                   "c.vc_issuer_name, c.vc_linkman, c.vc_phone, c.vc_summary from tinvestfundinfo a, "
                                   "tstockinfo b, tissuer c, tfundaccount d where a.vc_inter_code = b.vc_inter_code "
                                   "and b.l_company_id = c.l_issuer_id and d.l_issuer_id = c.l_issuer_id"));
    // The rates of the business date, not of the workstation's clock.
    block += refill(QStringLiteral("TIFCurrencyRate"),
                    QStringLiteral("l_date, vc_currency_source, vc_currency_target, en_price, l_unit_amount"),
                    QStringLiteral("select l_date, vc_currency_source, vc_currency_target, en_mid_price, "
                                   "l_unit_amount from tcurrencyrate where l_date = ") +
                        QString::number(GetBusinessDate()));
    // The join to tfundinfo turns each fund id into its fund code and drops null elements. A seat
    // listing '12,34' gives two rows if both funds exist.
    block += refill(
        QStringLiteral("TIFSeat"), QStringLiteral("vc_fund_code, c_market_no, vc_seat_id, vc_seat_name, vc_broker_no"),
        QStringLiteral("select f.vc_fund_code, h.c_market_no, h.vc_seat_id, h.vc_seat_name, "
                       "h.vc_company_no from ") +
            fundPairs(QStringLiteral("tseat"),
                      QStringLiteral("s.c_market_no, s.vc_seat_id, s.vc_seat_name, s.vc_company_no"), QString()) +
            QStringLiteral(" h, tfundinfo f where f.l_fund_id = h.fund_element"));
    block +=
        refill(QStringLiteral("TIFStockHolder"),
               QStringLiteral("vc_fund_code, c_market_no, vc_stockholder_id, vc_stockholder_name"),
               QStringLiteral("select f.vc_fund_code, h.c_market_no, h.vc_stockholder_id, "
                              "h.vc_stockholder_name from ") +
                   fundPairs(QStringLiteral("tstockholder"),
                             QStringLiteral("s.c_market_no, s.vc_stockholder_id, s.vc_stockholder_name"), QString()) +
                   QStringLiteral(" h, tfundinfo f where f.l_fund_id = h.fund_element"));
    block += refill(QStringLiteral("TIFBroker"), QStringLiteral("vc_broker_no, vc_broker_name"),
                    QStringLiteral("select vc_broker_no, vc_broker_name from tbroker"));
    // A rival without a type is stored as '5', and negative rival ids are left out.
    block +=
        refill(QStringLiteral("TIFTradeRival"), QStringLiteral("vc_rival_code, vc_name, vc_all_name, c_rival_type"),
               QStringLiteral("select vc_rival_code, vc_name, vc_all_name, nvl(c_rival_type, '5') from "
                              "ttraderival where l_rival_id >= 0"));
    // The condition lets just '01' and '02' through, so the default '2' of the decode stands for
    // '02'.
    block += refill(QStringLiteral("TIFTradeDate"), QStringLiteral("C_DATE_TYPE, l_date, c_trade_date"),
                    QStringLiteral("select decode(vc_tradeday_type, '01', '1', '2'), l_date, c_trade_flag from "
                                   "tmarkettradeday where vc_tradeday_type in ('01', '02')"));
    // The raise after the rollback carries the error out to ExecSQL, where GuZhiBaseExport turns
    // it into its message.
    return block + QStringLiteral(" commit;exception when others then rollback ;raise;end;");
}

/// Only the interface tables, and only the callers' condition on a serial number.
void checkPushTarget(int typeIndex, const QString& tableName, const QString& where) {
    static const QRegularExpression serialCondition(QStringLiteral("^l_serial_no =\\s*-?\\d+$"));
    // The range is tested first because typeIndex - 1 indexes the array. Index and name must
    // belong together: 5 goes with TIFBroker in any letter case and with no other table.
    if (typeIndex < 1 || typeIndex > int(kInterfaceTables.size()) ||
        tableName.compare(QLatin1String(kInterfaceTables[typeIndex - 1]), Qt::CaseInsensitive) != 0)
        throw MavuError(QStringLiteral("接口%1不是估值接口表").arg(tableName));
    // An empty condition means the whole table. Otherwise it must read like "l_serial_no = 42",
    // with exactly one space before the equals sign.
    if (!where.isEmpty() && !serialCondition.match(where).hasMatch())
        throw MavuError(QStringLiteral("推送条件有误：") + where);
}

/// A row's data: a packet of its own holding exactly its non-empty columns under lower-case names.
QString rowText(const TQMQuery& query) {
    // A column missing from the packet therefore stands for an empty value.
    TqmPackage row;
    for (int i = 0; i < query.FieldCount(); ++i) {
        const QString value = query.Fields(i)->AsString();
        if (!value.isEmpty())
            row.Add(query.Fields(i)->FieldName().toLower(), value);
    }
    return row.GetText();
}

// The status is 1 for the first packet, 2 for those after it and 3 for the last of several. Three
// packets go out as 1, 2, 3, and a single one as 1. The data is appended after the arg calls, so
// percent signs in it stay as they are.
QString pushPacket(int typeIndex, int status, int count, const QString& data) {
    return QStringLiteral("<i_type_index>%1</i_type_index><c_translate_status>%2</c_translate_status>"
                          "<i_record_count>%3</i_record_count>")
               .arg(typeIndex)
               .arg(status)
               .arg(count) +
           data;
}

PushOutcome pushRows(int typeIndex, const QString& tableName, const QString& where, QString& msg) {
    try {
        // Table name and condition are joined into the SQL as text, so this check has to come
        // before the query is built.
        checkPushTarget(typeIndex, tableName, where);
        const auto query = NewMainQuery(QStringLiteral("SELECT * FROM ") + tableName +
                                        (where.isEmpty() ? QString() : QStringLiteral(" where ") + where));
        query->Open();
        if (query->IsEmpty()) {
            msg = QStringLiteral("推送估值数据失败,接口") + tableName + QStringLiteral(",条件") + where +
                  QStringLiteral("无数据!");
            return PushOutcome::NoRows;
        }
        QString data;
        int bytes = 0; // GBK length of data
        int count = 0;
        int status = 1;
        while (!query->Eof()) {
            ++count;
            // The row's packet text goes in as an escaped value, so that the server's reading of the
            // message gives it back unchanged whatever its values hold.
            TqmPackage wrapped;
            wrapped.Add(QStringLiteral("data%1").arg(count), rowText(*query));
            const QString element = wrapped.GetText();
            data += element;
            bytes += int(toGbk(element).size());
            query->Next();
            // Moving on before the test shows whether the row just added was the last, so that the
            // remaining rows go out even below the size limit.
            const bool exhausted = query->Eof();
            if (!exhausted && bytes <= kPacketBytes)
                continue;
            // Status 2 here means that an earlier packet has gone out; a push that fits in one
            // packet keeps 1.
            if (exhausted && status == 2)
                status = 3;
            const QString packet = pushPacket(typeIndex, status, count, data);
            // A failure ends the push at once, but packets sent before it are not taken back. On
            // success msg holds the service's reply.
            if (CallSecondService(QStringLiteral("svc_data_import"), packet, msg) < 0) {
                WriteLogLine(QStringLiteral("qmCallSecondSvr ") + msg);
                WriteLogLine(packet);
                return PushOutcome::Failed;
            }
            // The count also numbers the data elements, so each packet starts again at data1.
            count = 0;
            bytes = 0;
            data.clear();
            status = 2;
        }
        return PushOutcome::Sent;
    } catch (const std::exception& e) {
        msg = QStringLiteral("推送估值数据,接口") + tableName + u':' + errorMessage(e);
        return PushOutcome::Failed;
    }
}

} // namespace

// A false result covers both an empty table and a failure; msg tells which.
bool PushValuationData(int typeIndex, const QString& tableName, const QString& where, QString& msg) {
    return pushRows(typeIndex, tableName, where, msg) == PushOutcome::Sent;
}

int GuZhiBaseExport(const QString&, QString& errMsg) {
    errMsg.clear();
    // With the parameter off nothing is refilled or sent, and the result is 0 with an empty
    // message.
    if (!GetSysParameter(kValuationPushParameter, false))
        return 0;
    try {
        NewMainQuery(refillBlock())->ExecSQL();
    } catch (const std::exception& e) {
        errMsg = QStringLiteral("估值基础信息接口导入失败：") + errorMessage(e);
        // A failed refill raises, whereas a failed push gives -1. Nothing is sent after a failed
        // refill.
        throw MavuError(errMsg);
    }
    bool failed = false;
    // Starts at 3 because types 1 and 2 are not refilled above. A failed table does not stop the
    // loop, so the others are still tried.
    for (int typeIndex = 3; typeIndex <= int(kInterfaceTables.size()); ++typeIndex) {
        QString msg;
        const PushOutcome outcome = pushRows(typeIndex, QLatin1String(kInterfaceTables[typeIndex - 1]), QString(), msg);
        // Messages of empty tables are collected too, so errMsg can hold text although the result
        // is 0.
        if (outcome != PushOutcome::Sent)
            errMsg += msg;
        // A table without rows is no failure: an installation may have no seats or issuers.
        failed = failed || outcome == PushOutcome::Failed;
    }
    return failed ? -1 : 0;
}
