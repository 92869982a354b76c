/*
 * Lists the IPO subscription entitlements of two markets in one grid and lets users with the
 * maintenance right add, change and delete them. The helpers on top assemble one SQL text with
 * bound values, and LoadList, the common path of start, query, refresh and edits, opens it in
 * qry1, which feeds the grid. The handlers read the current row through rowText, hand it to a
 * dialog or a delete statement, then reload. Two flags steer this: m_maintain, set in FormCreate
 * before the first load, and m_queried, which makes a refresh repeat the query's conditions.
 */
#include "holdings/positions/batch/StockMgXGSG.h"

#include <QAction>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/sysmgr/GridCheckRoutines.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/positions/batch/AddStockXGSG.h"
#include "holdings/positions/dialogs/StockSearch.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// The entitlements of a pair of tables: kind '1' the current ones, '2' the history ones.
QString entitlementRows(const QString& shanghai, const QString& shenzhen, const char* kind) {
    const QString k = QString::fromLatin1(kind);
    // Both branches must give the same columns in the same order, as the union takes its names
    // from the first. For Shenzhen the registration date is computed from ksfsrq by
    // sf_get_tradedate with -1. btndeleteClick repeats these expressions and the 'A9' filter to
    // find the row again, so a change here must be made there too.
    return QStringLiteral("select t.l_date L_DATE, '1' C_MARKET_NO, t.gddm VC_STOCKHOLDER_ID, t.gsdm VC_SEAT_ID, "
                          "to_number(t.djrq) L_DJRQ_DATE, t.qysl L_QYSL_NUMBER, '%1' C_KIND from %2 t "
                          "union all select t.l_date, '2', t.ksgddm, t.ksxwdm, "
                          "sf_get_tradedate(to_number(to_char(t.ksfsrq, 'yyyymmdd')), -1, 2, '2'), t.ksksge, '%1' "
                          "from %3 t where t.ksywlb = 'A9'")
        .arg(k, shanghai, shenzhen);
}

// The conditions follow a where clause that already holds the join, so each piece must begin with
// " and ". The outer join keeps an entitlement whose stockholder is missing from tstockholder,
// with VC_FUND_USED null; a fund condition then drops it, since a null list contains no fund.
QString listSql(bool history, const QString& conditions) {
    QString rows = entitlementRows(QStringLiteral("tshangjszqy"), QStringLiteral("tsjsks"), "1");
    if (history) {
        rows += QStringLiteral(" union all ") +
                entitlementRows(QStringLiteral("thisshangjszqy"), QStringLiteral("thissjsks"), "2");
    }
    return QStringLiteral("select a.*, b.vc_fund_ids VC_FUND_USED from (") + rows +
           QStringLiteral(") a, tstockholder b where b.vc_stockholder_id(+) = a.VC_STOCKHOLDER_ID and "
                          "b.c_market_no(+) = a.C_MARKET_NO") +
           conditions + QStringLiteral(" order by a.L_DATE, a.C_MARKET_NO, a.VC_STOCKHOLDER_ID, a.L_DJRQ_DATE");
}

/// " and column in (:name0, ...)" over the items of a comma list, each bound.
QString inCondition(const QString& column, const char* name, const QString& list, TSqlBinds& binds) {
    // The list "A1, A2" with the name seat gives " and a.VC_SEAT_ID in (:seat0,:seat1)", with A2
    // trimmed. A list without items gives an empty string, hence no restriction, because "in ()"
    // is not valid SQL.
    QStringList places;
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        const QString bind = QString::fromLatin1(name) + QString::number(places.size());
        places.append(u':' + bind);
        binds.push_back({bind, item.trimmed()});
    }
    return places.isEmpty() ? QString()
                            : QStringLiteral(" and ") + column + QStringLiteral(" in (") + places.join(u',') + u')';
}

QString dateText(const QString& text) {
    return text.size() == 8 ? text.left(4) + u'-' + text.mid(4, 2) + u'-' + text.right(2) : text;
}

} // namespace

TfrmstockmgXGSG::TfrmstockmgXGSG(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frmstockmgXGSG"));
    setWindowTitle(QStringLiteral("新股申购权益管理"));
    buildControls();
    FormCreate();
}

