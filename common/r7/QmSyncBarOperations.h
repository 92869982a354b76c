#pragma once

#include <QString>

namespace mavu::common {

/// The four counter operations of SyncBarCall; each takes the request's TqmPackage text.
bool SyncBarChangePassword(const QString& request, QString& errorText);
bool SyncBarFreezeCash(const QString& request, QString& errorText);
bool SyncBarChangeCash(const QString& request, QString& errorText);
bool SyncBarFreezeJournal(const QString& request, QString& errorText);

} // namespace mavu::common
