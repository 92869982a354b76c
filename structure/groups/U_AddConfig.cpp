/*
 * Offers the funds, asset units or combis a group can still take as a tree of check boxes and
 * passes the ticked ones to AddGroupMembers. ShowAddMembersDialog fills the public fields first;
 * FormShow then prepares the query box, and LoadCandidates builds the tree from AddCandidatesSQL.
 * Tree clicks and menu commands update Selection, a list of id texts, while m_ticking mutes the
 * change signals that their own ticks cause. OK turns Selection into member keys, and Added tells
 * the caller whether the add went through.
 */
#include "structure/groups/U_AddConfig.h"

#include <memory>

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Item data holding a node's ids as fund|asset|combi, with -1 for levels below the node: fund 12
// carries 12|-1|-1 and its unit 34 carries 12|34|-1. The root carries none.
constexpr int kIdsRole = Qt::UserRole;

// Counts the ancestors: root 0, fund 1, asset unit 2, combi 3. The numbering matches Attrs.Layer,
// so addEntry can compare the two directly.
int levelOf(const QTreeWidgetItem* node) {
    int level = 0;
    for (const QTreeWidgetItem* up = node->parent(); up; up = up->parent()) {
        ++level;
    }
    return level;
}

QStringList split(const QString& values) {
    return values.split(u',', Qt::SkipEmptyParts);
}

} // namespace

TfmAddConfig::TfmAddConfig(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("fmAddConfig"));
    setWindowTitle(ReplaceFundWord(QStringLiteral("新增账户组对应@JJ@组合信息")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ReplaceFundWord(QStringLiteral("增加账户组对应@JJ@组合详细信息")), this));
    layout->addWidget(new QLabel(QStringLiteral("可选择的数据已排除数据库中存在的记录"), this));
    grp1 = new QGroupBox(QStringLiteral("查询条件"), this);
    grp1->setObjectName(QStringLiteral("grp1"));
    auto* form = new QFormLayout(grp1);
    edtCombiName = NewBoundRow<TQmEdit>(form, u"组合名称:", "edtCombiName", "");
    fmDicType = NewBoundRow<TfmDictionary>(form, u"组合类型:", "fmDicType", "");
    fmDicClass = NewBoundRow<TfmDictionary>(form, u"允许投资的业务分类:", "fmDicClass", "");
    fmMarket1 = NewBoundRow<TfmListFrame>(form, u"允许投资的交易市场:", "fmMarket1", "");
    fmFund1 = NewBoundRow<TfmFund>(form, u"基金编号:", "fmFund1", "");
    fmOperator1 = NewBoundRow<TfmListFrame>(form, u"操作员工:", "fmOperator1", "");
    btnQuery = new QPushButton(QStringLiteral("查询(&Q)"), grp1);
    btnQuery->setObjectName(QStringLiteral("btnQuery"));
    form->addRow(btnQuery);
    // fmOperator1 stays out of this list because its value enters the filter as one number, while
    // the others are read as comma-separated lists.
    for (TfmListFrame* several : std::initializer_list<TfmListFrame*>{fmDicType, fmDicClass, fmMarket1, fmFund1}) {
        several->SetMultiSelect(true);
    }
    layout->addWidget(grp1);
    tvFund = new QTreeWidget(this);
    tvFund->setObjectName(QStringLiteral("tvFund"));
    tvFund->setHeaderHidden(true);
    tvFund->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(tvFund, 1);
    pmPM_Menu = new QMenu(this);
    pmPM_Menu->setObjectName(QStringLiteral("pmPM_Menu"));
    pmPM_Menu->addAction(QStringLiteral("全部选中"), this, reported([this] { MenuItem1Click(); }));
    pmPM_Menu->addAction(QStringLiteral("全部取消"), this, reported([this] { MenuItem2Click(); }));
    pmPM_Menu->addAction(QStringLiteral("全部展开"), this, reported([this] { MenuExpandClick(); }));
    pmPM_Menu->addAction(QStringLiteral("全部收缩"), this, reported([this] { MenuCollapseClick(); }));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnaddasset = new QPushButton(QStringLiteral("确定(&O)"), this);
    btnaddasset->setObjectName(QStringLiteral("btnaddasset"));
    btncancle = new QPushButton(QStringLiteral("取消(&C)"), this);
    btncancle->setObjectName(QStringLiteral("btncancle"));
    buttons->addWidget(btnaddasset);
    buttons->addWidget(btncancle);
    layout->addLayout(buttons);
    resize(460, 560);
    // A scroll area reports this point in viewport coordinates, so the viewport has to map it to
    // the screen, not the tree itself.
    connect(tvFund, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmPM_Menu->popup(tvFund->viewport()->mapToGlobal(at)); });
    // Qt emits this for changes made in code as well as for user ticks, hence the m_ticking guard
    // in the handlers and the signal blocker in LoadCandidates.
    connect(tvFund, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* node) { reportErrors([&] { tvFundItemChanged(node); }); });
    connect(btnQuery, &QPushButton::clicked, this, reported([this] { btnQueryClick(); }));
    connect(btnaddasset, &QPushButton::clicked, this, reported([this] { btnaddassetClick(); }));
    connect(btncancle, &QPushButton::clicked, this, reported([this] { btncancleClick(); }));
}

