/*
 * Builds the settings dialog of the batch imports and keeps the operator's choice of market-code
 * type between sessions. The constructor adds the market combo to the base dialog, preselects the
 * stored type and puts its own OK handler in place of the connected one. That handler lets the
 * base dialog decide first and, once the dialog is accepted, writes the type back into the shared
 * configuration text. SavedBatchMarketType reads the same entry. InvestTypeList produces the
 * investment-type text that AddMemoLines can place in the format notes.
 */
#include "holdings/common/BatchOpImportConfig.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/z9/Z9Public.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"

namespace {

// Reading and saving both use these names. A changed name would leave the choices already stored
// unread, and operators would fall back to type "1".
const QString kSection = QStringLiteral("StcokMg");
const QString kModule = QStringLiteral("mavuSysMgr.dll");
const QString kItem = QStringLiteral("MarketType");

} // namespace

QString SavedBatchMarketType() {
    QString type;
    if (!TqmPackage(OpConfigure().GetOpConfigure(kSection, kModule)).GetItem(kItem, type) || type.isEmpty()) {
        return QStringLiteral("1");
    }
    return type;
}

QString InvestTypeList(const QStringList& items) {
    QStringList list;
    for (const RDictionary& row : Dictionary().GetList()) {
        // An empty `items` means no restriction. The order is that of the dictionary list, not
        // that of `items`.
        if (row.l_dictionary_no == 40351 && row.c_lemma_item != u"!" &&
            (items.isEmpty() || items.contains(row.c_lemma_item))) {
            list.append(row.c_lemma_item + u':' + row.vc_item_name);
        }
    }
    return list.join(u',');
}

TBatchOpImportConfigform::TBatchOpImportConfigform(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                                                   const QString& caption, const QString& title)
    : TQmImportDataConfigform(owner, mode, interfaceSubType, QStringLiteral("9")) {
    setWindowTitle(caption);
    // The title label belongs to the base dialog and is found by its object name; without one the
    // title is skipped.
    if (auto* label = findChild<QLabel*>(QStringLiteral("lblTitle"))) {
        label->setText(title);
    }
    SetFileFilter(1);
    cbbMarket = new QComboBox(this);
    cbbMarket->setObjectName(QStringLiteral("cbbMarket"));
    cbbMarket->addItem(QStringLiteral("1|市场简称"));
    // A parameter value other than "0", "1" or "2" adds no second item, which leaves the short
    // names as the one choice.
    const QString codeType = GetSysParameter(60520, QStringLiteral("0"));
    if (codeType == u"0") {
        cbbMarket->addItem(QStringLiteral("2|市场内部编号"));
    } else if (codeType == u"1") {
        cbbMarket->addItem(QStringLiteral("2|市场代码"));
    } else if (codeType == u"2") {
        cbbMarket->addItem(QStringLiteral("2|市场ISO代码"));
    }
    // A saved type without its item (60520 changed since) selects the short names.
    const int saved = cbbMarket->findText(SavedBatchMarketType() + u'|', Qt::MatchStartsWith);
    cbbMarket->setCurrentIndex(saved < 0 ? 0 : saved);
    auto* row = new QHBoxLayout();
    row->addWidget(new QLabel(QStringLiteral("市场类型:"), this));
    row->addWidget(cbbMarket, 1);
    // Relies on the base dialog having a vertical box layout. The new row goes in just before its
    // last item.
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->insertLayout(box->count() - 1, row);
    // Drops the connections made to the button before, so that one click runs one handler.
    // btnOKClick calls the base handler itself.
    disconnect(btnOK, &QPushButton::clicked, nullptr, nullptr);
    connect(btnOK, &QPushButton::clicked, this, &TBatchOpImportConfigform::btnOKClick);
}

QString TBatchOpImportConfigform::MarketType() const {
    // The part before "|" is the stored value; the text after it is for display and may differ
    // with parameter 60520.
    return cbbMarket->currentText().section(u'|', 0, 0);
}

void TBatchOpImportConfigform::AddMemoLines(const char* const* lines, int count, const QString& investTypes,
                                            const QString& fileWord) {
    for (int i = 0; i < count; ++i) {
        // A plain text replacement, not printf formatting: a "%s" is replaced wherever it stands,
        // and other percent signs stay as they are.
        mmMain->appendPlainText(QString::fromUtf8(lines[i]).replace(QStringLiteral("%s"), investTypes));
    }
    for (const char* note :
         {"注意:", "1.字段按顺序匹配,不按字段名称匹配;", "2.第一行为字段名称,数据从第二行开始;",
          "3.数据行之间不能有空行;", "4.需安装Microsoft Excel;", "5.必填字段必须填写,选填字段可以不填;"}) {
        mmMain->appendPlainText(QString::fromUtf8(note));
    }
    mmMain->appendPlainText(QStringLiteral("6.文件名以") + fileWord +
                            QStringLiteral("_开头,接着为当天日期,再接任意序号,同一文件名只能导入一次;"));
}

void TBatchOpImportConfigform::btnOKClick() {
    // The base handler runs first because it may leave the dialog open. Nothing is saved unless it
    // has set the Accepted result.
    TQmImportDataConfigform::btnOKClick();
    if (result() != QDialog::Accepted) {
        return;
    }
    // The configuration text may hold other settings, so it is copied item by item and stored
    // whole. Old MarketType entries are dropped whatever their case, which prevents duplicates: A,
    // markettype, B becomes A, B, MarketType.
    TqmPackage config(OpConfigure().GetOpConfigure(kSection, kModule));
    TqmPackage saved;
    for (int i = 0; i < config.Count(); ++i) {
        if (config.Name(i).compare(kItem, Qt::CaseInsensitive) != 0) {
            saved.Add(config.Name(i), config.Value(i));
        }
    }
    saved.Add(kItem, MarketType());
    OpConfigure().SetOpConfigure(kSection, kModule, saved.GetText(), 1);
}
