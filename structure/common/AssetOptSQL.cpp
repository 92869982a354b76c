/*
 * Builds the asset unit dialog's queries, the list of page tags to hide and the operation log's
 * wording as plain text; nothing here runs a statement. Results depend on the arguments and one
 * constant log table, so the functions can be called in any order. Ids are pasted into the SQL as
 * they come unless QuotedStr wraps them, so callers must pass numeric text there. For the log,
 * AssetLogPart walks the table in order, takes each label from itemLabel and each value from
 * itemValue, and pairs table rows with the caller's values purely by position.
 */
#include "structure/common/AssetOptSQL.h"

#include <algorithm>
#include <array>

#include "platform/base/QuotedStr.h"

namespace {

// One row of the log table. A row's position is also the position of its value in the list given
// to AssetLogPart, so inserting or moving a row shifts the index constants below and the order
// callers must fill.
struct LogItem {
    const char* label;
    const char* beforeLabel; ///< nullptr: the same as label; "" not in the before part
    bool emptyWord;          ///< "空" for an empty value
    // Gives "空" in the Add and After parts alike, since both count as "after"; in the Before part
    // the value stays blank.
    bool emptyWordAfterOnly;
};

// Items 13 and 16 are fixed texts that end with their own comma.
constexpr std::array<LogItem, 43> kLogItems = {{
    {"单元序号：", "修改前:单元序号：", false, false},
    {"单元名称：", nullptr, false, false},
    {"@W@序号：", nullptr, false, false},
    {"资产单元状态：", nullptr, false, false},
    {"资金管理类允许透支：", nullptr, false, false},
    {"允许透支业务：", "允许透支业务:", false, false},
    {"股指最低准备金：", nullptr, false, false},
    {"拆分比例：", nullptr, false, false},
    {"资产类型: ", nullptr, true, false},
    {"资产单元编号：", nullptr, true, false},
    {"分仓营业部: ", nullptr, false, false},
    {"资金帐号: ", nullptr, false, false},
    {"资金帐号密码: **********,", nullptr, false, false},
    {"期货分仓营业部：", nullptr, false, false},
    {"资金账号：", nullptr, false, false},
    {"资金账号密码：**********,", nullptr, false, false},
    {"银行账号：", nullptr, false, false},
    {"银联号：", nullptr, false, true},
    {"支付系统号：", nullptr, false, true},
    {"托管开户行名称：", nullptr, true, false},
    {"账户号：", nullptr, true, false},
    {"托管行：", nullptr, true, false},
    {"银行联系人：", nullptr, false, false},
    {"银行联系电话：", nullptr, false, false},
    {"银行传真：", nullptr, false, false},
    {"托管账户省份：", nullptr, false, false},
    {"托管账户城市：", nullptr, false, false},
    {"账户是否托管: ", nullptr, false, false},
    {"估值帐套编号：", nullptr, false, false},
    {"是否资金池：", nullptr, false, false},
    {"指令分仓机构: ", nullptr, false, false},
    {"期货自动平仓: ", "", false, false},
    {"投资区域: ", "", false, false},
    {"是否三方存管: ", "", false, false},
    {"信用资产单元: ", "", false, false},
    {"交易所分仓调整标志: ", "", false, false},
    {"期货分仓调整标志: ", "", false, false},
    {"现货投资建议自动通过: ", "", false, false},
    {"期货投资建议自动通过: ", "", false, false},
    {"现货自动执行: ", "", false, false},
    {"期货自动执行: ", "", false, false},
    {"极速交易: ", "", false, false},
    {"备注：", nullptr, false, false},
}};

// These indexes count from 0, while the header's item numbers count from 1: index 4 is item 5, 27
// is item 28 and 12 is item 13.
constexpr int kOverdraftItem = 4;
constexpr int kTrustItem = 27;
constexpr int kCashPoolItem = 29;
constexpr int kExchangePasswordItem = 12;
constexpr int kDerivativePasswordItem = 15;

// Turns a stored value into log wording. The three coded items return early and so never show "空".
// Overdraft is allowed only for "1", while the trust and cash pool items test for "0", so an empty
// code reads "不允许" for the first and "托管" or "是" for the other two.
QString itemValue(int index, const QString& value, bool after) {
    if (index == kOverdraftItem) {
        return value == u"1" ? QStringLiteral("允许") : QStringLiteral("不允许");
    }
    if (index == kTrustItem) {
        return value == u"0" ? QStringLiteral("未托管") : QStringLiteral("托管");
    }
    if (index == kCashPoolItem) {
        return value == u"0" ? QStringLiteral("不是") : QStringLiteral("是");
    }
    const LogItem& item = kLogItems[static_cast<size_t>(index)];
    if (value.isEmpty() && (item.emptyWord || (item.emptyWordAfterOnly && after))) {
        return QStringLiteral("空");
    }
    return value;
}

QString itemLabel(int index, TAssetLogPart part, const QString& fundWord) {
    const LogItem& item = kLogItems[static_cast<size_t>(index)];
    // Row 0 shows the choice: the Before part starts with "修改前:单元序号：", the other parts with
    // "单元序号：". A nullptr beforeLabel falls back to the common label.
    QString label =
        QString::fromUtf8(part == TAssetLogPart::Before && item.beforeLabel != nullptr ? item.beforeLabel : item.label);
    // The Add text ends this label with an ASCII colon, where the table's label has a full-width
    // one.
    if (index == kOverdraftItem && part == TAssetLogPart::Add) {
        label = QStringLiteral("资金管理类允许透支:");
    }
    return label.replace(QStringLiteral("@W@"), fundWord);
}

} // namespace

