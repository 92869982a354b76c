#include "platform/middleware/QmPackage.h"

#include <optional>
#include <utility>

#include <QHash>

namespace {

struct Entity {
    QChar character;
    QStringView text;
};

constexpr Entity kEntities[] = {{u'&', u"&amp;"}, {u'<', u"&lt;"}, {u'>', u"&gt;"}};

QString escaped(const QString& text) {
    if (!text.contains(u'&') && !text.contains(u'<') && !text.contains(u'>'))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        bool replaced = false;
        for (const Entity& e : kEntities) {
            if (c == e.character) {
                out += e.text;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += c;
    }
    return out;
}

/// An '&' that starts no known entity is kept as it is.
QString unescaped(QStringView text) {
    if (!text.contains(u'&'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool decoded = false;
        if (text[i] == u'&') {
            for (const Entity& e : kEntities) {
                if (text.sliced(i).startsWith(e.text)) {
                    out += e.character;
                    i += e.text.size() - 1;
                    decoded = true;
                    break;
                }
            }
        }
        if (!decoded)
            out += text[i];
    }
    return out;
}

/// The closing tags of a text ("</" name ">", the name without '<'), by name in the order they appear, so that a
/// reading of the text finds each field's end without searching the rest of the text again.
class ClosingTags {
public:
    explicit ClosingTags(const QString& text) {
        for (qsizetype i = text.indexOf(u"</"); i >= 0; i = text.indexOf(u"</", i)) {
            qsizetype j = i + 2;
            while (j < text.size() && text[j] != u'>' && text[j] != u'<')
                ++j;
            if (j < text.size() && text[j] == u'>')
                m_tags[QStringView(text).sliced(i + 2, j - i - 2)].positions.append(i);
            i = j;
        }
    }

    /// The first closing tag of the name after `from`; -1 when there is none. Asked with `from` growing, as a
    /// reading of the text goes on.
    qsizetype after(QStringView name, qsizetype from) {
        const auto it = m_tags.find(name);
        if (it == m_tags.end())
            return -1;
        Positions& tags = it.value();
        while (tags.next < tags.positions.size() && tags.positions[tags.next] <= from)
            ++tags.next;
        return tags.next < tags.positions.size() ? tags.positions[tags.next] : -1;
    }

private:
    struct Positions {
        QList<qsizetype> positions;
        qsizetype next = 0;
    };
    QHash<QStringView, Positions> m_tags;
};

/// The case-folded name; a name of ASCII lower case, digits and signs is its own fold.
QString foldedName(const QString& name) {
    for (const QChar c : name) {
        if (c.unicode() >= 0x80 || (c >= u'A' && c <= u'Z')) {
            return name.toCaseFolded();
        }
    }
    return name;
}

} // namespace

TqmPackage::TqmPackage(const QString& text) {
    Add(text);
}

void TqmPackage::Clear() {
    m_items.clear();
    m_first.clear();
}

void TqmPackage::append(Item item) {
    const QString folded = foldedName(item.name);
    if (!m_first.contains(folded))
        m_first.insert(folded, m_items.size());
    m_items.append(std::move(item));
}

void TqmPackage::Add(const QString& text) {
    m_error.clear();
    if (text.size() > kMaxTextLength) {
        m_error = QStringLiteral("报文长度[%1]超过上限[%2],不予解析").arg(text.size()).arg(kMaxTextLength);
        return;
    }
    // Built when a field's value does not end at the next '<' with its own closing tag.
    std::optional<ClosingTags> closing;
    const QStringView whole(text);
    // A tag without its closing tag is skipped; text between fields is ignored.
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = text.indexOf(u'<', pos);
        if (open < 0)
            return;
        const qsizetype close = text.indexOf(u'>', open + 1);
        if (close < 0)
            return;
        const QStringView rawName = whole.sliced(open + 1, close - open - 1);
        // No '<' lies between the tag and the next one, so a closing tag of the name there is the first after it.
        // A name holding '<' has no closing tag.
        qsizetype end = text.indexOf(u'<', close + 1);
        const qsizetype tagEnd = end + 2 + rawName.size();
        if (end < 0 || tagEnd >= text.size() || whole[end + 1] != u'/' || whole[tagEnd] != u'>' ||
            whole.sliced(end + 2, rawName.size()) != rawName || rawName.contains(u'<')) {
            if (!closing)
                closing.emplace(text);
            end = closing->after(rawName, close);
        }
        if (end < 0) {
            pos = close + 1;
            continue;
        }
        append({unescaped(rawName), unescaped(whole.sliced(close + 1, end - close - 1))});
        pos = end + rawName.size() + 3;
    }
}

void TqmPackage::Add(const QString& name, const QString& value) {
    append({name, value});
}

void TqmPackage::Add(const QString& name, int value) {
    Add(name, QString::number(value));
}

void TqmPackage::Add(const QString& name, double value, int decimals) {
    Add(name, QString::number(value, 'f', decimals));
}

void TqmPackage::Put(const QString& name, const QString& value) {
    if (const auto it = m_first.constFind(foldedName(name)); it != m_first.constEnd()) {
        m_items[*it].value = value;
        return;
    }
    Add(name, value);
}

const TqmPackage::Item* TqmPackage::find(const QString& name) const {
    const auto it = m_first.constFind(foldedName(name));
    return it == m_first.constEnd() ? nullptr : &m_items.at(*it);
}

bool TqmPackage::GetItem(const QString& name, QString& value) const {
    const Item* item = find(name);
    if (!item)
        return false;
    value = item->value;
    return true;
}

bool TqmPackage::GetItem(const QString& name, int& value) const {
    const Item* item = find(name);
    if (!item)
        return false;
    bool ok = false;
    const int number = item->value.trimmed().toInt(&ok);
    if (ok)
        value = number;
    return ok;
}

bool TqmPackage::GetItem(const QString& name, double& value) const {
    const Item* item = find(name);
    if (!item)
        return false;
    bool ok = false;
    const double number = item->value.trimmed().toDouble(&ok);
    if (ok)
        value = number;
    return ok;
}

QString TqmPackage::GetText() const {
    qsizetype length = 0;
    for (const Item& item : m_items)
        length += 2 * item.name.size() + item.value.size() + 5;
    QString text;
    text.reserve(length);
    for (const Item& item : m_items) {
        const QString name = escaped(item.name);
        text += u'<';
        text += name;
        text += u'>';
        text += escaped(item.value);
        text += u"</";
        text += name;
        text += u'>';
    }
    return text;
}
