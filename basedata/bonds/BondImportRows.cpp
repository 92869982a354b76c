/*
 * Checks and converts the values of import rows and keeps what a run must remember: the bond
 * properties and the bonds whose old rows are already deleted. SqlNumber and SqlInteger do not
 * refuse bad text, so a value must have passed its check before it is converted. TClearedCodes
 * holds a newly cleared bond both in the run's set and in the current block's list; the list is
 * what a failed block takes back.
 */
#include "basedata/bonds/BondImportRows.h"

#include <QRegularExpression>

#include "common/reference/Z9PublicStockRecord.h"
#include "common/syspublic/QMADOQuery.h"
#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/memtable/Tabmem.h"

QString SqlNumber(const QString& checked) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)$"));
    const QString text = checked.trimmed();
    // Plain decimals stay text, so no digit is lost in a double: "+1.50" gives 1.50, while "1e-3"
    // goes through SQLFloatLiteral.
    if (decimal.match(text).hasMatch()) {
        return text.startsWith(u'+') ? text.mid(1) : text;
    }
    return SQLFloatLiteral(text.toDouble());
}

QString SqlInteger(const QString& checked) {
    return QString::number(checked.trimmed().toLongLong());
}

bool NumberInRange(const QString& text, double low, double high) {
    if (!IsValidFloat(text)) {
        return false;
    }
    const double value = text.toDouble();
    return value >= low && value <= high;
}

bool IsDictItem(int dictionary, const QString& item) {
    return DictionaryA(dictionary, item).l_dictionary_no == dictionary && !item.isEmpty();
}

void TBondPropertyRows::Load(TQMADOQuery& query) {
    m_rows.clear();
    query.OpenSQL(QStringLiteral("select vc_inter_code, c_interest_type, l_begincal_date from tbondproperty"));
    for (query.First(); !query.GetEof(); query.Next()) {
        // A repeated inter code replaces the earlier entry.
        m_rows.insert(query.FieldByName(QStringLiteral("vc_inter_code"))->AsString(),
                      TRow{query.FieldByName(QStringLiteral("c_interest_type"))->AsString(),
                           query.FieldByName(QStringLiteral("l_begincal_date"))->AsString()});
    }
    query.Close();
}

bool TClearedCodes::Clear(const QString& interCode) {
    if (m_cleared.contains(interCode)) {
        return false;
    }
    m_cleared.insert(interCode);
    m_inBlock.append(interCode);
    return true;
}

void TClearedCodes::BlockRan(bool succeeded) {
    if (!succeeded) {
        for (const QString& code : m_inBlock) {
            m_cleared.remove(code);
        }
    }
    m_inBlock.clear();
}

void TClearedCodes::FollowCounts(int written, int lost) {
    // A loss is looked at first. When neither counter grew, the block is still open and its bonds
    // stay listed; when written goes from 0 to 40, they stay cleared for the run.
    if (lost > m_lost) {
        BlockRan(false);
    } else if (written > m_written) {
        BlockRan(true);
    }
    m_written = written;
    m_lost = lost;
}

void TClearedCodes::Reset() {
    m_cleared.clear();
    m_inBlock.clear();
    m_written = 0;
    m_lost = 0;
}
