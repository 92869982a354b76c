// The operator's saved query conditions: read, saved, renamed, deleted and made the default.

#include "framework/templates/BaseMgntQryTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/ConfigStatements.h"
#include "platform/base/MavuError.h"
#include "platform/middleware/QmPackage.h"

namespace {

// These names key the fields inside a packed favourite. FavoriteItem writes them and FavoriteField
// reads them back, so both sides must use the same constants.
const QString kDefault = QStringLiteral("Default");
const QString kValue = QStringLiteral("Value");
const QString kName = QStringLiteral("Name");

/// The id of a row "id^rest" of a saved-condition select.
QString idOf(const QString& row) {
    // Section 0 is the text before the first '^'; a row without one comes back whole.
    return row.section(QLatin1Char('^'), 0, 0);
}

// Changes one field by packing a new item: the named field takes value, the others are copied from
// item. The ID is carried over in every case, and a name that is none of the three constants
// yields a plain copy.
QString withField(const QString& item, const QString& name, const QString& value) {
    return FavoriteItem(FavoriteField(item, QStringLiteral("ID")), name == kName ? value : FavoriteField(item, kName),
                        name == kDefault ? value : FavoriteField(item, kDefault),
                        name == kValue ? value : FavoriteField(item, kValue));
}

} // namespace

QString FavoriteItem(const QString& id, const QString& name, const QString& isDefault, const QString& value) {
    TqmPackage item;
    item.Add(QStringLiteral("ID"), id);
    item.Add(kName, name);
    item.Add(kDefault, isDefault);
    item.Add(kValue, value);
    return item.GetText();
}

// The result stays an empty string if GetItem leaves value untouched, so callers compare or
// default it without a separate check.
QString FavoriteField(const QString& item, const QString& name) {
    QString value;
    TqmPackage(item).GetItem(name, value);
    return value;
}

// Collects what follows the id on each row of one condition and joins it with '^'. With id 7 and
// the rows "6^x", "7^a^b", "7^c", "8^d" the result is "a^b^c". An id with no row gives an empty
// string.
QString JoinConfigFields(const QString& id, const QStringList& lines) {
    QStringList parts;
    for (const QString& line : lines) {
        if (idOf(line) == id) {
            parts.append(line.section(QLatin1Char('^'), 1));
        } else if (!parts.isEmpty()) {
            // Rows of one id must be adjacent: the scan ends at the first other id after a match,
            // so a later row of the same id would be lost.
            break;
        }
    }
    return parts.join(QLatin1Char('^'));
}

// Joins two selects that share one condition: lines holds the pieces of the condition texts, saved
// the conditions themselves. A null list is allowed; it also switches the second select's flag,
// and the caller then gets only first, which is empty when nothing is saved.
void LoadQueryConfigs(const QString& key1, const QString& key2, QStringList* list, QString& first) {
    first.clear();
    const QString condition = QueryConfigCondition(key1, key2, GetLoginOperNo());
    QStringList lines;
    FillStringsFromSQLDefault(QueryConfigLinesSQL(condition), lines, u'^');
    QStringList saved;
    FillStringsFromSQLDefault(QueryConfigListSQL(condition, !list), saved, u'^');
    QStringList items;
    for (const QString& row : saved) {
        const QStringList fields = row.split(QLatin1Char('^'));
        // value() yields an empty string for a column the row lacks, so a short row still gives a
        // complete item.
        items.append(
            FavoriteItem(fields.value(0), fields.value(1), fields.value(2), JoinConfigFields(fields.value(0), lines)));
    }
    if (list) {
        *list = items;
    }
    first = items.value(0);
}

void DeleteQueryConfig(const QString& id) {
    ExecuteSQLCmd(DeleteQueryConfigSQL(id));
}

void InsertQueryConfig(const QString& name, const QString& isDefault, const QString& condition, const QString& key1,
                       const QString& key2) {
    // The id comes from a select of its own, as the insert statement needs it as an argument.
    const QString id = ExecuteSQL(kNewConfigIdSQL).toString();
    ExecuteSQLCmd(InsertQueryConfigSQL(id, name, isDefault, condition, key1, key2, GetLoginOperNo()));
}

