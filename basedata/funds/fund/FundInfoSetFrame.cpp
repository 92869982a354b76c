/*
 * Runs the fund list with its review page on top of the base template: it supplies the SQL for
 * both grids, guards deleting, closing and copying a fund, and tells other clients what changed.
 * The base calls the Get...SQL methods to obtain the statements and the DoAfter... methods once an
 * action is done. DoBeforeQuery and DoAfterQuery work as a pair around a query, the second undoing
 * what the first added to the conditions. GetDeleteSQL stores the numbers of the dependent rows in
 * members, and DoAfterDelete sends and clears them, so the two must run in that order. ReviewOn
 * decides whether the current fund is read from the review query or from the list query.
 */
#include "basedata/funds/fund/FundInfoSetFrame.h"

#include <QTabWidget>
#include <QToolButton>

#include "basedata/funds/fund/FundInfoEdit.h"
#include "basedata/funds/fund/FundInfoQuery.h"
#include "basedata/funds/fund/FundInfoSetFrameGrid.h"
#include "basedata/funds/fund/FundInfoTable.h"
#include "basedata/funds/fund/PBFundInfoEdit.h"
#include "common/comm/qmComm.h"
#include "common/messaging/BatchSendMsg.h"
#include "common/messaging/SysSendMsg.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/PendingListSQL.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/PackEx.h"

