/*
 * Lists the margin ratios and keeps the list on the user's last selection through queries,
 * additions, changes and deletions. DoInit wraps the template's list select into OwnSelect and
 * collects the fixed limits in OwnCondition and the sort in OwnOrder, so it must run before any
 * selection is built. RunQuery stores what the query dialog returns, and RunSelection joins the
 * stored parts into one select and reopens the list on the same row. The button handlers replace
 * the template's: each calls the template's action and then RunSelection. A TDepositRatioListKind
 * carries what differs between the current list and the dated one.
 */
#include "basedata/derivatives/margins/FutureDepositRatioSetFrame.h"

#include <QMenu>
#include <QScopedValueRollback>
#include <QToolButton>

#include "basedata/derivatives/margins/FutureDepositRatioEdit.h"
#include "basedata/derivatives/margins/FutureDepositRatioQuery.h"
#include "basedata/derivatives/margins/objFutureDepositRatioImport.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/SqlLiteral.h"
#include "framework/templates/core/TableDescription.h"
#include "import/ParserLaunch.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PageGuide.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostInterface.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace {

// RowKeys leaves out L_DATE, which is an ordinary value in the current table. RunSelection uses
// these fields to find the row again, so together they have to tell one listed row from another.
const TDepositRatioListKind kCurrent{"tmavufuturedepositratio",
                                     "tfuturesinfo",
                                     "VC_INTER_CODE;C_CODE_TYPE;VC_BROKER_NO;L_ASSET_ID;C_POSITION_FLAG;L_KIND_NO;L_"
                                     "ORG_ID;L_FUND_ID",
                                     "order by l_org_id, l_fund_id",
                                     "境外衍生品保证金",
                                     "境外期货保证金",
                                     false};

// The text ends in an open bracket: DoInit puts the template's select after it and closes it with
// ") where 1=1 ". Conditions can then use plain column names, without the table aliases of the
// inner select.
const char* const kOuterFields =
    "select L_DATE, L_ASSET_ID, VC_ASSET_NAME, C_CODE_TYPE, VC_INTER_CODE, VC_STOCK_NAME, VC_BROKER_NO, "
    "VC_BROKER_NAME, EN_BASIC_MARGIN, EN_MAINTAIN_MARGIN, L_LAST_CHANGE_DATE, vc_report_code, c_market_no, "
    "VC_MARKET_NAME, l_kind_no, vc_kind_name, C_POSITION_FLAG, L_FUND_ID, L_ORG_ID, VC_CURRENCY_NO, VC_ORG_NAME from (";

// The '*' columns are placeholders that keep a place in the result for texts the grid works out
// per row through fieldTexts. The joins are inner joins, so a setting whose broker, market, kind
// or organisation has no matching row is not listed, and the last condition limits the list to
// code type '1'.
QString listSQL(const char* table) {
    return QStringLiteral("select A.L_DATE, A.L_ASSET_ID, '*' VC_ASSET_NAME, A.C_CODE_TYPE, A.L_KIND_NO, "
                          "A.VC_INTER_CODE, '*' VC_REPORT_CODE, '*' VC_STOCK_NAME, A.VC_BROKER_NO, C.VC_BROKER_NAME, "
                          "A.EN_BASIC_MARGIN, A.EN_MAINTAIN_MARGIN, A.L_LAST_CHANGE_DATE, A.L_ORG_ID, A.L_FUND_ID, "
                          "A.C_POSITION_FLAG, A.C_MARKET_NO, B.VC_MARKET_NAME, D.VC_KIND_NAME, A.VC_CURRENCY_NO, "
                          "E.VC_ORG_NAME, '正常' vc_input_flag, '正常' vc_check_flag from ") +
           QLatin1String(table) +
           QStringLiteral(" A, tbroker C, tmarketinfo B, tfuturekind D, torganizationinfo E where A.VC_BROKER_NO = "
                          "C.VC_BROKER_NO and A.C_MARKET_NO = B.C_MARKET_NO and A.L_KIND_NO = D.L_KIND_NO and "
                          "A.L_ORG_ID = E.L_ORG_ID and A.C_CODE_TYPE = '1'");
}

