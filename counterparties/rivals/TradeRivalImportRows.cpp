/*
 * Rows of the rival import become SQL here in three steps. TradeRivalOf turns the values into a
 * record, CheckTradeRival tests and completes it, and TradeRivalSQL chooses between update, insert
 * and refusal. The check has to come before the SQL, because it replaces the issuer by what
 * issuerOf returns, looks up the bank head's number and removes repeated business types. Both
 * steps read the TRivalSnapshot, whose indexes find rivals by code, name, full name and bank id.
 */
#include "counterparties/rivals/TradeRivalImportRows.h"

#include "common/syspublic/SysPublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/Gbk.h"

namespace {

// Limits are counted in GBK bytes, in which a Chinese character takes two: a limit of 100 holds 50
// of them.
int bytes(const QString& text) {
    return gbkLength(text.toUtf8().toStdString());
}

QString row(const TTradeRival& record) {
    return QString::number(record.RowNo);
}

/// The first occurrence of each business-type digit, in order.
QString uniqueDigits(const QString& types) {
    QString kept;
    for (const QChar c : types) {
        if (!kept.contains(c)) {
            kept += c;
        }
    }
    return kept;
}

// A sign is accepted, and so is anything else toLongLong can parse; empty text is not an integer.
bool isInteger(const QString& text) {
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

/// The faults of a capital or asset value: length, number, range.
std::optional<TRivalRowFault> amountFault(const QString& value, const char* caption, const char* notNumber, double min,
                                          const char* range) {
    if (value.isEmpty()) {
        return std::nullopt;
    }
    const QString name = QString::fromUtf8(caption);
    // The limit is 17 bytes, just enough for the largest amount: 99999999999999.99 has 14 digits,
    // the point and 2 decimals.
    if (bytes(value) >= 18) {
        return TRivalRowFault{name, value, QStringLiteral("超出长度限制17(字节)")};
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) {
        return TRivalRowFault{name, value, QString::fromUtf8(notNumber)};
    }
    if (number < min || number > 99999999999999.99) {
        return TRivalRowFault{name, value, QString::fromUtf8(range)};
    }
    return std::nullopt;
}

// Brings its own trailing comma, so calls can be strung together in a value list.
QString quotedOrNull(const QString& value) {
    return value.isEmpty() ? QStringLiteral("null,") : QuotedStr(value) + u',';
}

QString bare(const QString& value) {
    return ColumnLiteral(false, value);
}

} // namespace

// The order is a contract with TradeRivalOf, which assigns by position: "DSBH" at index 13 has to
// meet record.Code at index 13. The list is built on the first call and shared afterwards.
const QStringList& TradeRivalImportFields() {
    static const QStringList fields = {
        QStringLiteral("DSMC"),  QStringLiteral("DSQC"),     QStringLiteral("SCLX"),  QStringLiteral("DSLX"),
        QStringLiteral("WBPJ"),  QStringLiteral("NBPJ"),     QStringLiteral("ZHPJ"),  QStringLiteral("DZ"),
        QStringLiteral("LXR"),   QStringLiteral("DH"),       QStringLiteral("CZ"),    QStringLiteral("BZ"),
        QStringLiteral("YHJID"), QStringLiteral("DSBH"),     QStringLiteral("ZBJ"),   QStringLiteral("ZZC"),
        QStringLiteral("JZC"),   QStringLiteral("YHZH"),     QStringLiteral("CBDVP"), QStringLiteral("SCDVP"),
        QStringLiteral("GLFX"),  QStringLiteral("GDSYJYSDM")};
    return fields;
}

// RowNo and BankHeadId are not set here. The values must be in the order of
// TradeRivalImportFields, without gaps for the disused file columns: the code is column 19 of the
// Excel layout but index 13 here, as columns 8 to 11 and 18 are left out.
TTradeRival TradeRivalOf(const QStringList& values) {
    TTradeRival record;
    QString* const fields[] = {
        &record.Name,          &record.AllName,        &record.MarketTypes,  &record.RivalType,
        &record.OuterAppraise, &record.InsideAppraise, &record.Appraise,     &record.Address,
        &record.Linkman,       &record.Phone,          &record.Fax,          &record.Summary,
        &record.BankId,        &record.Code,           &record.Capital,      &record.TotalAsset,
        &record.NetAsset,      &record.BankHead,       &record.ChinabondDvp, &record.ShclearingDvp,
        &record.Issuer,        &record.FixedId};
    // value(i) yields an empty string past the end of the list, so a short row leaves its last
    // fields empty. The bound is the number of entries in both lists.
    for (int i = 0; i < 22; ++i) {
        *fields[i] = values.value(i).trimmed();
    }
    return record;
}

void TRivalSnapshot::AddRival(const Rival& rival) {
    // The size before the append is the position of the new rival. The indexes store such
    // positions, so Rivals may only grow at its end. If two rivals share a key, the later one
    // takes it over.
    const int index = int(Rivals.size());
    Rivals.append(rival);
    ByCode.insert(rival.Code, index);
    ByName.insert(rival.Name, index);
    if (!rival.AllName.isEmpty()) {
        ByAllName.insert(rival.AllName, index);
    }
    ByBankId.insert(rival.BankId, index);
}

// Returns on the first fault, so a row reports at most one; an empty list means it may be written.
// Notes are only information and do not refuse the row. The record is changed on the way: business
// types, issuer and BankHeadId.
QList<TRivalRowFault> CheckTradeRival(TTradeRival& r, const TRivalSnapshot& snapshot, QStringList& notes,
                                      const std::function<QString(const QString&)>& issuerOf) {
    const auto fault = [](const char* caption, const QString& value, const char* message) {
        return QList<TRivalRowFault>{{QString::fromUtf8(caption), value, QString::fromUtf8(message)}};
    };
    if (r.Name.isEmpty() || bytes(r.Name) > 100) {
        return fault("交易对手名称", r.Name, "不能为空或超出了长度限制100(字节)");
    }
    if (bytes(r.AllName) > 256) {
        return fault("交易对手全称", r.AllName, "超出长度限制256(字节)");
    }
    if (bytes(r.MarketTypes) > 10) {
        return fault("业务类型", r.MarketTypes, "超出长度限制10(字节)");
    }
    for (const QChar c : r.MarketTypes) {
        if (c < u'1' || c > u'6') {
            return fault("业务类型", r.MarketTypes, "不在取值范围[1,6]内");
        }
    }
    // Done after the range check, so a refusal shows the types as they were in the file.
    r.MarketTypes = uniqueDigits(r.MarketTypes);
    // Outer and overall rating share one set of permitted codes, while the inside rating has its
    // own. Empty values pass, as these fields are optional.
    const std::tuple<const QString*, const QSet<QString>*, const char*, const char*> items[] = {
        {&r.RivalType, &snapshot.RivalTypes, "对手类型", "不在数据字典40388项次中"},
        {&r.OuterAppraise, &snapshot.Ratings, "外部评级", "不在数据字典110000项次中"},
        {&r.InsideAppraise, &snapshot.InsideRatings, "内部评级", "不在数据字典110001项次中"},
        {&r.Appraise, &snapshot.Ratings, "综合评级", "不在数据字典110000项次中"}};
    for (const auto& [value, allowed, caption, message] : items) {
        if (!value->isEmpty() && !allowed->contains(*value)) {
            return fault(caption, *value, message);
        }
    }
    const std::tuple<const QString*, int, const char*, const char*> lengths[] = {
        {&r.Address, 128, "交易对手地址", "长度超出限制128(字节)"},
        {&r.Linkman, 16, "联系人", "长度超出限制16(字节)"},
        {&r.Phone, 32, "联系电话", "长度超出限制32(字节)"},
        {&r.Fax, 32, "联系传真", "长度超出限制32(字节)"},
        {&r.Summary, 128, "备注", "超出长度限制128(字节)"}};
    for (const auto& [value, limit, caption, message] : lengths) {
        if (bytes(*value) > limit) {
            return fault(caption, *value, message);
        }
    }
    // Both tests are needed: "12345678901" is an integer but has 11 bytes, and "12a" is short but
    // no integer.
    if (!r.BankId.isEmpty() && (bytes(r.BankId) > 10 || !isInteger(r.BankId))) {
        return fault("银行间ID", r.BankId, "超出长度限制10(字节)或者不是整数");
    }
    if (bytes(r.Code) > 32) {
        return fault("对手编号", r.Code, "超出长度限制32(字节)");
    }
    // All three amounts are examined before the loop, which then returns the first fault in this
    // order. Capital may not be negative, unlike the two asset values.
    const std::optional<TRivalRowFault> amounts[] = {
        amountFault(r.Capital, "资本金", "不是有效的数值", 0, "不在取值范围[1E14 - 1E-2,0]内"),
        amountFault(r.TotalAsset, "总资产", "不是有效数值", -99999999999999.99,
                    "不在取值范围[1E14 - 1E-2,1E-2 - 1E14]内"),
        amountFault(r.NetAsset, "净资产", "不是有效数值", -99999999999999.99,
                    "不在取值范围[1E14 - 1E-2,1E-2 - 1E14]内")};
    for (const auto& amount : amounts) {
        if (amount) {
            return {*amount};
        }
    }
    for (const auto& [value, caption] :
         {std::pair{&r.ChinabondDvp, "中债登DVP资格"}, std::pair{&r.ShclearingDvp, "上清所DVP资格"}}) {
        if (!value->isEmpty() && *value != u"0" && *value != u"1") {
            return fault(caption, *value, "只能取值0或是1");
        }
    }
    if (!r.Issuer.isEmpty()) {
        // From here on r.Issuer holds the callback's result, which the SQL writes to l_issuer_id,
        // and no longer the text of the file. Checking the same record twice would pass that
        // result to issuerOf again.
        const QString issuer = issuerOf(r.Issuer);
        if (issuer.isEmpty()) {
            return fault("关联发行人", r.Issuer, "关联发行人错误");
        }
        r.Issuer = issuer;
    }
    // Leaves at most 3 bytes.
    if (bytes(r.FixedId) >= 4) {
        return fault("固定收益交易商代码", r.FixedId, "超出长度限制");
    }
    // Ends inside an open bracket; each of the notes below closes it with its own text.
    const QString head =
        QStringLiteral("提示:第") + row(r) + QStringLiteral("行:导入数据记录的银行总行名称[") + r.BankHead;
    if (bytes(r.BankHead) > 64) {
        notes.append(head + QStringLiteral("]长度超出限制64(字节)!"));
    }
    // Cleared first, so that a number from an earlier check cannot remain. The lookup is made only
    // for rival type "1"; for other types a given bank head is ignored. An unknown bank adds a
    // note, and the row is still written without a bank head.
    r.BankHeadId.clear();
    if (r.RivalType == u"1" && !r.BankHead.isEmpty()) {
        r.BankHeadId = snapshot.BankByName.value(r.BankHead);
        if (r.BankHeadId.isEmpty()) {
            notes.append(head + QStringLiteral("]不存在!"));
        }
    }
    return {};
}

namespace {

// Only filled fields are written, so an empty cell keeps the stored value and an import cannot
// blank a column. The name is set in every case, which lets each later piece start with a comma: a
// row with just name and phone gives "set vc_name = '...', vc_phone = '...'".
QString updateOf(const TTradeRival& r, const TRivalSnapshot& snapshot, const QString& number) {
    QString sql = QStringLiteral(" update ttraderival set vc_name = ") + QuotedStr(r.Name);
    const auto quoted = [&sql](const QString& value, const char* column) {
        if (!value.isEmpty()) {
            sql += QString::fromLatin1(column) + QuotedStr(value);
        }
    };
    const auto plain = [&sql](const QString& value, const char* column) {
        if (!value.isEmpty()) {
            sql += QString::fromLatin1(column) + bare(value);
        }
    };
    // A full name already present in the snapshot is left out. If it is this rival's own, nothing
    // is lost; if it is another's, this rival keeps its old one and the rest of the row is still
    // updated. The bank id is treated the same way below.
    if (!snapshot.ByAllName.contains(r.AllName)) {
        quoted(r.AllName, ", vc_all_name = ");
    }
    quoted(r.RivalType, ", c_rival_type = ");
    quoted(r.OuterAppraise, ", c_outer_appraise = ");
    quoted(r.InsideAppraise, ", c_inside_appraise = ");
    quoted(r.Appraise, ", c_appraise = ");
    quoted(r.Address, ", vc_address = ");
    quoted(r.Linkman, ", vc_linkman = ");
    quoted(r.Phone, ", vc_phone = ");
    quoted(r.Fax, ", vc_fax = ");
    quoted(r.Summary, ", vc_summary = ");
    quoted(r.MarketTypes, ", vc_market_types= ");
    if (!snapshot.ByBankId.contains(r.BankId)) {
        plain(r.BankId, ", l_bank_id = ");
    }
    quoted(r.Code, ", vc_rival_code = ");
    plain(r.Capital, ", en_capital = ");
    plain(r.TotalAsset, ", en_total_asset = ");
    plain(r.NetAsset, ", en_net_asset = ");
    plain(r.BankHeadId, ",l_bankhead_id = ");
    plain(r.ChinabondDvp, ",C_CHINABOND_DVP = ");
    plain(r.ShclearingDvp, ",C_SHCLEARING_DVP = ");
    plain(r.Issuer, ",l_issuer_id = ");
    quoted(r.FixedId, ",vc_fixed_id = ");
    return sql + QStringLiteral(" where l_rival_id = ") + number + u';';
}

// Values follow the column list by position. Up to the net asset each piece ends with its comma;
// after the bank head each begins with one, so moving a piece across that point breaks the
// statement.
QString insertOf(const TTradeRival& r) {
    // Oracle gives every nextval of one sequence within a statement the same number. If the new id
    // is 501, a missing code becomes 501 and a missing bank id becomes -501, so each new rival
    // gets its own value in both columns.
    const QString next = QStringLiteral("seqtraderivalid.nextval,");
    return QStringLiteral(
               " insert into ttraderival (L_RIVAL_ID, VC_RIVAL_CODE, VC_NAME,  VC_ALL_NAME, C_RIVAL_TYPE, "
               "C_OUTER_APPRAISE, C_INSIDE_APPRAISE, C_APPRAISE,  VC_ADDRESS, VC_LINKMAN, VC_PHONE, VC_FAX,  "
               "VC_SUMMARY, VC_MARKET_TYPES,C_STATUS,L_BANK_ID, EN_CAPITAL,EN_TOTAL_ASSET,EN_NET_ASSET,"
               "l_bankhead_id, C_CHINABOND_DVP,C_SHCLEARING_DVP,l_issuer_id,vc_fixed_id ) values( "
               "seqtraderivalid.nextval,") +
           (r.Code.isEmpty() ? next : QuotedStr(r.Code) + u',') + QuotedStr(r.Name) + u',' + quotedOrNull(r.AllName) +
           quotedOrNull(r.RivalType) + quotedOrNull(r.OuterAppraise) + quotedOrNull(r.InsideAppraise) +
           quotedOrNull(r.Appraise) + quotedOrNull(r.Address) + quotedOrNull(r.Linkman) + quotedOrNull(r.Phone) +
           quotedOrNull(r.Fax) + quotedOrNull(r.Summary) +
           (r.MarketTypes.isEmpty() ? QStringLiteral("'2',") : QuotedStr(r.MarketTypes) + u',') +
           QStringLiteral("'1',") + (r.BankId.isEmpty() ? u'-' + next : bare(r.BankId) + u',') +
           (r.Capital.isEmpty() ? QStringLiteral("0,") : bare(r.Capital) + u',') +
           (r.TotalAsset.isEmpty() ? QStringLiteral("0,") : bare(r.TotalAsset) + u',') +
           (r.NetAsset.isEmpty() ? QStringLiteral("0,") : bare(r.NetAsset) + u',') +
           (r.BankHeadId.isEmpty() ? QStringLiteral("null") : bare(r.BankHeadId)) +
           (r.ChinabondDvp.isEmpty() ? QStringLiteral(",'1'") : u',' + QuotedStr(r.ChinabondDvp)) +
           (r.ShclearingDvp.isEmpty() ? QStringLiteral(",'0'") : u',' + QuotedStr(r.ShclearingDvp)) +
           (r.Issuer.isEmpty() ? QStringLiteral(",null") : u',' + bare(r.Issuer)) +
           (r.FixedId.isEmpty() ? QStringLiteral(",null") : u',' + QuotedStr(r.FixedId)) + QStringLiteral(");");
}

} // namespace

// Fills either the SQL or the fault of the result and leaves the other empty. The code decides
// first and the name only when the code is unknown, so a known code with a new name renames that
// rival, and a known name with a new code changes its code.
TRivalRowSQL TradeRivalSQL(const TTradeRival& r, const TRivalSnapshot& snapshot, bool addAllowed) {
    const QString named = QStringLiteral("第 ") + row(r) + QStringLiteral(" 行：交易对手名称[") + r.Name;
    int matched = snapshot.ByCode.value(r.Code, -1);
    if (matched < 0) {
        matched = snapshot.ByName.value(r.Name, -1);
    }
    if (matched >= 0) {
        // A name held by another rival would break the unique name, and the whole block with it.
        const int owner = snapshot.ByName.value(r.Name, -1);
        // Can only be true after a match by code. If the code belongs to rival 7 and the name to
        // rival 9, the row is refused.
        if (owner >= 0 && owner != matched) {
            // Caption and value stay empty because the message is already a whole sentence with
            // row number and name.
            return {{}, {{}, {}, named + QStringLiteral("]有不同的交易对手编号!")}};
        }
        return {updateOf(r, snapshot, snapshot.Rivals.at(matched).Number), {}};
    }
    if (!addAllowed) {
        return {{}, {{}, {}, named + QStringLiteral("]不新增对手资料!")}};
    }
    // A new rival must not take a full name or bank id that is in use. Here the row is refused,
    // whereas an update merely leaves the value out.
    if (!r.AllName.isEmpty() && snapshot.ByAllName.contains(r.AllName)) {
        return {{}, {QStringLiteral("对手全称"), r.AllName, QStringLiteral("已经被别的对手使用,新增失败")}};
    }
    if (!r.BankId.isEmpty() && snapshot.ByBankId.contains(r.BankId)) {
        return {{}, {QStringLiteral("银行间ID"), r.BankId, QStringLiteral("已经被别的对手使用,新增失败")}};
    }
    return {insertOf(r), {}};
}
