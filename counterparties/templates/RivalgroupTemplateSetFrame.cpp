/*
 * Lists the rival group templates together with their changes under review, and lets the user add,
 * edit, delete and import them. Most behaviour comes from the base frame, which description()
 * supplies with SQL, columns, texts and dialogs. DoInit works out the operator's owner, and
 * DoBeforeQuery adds the restriction made from it to both where clauses until DoAfterQuery takes
 * it off again. Add, modify and delete each end with a message naming the template table.
 */
#include "counterparties/templates/RivalgroupTemplateSetFrame.h"

#include <QTabWidget>
#include <QToolButton>

#include "common/messaging/SysSendMsg.h"
#include "common/z9/Z9Public.h"
#include "counterparties/groups/RivalGroupOwners.h"
#include "counterparties/templates/RivalTemplateRules.h"
#include "counterparties/templates/RivalgroupTemplateEdit.h"
#include "counterparties/templates/RivalgroupTemplateQuery.h"
#include "counterparties/templates/objRivalTemplateImport.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "import/ParserLaunch.h"
#include "platform/controls/DBGridEh.h"

namespace {

// Shared by the select of the stored list and that of the check list, so both deliver the same
// fields. The T prefix relies on the table alias T, which listSQL declares.
const char* const kFields = "T.L_SERIAL_ID,T.C_LAYER_TYPE,T.VC_LAYER_ID,T.VC_GROUP_IDS,T.VC_ENTRUSTS,"
                            "T.C_BUY_SETTLEMENT,T.C_SALE_SETTLEMENT,T.VC_CONTROL_RIGHTS,T.VC_REMARK,T.L_ORG_ID,"
                            "T.L_DEPT_ID";

// Columns common to both lists; description() appends the operation type and the review state. The
// serial number, the settlement methods and their control directions are defined but hidden.
QList<TColumnEh> templateColumns() {
    return {GridColumn(u"所属公司", "L_ORG_ID", 100),
            GridColumn(u"所属部门", "L_DEPT_ID", 100),
            GridColumn(u"序号", "L_SERIAL_ID", 60).visible(false),
            GridColumn(u"层次类型", "C_LAYER_TYPE", 100),
            GridColumn(u"层次编号", "VC_LAYER_ID", 80),
            GridColumn(u"委托方向", "VC_ENTRUSTS", 140),
            GridColumn(u"允许的对手分组序号", "VC_GROUP_IDS", 160),
            GridColumn(u"买入结算方式", "C_BUY_SETTLEMENT", 90).visible(false),
            GridColumn(u"卖出结算方式", "C_SALE_SETTLEMENT", 90).visible(false),
            GridColumn(u"控制结算方式的委托方向", "VC_CONTROL_RIGHTS", 140).visible(false),
            GridColumn(u"备注", "VC_REMARK", 160)};
}

// Starts from the owner texts and adds those of the layer type and settlement codes.
// GetFundCaption is called each time a layer type is shown, not once when the frame is built.
TFieldTexts fieldTexts() {
    TFieldTexts texts = OwnerFieldTexts();
    texts.insert(QStringLiteral("c_layer_type"),
                 [](const QString& code, const TRowField&) { return LayerTypeText(code, GetFundCaption()); });
    texts.insert(QStringLiteral("c_buy_settlement"), DictionaryText(40334));
    texts.insert(QStringLiteral("c_sale_settlement"), DictionaryText(40334));
    return texts;
}

// The list select ends in "where 1=1" so that further conditions can simply be appended. Stored
// rows carry the constant '正常' in both flag columns, which lets the two lists share one column
// layout.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("RivalgroupTemplateSet"),
        .listSQL = QStringLiteral(" select ") + QLatin1String(kFields) +
                   QStringLiteral(",'正常' vc_input_flag,'正常' vc_check_flag from TRIVALGROUPTEMPLATE T where 1=1 "),
        .checkSQL = CheckListSelect(QLatin1String(kFields), QStringLiteral("TCHECKRIVALGROUPTEMPLATE")),
        .table = DescribeTable("TRIVALGROUPTEMPLATE", "L_SERIAL_ID",
                               "C_LAYER_TYPE,VC_LAYER_ID,VC_GROUP_IDS,VC_ENTRUSTS,C_BUY_SETTLEMENT,C_SALE_SETTLEMENT,"
                               "VC_CONTROL_RIGHTS,VC_REMARK,L_ORG_ID,L_DEPT_ID"),
        .columns = templateColumns() << GridColumn(u"操作类型", "VC_INPUT_FLAG", 70)
                                     << GridColumn(u"复核状态", "VC_CHECK_FLAG", 70),
        .fieldTexts = fieldTexts(),
        .dialogs = {ShowRivalTemplateQueryDlg, ShowRivalTemplateEditDlg},
        .caption = QStringLiteral("交易对手模板设置"),
        .orderBy = QStringLiteral(" order by L_SERIAL_ID "),
        .reviewParameter = 60648,
        .logKind = 5,
        .omittedButtons = {&TfmBaseMgntTemplateFrame::btnLogout, &TfmBaseMgntTemplateFrame::btnBaseCopy},
    };
}

} // namespace

