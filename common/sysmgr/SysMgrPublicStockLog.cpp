// The list of securities added to and removed from a combi during one edit.
#include "common/sysmgr/SysMgrPublic.h"

#include "common/syspublic/SysPublic.h"

namespace {

const QString kAdded = QStringLiteral("1");
const QString kRemoved = QStringLiteral("2");
// Marks a removal undone by a later add. WriteLog looks for the other two flags only, so such a
// code is not reported.
const QString kUnchanged = QStringLiteral("0");

QString entry(const QString& flag, const QString& code) {
    return flag + u'|' + code;
}

/// The codes of the entries with that flag, joined by "、".
QString codesFlagged(const QStringList& entries, const QString& flag) {
    QStringList codes;
    for (const QString& e : entries) {
        if (e.section(u'|', 0, 0) == flag) {
            // Takes everything after the first bar, so a code that contains a bar itself stays
            // whole.
            codes.append(e.section(u'|', 1));
        }
    }
    return codes.join(QStringLiteral("、"));
}

} // namespace

TStockLog::TStockLog(QObject* owner) : QObject(owner) {}

// A code removed earlier in the same edit and now added again leaves the combi as it was: "2|X"
// becomes "0|X" instead of gaining a second entry.
void TStockLog::LogAdd(const QString& code) {
    for (QString& e : m_entries) {
        if (e.section(u'|', 1) == code) {
            e = entry(kUnchanged, code);
            return;
        }
    }
    m_entries.append(entry(kAdded, code));
}

void TStockLog::LogRemove(const QString& code) {
    m_entries.append(entry(kRemoved, code));
}

void TStockLog::Clear() {
    m_entries.clear();
}

// Writes a line even if nothing changed; it then holds just the prefix. The entries are kept, so
// without Clear the next call reports them again.
void TStockLog::WriteLog(std::uint8_t logKind, const QString& opContent, const QString& prefix) {
    QString line = prefix;
    const QString added = codesFlagged(m_entries, kAdded);
    if (!added.isEmpty()) {
        line += QStringLiteral("新增证券:") + added + QStringLiteral("; ");
    }
    const QString removed = codesFlagged(m_entries, kRemoved);
    if (!removed.isEmpty()) {
        line += QStringLiteral("删除证券:") + removed;
    }
    WriteOperateLog(logKind, opContent, line, QStringLiteral("1"), 0, 0, true);
}