QStringList keyFields(bool dated) {
    QStringList keys{QStringLiteral("VC_INTER_CODE"), QStringLiteral("C_CODE_TYPE")};
    // In the dated table the date is part of the key, so the same setting can stand once per date.
    // In the current table valueFields takes L_DATE instead, so the field is always in exactly one
    // of the two lists.
    if (dated) {
        keys.append(QStringLiteral("L_DATE"));
    }
    keys << QStringLiteral("VC_BROKER_NO") << QStringLiteral("L_ASSET_ID") << QStringLiteral("L_KIND_NO")
         << QStringLiteral("C_POSITION_FLAG") << QStringLiteral("L_ORG_ID") << QStringLiteral("L_FUND_ID");
    return keys;
}

QStringList valueFields(bool dated) {
    QStringList values;
    if (!dated) {
        values.append(QStringLiteral("L_DATE"));
    }
    values << QStringLiteral("L_LAST_CHANGE_DATE") << QStringLiteral("EN_BASIC_MARGIN")
           << QStringLiteral("EN_MAINTAIN_MARGIN") << QStringLiteral("C_MARKET_NO") << QStringLiteral("VC_CURRENCY_NO");
    return values;
}

/// The security text of a row: "所有代码" for every contract, the cached security's for an inner code, the
/// stored text for other code types.
TFieldText securityText(QString RStockInfo::*member) {
    // The member pointer lets one function serve both the name and the report code column. For
    // code type "1" the incoming text is ignored, since the list select delivers just '*' there.
    return [member](const QString& text, const TRowField& row) {
        if (row(QStringLiteral("C_CODE_TYPE")) != u"1") {
            return text;
        }
        const QString code = row(QStringLiteral("VC_INTER_CODE"));
        return code == u"-1" ? QStringLiteral("所有代码") : StockInfoA(code).*member;
    };
}

TFieldText dateText() {
    return [](const QString& text, const TRowField&) { return DateIntToText(text); };
}

TFieldText amountText() {
    return [](const QString& text, const TRowField&) {
        return text.isEmpty() ? text : FormatAmount(false, text.toDouble());
    };
}

