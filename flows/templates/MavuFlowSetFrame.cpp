/*
 * Lists the flow templates on the common management frame and adds its own rules for changing,
 * deleting and previewing them. The description supplies the query, columns and edit dialog; each
 * query and each move to another row runs DataSourceInfoDataChange, which sets the buttons for the
 * current row. Delete first looks for account groups that use the template, and preview passes the
 * stored step list to the chart form.
 */
#include "flows/templates/MavuFlowSetFrame.h"

#include <QScrollArea>
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/valuation/MainQuery.h"
#include "flows/templates/FlowTemplateEdit.h"
#include "flows/templates/MAVUFlowView.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "platform/dataset/QMQuery.h"

namespace {

QString listSelect() {
    QString sql = QStringLiteral(" select L_TEMP_ID, VC_TEMP_NAME, VC_USE_FLOW, VC_REMARKS, L_ORG_ID, '正常' "
                                 "vc_input_flag, '正常' vc_check_flag from TMAVUFUNDFLOWTEMPLATE where 1 = 1");
    const QString org = GetLoginOrgID();
    // Organisation 0 gets no filter and sees all templates. For organisation 5 the query ends in
    // "and (L_ORG_ID = 0 or L_ORG_ID = 5)"; the id is checked as an integer because it becomes
    // part of the SQL text.
    if (org != u"0") {
        const QString id = CheckedInteger(org, QStringLiteral("公司"));
        sql += QStringLiteral(" and (L_ORG_ID = 0 or L_ORG_ID = ") + id + QStringLiteral(")");
    }
    return sql;
}

TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmMavuFlowSet"),
        .listSQL = listSelect(),
        .table = DescribeTable("TMAVUFUNDFLOWTEMPLATE", "L_TEMP_ID", "VC_TEMP_NAME,VC_USE_FLOW,VC_REMARKS,L_ORG_ID"),
        .columns = {GridColumn(u"模板序号", "L_TEMP_ID", 70), GridColumn(u"模板名称", "VC_TEMP_NAME", 140),
                    GridColumn(u"启用流程", "VC_USE_FLOW", 420), GridColumn(u"备注", "VC_REMARKS", 140)},
        .fieldTexts = {{QStringLiteral("vc_use_flow"),
                        [](const QString& text, const TRowField&) { return UseFlowNames(text); }}},
        .dialogs = {nullptr, TemplateEditDialog<TfrmFlowTemplateEdit>()},
        .caption = QStringLiteral("境外基金清算流程模板控制"),
        .orderBy = QStringLiteral(" order by l_temp_id"),
        .logKind = 5,
        .omittedButtons = {&TfmBaseMgntTemplateFrame::btnLogout},
    };
}

} // namespace

MAVU_REGISTER_FRAME(TMavuFlowSetFrame)

QString UseFlowNames(const QString& useFlow) {
    if (useFlow.trimmed().isEmpty()) {
        return QString();
    }
    QStringList ids;
    // Skipping empty parts is needed because a completed list can hold ",," where a step was
    // removed. Each id is checked before it enters the SQL text.
    for (const QString& id : useFlow.split(u',', Qt::SkipEmptyParts)) {
        ids.append(CheckedInteger(id.trimmed(), QStringLiteral("流程序号")));
    }
    // Names come from the rows of fund -1, the same ones the edit dialog offers. A step repeated
    // in the list still matches its row once, so its name is not doubled.
    return ExecuteSQL(QStringLiteral("select sf_z9_concat(a.VC_FLOW_NAME) from tmavufundflow a where a.L_FUND_ID = "
                                     "-1 and a.l_flow_id in (") +
                      ids.join(u',') + QStringLiteral(")"))
        .toString();
}

TMavuFlowSetFrame::TMavuFlowSetFrame(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {
    // Drops the connections already made from the button to this frame, so that one click does not
    // run two handlers. It must precede the connect below, which it would otherwise undo as well.
    disconnect(btnDelete, &QToolButton::clicked, this, nullptr);
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteClick(); }));
    disconnect(btnPreview, &QToolButton::clicked, this, nullptr);
    btnPreview->setText(QStringLiteral("预   览"));
    connect(btnPreview, &QToolButton::clicked, this, reported([this] { btnPreviewClick(); }));
    connect(queryInfo, &TQmDataSet::scrolled, this, reported([this] { DataSourceInfoDataChange(); }));
}

void TMavuFlowSetFrame::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    pnlSearch->setVisible(false);
    Org = GetLoginOrgID();
}

void TMavuFlowSetFrame::DoAfterQuery() {
    DataSourceInfoDataChange();
}

void TMavuFlowSetFrame::DataSourceInfoDataChange() {
    // An operator of organisation 5 finds a row of organisation 0 foreign and cannot modify or
    // delete it; for organisation 0 no row is foreign.
    const bool foreign = Org != u"0" && queryInfo->Active() && queryInfo->RecordCount() > 0 &&
                         queryInfo->FieldByName(QStringLiteral("L_ORG_ID"))->AsString() != Org;
    const bool rows = queryInfo->Active() && queryInfo->RecordCount() > 0;
    btnModify->setEnabled(CanEdit && rows && !foreign);
    btnDelete->setEnabled(CanEdit && rows && !foreign);
    syncContainer();
}

void TMavuFlowSetFrame::btnDeleteClick() {
    if (!queryInfo->Active() || queryInfo->RecordCount() == 0) {
        return;
    }
    const QString id =
        CheckedInteger(queryInfo->FieldByName(QStringLiteral("L_TEMP_ID"))->AsString(), QStringLiteral("模板序号"));
    // The id is compared as quoted text. A single group using the template is enough to stop the
    // delete.
    if (ExecuteSQL(QStringLiteral("select count(*) from taccountgroup a where a.c_liquidate_template = '") + id +
                   QStringLiteral("'"))
            .toInt() != 0) {
        ShowInfoBox(QStringLiteral("该模板有账户分组正在使用，不能删除！"));
        return;
    }
    // The qualified name is required: this class's btnDeleteClick hides the base one, which does
    // the actual delete.
    TfmBaseMgntTemplateFrame::btnDeleteClick(false);
}

void TMavuFlowSetFrame::btnPreviewClick() {
    if (!queryInfo->Active() || queryInfo->RecordCount() == 0) {
        ShowInfoBox(QStringLiteral("请选中一个模板！"));
        return;
    }
    // A local form with this frame as parent: it is destroyed on return, before the frame could
    // delete it as a child.
    TMAVUFlowViewForm view(this);
    try {
        view.setWindowTitle(queryInfo->FieldByName(QStringLiteral("VC_TEMP_NAME"))->AsString() +
                            QStringLiteral("预览"));
        view.Place(LayoutFlowChart(queryInfo->FieldByName(QStringLiteral("VC_USE_FLOW"))->AsString()));
    } catch (const std::exception&) {
        // An error while the row is read or the chart is built ends the click without a preview.
        // ShowModal stands outside the try, so its errors go on to the click's wrapper.
        return;
    }
    view.ShowModal();
}
