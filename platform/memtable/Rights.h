#pragma once

#include <QHash>
#include <QString>

#include "platform/memtable/CachedData.h"

namespace mavu::memtable {

/// True when `held` holds every right character of `wanted` (an empty `wanted` is never held).
bool holdsRights(const QString& held, const QString& wanted);

/// The login operator's rights on the fund layer (topfundright, c_layer "1"): his own rows and
/// those of his roles, right characters merged per fund.
class FundRights : public CachedData<QHash<int, QString>> {
public:
    FundRights();
    /// The condition limiting `column` to the funds on which the login operator holds `right`.
    QString limitSQL(const QString& column, const QString& right) const;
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