MAVU_REGISTER_FRAME(TRivalgroupTemplateSet)

TRivalgroupTemplateSet::TRivalgroupTemplateSet(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()),
      btnImport(NewBarButton(tbrExtraBtn, QStringLiteral("btnImport"), QStringLiteral("导入(&I)"))) {
    connect(btnImport, &QToolButton::clicked, this, reported([this] { btnImportClick(); }));
}

void TRivalgroupTemplateSet::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // DoBeforeQuery reads FOwner, so a query is narrowed to the right owner only once this has
    // run.
    FOwner = SetUpRivalGroupOwner(DialogText, {dbgridEhInfo, dbgridEhChkInfo});
    CanEdit = true;
    btnAdd->setEnabled(true);
    // Must be set before the next line, which passes it to HaveExtraRight.
    ReviewRight = QStringLiteral("a");
    CanCheck = HaveExtraRight(QStringLiteral("1604"), ReviewRight);
}

// Every query of both lists keeps to the operator's organisation, also under a saved or restored condition.
void TRivalgroupTemplateSet::DoBeforeQuery() {
    // The restriction is appended to the conditions in place, so the plain texts are kept first.
    // Without them a second query would carry the restriction twice, a third one three times.
    m_savedWhere = ListWhere;
    m_savedCheckWhere = CheckWhere;
    const QString restriction = OwnerRestriction(FOwner);
    ListWhere += restriction;
    CheckWhere += restriction;
}

void TRivalgroupTemplateSet::DoAfterQuery() {
    // Puts back the conditions without the restriction, so what the user chose stays apart from
    // what the operator's owner adds.
    ListWhere = m_savedWhere;
    CheckWhere = m_savedCheckWhere;
}

// The import itself tells the other clients (it also runs without this window).
void TRivalgroupTemplateSet::btnImportClick() {
    const TImportLaunch launch{btnImport, QStringLiteral("交易对手模板导入出错:")};
    // The lambda makes the parser with this frame as its owner. The list is queried again only
    // when the launch returns true.
    if (LaunchImportParser(
            FImport, [this] { return new TRivalTemplateImport(this); }, launch)) {
        RefreshQuery();
    }
}

// The key is ignored: the message names the table alone and does not say which template changed.
void TRivalgroupTemplateSet::DoAfterAdd(const QString&) {
    SysSendMsg(QStringLiteral("trivalgrouptemplate"), 0);
}

void TRivalgroupTemplateSet::DoAfterModify(const QString&) {
    SysSendMsg(QStringLiteral("trivalgrouptemplate"), 0);
}

void TRivalgroupTemplateSet::DoAfterDelete() {
    SysSendMsg(QStringLiteral("trivalgrouptemplate"), 0);
}