namespace {

// %1 is the fund table and %2 takes further tables, starting with a comma, or nothing. The (+)
// marks are outer joins, so a fund without a matching method, city or deal configuration is still
// listed. The text ends inside the WHERE, so further conditions must begin with AND.
const char* const kJoins = " FROM %1 A, TFINANCECHANGEMETHOD B, TCITY T, TTADEALCONFIG U%2 WHERE "
                           "A.C_CHANGE_METHOD = B.C_METHOD_CODE(+) AND A.VC_CITY = T.VC_CITYNO(+) AND "
                           "A.L_TADEAL_SERIALNO = U.L_TADEAL_SERIALNO(+) ";

/// Every column of the fund table with the names of its coded columns.
QString selectColumns() {
    // The columns come from the same table description the frame uses for saving, so a field added
    // there appears in both selects without a change here.
    QStringList columns;
    const TSQLParams tables = FundInfoSQLParams();
    for (const TSQLField& field : tables.first().AllFields) {
        columns.append(QStringLiteral("A.") + field.Column);
    }
    return columns.join(u',') +
           QStringLiteral(",B.VC_METHOD_NAME METHODNAME,T.VC_CITYNAME,U.VC_CONFIG_CAPTION,"
                          "(select C.VC_CURRENCY_NAME from TCURRENCYINFO C where C.VC_CURRENCY_NO = A.VC_CURRENCY_NO) "
                          "CURRENCYNAME,(select C.VC_CURRENCY_NAME from TCURRENCYINFO C where C.VC_CURRENCY_NO = "
                          "A.VC_COLLECT_CURRENCY_NO) COLLECTCURRENCYNAME,(select E.VC_BEENTRUST_NAME from TBEENTRUST E "
                          "where E.L_BEENTRUST_NO = A.L_BEENTRUST_NO) BEENTRUSTNAME");
}

QString listSQL() {
    // Rows of the fund table itself have no review record, so both flag columns are filled with a
    // constant word.
    return QStringLiteral(" select ") + selectColumns() +
           QStringLiteral(", '正常' vc_input_flag, '正常' vc_check_flag") +
           QString::fromLatin1(kJoins).arg(QStringLiteral("TFUNDINFO"), QString());
}

// TCHECK is joined without (+), so a row needs its review record to appear. TOPERATOR is joined
// twice, D for who entered and F for who checked, both as outer joins: a row nobody has checked
// yet stays in the list with an empty checker name.
QString checkSQL() {
    return QStringLiteral(" select A.L_INPUT_NO,") + selectColumns() +
           QStringLiteral(",K.C_INPUT_FLAG,K.C_CHECK_FLAG,") +
           ReviewFlagWords(QStringLiteral("K.C_CHECK_FLAG"), QStringLiteral("K.C_INPUT_FLAG")) +
           QStringLiteral(",K.L_INPUT_DATE,K.L_INPUT_TIME,K.L_INPUT_OPERATOR,D.VC_OPERATOR_NAME "
                          "VC_INPUT_OPERATOR_NAME,K.L_CHECK_DATE,K.L_CHECK_TIME,K.L_CHECK_OPERATOR,F.VC_OPERATOR_NAME "
                          "VC_CHECK_OPERATOR_NAME") +
           QString::fromLatin1(kJoins).arg(QStringLiteral("TCHECKFUNDINFO"),
                                           QStringLiteral(", TCHECK K, TOPERATOR D, TOPERATOR F")) +
           QStringLiteral(" AND A.L_INPUT_NO = K.L_INPUT_NO AND K.L_INPUT_OPERATOR = D.L_OPERATOR_NO(+) "
                          "AND K.L_CHECK_OPERATOR = F.L_OPERATOR_NO(+) ");
}

/// The fund number of a row as a checked integer.
QString fundIdOf(TQmDataSet* dataSet) {
    // Callers put the result into SQL without quotes, so anything but a whole number has to stop
    // here; an empty field fails as well and throws.
    bool numeric = false;
    const qlonglong id = dataSet->FieldByName(QStringLiteral("L_FUND_ID"))->AsString().trimmed().toLongLong(&numeric);
    if (!numeric) {
        throw MavuError(QStringLiteral("基金序号不是整数"));
    }
    return QString::number(id);
}

QStringList columnOf(const QString& sql) {
    QStringList values;
    FillStringsFromSQL(sql, values, u'|', 0);
    return values;
}

int countOf(const QString& sql) {
    // An empty result converts to 0, so a query without an answer counts as nothing found.
    return ExecuteSQL(sql).toInt();
}

/// The default seats of a fund: the removal, with `inserts` the four seats put in again.
QString seatBlock(const QString& id, bool inserts) {
    // Everything goes into one block, so the removal and the inserts are committed or rolled back
    // together. The delete comes first even when adding, which lets the block run again without
    // doubling the seats.
    const QString quoted = QuotedStr(id);
    QString block = QStringLiteral(" begin  delete from ttradeseat where L_FUND_ID = ") + quoted +
                    QStringLiteral(" and L_BASECOMBI_ID = '-1' and ((C_MARKET_NO = '1' and VC_SEAT_ID = 'SEAT1')  or "
                                   "(C_MARKET_NO = '2' and VC_SEAT_ID = 'SEAT2')  or (C_MARKET_NO = 'j' and VC_SEAT_ID "
                                   "= 'SEATj')  or (C_MARKET_NO = 'n' and VC_SEAT_ID = 'SEATn')) ;");
    if (inserts) {
        for (const char* market : {"1", "2", "j", "n"}) {
            // Both %1 marks are replaced by the same market: "j" gives the values 'j' and 'SEATj',
            // matching the pairs named in the delete above. A market added here must be added
            // there too.
            block += QStringLiteral(" insert into ttradeseat(L_FUND_ID,L_BASECOMBI_ID,C_MARKET_NO,VC_SEAT_ID,C_TRADE) "
                                    "values  (") +
                     quoted + QStringLiteral(",'-1','%1','SEAT%1','1');").arg(QLatin1String(market));
        }
    }
    // The handler raises again, so that a failure inside the database reaches the caller.
    return block + QStringLiteral(" commit; exception when others then rollback; raise; end; ");
}

// The pack is filled by position: first the field names, then the values row after row. Each row
// must hold as many values as there are fields and in the same order, or later values land under
// the wrong name.
void sendBatch(const QString& table, int refreshType, const QStringList& fields, const QList<QStringList>& rows) {
    TPackEx pack;
    pack.SetRange(int(fields.size()), int(rows.size()));
    for (const QString& field : fields) {
        pack.AddField(field);
    }
    for (const QStringList& row : rows) {
        for (const QString& value : row) {
            pack.AddValue(value);
        }
    }
    SysSendMsgBatch(table, refreshType, pack);
}

const QStringList kRightFields = {QStringLiteral("l_operator_no"), QStringLiteral("l_fund_id"),
                                  QStringLiteral("l_asset_id"), QStringLiteral("l_basecombi_id"),
                                  QStringLiteral("l_role_id")};

QString rightRowsSQL(const QString& id) {
    return QStringLiteral("select l_operator_no,l_asset_id,l_basecombi_id from topfundright  where l_fund_id = ") + id +
           QStringLiteral("  and  l_role_id = -1");
}

/// Right rows "operator,fund,asset,combi" as the five fields of the right notice.
QList<QStringList> rightPackRows(const QStringList& rows) {
    QList<QStringList> packed;
    for (const QString& row : rows) {
        // The rows were read with role -1 only, so the role is appended as a constant instead of
        // being selected: "8,12,30,45" becomes 8, 12, 30, 45, -1, in the order of kRightFields.
        packed.append(row.split(u',') << QStringLiteral("-1"));
    }
    return packed;
}

/// The fund's right rows "operator,fund,asset,combi".
QStringList rightRows(const QString& id) {
    // The select leaves out the fund, which is put back as the second part: for fund 12 the row
    // "8|30|45" becomes "8,12,30,45".
    QStringList rows;
    FillStringsFromSQL(rightRowsSQL(id), rows, u'|', 0);
    for (QString& row : rows) {
        QStringList parts = row.split(u'|');
        parts.insert(1, id);
        row = parts.join(u',');
    }
    return rows;
}

// The assets and combinations are looked up at the time of sending, so this works only while their
// rows exist. After a delete the numbers kept by GetDeleteSQL are used instead.
void sendUnitNotices(const QString& id, int refreshType) {
    for (const QString& asset : columnOf(QStringLiteral("select l_asset_id from TAsset where l_fund_id = ") + id)) {
        SysSendMsg(QStringLiteral("TAsset|") + asset, refreshType);
    }
    for (const QString& combi : columnOf(QStringLiteral("select l_combi_id from TCombi where l_fund_id = ") + id)) {
        SysSendMsg(QStringLiteral("TCombi|") + combi, refreshType);
    }
}

void sendFundNotices(const QString& id, int refreshType) {
    SysSendMsg(QStringLiteral("TFundInfo|") + id, refreshType);
    SysSendMsg(QStringLiteral("TFundInfoEx|") + id, refreshType);
}

TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmFundInfoSet"),
        .listSQL = listSQL(),
        .checkSQL = checkSQL(),
        .table = FundInfoSQLParams().first(),
        .columns = FundListColumns(false),
        .checkColumns = FundListColumns(true),
        .fieldTexts = FundDisplayTexts(),
        // The account-based dialog under 61055.
        .dialogs = GetSysParameter(61055, false) ? TemplateDialogs<TPBFundInfoEditForm, TFundInfoQueryForm>()
                                                 : TemplateDialogs<TFundInfoEditForm, TFundInfoQueryForm>(),
        .caption = GetFundCaption() + QStringLiteral("属性"),
        .orderBy = QStringLiteral(" order by l_fund_id "),
        .reviewParameter = 30111,
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TFundInfoSetFrameForm)

