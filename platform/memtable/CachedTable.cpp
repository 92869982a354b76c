#include "platform/memtable/CachedTable.h"

#include <algorithm>

namespace mavu::memtable {

std::optional<std::vector<QStringList>> refreshKeys(const QStringList& fields, int arity) {
    const auto complete = [arity](const QStringList& keys) {
        return keys.size() == arity &&
               std::none_of(keys.cbegin(), keys.cend(), [](const QString& key) { return key.isEmpty(); });
    };
    const QStringList packet = fields.mid(0, arity);
    const QString type = fields.value(0);
    const bool typed =
        fields.size() > arity && type.size() == 1 && type >= QLatin1String("0") && type <= QLatin1String("3");
    if (typed) {
        const QStringList keys = fields.mid(1, arity);
        if (type == QLatin1String("0") || !complete(keys)) {
            return std::nullopt;
        }
        // A key packet whose first key looks like a type reads the same text differently; reloading
        // the rows of both readings is always right.
        std::vector<QStringList> result{keys};
        if (complete(packet)) {
            result.push_back(packet);
        }
        return result;
    }
    if (complete(packet)) {
        return std::vector<QStringList>{packet};
    }
    return std::nullopt;
}

} // namespace mavu::memtable
