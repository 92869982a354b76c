#pragma once

#include <QString>

/// The operator manager's statements on one operator (a checked number). Cancelling is one block, so that a
/// failure leaves the operator as he was: status '3' with the cancel date, and his work groups and roles removed.
QString CancelOperatorSQL(int operatorNo, int businessDate);
QString FreezeOperatorSQL(int operatorNo);
/// Unfreezing also restarts the operator's last-login date at the business date.
QString UnfreezeOperatorSQL(int operatorNo, int businessDate);
/// The instruction-director rows that still name the operator as giver or temporary giver.
QString InstructionDirectorSQL(int operatorNo);
/// The operator's extra rights of menu "3002", own and through his roles.
QString OperatorMenuRightsSQL(int operatorNo);
