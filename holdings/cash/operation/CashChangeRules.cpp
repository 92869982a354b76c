/*
 * Decides what a cash change entry means and whether it may go on, from plain values and constant
 * tables, without keeping state between calls. The operation code drives nearly everything: it
 * selects the sign of an estimate, the figure an amount is tested against and the wording shown.
 * In target mode the code should be settled by FlipChangeType first, since the later rules take it
 * as given. The shortfall functions share one test and differ in the figure and texts they hand to
 * it. The memo builder and the re-entry comparison are tied together by a marker text.
 */
#include "holdings/cash/operation/CashChangeRules.h"

#include <cmath>

#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"

namespace {

// Each pair holds the increase first and its decrease second; FlipChangeType depends on that
// order.
constexpr std::pair<int, int> kIncreaseDecrease[] = {{108, 109}, {110, 111}, {151, 152}, {171, 172}};

// ChangeMemo writes this marker and ReentryMismatches searches stored memos for it, so a changed
// text would no longer be recognised in records already pending.
const QString kNoGrun = QStringLiteral("(不传GRUN)");

/// The multipliers of the adjustment on cash, frozen and futures in mode 1.
struct TPreviewRule {
    int code;
    int cash;
    int frozen;
    int futures;
};
// Codes 171 and 172 have no row because AdjustPreview returns before the table is read. An
// adjustment of 50 with code 109 lowers frozen and futures by 50 and leaves cash alone.
constexpr TPreviewRule kPreviewRules[] = {{108, 0, 1, 1},  {109, 0, -1, -1}, {110, 0, 0, 1},
                                          {111, 0, 0, -1}, {151, 1, 1, 1},   {152, -1, -1, -1}};

/// The texts of one figure's test: below zero and short, refusal and question each.
struct TShortfallTexts {
    const char16_t* belowRefuse;
    const char16_t* belowAsk;
    const char16_t* shortRefuse;
    const char16_t* shortAsk;
};

constexpr TShortfallTexts kDerivativeTexts = {
    u"该资产单元的可用期货保证金已小于零,不允许进行操作!", u"该资产单元的可用期货保证金已小于零,您需要继续吗?",
    u"该资产单元的可用期货保证金不足,不允许进行操作!", u"该资产单元的可用期货保证金不足,您需要继续吗?"};
constexpr TShortfallTexts kBalanceTexts = {
    u"该资产单元的期货保证金账户余额已小于零,不允许进行操作!", u"该资产单元的期货保证金账户余额已小于零,您需要继续吗?",
    u"该资产单元的期货保证金账户余额不足,不允许进行操作!", u"该资产单元的期货保证金账户余额不足,您需要继续吗?"};
constexpr TShortfallTexts kIndexBalanceTexts = {u"该资产单元的股指期货保证金账户余额已小于零,不允许进行操作!",
                                                u"该资产单元的股指期货保证金账户余额已小于零,您需要继续吗?",
                                                u"该资产单元的股指期货保证金账户余额不足,不允许进行操作!",
                                                u"该资产单元的股指期货保证金账户余额不足,您需要继续吗?"};
constexpr TShortfallTexts kUnitTexts = {
    u"该资产单元的可用金额已小于零,不允许继续增加期货保证金!", u"该资产单元的可用金额已小于零,您需要继续减少吗?",
    u"该资产单元的可用金额不足,不允许继续增加期货保证金!", u"该资产单元的可用金额不足,您需要继续吗?"};

// The negative figure is tested first, so -5 gives the "below zero" text even for an amount of 0.
// With a figure of 100, an amount of 100 passes and 100.5 is short. An `overDraft` of "1" turns
// the refusal into a question; any other value, empty included, refuses.
TChangeShortfall testFigure(double figure, double amount, const QString& overDraft, const TShortfallTexts& texts) {
    const bool ask = overDraft == u"1";
    if (FloatLess(figure, 0)) {
        return {ask ? TChangeShortfall::Ask : TChangeShortfall::Refuse,
                QString::fromUtf16(ask ? texts.belowAsk : texts.belowRefuse)};
    }
    if (FloatGreater(amount, figure)) {
        return {ask ? TChangeShortfall::Ask : TChangeShortfall::Refuse,
                QString::fromUtf16(ask ? texts.shortAsk : texts.shortRefuse)};
    }
    return {};
}

struct TConfirm {
    int code;
    const char16_t* verb;
    const char16_t* object;
};
constexpr TConfirm kConfirms[] = {
    {108, u"您确定要增加", u"的期货保证金"},           {109, u"您确定要减少", u"的期货保证金"},
    {110, u"您确定要强增", u"的期货保证金"},           {111, u"您确定要强减", u"的期货保证金"},
    {151, u"您确定要增加", u"的期货保证金(影响现金)"}, {152, u"您确定要减少", u"的期货保证金(影响现金)"},
    {171, u"您确定要从", u"冻结期货保证金"},           {172, u"您确定要从", u"减少冻结期货保证金"}};

} // namespace

int FlipChangeType(int code, double delta) {
    // The magnitude must reach 0.01 after RoundByMode before the delta counts as negative. So 108
    // with -50 becomes 109, 109 with 50 or 0 becomes 108, and 109 with -50 stays.
    const bool negative = RoundByMode(2, 0, std::abs(delta)) >= 0.01 && delta < 0;
    for (const auto& [increase, decrease] : kIncreaseDecrease) {
        if (negative && code == increase) {
            return decrease;
        }
        if (!negative && code == decrease) {
            return increase;
        }
    }
    return code;
}

