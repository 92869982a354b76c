/*
 * Turns an operation code, a few texts and the figures of a position into decisions and texts for
 * the dialogs, and a finished entry into a request packet. Nothing is kept between calls, so every
 * answer rests on its arguments, apart from the workstation read while a packet is built. Refusals
 * come back as text, and an empty string lets the operation go on. Questions and most quantity
 * checks are looked up by code in constant tables, so supporting another code mostly means adding
 * a row. The memo writer and the memo reader share one suffix constant and must change together.
 */
#include "holdings/positions/dialogs/StockOpRules.h"

#include <array>
#include <cmath>

#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/PacketFields.h"
#include "holdings/positions/review/StockOperationPacket.h"

namespace {

// Sums and differences of doubles can miss zero by a tiny amount; a figure of -1e-12 still counts
// as zero here, while -0.01 counts as negative.
constexpr double kBelowZero = -1e-9;
constexpr int kMemoBytes = 64;
// Limits the part before the suffix; the suffix is appended afterwards, so the stored memo is
// longer than this.
constexpr int kNotSentBytes = 118;
const QString kNotSent = QStringLiteral("(不传TDMS)");

struct TQuestionWords {
    int code;
    const char16_t* verb;
    const char16_t* object;
};

// Rows are found by code, so their order is free. The size must match the rows: a larger one
// leaves zeroed entries with code 0 and null texts.
constexpr std::array<TQuestionWords, 18> kQuestionWords = {{
    {201, u"下增加", u"的数量"},
    {202, u"下减少", u"的数量"},
    {211, u"下增加", u"的网上新股待上市数量"},
    {212, u"下减少", u"的网上新股待上市数量"},
    {213, u"下增加", u"的配股待上市数量"},
    {214, u"下减少", u"的配股待上市数量"},
    {215, u"下增加", u"的当日配股数量"},
    {216, u"下减少", u"的当日配股数量"},
    {217, u"下增加", u"的红股待上市数量"},
    {218, u"下减少", u"的红股待上市数量"},
    {219, u"下增加", u"的网下新股待上市数量"},
    {220, u"下减少", u"的网下新股待上市数量"},
    {225, u"下增加", u"的分销额度"},
    {226, u"下减少", u"的分销额度"},
    {241, u"下增加", u"的质押数量"},
    {242, u"下减少", u"的质押数量"},
    {253, u"下增加", u"的个股期权标的券锁定"},
    {254, u"下减少", u"的个股期权标的券解锁"},
}};

/// One figure a decrease is tested against, with the texts of its two refusals.
struct TFigureTest {
    // A pointer to member lets a constant row name the figure it tests, so one function can serve
    // every row.
    double THoldingFigures::*figure;
    const char16_t* belowZero;
    const char16_t* shortText;
};

constexpr TFigureTest kFrozenTest = {&THoldingFigures::Frozen, u"证券的冻结数量已小于等于零,不允许继续减少!",
                                     u"证券的冻结数量不足,不允许继续减少!"};

// The tests of one code: its own figure first, then the frozen quantity as well when `frozenToo`
// is set.
struct TCodeTests {
    int code;
    TFigureTest first;
    bool frozenToo;
};

// Codes without a row pass unchecked. A row tests the figure the operation draws on, which is why
// 241, an increase of the pledge, tests the available quantity, and 242 the pledged one. 226 is
// handled apart because its second test is on the unfrozen quantity.
constexpr std::array<TCodeTests, 10> kCodeTests = {{
    {202,
     {&THoldingFigures::Available, u"证券的可用数量已小于等于零,不允许继续减少!",
      u"证券的可用数量不足,不允许继续减少!"},
     false},
    {241,
     {&THoldingFigures::Available, u"证券的可用数量已小于等于零,不允许继续增加质押!",
      u"证券的可用数量不足,不允许继续增加质押!"},
     false},
    {242,
     {&THoldingFigures::Impawn, u"证券的质押数量已小于等于零,不允许继续减少质押!",
      u"证券的质押数量不足,不允许继续减少质押!"},
     false},
    {253,
     {&THoldingFigures::Available, u"证券的可用数量已小于等于零,不允许继续锁定标的券!",
      u"证券的可用数量不足,不允许继续锁定标的券!"},
     false},
    {254,
     {&THoldingFigures::LockEnable, u"证券的备兑解锁可用数量已小于等于零,不允许继续解锁标的券!",
      u"证券的备兑解锁可用数量不足,不允许继续解锁标的券!"},
     false},
    {212,
     {&THoldingFigures::Uncirculated, u"证券的网上新股待上市数量已小于等于零,不允许继续减少!",
      u"证券的网上新股待上市数量不足,不允许继续减少!"},
     true},
    {220,
     {&THoldingFigures::YjUncirculated, u"证券的网下新股待上市数量已小于等于零,不允许继续减少!",
      u"证券的网下新股待上市数量不足,不允许继续减少!"},
     true},
    {214,
     {&THoldingFigures::TotalShareout, u"证券的配股待上市数量已小于等于零,不允许继续减少!",
      u"证券的配股待上市数量不足,不允许继续减少!"},
     true},
    {216,
     {&THoldingFigures::TodayShareout, u"证券的当日配股数量已小于等于零,不允许继续减少!",
      u"证券的当日配股数量不足,不允许继续减少!"},
     true},
    {218,
     {&THoldingFigures::Dividend, u"证券的红股待上市数量已小于等于零,不允许继续减少!",
      u"证券的红股待上市数量不足,不允许继续减少!"},
     true},
}};

constexpr TFigureTest kDistributionTest = {&THoldingFigures::Distribution,
                                           u"证券的分销额度已小于等于零,不允许继续减少!",
                                           u"证券的分销额度不足,不允许继续减少!"};
constexpr TFigureTest kUnfrozenTest = {&THoldingFigures::Unfrozen, u"证券的解冻数量已小于等于零,不允许继续减少!",
                                       u"证券的解冻数量不足,不允许继续减少!"};

// The negative figure is tested first, since it would also be less than any positive quantity and
// would get the wrong text. For a quantity of 100, a figure of -5 gives the first text and a
// figure of 50 the second.
QString failedTest(const TFigureTest& test, double quantity, const THoldingFigures& figures) {
    const double figure = figures.*test.figure;
    if (figure < kBelowZero) {
        return QString::fromUtf16(test.belowZero);
    }
    if (FloatLess(figure, quantity)) {
        return QString::fromUtf16(test.shortText);
    }
    return {};
}

// The other decreasing codes of the question table are missing because ChangeFixesAmounts covers
// them, so they have no cost to sign.
bool isDecrease(int code) {
    return code == 202 || code == 212 || code == 220;
}

} // namespace

