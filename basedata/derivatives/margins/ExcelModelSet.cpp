/*
 * Runs the modal dialog that edits one stored column mapping and can write an empty template
 * workbook for it. LoadMapping must run before the dialog is shown, since it sets the key,
 * captions and sheet name that mode changes, saving and export read. A mapping is stored as a head
 * row with c_excel_type 0, whose i_col_order names the mode in force, and field rows kept
 * separately for modes 1 and 2. Broker mappings are saved in mode 2 only. Saving sends a single
 * block, so the old rows are not lost if storing the new ones fails.
 */
#include "basedata/derivatives/margins/ExcelModelSet.h"

#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/office/GridExport.h"

namespace {

/// The grid's rows, its title row included: at most 99 fields.
constexpr int kGridRows = 100;
// A title of exactly 50 characters is kept; a longer one is stored blank.
constexpr int kTitleLength = 50;

// The number before "|" is the mode as stored in c_excel_type. The order matters as well, because
// LoadMapping takes the entry at index 2 as the only choice for broker keys.
const QStringList kModeItems = {QStringLiteral("0|EXCEL列顺序和默认顺序一样"),
                                QStringLiteral("1|根据EXCEL列标题自动进行字段名匹配"),
                                QStringLiteral("2|人工设置EXCEL和字段名的对应关系")};

// Each statement passed in must end with its own semicolon. The handler undoes a half-done delete
// and insert, and `raise` passes the error on so that a failed save is not taken for a good one.
QString block(const QString& statements) {
    return QStringLiteral("begin ") + statements +
           QStringLiteral(" commit; exception when others then rollback; raise; end;");
}

QTableWidgetItem* textItem(const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    if (!editable) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    return item;
}

// A QTableWidget has no item for a cell that was never set, so one is created on first use; the
// grid then owns it.
QTableWidgetItem* shownCell(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = textItem(QString(), true);
        grid->setItem(row, column, item);
    }
    return item;
}

/// The template's name as written: the chosen name with the extension ".xlsx" (no .xls is written).
QString templateName(const QString& chosen) {
    const QFileInfo info(chosen);
    const QString suffix = info.suffix().toLower();
    // Only a known Excel extension is replaced: "a/b.xls" becomes "a/b.xlsx", but "a/b.v2" becomes
    // "a/b.v2.xlsx".
    const QString stem = suffix == u"xls" || suffix == u"xlsx" ? info.path() + u'/' + info.completeBaseName() : chosen;
    return stem + QStringLiteral(".xlsx");
}

} // namespace

// The widgets are children of the form, which deletes them. The mode list and the grid's texts
// come later, from LoadMapping.
TfrmExcelModelSet::TfrmExcelModelSet(QWidget* owner)
    : TQMForm(owner), hedStartRow(new TQmEdit(this)), qmedtSheetno(new TQmEdit(this)), hcmbType(new TQmComboBox(this)),
      sgdFields(new QTableWidget(kGridRows, 2, this)), btnOK(new QPushButton(QStringLiteral("确定"), this)),
      btn2(new QPushButton(QStringLiteral("取消"), this)),
      btnExport(new QPushButton(QStringLiteral("导出模板"), this)) {
    setObjectName(QStringLiteral("frmExcelModelSet"));
    buildLayout();
    connect(btnOK, &QPushButton::clicked, this, reported([this] { btnOKClick(); }));
    connect(btn2, &QPushButton::clicked, this, &TfrmExcelModelSet::btn2Click);
    connect(btnExport, &QPushButton::clicked, this, reported([this] { btnExportClick(); }));
    hcmbType->setOnChange([this] { hcmbTypeChange(); });
    hedStartRow->setOnValidate([this] { return hedStartRowValidate(); });
}

void TfrmExcelModelSet::buildLayout() {
    hedStartRow->setObjectName(QStringLiteral("hedStartRow"));
    qmedtSheetno->setObjectName(QStringLiteral("qmedtSheetno"));
    hcmbType->setObjectName(QStringLiteral("hcmbType"));
    sgdFields->setObjectName(QStringLiteral("sgdFields"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btn2->setObjectName(QStringLiteral("btn2"));
    btnExport->setObjectName(QStringLiteral("btnExport"));
    for (TQmEdit* edit : {hedStartRow, qmedtSheetno}) {
        edit->SetKind(heInteger);
        edit->SetMin(1);
        edit->SetMax(100000);
    }
    qmedtSheetno->SetAsString(QStringLiteral("1"));
    // LoadMapping enables this for broker keys; for generic keys the start row is shown but cannot
    // be edited.
    hedStartRow->setEnabled(false);
    sgdFields->horizontalHeader()->hide();
    sgdFields->verticalHeader()->hide();
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("数据起始行"), hedStartRow);
    fields->addRow(QStringLiteral("Sheet页"), qmedtSheetno);
    fields->addRow(QStringLiteral("模版类型"), hcmbType);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnExport);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(sgdFields, 1);
    layout->addLayout(buttons);
    resize(320, 460);
}

