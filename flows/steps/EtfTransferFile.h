#pragma once

#include <QString>

// The ETF transfer-file step of flow 100: the clearing house's ETF subscription and redemption transfer file
// (DBF) into tzhongdengfundhb, around the ETF procedures of the funds it concerns.

/// The flow step DealZDETFGH: after a run to the end 0 when parameter field 0 reads true, else -1; -2 when
/// the operator declines a re-run or on any error (shown, and sent as a level-2 line). errMsg stays empty.
int DealZDETFGH(const QString& params, QString& errMsg);

/// vc_error_message of terrormessage for the procedure and code, "" when there is none.
void GetErrorMessage(const QString& procedureNo, int errorCode, QString& text);

/// The ETF procedures for a fund list: 0, or -1 with the failure text in msg.
int RollbackETFData(const QString& fundList, QString& msg);
int GetETFData(const QString& fundList, QString& msg);
int ProcessETFData(const QString& fundList, QString& msg);
/// sp_verify over a flow session holding the fund list; the session's rows are deleted afterwards.
int VerifyETFData(const QString& fundList, QString& msg);

/// A parameter field read as a Boolean: "True"/"False" in any case or a number (non-zero true); else false.
bool FieldAsBoolean(const QString& field);