// The codes are constants quoted as text, so nothing needs binding, and the final ordering makes
// the order of appending irrelevant. 215 and 216 are not offered, though the question and check
// tables know them.
QString ChangeTypesSql(bool optionLock, bool distribQuota) {
    QString codes = QStringLiteral("'201','202','211','212','213','214','217','218','219','220','241','242'");
    if (distribQuota) {
        codes += QStringLiteral(",'225','226'");
    }
    if (optionLock) {
        codes += QStringLiteral(",'253','254'");
    }
    return QStringLiteral("select VC_BUSIN_OPFLAG,VC_BUSIN_NAME from tbusinopflag where VC_BUSIN_OPFLAG in (") + codes +
           QStringLiteral(") order by VC_BUSIN_OPFLAG");
}

bool ChangeFixesAmounts(int code) {
    return (code >= 213 && code <= 218) || code == 225 || code == 226 || code == 241 || code == 242 || code == 253 ||
           code == 254;
}

QString ChangeQuestion(int code, const QString& combiName, const QString& stockName, const QString& quantity) {
    for (const TQuestionWords& words : kQuestionWords) {
        if (words.code == code) {
            return QStringLiteral("您确定要在") + combiName + QString::fromUtf16(words.verb) + stockName +
                   QString::fromUtf16(words.object) + quantity + QStringLiteral("股吗?");
        }
    }
    return {};
}

// The market is tested before the security's type: type "E" in market "3" takes the combi's type,
// not "4".
QString DerivedInvestType(const QString& market, const QString& stockType, const QString& combiInvestType) {
    if (market == u"3" || market == u"4" || market == u"7" || market == u"9") {
        return combiInvestType.trimmed().isEmpty() ? QStringLiteral("a") : combiInvestType;
    }
    return ForcedInvestTypeOf(stockType) == u"4" ? QStringLiteral("4") : QStringLiteral("1");
}

