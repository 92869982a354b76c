#include "platform/qmdb/QmCompare.h"

#include "platform/qmdb/QmDbPub.h"

namespace mavu::qmdb {

namespace {

template <typename T> int order(T left, T right) {
    return left < right ? -1 : (right < left ? 1 : 0);
}

bool maskFrom(const QString& text, qsizetype t, const QString& mask, qsizetype m, Qt::CaseSensitivity cs) {
    while (m < mask.size()) {
        const QChar c = mask[m];
        if (c == u'*' || c == u'%') {
            for (qsizetype rest = t; rest <= text.size(); ++rest) {
                if (maskFrom(text, rest, mask, m + 1, cs)) {
                    return true;
                }
            }
            return false;
        }
        if (t >= text.size()) {
            return false;
        }
        if (c != u'?' && c != u'_' && QString::compare(QString(c), QString(text[t]), cs) != 0) {
            return false;
        }
        ++m;
        ++t;
    }
    return t == text.size();
}

} // namespace

int TQmCompare::finish(int result) {
    m_result = m_ascending ? result : -result;
    return m_result;
}

int TQmCompare::qmDbStrComp(const QString& left, const QString& right, bool caseInsensitive, bool partial) {
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (partial && right.endsWith(u'*')) {
        const QString part = right.chopped(1);
        return finish(order(QString::compare(left.left(part.size()), part, cs), 0));
    }
    return finish(order(QString::compare(left, right, cs), 0));
}

int TQmCompare::qmDbIntegerComp(const QString& left, const QString& right) {
    return finish(order(left.trimmed().toLongLong(), right.trimmed().toLongLong()));
}

int TQmCompare::qmDbFloatComp(const QString& left, const QString& right) {
    return finish(order(TranStrToFloat(left), TranStrToFloat(right)));
}

int TQmCompare::qmDbBooleanComp(const QString& left, const QString& right) {
    return finish(order(TranBooleanToInt(left), TranBooleanToInt(right)));
}

bool TQmCompare::qmDbMaskMatch(const QString& text, const QString& mask, bool caseInsensitive) {
    return maskFrom(text, 0, mask, 0, caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

} // namespace mavu::qmdb
