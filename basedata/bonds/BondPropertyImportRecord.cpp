// The columns of the bond-information file and the values derived from them.
#include "basedata/bonds/BondPropertyImportRecord.h"

#include <cmath>

#include <QRegularExpression>

#include "common/reference/InterCode.h"
#include "common/reference/Z9PublicStockRecord.h"

namespace {

struct TColumnText {
    const char* code;
    const char* caption;
};

// Entries are matched to TBondColumn by position alone, so a column added to the enum needs its
// pair at the same index here. The empty pair stands at NoColumn37 and keeps the later entries
// aligned. An entry missing at the end would still compile and would read as an empty code and
// caption.
constexpr std::array<TColumnText, kBondColumnCount> kColumns{{
    {"ZQDM", "债券代码"},
    {"FXRQ", "发行日期"},
    {"JSRQ", "结束日期"},
    {"QXRQ", "最近起息日"},
    {"SSRQ", "上市日期"},
    {"ZQQX", "期限"},
    {"FXJG", "发行价格"},
    {"ZQME", "面额"},
    {"ZNLL", "年利率"},
    {"JXTS", "计息天数"},
    {"PXJG", "付息间隔"},
    {"JYSC", "交易市场"},
    {"FXLX", "付息类型"},
    {"LLLX", "利率类型"},
    {"ZQQC", "债券全称"},
    {"ZQLX", "债券类型"},
    {"ZXFL", "杂项分类"},
    {"TZQL", "投资人权利"},
    {"FXQL", "发行人权利"},
    {"HSRQ", "回售日期"},
    {"HSJG", "回售价格"},
    {"ZGKS", "转股开始日期"},
    {"ZGJS", "转股结束日期"},
    {"ZGJG", "转股价格"},
    {"SHRQ", "赎回日期"},
    {"SHJG", "赎回价格"},
    {"JBLL", "基准类别"},
    {"JZLC", "基准利差"},
    {"BDLL", "浮息保底利率"},
    {"SFJJ", "是否净价"},
    {"TGJG", "托管机构"},
    {"FXRH", "发行人编号"},
    {"GLSC", "证券关联市场"},
    {"GLDM", "证券关联代码"},
    {"ZQDB", "担保人名称"},
    {"ZQJC", "债券简称"},
    {"", ""},
    {"JYJZ", "交易截止日期"},
    {"GYSY", "公允收益率"},
    {"BPXX", "利率调整基点下限"},
    {"BPSX", "利率调整基点上限"},
    {"SYLX", "收益类型"},
    {"OQXR", "原始起息日"},
    {"FXCS", "年付息次数"},
    {"KZLX", "扩展利率类型"},
    {"CHLX", "本金偿还类型"},
    {"HSKSRQ", "回售登记开始日期"},
    {"HSJSRQ", "回售登记结束日期"},
    {"XFSSRQ", "续发上市日期"},
    {"DQME", "当前面额"},
    {"YFXDM", "原发行代码"},
    {"XYFXTZR", "下一利率调整日"},
}};

} // namespace

QString BondColumnCode(TBondColumn column) {
    return QString::fromUtf8(kColumns[size_t(column)].code);
}

QString BondColumnCaption(TBondColumn column) {
    return QString::fromUtf8(kColumns[size_t(column)].caption);
}

QString DerivedPayCount(const QString& interval) {
    // Handled before the division because 1 / 0.08 is 12.5, not twelve.
    if (interval == u"0.08") {
        return QStringLiteral("12");
    }
    if (interval == u"0") {
        return QStringLiteral("0");
    }
    bool ok = false;
    const double years = interval.toDouble(&ok);
    // "0.25" gives 4 and "3" gives 0.33. Text that is no number becomes NAN, and a zero written as
    // "0.0" divides to infinity; the isfinite test turns both into "0".
    const double count = ok ? 1 / years : NAN;
    if (!std::isfinite(count)) {
        return QStringLiteral("0");
    }
    // "#0.##": at most two decimals, no trailing zeros.
    return QString::number(std::round(count * 100) / 100, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString NumberLiteral(const QString& text) {
    bool ok = false;
    const qlonglong whole = text.trimmed().toLongLong(&ok);
    return ok ? QString::number(whole) : SQLFloatLiteral(text.toDouble());
}

QString MadeInterCode(const QString& code, const QString& market, const QString& stockType) {
    QString interCode;
    // A failure ends as an empty code, even if interCode was filled before the throw; newStockSQL
    // tests for that and refuses the row.
    try {
        ReportCodeToInterCode(code, market, stockType, interCode);
    } catch (const std::exception&) {
        interCode.clear();
    }
    return interCode;
}