// A broker without a type counts as "1" and one without a country as 'CN', through nvl. The signed
// funds are matched with commas around both sides, so fund 12 is found in "7,12" but not in
// "7,112".
QString AssetBranchListSQL(const QString& fundId, const QString& brokerType, const QString& loginOrgId) {
    QString sql =
        QStringLiteral(" select s.l_serial_no l_serial_no, s.vc_branch_name vc_branch_name    from tbroker b, "
                       "tsecuritiesbranch s   where b.vc_broker_no = s.vc_broker_no    and ((nvl(b.c_type, "
                       "'1') = ") +
        QuotedStr(brokerType) + QStringLiteral(" and s.l_serial_no > 0 ) or ") +
        QStringLiteral("        (s.l_serial_no = 0)) ") +
        QStringLiteral("    and ((nvl(b.vc_country_no, 'CN') <> 'CN' and ") +
        QStringLiteral("        (instr(',' || b.vc_sign_funds || ',', ','||") + QuotedStr(fundId) +
        QStringLiteral("||',') > 0 ) or ") +
        QStringLiteral("        b.vc_sign_funds = '-1') or (nvl(b.vc_country_no, 'CN') = 'CN')) ");
    // The organisation filter has its own exception for serial 0; without it the "no branch" entry
    // would vanish for every login bound to another organisation.
    if (loginOrgId != u"0") {
        sql += QStringLiteral("    and (s.l_org_id = ") + loginOrgId + QStringLiteral(" or s.l_serial_no = 0)");
    }
    return sql + QStringLiteral("  order by s.l_serial_no");
}

// The column text is glued directly to VC_CAPITAL_ACCOUNT: with a leading blank it reads as an
// alias, without one it extends the column name. Branch and organisation go in unquoted and must
// be numbers.
QString CounterAccountListSQL(const QString& branch, const QString& orgId, const QString& column) {
    QString sql = QStringLiteral("select distinct t.VC_CAPITAL_ACCOUNT") + column +
                  QStringLiteral(" from TMAVUCOUNTERACCOUNTINFO  t  where t.C_ACCOUNT_TYPE = '2'  and "
                                 "t.l_securities_branch = ") +
                  branch;
    if (orgId != u"0") {
        sql += QStringLiteral(" and l_org_id = ") + orgId;
    }
    return sql + QStringLiteral(" order by t.vc_capital_account ");
}

