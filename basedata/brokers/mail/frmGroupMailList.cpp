/*
 * Lets the user collect mail addresses from an address book and write them back into the template
 * form that opened the picker. Making a group current reloads its members; the arrow buttons copy
 * member addresses into dxtlMailList or remove them from it. That tree widget is the only store of
 * the choice, so what it shows is what OK joins and hands over. The caller sets Caller and Mode
 * before OK is clicked, since they decide which edit receives the text.
 */
#include "basedata/brokers/mail/frmGroupMailList.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "basedata/brokers/mail/MailSQL.h"
#include "basedata/brokers/mail/TEmailSendMode.h"
#include "common/comm/qmComm.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"

namespace {

QTreeWidget* newList(QWidget* parent, const char* name, const QStringList& captions, bool multi) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setHeaderLabels(captions);
    list->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    return list;
}

/// The rows of a select of two columns.
QList<QStringList> selectRows(const QString& sql) {
    // Each row comes as one text with the control character 0x1F between its columns, so a comma
    // or blank inside a name does not split a cell. The split keeps empty parts: a member without
    // an address still gives two cells, the second one empty.
    QStringList rows;
    FillStringsFromSQL(sql, rows, u'\x1f', 0);
    QList<QStringList> cells;
    for (const QString& row : rows) {
        cells.append(row.split(u'\x1f'));
    }
    return cells;
}

} // namespace

TfrmGroupMailList::TfrmGroupMailList(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frmGroupMailList"));
    setWindowTitle(QStringLiteral("选择地址"));
    resize(760, 420);
    auto* book = new QGroupBox(QStringLiteral(" 地址薄"), this);
    auto* chosen = new QGroupBox(QStringLiteral("地址"), this);
    dxtlgroup = newList(book, "dxtlgroup", {QStringLiteral("组序号"), QStringLiteral("组名称")}, false);
    dxtladdess = newList(book, "dxtladdess", {QStringLiteral("成员名称"), QStringLiteral("邮箱地址")}, true);
    dxtlMailList = newList(chosen, "dxtlMailList", {QStringLiteral("收件人地址")}, true);
    (new QVBoxLayout(book))->addWidget(dxtlgroup);
    book->layout()->addWidget(dxtladdess);
    (new QVBoxLayout(chosen))->addWidget(dxtlMailList);
    // The table holds the addresses of the button members, because the loop below creates the
    // buttons and stores them there. The handlers table further down copies the pointers
    // themselves, so it has to come after this loop.
    const std::pair<TQmBitBtn**, std::pair<const char*, const char*>> names[] = {
        {&btnAddMail, {"btnAddMail", "--->"}},           {&btnDeleteMail, {"btnDeleteMail", "<---"}},
        {&btnAddAllMail, {"btnAddAllMail", "全部==》"}}, {&btnDeleteAllMail, {"btnDeleteAllMail", "《==全部"}},
        {&btnqmbtbtnok, {"btnqmbtbtnok", "确定（&O）"}}, {&btnqmbtbtncancel, {"btnqmbtbtncancel", "取消（&C）"}}};
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    for (const auto& [button, name] : names) {
        *button = new TQmBitBtn(this);
        (*button)->setObjectName(QString::fromLatin1(name.first));
        (*button)->setText(QString::fromUtf8(name.second));
        arrows->addWidget(*button);
    }
    arrows->addStretch();
    const std::pair<TQmBitBtn*, void (TfrmGroupMailList::*)()> handlers[] = {
        {btnAddMail, &TfrmGroupMailList::btnAddMailClick},
        {btnDeleteMail, &TfrmGroupMailList::btnDeleteMailClick},
        {btnAddAllMail, &TfrmGroupMailList::btnAddAllMailClick},
        {btnDeleteAllMail, &TfrmGroupMailList::btnDeleteAllMailClick},
        {btnqmbtbtnok, &TfrmGroupMailList::btnqmbtbtnokClick},
        {btnqmbtbtncancel, &TfrmGroupMailList::btnqmbtbtncancelClick}};
    for (const auto& [button, handler] : handlers) {
        connect(button, &QPushButton::clicked, this, reported([this, handler] { (this->*handler)(); }));
    }
    auto* layout = new QGridLayout(this);
    layout->addWidget(book, 0, 0);
    layout->addLayout(arrows, 0, 1);
    layout->addWidget(chosen, 0, 2);
    // Connected before FormCreate, whose choice of the first group already fires this signal.
    connect(dxtlgroup, &QTreeWidget::currentItemChanged, this, reported([this] { dxtlgroupChange(); }));
    FormCreate();
}

void TfrmGroupMailList::FormCreate() {
    for (const QStringList& row : selectRows(MailPickerGroupsSQL(GetLoginOperNo()))) {
        new QTreeWidgetItem(dxtlgroup, row);
    }
    if (dxtlgroup->topLevelItemCount() > 0) {
        dxtlgroup->setCurrentItem(dxtlgroup->topLevelItem(0));
    }
    // Without a group no signal comes, and this call leaves the member list empty. With one it
    // loads the members a second time, which adds no duplicates because dxtlgroupChange clears the
    // list first.
    dxtlgroupChange();
}

