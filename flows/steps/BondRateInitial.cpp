/*
 * Brings the yearly rate of bonds up to date from their rate schedules. The date in field 0 is
 * checked first, then the last initialisation date is read as the lower bound, and one update sets
 * the affected bonds. Failures inside the database part are turned into a message and -1.
 */
#include "flows/steps/BondRateInitial.h"

#include <memory>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "flows/steps/FlowStepCall.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// The rows of a bond's schedule in the window (:l_last, :d_init]; (vc_inter_code, l_rate_begin_date) is the key,
/// so the latest of them is the one row with the largest begin date.
const QString kWindow = QStringLiteral("r.vc_inter_code = tbondproperty.vc_inter_code and r.l_rate_begin_date > "
                                       ":l_last and r.l_rate_begin_date <= :d_init");

// Tests for eight ASCII digits first, so that IsValidDateInt gets only text of the form yyyymmdd.
bool isDateField(const QString& field) {
    if (field.size() != 8) {
        return false;
    }
    for (const QChar c : field) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return IsValidDateInt(field);
}

} // namespace

int BondRateInitial(const QString& params, QString& errMsg) {
    const QString date = SplitField(params, 0, u'|');
    if (!isDateField(date)) {
        errMsg = date + QStringLiteral("不是一个有效的日期(YYYYMMDD)");
        return -1;
    }
    try {
        const std::unique_ptr<TQMQuery> query =
            NewMainQuery(QStringLiteral("select s.l_lastinit_date from tsysteminfo s"));
        query->Open();
        // Without a last initialisation date the window has no lower bound, so the step stops
        // before any bond is changed.
        if (query->IsEmpty() || query->Fields(0)->IsNull()) {
            throw MavuError(QStringLiteral("tsysteminfo.l_lastinit_date为空"));
        }
        const qlonglong last = query->Fields(0)->AsInteger();
        query->Close();
        query->SQL().Clear();
        // With a last date of 20240105 and a new date of 20240110, rates beginning on 20240105,
        // 20240108 and 20240110 leave the last one: the lower bound is excluded, the upper
        // included. In the inner select, r means that select's own tbondrate rows. The exists
        // clause is needed because a bond without a rate in the window would otherwise get a null
        // rate.
        query->SQL().Add(
            QStringLiteral("update tbondproperty set en_year_rate = (select r.en_year_rate from tbondrate r "
                           "where ") +
            kWindow +
            QStringLiteral(" and r.l_rate_begin_date = (select max(r.l_rate_begin_date) from tbondrate r "
                           "where ") +
            kWindow + QStringLiteral(")) where exists (select 1 from tbondrate r where ") + kWindow + u')');
        query->ParamByName(QStringLiteral("l_last"))->setAsInteger(last);
        query->ParamByName(QStringLiteral("d_init"))->setAsInteger(date.toLongLong());
        query->ExecSQL();
        return 0;
    } catch (const std::exception& error) {
        errMsg = errorMessage(error);
        return -1;
    }
}
