#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "platform/memtable/CachedData.h"
#include "platform/memtable/Query.h"

namespace mavu::memtable {

/// The key field lists a refresh message names for a table whose key has `arity` columns, or
/// nothing when the message asks for (or only allows) a reload of the whole table. The message
/// fields after the table name are either "type|key1|key2…" (type 0 whole, 1 added, 2 deleted,
/// 3 modified) or, for the key-packet tables, the keys themselves.
std::optional<std::vector<QStringList>> refreshKeys(const QStringList& fields, int arity);

template <typename T> struct KeyPart;
template <> struct KeyPart<int> {
    static std::optional<int> parse(const QString& text) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    }
};
template <> struct KeyPart<QString> {
    static std::optional<QString> parse(const QString& text) {
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    }
};

/// A table key of one column (int or text) or of two.
template <typename Key> struct KeyTraits {
    static constexpr int arity = 1;
    static std::optional<Key> parse(const QStringList& fields) { return KeyPart<Key>::parse(fields.value(0)); }
    static QVariantList values(const Key& key) { return {QVariant::fromValue(key)}; }
};
template <typename A, typename B> struct KeyTraits<std::pair<A, B>> {
    static constexpr int arity = 2;
    static std::optional<std::pair<A, B>> parse(const QStringList& fields) {
        const std::optional<A> a = KeyPart<A>::parse(fields.value(0));
        const std::optional<B> b = KeyPart<B>::parse(fields.value(1));
        return a && b ? std::optional<std::pair<A, B>>(std::pair(*a, *b)) : std::nullopt;
    }
    static QVariantList values(const std::pair<A, B>& key) {
        return {QVariant::fromValue(key.first), QVariant::fromValue(key.second)};
    }
};

/// What a cached table is: its database table, the columns read into its rows, the key columns
/// (in key order) and the key of a row.
template <typename Key, typename Row> struct TableLayout {
    const char* table;
    Columns<Row> columns;
    QStringList keyColumns;
    Key (*keyOf)(const Row&);
};

/// A base table cached by key: loaded whole by one select on first use; a refresh message with
/// keys reloads just those rows (a row the database no longer has leaves the cache).
template <typename Key, typename Row> class CachedTable : public CachedData<QHash<Key, Row>> {
    using Base = CachedData<QHash<Key, Row>>;
    using Traits = KeyTraits<Key>;

public:
    explicit CachedTable(TableLayout<Key, Row> layout)
        : Base([this](int) { return select(QString(), {}); }, Base::Shared), m_layout(std::move(layout)) {}

    /// The row of `key`, or the empty row.
    Row find(const Key& key) const {
        return this->read([&](const QHash<Key, Row>& rows) { return rows.value(key); });
    }

    /// All rows in key order.
    std::vector<Row> GetList() const {
        std::vector<Row> rows =
            this->read([](const QHash<Key, Row>& cached) { return std::vector<Row>(cached.cbegin(), cached.cend()); });
        std::sort(rows.begin(), rows.end(),
                  [this](const Row& a, const Row& b) { return m_layout.keyOf(a) < m_layout.keyOf(b); });
        return rows;
    }

    void refresh(const QStringList& fields) override {
        const std::optional<std::vector<QStringList>> keys = refreshKeys(fields, Traits::arity);
        std::vector<Key> parsed;
        for (const QStringList& keyFields : keys.value_or(std::vector<QStringList>())) {
            if (const std::optional<Key> key = Traits::parse(keyFields)) {
                parsed.push_back(*key);
            }
        }
        if (!keys || parsed.size() != keys->size()) {
            this->invalidate();
            return;
        }
        for (const Key& key : parsed) {
            reloadRow(key);
        }
    }

private:
    QHash<Key, Row> select(const QString& where, const QVariantMap& binds) const {
        QHash<Key, Row> rows;
        const QString sql =
            QStringLiteral("select %1 from %2").arg(selectList(m_layout.columns), m_layout.table) + where;
        selectRows(sql, binds, [&](const TQmDataSet& record) {
            const Row row = readRow(record, m_layout.columns);
            rows.insert(m_layout.keyOf(row), row);
        });
        return rows;
    }

    void reloadRow(const Key& key) {
        QStringList conditions;
        QVariantMap binds;
        const QVariantList values = Traits::values(key);
        for (int i = 0; i < m_layout.keyColumns.size(); ++i) {
            const QString name = QStringLiteral("k%1").arg(i + 1);
            conditions.append(QStringLiteral("%1 = :%2").arg(m_layout.keyColumns[i], name));
            binds.insert(name, values.value(i));
        }
        this->update([&](QHash<Key, Row>& rows) {
            rows.remove(key);
            rows.insert(select(QStringLiteral(" where ") + conditions.join(QStringLiteral(" and ")), binds));
        });
    }

    TableLayout<Key, Row> m_layout;
};

} // namespace mavu::memtable
