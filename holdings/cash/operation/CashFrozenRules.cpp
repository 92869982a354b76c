/*
 * Judges a freeze or unfreeze against the cash figures and builds its memo and packet.
 * FrozenShortfalls picks the balance to test by the direction and the amount's sign, and the
 * overdraft flag turns each unit-level shortfall into a question or a refusal. FrozenPacket sends
 * the entry's memo as it stands, so FrozenMemo has to be applied beforehand.
 */
#include "holdings/cash/operation/CashFrozenRules.h"

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/cash/operation/CashOperation.h"
#include "holdings/common/FinPubFunc.h"

namespace {

TChangeShortfall shortfall(bool overdraft, const QString& ask, const QString& refuse) {
    return overdraft ? TChangeShortfall{TChangeShortfall::Ask, ask}
                     : TChangeShortfall{TChangeShortfall::Refuse, refuse};
}

} // namespace

QList<TChangeShortfall> FrozenShortfalls(bool freeze, double amount, const TFrozenAvailability& figures,
                                         const QString& fundWord) {
    // An empty flag counts as "1"; any other value makes a unit-level shortfall a refusal.
    const bool overdraft = figures.overDraft.isEmpty() || figures.overDraft == u"1";
    const QString unit = QStringLiteral("该资产单元的");
    QList<TChangeShortfall> found;
    if (freeze && FloatGreater(amount, 0)) {
        if (FloatLess(figures.unitAvailable, 0)) {
            found.append(shortfall(overdraft, unit + QStringLiteral("可用金额已小于零,您需要继续冻结吗?"),
                                   unit + QStringLiteral("可用金额已小于零,不允许继续冻结!")));
        } else if (FloatLess(figures.unitAvailable, amount)) {
            found.append(shortfall(overdraft, unit + QStringLiteral("可用金额不足,您需要继续冻结吗?"),
                                   unit + QStringLiteral("可用金额不足,不允许继续冻结!")));
        }
        // The fund is tested only while nothing has been refused, which keeps a refusal last in
        // the list. isEmpty has to come first, because last() needs a non-empty list. Freezing 800
        // with 500 on the unit and 600 on the fund gives two questions under flag "1" and a single
        // refusal under "0".
        if ((found.isEmpty() || found.last().kind == TChangeShortfall::Ask) &&
            FloatLess(figures.fundAvailable, amount)) {
            found.append({TChangeShortfall::Ask,
                          QStringLiteral("该") + fundWord + QStringLiteral("的可用金额不足,您需要继续吗?")});
        }
        return found;
    }
    // Takes a freeze of zero or less and an unfreeze below zero, which draw on the amount already
    // frozen or unfrozen. An unfreeze of zero or more passes untested.
    if (freeze || FloatLess(amount, 0)) {
        const double balance = freeze ? figures.frozen : figures.unfrozen;
        const QString word = freeze ? QStringLiteral("冻结") : QStringLiteral("解冻");
        if (FloatLess(balance, 0)) {
            // The amount is not positive here, so adding it takes from the balance: -300 against
            // 200 leaves -100 and is short, against 500 it leaves 200 and passes.
            found.append(shortfall(
                overdraft, unit + word + QStringLiteral("金额已小于零,您需要继续") + word + QStringLiteral("吗?"),
                unit + word + QStringLiteral("金额已小于零,不允许继续") + word + u'!'));
        } else if (FloatLess(amount + balance, 0)) {
            found.append(shortfall(overdraft,
                                   unit + word + QStringLiteral("金额不足,您需要继续") + word + QStringLiteral("吗?"),
                                   unit + word + QStringLiteral("金额不足,不允许继续") + word + u'!'));
        }
    }
    return found;
}

QString FrozenMemo(bool freeze, const QString& remark, const QString& influence) {
    QString memo = GetBusinOpFlagName(freeze ? 103 : 104, 0);
    if (!remark.isEmpty()) {
        memo += u':' + remark;
    }
    // Added before the cut, so a long remark can push this note out of the 64 bytes.
    if (influence == u"0") {
        memo += QStringLiteral("(不影响T+0可用)");
    }
    return CutStrByBytes(memo, 64);
}

TqmPackage FrozenPacket(const TFrozenEntry& entry) {
    TqmPackage packet;
    // Also writes the target fund and target unit, both "0" by default, since a freeze has no
    // other side.
    AddEntryHead(packet, entry.Date, entry.FundId, entry.AssetId);
    AddPacketFields(packet, {{"l_operate_enable_date", entry.EnableDate},
                             {"c_enable_point", entry.EnablePoint},
                             {"l_operate_disable_date", entry.DisableDate},
                             {"c_enable_flag", entry.EnableFlag},
                             {"l_operator_no", GetLoginOperNo()},
                             {"l_check_operator", QStringLiteral("0")},
                             {"l_frozen_no", QStringLiteral("0")},
                             {"en_occur_balance", entry.Amount},
                             {"c_check_flag", QStringLiteral("2")},
                             {"c_influence_t0", entry.Influence},
                             {"vc_memo", entry.Memo},
                             {"vc_busin_opflag", entry.Freeze ? QStringLiteral("103") : QStringLiteral("104")},
                             {"vc_check_memo", QString()}});
    AddPacketIdentity(packet);
    packet.Add(QStringLiteral("vc_currency_no"), entry.CurrencyNo);
    return packet;
}