TFundInfoSetFrameForm::TFundInfoSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {
    // The buttons are cut off from this frame's inherited slots first; otherwise a click could
    // also run the base action directly, past the checks made here. The new slots go through
    // reported().
    for (QToolButton* button : {btnDelete, btnLogout, btnBaseCopy}) {
        disconnect(button, &QToolButton::clicked, this, nullptr);
    }
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteClick(btnDelete); }));
    connect(btnLogout, &QToolButton::clicked, this, reported([this] { btnDeleteClick(btnLogout); }));
    connect(btnBaseCopy, &QToolButton::clicked, this, reported([this] { btnBaseCopyClick(); }));
    connect(pgClient, &QTabWidget::currentChanged, this, &TFundInfoSetFrameForm::pgClientChange);
    // The status is read from the record, so that the row is red also while its column is hidden.
    const auto red = [](TDBGridEh* grid) {
        grid->OnGetCellParams = [grid](int, int row, QFont&, QColor&, QColor& text) {
            // The callback gets a grid row, which recordOfRow() maps to a record, since the
            // dataset's current record is a different one while painting. If the data is closed or
            // the field is missing, the colour stays as it was.
            const TQmDataSet* data = grid->DataSet();
            const TField* status = data && data->Active() ? data->FindField(QStringLiteral("C_FUND_STATUS")) : nullptr;
            if (status && data->RecordText(grid->model().recordOfRow(row), status->Index()).trimmed() == u"5") {
                text = Qt::red;
            }
        };
    };
    red(dbgridEhInfo);
    red(dbgridEhChkInfo);
}

void TFundInfoSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    DialogText = QStringLiteral("P");
    ShowCopy = true;
    btnBaseCopy->setVisible(true);
    CopyText = QStringLiteral("l_fund_id|vc_fund_code|vc_fund_name|vc_fund_caption|en_fund_share");
    OperatorOrgId = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    // Organisation 0 is exempt from the restriction. For the others the list condition is set
    // here, and OrgRestricted tells DoBeforeQuery to apply the same limit to the review page.
    if ((GetSysParameter(61021, false) || GetSysParameter(60673, false)) && OperatorOrgId != u"0") {
        ListWhere = QStringLiteral("   and  l_org_id =") + OperatorOrgId + QStringLiteral(" ");
        OrgRestricted = true;
        btnQuery->setMenu(nullptr);
    }
    hideColumns();
    const QString date = GetInitDateStr();
    // The same initial date goes into two of the extra fields, as ready-made "column = value"
    // pairs separated by commas; the commas belong to the text.
    SetExtraFieldValues(QStringLiteral(" l_business_date = ") + date + QStringLiteral(" ,l_liquidate_date = ") + date +
                        QStringLiteral(" ,l_branch_date = 19000101"));
    if (queryChkInfo->Active()) {
        queryChkInfo->Close();
    }
}

// Names collected in "hidden" leave both grids, those in "listOnly" just the fund list. A
// parameter that is not set counts as off, which removes the columns in the "unless" cases and
// keeps them in the others.
void TFundInfoSetFrameForm::hideColumns() {
    const auto on = [](int number) { return GetSysParameter(number, false); };
    QStringList hidden = {QStringLiteral("beentrustname")};
    QStringList listOnly;
    if (!on(40503) && !on(60724) && !on(60679)) {
        hidden << QStringLiteral("L_BANK_ID") << QStringLiteral("VC_BANK_ACCOUNT")
               << QStringLiteral("VC_BANK_ACCOUNT_NAME") << QStringLiteral("C_ZZD_TYPE");
    }
    if (GetSysParameter(40711, 0) == 2) {
        hidden << QStringLiteral("l_local_custodian") << QStringLiteral("vc_bank_name")
               << QStringLiteral("vc_trust_account") << QStringLiteral("vc_account_name")
               << QStringLiteral("vc_IntraBank_no") << QStringLiteral("vc_pay_no") << QStringLiteral("vc_bank_linkman")
               << QStringLiteral("vc_bank_phone") << QStringLiteral("vc_bank_fax") << QStringLiteral("VC_PROVINCECODE")
               << QStringLiteral("VC_CITYNAME");
    }
    // Each entry ties a parameter to the columns that make sense only while it is on: with 60404
    // off, for example, its three columns go together.
    const QList<std::pair<int, QStringList>> offUnless = {
        {40301, {QStringLiteral("c_invest_type")}},
        {60030, {QStringLiteral("c_use_loose_balance")}},
        {60301, {QStringLiteral("C_GX_CASH_LINKED")}},
        {60404, {QStringLiteral("C_RZ_TYPE"), QStringLiteral("EN_RZ_LIMIT"), QStringLiteral("VC_RZ_ITEMS")}},
        {60432, {QStringLiteral("EN_FUTURE_STOPLOSS_RATIO")}},
        {60620, {QStringLiteral("C_TRADE_TYPE")}},
        {40422, {QStringLiteral("C_GROUPFA")}},
        {61068, {QStringLiteral("l_dept_id")}}};
    for (const auto& [number, fields] : offUnless) {
        if (!on(number)) {
            hidden += fields;
        }
    }
    if (!on(61021) && !on(60673)) {
        hidden << QStringLiteral("l_org_id");
    }
    if (on(61054)) {
        hidden << QStringLiteral("L_DEFAULT_ASSET");
    }
    if (on(61055)) {
        hidden << QStringLiteral("L_DEFAULT_COMBI");
    }
    if (on(61083)) {
        listOnly << QStringLiteral("EN_FUND_SHARE");
    }
    if (GetSysParameter(61022, QString()) != u"7") {
        hidden << QStringLiteral("vc_fund_id");
    }
    // A hidden column is neither shown nor offered by the layout's column choice.
    const auto apply = [](TDBGridEh* grid, const QStringList& fields) {
        QList<TColumnEh> kept = grid->Columns();
        // The comparison ignores case, because the names above are written partly in capitals and
        // partly in small letters. A name that matches no column has no effect.
        kept.removeIf(
            [&fields](const TColumnEh& column) { return fields.contains(column.FieldName, Qt::CaseInsensitive); });
        grid->setColumns(kept);
    };
    apply(dbgridEhInfo, hidden + listOnly);
    apply(dbgridEhChkInfo, hidden);
}