QString CustodianListSQL(const QString& marketType) {
    // The fragment carries its own trailing "and", so market type "3" can drop it and leave a
    // valid where clause. Both comparisons also drop banks whose country is NULL; only "3" lists
    // those.
    const QString country = marketType == u"2"   ? QStringLiteral("a.vc_country_no <> 'CN'    and ")
                            : marketType == u"3" ? QString()
                                                 : QStringLiteral("a.vc_country_no = 'CN'    and ");
    return QStringLiteral(" select a.l_bank_no, a.vc_bank_name, vc_bank_no    from tbankinfo a      where ") + country +
           QStringLiteral("a.c_custodian = '1'   order by a.vc_bank_name, a.vc_bank_no ");
}

// The union removes duplicates, so a bank that is both the local and the foreign custodian appears
// once. A custodian that is not set simply adds no row.
QString FundCustodianListSQL(const QString& fundId) {
    return QStringLiteral("select l_bank_no, vc_bank_name, vc_bank_no from   ((select b.l_bank_no, b.vc_bank_name, "
                          "b.vc_bank_no    from tfundinfo a, tbankinfo b     where a.l_local_custodian = b.l_bank_no "
                          "and a.l_fund_id = ") +
           fundId + QStringLiteral(") union ") +
           QStringLiteral("  (select b.l_bank_no, b.vc_bank_name, b.vc_bank_no ") +
           QStringLiteral("    from tfundinfo a, tbankinfo b ") +
           QStringLiteral("  where a.l_foreign_custodian = b.l_bank_no and a.l_fund_id = ") + fundId +
           QStringLiteral(")) order by vc_bank_name, vc_bank_no ");
}

// The outer joins keep the unit's row when its fund, day amounts or derivative counter account are
// missing; those columns then come back NULL. The day row is the one in the fund's collect
// currency.
QString AssetRowSQL(const QString& assetId) {
    return QStringLiteral("select a.*, nvl(a.l_securities_branch_qh, 0) branch_qh, b.en_ratio, "
                          "b.en_futures_prepare, d.VC_CURRENCY_NO counter_currency_no from tasset a, tfundinfo c, "
                          "tassetday b, TMAVUCOUNTERACCOUNTINFO d where a.l_asset_id = ") +
           assetId +
           QStringLiteral(" and a.l_fund_id = c.l_fund_id (+) and b.l_asset_id (+) = a.l_asset_id and "
                          "b.VC_CURRENCY_NO (+) = c.VC_COLLECT_CURRENCY_NO and d.C_ACCOUNT_TYPE (+) = '2' and "
                          "d.L_SECURITIES_BRANCH (+) = a.L_SECURITIES_BRANCH_QH and d.VC_CAPITAL_ACCOUNT (+) = "
                          "a.VC_CAPITAL_ACCOUNT_QH");
}

// Unlike AssetRowSQL, the fund is an inner join here, so a unit without a fund row returns
// nothing; missing day amounts still leave the unit's row with NULLs.
QString AssetLogRowSQL(const QString& assetId) {
    return QStringLiteral("select a.l_fund_id, a.l_asset_id, a.vc_asset_name, a.c_asset_status, a.c_overdraft, "
                          "a.vc_remarks, a.vc_invest_overdraft, b.en_ratio, b.en_futures_prepare, "
                          "a.l_securities_branch, a.vc_capital_account, a.vc_fa_account_no, a.vc_intrabank_no, "
                          "a.vc_pay_no, a.vc_capital_password, a.vc_bank_name, a.vc_account_name, "
                          "a.l_local_custodian, a.vc_bank_account, a.c_asset_type, a.c_trust, a.vc_asset_no, "
                          "a.c_cash_pool, a.l_transfer_order, a.c_cash_available_type, a.en_cash_available_value, "
                          "a.vc_bank_linkman, a.vc_bank_phone, a.vc_bank_fax, a.vc_provincecode, a.vc_city, "
                          "a.l_securities_branch_qh, a.vc_capital_account_qh, a.vc_instr_branch_organ from tasset a, "
                          "tfundinfo c, tassetday b where a.l_asset_id = ") +
           assetId +
           QStringLiteral(" and a.l_fund_id = c.l_fund_id and b.l_asset_id (+) = a.l_asset_id and "
                          "b.vc_currency_no (+) = c.VC_COLLECT_CURRENCY_NO");
}

