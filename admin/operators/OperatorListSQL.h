#pragma once

#include <QString>
#include <QStringList>

/// The operator manager's list query: the operators above 0 with the names of their card type, password type,
/// status and force-change flag and their connection template. Its columns are named; the password hash is not
/// among them.
QString OperatorListSQL();

/// The status condition of the two check boxes: cancelled ('3') and frozen ('2') operators are left out unless
/// their box is ticked.
QString OperatorStatusFilter(bool showCancelled, bool showFrozen);

/// Whether organisation isolation holds for the operator windows (61021, 60673 or 60480 on).
bool OperatorOrgIsolation();
/// " and a.l_org_id =" + the organisation + " " when isolation holds and the organisation is not the head office
/// (0); "" otherwise. Raises on an organisation that is no integer.
QString OperatorOrgFilter(const QString& loginOrg, bool isolation);

/// What the query dialog's controls hold; empty texts and lists add nothing.
struct TOperatorQueryInput {
    QString OperatorId;   ///< digits: operators whose number begins with them
    QString OperatorNo;   ///< login number, contained literally
    QString OperatorName; ///< contained literally
    QString Position;     ///< the position picker's text, compared as one value
    QStringList Orgs;     ///< organisation ids
};

/// The query dialog's condition in the documented order. Texts are quoted, with '%' and '_' matching only
/// themselves; the number and the organisations must be integers (raises otherwise). Without a chosen
/// organisation `orgFilter` is appended.
QString OperatorQueryCondition(const TOperatorQueryInput& input, const QString& orgFilter);