int TfrmExcelModelSet::mode() const {
    return hcmbType->GetAsString().toInt();
}

void TfrmExcelModelSet::selectMode(int mode) {
    hcmbType->setValueAsString(QString::number(mode));
    // A mode missing from the list falls back to the first entry. A new broker mapping has mode 0
    // on its head row, and this lands on the list's single entry, mode 2.
    if (hcmbType->ItemIndex() < 0) {
        hcmbType->SetItemIndex(0);
    }
}

void TfrmExcelModelSet::LoadMapping(const TExcelMappingKey& key, const QStringList& fields, const QString& sheetName) {
    sgdFields->setItem(0, 0, textItem(QStringLiteral("字段名"), false));
    sgdFields->setItem(0, 1, textItem(QStringLiteral("EXCEL列号"), false));
    sgdFields->setColumnWidth(0, 150);
    sgdFields->setColumnWidth(1, 100);
    // These are set before any database access, because rowValues below and the change handler of
    // the mode list work from m_key.
    m_key = key;
    m_fields = fields;
    m_sheetName = sheetName;
    hedStartRow->setEnabled(key.IsBroker());
    const bool clientMarginFile = key.IsBroker() && key.FieldCount() > 0;
    int stored = 0;
    try {
        if (key.IsBroker()) {
            hcmbType->SetItems({kModeItems.at(2)});
        } else {
            hcmbType->SetItems(kModeItems);
        }
        if (clientMarginFile) {
            hedStartRow->SetAsString(QStringLiteral("4"));
            // A head row and six field rows make a whole mapping; anything less starts afresh.
            if (ExecuteSQL(QStringLiteral("select count(*) from TBROKEREXCELMAPPING where") + key.Condition()).toInt() <
                7) {
                // After this the select below finds nothing, so the mapping gets a new head row
                // with start row 4 and sheet 1.
                ExecuteSQLCmd(QStringLiteral("delete from TBROKEREXCELMAPPING where") + key.Condition());
            }
        }
        const auto rows = ExecuteSQLQuery(ExcelMappingRowsSQL(key));
        if (rows->IsEmpty()) {
            // The edits must be filled before the insert, since rowValues reads the sheet and
            // start row from them.
            hedStartRow->SetAsString(clientMarginFile ? QStringLiteral("4") : QStringLiteral("2"));
            qmedtSheetno->SetAsString(QStringLiteral("1"));
            hcmbType->SetItemIndex(0);
            ExecuteSQLCmd(QStringLiteral("insert into ") + key.TableName().toUpper() + QStringLiteral(" values(") +
                          rowValues(0, 0, QString(), 0) + u')');
            showCaptions(0);
            return;
        }
        hedStartRow->SetAsString(rows->FieldByName(QStringLiteral("c_excel_row"))->AsString());
        qmedtSheetno->SetAsString(rows->FieldByName(QStringLiteral("c_excel_sheet"))->AsString());
        stored = int(rows->FieldByName(QStringLiteral("c_excel_type"))->AsInteger());
        selectMode(stored);
    } catch (const MavuError& error) {
        ShowWarningBox(QStringLiteral("取excel配置信息出错：\r\n") + error.message());
        return;
    }
    // Mode 0 has no field rows, only the head row, so just the captions are shown.
    if (stored == 0) {
        showCaptions(stored);
    } else {
        showRows(ExcelMappingRowsSQL(key), stored);
    }
}

void TfrmExcelModelSet::showCaptions(int mode) {
    // Broker cells stay editable even in mode 0, because btnOKClick saves them in mode 2.
    sgdFields->setEnabled(m_key.IsBroker() || mode != 0);
    // Grid row 0 holds the headings, so field 0 goes to row 1 and captions beyond the 99th are not
    // shown.
    for (int i = 0; i < m_fields.size() && i + 1 < kGridRows; ++i) {
        shownCell(sgdFields, i + 1, 0)->setText(m_fields.at(i));
    }
}