void TFundInfoSetFrameForm::DoBeforeQuery() {
    // The conditions are saved before anything is appended, because the additions below are meant
    // for one query only. Without DoAfterQuery putting them back, the text would grow with each
    // query.
    m_savedListCondition = ListWhere;
    m_savedCheckCondition = CheckWhere;
    if (ListMode == u"1") {
        // DoInit already placed the company limit in ListWhere, so it is added again only when the
        // condition has become blank; a restricted operator thus never queries the list with no
        // condition at all.
        if (ListWhere.trimmed().isEmpty() && OrgRestricted) {
            ListWhere += QStringLiteral("   and  l_org_id =") + OperatorOrgId + QStringLiteral(" ");
        }
    } else if (OrgRestricted) {
        // DoInit puts no company limit into CheckWhere, so here it is added for each review query.
        CheckWhere += QStringLiteral("   and  l_org_id =") + OperatorOrgId + QStringLiteral("  ");
    }
    // The type filter goes into both conditions whatever the mode. In SQL a null type does not
    // satisfy "not in" either, so such rows drop out too.
    ListWhere += QStringLiteral(" and c_fund_type not in ('9') ");
    CheckWhere += QStringLiteral(" and c_fund_type not in ('9') ");
}

void TFundInfoSetFrameForm::DoAfterQuery() {
    // Also removes the company and type parts from what the user sees as his condition, leaving
    // exactly the text that stood before the query.
    ListWhere = m_savedListCondition;
    CheckWhere = m_savedCheckCondition;
}

QString TFundInfoSetFrameForm::currentFundId() const {
    // In review mode the fund being worked on is the current row of the review query, which may be
    // another fund than the one selected in the list.
    return fundIdOf(ReviewOn ? queryChkInfo : queryInfo);
}

bool TFundInfoSetFrameForm::sameOrganisation(const QString& id, const QString& action) const {
    // The company is read from the database rather than from the grid row, so a change made since
    // the last query counts. The test does not look at OrgRestricted: it applies with isolation
    // off as well, and an operator of organisation 0 passes only for funds of that organisation.
    const QString org =
        ExecuteSQL(QStringLiteral("select a.l_org_id from tfundinfo a where a.l_fund_id = ") + id).toString();
    if (org == GetLoginOrgID()) {
        return true;
    }
    ShowInfoBox(QStringLiteral("您不是基金'") + id + QStringLiteral("'的所属公司的柜员，不能") + action +
                QStringLiteral("！"));
    return false;
}

bool TFundInfoSetFrameForm::deleteAllowed(const QString& id) const {
    const QString quoted = QuotedStr(id);
    // The seat and stockholder tables keep fund numbers as one comma list. Commas are put around
    // both the list and the number so that only whole entries match: ",2," is not found in
    // ",12,30,", while ",12," is.
    const QString listed = QuotedStr(QStringLiteral(",") + id + QStringLiteral(","));
    const QStringList checks = {
        QStringLiteral(
            " select count(*) from (select ',' || vc_fund_ids || ',' FundIDS from tseat)  where instr(FundIDS,") +
            listed + QStringLiteral(")>0"),
        QStringLiteral(" select count(*) from (select ',' || vc_fund_ids || ',' FundIDS from tstockholder)  where "
                       "instr(FundIDS,") +
            listed + QStringLiteral(")>0"),
        QStringLiteral(" select count(l_fund_id) from tinstruction where  l_fund_id = ") + quoted,
        QStringLiteral(" select count(l_fund_id) from tentrusts where  l_fund_id = ") + quoted,
        QStringLiteral(" select count(l_fund_id) from tunitstock where  l_fund_id = ") + quoted,
        QStringLiteral(" select count(l_fund_id) from tpreinstruction where  l_fund_id = ") + quoted,
        QStringLiteral("select count(l_fund_id) from talterinvestclientinfo where l_fund_id = ") + quoted};
    // The first table that still refers to the fund ends the search, so the user gets one message
    // and the remaining counts are not run.
    for (const QString& check : checks) {
        if (countOf(check) > 0) {
            ShowInfoBox(QStringLiteral("该") + GetFundCaption() + QStringLiteral("已使用，不能删除！"));
            return false;
        }
    }
    return true;
}

