// The combi right copy dialog: its pickers and lists, and the copy of the ticked limits.
#include "structure/combi/CombiEqual.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/GridRecords.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "structure/combi/CombiToolRules.h"

namespace {

// The parent widget owns the new frame, so nobody has to delete it.
TfmListFrame* picker(const char* name, const QString& caption, bool several, QWidget* parent) {
    auto* created = new TfmListFrame(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->SetCaption(caption);
    created->SetMultiSelect(several);
    return created;
}

// The account column is part of the list in both settings and is merely hidden when accounts are
// not in use, so the positions of the other columns don't shift.
QList<TColumnEh> listColumns(bool accountLevel) {
    return {GridColumn(u"基金名称", "vc_fund_name", 120),
            GridColumn(u"账户名称", "vc_account_name", 100).shown(accountLevel),
            GridColumn(u"资产单元", "vc_asset_name", 120),
            GridColumn(u"组合编号", "l_combi_id", 60),
            GridColumn(u"组合名称", "vc_combi_name", 120),
            GridColumn(u"证券类别权限", "vc_stocktype_right", 90),
            GridColumn(u"委托方向权限", "vc_entrdire_right", 90),
            GridColumn(u"允许投资的市场", "VC_PERMIT_MARKET", 90),
            GridColumn(u"允许投资的业务分类", "VC_PERMIT_BUSIN_CLASS", 110),
            GridColumn(u"网上申购允许的维度", "VC_WS_TRADELEVEL", 110),
            GridColumn(u"网下申购允许的维度", "VC_WX_TRADELEVEL", 110)};
}

// Limits a query to funds, assets and combis on which the user holds the given right; all three
// must hold. The query must give tcombi the alias a, and must supply its own " and " before and
// after, since the text starts and ends with a bare condition.
QString rights(const char* right) {
    const QString r = QString::fromLatin1(right);
    return FundInfo().GetRightLimitSQL(QStringLiteral("a.l_fund_id"), r) + QStringLiteral(" and ") +
           Asset().GetRightLimitSQL(QStringLiteral("a.l_asset_id"), r) + QStringLiteral(" and ") +
           Combi().GetRightLimitSQL(QStringLiteral("a.l_combi_id"), r);
}

} // namespace

// Builds two parallel halves, side 0 for the template combi and side 1 for the targets. The
// controls exist before buildLayout places them, and the pickers are filled at the end in fund,
// account, asset, combi order.
Tfmcombiequal::Tfmcombiequal(QWidget* owner)
    : TQMForm(owner), btnQueryRes(new QPushButton(QStringLiteral("模板组合查询"), this)),
      btnQueryDes(new QPushButton(QStringLiteral("目标组合查询"), this)), dbgrdres(new TDBGridEh(this)),
      dbgrddes(new TDBGridEh(this)), qryRes(new TQMQuery(this)), qryDes(new TQMQuery(this)),
      qryExec(new TQMQuery(this)), chkStockType(new QCheckBox(QStringLiteral("等同证券类别权限"), this)),
      chkEntrust(new QCheckBox(QStringLiteral("等同委托方向权限"), this)),
      chkMarket(new QCheckBox(QStringLiteral("等同投资市场权限"), this)),
      chkBusin(new QCheckBox(QStringLiteral("等同业务分类权限"), this)),
      chkTradeLevel(new QCheckBox(QStringLiteral("等同申购维度权限"), this)),
      btnOk(new QPushButton(QStringLiteral("等同(&O)"), this)),
      btnCancel(new QPushButton(QStringLiteral("取消(&C)"), this)) {
    setObjectName(QStringLiteral("fmcombiequal"));
    setWindowTitle(QStringLiteral("组合权限等同"));
    // Read before anything else uses it: it decides whether the account pickers and columns show,
    // whether account filters are applied, and how wide the window is.
    m_accountLevel = GetSysParameter(50901, "0") == u"1";
    for (int side = 0; side < 2; ++side) {
        // One template is copied from, so side 0 takes a single choice, while side 1 accepts
        // several targets.
        const bool several = side == 1;
        fmFund[side] = picker(side ? "fmFund1" : "fmFund0", QStringLiteral("@JJ@:"), several, this);
        fmAccount[side] = picker(side ? "fmAccount1" : "fmAccount0", QStringLiteral("账户名称:"), several, this);
        fmAsset[side] = picker(side ? "fmAsset1" : "fmAsset0", QStringLiteral("资产单元:"), several, this);
        fmCombi[side] = picker(side ? "fmCombi1" : "fmCombi0", QStringLiteral("组合:"), several, this);
        fmAccount[side]->setVisible(m_accountLevel);
        // A change reloads each picker below the changed one, from top to bottom, because every
        // list is filtered by the choices above it. Until m_initialised is set, changes are
        // ignored and the constructor does the loading itself.
        fmFund[side]->setOnChange([this, side] {
            if (m_initialised) {
                loadAccounts(side);
                loadAssets(side);
                loadCombis(side);
            }
        });
        // The account sits between fund and asset, so the fund list stays as it is.
        fmAccount[side]->setOnChange([this, side] {
            if (m_initialised) {
                loadAssets(side);
                loadCombis(side);
            }
        });
        fmAsset[side]->setOnChange([this, side] {
            if (m_initialised) {
                loadCombis(side);
            }
        });
    }
    const std::pair<QObject*, const char*> names[] = {{btnQueryRes, "btnQueryRes"},
                                                      {btnQueryDes, "btnQueryDes"},
                                                      {dbgrdres, "dbgrdres"},
                                                      {dbgrddes, "dbgrddes"},
                                                      {qryRes, "qryRes"},
                                                      {qryDes, "qryDes"},
                                                      {chkStockType, "chkStockType"},
                                                      {chkEntrust, "chkEntrust"},
                                                      {chkMarket, "chkMarket"},
                                                      {chkBusin, "chkBusin"},
                                                      {chkTradeLevel, "chkTradeLevel"},
                                                      {btnOk, "btnOk"},
                                                      {btnCancel, "btnCancel"}};
    for (const auto& [object, name] : names) {
        object->setObjectName(QString::fromLatin1(name));
    }
    for (TQMQuery* query : {qryRes, qryDes, qryExec}) {
        query->setDatabaseName(GetMainDatabaseName());
    }
    dbgrdres->setDataSet(qryRes);
    dbgrddes->setDataSet(qryDes);
    dbgrdres->setColumns(listColumns(m_accountLevel));
    // The tick column is put in front for the target grid only, which makes it column 0; the click
    // handler below depends on that position.
    QList<TColumnEh> targets = listColumns(m_accountLevel);
    targets.prepend(GridColumn(u"选择", "ischeck", 40));
    dbgrddes->setColumns(targets);
    dbgrddes->OnCellClick = [this](int column) {
        // Clicks are ignored before the first query and on an empty result, where there is no
        // record to tick.
        if (column == 0 && qryDes->Active() && !qryDes->IsEmpty()) {
            ToggleTick(qryDes->RecNo());
        }
    };
    auto* menu = new QMenu(this);
    // TickAll takes 1 to tick, 0 to untick and -1 to invert.
    menu->addAction(QStringLiteral("全选(&A)"), QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] { TickAll(1); });
    menu->addAction(QStringLiteral("全不选(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { TickAll(0); });
    menu->addAction(QStringLiteral("反选(&U)"), QKeySequence(Qt::CTRL | Qt::Key_U), this, [this] { TickAll(-1); });
    dbgrddes->setPopupMenu(menu);
    buildLayout();
    connect(btnQueryRes, &QPushButton::clicked, this, reported([this] { btnQueryResClick(); }));
    connect(btnQueryDes, &QPushButton::clicked, this, reported([this] { btnQueryDesClick(); }));
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, [this] { accept(); });
    // Both fund pickers offer funds the user holds right 1 on, leaving out types 8 and 9 and
    // statuses 4 and 5. The same two types are excluded from the asset and combi lists and from
    // both grid queries, so a new query here should exclude them too.
    const QString funds = QStringLiteral(" select a.l_fund_id,a.vc_fund_name from tfundinfo a where ") +
                          FundInfo().GetRightLimitSQL(QStringLiteral("a.l_fund_id"), QStringLiteral("1")) +
                          QStringLiteral(" and a.c_fund_type not in ('8','9') ") +
                          QStringLiteral(" and a.c_fund_status not in ('4','5') order by a.l_fund_id ");
    // Each load reads the value of the pickers above it, so the order within a side matters.
    for (int side = 0; side < 2; ++side) {
        fmFund[side]->SetDataSource([funds] { return SelectPairs(funds); });
        fmFund[side]->Refresh();
        loadAccounts(side);
        loadAssets(side);
        loadCombis(side);
    }
    // From here on the change handlers do the cascading.
    m_initialised = true;
}

// Both halves come from one lambda, so a picker added to one side appears on the other as well.
// The group boxes take over the pickers and grids as their children through the layouts.
void Tfmcombiequal::buildLayout() {
    const auto side = [this](int which, const QString& title, QPushButton* query, TDBGridEh* grid) {
        auto* box = new QGroupBox(title, this);
        auto* filters = new QHBoxLayout;
        for (QWidget* control :
             std::initializer_list<QWidget*>{fmFund[which], fmAccount[which], fmAsset[which], fmCombi[which], query}) {
            filters->addWidget(control);
        }
        auto* layout = new QVBoxLayout(box);
        layout->addLayout(filters);
        layout->addWidget(grid, 1);
        return box;
    };
    auto* kinds = new QHBoxLayout;
    for (QWidget* control :
         std::initializer_list<QWidget*>{chkStockType, chkEntrust, chkMarket, chkBusin, chkTradeLevel}) {
        kinds->addWidget(control);
    }
    kinds->addStretch(1);
    kinds->addWidget(btnOk);
    kinds->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(side(0, QStringLiteral("模板组合"), btnQueryRes, dbgrdres), 1);
    // The stretch factors 1 and 2 give the target half about twice the spare height of the
    // template half.
    layout->addWidget(side(1, QStringLiteral("目标组合"), btnQueryDes, dbgrddes), 2);
    layout->addLayout(kinds);
    resize(m_accountLevel ? 1000 : 930, 600);
}

// The boxes are set again at each showing, so ticks from an earlier showing don't survive.
void Tfmcombiequal::FormShow() {
    TQMForm::FormShow();
    // The right codes match those showLast checks in the combi dialog for the same fields, so a
    // limit the user may not edit there can't be ticked for copying here. F covers both
    // subscription levels. A box whose right is held starts ticked.
    const std::pair<QCheckBox*, const char*> boxes[] = {
        {chkStockType, "4"}, {chkEntrust, "5"}, {chkMarket, "7"}, {chkBusin, "8"}, {chkTradeLevel, "F"}};
    for (const auto& [box, right] : boxes) {
        const bool held = HaveExtraRight(QStringLiteral("1502"), QString::fromLatin1(right));
        box->setEnabled(held);
        box->setChecked(held);
    }
}

// Turns a picker's choice into a condition with a leading " and ", or into nothing when no choice
// was made, so an empty picker means no restriction. The caller therefore needs a condition
// already standing after its where.
QString Tfmcombiequal::filter(int side, const QString& column, const TfmListFrame* chosen) const {
    const QString ids = chosen->GetValue();
    if (ids.isEmpty()) {
        return QString();
    }
    // The single choice becomes a plain comparison: 12 for a.l_fund_id gives " and a.l_fund_id =
    // 12".
    if (side == 0) {
        return QStringLiteral(" and ") + column + QStringLiteral(" = ") + QString::number(ids.toLongLong());
    }
    QStringList numbers;
    // Each id passes through a number, so it reaches the SQL as digits; an entry that is not a
    // number becomes 0.
    for (const QString& id : ids.split(u',', Qt::SkipEmptyParts)) {
        numbers.append(QString::number(id.toLongLong()));
    }
    // The list and the column value are both wrapped in commas so that whole ids are compared. For
    // "3,12" the search text is ',3,12,': fund 12 is found as ',12,', while fund 2 is not, because
    // ',2,' does not occur in it.
    return QStringLiteral(" and instr(") + QuotedStr(u',' + numbers.join(u',') + u',') +
           QStringLiteral(",','||to_char(") + column + QStringLiteral(")||',')>0 ");
}

// Does nothing when accounts are not in use, as the picker is hidden then.
void Tfmcombiequal::loadAccounts(int side) {
    if (!m_accountLevel) {
        return;
    }
    // The "1 = 1" gives the optional fund filter something to attach its " and " to.
    const QString sql = QStringLiteral("select l_account_id,vc_account_name from taccount where 1 = 1 ") +
                        filter(side, QStringLiteral("l_fund_id"), fmFund[side]) +
                        QStringLiteral(" order by l_account_id ");
    // The lambda keeps its own copy of the finished statement. A later choice in the fund picker
    // has no effect on it until this method runs again and sets a new source, which is why the
    // change handlers call the loaders and not just Refresh.
    fmAccount[side]->SetDataSource([sql] { return SelectPairs(sql); });
    fmAccount[side]->Refresh();
}

// Lists the assets the user holds right 1 on, narrowed by the chosen funds and, if accounts are in
// use, by the chosen accounts.
void Tfmcombiequal::loadAssets(int side) {
    const QString sql = QStringLiteral("select a.l_asset_id,a.vc_asset_name   from tasset a ,tfundinfo b where ") +
                        Asset().GetRightLimitSQL(QStringLiteral("a.l_asset_id"), QStringLiteral("1")) +
                        QStringLiteral(" and a.l_fund_id = b.l_fund_id ") +
                        QStringLiteral(" and b.c_fund_type not in ('8','9') ") +
                        filter(side, QStringLiteral("a.l_fund_id"), fmFund[side]) +
                        (m_accountLevel ? filter(side, QStringLiteral("a.l_Account_id"), fmAccount[side]) : QString()) +
                        QStringLiteral(" order by a.l_asset_id ");
    fmAsset[side]->SetDataSource([sql] { return SelectPairs(sql); });
    fmAsset[side]->Refresh();
}

// Last step of the cascade: it reads the fund, account and asset choices, so those pickers must be
// up to date first. Only combis with status 1 are offered.
void Tfmcombiequal::loadCombis(int side) {
    // The outer join to taccount keeps combis whose asset has no account. Choosing an account
    // drops them again, since the filter compares the account id of the joined row, which is null
    // for them.
    const QString sql =
        QStringLiteral("select a.l_combi_id,a.vc_combi_name from tcombi a,tasset b,taccount c ,tfundinfo d where ") +
        Combi().GetRightLimitSQL(QStringLiteral("a.l_combi_id"), QStringLiteral("1")) +
        filter(side, QStringLiteral("a.l_fund_id"), fmFund[side]) +
        (m_accountLevel ? filter(side, QStringLiteral("c.l_Account_id"), fmAccount[side]) : QString()) +
        filter(side, QStringLiteral("a.l_asset_id"), fmAsset[side]) +
        QStringLiteral(" and a.c_combi_status = '1' and b.l_account_id = c.l_account_id(+) and a.l_asset_id = "
                       "b.l_asset_id ") +
        QStringLiteral(" and a.l_fund_id = d.l_fund_id and d.c_fund_type not in ('8','9') ") +
        QStringLiteral(" order by a.l_combi_id ");
    fmCombi[side]->SetDataSource([sql] { return SelectPairs(sql); });
    fmCombi[side]->Refresh();
}

// Shows the combis that can serve as the template. Right 1 is enough here because they are only
// read from, whereas the target query asks for right 2. Pickers left empty don't narrow the
// result, so without a choice all permitted combis with status 1 appear.
void Tfmcombiequal::btnQueryResClick() {
    const QString sql =
        QStringLiteral(" select a.l_fund_id,b.vc_fund_name,c.l_account_id,d.vc_account_name, "
                       "a.l_asset_id,c.vc_asset_name,a.l_combi_id,a.vc_combi_name,a.vc_stocktype_right,  "
                       "a.vc_entrdire_right, a.vc_permit_market,a.vc_permit_busin_class,a.vc_ws_tradelevel,"
                       "a.vc_wx_tradelevel from tcombi a,tfundinfo b,tasset c,taccount d  where a.l_fund_id = "
                       "b.l_fund_id and c.l_account_id = d.l_account_id(+)  and a.l_asset_id = c.l_asset_id ") +
        filter(0, QStringLiteral("a.l_fund_id"), fmFund[0]) +
        (m_accountLevel ? filter(0, QStringLiteral("c.l_account_id"), fmAccount[0]) : QString()) +
        filter(0, QStringLiteral("a.l_asset_id"), fmAsset[0]) + filter(0, QStringLiteral("a.l_combi_id"), fmCombi[0]) +
        QStringLiteral(" and ") + rights("1") + QStringLiteral(" and b.c_fund_type not in ('8','9') ") +
        QStringLiteral(" and a.c_combi_status = '1' order by a.l_fund_id,c.l_account_id,a.l_asset_id,a.l_combi_id ");
    // The old result is closed and its statement cleared first, since Add appends to whatever SQL
    // text is already there.
    qryRes->Close();
    qryRes->SQL().Clear();
    qryRes->SQL().Add(sql);
    try {
        qryRes->Open();
    } catch (const std::exception&) {
        // After a failure the query is left closed, so the grid is not tied to a half-opened
        // result, and the user gets a message in place of the exception.
        qryRes->Close();
        ShowInfoBox(QStringLiteral("取模板组合失败！"));
    }
}

// Shows the combis that can receive the limits, each with a tick that starts at '0'. Running it
// again therefore drops all earlier ticks.
void Tfmcombiequal::btnQueryDesClick() {
    QString combis;
    const QStringList chosen = fmCombi[1]->GetValue().split(u',', Qt::SkipEmptyParts);
    // Chosen combis go through IdGroupsCondition and not through filter. The brackets keep its
    // condition together as one term among the others joined by " and ".
    if (!chosen.isEmpty()) {
        QStringList numbers;
        for (const QString& id : chosen) {
            numbers.append(QString::number(id.toLongLong()));
        }
        combis = QStringLiteral(" and (") + IdGroupsCondition(numbers, QStringLiteral("a.l_combi_id")) +
                 QStringLiteral(") ");
    }
    // ischeck is a constant in the select list and not a table column, so ticks live in the opened
    // result. The fund's permitted market gets its own alias because the combi has a column of the
    // same name in this result.
    const QString sql =
        QStringLiteral(" select '0' ischeck,a.l_fund_id,b.vc_fund_name,c.l_account_id,d.vc_account_name, "
                       "a.l_asset_id,c.vc_asset_name,a.l_combi_id,a.vc_combi_name,a.vc_stocktype_right,  "
                       "a.vc_entrdire_right,a.vc_permit_market,a.vc_permit_busin_class,b.vc_permit_market "
                       "vc_fund_permit_market,  a.vc_ws_tradelevel,a.vc_wx_tradelevel from tcombi a,tfundinfo "
                       "b,tasset c,taccount d where  a.l_fund_id = b.l_fund_id and c.l_account_id = "
                       "d.l_account_id(+)  and ") +
        rights("2") + QStringLiteral(" and a.l_asset_id = c.l_asset_id and a.c_combi_status = '1' ") +
        QStringLiteral(" and b.c_fund_type not in ('8','9')") + filter(1, QStringLiteral("a.l_fund_id"), fmFund[1]) +
        (m_accountLevel ? filter(1, QStringLiteral("c.l_account_id"), fmAccount[1]) : QString()) +
        filter(1, QStringLiteral("a.l_asset_id"), fmAsset[1]) + combis +
        QStringLiteral(" order by a.l_fund_id,c.l_account_id,a.l_asset_id,a.l_combi_id ");
    qryDes->Close();
    qryDes->SQL().Clear();
    qryDes->SQL().Add(sql);
    try {
        qryDes->Open();
    } catch (const std::exception&) {
        qryDes->Close();
        ShowInfoBox(QStringLiteral("取目标组合失败！"));
    }
}

// Flips the tick of one record and leaves the query standing on it. Any value other than "1"
// becomes "1". The query must be open and recNo must exist, which the grid's click handler checks
// through Active and IsEmpty.
void Tfmcombiequal::ToggleTick(int recNo) {
    qryDes->setRecNo(recNo);
    // The change has to sit between Edit and Post, which stores it in the record.
    qryDes->Edit();
    TField* tick = qryDes->FieldByName(QStringLiteral("ischeck"));
    tick->setAsString(tick->AsString() == u"1" ? QStringLiteral("0") : QStringLiteral("1"));
    qryDes->Post();
}

// Walks all target records and sets, clears or inverts each tick. Record numbers start at 1, so an
// open but empty result skips the loop.
void Tfmcombiequal::TickAll(int how) {
    if (!qryDes->Active()) {
        return;
    }
    // The walk moves the current record, so the user's position is noted here and restored at the
    // end.
    const int current = qryDes->RecNo();
    for (int row = 1; row <= qryDes->RecordCount(); ++row) {
        qryDes->setRecNo(row);
        qryDes->Edit();
        TField* tick = qryDes->FieldByName(QStringLiteral("ischeck"));
        // A negative value ticks exactly the records that now hold "0"; otherwise 1 ticks all and
        // 0 clears all. Inverting ticks of 1, 0, 0 gives 0, 1, 1.
        const bool ticked = how < 0 ? tick->AsString() == u"0" : how == 1;
        tick->setAsString(ticked ? QStringLiteral("1") : QStringLiteral("0"));
        qryDes->Post();
    }
    // An empty result has no position to return to.
    if (current > 0) {
        qryDes->setRecNo(current);
    }
}
