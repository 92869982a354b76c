/*
 * Loads the login operator's rights as strings of right characters, one per unit or menu, and
 * answers questions from them. Both constructors give CachedData a loader built on loadRights,
 * which selects the operator's own rows and his roles' rows and unites them through mergeRights.
 * Lookups then go through read, and limitSQL turns the merged rights into a condition that other
 * statements can embed.
 */
#include "platform/memtable/Rights.h"

#include <algorithm>
#include <vector>

#include <QRegularExpression>
#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/memtable/Query.h"

namespace mavu::memtable {

namespace {

/// The rows of the login operator himself (role -1) and of the roles he holds (operator -1).
const QString kOperatorOrRoles = QStringLiteral(
    "((l_role_id = -1 and l_operator_no = :op) or "
    "(l_operator_no = -1 and l_role_id in (select l_role_id from toprolerights where l_operator_no = :op)))");

/// Adds the right characters of `more` that `held` lacks.
void mergeRights(QString& held, const QString& more) {
    // Keeps the order of first appearance and drops duplicates: "12" merged with "23" gives "123".
    for (const QChar c : more) {
        if (!held.contains(c)) {
            held.append(c);
        }
    }
}

/// The rights read by a select binding `:op`, `merge` adding each row to them; none without a login operator.
template <typename Rights, typename Merge> Rights loadRights(const QString& sql, int operatorNo, Merge merge) {
    Rights rights{};
    // Without a login operator no query runs, and the empty result reads as no rights in later
    // checks.
    if (operatorNo <= 0) {
        return rights;
    }
    selectRows(sql, {{QStringLiteral("op"), operatorNo}}, [&](const TQmDataSet& record) { merge(rights, record); });
    return rights;
}

template <typename Rights> auto& ofLayer(Rights& rights, RightLayer layer) {
    // RightLayer counts from 1 and the array from 0, so Asset (2) is at index 1. The index is not
    // checked here.
    return rights[static_cast<size_t>(layer) - 1];
}

constexpr int kInListChunk = 1000;

} // namespace

bool holdsRights(const QString& held, const QString& wanted) {
    // The empty test is needed because all_of is true for an empty range. With held "135", wanted
    // "13" gives true and "14" false.
    return !wanted.isEmpty() && std::all_of(wanted.cbegin(), wanted.cend(), [&](QChar c) { return held.contains(c); });
}

FundRights::FundRights()
    : CachedData(
          [](int operatorNo) {
              // Each layer's row names its unit in its own column: the fund, the asset unit, the combi.
              return loadRights<LayerRights>(
                  QStringLiteral("select c_layer, decode(c_layer, '1', l_fund_id, '2', l_asset_id, l_basecombi_id), "
                                 "vc_rights from topfundright where c_layer in ('1', '2', '3') and ") +
                      kOperatorOrRoles + QStringLiteral(" order by l_role_id"),
                  operatorNo, [](LayerRights& rights, const TQmDataSet& record) {
                      // The cast relies on the c_layer filter of the select to stay within 1 to 3;
                      // a further layer needs the filter, the decode, the enum and the array size
                      // changed together.
                      const auto layer = static_cast<RightLayer>(textAt(record, 0).trimmed().toInt());
                      mergeRights(ofLayer(rights, layer)[integerAt(record, 1)], textAt(record, 2).trimmed());
                  });
          },
          PerOperator) {}

QString FundRights::rightsOf(RightLayer layer, int id) const {
    return read([&](const LayerRights& rights) { return ofLayer(rights, layer).value(id); });
}

QString FundRights::limitSQL(const QString& column, const QString& right, RightLayer layer) const {
    // The column is the caller's own code; anything but a plain (qualified) column name is refused.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!name.match(column).hasMatch()) {
        throw MavuError(QStringLiteral("权限条件的列名不合法: ") + column);
    }
    std::vector<int> funds = read([&](const LayerRights& rights) {
        const QHash<int, QString>& unitRights = ofLayer(rights, layer);
        std::vector<int> held;
        for (auto it = unitRights.cbegin(); it != unitRights.cend(); ++it) {
            if (holdsRights(it.value(), right)) {
                held.push_back(it.key());
            }
        }
        return held;
    });
    if (funds.empty()) {
        // An in-list with no ids is not valid SQL, so holding nothing becomes a condition no row
        // meets.
        return QStringLiteral("(1 = 0)");
    }
    // QHash iterates in no fixed order; sorting makes equal rights give equal text.
    std::sort(funds.begin(), funds.end());
    QStringList chunks;
    // Oracle limits the length of an in-list, so 2500 ids become lists of 1000, 1000 and 500
    // joined by "or". The outer parentheses hold them together beside a caller's "and".
    for (size_t begin = 0; begin < funds.size(); begin += kInListChunk) {
        QStringList ids;
        for (size_t i = begin; i < std::min(funds.size(), begin + kInListChunk); ++i) {
            ids.append(QString::number(funds[i]));
        }
        chunks.append(QStringLiteral("%1 in (%2)").arg(column, ids.join(QLatin1Char(','))));
    }
    return QLatin1Char('(') + chunks.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

} // namespace mavu::memtable

TMenuRight::TMenuRight()
    : CachedData(
          [](int operatorNo) {
              using mavu::memtable::textAt;
              return mavu::memtable::loadRights<QHash<QString, QString>>(
                  QStringLiteral("select vc_menu_no, vc_menu_rights from topmenurights where ") +
                      mavu::memtable::kOperatorOrRoles + QStringLiteral(" order by l_role_id"),
                  operatorNo, [](QHash<QString, QString>& rights, const TQmDataSet& record) {
                      mavu::memtable::mergeRights(rights[textAt(record, 0)], textAt(record, 1).trimmed());
                  });
          },
          PerOperator) {}

QString TMenuRight::GetExtraRight(const QString& menu) const {
    return read([&](const QHash<QString, QString>& rights) { return rights.value(menu); });
}

bool TMenuRight::HaveExtraRight(const QString& menu, const QString& right) const {
    return mavu::memtable::holdsRights(GetExtraRight(menu), right);
}
