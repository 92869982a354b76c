// The operate-fund rights window: its set-up, the organisation choice, the tab changes and its entry routine.
#include "admin/operators/U_FundRights.h"

#include <memory>

#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/operators/OperatorStatusSQL.h"
#include "admin/operators/common/VTreePublicView.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"

namespace {

// One parameter of the three is enough. FormCreate narrows the organisation list itself on 61021
// or 60673 only, so with 60480 alone the list stays complete.
bool orgIsolation() {
    return GetSysParameter(61021, false) || GetSysParameter(60673, false) || GetSysParameter(60480, false);
}

// The parentheses let the result stand where a table name would, with an alias after it. `org` is
// joined in as it is, so callers pass a value that came through CheckedNumbers.
QString fundSubquery(const QString& org) {
    return QStringLiteral("( select f.*  from tfundinfo f where f.l_org_id = ") + org + QStringLiteral(" )");
}

QWidget* page(QTabWidget* pages, const char* name, const QString& caption) {
    auto* created = new QWidget(pages);
    created->setObjectName(QString::fromLatin1(name));
    pages->addTab(created, caption);
    return created;
}

} // namespace

TFundRights::TFundRights(QWidget* owner) : TQMForm(owner), pgc(new QTabWidget(this)) {
    setObjectName(QStringLiteral("FundRights"));
    pgc->setObjectName(QStringLiteral("pgc"));
    ts1 = page(pgc, "ts1", QStringLiteral(" @JJ@权限查询 "));
    ts2 = page(pgc, "ts2", QStringLiteral(" @JJ@批量权限设置"));
    ts3 = page(pgc, "ts3", QStringLiteral("@JJ@权限等同"));
    ts4 = page(pgc, "ts4", QStringLiteral("@JJ@设置信息"));
    const QString fund = GetSysParameter(60077, "基金");
    const QString combi = GetSysParameter(61057, "组合");
    for (int i = 0; i < pgc->count(); ++i)
        pgc->setTabText(i,
                        pgc->tabText(i).replace(QStringLiteral("@JJ@"), fund).replace(QStringLiteral("@ZH@"), combi));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgc);
    // FormCreate and fillLevels read the level count, so it is set before they run; a parameter of
    // 0 gives 1 and 5 gives 3.
    m_layers = qBound(1, GetSysParameter(40112, 3), 3);
    buildQueryTab();
    buildBatchTab();
    buildEqualTab();
    buildSettingTab();
    resize(980, 640);
    // Connected after the pages are added, because QTabWidget already emits currentChanged for its
    // first page, when the controls pgcChange uses do not exist yet.
    connect(pgc, &QTabWidget::currentChanged, this, reported([this] { pgcChange(); }));
    // The host's tour runs the query as the operator would.
    setProperty("tourSearch", QStringList{QStringLiteral("btnView")});
    FormCreate();
}

TFundRights::~TFundRights() = default;

