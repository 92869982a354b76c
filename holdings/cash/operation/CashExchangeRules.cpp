/*
 * Decides whether a cash transfer may go ahead and builds the packet that carries it.
 * TransferShortfalls gives the refusal or questions, TransferMemo and RedistributeAmounts prepare
 * texts, and TransferPacket lays out a finished entry. The functions keep no state between calls,
 * and TransferPacket neither runs the tests nor cuts the memo, so the caller does both first.
 */
#include "holdings/cash/operation/CashExchangeRules.h"

#include <algorithm>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/base/Gbk.h"

namespace {

// TransferMemo cuts at this limit and TransferRemarkRoom computes from it; both must use the same
// value.
constexpr int kMemoBytes = 128;

// Each text is appended to a unit's or fund's name and has to read on from it.
struct ShortfallTexts {
    const char* belowZeroRefusal;
    const char* shortRefusal;
    const char* belowZeroQuestion;
    const char* shortQuestion;
    const char* fundQuestion;
};

constexpr ShortfallTexts kToday = {"的可用金额不足,不允许操作!", "的可用金额不足,不允许操作",
                                   "的可用金额已小于零,您需要继续划转吗?", "的可用金额不足,您需要继续划转吗?",
                                   "的可用金额不足,您需要继续划转吗?"};
constexpr ShortfallTexts kNextDay = {"的T+1日可用金额不足,不允许操作!", "的T+1日可用金额不足,不允许操作",
                                     "的T+1日可用金额已小于零,您需要继续划转吗?",
                                     "的T+1日可用金额不足,您需要继续划转吗?", "的T+1日可用金额不足,您需要继续划转吗?"};

} // namespace

QList<TTransferStep> TransferShortfalls(const TTransferAvailability& check) {
    ShortfallTexts texts = check.forward ? kNextDay : kToday;
    // Only the wording changes here, not the tests. The fund question keeps its T+1 wording in
    // both branches.
    if (check.forward && check.reversed) {
        texts.belowZeroRefusal = "的T+1可用金额不足,不允许操作!";
        texts.shortRefusal = "的T+1可用金额不足,不允许操作";
    } else if (check.forward && check.byTarget) {
        texts.belowZeroQuestion = kToday.belowZeroQuestion;
        texts.shortQuestion = kToday.shortQuestion;
    }
    const auto unit = [&check](const char* text) { return check.unitName + QString::fromUtf8(text); };
    QList<TTransferStep> steps;
    const bool belowZero = FloatLess(check.unitAvailable, 0);
    const bool shortOfAmount = FloatLess(check.unitAvailable, check.amount);
    // With 500 on the unit, 600 on the fund and 800 to move, a strict source gets one refusal and
    // nothing after it; any other gets two questions, the unit's and then the fund's.
    if (check.strict) {
        if (belowZero) {
            return {{true, unit(texts.belowZeroRefusal)}};
        }
        if (shortOfAmount) {
            return {{true, unit(texts.shortRefusal)}};
        }
    } else if (belowZero) {
        steps.append({false, unit(texts.belowZeroQuestion)});
    } else if (shortOfAmount) {
        steps.append({false, unit(texts.shortQuestion)});
    }
    // A strict source whose unit has enough gets here too: a fund shortfall is asked about, never
    // refused.
    if (check.fundCheck && FloatLess(check.fundAvailable, check.amount)) {
        steps.append({false, check.fundName + QString::fromUtf8(texts.fundQuestion)});
    }
    return steps;
}

QString InfluenceText(const QString& influence) {
    static const QStringList texts = {QStringLiteral("(不影响T+0可用)"), QStringLiteral("(增减均影响T+0可用)"),
                                      QStringLiteral("(仅减少方向影响T+0可用)"),
                                      QStringLiteral("(仅增加方向影响T+0可用)")};
    bool ok = false;
    const int index = influence.toInt(&ok);
    // Text that is no number leaves ok false, so "" gives no text, and neither does "4", past the
    // list's end.
    return ok && index >= 0 && index < texts.size() ? texts.at(index) : QString();
}

QString TransferMemo(int kind, const QString& remark, const QString& influence) {
    QString memo = GetBusinOpFlagName(107, kind);
    if (!remark.isEmpty()) {
        memo += u':' + remark;
    }
    // The influence text stands last, so an overlong remark pushes it out first.
    if (kind == 1) {
        memo += InfluenceText(influence);
    }
    return CutStrByBytes(memo, kMemoBytes);
}