// Fills Favourites and the combo box in step, so that one index addresses the same favourite in
// both; the other methods rely on this.
void TfrmBaseMgntQryTemplate::LoadFavorites() {
    Favourites.clear();
    cboFavorite->clear();
    QStringList saved;
    QString first;
    LoadQueryConfigs(ConfigKey, ListMode, &saved, first);
    for (const QString& item : saved) {
        // A default goes to the front, the rest to the end. Saved rows A, B (default), C become A,
        // then B A, then B A C.
        const int at = FavoriteField(item, kDefault) == u"1" ? 0 : int(Favourites.size());
        Favourites.insert(at, item);
        cboFavorite->insertItem(at, FavoriteField(item, kName));
    }
    const QString current = BuildCondition(conditionPanel());
    // Inserting items can select one by itself, so the selection is cleared first; when no saved
    // value equals the panel's condition, nothing stays selected.
    cboFavorite->setCurrentIndex(-1);
    for (int i = 0; i < Favourites.size(); ++i) {
        if (FavoriteField(Favourites[i], kValue) == current) {
            cboFavorite->setCurrentIndex(i);
            cboFavoriteSelect();
            return;
        }
    }
}

// Brings the panel and the default button in line with the selected favourite. An index outside
// Favourites, such as -1 for typed text, clears the condition instead.
void TfrmBaseMgntQryTemplate::cboFavoriteSelect() {
    const int index = cboFavorite->currentIndex();
    if (index < 0 || index >= Favourites.size()) {
        clearCondition();
        return;
    }
    QString isDefault = FavoriteField(Favourites[index], kDefault);
    // A favourite without a flag counts as not default, which is stored as "2".
    if (isDefault.isEmpty()) {
        isDefault = QStringLiteral("2");
    }
    spbDefault->setText(isDefault != u"2" ? QStringLiteral("取消默认") : QStringLiteral("设置默认"));
    RestoreCondition(conditionPanel(), FavoriteField(Favourites[index], kValue));
}

// Returns the first entry whose text equals name exactly, case included, or -1. The index is also
// valid for Favourites because both lists keep the same order.
int TfrmBaseMgntQryTemplate::favoriteOf(const QString& name) const {
    for (int i = 0; i < cboFavorite->count(); ++i) {
        if (cboFavorite->itemText(i) == name) {
            return i;
        }
    }
    return -1;
}

void TfrmBaseMgntQryTemplate::focusFavorites() {
    if (pnlFavorite->isVisible()) {
        cboFavorite->setFocus();
    }
}

// Overwrites a favourite by deleting its row and inserting a new one, while its position in the
// list and the combo box stays the same. Each flag other than "1" is stored as "2".
void TfrmBaseMgntQryTemplate::replaceFavorite(int index, const QString& name, const QString& isDefault,
                                              const QString& condition) {
    DeleteQueryConfig(FavoriteField(Favourites[index], QStringLiteral("ID")));
    const QString kept = isDefault == u"1" ? QStringLiteral("1") : QStringLiteral("2");
    InsertQueryConfig(name, kept, condition, ConfigKey, ListMode);
    Favourites[index] = FavoriteItem(QString(), name, kept, condition);
    cboFavorite->setItemText(index, name);
}