// Settles the organisation limits first, since the operator and fund pickers filled afterwards
// build their SQL from FOperatorLimit and FFundTable.
void TFundRights::FormCreate() {
    FFundTable = QStringLiteral("tfundinfo");
    FLoginOrg = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    const bool ownOrgOnly = (GetSysParameter(61021, false) || GetSysParameter(60673, false)) && FLoginOrg != u"0";
    const QString orgs =
        ownOrgOnly ? QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a  where a.c_status "
                                    "= '1'  and a.l_org_id = ") +
                         FLoginOrg
                   : QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a  where a.c_status "
                                    "= '1'   order by a.l_org_id ");
    // The lambda holds its own copy of the SQL, so the picker can call it after this method has
    // returned.
    fmdicOrg->SetDataSource([orgs] { return SelectPairs(orgs); });
    fmdicOrg->Refresh();
    fmdicOrg->SetValue(QString());
    fmdicOrg->setEnabled(false);
    FOperatorLimit.clear();
    if (orgIsolation()) {
        fmdicOrg->SetValue(FLoginOrg);
        // Only a login of organisation 0 may choose another organisation; other logins stay on
        // their own.
        fmdicOrg->setEnabled(FLoginOrg == u"0");
        m_orgPickerOn = true;
        // value(0) gives an empty string for an empty list, and then no limit is set.
        const QString org = CheckedNumbers(fmdicOrg->GetValue(), QStringLiteral("所属公司")).value(0);
        if (!org.isEmpty()) {
            FOrgFilter = QStringLiteral(" and l_org_id = ") + org + u' ';
            FOrgCond = QStringLiteral("l_org_id = ") + org + u' ';
            // Organisation 0 keeps the plain tfundinfo, so its fund list is complete although its
            // operators are limited to l_org_id = 0.
            if (org != u"0")
                FFundTable = fundSubquery(org);
            QStringList funds;
            const std::unique_ptr<TQMQuery> rows =
                ExecuteSQLQuery(QStringLiteral("select l_fund_id  from  ") + FFundTable);
            for (; !rows->Eof(); rows->Next())
                funds.append(rows->Fields(0)->AsString().trimmed());
            FOrgFundIds = funds.join(u',');
            FOperatorLimit = QStringLiteral(" select l_operator_no from toperator where 1=1 ") + FOrgFilter +
                             QStringLiteral(" order by l_operator_no");
        }
    }
    // fmdicOrgChange replaces these two with the chosen organisation's, while FOrgFilter and
    // FFundTable keep the login's.
    FOperOrgFilter = FOrgFilter;
    FFundSource = FFundTable;
    offerOperators(FOperatorLimit);
    const QString funds = QStringLiteral(" select a.l_fund_id,a.vc_fund_name from ") + FFundTable +
                          QStringLiteral(" a order by a.l_fund_id ");
    for (TfmListFrame* picker : {FundCombox1, FundCombox2}) {
        picker->SetDataSource([funds] { return SelectPairs(funds); });
        picker->Refresh();
    }
    fillLevels(cbShowLevel);
    cbShowLevel->SetValue(QStringLiteral("1"));
    fillLevels(cbbShowLevel1);
    cbbShowLevel1->SetValue(QString::number(layerCount()));
    cbbShowTypeChange();
    cbbShowLevel1Change();
    QString menuRights;
    const std::unique_ptr<TQMQuery> rights = ExecuteSQLQuery(OperatorMenuRightsSQL(GetLoginOperNo().toInt()));
    // The rows are joined into one string, and a single '7' anywhere in it shows the batch and
    // equalisation tabs.
    for (; !rights->Eof(); rights->Next())
        menuRights += rights->Fields(0)->AsString().trimmed();
    const bool mayChange = menuRights.contains(u'7');
    pgc->setTabVisible(pgc->indexOf(ts2), mayChange);
    pgc->setTabVisible(pgc->indexOf(ts3), mayChange);
    if (mayChange)
        rgSaveAppend->setChecked(true);
    const bool benchmark = GetSysParameter(60388, false);
    // Column 0 holds the name, so right n sits in column n and kFundRightCount is the last right's
    // column.
    for (TRightTreeView* view : {VsTreeOperRight, VsTreeFundRight, VsTreeRight})
        view->setColumnHidden(kFundRightCount, !benchmark);
}

void TFundRights::FormShow() {
    TQMForm::FormShow();
    btnView->setFocus();
}

// Each item is "code|text", and the code is what the SetValue calls pass. With two levels the list
// ends at the item of code 2.
void TFundRights::fillLevels(TfmListFrame* picker) const {
    QStringList items{QStringLiteral("1|") + GetSysParameter(60077, "基金") + QStringLiteral("层")};
    if (layerCount() >= 2)
        items.append(QStringLiteral("2|资产单元层"));
    if (layerCount() >= 3)
        items.append(QStringLiteral("3|") + GetSysParameter(61057, "组合") + QStringLiteral("层"));
    picker->SetItems(items);
}

void TFundRights::offerOperators(const QString& limit) {
    const QString statuses = fmdicOperStatus->GetValue();
    // Oracle rejects an order by inside in (...), so the tail of the limit is cut off: "... where
    // 1=1 and l_org_id = 5 order by l_operator_no" goes in without its last three words.
    const QString limitCondition = limit.isEmpty() ? QString()
                                                   : QStringLiteral(" and a.l_operator_no in (") +
                                                         limit.section(QStringLiteral(" order by"), 0, 0) + u')';
    QString query = QStringLiteral(" select a.l_operator_no,a.vc_operator_name from toperator a where 1=1");
    const QStringList chosen = CheckedCodes(statuses, QStringLiteral("操作员状态"));
    // With no status chosen the query has no status test and offers operators of every status.
    if (!chosen.isEmpty())
        query += QStringLiteral(" and") + InstrListTest(chosen, QStringLiteral("a.c_operator_status"));
    query += limitCondition + QStringLiteral(" order by a.l_operator_no");
    fmdicOper->SetDataSource([query] { return SelectPairs(query); });
    fmdicOper->Refresh();
    // The equalisation picker ignores the chosen statuses and takes '1' and '2'.
    const QString equal = QStringLiteral("select a.l_operator_no,a.vc_operator_name from toperator a where "
                                         "a.c_operator_status in ('1','2')") +
                          limitCondition + QStringLiteral(" order by a.l_operator_no");
    fmdicOperator->SetDataSource([equal] { return SelectPairs(equal); });
    fmdicOperator->Refresh();
}