// Builds all that the template needs to know about the list from `kind`. Captions are read as
// UTF-8 because they hold Chinese text, while the table name is plain ASCII and is given to
// DescribeTable in upper case.
TListFrameDescription description(const TDepositRatioListKind& kind, const TFrameDialogs& dialogs) {
    return {
        .name = kind.Dated ? QStringLiteral("fmHisFutureDepositRatioSet") : QStringLiteral("fmFutureDepositRatioSet"),
        .listSQL = listSQL(kind.Table),
        .table =
            DescribeTable(QString::fromLatin1(kind.Table).toUpper(), keyFields(kind.Dated), valueFields(kind.Dated)),
        .columns = {GridColumn(u"公司", "VC_ORG_NAME", 120), GridColumn(u"日期", "L_DATE", 90),
                    GridColumn(u"券商编号", "VC_BROKER_NO", 90), GridColumn(u"券商名称", "VC_BROKER_NAME", 120),
                    GridColumn(u"基金序号", "L_FUND_ID", 90), GridColumn(u"资产单元序号", "L_ASSET_ID", 90),
                    GridColumn(u"资产单元名称", "VC_ASSET_NAME", 120), GridColumn(u"市场名称", "VC_MARKET_NAME", 90),
                    GridColumn(u"品种名称", "VC_KIND_NAME", 90), GridColumn(u"合约代码类型", "C_CODE_TYPE", 90),
                    GridColumn(u"合约代码", "VC_INTER_CODE", 90), GridColumn(u"证券代码", "vc_report_code", 90),
                    GridColumn(u"基本保证金", "EN_BASIC_MARGIN", 110),
                    GridColumn(u"维持保证金", "EN_MAINTAIN_MARGIN", 110), GridColumn(u"币种", "VC_CURRENCY_NO", 60),
                    GridColumn(u"持仓多空标志", "C_POSITION_FLAG", 90), GridColumn(u"证券名称", "VC_STOCK_NAME", 120),
                    GridColumn(u"最后更新日期", "L_LAST_CHANGE_DATE", 90)},
        .fieldTexts = {{QStringLiteral("l_date"), dateText()},
                       {QStringLiteral("l_last_change_date"), dateText()},
                       {QStringLiteral("c_code_type"),
                        ItemText({QStringLiteral("1|证券内码"), QStringLiteral("2|组合代码")})},
                       {QStringLiteral("vc_asset_name"),
                        [](const QString&, const TRowField& row) {
                            // The name comes from the row's L_ASSET_ID. The value -1 stands for
                            // every asset unit and names no single one, so it takes the text of
                            // the all-units item; other numbers are looked up with AssetA.
                            const QString asset = row(QStringLiteral("L_ASSET_ID"));
                            return asset == u"-1" ? DepositRatioAllAssetsItem().second
                                                  : AssetA(asset.toInt()).vc_asset_name;
                        }},
                       {QStringLiteral("vc_stock_name"), securityText(&RStockInfo::vc_stock_name)},
                       {QStringLiteral("vc_report_code"), securityText(&RStockInfo::vc_report_code)},
                       {QStringLiteral("c_market_no"), MarketNameText()},
                       {QStringLiteral("en_basic_margin"), amountText()},
                       {QStringLiteral("en_maintain_margin"), amountText()}},
        .dialogs = dialogs,
        .caption = QString::fromUtf8(kind.Caption),
        .orderBy = QString::fromUtf8(kind.OrderBy),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TFutureDepositRatioSetFrameForm)

TFutureDepositRatioSetFrameForm::TFutureDepositRatioSetFrameForm(QWidget* owner)
    : TFutureDepositRatioSetFrameForm(owner, kCurrent,
                                      TemplateDialogs<TFutureDepositRatioEditForm, TFutureDepositRatioQueryForm>()) {
    // The protected constructor has already run and set these three members to null. They are made
    // here alone, so a frame built directly on the protected constructor has no import button and
    // no batch add.
    btnImport = NewBarButton(tbrExtraBtn, QStringLiteral("btnImport"), QStringLiteral(" 导入(&I) "));
    popAdd = new QMenu(this);
    mnuBatchAdd = popAdd->addAction(QStringLiteral("按品种批量增加"));
    btnAdd->setMenu(popAdd);
    // MenuButtonPopup keeps the button's own click for adding one setting; the menu opens from the
    // arrow beside it.
    btnAdd->setPopupMode(QToolButton::MenuButtonPopup);
    connect(mnuBatchAdd, &QAction::triggered, this, reported([this] { mnuBatchAddClick(); }));
    connect(btnImport, &QToolButton::clicked, this, reported([this] { btnImportClick(); }));
}

// `kind` is kept as a reference in m_kind and read again on later queries, so it must outlive the
// frame. kCurrent does, being a constant at namespace level.
TFutureDepositRatioSetFrameForm::TFutureDepositRatioSetFrameForm(QWidget* owner, const TDepositRatioListKind& kind,
                                                                 const TFrameDialogs& dialogs)
    : TfmBaseMgntTemplateFrame(owner, description(kind, dialogs)), btnImport(nullptr), popAdd(nullptr),
      mnuBatchAdd(nullptr), m_kind(kind) {
    // The frame's own handlers re-run the last selection after the template's.
    disconnect(btnQuery, &QToolButton::clicked, this, nullptr);
    // A null slot removes every connection of this signal to the frame. If the template's
    // connection stayed, one click would run its handler as well as the frame's own, and the
    // dialog could open twice.
    disconnect(btnAdd, &QToolButton::clicked, this, nullptr);
    disconnect(btnModify, &QToolButton::clicked, this, nullptr);
    disconnect(btnDelete, &QToolButton::clicked, this, nullptr);
    disconnect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(btnQuery, &QToolButton::clicked, this, reported([this] { btnQueryOwnClick(); }));
    connect(btnAdd, &QToolButton::clicked, this, reported([this] { btnAddOwnClick(); }));
    connect(btnModify, &QToolButton::clicked, this, reported([this] { btnModifyOwnClick(); }));
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteOwnClick(); }));
    connect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, reported([this] {
                // A double click does not pass through the Modify button, so the button's state is
                // tested here. Otherwise a row could be edited while Modify is hidden or disabled.
                if (queryInfo->Active() && !queryInfo->IsEmpty() && btnModify->isVisible() && btnModify->isEnabled()) {
                    btnModifyOwnClick();
                }
            }));
}

void TFutureDepositRatioSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // A setting for every asset unit (-1) is seen by every operator of the window.
    const QString rights = AssetRightOrAllUnitsSQL(QStringLiteral("l_asset_id"), QStringLiteral("2"));
    // The same rights limit is kept twice: here for the template's list and below in OwnCondition
    // for the frame's own select. A change to one has to be made to the other.
    ListExtraWhere = QStringLiteral(" and ") + rights;
    SiteType = GetSysParameter(61022, QString());
    if (SiteType == u"7") {
        // This is a copy of the grid's columns, so the new captions show only after setColumns
        // hands it back.
        QList<TColumnEh> columns = dbgridEhInfo->Columns();
        for (TColumnEh& shown : columns) {
            if (shown.FieldName == u"L_ASSET_ID") {
                shown.Caption = QStringLiteral("单元序号");
            } else if (shown.FieldName == u"VC_ASSET_NAME") {
                shown.Caption = QStringLiteral("单元名称");
            }
        }
        dbgridEhInfo->setColumns(columns);
    }
    const QString org = ExecuteSQL(QStringLiteral("select L_ORG_ID from toperator a where a.l_operator_no = ") +
                                   ColumnLiteral(false, GetLoginOperNo()))
                            .toString();
    // Organisation "0" sees the settings of all organisations. Any other value limits both the
    // template's list and the own select to that organisation.
    if (org != u"0") {
        ListWhere = QStringLiteral("and L_ORG_ID = ") + ColumnLiteral(false, org);
    }
    // "where 1=1" gives the select a condition from the start, so each later part can simply begin
    // with "and", whether or not others come before it. The template's select is taken here once,
    // before RunSelection runs other selects on queryInfo.
    OwnSelect = QString::fromLatin1(kOuterFields) + queryInfo->SqlText() + QStringLiteral(") where 1=1 ");
    OwnCondition.clear();
    // With no rights text nothing is added, as a lone "and" would break the select.
    if (!rights.isEmpty()) {
        OwnCondition = QStringLiteral(" and ") + rights;
    }
    if (org != u"0") {
        OwnCondition += QStringLiteral(" and l_org_id = ") + ColumnLiteral(false, org) + u' ';
    }
    OwnOrder = QString::fromUtf8(m_kind.OrderBy);
    // The button is null in a frame built on the protected constructor alone.
    if (btnImport != nullptr) {
        btnImport->setVisible(false);
    }
}

// The one step of RunQuery that depends on the dialog class. A derived frame overrides it to show
// its own dialog and keeps the rest of the query.
bool TFutureDepositRatioSetFrameForm::ShowSelectionQuery(QString& condition, QString& selection,
                                                         const TQueryDlgParams& params) {
    return ShowDepositRatioQuery<TFutureDepositRatioQueryForm>(condition, selection, params, SQLParams);
}

void TFutureDepositRatioSetFrameForm::btnQueryOwnClick() {
    if (mavu::host::HostInterface::IsHostFormActive() && isVisible() && isEnabled()) {
        RunQuery();
    }
}

void TFutureDepositRatioSetFrameForm::RunQuery() {
    TQueryDlgParams params;
    params.Mode = TQueryMode::MainList;
    params.EntityCaption = QString::fromUtf8(m_kind.QueryCaption);
    params.ConfigKey = objectName();
    // The dialog works on copies, and the members are set only after OK. Selection is parsed from
    // the same text that is stored, so the text and its parts stay in step.
    QString condition = QueryCondition;
    QString selection = SelectionText;
    if (!ShowSelectionQuery(condition, selection, params)) {
        return;
    }
    QueryCondition = condition;
    SelectionText = selection;
    Selection = ParseDepositRatioSelection(selection);
    RunSelection();
}

