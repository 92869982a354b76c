/*
 * Turns security operations into service packets and sends them to the service their code selects.
 * StockOperationOf builds an operation from named fields, and ReadStockBatch uses it for the rows
 * of a batch. The entry, single review and mass review builders share addCommon, which fixes the
 * fields and their order; the review builders then append what certain codes need. The entry head
 * functions write a similar packet from a TStockEntryHead in two halves, leaving room for amount
 * fields between them. SendStockOperation takes the finished packet and must be given the code it
 * was built for.
 */
#include "holdings/positions/review/StockOperationPacket.h"

#include <array>

#include <QStringList>

#include "common/comm/qmComm.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/PacketFields.h"
#include "holdings/common/services/OperationService.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

// Counted in bytes, not characters, so Chinese text reaches the limit with far fewer characters
// than Latin text.
constexpr int kMemoBytes = 64;
constexpr int kFrozenMemoBytes = 256;
const QString kBatchReview = QStringLiteral("(批量复核)");

struct CodeService {
    int code;
    const char* service;
};

// The size is written out and has to grow with the list: one entry too many does not compile,
// while a size set too high leaves trailing entries with code 0 and a null name. Many codes share
// a service; the packet carries the code itself in vc_busin_opflag.
constexpr std::array<CodeService, 35> kServices = {{
    {201, "svc_mavu_changestock"}, {202, "svc_mavu_changestock"}, {203, "svc_frozen_stk"},
    {204, "svc_frozen_stk"},       {205, "svc_canclfrostk"},      {206, "svc_canclfrostk"},
    {207, "svc_move_stock"},       {208, "svc_move_stock"},       {209, "svc_mavu_changestock"},
    {210, "svc_move_stock"},       {211, "svc_mavu_changestock"}, {212, "svc_mavu_changestock"},
    {213, "svc_mavu_changestock"}, {214, "svc_mavu_changestock"}, {215, "svc_mavu_changestock"},
    {216, "svc_mavu_changestock"}, {217, "svc_mavu_changestock"}, {218, "svc_mavu_changestock"},
    {219, "svc_mavu_changestock"}, {220, "svc_mavu_changestock"}, {221, "svc_uptrade_stk"},
    {222, "svc_uptrade_stk"},      {223, "svc_uptrade_stk"},      {224, "svc_move_stock"},
    {225, "svc_mavu_changestock"}, {226, "svc_mavu_changestock"}, {231, "svc_move_codes"},
    {241, "svc_mavu_changestock"}, {242, "svc_mavu_changestock"}, {251, "svc_move_stock"},
    {252, "svc_mavu_changestock"}, {253, "svc_mavu_changestock"}, {254, "svc_mavu_changestock"},
    {261, "svc_move_stock"},       {262, "svc_move_stock"},
}};

/// The codes whose single review sends the rows of a batch of two or more.
bool isTransfer(int code) {
    // Code 224 is absent because StockReviewPacket gives it a record layout of its own, whatever
    // the size of the batch.
    return code == 207 || code == 208 || code == 210 || code == 251;
}

// Fixed notation keeps large figures readable as plain numbers: 1234567.5 becomes 1234567.5000,
// where the default format would give 1.23457e+06.
QString figure(double value) {
    return QString::number(value, 'f', 4);
}

/// How the packet's review part differs between the single and the mass review.
struct ReviewPart {
    QString reviewer;
    // "2" on an entry, the reviewer's verdict on a review.
    QString checkFlag;
    // "0" on an entry, "1" on a review.
    QString dealFlag;
    QString memo;
    QString checkMemo;
    // Also true for an entry. It adds vc_adjust_profit and the _hk and _new figures, which the
    // mass review leaves out.
    bool single;
};

