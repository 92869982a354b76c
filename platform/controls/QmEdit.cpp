#include "platform/controls/QmEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QFocusEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QValidator>

#include "platform/base/Gbk.h"

namespace {

QString withoutSeparators(QString text) {
    return text.remove(QLatin1Char(','));
}

/// `plain` (a number without separators) with at most `decimals` decimals and, when `group`,
/// its integer digits grouped by ','.
QString formatNumber(const QString& plain, int decimals, bool group) {
    QString text = plain;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0 && text.size() - point - 1 > decimals) {
        text = QString::number(text.toDouble(), 'f', decimals);
        if (decimals > 0) {
            while (text.endsWith(QLatin1Char('0'))) {
                text.chop(1);
            }
            if (text.endsWith(QLatin1Char('.'))) {
                text.chop(1);
            }
        }
    }
    if (!group) {
        return text;
    }
    const qsizetype digitsStart = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    qsizetype digitsEnd = text.indexOf(QLatin1Char('.'));
    if (digitsEnd < 0) {
        digitsEnd = text.size();
    }
    for (qsizetype i = digitsEnd - 3; i > digitsStart; i -= 3) {
        text.insert(i, QLatin1Char(','));
    }
    return text;
}

/// `digits` (a whole number) with its last `decimals` digits as the fraction.
QString scaledText(qint64 digits, int decimals) {
    QString text = QString::number(std::abs(digits)).rightJustified(decimals + 1, u'0');
    if (decimals > 0) {
        text.insert(text.size() - decimals, u'.');
    }
    return digits < 0 ? u'-' + text : text;
}

/// A limit as it was written. The shortest text that reads back as the limit says it, but a limit of 16 or more
/// digits lies beyond what a double tells apart (99999999999999.99 reads back from "...98" as well): of the texts
/// with as many decimals that read back as the limit, the one at the edge of what the edit admits is named, the
/// greatest for a maximum, the least for a minimum.
QString limitText(double limit, bool upper) {
    const QString shortest = QString::number(limit, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = shortest.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(shortest.size() - point - 1);
    bool ok = false;
    qint64 digits = QString(shortest).remove(u'.').toLongLong(&ok);
    // Past 17 digits a double holds no text of as many decimals apart from its own.
    constexpr qint64 kDigitsKept = 100000000000000000;
    if (!ok || digits >= kDigitsKept || digits <= -kDigitsKept) {
        return shortest;
    }
    const qint64 step = upper ? 1 : -1;
    while (scaledText(digits + step, decimals).toDouble() == limit) {
        digits += step;
    }
    return scaledText(digits, decimals);
}

} // namespace

/// Admits what can grow into a value of the edit's kind, and no more bytes than MaxLength.
class TQmEditValidator : public QValidator {
public:
    explicit TQmEditValidator(TQmEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int&) const override {
        if (m_edit->MaxLength() > 0 && toGbk(input).size() > m_edit->MaxLength()) {
            return Invalid;
        }
        if (!m_edit->IsNumericKind()) {
            return Acceptable;
        }
        if (!m_edit->ThousandSep() && input.contains(QLatin1Char(','))) {
            return Invalid;
        }
        const QString plain = withoutSeparators(input);
        const int decimals = m_edit->Decimals();
        const QString sign = m_edit->m_min && *m_edit->m_min >= 0 ? QString() : QStringLiteral("-?");
        const QString fraction = decimals > 0 ? QStringLiteral("(\\.[0-9]{0,%1})?").arg(decimals) : QString();
        const QRegularExpression partial(QStringLiteral("^%1[0-9]*%2$").arg(sign, fraction));
        if (!partial.match(plain).hasMatch()) {
            return Invalid;
        }
        bool ok = false;
        plain.toDouble(&ok);
        return ok ? Acceptable : Intermediate;
    }

private:
    TQmEdit* m_edit;
};

TQmEdit::TQmEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new TQmEditValidator(this));
    connect(this, &QLineEdit::textEdited, this, [this] { userChanged(); });
    connect(this, &QLineEdit::editingFinished, this, &TQmEdit::applyFormat);
}

void TQmEdit::SetKind(EditKind kind) {
    m_kind = kind;
    applyFormat();
}

void TQmEdit::SetNumericPrec(int decimals) {
    m_numericPrec = std::max(0, decimals);
    applyFormat();
}

int TQmEdit::Decimals() const {
    switch (m_kind) {
    case heNumeric:
        return m_numericPrec;
    case heCurrency:
        return 2;
    default:
        return 0;
    }
}

void TQmEdit::SetThousandSep(bool on) {
    m_thousandSep = on;
    applyFormat();
}

void TQmEdit::SetMaxLength(int bytes) {
    m_maxLength = std::max(0, bytes);
}

QString TQmEdit::GetAsString() const {
    return IsNumericKind() ? withoutSeparators(text()) : text();
}

void TQmEdit::SetAsString(const QString& value) {
    setText(value);
    applyFormat();
    valueSet();
}

double TQmEdit::GetAsFloat() const {
    return GetAsString().toDouble();
}

void TQmEdit::SetAsFloat(double value) {
    SetAsString(QString::number(value, 'f', Decimals()));
}

qint64 TQmEdit::GetAsInteger() const {
    return std::llround(GetAsFloat());
}

void TQmEdit::SetAsInteger(qint64 value) {
    SetAsString(QString::number(value));
}

void TQmEdit::ReCheck() {
    applyFormat();
    valueSet();
}

void TQmEdit::applyFormat() {
    if (!IsNumericKind()) {
        return;
    }
    const QString plain = GetAsString();
    bool ok = false;
    plain.toDouble(&ok);
    if (ok) {
        const QString formatted = formatNumber(plain, Decimals(), m_thousandSep);
        if (formatted != text()) {
            setText(formatted);
        }
    }
}

QString TQmEdit::refusal() const {
    const QString value = GetAsString();
    if (value.isEmpty()) {
        return TQmControl::refusal();
    }
    if (!IsNumericKind()) {
        const qsizetype bytes = toGbk(value).size();
        if (m_maxLength > 0 && bytes > m_maxLength) {
            return QStringLiteral("长度不能超过%1个字节！").arg(m_maxLength);
        }
        return bytes < m_minLength ? QStringLiteral("长度不能少于%1个字节！").arg(m_minLength) : QString();
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) {
        return QStringLiteral("不是有效的数字！");
    }
    if (m_min && (m_minAllow ? number < *m_min : number <= *m_min)) {
        return (m_minAllow ? QStringLiteral("不能小于") : QStringLiteral("必须大于")) + limitText(*m_min, false) +
               QStringLiteral("！");
    }
    if (m_max && (m_maxAllow ? number > *m_max : number >= *m_max)) {
        return (m_maxAllow ? QStringLiteral("不能大于") : QStringLiteral("必须小于")) + limitText(*m_max, true) +
               QStringLiteral("！");
    }
    return QString();
}

void TQmEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    focusLeft(this, event->reason());
}