void TfrmstockmgXGSG::buildControls() {
    const auto button = [this](const char* name, const QString& caption) {
        return Named(new QPushButton(caption, this), name);
    };
    qmbtbtnbtn23 = button("qmbtbtnbtn23", QStringLiteral("查询"));
    qmbtbtnbtn24 = button("qmbtbtnbtn24", QStringLiteral("刷新"));
    btnadddate = button("btnadddate", QStringLiteral("新增"));
    btnupdate = button("btnupdate", QStringLiteral("修改"));
    btndelete = button("btndelete", QStringLiteral("删除"));
    qmbtbtnbtn25 = button("qmbtbtnbtn25", QStringLiteral("打印"));
    qmbtbtnbtn26 = button("qmbtbtnbtn26", QStringLiteral("导出"));
    lytbtn1 = Named(new TLayoutBtn(this), "lytbtn1");
    lytbtn1->setText(QStringLiteral("布局设置"));
    qry1 = Named(new TQMQuery(this), "qry1");
    qry1->setDatabaseName(GetMainDatabaseName());
    dbgrdh1 = Named(new TDBGridEh(this), "dbgrdh1");
    dbgrdh1->setDataSet(qry1);
    dbgrdh1->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgrdh1->setColumns({GridColumn(u"录入日期", "L_DATE", 80), GridColumn(u"交易市场", "C_MARKET_NO", 60),
                         GridColumn(u"股东", "VC_STOCKHOLDER_ID", 90), GridColumn(u"席位", "VC_SEAT_ID", 70),
                         GridColumn(u"登记日期", "L_DJRQ_DATE", 80),
                         GridColumn(u"权益数量", "L_QYSL_NUMBER", 90).aligned(1),
                         GridColumn(ReplaceFundWord(QStringLiteral("股东使用的@JJ@")), "VC_FUND_USED", 120)});
    // These texts change what the grid shows, not the data: rowText reads the fields of qry1, so
    // the dialogs and the delete statement still get 20240315 or market 1.
    const auto date = [](const QString& text, const TRowField&) { return dateText(text); };
    dbgrdh1->model().setFieldTexts(
        {{QStringLiteral("L_DATE"), date},
         {QStringLiteral("L_DJRQ_DATE"), date},
         {QStringLiteral("C_MARKET_NO"),
          [](const QString& text, const TRowField&) {
              return text == u"1" ? QStringLiteral("上交所") : text == u"2" ? QStringLiteral("深交所") : QString();
          }},
         {QStringLiteral("L_QYSL_NUMBER"), [](const QString& text, const TRowField&) {
              return QLocale(QLocale::English).toString(text.toLongLong());
          }}});
    prntdbgrdh1 = new TPrintDBGridEh(dbgrdh1, this);
    act1 = Named(new QAction(this), "act1");
    act1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    act2 = Named(new QAction(this), "act2");
    act2->setShortcut(QKeySequence(Qt::Key_F5));
    for (QAction* action : {act1, act2}) {
        // The form is docked inside another window, so the shortcuts are limited to focus within
        // this form; addAction is needed because an action held by no widget does not fire its
        // shortcut.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(5);
    for (QPushButton* b : {qmbtbtnbtn23, qmbtbtnbtn24, btnadddate, btnupdate, btndelete, qmbtbtnbtn25, qmbtbtnbtn26}) {
        toolbar->addWidget(b);
    }
    toolbar->addWidget(lytbtn1);
    toolbar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(dbgrdh1, 1);

    connect(qmbtbtnbtn23, &QPushButton::clicked, this, reported([this] { qmbtbtnbtn23Click(); }));
    connect(qmbtbtnbtn24, &QPushButton::clicked, this, reported([this] { act2Execute(); }));
    connect(btnadddate, &QPushButton::clicked, this, reported([this] { btnadddateClick(); }));
    connect(btnupdate, &QPushButton::clicked, this, reported([this] { btnupdateClick(); }));
    connect(btndelete, &QPushButton::clicked, this, reported([this] { btndeleteClick(); }));
    connect(qmbtbtnbtn25, &QPushButton::clicked, this, reported([this] {
                prntdbgrdh1->Title = QStringLiteral("新股申购权益管理");
                prntdbgrdh1->Preview();
            }));
    connect(qmbtbtnbtn26, &QPushButton::clicked, this,
            reported([this] { SaveAsExcelDialog(dbgrdh1, QStringLiteral("新股申购权益查询")); }));
    connect(act1, &QAction::triggered, this, reported([this] { act1Execute(); }));
    connect(act2, &QAction::triggered, this, reported([this] { act2Execute(); }));
    connect(&dbgrdh1->model(), &TGridRecords::currentRowMoved, this, [this] { ds1DataChange(); });
    dbgrdh1->OnDblClick = [this] { reportErrors([this] { dbgrdh1DblClick(); }); };
}

void TfrmstockmgXGSG::FormCreate() {
    // The right is read before the first LoadList because that ends in ds1DataChange, which leaves
    // the buttons alone without it. Hidden here, they then stay hidden.
    m_maintain = HaveExtraRight(QStringLiteral("6426"), QStringLiteral("d"));
    for (QPushButton* b : {btnadddate, btnupdate, btndelete}) {
        b->setVisible(m_maintain);
    }
    lytbtn1->AddDBGridEh(dbgrdh1, QStringLiteral("XGSGSearch"), QStringLiteral("StockMgXGSH"));
    lytbtn1->LoadDefaultLayouts();
    LoadList(false);
}

QString TfrmstockmgXGSG::rowText(const char* field) const {
    return qry1->FieldByName(QString::fromLatin1(field))->AsString();
}

// With withQuery true, m_search must already exist, as the conditions are read from its controls
// at the time of the call. qmbtbtnbtn23Click creates it before it sets m_queried, the flag
// act2Execute passes on.
void TfrmstockmgXGSG::LoadList(bool withQuery) {
    TSqlBinds binds;
    QString conditions;
    if (withQuery) {
        QStringList funds;
        for (const QString& fund : m_search->fmfnd1->GetValue().split(u',', Qt::SkipEmptyParts)) {
            bool number = false;
            // Converting to a number and back normalises the item: " 012" is bound as ",12,". Text
            // that is no number throws here, ahead of the try block below, so no query is sent.
            const qint64 id = fund.trimmed().toLongLong(&number);
            if (!number) {
                throw MavuError(QStringLiteral("序号列表[") + m_search->fmfnd1->GetValue() + QStringLiteral("]有误"));
            }
            const QString bind = QStringLiteral("fund%1").arg(funds.size());
            // The commas on both sides make the match exact: in the list "12,3", padded to
            // ",12,3,", the value ",3," is found but ",2," is not.
            funds.append(QStringLiteral("instr(',' || b.vc_fund_ids || ',', :") + bind + QStringLiteral(") > 0"));
            binds.push_back({bind, u',' + QString::number(id) + u','});
        }
        // Several funds widen the result, so they are joined by or; the parentheses keep that or
        // from undoing the join and the other conditions.
        if (!funds.isEmpty()) {
            conditions += QStringLiteral(" and (") + funds.join(QStringLiteral(" or ")) + u')';
        }
        if (const QString market = m_search->fmrkt1->GetValue(); !market.isEmpty()) {
            conditions += QStringLiteral(" and a.C_MARKET_NO = :market");
            binds.push_back({QStringLiteral("market"), market});
        }
        conditions +=
            inCondition(QStringLiteral("a.VC_STOCKHOLDER_ID"), "holder", m_search->fmstckhldr5->GetValue(), binds);
        conditions += inCondition(QStringLiteral("a.VC_SEAT_ID"), "seat", m_search->fmst5->GetValue(), binds);
        // The entry date restricts a query even when the other fields are left empty. It is bound
        // as text and converted, since L_DATE is compared as a number like 20240315.
        conditions += QStringLiteral(" and a.L_DATE = to_number(:entry)");
        binds.push_back({QStringLiteral("entry"), QString::number(m_search->qmdtmpckr1->DateInt())});
    }
    const QString sql = listSql(withQuery, conditions);
    try {
        const TWaitCursor wait;
        OpenBound(*qry1, sql, binds);
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("新股申购权益查询失败!") + errorMessage(error));
        WriteHostLog(0, QStringLiteral("新股申购权益查询失败!(StockMgXGSG)") + errorMessage(error) +
                            QStringLiteral(" The Sql is:") + RenderBinds(sql, binds));
    }
    ds1DataChange();
}