// Writes the body shared by the three builders, with what differs between them coming in through
// part. A field added here reaches all three unless it is tied to part.single.
void addCommon(TqmPackage& packet, const TStockOperation& op, const ReviewPart& part,
               const TStockWorkstation& workstation) {
    const TStockBusiness& b = op.Business;
    packet.Add(QStringLiteral("l_busin_no"), QString::number(op.BusinNo));
    packet.Add(QStringLiteral("l_batch_no"), QString::number(op.BatchNo));
    packet.Add(QStringLiteral("l_date"), b.Date);
    packet.Add(QStringLiteral("l_fund_id"), b.FundId);
    packet.Add(QStringLiteral("l_basecombi_id"), b.CombiId);
    packet.Add(QStringLiteral("l_target_fund"), b.TargetFund);
    packet.Add(QStringLiteral("l_target_combi"), b.TargetCombi);
    packet.Add(QStringLiteral("l_operate_enable_date"), b.OperateEnableDate);
    packet.Add(QStringLiteral("l_operate_disable_date"), b.OperateDisableDate);
    packet.Add(QStringLiteral("l_operator_no"), op.OperatorNo);
    packet.Add(QStringLiteral("l_check_operator"), part.reviewer);
    packet.Add(QStringLiteral("l_frozen_no"), b.FrozenNo);
    packet.Add(QStringLiteral("en_occur_amount"), figure(b.OccurAmount));
    // Eight decimals, because figure() would round a price: 1.23456789 would go out as 1.2346.
    packet.Add(QStringLiteral("en_price"), QString::number(b.Price, 'f', 8));
    packet.Add(QStringLiteral("en_occur_cost"), figure(b.OccurCost));
    packet.Add(QStringLiteral("en_occur_profit"), figure(b.OccurProfit));
    packet.Add(QStringLiteral("c_invest_type"), b.InvestType);
    packet.Add(QStringLiteral("c_target_invest_type"), b.TargetInvestType);
    packet.Add(QStringLiteral("c_adjust_invest"), b.AdjustInvest);
    // Tested here as well as at the end, so that the field keeps its place between c_adjust_invest
    // and c_check_flag.
    if (part.single) {
        packet.Add(QStringLiteral("vc_adjust_profit"), b.AdjustProfit);
    }
    packet.Add(QStringLiteral("c_check_flag"), part.checkFlag);
    packet.Add(QStringLiteral("c_deal_flag"), part.dealFlag);
    packet.Add(QStringLiteral("vc_stockholder_id"), b.StockholderId);
    packet.Add(QStringLiteral("vc_bind_seat"), b.BindSeat);
    packet.Add(QStringLiteral("vc_busin_opflag"), b.BusinOpFlag);
    packet.Add(QStringLiteral("vc_inter_code"), b.InterCode);
    packet.Add(QStringLiteral("vc_memo"), part.memo);
    packet.Add(QStringLiteral("vc_check_memo"), part.checkMemo);
    packet.Add(QStringLiteral("vc_computer_name"), workstation.ComputerName);
    packet.Add(QStringLiteral("vc_mac"), workstation.Mac);
    packet.Add(QStringLiteral("vc_volserial_no"), workstation.VolSerialNo);
    packet.Add(QStringLiteral("vc_target_stock"), b.TargetStock);
    packet.Add(QStringLiteral("c_position_flag"), b.PositionFlag);
    packet.Add(QStringLiteral("c_influence_std_available"), b.InfluenceStdAvailable);
    packet.Add(QStringLiteral("l_detail_id"), b.DetailId);
    packet.Add(QStringLiteral("l_open_date"), b.OpenDate);
    packet.Add(QStringLiteral("l_open_time"), b.OpenTime);
    packet.Add(QStringLiteral("vc_deal_no"), b.DealNo);
    if (part.single) {
        packet.Add(QStringLiteral("en_occur_cost_hk"), figure(b.OccurCostHk));
        packet.Add(QStringLiteral("en_occur_profit_hk"), figure(b.OccurProfitHk));
        packet.Add(QStringLiteral("en_occur_cost_new"), figure(b.OccurCostNew));
        packet.Add(QStringLiteral("en_occur_profit_new"), figure(b.OccurProfitNew));
    }
}

// Ten values without names, told apart by position alone, so neither order nor count may change on
// this side only. An empty value still leaves its separator, which keeps the later ones in place.
QString record(const TStockOperation& op) {
    const TStockBusiness& b = op.Business;
    return QStringList{QString::number(b.FundId), QString::number(b.CombiId),     b.InvestType, b.BindSeat,
                       b.StockholderId,           QString::number(b.TargetCombi), b.InterCode,  figure(b.OccurAmount),
                       figure(b.OccurCost),       figure(b.OccurProfit)}
        .join(u'|');
}

