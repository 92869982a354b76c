/*
 * Checks imported bond ratings, writes them to tbondproperty and builds the mails about lowered
 * external grades. A row goes through CheckBondLevel, which fills the codes that BondLevelSQL and
 * DowngradeLines use. DowngradeLines compares the new grade with the one TBondLevelLookups holds,
 * so Load has to run before the updates do. The rows it returns can then be cut by MailParts and
 * wrapped one part at a time by MailHtml.
 */
#include "basedata/bonds/BondLevelRows.h"

#include "basedata/bonds/BondSchedules.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/QmImportPublic.h"
#include "platform/base/Gbk.h"
#include "platform/dataset/Field.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The rows of a select as a map of its first column to its second.
QHash<QString, QString> readPairs(TQMADOQuery& query, const QString& sql, const QString& key, const QString& value) {
    // The fields are read by name, so key and value must be columns of the select. When a key
    // occurs twice the last row wins, because insert replaces the earlier value. The query is
    // closed again before returning.
    QHash<QString, QString> pairs;
    query.OpenSQL(sql);
    for (query.First(); !query.GetEof(); query.Next()) {
        pairs.insert(query.FieldByName(key)->AsString(), query.FieldByName(value)->AsString());
    }
    query.Close();
    return pairs;
}

// Escaping also protects the cutting in MailParts: a ">" in a value becomes "&gt;", so a value can
// never supply the "/tr>" that marks the end of a row.
QString esc(const QString& value) {
    return value.toHtmlEscaped();
}

TRowRefusal checkGrade(const TBondLevelInfo& row) {
    // External grades are checked against 110000 and internal ones against 110001, matching the
    // two columns BondLevelSQL chooses between.
    const int dictionary = row.IsExternal() ? 110000 : 110001;
    if (!IsDictItem(dictionary, row.ZQDJ)) {
        return FieldFault(QStringLiteral("债券等级"), row.ZQDJ,
                          QStringLiteral("债券等级错误,请参考数据字典项") + QString::number(dictionary));
    }
    return std::nullopt;
}

TRowRefusal checkAgency(TBondLevelInfo& row, const QHash<QString, QString>& agencies) {
    if (!row.IsExternal()) {
        return std::nullopt;
    }
    // The limit counts GBK bytes, not characters: 32 Chinese characters make 64 bytes and pass, 33
    // make 66 and are refused. An internal rating has already returned above, so its AgencyCode
    // stays unset.
    if (gbkLength(row.PJJG.toStdString()) > 64) {
        return FieldFault(QStringLiteral("机构名称"), row.PJJG, QStringLiteral("机构名称超过长度(64字节)"));
    }
    const auto agency = agencies.constFind(row.PJJG);
    if (agency == agencies.cend()) {
        return FieldFault(QStringLiteral("机构名称"), row.PJJG, QStringLiteral("在数据字典60200中找不到对应的数据项"));
    }
    row.AgencyCode = agency.value();
    return std::nullopt;
}

TRowRefusal checkOthers(const TBondLevelInfo& row) {
    // A given date must be valid and exactly eight characters long. This test precedes the one for
    // internal ratings, so an internal row with a malformed date is refused for its format. Blank
    // fields pass.
    if (!row.WBPJRQ.isEmpty() && (!IsValidDateInt(row.WBPJRQ) || row.WBPJRQ.size() != 8)) {
        return FieldFault(QStringLiteral("外部评级日期"), row.WBPJRQ,
                          QStringLiteral("外部评级日期不是一个有效的日期(YYYYMMDD)"));
    }
    if (!row.WBPJRQ.isEmpty() && !row.IsExternal()) {
        return FieldFault(QStringLiteral("外部评级日期"), row.WBPJRQ,
                          QStringLiteral("内部评级记录中不能设置外部评级日期"));
    }
    if (!row.QTPJY.isEmpty() && !IsDictItem(60096, row.QTPJY)) {
        return FieldFault(QStringLiteral("其它评级一"), row.QTPJY,
                          QStringLiteral("其它评级一错误,请参考数据字典项60096"));
    }
    if (!row.QTPJE.isEmpty() && !IsDictItem(60097, row.QTPJE)) {
        return FieldFault(QStringLiteral("其它评级二"), row.QTPJE,
                          QStringLiteral("其它评级二错误,请参考数据字典项60097"));
    }
    return std::nullopt;
}

} // namespace