QString ForcedInvestTypeOf(const QString& stockType) {
    if (stockType == u"A" || stockType == u"x") {
        return QStringLiteral("1");
    }
    if (stockType == u"E" || stockType == u"L" || stockType == u"X") {
        return QStringLiteral("4");
    }
    return {};
}

bool UnitQuestionNeeded(double quantity, double unit) {
    // Both numbers are compared in whole hundredths. The 0.1 makes up for binary rounding: 0.29 *
    // 100 comes out just under 29 and would truncate to 28. A quantity of 150 with unit 100 gives
    // 15000 % 10000 = 5000, so the question is asked.
    const auto divisor = static_cast<long long>(std::trunc(unit * 100 + 0.1));
    // The remainder below would otherwise divide by zero.
    if (divisor == 0) {
        return false;
    }
    return static_cast<long long>(std::trunc(quantity * 100 + 0.1)) % divisor != 0;
}

QString ChangeShortfall(int code, double quantity, const THoldingFigures& figures) {
    if (code == 226) {
        QString refusal = failedTest(kDistributionTest, quantity, figures);
        return refusal.isEmpty() ? failedTest(kUnfrozenTest, quantity, figures) : refusal;
    }
    for (const TCodeTests& tests : kCodeTests) {
        if (tests.code != code) {
            continue;
        }
        // For 212 with quantity 100, 150 awaiting listing and 80 frozen, this test passes and the
        // frozen one then refuses.
        QString refusal = failedTest(tests.first, quantity, figures);
        if (refusal.isEmpty() && tests.frozenToo) {
            refusal = failedTest(kFrozenTest, quantity, figures);
        }
        return refusal;
    }
    return {};
}

// The quantity is signed. A positive 203 is limited by what is available, while a negative one
// takes back frozen quantity and is limited by that.
QString FreezeShortfall(int code, double quantity, double available, double frozen, double unfrozen) {
    if (code == 203) {
        if (FloatGreater(quantity, 0)) {
            return FloatGreater(quantity, available) ? QStringLiteral("证券的可用数量小于冻结数量,不允许进行操作!")
                                                     : QString();
        }
        if (frozen < kBelowZero) {
            return QStringLiteral("证券的冻结数量已小于零,不允许进行操作!");
        }
        // The quantity is not positive here, so adding it gives what would remain: -30 against 20
        // frozen leaves -10 and is refused.
        return quantity + frozen < kBelowZero ? QStringLiteral("证券的冻结数量不足,不允许进行操作!") : QString();
    }
    // Reached for codes other than 203; just a negative quantity is checked, against what has been
    // unfrozen.
    if (!FloatLess(quantity, 0)) {
        return {};
    }
    if (unfrozen < kBelowZero) {
        return QStringLiteral("证券的解冻数量已小于零,不允许进行操作!");
    }
    return quantity + unfrozen < kBelowZero ? QStringLiteral("证券的解冻数量不足,不允许进行操作!") : QString();
}

// Outside options, and for flag "1", the sign follows the direction of the change. Other option
// positions reverse it. Only price to cost can yield 0; cost to price gives 1 or -1 for every
// code.
int CostFactor(bool option, const QString& positionFlag, int code, bool priceToCost) {
    if (!option || positionFlag == u"1") {
        return isDecrease(code) ? -1 : 1;
    }
    if (!priceToCost) {
        return isDecrease(code) ? 1 : -1;
    }
    if (code == 201) {
        return -1;
    }
    return code == 202 ? 1 : 0;
}

// Counts the typed characters after the point rather than parsing a number, so trailing zeros
// count: "1.200" has three decimals and is refused where two are allowed.
QString OptionPriceRefusal(const QString& priceText, const QString& targetType) {
    const QString text = RemoveThousandSep(priceText).trimmed();
    const qsizetype point = text.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
    const int allowed = targetType == u"01" ? 4 : targetType == u"02" ? 3 : 2;
    if (decimals <= allowed) {
        return {};
    }
    const QString step = allowed == 4   ? QStringLiteral("0.0001")
                         : allowed == 3 ? QStringLiteral("0.001")
                                        : QStringLiteral("0.01");
    return QStringLiteral("成本单价在最小价差[") + step + QStringLiteral("]范围外!");
}