// Works in two stages: leftover data forbids closing the fund outright, and only when there is
// none do the two questions follow, where the user decides.
bool TFundInfoSetFrameForm::logoutAllowed(const QString& id) const {
    const QString quoted = QuotedStr(id);
    // An unfinished statement that is completed twice below; each use appends its own condition
    // beginning with "and".
    const QString settlement = QStringLiteral(" select count(*) from TSPECSTOCK a, TUNITSTOCK b where b.l_fund_id =") +
                               quoted + QStringLiteral(" and a.l_unit_id = b.l_unit_id ");
    // Adds up all kinds of amounts over the fund's holdings. Units without a row in tspecstock
    // stay in through the outer join, and nvl turns their missing part into 0, since one null
    // would void the whole sum of that unit. A fund without holdings gives null, which converts to
    // 0.
    const double holding =
        ExecuteSQL(
            QStringLiteral(
                " select sum(aa.l_current_amount+ aa.l_frozen_amount + aa.l_unfrozen_amount +   aa.l_buy_amount + "
                "aa.l_sale_amount + aa.l_prebuy_amount +   aa.l_presale_amount + aa.l_temp_frozen_amount + "
                "aa.l_temp_unfrozen_amount +   aa.l_t1_temp_frozen_amount + aa.l_t1_frozen_amount + "
                "nvl(aa.en_current_impawn_amount,0) +  nvl(aa.en_pre_impawn_amount,0) + nvl(aa.en_impawn_amount,0) + "
                "nvl(aa.en_pre_return_amount,0) +    nvl(aa.en_return_amount,0)+ nvl(bb.l_dividend_right_amount + "
                "bb.l_today_shareout +  bb.l_total_shareout + bb.l_uncirculated_amount,0)) dHoldAmount  from "
                "tunitstock aa,tspecstock bb  where aa.l_unit_id = bb.l_unit_id(+)  and aa.l_fund_id = ") +
            quoted)
            .toDouble();
    // All the queries run while this list is built, so the message can name everything that stands
    // in the way at once. Each text ends with a comma because the texts are simply strung
    // together.
    const QList<std::pair<bool, const char*>> remaining = {
        {ExecuteSQL(QStringLiteral(" select en_current_cash from TFUNDASSET where  l_fund_id = ") + quoted).toDouble() >
             0,
         "资金,"},
        {countOf(QStringLiteral(" select count(l_fund_id) from tinstruction where  l_fund_id = ") + quoted) > 0,
         "当日交易指令,"},
        {countOf(QStringLiteral(" select count(l_fund_id) from tentrusts where  l_fund_id = ") + quoted) > 0, "委托,"},
        {holding > 0.001, "持仓,"},
        {countOf(QStringLiteral("select count(l_fund_id) from tcurrents where l_fund_id = ") + quoted) > 0,
         "证券资金流水,"},
        {countOf(QStringLiteral("select count(l_fund_id) from tpendsettle where l_fund_id = ") + quoted) > 0,
         "待交割,"},
        {countOf(QStringLiteral(" select count(l_fund_id) from tpreinstruction where  l_fund_id = ") + quoted) > 0,
         "预置指令,"},
        {countOf(settlement + QStringLiteral(" and (en_today_dividend + l_dividend_right_amount + l_today_shareout +  "
                                             "l_total_shareout + l_new_right_amount + l_increase_right_amount + "
                                             "l_uncirculated_amount)!= 0 ")) > 0,
         "结算数据,"}};
    QString list;
    for (const auto& [present, item] : remaining) {
        if (present) {
            list += QString::fromUtf8(item);
        }
    }
    const QString fund = GetFundCaption();
    if (!list.isEmpty()) {
        // Drops the comma after the last item: "资金,持仓," becomes "资金,持仓".
        list.chop(1);
        ShowInfoBox(QStringLiteral("该") + fund + QStringLiteral("有") + list + QStringLiteral("记录,不允许注销！"));
        return false;
    }
    // Rights to a distribution do not block the closing, they only need a confirmation. The
    // question is asked only if such rows exist, and a refusal ends the check before the next
    // question.
    if (countOf(settlement + QStringLiteral(" and a.l_unit_id = b.l_unit_id and L_SHAREOUT_RIGHT>0")) > 0 &&
        !AskYesNo(1, QStringLiteral("该") + fund + QStringLiteral("有权益数据，是否要注销？"))) {
        return false;
    }
    // Uses the same comma technique as deleteAllowed(), here with the commas joined on inside the
    // database. It is the last check, so the user's answer becomes the result.
    if (countOf(QStringLiteral("select count(*) from tstockholder t where instr(','||vc_fund_ids||',',','||") + quoted +
                QStringLiteral("||',')>0 and c_bind_status<>'1' and c_market_no='1'")) > 0) {
        return AskYesNo(
            1, QStringLiteral("该") + fund +
                   QStringLiteral("存在股东指定状态是已指定，需要先撤销指定再注销，否则注销后无法再做撤销指定，"
                                  "是否确定要注销？"));
    }
    return true;
}

