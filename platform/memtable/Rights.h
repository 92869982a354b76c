#pragma once

#include <array>

#include <QHash>
#include <QString>

#include "platform/memtable/CachedData.h"

namespace mavu::memtable {

/// True when `held` holds every right character of `wanted` (an empty `wanted` is never held).
bool holdsRights(const QString& held, const QString& wanted);

/// The layers of topfundright (c_layer), each keyed by its own unit id.
enum class RightLayer { Fund = 1, Asset = 2, Combi = 3 };

/// Right characters per unit id, one table per layer (layer n at index n - 1).
using LayerRights = std::array<QHash<int, QString>, 3>;

/// The login operator's rights on funds, asset units and combis (topfundright, c_layer "1", "2", "3"):
/// his own rows and those of his roles, right characters merged per unit.
class FundRights : public CachedData<LayerRights> {
public:
    FundRights();
    /// The condition limiting `column` to the funds (or the units of `layer`) on which the login operator
    /// holds `right`.
    QString limitSQL(const QString& column, const QString& right, RightLayer layer = RightLayer::Fund) const;
    /// The login operator's right characters on the fund; empty when he holds none.
    QString rightsOf(int fund) const { return rightsOf(RightLayer::Fund, fund); }
    /// The login operator's right characters on the unit `id` of `layer` (a fund, asset unit or combi
    /// id); rows of the other layers do not count.
    QString rightsOf(RightLayer layer, int id) const;
};

} // namespace mavu::memtable

/// The login operator's extra rights per menu (topmenurights): his own rows and those of his roles.
class TMenuRight : public mavu::memtable::CachedData<QHash<QString, QString>> {
public:
    TMenuRight();
    /// The right characters the login operator holds on the menu; empty when none.
    QString GetExtraRight(const QString& menu) const;
    bool HaveExtraRight(const QString& menu, const QString& right) const;
};