// The decimals per target type must match those in OptionPriceRefusal, or a computed price could
// be refused when checked.
QString OptionPriceText(double price, const QString& targetType) {
    return FormatDecimals(targetType == u"01" ? 4 : targetType == u"02" ? 3 : 2, price);
}

QString StockOpMemo(const QString& name, const QString& remark, bool notSent) {
    if (notSent) {
        // Cutting before appending keeps the suffix whole, so StockOpRemark can find it. The colon
        // is written here even when the remark is empty.
        return CutStrByBytes(name + u':' + remark, kNotSentBytes) + kNotSent;
    }
    return CutStrByBytes(remark.isEmpty() ? name : name + u':' + remark, kMemoBytes);
}

QString StockOpRemark(const QString& memo, const QString& name, bool& notSent) {
    // The extra character skipped is the colon: name "N" and memo "N:abc" give "abc". A memo that
    // is just the name gives an empty remark.
    QString remark = memo.startsWith(name) ? memo.mid(name.size() + 1) : memo;
    notSent = remark.contains(kNotSent);
    if (notSent) {
        // Removes by length from the end, relying on the suffix being last as StockOpMemo writes
        // it.
        remark.chop(kNotSent.size());
    }
    return remark;
}

bool StockOpMemoNotSent(const QString& memo) {
    return memo.contains(kNotSent);
}

QString EditNumberText(const QString& text) {
    const QString number = RemoveThousandSep(text).trimmed();
    return number.isEmpty() ? QStringLiteral("0") : number;
}

// Each text brings its own leading line break, so the list can follow a heading directly; no
// difference gives an empty string.
QString JoinMismatches(const std::vector<std::pair<bool, QString>>& checks) {
    QString list;
    for (const auto& [differs, text] : checks) {
        if (differs) {
            list += QStringLiteral("\r\n") + text;
        }
    }
    return list;
}

TqmPackage CodeMergePacket(const TCodeMergeEntry& entry) {
    TqmPackage packet;
    // Designated initializers must keep the order in which the head's fields are declared. A merge
    // stays within one fund, so the same fund is source and target.
    AddStockEntryHead(packet,
                      {.Code = QStringLiteral("231"),
                       .Date = entry.Date,
                       .FundId = entry.FundId,
                       .CombiId = entry.CombiId,
                       .TargetFund = entry.FundId,
                       .EnableDate = entry.OperateEnableDate,
                       .InvestType = entry.InvestType,
                       .TargetInvestType = QStringLiteral("1"),
                       .AdjustInvest = QStringLiteral("0"),
                       .StockholderId = entry.StockholderId,
                       .BindSeat = entry.BindSeat,
                       .InterCode = entry.SourceCode,
                       .Memo = entry.Memo},
                      CurrentStockWorkstation());
    packet.Add(QStringLiteral("vc_target_stock"), entry.TargetCode);
    packet.Add(QStringLiteral("l_trade_date"), entry.TradeDate);
    return packet;
}

// The entry supplies the operation code, so freezes, unfreezes and internal listings share this
// builder.
TqmPackage QuantityEntryPacket(const TQuantityEntry& entry) {
    TqmPackage packet;
    AddStockEntryHead(packet,
                      {.Code = entry.BusinOpFlag,
                       .Date = entry.Date,
                       .FundId = entry.FundId,
                       .CombiId = entry.CombiId,
                       .EnableDate = entry.OperateEnableDate,
                       .DisableDate = entry.OperateDisableDate,
                       .Amount = entry.Amount,
                       .InvestType = entry.InvestType,
                       .TargetInvestType = QStringLiteral("1"),
                       .AdjustInvest = QStringLiteral("0"),
                       .StockholderId = entry.StockholderId,
                       .BindSeat = entry.BindSeat,
                       .InterCode = entry.InterCode,
                       .Memo = entry.Memo},
                      CurrentStockWorkstation());
    return packet;
}