// Bonds is not filled here. The first map leaves out bonds whose stored grade has no item in
// dictionary 110000, and DowngradeLines gives no notice for those. The other two run from name to
// code, since grades and agencies are looked up by name.
void TBondLevelLookups::Load(TQMADOQuery& ratings, TQMADOQuery& order, TQMADOQuery& agencies) {
    PreviousGrades = readPairs(
        ratings,
        QStringLiteral("select t.vc_inter_code,t.c_outer_appraise,t1.vc_item_name from tbondproperty t,(select * from "
                       "tdictionary where l_dictionary_no = 110000 and c_lemma_item <>'!' ) t1 where "
                       "t.c_outer_appraise = t1.c_lemma_item"),
        QStringLiteral("vc_inter_code"), QStringLiteral("vc_item_name"));
    GradeOrder = readPairs(order,
                           QStringLiteral("select c_lemma_item,vc_item_name from TDICTIONARY WHERE L_DICTIONARY_NO  = "
                                          "60153 and c_lemma_item <>'!'"),
                           QStringLiteral("vc_item_name"), QStringLiteral("c_lemma_item"));
    Agencies = readPairs(agencies,
                         QStringLiteral("select t.c_lemma_item,t.vc_item_name from tdictionary t where "
                                        "t.l_dictionary_no = 60200 and t.c_lemma_item <> '!' "),
                         QStringLiteral("vc_item_name"), QStringLiteral("c_lemma_item"));
}

TRowRefusal CheckBondLevel(TBondLevelInfo& row, const TBondLevelLookups& lookups) {
    if (row.ZQDM.isEmpty() || row.JYSC.isEmpty() || row.ZQDJ.isEmpty()) {
        return PlainFault(QStringLiteral("数据有误:第") + QString::number(row.Row) +
                          QStringLiteral("行:数据不完整,必须至少包含债券代码、交易市场和债券等级字段!"));
    }
    if (!QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6"),
                     QStringLiteral("8")}
             .contains(row.JYSC)) {
        return FieldFault(QStringLiteral("交易市场"), row.JYSC, QStringLiteral("交易市场不正确"));
    }
    row.InterCode = StockInfoB(row.ZQDM, row.JYSC).vc_inter_code;
    if (row.InterCode.isEmpty()) {
        return FieldFault(QStringLiteral("债券"), row.ZQDM, QStringLiteral("债券不存在"));
    }
    if (!lookups.Bonds.Contains(row.InterCode)) {
        return FieldFault(QStringLiteral("[市场,债券]"), row.JYSC + u',' + row.ZQDM,
                          QStringLiteral("债券信息表中无此债券信息"));
    }
    if (TRowRefusal fault = checkGrade(row)) {
        return fault;
    }
    if (TRowRefusal fault = checkAgency(row, lookups.Agencies)) {
        return fault;
    }
    return checkOthers(row);
}

QString BondLevelSQL(const TBondLevelInfo& row) {
    QString sql = QStringLiteral(" update tbondproperty set ");
    // Both branches write at least one assignment, so the optional ones below can start with a
    // comma. A missing external date is stored as 0, which replaces an older date.
    if (row.IsExternal()) {
        sql += QStringLiteral(" c_outer_appraise=") + QuotedStr(row.ZQDJ) + QStringLiteral(", vc_appraise_organ=") +
               QuotedStr(row.AgencyCode) + QStringLiteral(", l_outer_appraise_date=") +
               (row.WBPJRQ.isEmpty() ? QStringLiteral("0") : SqlInteger(row.WBPJRQ));
    } else {
        sql += QStringLiteral(" c_inside_appraise=") + QuotedStr(row.ZQDJ);
    }
    // A blank other rating adds no assignment, so the stored value stays as it is.
    if (!row.QTPJY.isEmpty()) {
        sql += QStringLiteral("  ,c_other_appraise_one=") + QuotedStr(row.QTPJY);
    }
    if (!row.QTPJE.isEmpty()) {
        sql += QStringLiteral(" , c_other_appraise_two=") + QuotedStr(row.QTPJE);
    }
    return sql + QStringLiteral(" where vc_inter_code=") + QuotedStr(row.InterCode) + u';';
}

int CompareGradeKeys(const QString& newKey, const QString& previousKey) {
    // An empty key does not parse as a number, so a grade name without an order key is compared as
    // text and sorts before any filled key; two such names give 0. Keys "3" and "12" compare as
    // numbers and give -1, where text order would put "12" first.
    bool newIsNumber = false;
    bool previousIsNumber = false;
    const qint64 newNumber = newKey.toLongLong(&newIsNumber);
    const qint64 previousNumber = previousKey.toLongLong(&previousIsNumber);
    if (newIsNumber && previousIsNumber) {
        return newNumber < previousNumber ? -1 : (newNumber > previousNumber ? 1 : 0);
    }
    return newKey.compare(previousKey);
}

int CompareGrades(const QString& newGrade, const QString& previousGrade, const QHash<QString, QString>& order) {
    return CompareGradeKeys(order.value(newGrade), order.value(previousGrade));
}