// The layout for code 224, with twelve values. TargetFund stands before TargetCombi and
// PositionFlag closes the line, so from the sixth value on the positions differ from those of
// record().
QString newRecord(const TStockOperation& op) {
    const TStockBusiness& b = op.Business;
    return QStringList{QString::number(b.FundId),
                       QString::number(b.CombiId),
                       b.InvestType,
                       b.BindSeat,
                       b.StockholderId,
                       QString::number(b.TargetFund),
                       QString::number(b.TargetCombi),
                       b.InterCode,
                       figure(b.OccurAmount),
                       figure(b.OccurCost),
                       figure(b.OccurProfit),
                       b.PositionFlag}
        .join(u'|');
}

// Writes the count, then one field per row numbered from 0: three rows under "vc_record_" give a
// count of 3 and vc_record_0 to vc_record_2. An empty batch gives a count of 0 and no record.
void addBatch(TqmPackage& packet, const std::vector<TStockOperation>& batch, const QString& prefix,
              QString (*item)(const TStockOperation&)) {
    packet.Add(QStringLiteral("vc_batch_count"), int(batch.size()));
    for (size_t i = 0; i < batch.size(); ++i) {
        packet.Add(prefix + QString::number(i), item(batch[i]));
    }
}

// Codes 203 and 204, the two that go to svc_frozen_stk, carry this longer memo beside the shorter
// vc_memo; for other codes the packet is left as it is.
void addFrozenMemo(TqmPackage& packet, int code, const QString& memo) {
    if (code == 203 || code == 204) {
        packet.Add(QStringLiteral("vc_frozen_memo"), CutStrByBytes(memo, kFrozenMemoBytes));
    }
}

QString businessName(int code) {
    return GetBusinOpFlagName(code, 0);
}

/// A batch row of the query: the columns it selects, the others left at their defaults.
TStockOperation operationOf(const TQMQuery& query) {
    return StockOperationOf([&query](const char* name) {
        // A column the query doesn't select yields an empty text here, which StockOperationOf
        // turns into an empty string or a 0. That lets ReadStockBatch select only some of the
        // columns.
        const TField* field = query.FindField(QString::fromLatin1(name));
        return field ? field->AsString() : QString();
    });
}

} // namespace

QString GetStockOpService(int code) {
    for (const CodeService& entry : kServices) {
        if (entry.code == code) {
            return QString::fromLatin1(entry.service);
        }
    }
    // SendStockOperation takes this empty string as the sign that the code has no service.
    return QString();
}

TStockWorkstation CurrentStockWorkstation() {
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    // Filled by position, so the three values must follow the member order of TStockWorkstation.
    return {info.ComputerName, info.MacAddress, info.MachineId};
}

QString StockReviewCheckMemo(int code, const QString& reason) {
    const QString name = businessName(code);
    // The limit covers the joined text, so the name and the colon use up part of the room for the
    // reason. Without a reason the name stands alone, with no colon.
    return CutStrByBytes(reason.isEmpty() ? name : name + u':' + reason, kMemoBytes);
}

QString StockMassReviewMemo(int code) {
    // The mark is appended before the cut and so counts toward the limit too.
    return CutStrByBytes(businessName(code) + kBatchReview, kMemoBytes);
}

// First half of an entry packet. The operation has no numbers and no reviewer yet, so those fields
// go as "0", and the operator is whoever is logged in. The caller adds its amount fields next and
// then calls AddStockEntryClosing.
void AddStockEntryOpening(TqmPackage& packet, const TStockEntryHead& head) {
    const QString zero = QStringLiteral("0");
    AddPacketFields(packet, {{"l_busin_no", zero},
                             {"l_batch_no", zero},
                             {"l_date", head.Date},
                             {"l_fund_id", head.FundId},
                             {"l_basecombi_id", head.CombiId},
                             {"l_target_fund", head.TargetFund},
                             {"l_target_combi", head.TargetCombi},
                             {"l_operate_enable_date", head.EnableDate},
                             {"l_operate_disable_date", head.DisableDate},
                             {"l_operator_no", GetLoginOperNo()},
                             {"l_check_operator", zero},
                             {"l_frozen_no", zero}});
}