// A mode that was never saved yields no rows; the loop is then skipped and the captions already
// shown stay for the user to fill in.
bool TfrmExcelModelSet::showRows(const QString& sql, int mode) {
    sgdFields->setEnabled(true);
    try {
        const auto rows = ExecuteSQLQuery(sql);
        const QString column = mode == 1 ? QStringLiteral("vc_column_name") : QStringLiteral("i_column_col");
        for (int row = 1; !rows->Eof() && row < kGridRows; rows->Next(), ++row) {
            // A stored row beyond the caller's fields gets a blank caption, which is also where
            // fieldRowStatements stops.
            shownCell(sgdFields, row, 0)->setText(m_fields.value(row - 1));
            shownCell(sgdFields, row, 1)->setText(rows->FieldByName(column)->AsString());
        }
        return true;
    } catch (const MavuError& error) {
        ShowWarningBox(QStringLiteral("取excel配置信息出错：\r\n") + error.message());
        return false;
    }
}

void TfrmExcelModelSet::hcmbTypeChange() {
    // Broker keys offer a single mode, so there is nothing to switch.
    if (m_key.IsBroker()) {
        return;
    }
    const int chosen = mode();
    sgdFields->setEnabled(chosen != 0);
    if (chosen == 0) {
        // Only the second column is cleared; the captions stay for when another mode is picked.
        for (int row = 1; row < kGridRows; ++row) {
            if (QTableWidgetItem* item = sgdFields->item(row, 1)) {
                item->setText(QString());
            }
        }
        return;
    }
    // ExcelMappingRowsSQL would follow the mode saved on the head row, whereas this needs the rows
    // of the mode just picked, in force or not.
    showRows(QStringLiteral("select * from ") + m_key.TableName() + QStringLiteral(" where") + m_key.Condition() +
                 QStringLiteral(" and c_excel_type = ") + QString::number(chosen) +
                 QStringLiteral(" order by i_col_order"),
             chosen);
}

// The inserts name no columns, so the order here must match the table's. For generic keys '1' and
// '2', sheet 1, start row 2, mode 2, grid row 3, caption X and column 5, the values are
// '1','2',1,2,2,'X','',5,3. Row 0 stands for the head row and has no caption; for other rows the
// caption cell must exist.
QString TfrmExcelModelSet::rowValues(int mode, int row, const QString& title, int number) const {
    const QString caption = row > 0 ? sgdFields->item(row, 0)->text().trimmed() : QString();
    QStringList values = m_key.IsBroker() ? QStringList{QuotedStr(m_key.BrokerInterfaceType), QuotedStr(m_key.KeyA),
                                                        QuotedStr(m_key.KeyB)}
                                          : QStringList{QuotedStr(m_key.KeyA), QuotedStr(m_key.KeyB)};
    const QString sheet = QString::number(qmedtSheetno->GetAsInteger());
    const QString first = QString::number(hedStartRow->GetAsInteger());
    values << sheet << first << QString::number(mode) << QuotedStr(caption) << QuotedStr(title)
           << QString::number(number) << QString::number(row);
    return values.join(u',');
}

QString TfrmExcelModelSet::fieldRowStatements(int mode) const {
    QString statements;
    const QString insert = QStringLiteral("insert into ") + m_key.TableName().toUpper() + QStringLiteral(" values(");
    for (int row = 1; row < kGridRows; ++row) {
        // The first blank caption ends the list, and rows after it are not stored. The test also
        // guards rowValues, which reads this cell without checking it.
        if (!sgdFields->item(row, 0) || sgdFields->item(row, 0)->text().trimmed().isEmpty()) {
            break;
        }
        const QString cell = sgdFields->item(row, 1) ? sgdFields->item(row, 1)->text() : QString();
        QString title;
        int number = 0;
        if (mode == 1) {
            title = cell;
            // An overlong title does not stop the save: the user is told and the row is stored
            // with a blank title, which ReadExcelByMapping treats as not found.
            if (title.size() > kTitleLength) {
                ShowInfoBox(QStringLiteral("第") + QString::number(row) +
                            QStringLiteral("行内容中字符串长度超过50，已保存为空"));
                title.clear();
            }
        } else {
            bool integer = false;
            number = cell.trimmed().toInt(&integer);
            // " 7 " is stored as 7, "abc" and "2.5" as 0 with a message, and a blank cell as 0
            // without one.
            if (!integer && !cell.trimmed().isEmpty()) {
                ShowInfoBox(QStringLiteral("第") + QString::number(row) +
                            QStringLiteral("行内容中包含非数字字符，已保存为0"));
            }
            if (!integer) {
                number = 0;
            }
        }
        statements += insert + rowValues(mode, row, title, number) + QStringLiteral("); ");
    }
    return statements;
}