void TFundInfoSetFrameForm::btnDeleteClick(QObject* sender) {
    // Both buttons share this handler, and the object name tells them apart; renaming btnLogout
    // would turn closing a fund into deleting it.
    const bool logout = sender->objectName() == u"btnLogout";
    if (ListMode == u"1") {
        // With nothing selected there is no fund number to check. Closing stops with a message,
        // while deleting goes on to the base, which gets the empty list.
        if (queryInfo->IsEmpty()) {
            if (logout) {
                ShowInfoBox(QStringLiteral("请选择要终止的记录！"));
                return;
            }
        } else {
            const QString id = fundIdOf(queryInfo);
            // The company check comes first, so an operator of another company is turned away
            // before any usage query runs or any question appears.
            if (!sameOrganisation(id, logout ? QStringLiteral("注销") : QStringLiteral("删除")) ||
                !(logout ? logoutAllowed(id) : deleteAllowed(id))) {
                return;
            }
        }
    }
    // Outside list mode "1" the call arrives here without the fund checks above, and the base
    // decides by itself.
    TfmBaseMgntTemplateFrame::btnDeleteClick(logout);
}

void TFundInfoSetFrameForm::btnBaseCopyClick() {
    // An empty list skips the check, because fundIdOf() would throw on a missing number; the base
    // then handles the click.
    if (!queryInfo->IsEmpty() && !sameOrganisation(fundIdOf(queryInfo), QStringLiteral("复制"))) {
        return;
    }
    TfmBaseMgntTemplateFrame::btnBaseCopyClick();
}

void TFundInfoSetFrameForm::pgClientChange() {
    // Switching pages matters only in review mode. Copying is offered on the first page alone, and
    // the container is brought in line with the page now shown.
    if (ReviewOn) {
        btnBaseCopy->setVisible(pgClient->currentIndex() == 0);
        syncContainer();
    }
}

void TFundInfoSetFrameForm::GetLogoutSQL(TQmDataSet* dataSet, QString& sql) {
    // Closing a fund is left to one stored procedure; just the checked number goes into the call.
    sql = QStringLiteral("sp_fundlogoutclear(") + fundIdOf(dataSet) + QStringLiteral(");");
}

// Besides building the statements, this records the assets, combinations and rights of the fund.
// The queries have to run now, while the rows still exist, because DoAfterDelete needs the numbers
// when they are gone.
void TFundInfoSetFrameForm::GetDeleteSQL(TQmDataSet* dataSet, QString& sql) {
    const QString id = fundIdOf(dataSet);
    const QString quoted = QuotedStr(id);
    sql.clear();
    for (const char* table :
         {"tfundasset", "topfundright", "tasset", "tassetday", "tcombi", "taccount", "TGROUPFUNDCOMBI"}) {
        // Each statement ends with a semicolon, since they are strung together into one text; a
        // table added to the list above must have a column l_fund_id.
        sql += QStringLiteral(" delete from %1 where l_fund_id = ").arg(QLatin1String(table)) + quoted +
               QStringLiteral(";");
    }
    const QString liquidate = dataSet->FieldByName(QStringLiteral("C_LIQUIDATE_ALONE"))->AsString().trimmed();
    // The flow rows are deleted only for these two settings of the row; with another value they
    // are left in place.
    if (liquidate == u"1" || liquidate == u"3") {
        sql += QStringLiteral(" delete from tfundflow where l_fund_id = ") + quoted + QStringLiteral(";");
    }
    // The quota row goes in the same block, so that an approved delete removes it too.
    sql += QStringLiteral(" delete from tmavufundinfo where l_fund_id = ") + id + QStringLiteral(";");
    // Assigned rather than appended, so numbers left from an earlier delete that never reached
    // DoAfterDelete are replaced and not announced.
    DeletedAssetIds = columnOf(QStringLiteral("select l_asset_id from TAsset where l_fund_id = ") + id);
    DeletedCombiIds = columnOf(QStringLiteral("select l_combi_id from TCombi where l_fund_id = ") + id);
    DeletedRightRows = rightRows(id);
}