void TFundRights::fmdicOrgChange() {
    if (!orgIsolation())
        return;
    const QString org = fmdicOrg->GetValue().trimmed();
    if (!org.isEmpty()) {
        const QString checked = CheckedNumbers(org, QStringLiteral("所属公司")).value(0);
        FOperOrgFilter = QStringLiteral(" and l_org_id = ") + checked + u' ';
        FFundSource = fundSubquery(checked);
        FOrgCond = QStringLiteral("l_org_id = ") + checked + u' ';
        // FOrgCond has no leading "and", so the text supplies it; FOrgFilter below brings its own.
        FOperatorLimit = QStringLiteral(" select l_operator_no from toperator where 1=1 and ") + FOrgCond +
                         QStringLiteral(" order by l_operator_no");
    } else {
        // An empty choice means the whole company: no organisation limits the rows any longer.
        FOperOrgFilter.clear();
        FFundSource = QStringLiteral("tfundinfo");
        FOrgCond.clear();
        // Even then the operator pickers keep the login's FOrgFilter if FormCreate set one.
        FOperatorLimit = FOrgFilter.isEmpty() ? QString()
                                              : QStringLiteral(" select l_operator_no from toperator where 1=1 ") +
                                                    FOrgFilter + QStringLiteral(" order by l_operator_no");
    }
    offerOperators(FOperatorLimit);
}

// Releases only this form's hold; a query that another shared_ptr still refers to lives on.
void TFundRights::closeLayerQueries() {
    FundQuery.reset();
    AssetQuery.reset();
    CombQuery.reset();
}

void TFundRights::refreshLayerQueries() {
    for (const std::shared_ptr<TQMQuery>* query : {&FundQuery, &AssetQuery, &CombQuery}) {
        // Null and closed queries are left alone, so nothing is opened that was not open before.
        if (*query && (*query)->Active()) {
            (*query)->Close();
            (*query)->Open();
        }
    }
    // Comes last, because the rows are found again in the queries just reopened.
    refreshOperatorRows();
}

// Asks only under isolation with no organisation chosen. `withCancel` adds a button, but No and
// Cancel both give false.
bool TFundRights::confirmWholeCompany(bool withCancel) {
    if (!orgIsolation() || !fmdicOrg->GetValue().trimmed().isEmpty())
        return true;
    const int flags = withCancel ? mavu::host::MbFlag::YesNoCancel : mavu::host::MbFlag::YesNo;
    return mavu::host::UiDriver::instance().messageBox(
               QStringLiteral("确实要对全公司数据进行此操作吗(数据量很大,等待时间很长)？"), QStringLiteral("提示"),
               flags | mavu::host::MbFlag::IconQuestion) == mavu::host::MbResult::Yes;
}

void TFundRights::pgcChange() {
    QWidget* shown = pgc->currentWidget();
    if (shown == ts2) {
        if (!FBatchLoaded && pgc->isTabVisible(pgc->indexOf(ts2))) {
            loadOperators();
            loadBatchFunds();
            fmdicRole->Refresh();
            // loadOperators falls back to status '1' when none is chosen, which fits the value
            // shown from here on.
            fmdctnryStatus->SetValue(QStringLiteral("1"));
            // Set last, so a load that throws is tried again on the next visit.
            FBatchLoaded = true;
        }
        // Runs on every visit, so marks and ticks do not survive leaving the tab.
        resetBatchTab();
        rgAppend->setChecked(true);
    } else if (shown == ts3) {
        if (!FLevelsLoaded) {
            fillLevels(fmdiclevel);
            fmdiclevel->SetValue(QStringLiteral("1"));
            fmdiclevelChange();
            fmdicOperator->Refresh();
            FLevelsLoaded = true;
        }
        (layerCount() != 1 ? static_cast<QWidget*>(fmdiclevel) : FundCombox1)->setFocus();
    }
}

// Clears the choice after the refresh, since a value from the previous rows need not be in the new
// ones.
void OfferRows(TfmListFrame* picker, const QString& sql) {
    picker->SetDataSource([sql] { return SelectPairs(sql); });
    picker->Refresh();
    picker->SetValue(QString());
}

void OpenFundRights() {
    // On the stack without an owner, so the form and its hold on the queries go once ShowModal has
    // returned.
    TFundRights form(nullptr);
    form.setWindowTitle(QStringLiteral("操作") + GetSysParameter(60077, "基金") + QStringLiteral("权限"));
    form.ShowModal();
}