int TfmAddConfig::layerLevel() const {
    return Attrs.Layer.toInt();
}

// Needs Attrs, GroupType, GroupId, FundTypes and LoginOrg to be set beforehand, since the
// captions, the lists and the candidate query derive from them.
void TfmAddConfig::FormShow() {
    Selection.clear();
    Added = false;
    setWindowTitle(QStringLiteral("新增"));
    LayerWord = Attrs.Layer == u"1"   ? GetFundCaption()
                : Attrs.Layer == u"2" ? QStringLiteral("资产单元")
                                      : QStringLiteral("组合");
    // Organisation 0 is not limited; for another one either parameter is enough. LoadCandidates
    // repeats this test for the tree, so the two must change together.
    const bool orgLimited = (GetSysParameter(61021, false) || GetSysParameter(60673, false)) && LoginOrg != u"0";
    // AddCandidatesSQL applies the query box's filter only at layer 3, so the box is hidden for
    // the other layers.
    grp1->setVisible(Attrs.Layer == u"3");
    fmDicType->SetDictionaryNo(40301);
    fmDicClass->SetDictionaryNo(40396);
    fmMarket1->SetItems(PairItems(MarketPairs()));
    fmFund1->SetOrgID(orgLimited ? LoginOrg : QString());
    fmOperator1->SetItems(
        QStringList{QString()} +
        SelectItems(
            QStringLiteral("select l_operator_no, vc_operator_name from toperator") +
            (LoginOrg != u"0" ? QStringLiteral(" where l_org_id = ") + QString::number(LoginOrg.toInt()) : QString()) +
            QStringLiteral(" order by l_operator_no")));
    LoadCandidates();
}