QString TFutureDepositRatioSetFrameForm::BuildSelectionSQL() const {
    QString contractKind;
    // The kind is looked up only for a contract chosen without one. With a kind chosen, or with no
    // contract, contractKind stays empty and the query is saved.
    if (!Selection.InterCode.isEmpty() && Selection.Kind.isEmpty()) {
        ExecuteSQL(QStringLiteral("select a.l_kind_no from ") + QLatin1String(m_kind.ContractKindTable) +
                   QStringLiteral(" a where a.vc_inter_code=") + QuotedStr(Selection.InterCode) +
                   QStringLiteral(" and rownum = 1  "));
        // The result is read from SysPublicQuery rather than from ExecuteSQL's return value, so no
        // other ExecuteSQL may come in between. If no row is found or the kind is null,
        // contractKind stays empty.
        TQMQuery* found = SysPublicQuery();
        if (!found->IsEmpty() && !found->Fields(0)->IsNull()) {
            contractKind = found->Fields(0)->AsString();
        }
    }
    // The order of the parts matters: the select ends in its where clause, the conditions extend
    // it, and the sort must come last.
    return OwnSelect + OwnCondition + DepositRatioFilterSQL(Selection, contractKind) + OwnOrder;
}

void TFutureDepositRatioSetFrameForm::RunSelection() {
    const QString sql = BuildSelectionSQL();
    TKeyFields position;
    // The current row's keys are read before Close, since the reopened list no longer knows which
    // row was current.
    GetKeyFieldValues(queryInfo, QString::fromLatin1(m_kind.RowKeys), position);
    queryInfo->Close();
    pgPageGuidTemp->RunSQL(queryInfo, sql);
    const bool rows = queryInfo->Active() && !queryInfo->IsEmpty();
    for (QToolButton* edit : {btnModify, btnDelete}) {
        // An empty result disables Modify and Delete, and CanEdit can keep them disabled when
        // there are rows.
        edit->setEnabled(rows && CanEdit);
    }
    syncContainer();
    if (rows) {
        LocateKeyFields(queryInfo, position);
    }
}

void TFutureDepositRatioSetFrameForm::btnAddOwnClick() {
    // The result of the add is not looked at: the list is rebuilt after a cancelled dialog too.
    btnAddClick();
    RunSelection();
}

void TFutureDepositRatioSetFrameForm::modifyRow() {
    // The rollback puts the old FrameParams back when the method ends, even if btnModifyClick
    // throws. It has to stay in scope until the dialog has closed, because the dialog reads the
    // asset unit from it.
    const QScopedValueRollback frameParams(FrameParams,
                                           queryInfo->FieldByName(QStringLiteral("L_ASSET_ID"))->AsString());
    btnModifyClick();
}

void TFutureDepositRatioSetFrameForm::btnModifyOwnClick() {
    // FrameParams has its old value again by the time the list is rebuilt.
    modifyRow();
    RunSelection();
}

void TFutureDepositRatioSetFrameForm::btnDeleteOwnClick() {
    btnDeleteClick(false);
    RunSelection();
}

bool TFutureDepositRatioSetFrameForm::mnuBatchAddClick() {
    TEditDlgParams params;
    params.Mode = TEditMode::Add;
    params.EntityCaption = QStringLiteral("境外期货保证金");
    params.DataSet = queryInfo;
    params.FrameParams = FrameParams;
    // The dialog is made here and not through the template's add, because the batch flag and the
    // batch layout have to be set between SetInputs and ShowModal.
    TFutureDepositRatioEditForm form;
    form.SetInputs(QString(), params, SQLParams, false, false, false, Logs);
    form.BatchFlag = 1;
    form.ShowBatchLayout();
    if (form.ShowModal() != QDialog::Accepted) {
        return false;
    }
    // Reached only after OK; a cancelled batch add leaves the list untouched.
    RefreshQuery();
    return true;
}

void TFutureDepositRatioSetFrameForm::btnImportClick() {
    const TImportLaunch launch{btnImport, QStringLiteral("境外期货保证金信息导入失败:"),
                               QStringLiteral("境外期货保证金信息导入失败")};
    // The lambda creates the parser when LaunchImportParser needs one, and m_import holds it for
    // later presses. The list is refreshed only if the launch reports success.
    if (LaunchImportParser(
            m_import, [this] { return new TFutureDepositRatioImport(this); }, launch)) {
        RefreshQuery();
    }
}
