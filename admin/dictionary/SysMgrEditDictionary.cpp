/*
 * Edits one dictionary item in a modal dialog whose input and output are both packet text.
 * EditDictionaryEntry builds a fresh dialog, LoadPacket fills it and decides between adding and
 * modifying, btnOKClick refuses a duplicate key, and PacketText hands the result back. The dialog
 * itself writes nothing to the database; that is left to the caller.
 */
#include "admin/dictionary/SysMgrEditDictionary.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiDriver.h"
#include "platform/middleware/QmPackage.h"

namespace {

// Key length limit used unless the category's '!' row sets a length of its own.
constexpr int kKeyLength = 32;

TQmEdit* newEdit(QWidget* owner, const char* name, int maxLength) {
    auto* edit = new TQmEdit(owner);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetMaxLength(maxLength);
    return edit;
}

QString item(const TqmPackage& packet, const char* name) {
    QString value;
    packet.GetItem(QString::fromLatin1(name), value);
    return value;
}

} // namespace

TfmSysMgrEditDictionary::TfmSysMgrEditDictionary(QWidget* owner)
    : QDialog(owner), lblTitle(new QLabel(QStringLiteral("新增数据字典"), this)),
      lblHint(new QLabel(QStringLiteral("增加数据字典的详细信息"), this)),
      edtDictionaryNo(newEdit(this, "edtDictionaryNo", 10)), edtLemmaItem(newEdit(this, "edtLemmaItem", kKeyLength)),
      edtItemName(newEdit(this, "edtItemName", 128)), btnOK(new QPushButton(QStringLiteral("确定(&O)"), this)),
      btnCancel(new QPushButton(QStringLiteral("取消(&C)"), this)) {
    setObjectName(QStringLiteral("fmSysMgrEditDictionary"));
    setWindowTitle(QStringLiteral("新增"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblHint->setObjectName(QStringLiteral("lblHint"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblHint);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("字典类别:"), edtDictionaryNo);
    form->addRow(QStringLiteral("词条键值:"), edtLemmaItem);
    form->addRow(QStringLiteral("中文说明:"), edtItemName);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TfmSysMgrEditDictionary::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Meant for a newly built dialog: the constructor sets the captions for adding, and only the
// modify case replaces them here.
void TfmSysMgrEditDictionary::LoadPacket(const QString& text) {
    const TqmPackage packet(text);
    // Everything but "3" counts as adding, a packet without sOptType included.
    m_adding = item(packet, "sOptType") != u"3";
    edtDictionaryNo->setText(item(packet, "l_dictionary_no"));
    edtLemmaItem->setText(item(packet, "c_lemma_item"));
    edtItemName->setText(item(packet, "vc_item_name"));
    edtDictionaryNo->setReadOnly(true);
    // The key locates the row in the caller's update, so it can be typed only for a new item.
    edtLemmaItem->setReadOnly(!m_adding);
    if (!m_adding) {
        setWindowTitle(QStringLiteral("修改"));
        lblTitle->setText(QStringLiteral("修改数据字典"));
        lblHint->setText(QStringLiteral("修改数据字典的详细信息"));
    }
    // The '!' row of the category holds the key length for its items. A length of 4 limits the key
    // to 4 characters; 0 or null keeps kKeyLength.
    const int length =
        ExecuteSQL(QStringLiteral("select  nvl(l_code_length,0) l_code_length from tdictionary where C_LEMMA_ITEM = "
                                  "'!'  and l_dictionary_no=") +
                   ColumnLiteral(false, edtDictionaryNo->text()))
            .toInt();
    if (length > 0) {
        edtLemmaItem->SetMaxLength(length);
    }
}

QString TfmSysMgrEditDictionary::PacketText() const {
    TqmPackage packet;
    packet.Add(QStringLiteral("l_dictionary_no"), edtDictionaryNo->text());
    packet.Add(QStringLiteral("c_lemma_item"), edtLemmaItem->text());
    packet.Add(QStringLiteral("vc_item_name"), edtItemName->text());
    return packet.GetText();
}

void TfmSysMgrEditDictionary::btnOKClick() {
    // Checked only when adding, since a modified item would find its own row. One match is enough
    // to show the message and keep the dialog open with the input intact.
    if (m_adding && ExecuteSQL(QStringLiteral("select count(*) from tdictionary where l_dictionary_no=") +
                               ColumnLiteral(false, edtDictionaryNo->text()) + QStringLiteral(" and c_lemma_item=") +
                               QuotedStr(edtLemmaItem->text()))
                            .toInt() > 0) {
        ShowInfoBox(QStringLiteral("已存在该记录"));
        return;
    }
    accept();
}

// On cancel the packet is left untouched. On OK it is cleared first, so sOptType does not survive
// and the caller finds only the category, key and name.
int EditDictionaryEntry(TqmPackage& packet) {
    TfmSysMgrEditDictionary dialog;
    dialog.LoadPacket(packet.GetText());
    if (mavu::host::UiDriver::instance().execDialog(dialog) != QDialog::Accepted) {
        return 0;
    }
    packet.Clear();
    packet.Add(dialog.PacketText());
    return 1;
}