void TfrmExcelModelSet::btnOKClick() {
    const int chosen = m_key.IsBroker() ? 2 : mode();
    const QString table = m_key.TableName().toUpper();
    try {
        QString statements;
        if (chosen == 0) {
            // Only the head row is replaced, now with i_col_order 0. Field rows of modes 1 and 2
            // remain and show up again when their mode is picked.
            statements = QStringLiteral("delete from ") + table + QStringLiteral(" where") + m_key.Condition() +
                         QStringLiteral(" and c_excel_type = 0; insert into ") + table + QStringLiteral(" values(") +
                         rowValues(0, 0, QString(), 0) + QStringLiteral("); ");
        } else {
            // Only the chosen mode's rows are replaced, then the head row is pointed at them:
            // saving mode 2 sets its i_col_order to 2, which ExcelMappingRowsSQL looks up. The
            // update needs an existing head row, which LoadMapping has inserted if there was none.
            // The head row keeps its old sheet and start row; the field rows carry the new ones.
            statements = QStringLiteral("delete from ") + table + QStringLiteral(" where") + m_key.Condition() +
                         QStringLiteral(" and c_excel_type = ") + QString::number(chosen) + QStringLiteral("; ") +
                         fieldRowStatements(chosen) + QStringLiteral("update ") + table +
                         QStringLiteral(" set i_col_order = ") + QString::number(chosen) + QStringLiteral(" where") +
                         m_key.Condition() + QStringLiteral(" and c_excel_type = 0 ; ");
        }
        ExecuteSQLCmd(block(statements));
    } catch (const MavuError&) {
        // The dialog stays open with the user's entries, so saving can be tried again.
        ShowInfoBox(QStringLiteral("配置保存失败"));
        return;
    }
    ShowInfoBox(QStringLiteral("配置保存成功"));
    accept();
}

void TfrmExcelModelSet::btn2Click() {
    reject();
}

void TfrmExcelModelSet::btnExportClick() {
    const QString chosen = mavu::host::UiDriver::instance().saveFileName(
        this, QString(), m_sheetName, QStringLiteral("Excel files (*.xls);;Excel Files 2007(*.xlsx)"));
    if (chosen.isEmpty()) {
        return;
    }
    // The final name is worked out before the existence check, because choosing "a.xls" writes
    // "a.xlsx", a file the save dialog was not asked about.
    const QString name = templateName(chosen);
    if (QFileInfo::exists(name)) {
        if (!AskYesNo(2, QStringLiteral("文件") + name + QStringLiteral("已存在。") + QStringLiteral("\n\r") +
                             QStringLiteral("要替换它吗？"))) {
            return;
        }
        // Windows does not delete a read-only file, so write permission is added first.
        QFile::setPermissions(name, QFile::permissions(name) | QFile::WriteOwner | QFile::WriteUser);
        QFile::remove(name);
    }
    const int first = int(hedStartRow->GetAsInteger());
    // The captions go in the row above the data, where mode 1 looks for titles: start row 4 puts
    // them in row 3, and start row 1 passes 0.
    mavu::office::WriteCaptionWorkbook(name, m_sheetName, first > 1 ? first - 1 : 0, m_fields);
}

// This only informs; the value is accepted either way.
bool TfrmExcelModelSet::hedStartRowValidate() {
    if (hedStartRow->GetAsInteger() <= 1) {
        ShowInfoBox(QStringLiteral("若起始行小于2，导出模板中将不显示列名。"));
    }
    return true;
}

void ShowExcelModelSet(const QString& keyA, const QString& keyB, const QString& title,
                       const QString& brokerInterfaceType, const QStringList& fields, const QString& sheetName) {
    TfrmExcelModelSet form;
    form.setWindowTitle(title + QStringLiteral("EXCEL信息设置"));
    form.LoadMapping({keyA, keyB, brokerInterfaceType}, fields, sheetName);
    form.ShowModal();
}
