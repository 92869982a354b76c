/*
 * Builds the query dialog for group members, in which the choice of groups narrows the list of
 * rivals. Opening the dialog fills the groups, presets one from DialogText and then loads the
 * rivals, and each later change of the groups loads the rivals again through fmDicGroupIDChange.
 * The chosen ids are rewritten as plain numbers before they enter the SQL.
 */
#include "counterparties/groups/TradeRivalDetailQuery.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/PickerFrames.h"

namespace {

QString activeRivalsSQL() {
    return QStringLiteral("select l_rival_id,vc_name from ttraderival where c_status='1' order by l_rival_id");
}

/// The ids of a ','-list of numbers written again; empty when any is not a number.
QString checkedIds(const QString& list) {
    QStringList ids;
    for (const QString& id : splitCodes(list)) {
        bool ok = false;
        ids.append(QString::number(id.toLongLong(&ok)));
        if (!ok) {
            // One bad entry discards the whole list, and the caller then offers the active rivals
            // as if no group were chosen. Good entries are normalised, so "007" becomes "7" and
            // matches the column's own text.
            return {};
        }
    }
    return ids.join(u',');
}

} // namespace

TQueryTradeRivalDetailForm::TQueryTradeRivalDetailForm(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    setObjectName(QStringLiteral("QueryTradeRivalDetailForm"));
    auto* form = new QFormLayout(pnlCtl);
    fmDicGroupID = NewBoundRow<TfmListFrame>(form, u"分类序号:", "fmDicGroupID", "l_group_id");
    fmDicTradeRival = NewBoundRow<TfmListFrame>(form, u"交易对手:", "fmDicTradeRival", "l_rival_id");
    fmDicGroupID->SetMultiSelect(true);
    fmDicTradeRival->SetMultiSelect(true);
    fmDicGroupID->setOnChange([this] { fmDicGroupIDChange(); });
}

void TQueryTradeRivalDetailForm::DoFormInit() {
    fmDicGroupID->SetItems(
        SelectItems(QStringLiteral("select l_group_id,vc_group_name from ttraderivalgroup order by l_group_id")));
    // The items must be loaded before the value is set. The direct call below fills the rivals
    // whether or not SetValue reports a change.
    fmDicGroupID->SetValue(DialogText.section(u'|', 0, 0));
    fmDicGroupIDChange();
}

void TQueryTradeRivalDetailForm::fmDicGroupIDChange() {
    const QString chosen = fmDicGroupID->GetValue();
    // Two commas are put around the list below, and 3998 + 2 reaches 4000, the usual limit of an
    // Oracle string literal.
    if (chosen.size() > 3998) {
        ShowWarningBox(QStringLiteral("分类序号选择数量超过上限！"));
        fmDicGroupID->SetValue(QString());
        fmDicGroupID->setFocus();
        return;
    }
    const QString ids = checkedIds(chosen);
    // The commas on both sides make whole ids match: for ",1,12," group 2 looks for ",2," and
    // finds nothing. The distinct is needed because a rival in two chosen groups would otherwise
    // be listed twice.
    fmDicTradeRival->SetItems(SelectItems(
        ids.isEmpty()
            ? activeRivalsSQL()
            : QStringLiteral("select distinct t.l_rival_id,t.vc_name from ttraderival t,"
                             "ttraderivalgroupdetail d  where t.l_rival_id=d.l_rival_id and instr(") +
                  QuotedStr(u',' + ids + u',') + QStringLiteral(",','||d.l_group_id||',')>0 order by l_rival_id")));
}

int ShowRivalMemberQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    return ShowQueryDialog<TQueryTradeRivalDetailForm>(condition, params, tables);
}
