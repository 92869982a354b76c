#pragma once

#include <QHash>
#include <QList>
#include <QString>

/// A service packet: named fields in order, written as "<name>value</name>" one after the other.
/// Names and values are escaped ('&', '<' and '>' as entities), so no value can open or close a
/// tag and a value holding another packet's text comes back unchanged. Names are compared
/// without regard to case; the first field of a name wins.
class TqmPackage {
public:
    TqmPackage() = default;
    /// Reads a packet text (a service reply).
    explicit TqmPackage(const QString& text);

    void Clear();
    /// The longest packet text read, in characters.
    static constexpr qsizetype kMaxTextLength = 16 * 1024 * 1024;

    /// Appends the fields of a packet text; after Clear this loads a whole reply. A text longer than kMaxTextLength
    /// is not read: the packet is left as it was and Error tells why.
    void Add(const QString& text);
    /// Why the last packet text was not read; empty when it was.
    QString Error() const { return m_error; }
    void Add(const QString& name, const QString& value);
    void Add(const QString& name, int value);
    /// The value with exactly `decimals` digits after the point.
    void Add(const QString& name, double value, int decimals);
    /// A float needs its decimals; this keeps a double from being taken for an integer.
    void Add(const QString& name, double value) = delete;
    /// Sets the value of the field of that name where it is, or appends it: a name written twice keeps the last
    /// value.
    void Put(const QString& name, const QString& value);

    /// False when the field is missing; the value is then left unchanged.
    bool GetItem(const QString& name, QString& value) const;
    /// False when the field is missing or its text is not a whole number (value unchanged).
    bool GetItem(const QString& name, int& value) const;
    /// False when the field is missing or its text is not a number (value unchanged).
    bool GetItem(const QString& name, double& value) const;

    QString GetText() const;

    int Count() const { return int(m_items.size()); }
    QString Name(int index) const { return m_items.at(index).name; }
    QString Value(int index) const { return m_items.at(index).value; }

private:
    struct Item {
        QString name;
        QString value;
    };
    const Item* find(const QString& name) const;
    void append(Item item);

    QList<Item> m_items;
    /// The index of the first field of each case-folded name.
    QHash<QString, qsizetype> m_first;
    QString m_error;
};