void TfrmstockmgXGSG::qmbtbtnbtn23Click() {
    // The dialog is created once and kept as a child of the form, so its conditions are still
    // there when act2Execute reloads.
    if (!m_search) {
        m_search = new TfrStockSearch(this, TFinderMode::NewIssue);
    } else {
        m_search->SetMode(TFinderMode::NewIssue);
    }
    if (m_search->ShowModal() != QDialog::Accepted) {
        return;
    }
    m_queried = true;
    LoadList(true);
}

void TfrmstockmgXGSG::act2Execute() {
    // Before the first accepted query this reloads the current tables; afterwards it repeats the
    // query, so a row just added may be absent if it does not meet the conditions.
    LoadList(m_queried);
}

void TfrmstockmgXGSG::btnadddateClick() {
    TfrmAddXGSG dialog(this);
    const QVariant time = ExecuteSQL(QStringLiteral("select to_char(sysdate, 'hh24miss') from dual"));
    // The day is the business date, the time of day that of the database, fetched as six digits:
    // "093005" becomes 09:30:05.
    dialog.qmdtmpckr1->SetDateTime(
        QDateTime(DateIntToDate(GetBusinessDate()), QTime::fromString(time.toString(), QStringLiteral("HHmmss"))));
    if (dialog.ShowModal() == QDialog::Accepted) {
        act2Execute();
    }
}