// Each switch adds its own tags and no tag is added twice. With the default switches the result is
// 7, 8, 18 to 21, 26 to 29, 31 to 49, 53 to 56, 60 and 61 to 64.
QString AssetPageHiddenTags(const TAssetPageSwitches& switches) {
    QList<int> tags;
    const auto hide = [&tags](std::initializer_list<int> hidden) { tags.append(QList<int>(hidden)); };
    if (switches.addMode) {
        hide({6});
    } else {
        hide({18, 19, 20, 21, 26, 27, 28, 29});
    }
    if (switches.noValuationSet) {
        hide({51, 52});
    }
    if (!switches.cashPool) {
        hide({53});
    }
    if (!switches.overdraft) {
        hide({7});
    }
    if (!switches.investOverdraft) {
        hide({8});
    }
    // Without custodian mode, tags 31 to 49 all go. With it, the loop starts at 32 and tag 31 is
    // left to the next test, which keeps it visible for a foreign fund.
    for (int tag = switches.custodianMode ? 32 : 31; tag <= 49; ++tag) {
        tags.append(tag);
    }
    if (switches.custodianMode && !switches.foreignFund) {
        tags.append(31);
    }
    if (!switches.branchOrgan) {
        hide({54, 55});
    }
    if (!switches.liquidation) {
        hide({56});
    }
    if (switches.noFastTrading) {
        hide({60});
    }
    if (!switches.entryModes) {
        hide({61, 62, 63, 64});
    }
    // The switches append out of order, for instance 31 after 49, so the promised ascending order
    // depends on this sort.
    std::sort(tags.begin(), tags.end());
    QStringList texts;
    for (const int tag : tags) {
        texts.append(QString::number(tag));
    }
    return texts.join(u',');
}

QString AssetLogPart(TAssetLogPart part, const QStringList& values, const QString& fundWord) {
    const bool after = part != TAssetLogPart::Before;
    QString text;
    for (int index = 0; index < static_cast<int>(kLogItems.size()); ++index) {
        const LogItem& item = kLogItems[static_cast<size_t>(index)];
        // An empty beforeLabel drops the whole item from the Before part, including its comma; its
        // value still occupies a place in the list, so later items keep their index.
        if (part == TAssetLogPart::Before && item.beforeLabel != nullptr && *item.beforeLabel == '\0') {
            continue;
        }
        text += itemLabel(index, part, fundWord);
        // The two password labels already hold the mask and their comma. Their values are not read
        // at all, so a password handed over by mistake stays out of the log.
        if (index != kExchangePasswordItem && index != kDerivativePasswordItem) {
            text += itemValue(index, values.value(index), after);
            // The last item is the remark, which appears in every part, so leaving out its comma
            // is enough to avoid a trailing one.
            if (index + 1 < static_cast<int>(kLogItems.size())) {
                text += u',';
            }
        }
    }
    // Before ends with ';' so that the After text can follow it; Add and After close with '.'.
    return text + (after ? u'.' : u';');
}

// Keeps one value per type in the same order, ignoring case and blanks around names: "NUMBER,
// varchar2,CLOB" gives "0,'',NULL". An empty list still yields a single NULL, because splitting it
// returns one empty entry.
QString FundAssetDefaultValues(const QString& dataTypes) {
    QStringList values;
    for (const QString& type : dataTypes.split(u',')) {
        const QString name = type.trimmed().toUpper();
        values.append(name == u"NUMBER"                        ? QStringLiteral("0")
                      : name == u"DATE" || name == u"VARCHAR2" ? QStringLiteral("''")
                                                               : QStringLiteral("NULL"));
    }
    return values.join(u',');
}

// Fifteen digits hide binary rounding noise, so 0.1 + 0.2 gives "0.3". Very large or small values
// switch to exponent form.
QString GeneralFloatText(double value) {
    return QString::number(value, 'g', 15);
}