// Call this for external ratings only: it does not test IsExternal and reads ZQDJ as a code of
// dictionary 110000. The lookups are not changed, so a second row for the same bond is also
// compared with the grade from before the import.
QString DowngradeLines(const TBondLevelInfo& row, const TBondLevelLookups& lookups, TQMADOQuery& query) {
    const auto previous = lookups.PreviousGrades.constFind(row.InterCode);
    if (previous == lookups.PreviousGrades.cend()) {
        return QString();
    }
    const QString grade = DictionaryA(110000, row.ZQDJ).vc_item_name;
    // A larger order key means a lower grade. Going from key "2" to "4" gives 1 and continues; an
    // equal or smaller key ends here, before the holdings are queried.
    if (CompareGrades(grade, previous.value(), lookups.GradeOrder) <= 0) {
        return QString();
    }
    // A fund counts as a holder when its current amount is not zero or its buy and sale amounts do
    // not add up to zero. The distinct keeps a fund with several matching holdings to one row.
    query.OpenSQL(QStringLiteral("select t1.l_fund_id,t2.vc_fund_code,t2.vc_fund_name from (select distinct "
                                 "t.l_fund_id from tunitstock t where  (t.l_current_amount <> 0 or ((t.l_buy_amount + "
                                 "t.l_sale_amount) <> 0)) and t.vc_inter_code = ") +
                  QuotedStr(row.InterCode) +
                  QStringLiteral(" ) t1,tfundinfo t2 where t1.l_fund_id = t2.l_fund_id order by l_fund_id"));
    QString funds;
    for (query.First(); !query.GetEof(); query.Next()) {
        funds += QStringLiteral("<tr align=\"left\" bgcolor=\"#FFFFFF\"><td bgcolor=\"#FFFFFF\">") +
                 esc(query.FieldByName(QStringLiteral("l_fund_id"))->AsString()) +
                 QStringLiteral("</td><td bgcolor=\"#FFFFFF\">") +
                 esc(query.FieldByName(QStringLiteral("vc_fund_code"))->AsString()) + QStringLiteral("</td></tr>");
    }
    query.Close();
    if (funds.isEmpty()) {
        return QString();
    }
    return QStringLiteral("<tr align=\"left\" bgcolor=\"#FFFFFF\"><td bgcolor=\"#FFFFFF\" width=\"600\">市场[") +
           esc(row.JYSC) + QStringLiteral("]债券[") + esc(row.ZQDM) + QStringLiteral("]外部评级由[") +
           esc(previous.value()) + QStringLiteral("]下调为[") + esc(grade) +
           QStringLiteral("],以下基金有持仓:</td><td bgcolor=\"#FFFFFF\" width=\"0\"></td></tr><tr align=\"left\" "
                          "bgcolor=\"#FFFFFF\"><td bgcolor=\"#FFFFFF\" width=\"200\">基金ID</td><td "
                          "bgcolor=\"#FFFFFF\" width=\"400\">基金代码</td></tr>") +
           funds;
}

QStringList MailParts(QString text) {
    constexpr int kMailBytes = 7000;
    QStringList parts;
    while (!text.isEmpty()) {
        if (gbkLength(text.toStdString()) <= kMailBytes) {
            parts.append(text);
            break;
        }
        QString part = GbkPiece(text, kMailBytes);
        // LastPos counts from 1 and gives 0 when nothing is found. In "<tr>a</tr>" it gives 7, and
        // 7 + 3 = 10 keeps the part through its closing ">".
        const int rowEnd = LastPos(QStringLiteral("/tr>"), part);
        if (rowEnd > 0) {
            part.truncate(rowEnd + 3);
        }
        parts.append(part);
        // The rest starts right after what was kept, so no text is lost or repeated. The prefix
        // becomes part of the text and counts towards the next part's 7000 bytes.
        text = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;续上:") + text.mid(part.size());
    }
    return parts;
}

// The part goes inside the table unescaped, so it must be finished table rows with their values
// already escaped. This frame comes on top of the byte limit MailParts keeps.
QString MailHtml(const QString& part, const QString& today) {
    return QStringLiteral(
               "<html><body><p align = \"left\">您好!</p> &nbsp;&nbsp;&nbsp;&nbsp;[债券评级下调持仓提醒]的详细"
               "信息如下，请查阅。<br><p></p><meta http-equiv=\"Content-Type\" "
               "content=\"text/html;charset=gb2312\"><table border=\"0\" width=\"600\" cellspacing=\"1\" "
               "cellpadding=\"0\" bgcolor=\"#000000\" >") +
           part + QStringLiteral("</table><p align = \"left\">QM 提醒<br>&nbsp;&nbsp;&nbsp;&nbsp;") + today +
           QStringLiteral("</p></body></html>");
}
