#pragma once

#include <QString>

class TPackEx;

/// Announces many changed rows of one table in one call of svc_batchmsg: `keys` holds the key columns
/// and one row per changed row (the caller's packet). Only tstockinfo, tfundinfo, tasset, tcombi,
/// topfundright, ttradeseat, tentruststockholder, tsysparameter and torgsysparameter (any letter case)
/// are sent; any other table is logged and ignored. A service failure is shown and logged, never raised.
void SysSendMsgBatch(const QString& table, int refreshType, const TPackEx& keys);
