/*
 * Lists the items of one `tdictionary` category and adds, renames or deletes them. SetCategory
 * fixes the category, a show event loads its rows, and the buttons act on them. Adding and
 * modifying pass through editEntry, which trades values with the entry dialog in m_packet, while
 * deleting takes its key from the current row; a change that goes ahead ends in write. The row
 * keyed '!' is the category's own heading: it supplies the window caption and stays out of the
 * list.
 */
#include "admin/dictionary/SysMgrDictionaryForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/dictionary/SysMgrEditDictionary.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/GridRecords.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/QmPackage.h"

namespace {

QPushButton* newButton(QWidget* owner, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, owner);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

TSysMgrDictionaryForm::TSysMgrDictionaryForm(QWidget* owner)
    : QDialog(owner), qryDictionary(new TQMQuery(this)), dbgDictionary(new TDBGridEh(this)),
      btnAdd(newButton(this, "btnAdd", QStringLiteral("新增(&A)"))),
      btnModify(newButton(this, "btnModify", QStringLiteral("修改(&M)"))),
      btnDelete(newButton(this, "btnDelete", QStringLiteral("删除(&D)"))),
      btnClose(newButton(this, "btnClose", QStringLiteral("关闭(&X)"))), m_packet(std::make_unique<TqmPackage>()) {
    setObjectName(QStringLiteral("SysMgrDictionaryForm"));
    resize(560, 420);
    qryDictionary->setDatabaseName(GetMainDatabaseName());
    dbgDictionary->setObjectName(QStringLiteral("dbgDictionary"));
    dbgDictionary->setDataSet(qryDictionary);
    dbgDictionary->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgDictionary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgDictionary->setColumns(
        {GridColumn(u"字典类别", "L_DICTIONARY_NO", 100), GridColumn(u"词条键值", "C_LEMMA_ITEM", 90),
         GridColumn(u"中文说明", "VC_ITEM_NAME", 200), GridColumn(u"是否允许修改", "C_ALLOW_EDIT", 90),
         GridColumn(u"代码长度", "L_CODE_LENGTH", 60).hidden()});
    // The category text is looked up when the handler runs, so a later SetCategory is picked up;
    // without a name the bare number shows. For c_allow_edit, "1" reads 是, "2" reads 否 and other
    // values stay blank.
    dbgDictionary->model().setFieldTexts(
        {{QStringLiteral("l_dictionary_no"),
          [this](const QString& value, const TRowField&) { return CategoryName.isEmpty() ? value : CategoryName; }},
         {QStringLiteral("c_allow_edit"), [](const QString& value, const TRowField&) {
              return value == u"1" ? QStringLiteral("是") : value == u"2" ? QStringLiteral("否") : QString();
          }}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbgDictionary, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnAdd, btnModify, btnDelete}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnAdd, &QPushButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnModify, &QPushButton::clicked, this, reported([this] { btnModifyClick(); }));
    connect(btnDelete, &QPushButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only forward-declares TqmPackage, and the unique_ptr needs the
// complete type to delete it.
TSysMgrDictionaryForm::~TSysMgrDictionaryForm() = default;

// Call it before showing the window: it changes the category and caption but does not reload the
// list, which openList does on show or after a write.
void TSysMgrDictionaryForm::SetCategory(const QString& no) {
    if (no.isEmpty() || no == Category) {
        return;
    }
    Category = no;
    CategoryName = ExecuteSQL(QStringLiteral(" select vc_item_name from tdictionary where l_dictionary_no = ") +
                              ColumnLiteral(false, no) + QStringLiteral(" and c_lemma_item = '!'"))
                       .toString();
    setWindowTitle(CategoryName);
}

void TSysMgrDictionaryForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    openList();
}

void TSysMgrDictionaryForm::openList() {
    qryDictionary->Close();
    qryDictionary->SQL().Clear();
    qryDictionary->SQL().Add(QStringLiteral(" select * from tdictionary where l_dictionary_no = ") +
                             ColumnLiteral(false, Category) +
                             QStringLiteral(" and c_lemma_item <> '!' order by l_dictionary_no,c_lemma_item"));
    qryDictionary->Open();
    // Modify and delete read the current row, so both buttons are off while the category has no
    // items.
    const bool rows = !qryDictionary->IsEmpty();
    btnModify->setEnabled(rows);
    btnDelete->setEnabled(rows);
}

// m_packet carries values both ways: it goes in with the operation, category, key and name, and
// after OK holds just the item entered. Read it through entered() only after a true result; after
// a cancel it still holds what was put in.
bool TSysMgrDictionaryForm::editEntry(const QString& operation, const QString& key, const QString& name) {
    m_packet->Clear();
    m_packet->Add(QStringLiteral("sOptType"), operation);
    m_packet->Add(QStringLiteral("l_dictionary_no"), Category);
    m_packet->Add(QStringLiteral("c_lemma_item"), key);
    m_packet->Add(QStringLiteral("vc_item_name"), name);
    return EditDictionaryEntry(*m_packet) == 1;
}

QString TSysMgrDictionaryForm::entered(const char* name) const {
    QString value;
    m_packet->GetItem(QString::fromLatin1(name), value);
    return value;
}

void TSysMgrDictionaryForm::btnAddClick() {
    LastOperation = 1;
    if (!editEntry(QStringLiteral("1"), QString(), QString())) {
        return;
    }
    LastKey = entered("c_lemma_item");
    // A new item starts with c_allow_edit '1' and code length 0. Key 5 named X in category 100
    // gives values('100','5','X','1',0); and the closing semicolon is needed because write sets
    // the text inside a block.
    write(QStringLiteral(" insert into tdictionary(l_dictionary_no,c_lemma_item,vc_item_name,c_allow_edit,"
                         "l_code_length) values(") +
              QuotedStr(Category) + u',' + QuotedStr(LastKey) + u',' + QuotedStr(entered("vc_item_name")) +
              QStringLiteral(",'1',0);"),
          OnAddSQL);
}

void TSysMgrDictionaryForm::btnModifyClick() {
    LastOperation = 3;
    // The dialog keeps the key read-only for operation "3", so the key it returns still identifies
    // the row and only vc_item_name changes.
    if (!editEntry(QStringLiteral("3"), qryDictionary->FieldByName(QStringLiteral("C_LEMMA_ITEM"))->AsString(),
                   qryDictionary->FieldByName(QStringLiteral("VC_ITEM_NAME"))->AsString())) {
        return;
    }
    LastKey = entered("c_lemma_item");
    write(QStringLiteral(" update tdictionary set vc_item_name = ") + QuotedStr(entered("vc_item_name")) +
              QStringLiteral(" where l_dictionary_no = ") + ColumnLiteral(false, Category) +
              QStringLiteral(" and c_lemma_item =") + QuotedStr(LastKey) + u';',
          OnModifySQL);
}

void TSysMgrDictionaryForm::btnDeleteClick() {
    LastOperation = 2;
    // Taken before the write, because the hook needs the key and openList then closes the dataset
    // this row belongs to.
    LastKey = qryDictionary->FieldByName(QStringLiteral("C_LEMMA_ITEM"))->AsString();
    write(QStringLiteral(" delete from tdictionary  where l_dictionary_no = ") + ColumnLiteral(false, Category) +
              QStringLiteral(" and c_lemma_item =") + QuotedStr(LastKey) + u';',
          OnDeleteSQL);
}

void TSysMgrDictionaryForm::write(const QString& sql, const TSQLHook& hook) {
    QString statements = sql;
    // The hook edits a copy of the statement before it is wrapped, so what it adds commits or
    // rolls back together with the item. Each statement it appends must end in a semicolon.
    if (hook) {
        hook(*this, statements, LastKey);
    }
    try {
        // The handler rolls back and raises again; without the raise the block would end normally
        // and the catch below would never learn of the failure.
        ExecuteSQLCmd(QStringLiteral(" begin ") + statements +
                      QStringLiteral(" commit; exception when others then rollback; raise; end;"));
    } catch (const MavuError& error) {
        // An empty LastKey tells the caller that the operation failed. The early return leaves the
        // list as it was and sends no refresh message.
        LastKey.clear();
        ShowInfoBox(error.message());
        return;
    }
    openList();
    SysSendMsg(QStringLiteral("tdictionary"), 0);
}