void TfrmGroupMailList::dxtlgroupChange() {
    dxtladdess->clear();
    const QTreeWidgetItem* group = dxtlgroup->currentItem();
    if (!group) {
        return;
    }
    // The number is taken from the first column and rebuilt from its numeric value, so only digits
    // and a sign reach the SQL; text that is no number becomes 0.
    const QString groupNo = QString::number(group->text(0).toLongLong());
    for (const QStringList& row : selectRows(MailPickerMembersSQL(groupNo, GetLoginOperNo()))) {
        new QTreeWidgetItem(dxtladdess, row);
    }
    if (dxtladdess->topLevelItemCount() > 0) {
        dxtladdess->setCurrentItem(dxtladdess->topLevelItem(0));
    }
}

// Keeps each address once. The comparison is exact, so two spellings that differ only in upper and
// lower case both stay.
void TfrmGroupMailList::addChosen(const QString& address) {
    if (!ChosenAddresses().contains(address)) {
        new QTreeWidgetItem(dxtlMailList, {address});
    }
}

// Replaces the whole choice, so a picker that is shown again starts from the given text and not
// from what was left in it. "a;b;a" leaves a and b.
void TfrmGroupMailList::IniAllMailAddress(const QString& text) {
    dxtlMailList->clear();
    for (const QString& address : SplitMailAddresses(text)) {
        addChosen(address);
    }
    if (dxtlMailList->topLevelItemCount() > 0) {
        dxtlMailList->setCurrentItem(dxtlMailList->topLevelItem(0));
    }
}

QStringList TfrmGroupMailList::ChosenAddresses() const {
    QStringList addresses;
    for (int i = 0; i < dxtlMailList->topLevelItemCount(); ++i) {
        addresses.append(dxtlMailList->topLevelItem(i)->text(0));
    }
    return addresses;
}

void TfrmGroupMailList::addAddresses(bool all) {
    // The selected members in the order they were selected, every member in list order.
    QList<QTreeWidgetItem*> members = dxtladdess->selectedItems();
    if (all) {
        members.clear();
        for (int i = 0; i < dxtladdess->topLevelItemCount(); ++i)
            members.append(dxtladdess->topLevelItem(i));
    }
    for (const QTreeWidgetItem* member : members) {
        // Trimming comes before the test, so an address of blanks counts as empty. The return
        // leaves the addresses added so far in place: from x, an empty one and y, only x is added.
        const QString address = member->text(1).trimmed();
        if (address.isEmpty()) {
            return;
        }
        addChosen(address);
    }
}

void TfrmGroupMailList::btnAddMailClick() {
    addAddresses(false);
}

void TfrmGroupMailList::btnAddAllMailClick() {
    addAddresses(true);
}

void TfrmGroupMailList::btnDeleteMailClick() {
    int next = -1;
    // Runs from the last row up, so taking a row out does not shift the ones still to be checked.
    for (int i = dxtlMailList->topLevelItemCount() - 1; i >= 0; --i) {
        if (dxtlMailList->topLevelItem(i)->isSelected()) {
            // Ends as the new index of the row that followed the lowest deleted one. Of rows 0 to
            // 4 with 1 and 3 selected, row 3 sets 3 and row 1 lowers it to 2, where old row 4 now
            // stands.
            next = next < 0 ? i : next - 1;
            delete dxtlMailList->takeTopLevelItem(i);
        }
    }
    const int count = dxtlMailList->topLevelItemCount();
    if (next >= 0 && count > 0) {
        // Limited to the last row for when the end of the list was deleted: removing row 2 of
        // three gives next 2 and count 2, so row 1 is selected. Repeated clicks can thus delete
        // row after row.
        QTreeWidgetItem* row = dxtlMailList->topLevelItem(std::min(next, count - 1));
        dxtlMailList->setCurrentItem(row);
        row->setSelected(true);
    }
}

void TfrmGroupMailList::btnDeleteAllMailClick() {
    dxtlMailList->clear();
}

void TfrmGroupMailList::btnqmbtbtnokClick() {
    const QStringList addresses = ChosenAddresses();
    // An empty entry in the list makes OK do nothing: the picker stays open and the caller's edit
    // is unchanged.
    if (addresses.contains(QString())) {
        return;
    }
    // Mode "1" fills edt3 and any other value edt4. Without a Caller the picker just closes.
    if (Caller) {
        (Mode == u"1" ? Caller->edt3 : Caller->edt4)->SetAsString(JoinMailAddresses(addresses));
    }
    accept();
}

void TfrmGroupMailList::btnqmbtbtncancelClick() {
    accept();
}