int TransferRemarkRoom() {
    qsizetype influence = 0;
    // Ends at the first index without a text, so the valid values must stay an unbroken run from
    // 0.
    for (int index = 0; !InfluenceText(QString::number(index)).isEmpty(); ++index) {
        influence = std::max(influence, toGbk(InfluenceText(QString::number(index))).size());
    }
    qsizetype taken = 0;
    for (const int kind : {1, 2}) {
        taken = std::max(taken, toGbk(GetBusinOpFlagName(107, kind) + u':').size() + (kind == 1 ? influence : 0));
    }
    // If both names took 8 bytes, kind 1 would need 8 + 1 + 23 for the longest influence text,
    // leaving 96.
    return int(kMemoBytes - taken);
}

double TargetValueAmount(double unitValue, double fundValue, double targetPercent) {
    // Positive when the unit is above its target: 300 in a fund of 1000 with a target of 25 gives
    // 300 - 250 = 50.
    return RoundByMode(2, 0, unitValue - targetPercent * fundValue / 100);
}

double TotalRatio(const QList<double>& ratios) {
    double total = 0;
    for (const double ratio : ratios) {
        total += ratio;
    }
    // Rounding to two decimals lets three rows of 33.333, in sum 99.999, count as 100.
    return QString::number(total, 'f', 2).toDouble();
}

QStringList RedistributeAmounts(const QList<double>& ratios, double total) {
    const bool full = FloatGreaterEqual(TotalRatio(ratios), 100);
    QStringList amounts;
    double written = 0;
    for (int row = 0; row < ratios.size(); ++row) {
        // The last row absorbs the rounding: 100 split by three times 33.333 gives 33.33, 33.33
        // and 33.34. Below 100 percent it gets just its own share and part of the total stays
        // unassigned.
        if (row == ratios.size() - 1 && full) {
            amounts.append(FormatAmount(false, total - written));
            break;
        }
        const QString amount = FormatAmount(false, ratios.at(row) * total * 0.01);
        written += RemoveThousandSep(amount).toDouble();
        amounts.append(amount);
    }
    return amounts;
}

TqmPackage TransferPacket(const TTransferEntry& entry) {
    TqmPackage packet;
    const auto add = [&packet](const char* name, const QString& value) {
        packet.Add(QString::fromLatin1(name), value);
    };
    add("l_busin_no", QStringLiteral("0"));
    add("l_batch_no", QStringLiteral("0"));
    add("l_date", entry.Date);
    add("l_fund_id", entry.FundId);
    add("l_asset_id", entry.AssetId);
    add("l_target_fund", entry.TargetFund);
    add("l_operate_enable_date", entry.EnableDate);
    add("c_enable_point", entry.EnablePoint);
    add("l_operate_disable_date", entry.EnableDate);
    add("l_operator_no", GetLoginOperNo());
    add("l_check_operator", QStringLiteral("0"));
    add("l_frozen_no", QStringLiteral("0"));
    add("c_check_flag", QStringLiteral("2"));
    add("vc_busin_opflag", QStringLiteral("107"));
    add("vc_check_memo", QString());
    AddPacketIdentity(packet);
    add("vc_currency_no", entry.CurrencyNo);
    add("c_print_payment_paper", entry.PrintPaper ? QStringLiteral("1") : QStringLiteral("0"));
    if (entry.Batch) {
        add("c_batch_move", QStringLiteral("1"));
    }
    add("l_target_asset", entry.TargetAsset);
    // The batch names its memo before the amount and sends no influence flag.
    if (entry.Batch) {
        add("vc_memo", entry.Memo);
        add("en_occur_balance", entry.Amount);
    } else {
        add("c_influence_t0", entry.Influence);
        add("en_occur_balance", entry.Amount);
        add("vc_memo", entry.Memo);
    }
    add("l_return_date", entry.ReturnDate);
    add("c_return_point", entry.ReturnPoint);
    add("l_Count", QString::number(entry.Legs.size()));
    // l_Count must match the legs in this string, so both are taken from the same list.
    add("vc_exchange_string", CashExchangeString(entry.Legs));
    return packet;
}