void AddStockEntryClosing(TqmPackage& packet, const TStockEntryHead& head, const TStockWorkstation& workstation) {
    const QString zero = QStringLiteral("0");
    // The same starting flags, "2" and "0", that StockEntryPacket sends; a change to one belongs
    // in the other.
    AddPacketFields(packet, {{"c_check_flag", QStringLiteral("2")},
                             {"c_deal_flag", zero},
                             {"vc_stockholder_id", head.StockholderId},
                             {"vc_bind_seat", head.BindSeat},
                             {"vc_busin_opflag", head.Code},
                             {"vc_inter_code", head.InterCode},
                             {"vc_memo", head.Memo},
                             {"vc_check_memo", QString()},
                             {"vc_computer_name", workstation.ComputerName},
                             {"vc_mac", workstation.Mac},
                             {"vc_volserial_no", workstation.VolSerialNo}});
}

// The complete head for an entry that has a quantity but no price, cost or profit, which go as
// "0". The three steps must run in this order: together they repeat addCommon's sequence up to
// vc_volserial_no, without vc_adjust_profit.
void AddStockEntryHead(TqmPackage& packet, const TStockEntryHead& head, const TStockWorkstation& workstation) {
    const QString zero = QStringLiteral("0");
    AddStockEntryOpening(packet, head);
    AddPacketFields(packet, {{"en_occur_amount", head.Amount},
                             {"en_price", zero},
                             {"en_occur_cost", zero},
                             {"en_occur_profit", zero},
                             {"c_invest_type", head.InvestType},
                             {"c_target_invest_type", head.TargetInvestType},
                             {"c_adjust_invest", head.AdjustInvest}});
    AddStockEntryClosing(packet, head, workstation);
}

TqmPackage StockEntryPacket(const TStockOperation& entry, const TStockWorkstation& workstation) {
    // Works on a copy, so the caller's operation keeps its numbers while the packet goes out with
    // 0 for both and the logged-in user as operator.
    TStockOperation op = entry;
    op.BusinNo = 0;
    op.BatchNo = 0;
    op.OperatorNo = GetLoginOperNo().toInt();
    TqmPackage packet;
    addCommon(packet, op,
              {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0"),
               CutStrByBytes(entry.Business.Memo, kMemoBytes), QString(), true},
              workstation);
    return packet;
}

TqmPackage StockReviewPacket(const TStockOperation& stored, const QString& verdict, const QString& reason,
                             const std::vector<TStockOperation>& batch, const TStockWorkstation& workstation) {
    const int code = stored.Business.BusinOpFlag.toInt();
    TqmPackage packet;
    // Two people are named in the packet: l_operator_no keeps the operator stored with the
    // operation, while l_check_operator takes the logged-in reviewer.
    addCommon(packet, stored,
              {GetLoginOperNo(), verdict, QStringLiteral("1"), CutStrByBytes(stored.Business.Memo, kMemoBytes),
               StockReviewCheckMemo(code, reason), true},
              workstation);
    // Built from the stored memo before any cut, so it can hold more than vc_memo does. Memo "A"
    // with reason "B" gives "A.B"; without a reason it stays "A".
    addFrozenMemo(packet, code, reason.isEmpty() ? stored.Business.Memo : stored.Business.Memo + u'.' + reason);
    // A transfer of a single row is fully described by the common fields, so records are added
    // only from two rows on. Code 224 sends its records even for one row, and 231 adds just its
    // trade date.
    if (isTransfer(code) && batch.size() >= 2) {
        addBatch(packet, batch, QStringLiteral("vc_record_"), record);
    } else if (code == 224) {
        addBatch(packet, batch, QStringLiteral("new_vc_record_"), newRecord);
    } else if (code == 231) {
        packet.Add(QStringLiteral("l_trade_date"), stored.Business.TradeDate);
    }
    return packet;
}

TqmPackage StockMassReviewPacket(const TStockOperation& stored, int verdict, const TStockWorkstation& workstation) {
    const int code = stored.Business.BusinOpFlag.toInt();
    const QString memo = StockMassReviewMemo(code);
    TqmPackage packet;
    // The marked business name fills both memo fields, so the stored memo goes out only through
    // the frozen memo of codes 203 and 204. No batch records are added, not even for transfer
    // codes.
    addCommon(packet, stored, {GetLoginOperNo(), QString::number(verdict), QStringLiteral("1"), memo, memo, false},
              workstation);
    addFrozenMemo(packet, code, stored.Business.Memo + kBatchReview);
    return packet;
}