bool IsDecreaseAmount(int code, bool targetMode) {
    return code == 109 || code == 111 || code == 172 || (targetMode && code == 152);
}

TCashPreview AdjustPreview(int code, TAmountEntry typed, double value, const TCashPreview& base) {
    TCashPreview preview = base;
    if (typed == TAmountEntry::None || code == 171 || code == 172) {
        return preview;
    }
    if (typed == TAmountEntry::Target) {
        // The sign comes from the delta, not from the code, so 151 and 152 share this branch. With
        // futures 1000, frozen 200 and cash 500, a target of 1300 under 151 gives a delta of 300
        // and so 1300, 500 and 800.
        const double delta = value - base.futures;
        preview.futures = value;
        if (code != 110 && code != 111) {
            preview.frozen += delta;
        }
        if (code == 151 || code == 152) {
            preview.cash += delta;
        }
        return preview;
    }
    // Here the table supplies the sign, so `value` is the plain amount typed. A code without a row
    // leaves the base figures.
    for (const TPreviewRule& rule : kPreviewRules) {
        if (rule.code == code) {
            preview.cash += rule.cash * value;
            preview.frozen += rule.frozen * value;
            preview.futures += rule.futures * value;
        }
    }
    return preview;
}

TChangeShortfall ChangeShortfall(int code, double amount, const TChangeAvailability& unit) {
    switch (code) {
    case 108: {
        TChangeShortfall result = testFigure(unit.unitAvailable, amount, unit.overDraft, kUnitTexts);
        // Only the below-zero refusal gets the management-unit wording. The figure is tested again
        // because the result's kind does not tell a negative figure from a short one.
        if (unit.managementUnit && result.kind == TChangeShortfall::Refuse && FloatLess(unit.unitAvailable, 0)) {
            result.text = QStringLiteral("该管理单元的可用金额已小于零,不允许继续增加期货保证金!");
        }
        return result;
    }
    case 109:
    case 152:
    case 171:
        return testFigure(unit.derivativeEnable, amount, unit.overDraft, kDerivativeTexts);
    case 111:
        return testFigure(unit.futuresBalance, amount, unit.overDraft, kBalanceTexts);
    case 172:
        // `overDraft` is not consulted: releasing more than is frozen is refused outright.
        // Releasing exactly the frozen amount passes and leaves 0.
        if (FloatGreater(amount, unit.futuresFrozen)) {
            return {TChangeShortfall::Refuse, QStringLiteral("该资产单元的期货保证金冻结金额将小于0，不允许进行操作!")};
        }
        return {};
    default:
        return {};
    }
}

// Narrower than ChangeShortfall: 171 and 172 pass here untested, and 111 uses the same figure with
// other texts.
TChangeShortfall ModifyShortfall(int code, double amount, const TChangeAvailability& unit) {
    switch (code) {
    case 108:
    case 109:
    case 152:
        return ChangeShortfall(code, amount, unit);
    case 111:
        return testFigure(unit.futuresBalance, amount, unit.overDraft, kIndexBalanceTexts);
    default:
        return {};
    }
}

QString ChangeConfirmQuestion(int code, const QString& assetName, const QString& amountText, bool managementWord) {
    // With `managementWord` set, just 151 and 152 keep a question; the empty result means there is
    // nothing to ask.
    if (managementWord && code != 151 && code != 152) {
        return {};
    }
    for (const TConfirm& confirm : kConfirms) {
        if (confirm.code == code) {
            return QString::fromUtf16(confirm.verb) + assetName + QString::fromUtf16(confirm.object) + amountText +
                   QStringLiteral("元吗?");
        }
    }
    return {};
}

QString ChangeMemo(int code, const QString& remark, bool grunShown, bool grunTicked) {
    const QString memo = GetBusinOpFlagName(code, 0) + (remark.isEmpty() ? QString() : u':' + remark);
    if (grunShown && !grunTicked) {
        // The marker is added after the cut so that a long remark cannot push it out. It takes 10
        // bytes where a Chinese character counts as two, which brings 118 to the same limit of
        // 128.
        return CutStrByBytes(memo, 118) + kNoGrun;
    }
    return CutStrByBytes(memo, 128);
}

QString ReentryMismatches(const TChangeEntry& stored, const TChangeEntry& entered, bool grunShown, bool grunTicked,
                          const QString& fundWord) {
    // All comparisons are made, so the user sees every difference at once. Texts must match
    // exactly, while amounts go through FloatEqual. The marker stands for an unticked box, so
    // "marker present" equal to "ticked" is the mismatch: present and ticked, or absent and
    // unticked.
    const std::pair<bool, QString> checks[] = {
        {stored.code != entered.code, QStringLiteral("复核确认的操作类型不符;")},
        {stored.fundId != entered.fundId, QStringLiteral("复核确认的") + fundWord + QStringLiteral("不符;")},
        {stored.enableDate != entered.enableDate, QStringLiteral("复核确认的操作生效日期不符;")},
        {stored.assetId != entered.assetId, QStringLiteral("复核确认的资产单元不符;")},
        {stored.currency != entered.currency, QStringLiteral("复核确认的币种不符;")},
        {!FloatEqual(stored.amount, entered.amount), QStringLiteral("复核确认的调整金额不符;")},
        {stored.point != entered.point, QStringLiteral("复核确认的操作生效时点不符;")},
        {grunShown && stored.memo.contains(kNoGrun) == grunTicked, QStringLiteral("复核确认的发送GRUN标志不符;")}};
    QString mismatches;
    for (const auto& [differs, text] : checks) {
        if (differs) {
            mismatches += u'\n' + text;
        }
    }
    return mismatches;
}
