#pragma once

#include <QString>
#include <QStringList>

#include "platform/controls/GridRecords.h"

class QLabel;
class TQMQuery;
class TfmBaseMgntTemplateFrame;

// What the operation-log, dimension-adjustment-log and operator-status pages share.

/// The client types, "1|本地客户端" to "7|止盈止损服务器".
QStringList ClientTypeItems();
/// A handler naming an operator number by the cached operator; other texts as they stand.
TFieldText OperatorNameText();
/// The text below a log grid for the current row's remark: "操作说明:" + CR LF + four blanks + the text.
QString RemarkMemoText(const QString& remark);
/// A label right under the frame's grid for the current row's remark.
QLabel* AddRemarkMemo(TfmBaseMgntTemplateFrame& frame);
/// Hides the whole page of a frame whose menu rights lack the page's digit.
void HidePage(TfmBaseMgntTemplateFrame& frame);
/// The login operator's organisation, as a checked integer text.
QString LoginOrg();
/// " and L_ORG_ID = " + the organisation quoted, for an organisation other than "0"; else empty.
QString OrgCondition(const QString& org);
/// Gives the middleware dataset the dates after "l_date >= " and "l_date <= " of a condition (0 when absent).
void SetConditionDates(TQMQuery& query, const QString& condition);
/// The word "公司" of a caption as system parameter 61022 names it ("营业部" for '9').
QString OrgWordCaption(const QString& caption);