void TFundInfoSetFrameForm::runSeatBlock(const QString& block) {
    // The seats are written after the fund itself has been saved or deleted. A database error is
    // therefore shown and logged with its SQL instead of being passed on, and the action already
    // done stands.
    try {
        ExecuteSQLCmd(block);
    } catch (const MavuError& error) {
        ShowInfoBox(QStringLiteral("操作出错，详细信息请查看操作日志"));
        WriteOperateLog(5, QStringLiteral("导入出错"),
                        QStringLiteral("错误:") + error.message() + QStringLiteral(",出错SQL:") + block);
    }
}

void TFundInfoSetFrameForm::DoAfterDelete() {
    // Turns a plain list into rows of one value each, the form sendBatch() expects: "30", "31"
    // become two rows under a single field.
    const auto single = [](const QStringList& values) {
        QList<QStringList> rows;
        for (const QString& value : values) {
            rows.append({value});
        }
        return rows;
    };
    if (!DeletedAssetIds.isEmpty()) {
        sendBatch(QStringLiteral("tasset"), 2, {QStringLiteral("l_asset_id")}, single(DeletedAssetIds));
    }
    if (!DeletedCombiIds.isEmpty()) {
        sendBatch(QStringLiteral("tcombi"), 2, {QStringLiteral("l_combi_id")}, single(DeletedCombiIds));
    }
    if (!DeletedRightRows.isEmpty()) {
        sendBatch(QStringLiteral("topfundright"), 2, kRightFields, rightPackRows(DeletedRightRows));
    }
    // Emptied once sent, so that a later delete cannot announce these numbers a second time.
    DeletedAssetIds.clear();
    DeletedCombiIds.clear();
    DeletedRightRows.clear();
    // Still taken from the dataset, so the deleted fund's row must be the current one when this
    // runs; a refresh beforehand would yield another number.
    const QString id = currentFundId();
    sendFundNotices(id, 2);
    // The default seats are kept only under this value of the parameter. Here they are just
    // removed, whereas DoAfterAdd() puts them in.
    if (GetSysParameter(61022, QString()) == u"7") {
        runSeatBlock(seatBlock(id, false));
    }
}

void TFundInfoSetFrameForm::DoAfterLogout() {
    // A closed fund still exists, so it is announced with 3, as after a modification, and not with
    // 2, as after a delete.
    SysSendMsg(QStringLiteral("TFundInfo|") + currentFundId(), 3);
}

void TFundInfoSetFrameForm::DoAfterAdd(const QString& key) {
    QString id;
    // In review mode the key is not used and the number comes from the current review row.
    // Otherwise it is cut out of the '|'-separated key; if that part is not a number, the method
    // ends quietly, without notices or seats.
    if (ReviewOn) {
        id = fundIdOf(queryChkInfo);
    } else {
        bool numeric = false;
        id = QString::number(SplitField(key, 1, u'|').toLongLong(&numeric));
        if (!numeric) {
            return;
        }
    }
    sendFundNotices(id, 1);
    sendUnitNotices(id, 1);
    // The rights are read back from the database, so the notice covers whatever rows the adding
    // has created there.
    sendBatch(QStringLiteral("topfundright"), 1, kRightFields, rightPackRows(rightRows(id)));
    if (GetSysParameter(61022, QString()) == u"7") {
        runSeatBlock(seatBlock(id, true));
    }
}

void TFundInfoSetFrameForm::DoAfterModify(const QString&) {
    TQmDataSet* row = ReviewOn ? queryChkInfo : queryInfo;
    const QString id = fundIdOf(row);
    sendFundNotices(id, 3);
    sendUnitNotices(id, 3);
    // Compares the fund's share with the total of its assets, but only for funds with c_groupfa
    // '1'. The second query returns the fund when both agree: 1000 against 600 + 400 finds it,
    // 1000 against 600 + 300 finds nothing, which converts to 0. Without asset rows the sum is
    // null and counts as a difference too. The change is already saved, so this is a warning and
    // undoes nothing.
    if (ExecuteSQL(QStringLiteral("select l_fund_id from TFundinfo where c_groupfa= '1' and l_fund_id = ") + id)
                .toLongLong() > 0 &&
        ExecuteSQL(
            QStringLiteral("select l_fund_id from TFundinfo where EN_FUND_SHARE=(select sum(EN_ASSET_SHARE) from "
                           "tassetday  where l_fund_id= ") +
            id + QStringLiteral(") and l_fund_id= ") + id)
                .toLongLong() == 0) {
        ShowInfoBox(QStringLiteral("“") + row->FieldByName(QStringLiteral("VC_FUND_NAME"))->AsString() +
                    QStringLiteral("”") + QStringLiteral("的产品份额≠下属资产单元产品份额之和"));
    }
}