void TfrmstockmgXGSG::btnupdateClick() {
    if (!qry1->Active() || qry1->IsEmpty()) {
        ShowInfoBox(QStringLiteral("请选择您要修改的数据！"));
        return;
    }
    TfrmAddXGSG dialog(this, true);
    // The keys go in as market, stockholder, seat, with the change handlers called by hand in
    // between. SetItems offers the row's own value before SetValue picks it.
    dialog.fmrkt1->SetValue(rowText("C_MARKET_NO"));
    dialog.fmrkt1Change();
    dialog.fmstckhldr5->SetItems({rowText("VC_STOCKHOLDER_ID")});
    dialog.fmstckhldr5->SetValue(rowText("VC_STOCKHOLDER_ID"));
    dialog.fmstckhldr5Change();
    dialog.fmst5->SetItems({rowText("VC_SEAT_ID")});
    dialog.fmst5->SetValue(rowText("VC_SEAT_ID"));
    const QVariant time = ExecuteSQL(QStringLiteral("select to_char(sysdate, 'hh24miss') from dual"));
    dialog.qmdtmpckr1->SetDateTime(QDateTime(DateIntToDate(rowText("L_DJRQ_DATE").toInt()),
                                             QTime::fromString(time.toString(), QStringLiteral("HHmmss"))));
    dialog.edt1->setText(rowText("L_QYSL_NUMBER"));
    dialog.LockKeys();
    if (dialog.ShowModal() == QDialog::Accepted) {
        act2Execute();
    }
}

void TfrmstockmgXGSG::btndeleteClick() {
    if (!qry1->Active() || qry1->IsEmpty()) {
        ShowInfoBox(QStringLiteral("未选择删除信息！"));
        return;
    }
    if (!AskYesNo(1, QStringLiteral("确认删除该新股申购权益额度信息！"))) {
        return;
    }
    const TSqlBinds binds = {{QStringLiteral("holder"), rowText("VC_STOCKHOLDER_ID")},
                             {QStringLiteral("seat"), rowText("VC_SEAT_ID")},
                             {QStringLiteral("day"), rowText("L_DJRQ_DATE")}};
    // The list yields markets 1 and 2, so anything but 1 means Shenzhen here. Both statements name
    // current tables, which fits because the delete button is hidden on history rows. For Shenzhen
    // the day shown is the computed one, so it must be compared through the same function and not
    // with ksfsrq itself. The entry date is no key: rows equal in holder, seat and day go
    // together.
    const QString sql =
        rowText("C_MARKET_NO") == u"1"
            ? QStringLiteral("delete from tshangjszqy where gddm = :holder and gsdm = :seat and to_number(djrq) = "
                             "to_number(:day)")
            : QStringLiteral("delete from tsjsks where ksgddm = :holder and ksxwdm = :seat and ksywlb = 'A9' and "
                             "sf_get_tradedate(to_number(to_char(ksfsrq, 'yyyymmdd')), -1, 2, '2') = to_number(:day)");
    TQMQuery statement;
    statement.setDatabaseName(GetMainDatabaseName());
    statement.SQL().Add(sql);
    for (const auto& [name, value] : binds) {
        statement.ParamByName(name)->setAsString(value);
    }
    statement.ExecSQL();
    act2Execute();
}

void TfrmstockmgXGSG::ds1DataChange() {
    // Without the right the buttons must not be touched, or the setVisible calls below would bring
    // back those FormCreate hid.
    if (!m_maintain) {
        return;
    }
    const bool history = qry1->Active() && !qry1->IsEmpty() && rowText("C_KIND") == u"2";
    btnupdate->setVisible(!history);
    btndelete->setVisible(!history);
}

void TfrmstockmgXGSG::dbgrdh1DblClick() {
    // Hiding the button does not stop a double-click, so the right and the row kind are tested
    // again here.
    if (m_maintain && qry1->Active() && !qry1->IsEmpty() && rowText("C_KIND") == u"1") {
        btnupdateClick();
    }
}

void TfrmstockmgXGSG::act1Execute() {
    ShowSQL(qry1->SqlText(), QString());
}
