// The cash finder's account-group narrowing of its fund and asset-unit pickers, and the group lists its caller
// builds SQL with.
#include "holdings/dialogs/SearchFundAsset.h"

#include <QSet>

#include "holdings/dialogs/FinderChecks.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/memtable/AccountGroup.h"
#include "platform/memtable/ObjectLists.h"

namespace {

// Turns a comma-separated id list into a set for quick lookups. Empty pieces are skipped, spaces
// trimmed and duplicates merged: "12, 15,,12" gives 12 and 15.
QSet<QString> IdSet(const QString& ids) {
    QSet<QString> set;
    for (const QString& id : ids.split(u',', Qt::SkipEmptyParts)) {
        set.insert(id.trimmed());
    }
    return set;
}

} // namespace

// A new fund choice changes which asset units fit, so only the asset list is rebuilt. The position
// is fixed per handler and must match the order of m_panels.
void TfrSearchFundAsset::fmFundCashValidate() {
    RefreshAssetList(m_panels.at(0));
}

void TfrSearchFundAsset::fmFundChkValidate() {
    RefreshAssetList(m_panels.at(2));
}

void TfrSearchFundAsset::fmFundShValidate() {
    RefreshAssetList(m_panels.at(3));
}

void TfrSearchFundAsset::cbbAccountTypeValidate() {
    GroupTypeChosen(m_panels.at(0));
}

void TfrSearchFundAsset::cbbAccountType1Validate() {
    GroupTypeChosen(m_panels.at(1));
}

void TfrSearchFundAsset::cbbAccountType2Validate() {
    GroupTypeChosen(m_panels.at(2));
}

void TfrSearchFundAsset::cbbAccountType3Validate() {
    GroupTypeChosen(m_panels.at(3));
}

void TfrSearchFundAsset::qmchckcmbAccountGroupChange() {
    if (const TPanel* panel = Shown())
        GroupsChanged(*panel);
}

void TfrSearchFundAsset::GroupTypeChosen(const TPanel& panel) {
    // Emptied first so that no groups of the former type remain when the type is blank.
    panel.groups->SetItems({});
    const QString type = panel.groupType->ColumnText(0);
    if (!type.isEmpty())
        panel.groups->SetItems(
            AccountGroup().GetAccountGroupList(type, QStringLiteral(",")).split(u',', Qt::SkipEmptyParts));
    GroupsChanged(panel);
}

// A disabled fund picker keeps its list. The funds are refreshed before the asset units, because
// the asset list is filtered by the fund picker's value.
void TfrSearchFundAsset::GroupsChanged(const TPanel& panel) {
    if (panel.fund->isEnabled())
        RefreshFundList(panel);
    RefreshAssetList(panel);
}

QString TfrSearchFundAsset::CheckedGroupIds(const TPanel& panel) const {
    if (panel.groupType->ColumnText(0).isEmpty())
        return {};
    QStringList ids;
    for (int i = 0; i < panel.groups->Count(); ++i) {
        if (panel.groups->Checked(i))
            ids.append(panel.groups->Items().at(i).section(u'|', 0, 0));
    }
    // No tick means all groups of the type: with groups 4 and 9 listed and none ticked the result
    // is "4,9", with only 9 ticked it is "9".
    if (ids.isEmpty()) {
        for (const QString& item : panel.groups->Items()) {
            ids.append(item.section(u'|', 0, 0));
        }
    }
    return ids.join(u',');
}

// Rebuilds the fund items, limited to the funds of the chosen groups once a group type is set. The
// second column is dropped from each entry: "7|A|Alpha" becomes "7|Alpha".
void TfrSearchFundAsset::RefreshFundList(const TPanel& panel) {
    const bool narrowed = !panel.groupType->ColumnText(0).isEmpty();
    const QSet<QString> groupFunds =
        narrowed ? IdSet(GroupFundIds(*GroupQuery, CheckedGroupIds(panel))) : QSet<QString>();
    // Saved before the items are replaced and set again afterwards, so that a refresh does not
    // simply discard the user's choice.
    const QString chosen = panel.fund->GetValue();
    QStringList items;
    for (const QString& fund : qmGetFundList(QStringLiteral("1")).split(u',', Qt::SkipEmptyParts)) {
        const QString id = fund.section(u'|', 0, 0);
        if (!narrowed || groupFunds.contains(id))
            items.append(id + u'|' + fund.section(u'|', 2));
    }
    panel.fund->SetItems(items);
    panel.fund->SetValue(chosen);
}

// An asset unit has to pass two filters, the selected funds and the account groups; an empty fund
// choice or a blank group type switches its filter off. With funds 7 and 9 chosen, "31|7|Main"
// passes the fund filter by its second column and is listed as "31|Main".
void TfrSearchFundAsset::RefreshAssetList(const TPanel& panel) {
    const bool narrowed = !panel.groupType->ColumnText(0).isEmpty();
    const QSet<QString> groupAssets =
        narrowed ? IdSet(GroupAssetIds(*GroupQuery, CheckedGroupIds(panel))) : QSet<QString>();
    const QSet<QString> funds = IdSet(panel.fund->GetValue());
    const QString chosen = panel.asset->GetValue();
    QStringList items;
    for (const QString& asset : qmGetFundAssetUnitList(QStringLiteral("1")).split(u',', Qt::SkipEmptyParts)) {
        const QString id = asset.section(u'|', 0, 0);
        if ((funds.isEmpty() || funds.contains(asset.section(u'|', 1, 1))) && (!narrowed || groupAssets.contains(id)))
            items.append(id + u'|' + asset.section(u'|', 2));
    }
    panel.asset->SetItems(items);
    panel.asset->SetValue(chosen);
}

// Follows the current search mode. A mode without a panel gives an empty string, as does a blank
// group type, so callers cannot tell the two apart.
QString TfrSearchFundAsset::GetCheckedGroupIds() const {
    const TPanel* panel = Shown();
    return panel ? CheckedGroupIds(*panel) : QString();
}

QString TfrSearchFundAsset::GetGroupFundIds() const {
    return GroupFundIds(*GroupQuery, GetCheckedGroupIds());
}

QString TfrSearchFundAsset::GetGroupAssetIds() const {
    return GroupAssetIds(*GroupQuery, GetCheckedGroupIds());
}

// Unlike GetGroupFundIds this does not use GroupQuery; it passes on only the group ids, and the
// caller places the result in its own SQL.
QString TfrSearchFundAsset::GetGroupFundSubquery() const {
    return GroupFundSubquery(GetCheckedGroupIds());
}

QString TfrSearchFundAsset::GetGroupAssetSubquery() const {
    return GroupAssetSubquery(GetCheckedGroupIds());
}
