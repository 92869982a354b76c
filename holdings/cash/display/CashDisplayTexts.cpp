/*
 * Turns stored field values into the texts shown in grids and in the review detail panel. Each
 * factory returns a rule, a function of the stored text and its row, and the last functions gather
 * such rules into tables keyed by lower-case field name. Rules for plain codes come from
 * codeTexts; others read further fields of the row, above all vc_busin_opflag, because the same
 * value means something else for another operation. The rules hold no state that changes between
 * calls, so one rule can serve many cells.
 */
#include "holdings/cash/display/CashDisplayTexts.h"

#include <initializer_list>
#include <tuple>
#include <utility>

#include <QColor>

#include "common/comm/qmComm.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/IntDateTimeText.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/memtable/Tabmem.h"

namespace cashtexts {

namespace {

/// A rule that maps the stored code onto texts, empty for any other code.
TRule codeTexts(std::initializer_list<std::pair<const char16_t*, const char16_t*>> texts) {
    // The texts are copied into a list that the returned rule owns, because the initializer list
    // is gone by the time a cell asks for its text.
    QList<std::pair<QString, QString>> table;
    for (const auto& [code, text] : texts) {
        table.append({QString::fromUtf16(code), QString::fromUtf16(text)});
    }
    return [table](const QString& text, const TRowField&) {
        for (const auto& [code, shown] : table) {
            // Stored codes may carry padding blanks, so the comparison is made on the trimmed
            // text; the first match wins.
            if (text.trimmed() == code) {
                return shown;
            }
        }
        return QString();
    };
}

// Formats a number and gives an empty text for anything that does not parse, a blank field
// included, so a missing amount does not show up as zero.
QString amount(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? FormatAmount(false, value) : QString();
}

// Operation code of the row. A blank or non-numeric field becomes 0, which matches none of the
// codes the rules test for.
int code(const TRowField& row) {
    return row(QStringLiteral("vc_busin_opflag")).trimmed().toInt();
}

TFieldTexts rulesOf(std::initializer_list<std::pair<const char*, TRule>> rules) {
    TFieldTexts texts;
    for (const auto& [field, rule] : rules) {
        // Keys are stored in lower case, so the tables may spell field names in either case. Rules
        // added directly elsewhere have to use lower-case names as well.
        texts.insert(QString::fromLatin1(field).toLower(), rule);
    }
    return texts;
}

/// The rules the review list and the operation query share.
TFieldTexts businessTexts(const QString& influenceLog) {
    // Base table for both lists; ReviewTexts and OperationTexts each add one rule of their own.
    // Fields without a rule here get none from it. The influenceLog argument only sets the prefix
    // of the log line.
    TFieldTexts texts = rulesOf({{"L_TARGET_FUND", FundNameText()},
                                 {"C_DEL_STATUS", DelStatusText()},
                                 {"C_ENABLE_POINT", EnablePointText()},
                                 {"C_RETURN_POINT", ReturnPointText()},
                                 {"C_RETURN_DEAL_FLAG", ReturnStateText()},
                                 {"c_enable_flag", ExpiryEffectText()},
                                 {"en_occur_share", ShareChangeText()},
                                 {"EN_OCCUR_BALANCE", AmountText()},
                                 {"c_influence_t0", InfluenceT0Text(influenceLog)},
                                 {"vc_currency_no", CurrencyText()},
                                 {"c_print_payment_paper", YesNoText()}});
    for (const char* date : {"L_DATE", "L_CHECK_DATE", "L_OLD_FROZEN_DATE", "L_CASH_EXPIRE_DATE",
                             "L_OPERATE_ENABLE_DATE", "L_OPERATE_DISABLE_DATE", "L_DEL_DATE", "L_RETURN_DATE"}) {
        texts.insert(QString::fromLatin1(date).toLower(), DateText());
    }
    for (const char* time : {"L_TIME", "L_CHECK_TIME", "L_DEL_TIME"}) {
        texts.insert(QString::fromLatin1(time).toLower(), TimeText());
    }
    return texts;
}

} // namespace

TRule DateText() {
    return [](const QString& text, const TRowField&) {
        const QString stored = text.trimmed();
        // Both blank and 0 stand for no date and are shown empty.
        return stored.isEmpty() || stored == u"0" ? QString() : IntDateText(stored);
    };
}

TRule TimeText() {
    return [](const QString& text, const TRowField&) {
        bool ok = false;
        const int time = text.trimmed().toInt(&ok);
        // Blank, zero and negative times are shown empty. A text that is not a number is not
        // caught here and goes on to IntTimeText.
        if (text.trimmed().isEmpty() || (ok && time <= 0)) {
            return QString();
        }
        return IntTimeText(text.trimmed());
    };
}

TRule AmountText() {
    return [](const QString& text, const TRowField&) { return amount(text); };
}

TRule BusinessDayAmountText() {
    return [](const QString& text, const TRowField& row) {
        // Needs l_fund_id and l_date in the row. The comparison is made per row, so a list over
        // several funds can show amounts for one fund and N/A for another on the same date.
        const int fund = row(QStringLiteral("l_fund_id")).toInt();
        if (row(QStringLiteral("l_date")).toInt() != FundInfoA(fund).l_business_date) {
            return QStringLiteral("N/A");
        }
        return amount(text);
    };
}

TRule CurrencyText() {
    return [](const QString& text, const TRowField&) {
        // A blank code is answered here without a lookup.
        return text.trimmed().isEmpty() ? QString() : CurrencyInfoA(text.trimmed()).vc_currency_name;
    };
}

TRule FundNameText() {
    return [](const QString& text, const TRowField&) {
        // The field holds the fund's id; the name is looked up whenever the text is asked for, so
        // nothing is stored in the rule.
        return text.trimmed().isEmpty() ? QString() : FundInfoA(text.toInt()).vc_fund_name;
    };
}

TRule DealFlagText() {
    return codeTexts({{u"1", u"已处理"}, {u"0", u"未处理"}});
}

TRule DelStatusText() {
    return codeTexts({{u"1", u"已删除"}, {u"0", u"未删除"}});
}

TRule EnablePointText() {
    return codeTexts({{u"0", u"立即或复核通过后生效"}, {u"1", u"日初"}, {u"2", u"日终"}, {u"4", u"日间"}});
}

TRule ReturnPointText() {
    return codeTexts({{u"1", u"日初"}, {u"2", u"日终"}});
}

TRule ReturnStateText() {
    return [](const QString& text, const TRowField& row) {
        // Only operation 107 with a return date has a return state. For such a row '1' reads as
        // returned and everything else, blank included, as not returned; a 107 row with
        // l_return_date 0 stays empty.
        if (code(row) != 107 || row(QStringLiteral("l_return_date")).toInt() == 0) {
            return QString();
        }
        return text.trimmed() == u"1" ? QStringLiteral("已返还") : QStringLiteral("未返还");
    };
}

TRule FreezeExpiryText() {
    return [](const QString& text, const TRowField&) {
        return text.trimmed() == u"1" ? QStringLiteral("到期后影响可用") : QStringLiteral("到期后不影响可用");
    };
}

TRule ExpiryEffectText() {
    return [](const QString& text, const TRowField& row) {
        // The code decides before the flag is looked at: a blank flag on a 103 row gives the "不影响"
        // text, the same flag on a 107 row gives nothing.
        return code(row) == 103 || code(row) == 104 ? FreezeExpiryText()(text, row) : QString();
    };
}

TRule ShareChangeText() {
    return [](const QString& text, const TRowField& row) {
        // For codes 121 to 124 a zero share is replaced by a note that it is calculated live. A
        // blank text also converts to 0 and gets the note, while 500 on such a row, or 0 on a 131
        // row, is formatted as an amount.
        if (code(row) >= 121 && code(row) <= 124 && text.trimmed().toDouble() == 0) {
            return QStringLiteral("实时计算");
        }
        return amount(text);
    };
}

TRule InfluenceT0Text(const QString& logPrefix) {
    // The lookup table is built once here and copied into the rule, not rebuilt for each cell.
    const TRule texts = codeTexts({{u"1", u"增加减少均影响T+0可用"},
                                   {u"0", u"不影响T+0可用"},
                                   {u"2", u"仅对减少方向影响T+0可用"},
                                   {u"3", u"仅对增加方向影响T+0可用"}});
    return [texts, logPrefix](const QString& text, const TRowField& row) {
        // Written before the lookup, so unknown codes are logged too. The line is repeated each
        // time a text is requested, so the log grows with the cells drawn.
        WriteHostLog(5, logPrefix + text);
        return texts(text, row);
    };
}

TRule LinkStateText() {
    return codeTexts({{u"0", u"无需联动"}, {u"6", u"未联动"}, {u"7", u"已联动"}});
}

TRule YesNoText() {
    return codeTexts({{u"1", u"是"}, {u"0", u"否"}});
}

// Settings must be made before Preview. The print object is local and ends with this call, while
// the grid stays with the caller.
void PrintGrid(TDBGridEh* grid, const QString& title) {
    TPrintDBGridEh print(grid);
    print.Landscape = true;
    print.Margins = QMarginsF(2, 2, 2, 2);
    print.Title = title;
    print.Preview();
}

TFieldTexts PositionTexts() {
    TFieldTexts texts = rulesOf({{"L_DATE", DateText()}, {"vc_currency_no", CurrencyText()}});
    // These columns show a figure only on the fund's business date; the longer list below is shown
    // as an amount on every date. A column should stand in one list only, since a second insert
    // under the same key replaces the first rule.
    for (const char* column : {"EN_USABLE_CASH", "en_t1_cash", "en_t0Ins_cash", "en_t1Ins_cash", "en_futures_enable"}) {
        texts.insert(QString::fromLatin1(column).toLower(), BusinessDayAmountText());
    }
    for (const char* column :
         {"EN_BEGIN_CASH",      "EN_BASIC_FROZEN_BALANCE", "EN_CURRENT_CASH",        "EN_BANKTRADET0",
          "EN_BANKTRADET1",     "en_new_t0_enable",        "EN_FROZEN_BALANCE",      "EN_UNFROZEN_BALANCE",
          "en_buy_balance",     "en_sale_balance",         "EN_BEGIN_FUTURE_RIGHTS", "en_futures_balance",
          "en_payin_total",     "en_payout_total",         "en_payin_balance",       "en_payout_balance",
          "EN_BEGIN_T0_ENABLE", "EN_BEGIN_T1_ENABLE",      "EN_CASH_ENABLE_HK",      "EN_INS_CASH_HK",
          "EN_CASH_ENABLE_HK2", "EN_INS_CASH_HK2",         "en_secacc_bonus",        "bankAsset",
          "en_yebzj_balance",   "EN_BANKFUTURE",           "EN_OCCUPYFUTURE",        "EN_PREIPO_DEPOSIT"}) {
        texts.insert(QString::fromLatin1(column).toLower(), AmountText());
    }
    return texts;
}

TFieldTexts ReviewTexts() {
    // The "chk" prefix tells log lines of the review list from those of the operation query.
    TFieldTexts texts = businessTexts(QStringLiteral("chk  sInfluenceT0:="));
    texts.insert(QStringLiteral("c_deal_flag"), DealFlagText());
    return texts;
}

TFieldTexts OperationTexts() {
    TFieldTexts texts = businessTexts(QStringLiteral("sInfluenceT0:="));
    texts.insert(QStringLiteral("c_gx_cash_linked_status"), LinkStateText());
    return texts;
}

// The list is built on the first call and kept, so the reference stays valid and later calls cost
// nothing. Labels keep their @JJ@ mark; replacing it here would freeze the fund word as it was at
// that first call.
const QList<TDetailField>& CheckDetailFields() {
    static const QList<TDetailField> fields = [] {
        // Gives two decimals without grouping, so 1234.5 becomes 1234.50. Unlike AmountText it
        // hands back a text that is not a number unchanged.
        const TRule occurBalance = [](const QString& text, const TRowField&) {
            bool ok = false;
            const double value = text.trimmed().toDouble(&ok);
            return ok ? QString::number(value, 'f', 2) : text;
        };
        // The order of the entries is the order of the panel. An empty rule leaves the value as
        // stored, so a user of the list must test the rule before calling it.
        const std::initializer_list<std::tuple<const char16_t*, const char*, TRule>> table = {
            {u"批    号:", "L_BATCH_NO", {}},
            {u"发生日期:", "L_DATE", DateText()},
            {u"时    间:", "l_time", TimeText()},
            {u"操 作 员:", "vc_operator_name", {}},
            {u"操作类型:", "VC_BUSIN_NAME", {}},
            {u"@JJ@序号:", "L_FUND_ID", {}},
            {u"@JJ@代码:", "vc_fund_code", {}},
            {u"@JJ@名称:", "VC_FUND_NAME", {}},
            {u"目标@JJ@:", "L_TARGET_FUND", FundNameText()},
            {u"资产单元:", "VC_ASSET_NAME", {}},
            {u"目标资产单元:", "VC_TARGET_ASSET_NAME", {}},
            {u"币    种:", "vc_currency_no", CurrencyText()},
            {u"发生金额:", "EN_OCCUR_BALANCE", occurBalance},
            {u"变动份额:", "en_occur_share", ShareChangeText()},
            {u"操作生效日期:", "L_OPERATE_ENABLE_DATE", DateText()},
            {u"操作生效时点:", "C_ENABLE_POINT", EnablePointText()},
            {u"操作失效日期:", "L_OPERATE_DISABLE_DATE", DateText()},
            {u"到期可用标志:", "c_enable_flag", ExpiryEffectText()},
            {u"原生效日期:", "L_OLD_FROZEN_DATE", DateText()},
            {u"原失效日期:", "L_CASH_EXPIRE_DATE", DateText()},
            {u"处理状态:", "C_DEAL_FLAG", DealFlagText()},
            {u"备    注:", "VC_MEMO", {}},
            {u"复核状态:", "VC_CHECK_FLAG", {}},
            {u"复核操作员 :", "VC_CHECK_OP_NAME", {}},
            {u"复核日期:", "L_CHECK_DATE", DateText()},
            {u"复核时间:", "L_CHECK_TIME", TimeText()},
            {u"复核备注:", "VC_CHECK_MEMO", {}},
            {u"删除标志:", "C_DEL_STATUS", DelStatusText()},
            {u"删除人员:", "VC_DEL_OPERATOR", {}},
            {u"删除日期:", "L_DEL_DATE", DateText()},
            {u"删除时间:", "L_DEL_TIME", TimeText()},
            {u"返还日期:", "L_RETURN_DATE", DateText()},
            {u"返还时点:", "C_RETURN_POINT", ReturnPointText()},
            {u"返还状态:", "C_RETURN_DEAL_FLAG", ReturnStateText()},
            {u"托 管 行:", "vc_custodian_name", {}},
            {u"远期调整影响T+0可用:", "c_influence_t0", InfluenceT0Text(QStringLiteral("chk  sInfluenceT0:="))}};
        QList<TDetailField> list;
        for (const auto& [label, field, rule] : table) {
            list.append({QString::fromUtf16(label), QString::fromLatin1(field), rule});
        }
        return list;
    }();
    return fields;
}

} // namespace cashtexts
