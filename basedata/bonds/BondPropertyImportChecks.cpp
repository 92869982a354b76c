// The row checks of the bond-information import.
#include <algorithm>
#include <cmath>
#include <optional>

#include "basedata/bonds/ObjBondPropertyImport.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/QmImportPublic.h"
#include "platform/base/Gbk.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// A range test reads an empty value as 0.
double numberOf(const QString& text) {
    return text.isEmpty() ? 0 : text.toDouble();
}

// Both limits are inclusive. Text that is not a number also reads as 0 and could pass, so callers
// test the format first.
bool outside(const QString& text, double low, double high) {
    const double value = numberOf(text);
    return value < low || value > high;
}

bool isDate(const QString& text) {
    return QmImportPublic::IsValidDateInt(text);
}

/// A membership check of a one-character column: exactly one of the values.
bool oneOf(const QString& text, const QStringList& values) {
    return values.contains(text);
}

// A dictionary entry with an empty c_lemma_item counts as not found.
bool inDictionary(int dictionary, const QString& item) {
    return !DictionaryA(dictionary, item).c_lemma_item.isEmpty();
}

// Length is counted in GBK bytes, not characters. A Chinese character takes two bytes, so 128 of
// them fill a limit of 256.
int gbkBytes(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return gbkLength(std::string_view(utf8.constData(), size_t(utf8.size())));
}

// YYYYMMDD dates order correctly as integers: 20240301 is later than 20240229. Equal dates are not
// later. Text that does not parse becomes 0, so the dates must have been validated before.
bool later(const QString& a, const QString& b) {
    return a.toLongLong() > b.toLongLong();
}