// Rebuilds the whole tree from the database with every box unticked. The parts of InvestCondition
// land inside the inner query, where the alias a is tfundinfo, and each starts with "and" because
// a where clause precedes it.
void TfmAddConfig::LoadCandidates() {
    const QString op = GetLoginOperNo();
    InvestCondition.clear();
    if (GetSysParameter(40301, false)) {
        const QString types =
            ExecuteSQL(QStringLiteral(" select a.vc_invest_types from taccountgroup a where a.l_group_id=") +
                       QString::number(GroupId.toInt()))
                .toString();
        // With group types 135, a fund of type 3 is found at position 2 and stays. Funds without a
        // type stay as well, and a group without types sets no limit.
        if (!types.isEmpty()) {
            InvestCondition += QStringLiteral(" and (a.c_invest_type is null or instr(") + QuotedStr(types) +
                               QStringLiteral(",a.c_invest_type)>0) ");
        }
    }
    if (GroupType == u"c") {
        InvestCondition += QStringLiteral(" and instr('13',a.c_liquidate_alone)>0 ");
    }
    if ((GetSysParameter(61021, false) || GetSysParameter(60673, false)) && LoginOrg != u"0") {
        InvestCondition += QStringLiteral(" and a.l_org_id=") + QString::number(LoginOrg.toInt());
    }
    const bool personal = Attrs.SelfCreatUse == u"1";
    const QString creator =
        ExecuteSQL(QStringLiteral(" select a.L_OPERATOR_NO from taccountgroup a where a.l_group_id=") +
                   QString::number(GroupId.toInt()))
            .toString();
    const bool others =
        ExecuteSQL(QStringLiteral("select count(*) from topgrouptyperight c where instr(c.vc_rights, '3') > 0  and "
                                  "c.l_operator_no = ") +
                   op + QStringLiteral(" and c.c_group_type = ") + QuotedStr(GroupType))
            .toInt() > 0;
    // No filter applies when a SelfCreatUse type's group was created by the login operator, or
    // when, for other types, the operator holds right 3 on the group type. Otherwise only funds
    // with a layer 1 right containing 2 remain. The text uses d, the alias of the outer query, so
    // it cannot be moved into InvestCondition.
    const QString rightFilter =
        (personal && creator != op) || (!personal && !others)
            ? QStringLiteral(" and (select count(*) from topfundright a where a.l_operator_no = ") + op +
                  QStringLiteral(" and d.l_fund_id = a.l_fund_id and a.c_layer = 1 and instr(a.vc_rights,'2')>0)>0")
            : QString();
    const QSignalBlocker blocker(tvFund);
    tvFund->clear();
    auto* root = new QTreeWidgetItem(tvFund, {QStringLiteral("所有") + GetFundCaption()});
    root->setCheckState(0, Qt::Unchecked);
    QTreeWidgetItem* fundNode = nullptr;
    QTreeWidgetItem* assetNode = nullptr;
    const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(
        AddCandidatesSQL(Attrs.Layer, FundTypes, InvestCondition, CombiFilter, GroupId.toInt(), rightFilter));
    for (; !rows->Eof(); rows->Next()) {
        const auto field = [&](const char* name) { return rows->FieldByName(QString::fromLatin1(name))->AsString(); };
        const QString fund = field("l_fund_id");
        const QString asset = field("l_asset_id");
        // Relies on the query's order: a node starts only when the id differs from the previous
        // row's. At layers 1 and 2 the query still yields one row per combi, so a fund with five
        // combis arrives five times and folds into one node here.
        if (!fundNode || fundNode->data(0, kIdsRole).toString().section(u'|', 0, 0) != fund) {
            fundNode = new QTreeWidgetItem(root, {field("vc_fund_name")});
            fundNode->setData(0, kIdsRole, fund + QStringLiteral("|-1|-1"));
            fundNode->setCheckState(0, Qt::Unchecked);
            // Makes the next test start an asset node under the new fund instead of going on with
            // the previous fund's node.
            assetNode = nullptr;
        }
        if (layerLevel() >= 2 && (!assetNode || assetNode->data(0, kIdsRole).toString().section(u'|', 1, 1) != asset)) {
            assetNode = new QTreeWidgetItem(fundNode, {field("vc_asset_name")});
            assetNode->setData(0, kIdsRole, fund + u'|' + asset + QStringLiteral("|-1"));
            assetNode->setCheckState(0, Qt::Unchecked);
        }
        if (layerLevel() == 3) {
            auto* combi = new QTreeWidgetItem(assetNode, {field("vc_combi_name")});
            combi->setData(0, kIdsRole, fund + u'|' + asset + u'|' + field("l_combi_id"));
            combi->setCheckState(0, Qt::Unchecked);
        }
    }
    root->setExpanded(true);
}

// Nodes above the member level are ignored, so ticking a fund for a combi group selects nothing by
// itself. The duplicate check keeps a member from being inserted twice.
void TfmAddConfig::addEntry(QTreeWidgetItem* node) {
    if (levelOf(node) == layerLevel()) {
        const QString entry = node->data(0, kIdsRole).toString();
        if (!Selection.contains(entry)) {
            Selection.append(entry);
        }
    }
}

// Needs no level check: ids of nodes above the member level are not put into Selection, so
// removing them has no effect.
void TfmAddConfig::removeEntries(QTreeWidgetItem* node) {
    Selection.removeAll(node->data(0, kIdsRole).toString());
    for (int i = 0; i < node->childCount(); ++i) {
        removeEntries(node->child(i));
    }
}

// Callers hold m_ticking, otherwise each setCheckState would re-enter tvFundItemChanged. Unticking
// does not touch Selection; the callers remove the entries themselves.
void TfmAddConfig::setTicked(QTreeWidgetItem* node, bool ticked) {
    node->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < node->childCount(); ++i) {
        setTicked(node->child(i), ticked);
    }
    if (ticked) {
        addEntry(node);
    }
}

