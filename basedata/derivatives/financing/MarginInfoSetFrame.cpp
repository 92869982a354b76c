/*
 * Lists the securities accepted as margin and turns the stored institution numbers into names. The
 * description gives the template its SQL, columns, dialogs and field texts; the text of the
 * institution column calls back into SourceName, which looks the name up in the broker or bank
 * table and keeps it in m_sourceNames. RefreshQuery empties that cache before the list is read
 * again, so a renamed institution shows after a refresh.
 */
#include "basedata/derivatives/financing/MarginInfoSetFrame.h"

#include <QToolButton>

#include "basedata/derivatives/financing/MarginInfoEdit.h"
#include "basedata/derivatives/financing/MarginInfoQuery.h"
#include "basedata/derivatives/swaps/SwapLists.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The inner join leaves out a margin row whose VC_INTER_CODE has no match in TSTOCKINFO.
const char* const kListSQL =
    "select A.L_DATE,A.C_SOURCE_TYPE,A.VC_SOURCE_NO,B.VC_REPORT_CODE,A.VC_INTER_CODE,B.VC_STOCK_NAME,"
    "A.EN_MARGIN_RATE,A.D_DATETIME, '正常' vc_input_flag, '正常' vc_check_flag "
    "from TKRELMARGINSTOCK A,TSTOCKINFO B where A.VC_INTER_CODE = B.VC_INTER_CODE";

// The report code and security name come from TSTOCKINFO, so they are grid columns but are not
// described as columns of TKRELMARGINSTOCK. The frame is still being constructed when this runs:
// its pointer may be captured here, but no member may be used yet.
TListFrameDescription description(TMarginInfoSetFrameForm* frame) {
    return {
        .name = QStringLiteral("fmMarginInfoSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(
            QStringLiteral("TKRELMARGINSTOCK"),
            {QStringLiteral("C_SOURCE_TYPE"), QStringLiteral("VC_SOURCE_NO"), QStringLiteral("VC_INTER_CODE")},
            {QStringLiteral("L_DATE"), QStringLiteral("EN_MARGIN_RATE"), QStringLiteral("D_DATETIME")}),
        .columns = {GridColumn(u"日期", "L_DATE", 90), GridColumn(u"数据来源", "C_SOURCE_TYPE", 90),
                    GridColumn(u"机构编号", "VC_SOURCE_NO", 140), GridColumn(u"孖展标的", "VC_REPORT_CODE", 90),
                    GridColumn(u"证券内码", "VC_INTER_CODE", 90), GridColumn(u"证券名称", "VC_STOCK_NAME", 140),
                    GridColumn(u"孖展比例(%)", "EN_MARGIN_RATE", 90), GridColumn(u"时间戳", "D_DATETIME", 140)},
        .fieldTexts = {{QStringLiteral("c_source_type"), ItemText(SourceTypeItems())},
                       {QStringLiteral("vc_source_no"),
                        [frame](const QString& text, const TRowField& row) {
                            // The number alone does not identify an institution, so the kind is
                            // taken from the same row.
                            return frame->SourceName(row(QStringLiteral("c_source_type")), text);
                        }},
                       {QStringLiteral("en_margin_rate"), PercentText()}},
        .dialogs = TemplateDialogs<TMarginInfoEditForm, TMarginInfoQueryForm>(),
        .caption = QStringLiteral("孖展标的证券信息"),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TMarginInfoSetFrameForm)

TMarginInfoSetFrameForm::TMarginInfoSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description(this)) {}

void TMarginInfoSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    btnMode->setVisible(false);
}

void TMarginInfoSetFrameForm::RefreshQuery() {
    m_sourceNames.clear();
    TfmBaseMgntTemplateFrame::RefreshQuery();
}

QString TMarginInfoSetFrameForm::SourceName(const QString& kind, const QString& number) {
    const QString key = kind + u'|' + number;
    const auto cached = m_sourceNames.constFind(key);
    if (cached != m_sourceNames.constEnd()) {
        return *cached;
    }
    // Stays empty for an unknown kind or a bank number that is not an integer. The empty name is
    // cached as well, so the same pair is not queried again before the next refresh.
    QString name;
    bool integer = false;
    // Bank numbers are compared as integers, so " 12 " looks up bank 12, while broker numbers are
    // compared as quoted text.
    const qlonglong bank = number.trimmed().toLongLong(&integer);
    if (kind == u"1") {
        name = ExecuteSQL(QStringLiteral("select a.vc_broker_name from tbroker a where a.vc_broker_no=") +
                          QuotedStr(number))
                   .toString();
    } else if (kind == u"2" && integer) {
        name = ExecuteSQL(QStringLiteral("select a.vc_bank_name from tbankinfo a where a.l_bank_no=") +
                          QString::number(bank))
                   .toString();
    }
    m_sourceNames.insert(key, name);
    return name;
}