// Two lookups decide the outcome: found is a favourite with the same condition, named one with the
// same name. Neither means insert, only named means overwrite, and found means rename unless the
// name is unchanged or taken. True is returned only after a save; a refusal or a declined question
// gives false.
bool TfrmBaseMgntQryTemplate::SaveFavorite() {
    const QString name = cboFavorite->currentText().trimmed();
    const QString condition = BuildCondition(conditionPanel());
    const auto refuse = [this](const QString& why) {
        ShowWarningBox(QStringLiteral("保存条件失败: ") + why);
        focusFavorites();
        return false;
    };
    if (name.isEmpty()) {
        return refuse(QStringLiteral("名称不能为空"));
    }
    int found = -1;
    for (int i = 0; i < Favourites.size() && found < 0; ++i) {
        if (FavoriteField(Favourites[i], kValue) == condition) {
            found = i;
        }
    }
    const int named = favoriteOf(name);
    if (found < 0 && named >= 0) {
        if (!AskYesNo(1, QStringLiteral("已存在该条件名称,确定覆盖吗?"))) {
            return false;
        }
        replaceFavorite(named, name, FavoriteField(Favourites[named], kDefault), condition);
    } else if (found < 0) {
        InsertQueryConfig(name, QStringLiteral("2"), condition, ConfigKey, ListMode);
        Favourites.append(FavoriteItem(QString(), name, QStringLiteral("2"), condition));
        cboFavorite->addItem(name);
    } else if (FavoriteField(Favourites[found], kName) == name) {
        return refuse(QStringLiteral("未做修改"));
    } else {
        if (!AskYesNo(1, QStringLiteral("已存在对应的条件,确定修改为当前名称吗?"))) {
            return false;
        }
        // The branch above has ruled out that the found favourite already bears this name, so a
        // match here belongs to another one.
        if (named >= 0) {
            return refuse(QStringLiteral("名称已被其他条件使用"));
        }
        replaceFavorite(found, name, FavoriteField(Favourites[found], kDefault), condition);
    }
    ShowInfoBox(QStringLiteral("保存条件成功"));
    return true;
}

// The target index counts after the removal, in the list as in the combo box. Taking the entry out
// can shift the combo box's selection, so the caller sets the current index afterwards.
void TfrmBaseMgntQryTemplate::moveFavorite(int from, int to) {
    Favourites.move(from, to);
    const QString name = cboFavorite->itemText(from);
    cboFavorite->removeItem(from);
    cboFavorite->insertItem(to, name);
}

void TfrmBaseMgntQryTemplate::spbDeleteClick() {
    const int index = favoriteOf(cboFavorite->currentText().trimmed());
    // An empty or unknown name deletes nothing and opens the list to choose from.
    if (cboFavorite->currentText().trimmed().isEmpty() || index < 0) {
        cboFavorite->showPopup();
        return;
    }
    DeleteQueryConfig(FavoriteField(Favourites[index], QStringLiteral("ID")));
    Favourites.removeAt(index);
    cboFavorite->removeItem(index);
    cboFavorite->setCurrentIndex(cboFavorite->count() > 0 ? 0 : -1);
    // With the last entry gone the edit field is blanked too, and the index of -1 makes
    // cboFavoriteSelect clear the condition.
    if (cboFavorite->count() == 0) {
        cboFavorite->setEditText(QString());
    }
    cboFavoriteSelect();
    ShowInfoBox(QStringLiteral("删除条件成功"));
}

void TfrmBaseMgntQryTemplate::spbDefaultClick() {
    const int index = favoriteOf(cboFavorite->currentText().trimmed());
    if (cboFavorite->currentText().trimmed().isEmpty() || index < 0) {
        cboFavorite->showPopup();
        return;
    }
    try {
        const QString id = FavoriteField(Favourites[index], QStringLiteral("ID"));
        if (FavoriteField(Favourites[index], kDefault) != u"1") {
            ExecuteSQLCmd(SetDefaultConfigSQL(FavoriteField(Favourites[0], QStringLiteral("ID")), id));
            // Slot 0 is unmarked before the chosen favourite is marked. When index is itself 0,
            // the reverse order would leave it at "2".
            Favourites[0] = withField(Favourites[0], kDefault, QStringLiteral("2"));
            Favourites[index] = withField(Favourites[index], kDefault, QStringLiteral("1"));
            moveFavorite(index, 0);
            cboFavorite->setCurrentIndex(0);
            ShowInfoBox(QStringLiteral("设置默认条件成功"));
        } else {
            ExecuteSQLCmd(ClearDefaultConfigSQL(id));
            // LoadFavorites and moveFavorite put the default at slot 0, so this is the entry whose
            // flag the statement clears.
            Favourites[0] = withField(Favourites[0], kDefault, QStringLiteral("2"));
            ShowInfoBox(QStringLiteral("取消默认条件成功"));
        }
    } catch (const MavuError& error) {
        focusFavorites();
        throw MavuError(QStringLiteral("默认条件操作失败:") + error.message());
    }
    // Refreshes the button caption after either change, and also puts the saved condition back
    // into the panel.
    cboFavoriteSelect();
}