// Maps column names to members for any source that can look up a text by name. The reader should
// return an empty text for a column it lacks; the member then ends up empty or 0.
TStockOperation StockOperationOf(const std::function<QString(const char* field)>& read) {
    // Accepts whole numbers only: a text such as "12.5" fails to convert and gives 0.
    const auto integer = [&read](const char* field) { return int(read(field).toLongLong()); };
    const auto real = [&read](const char* field) { return read(field).toDouble(); };
    TStockOperation op;
    // These two numbers are read at 64 bits, while the other whole numbers pass through int.
    op.BusinNo = read("l_busin_no").toLongLong();
    op.BatchNo = read("l_batch_no").toLongLong();
    op.OperatorNo = integer("l_operator_no");
    TStockBusiness& b = op.Business;
    b.AdjustProfit = read("vc_adjust_profit");
    b.OccurCostHk = real("en_occur_cost_hk");
    b.OccurProfitHk = real("en_occur_profit_hk");
    b.OccurCostNew = real("en_occur_cost_new");
    b.OccurProfitNew = real("en_occur_profit_new");
    b.Date = integer("l_date");
    b.BusinOpFlag = read("vc_busin_opflag");
    b.FundId = integer("l_fund_id");
    b.CombiId = integer("l_basecombi_id");
    b.StockholderId = read("vc_stockholder_id");
    b.BindSeat = read("vc_bind_seat");
    b.InvestType = read("c_invest_type");
    b.InterCode = read("vc_inter_code");
    b.TargetFund = integer("l_target_fund");
    b.TargetCombi = integer("l_target_combi");
    b.TargetInvestType = read("c_target_invest_type");
    b.OccurAmount = real("en_occur_amount");
    b.Price = real("en_price");
    b.AdjustInvest = read("vc_adjust_invest");
    b.OccurCost = real("en_occur_cost");
    b.OccurProfit = real("en_occur_profit");
    b.OperateEnableDate = integer("l_operate_enable_date");
    b.OperateDisableDate = integer("l_operate_disable_date");
    b.Memo = read("vc_memo");
    b.FrozenNo = integer("l_frozen_no");
    b.TargetStock = read("vc_target_stock");
    b.PositionFlag = read("c_position_flag");
    b.InfluenceStdAvailable = read("c_influence_std_available");
    b.DetailId = integer("l_detail_id");
    b.OpenDate = integer("l_open_date");
    b.OpenTime = integer("l_open_time");
    b.TradeDate = integer("l_trade_date");
    b.DealNo = read("vc_deal_no");
    return op;
}

std::vector<TStockOperation> ReadStockBatch(qint64 batchNo) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    // Selects the numbers and the columns that record() and newRecord() write. Memo, price, dates
    // and the rest stay empty or 0, so these rows serve as batch records and not as the source of
    // a full packet. A value added to a record needs its column here. The ordering settles which
    // row becomes record 0.
    query.SQL().Add(QStringLiteral(
        "select l_busin_no, l_batch_no, l_operator_no, l_fund_id, l_basecombi_id, c_invest_type, vc_bind_seat, "
        "vc_stockholder_id, l_target_fund, l_target_combi, vc_inter_code, en_occur_amount, en_occur_cost, "
        "en_occur_profit, c_position_flag from tstockbusiness where l_batch_no = :batch order by l_busin_no"));
    query.ParamByName(QStringLiteral("batch"))->setAsInteger(batchNo);
    query.Open();
    std::vector<TStockOperation> rows;
    for (; !query.Eof(); query.Next()) {
        rows.push_back(operationOf(query));
    }
    // Empty when no row carries the batch number.
    return rows;
}

int SendStockOperation(int code, const TqmPackage& packet, QString& reply) {
    const QString service = GetStockOpService(code);
    // A code without a service is stopped before the middleware. A negative result with the text
    // in reply is also how a failed service call answers, so the caller can treat both alike.
    if (service.isEmpty()) {
        reply = QStringLiteral("找不到该业务类别对应的服务!");
        return -1;
    }
    return SendOperation(service, packet, reply);
}