void TfmAddConfig::tvFundItemChanged(QTreeWidgetItem* node) {
    if (m_ticking) {
        return;
    }
    const QScopedValueRollback<bool> guard(m_ticking, true);
    tvFund->setCurrentItem(node);
    if (node->checkState(0) == Qt::Checked) {
        node->setExpanded(true);
        // Stops below the root, whose box is left alone. Ticking combi 12|34|56 also marks unit 34
        // and fund 12, yet only the combi enters Selection.
        for (QTreeWidgetItem* up = node->parent(); up && levelOf(up) >= 1; up = up->parent()) {
            up->setCheckState(0, Qt::Checked);
        }
        addEntry(node);
        return;
    }
    // Unlike ticking, which leaves the children alone, unticking clears the whole subtree; the
    // ancestors keep their ticks.
    removeEntries(node);
    for (int i = 0; i < node->childCount(); ++i) {
        setTicked(node->child(i), false);
    }
    node->setExpanded(false);
}

void TfmAddConfig::MenuItem1Click() {
    QTreeWidgetItem* node = tvFund->currentItem();
    if (!node) {
        return;
    }
    const QScopedValueRollback<bool> guard(m_ticking, true);
    if (levelOf(node) == 0) {
        setTicked(node, true);
        tvFund->expandAll();
        tvFund->setCurrentItem(tvFund->topLevelItem(0));
        return;
    }
    // Climbs to the fund, so the command ticks that whole fund even when one of its units or
    // combis is current.
    while (levelOf(node) > 1) {
        node = node->parent();
    }
    setTicked(node, true);
    tvFund->currentItem()->setExpanded(false);
}

void TfmAddConfig::MenuItem2Click() {
    QTreeWidgetItem* node = tvFund->currentItem();
    if (!node) {
        return;
    }
    const QScopedValueRollback<bool> guard(m_ticking, true);
    if (levelOf(node) == 0) {
        setTicked(node, false);
        // setTicked leaves the entries in place, so the list is emptied here. The fund case below
        // uses removeEntries instead, which keeps the entries of other funds.
        Selection.clear();
        tvFund->setCurrentItem(tvFund->topLevelItem(0));
        return;
    }
    while (levelOf(node) > 1) {
        node = node->parent();
    }
    setTicked(node, false);
    removeEntries(node);
}

void TfmAddConfig::MenuExpandClick() {
    tvFund->expandAll();
    tvFund->setCurrentItem(tvFund->topLevelItem(0));
}

void TfmAddConfig::MenuCollapseClick() {
    tvFund->collapseAll();
    tvFund->setCurrentItem(tvFund->topLevelItem(0));
}

void TfmAddConfig::btnQueryClick() {
    CombiFilter =
        CombiFilterSQL(split(fmDicType->GetValue()), split(fmMarket1->GetValue()), split(fmDicClass->GetValue()),
                       edtCombiName->GetAsString(), fmFund1->GetValue(), fmOperator1->GetValue());
    LoadCandidates();
}

void TfmAddConfig::btnaddassetClick() {
    if (Selection.isEmpty()) {
        ShowInfoBox(QStringLiteral("未选择要添加的") + LayerWord + QStringLiteral("！"));
        return;
    }
    TAddMembersRequest request{Attrs, GroupId.toInt(), MembersReviewed, {}};
    // The entry 12|34|-1 becomes fund 12, asset unit 34 and combi -1, where -1 marks a level that
    // is not part of the member.
    for (const QString& entry : Selection) {
        request.Entries.append({GroupId.toInt(), entry.section(u'|', 0, 0).toInt(), entry.section(u'|', 1, 1).toInt(),
                                entry.section(u'|', 2, 2).toInt()});
    }
    const TWaitCursor wait;
    // When the add is refused or fails, the dialog stays open with its ticks, so the choice can be
    // corrected.
    if (AddGroupMembers(request, LocateKey)) {
        Added = true;
        done(QDialog::Accepted);
    }
}

void TfmAddConfig::btncancleClick() {
    // Closes with the same result code as OK; Added is still false, and that is what
    // ShowAddMembersDialog tests.
    done(QDialog::Accepted);
}

void ShowAddMembersDialog(const QString& groupType, const QString& groupId, bool reviewOn, QString& key) {
    key = QStringLiteral("0");
    TfmAddConfig dialog;
    dialog.GroupType = groupType;
    dialog.GroupId = groupId;
    dialog.Attrs = ReadGroupType(groupType);
    dialog.FundTypes = dialog.Attrs.FundTypes;
    dialog.LoginOrg = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    // Members go to the review queue only if the caller has review on and the type's SelfCreatUse
    // is 0.
    dialog.MembersReviewed = reviewOn && dialog.Attrs.SelfCreatUse == u"0";
    if (dialog.ShowModal() == QDialog::Accepted && dialog.Added) {
        key = dialog.LocateKey;
    }
}
