#pragma once

#include <QString>

/// The answer of the second-operator check: the refusal text and the edit to correct, nothing when accepted.
struct TSecondOperatorRefusal {
    enum TField { fNone, fCode, fPassword };
    QString Message;
    TField Field = fNone;

    bool accepted() const { return Field == fNone; }
};

/// Checks a reviewer's operator number and password in the documented order: both given; not the logged-in
/// operator unless 30301 allows it; an active operator; on the 60501 list `reviewers`; the password verified
/// against his stored hash. Raises on a database failure.
TSecondOperatorRefusal CheckSecondOperator(const QString& code, const QString& password, const QString& reviewers);