/// BPXX and BPSX: the number once its "," separators are removed, when it lies within [-1, 1].
std::optional<double> adjustmentPoints(const QString& text) {
    bool ok = false;
    const double value = QString(text).remove(u',').toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Returns true for "refused", the opposite of a validator's result. That lets a check read as
// "condition && refuse(...)" and lets a chain of || stop at the first error.
bool TBondPropertyImport::refuse(const TBondProperty& row, const QString& caption, const QString& value,
                                 const QString& message) {
    ProgressForm().AddRowError(row.RowNo, caption, value, message);
    return true;
}

TBlockImportParser::TRowCheck TBondPropertyImport::CheckRecord(TImportRecord& record) {
    auto& row = static_cast<TBondProperty&>(record);
    // The order matters: the cross-column checks compare dates and read values whose format
    // checkColumns() has already verified.
    if (checkColumns(row) || checkCrossColumns(row)) {
        return TRowCheck::Failed;
    }
    // One of the two related columns is enough to require a valid pair. A result other than Passed
    // goes back unchanged, so Skipped and Failed stay distinct for the caller.
    if (row.Given(GLSC) || row.Given(GLDM)) {
        if (const TRowCheck related = checkRelatedCode(row); related != TRowCheck::Passed) {
            return related;
        }
    }
    return checkAdjustments(row);
}

// Returns true as soon as one column is refused, so a row reports at most one error from here. The
// lambdas test only columns that were given; a mandatory column needs its own test in the chain.
bool TBondPropertyImport::checkColumns(TBondProperty& row) {
    const auto date = [&](TBondColumn column, const char* caption) {
        const QString name = QString::fromUtf8(caption);
        return row.Given(column) && !isDate(row[column]) &&
               refuse(row, name, row[column], name + QStringLiteral("不是一个有效的日期(YYYYMMDD)"));
    };
    const auto real = [&](TBondColumn column, const char* caption, double low, double high, const char* rangeText) {
        const QString name = QString::fromUtf8(caption);
        if (!row.Given(column)) {
            return false;
        }
        // The format is tested before the range because outside() would read "abc" as 0, which
        // lies within most of the ranges used here.
        if (!QmImportPublic::IsValidFloat(row[column])) {
            return refuse(row, name, row[column], name + QStringLiteral("不是一个实数"));
        }
        return outside(row[column], low, high) &&
               refuse(row, name, row[column],
                      rangeText ? QString::fromUtf8(rangeText) : name + QStringLiteral("不在合理数值范围"));
    };
    const auto dictionary = [&](TBondColumn column, int number, const char* caption, const char* message) {
        return row.Given(column) && !inDictionary(number, row[column]) &&
               refuse(row, QString::fromUtf8(caption), row[column], QString::fromUtf8(message));
    };
    const auto member = [&](TBondColumn column, const QStringList& values, const char* caption, const char* message) {
        return row.Given(column) && !oneOf(row[column], values) &&
               refuse(row, QString::fromUtf8(caption), row[column], QString::fromUtf8(message));
    };
    const auto price = [&](TBondColumn column, const char* caption, const char* message) {
        // Text that is not a number is mapped to -1, which fails the range test below, so one
        // message covers both a bad format and a bad range.
        const double value = QmImportPublic::IsValidFloat(row[column]) ? row[column].toDouble() : -1;
        return row.Given(column) && (value < 0 || value > 9999.99) &&
               refuse(row, QString::fromUtf8(caption), row[column], QString::fromUtf8(message));
    };
    const auto notDictionaryOrBang = [&](TBondColumn column, int number, const char* caption, const char* message) {
        // "!" is refused explicitly, even if the dictionary holds an entry for it.
        return row.Given(column) && (row[column] == u"!" || !inDictionary(number, row[column])) &&
               refuse(row, QString::fromUtf8(caption), row[column], QString::fromUtf8(message));
    };
    // Looked up once for two tests in the chain: an empty c_stock_type means the market has no
    // such type, and c_asset_class must be "3" unless the type is "k".
    const RStockType type = StockTypeA(row[JYSC], row[ZQLX]);

    // The chain runs in order and ends at the first refusal, so the order decides which error the
    // operator sees. The market is tested without Given(), which makes an empty market an error,
    // just like an empty code.
    return (!row.Given(ZQDM) &&
            refuse(row, QStringLiteral("证券代码"), row[ZQDM], QStringLiteral("证券代码不允许空"))) ||
           date(FXRQ, "发行日期") || date(JSRQ, "结束日期") || date(QXRQ, "最近起息日") || date(SSRQ, "上市日期") ||
           real(ZQQX, "期限", 0, 9999999.99999999, nullptr) || real(FXJG, "发行价", 0, 999999.99999999, nullptr) ||
           real(ZQME, "面额", 0, 99999999.9999, nullptr) ||
           real(ZNLL, "年利率", 0, 9.99999999, "年利率不能大于9.99999999或者小于0") ||
           (row.Given(JXTS) && !QmImportPublic::IsValidInt64(row[JXTS]) &&
            refuse(row, QStringLiteral("计息天数"), row[JXTS], QStringLiteral("计息天数不是一个整数"))) ||
           (row.Given(JXTS) && outside(row[JXTS], 0, 9999999999.0) &&
            refuse(row, QStringLiteral("计息天数"), row[JXTS], QStringLiteral("计息天数不在合理数值范围"))) ||
           real(PXJG, "付息间隔", 0, 9999999.99, nullptr) ||
           (!oneOf(row[JYSC], {"1", "2", "5", "6", "8"}) &&
            refuse(row, QStringLiteral("交易市场"), row[JYSC], QStringLiteral("交易市场不存在"))) ||
           dictionary(FXLX, 10081, "付息类型", "付息类型不存在") ||
           member(LLLX, {"1", "2"}, "利率类型", "利率类型不正确") ||
           (gbkBytes(row[ZQQC]) > 256 &&
            refuse(row, QStringLiteral("债券名称"), row[ZQQC], QStringLiteral("债券名称超出长度范围"))) ||
           (gbkBytes(row[ZQJC]) > 100 &&
            refuse(row, QStringLiteral("债券简称"), row[ZQJC], QStringLiteral("债券简称超出长度范围"))) ||
           (row.Given(ZQLX) && type.c_stock_type.isEmpty() &&
            refuse(row, QStringLiteral("交易市场，债券类型"), row[JYSC] + u',' + row[ZQLX],
                   QStringLiteral("交易市场不存在对应债券类型"))) ||
           (row.Given(ZQLX) && type.c_asset_class != u"3" && row[ZQLX] != u"k" &&
            refuse(row, QStringLiteral("债券类型"), row[ZQLX], QStringLiteral("债券类型不正确"))) ||
           std::any_of(row[ZXFL].cbegin(), row[ZXFL].cend(),
                       [&](QChar letter) {
                           // This column holds several one-letter attributes in a single string,
                           // so each letter is looked up by itself and only the unknown one is
                           // reported. An empty string has no letters and passes.
                           return !inDictionary(10073, QString(letter)) &&
                                  refuse(row, QStringLiteral("分类属性"), QString(letter),
                                         QStringLiteral("分类属性不存在,请参考数据字典项10073"));
                       }) ||
           dictionary(TZQL, 10072, "投资人权利", "投资人权利不正确") ||
           notDictionaryOrBang(KZLX, 60123, "扩展利率类型", "扩展利率类型不正确") ||
           notDictionaryOrBang(CHLX, 60124, "本金偿还类型", "本金偿还类型不正确") ||
           dictionary(FXQL, 10074, "发行人权利", "发行人权利不正确") || date(HSRQ, "回售日期") ||
           date(ZGKS, "转股开始日期") || date(ZGJS, "转股结束日期") || real(ZGJG, "转股价格", 0, 9999.99, nullptr) ||
           date(SHRQ, "赎回日期") ||
           real(JZLC, "基准利差", -9.99999999, 9.99999999, "基准利差大于取值范围[-9.99999999,9.99999999]") ||
           real(BDLL, "保底利率", 0, 9.99999999, "保底利率不能大于9.99999999或者小于0") ||
           member(SFJJ, {"0", "1"}, "净价", "净价只能填0或1") ||
           dictionary(JBLL, 40361, "基准类别", "基准类别不存在") ||
           price(HSJG, "回售价格", "回售价格不能大于9999.99或者小于0") ||
           price(SHJG, "赎回价格", "赎回价格不能大于9999.99或者小于0") ||
           member(TGJG, {"0", "1", "2"}, "托管机构", "托管机构不存在,只能是0,1或2");
}

// Like checkColumns(), this returns true on the first refusal. It also changes the row, since the
// issuer columns are rewritten.
bool TBondPropertyImport::checkCrossColumns(TBondProperty& row) {
    const auto issuer = [&](TBondColumn column, bool byName, const char* caption, const char* message) {
        if (!row.Given(column)) {
            return false;
        }
        const QString id = issuerId(row[column], byName);
        if (id.isEmpty()) {
            return refuse(row, QString::fromUtf8(caption), row[column], QString::fromUtf8(message));
        }
        // The imported text is replaced by the id found for it. Code that runs after this check
        // reads an id in the column, no longer a name.
        row[column] = id;
        return false;
    };
    const auto date = [&](TBondColumn column, const char* caption, const char* message) {
        return row.Given(column) && !isDate(row[column]) &&
               refuse(row, QString::fromUtf8(caption), row[column], QString::fromUtf8(message));
    };
    const auto real = [&](TBondColumn column, const char* caption, double low, double high, const char* notReal,
                          const char* range) {
        return row.Given(column) &&
               ((!QmImportPublic::IsValidFloat(row[column]) &&
                 refuse(row, QString::fromUtf8(caption), row[column], QString::fromUtf8(notReal))) ||
                (outside(row[column], low, high) &&
                 refuse(row, QString::fromUtf8(caption), row[column], QString::fromUtf8(range))));
    };
    // Applies only when both dates are given, and equal dates pass. `shown` selects the column
    // whose value is reported, since the fault may be put on either end of the period.
    const auto before = [&](TBondColumn first, TBondColumn last, TBondColumn shown, const char* caption,
                            const char* message) {
        return row.Given(first) && row.Given(last) && later(row[first], row[last]) &&
               refuse(row, QString::fromUtf8(caption), row[shown], QString::fromUtf8(message));
    };
    // Used only when no yearly count was given but an interval was.
    const QString payCount = DerivedPayCount(row[PXJG]);

    // Some columns matter only in context. The next rate-change date is checked only for interest
    // type "2", and the [0, 24] limit on yearly payments only for pay type "2". A given count
    // takes precedence: with FXCS filled, the count derived from PXJG is not tested.
    return issuer(FXRH, false, "发行人编号", "发行人编号不存在") ||
           (row.Given(GLSC) && !oneOf(row[GLSC], {"1", "2", "5", "6"}) &&
            refuse(row, QStringLiteral("风控关联市场"), row[GLSC], QStringLiteral("风控关联市场只能是(1,2,5,6)"))) ||
           issuer(ZQDB, true, "担保人名称", "担保人名称不存在") ||
           date(JYJZ, "交易截止日期", "交易截止日期不是一个有效的日期(YYYYMMDD)") ||
           before(JYJZ, JSRQ, JYJZ, "交易截止日期", "交易截止日期不能大于结束日期") ||
           before(FXRQ, JSRQ, JSRQ, "结束日期", "结束日期不能小于发行日期") ||
           before(ZGKS, ZGJS, ZGJS, "转股结束日期", "转股结束日期不能小于转股开始日期") ||
           real(GYSY, "公允收益率", 0, 9.99999999, "公允收益率不是一个有效的数值", "公允收益率不在有效的数值范围") ||
           (row.Given(SYLX) && !oneOf(row[SYLX], {"1", "2"}) &&
            refuse(row, QStringLiteral("收益类型"), row[SYLX], QStringLiteral("不存在"))) ||
           date(OQXR, "原始起息日", "原始起息日不是一个有效的日期(YYYYMMDD)") ||
           (row[LLLX] == u"2" && date(XYFXTZR, "下一利率调整日", "下一利率调整日不是一个有效的日期(YYYYMMDD)")) ||
           (row.Given(FXCS) && !QmImportPublic::IsValidFloat(row[FXCS]) &&
            refuse(row, QStringLiteral("年付息次数"), row[FXCS], QStringLiteral("年付息次数不是一个实数"))) ||
           (row.Given(FXCS) && row[FXLX] == u"2" && outside(row[FXCS], 0, 24) &&
            refuse(row, QStringLiteral("年付息次数"), row[FXCS], QStringLiteral("年付息次数不在合理数值范围[0,24]"))) ||
           (!row.Given(FXCS) && row.Given(PXJG) && row[FXLX] == u"2" && outside(payCount, 0, 24) &&
            refuse(row, QStringLiteral("年付息次数"), payCount, QStringLiteral("年付息次数不在合理数值范围[0,24]")));
}

// Fills AssignCode with the internal code of the related security, taken from the known
// securities, from another row of this import, or newly made when the bond is related to itself.
TBlockImportParser::TRowCheck TBondPropertyImport::checkRelatedCode(TBondProperty& row) {
    const QString code = row[GLDM];
    const QString market = row[GLSC];
    // The bond names itself, so it need not exist yet. checkColumns() has already refused an empty
    // bond code, so an empty related code cannot match here.
    if (code == row[ZQDM] && market == row[JYSC]) {
        row.AssignCode = cachedStock(code, market).vc_inter_code;
        if (row.AssignCode.isEmpty()) {
            const QString made = MadeInterCode(code, market, row[ZQLX]);
            if (made.isEmpty()) {
                ProgressForm().AddInfo(
                    QStringLiteral(
                        "数据错误:第%1行:当前债券风控关联代码、风控关联市场在证券资料表中不存在，生成内码失败！")
                        .arg(row.RowNo));
                return TRowCheck::Skipped;
            }
            // The made code is stored twice: as the related code, and in GenInterCode as the code
            // generated for this bond itself.
            row.AssignCode = made;
            row.GenInterCode = made;
        }
        return TRowCheck::Passed;
    }
    row.AssignCode = cachedStock(code, market).vc_inter_code;
    // The search needs both halves of the pair. If one is empty it is skipped, and the row is
    // refused below unless the lookup above found a code.
    if (row.AssignCode.isEmpty() && !code.isEmpty() && !market.isEmpty()) {
        // A row of this import may be the related security.
        for (const auto& record : Records().rows()) {
            auto& other = static_cast<TBondProperty&>(*record);
            // Only a row with no related security, or one that names itself, may serve as the
            // target. A row that points to a third security is passed over, so relations do not
            // form chains through the import.
            const bool standsAlone = (!other.Given(GLDM) && !other.Given(GLSC)) ||
                                     (other[GLDM] == other[ZQDM] && other[GLSC] == other[JYSC]);
            if (other[ZQDM] == code && other[JYSC] == market && standsAlone) {
                const QString made = MadeInterCode(code, market, other[ZQLX]);
                if (!made.isEmpty()) {
                    // The code is also written to the other row, so both rows agree on it
                    // whichever of them comes first in the import.
                    other.GenInterCode = made;
                    row.AssignCode = made;
                }
                // The search ends at the first matching row even when no code could be made from
                // it; AssignCode is then still empty and the row fails below.
                break;
            }
        }
    }
    if (row.AssignCode.isEmpty()) {
        refuse(row, QStringLiteral("风控关联代码,风控关联市场"), code + u',' + market,
               QStringLiteral("对应市场的风控关联代码不存在"));
        return TRowCheck::Failed;
    }
    return TRowCheck::Passed;
}

TBlockImportParser::TRowCheck TBondPropertyImport::checkAdjustments(TBondProperty& row) {
    // The adjustment limits are kept only when TZQL is "1" or "2" and FXQL is "1". With TZQL "1"
    // and FXQL "0" both are cleared before they are checked, so bad text in them does not stop the
    // row.
    if ((row[TZQL] != u"1" && row[TZQL] != u"2") || row[FXQL] != u"1") {
        row[BPXX].clear();
        row[BPSX].clear();
    }
    const auto points = [&](TBondColumn column, const char* caption) {
        if (!row.Given(column)) {
            return false;
        }
        const std::optional<double> value = adjustmentPoints(row[column]);
        if (!value) {
            return refuse(row, QString::fromUtf8(caption), row[column], QStringLiteral("不在取值范围[-1,1]内"));
        }
        // The column is rewritten without separators. Seventeen significant digits let the text
        // convert back to exactly the same double, at the price of a longer form: 0.1 becomes
        // 0.10000000000000001.
        row[column] = QString::number(*value, 'g', 17);
        return false;
    };
    const auto date = [&](TBondColumn column, const char* caption) {
        return row.Given(column) && !isDate(row[column]) &&
               refuse(row, QString::fromUtf8(caption), row[column], QStringLiteral("不是正确的日期(格式：yyyymmdd)"));
    };
    // A refusal in this group skips the row, while one in the group below fails it. A check moved
    // from one group to the other changes the result the caller gets, although both record a row
    // error.
    if (points(BPXX, "债券利率调整下限") || points(BPSX, "债券利率调整上限") || date(HSKSRQ, "回售登记开始日期") ||
        date(HSJSRQ, "回售登记结束日期") ||
        (row.Given(HSKSRQ) && row.Given(HSJSRQ) && later(row[HSKSRQ], row[HSJSRQ]) &&
         refuse(row, QStringLiteral("回售登记开始日期,回售登记结束日期"), row[HSKSRQ] + u',' + row[HSJSRQ],
                QStringLiteral("开始日期不能大于结束日期")))) {
        return TRowCheck::Skipped;
    }
    // The face value is tested for format first and range second, since text that is not a number
    // would count as 0 and pass the range.
    const bool failed =
        (row.Given(XFSSRQ) && !isDate(row[XFSSRQ]) &&
         refuse(row, QStringLiteral("续发上市日期"), row[XFSSRQ],
                QStringLiteral("续发上市日期不是一个有效的日期(YYYYMMDD)"))) ||
        (row.Given(DQME) && !QmImportPublic::IsValidFloat(row[DQME]) &&
         refuse(row, QStringLiteral("当前面额"), row[DQME], QStringLiteral("当前面额不是一个实数"))) ||
        (row.Given(DQME) && outside(row[DQME], 0, 99999999.9999) &&
         refuse(row, QStringLiteral("当前面额"), row[DQME], QStringLiteral("当前面额不在合理数值范围")));
    return failed ? TRowCheck::Failed : TRowCheck::Passed;
}
