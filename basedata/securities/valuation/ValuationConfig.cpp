/*
 * Lets the user choose markets and reading mode and edit which column or field name feeds each
 * valuation field. The grid is a view of the selected entries of Fields, which is a reference to
 * the import's own table, so an edit takes effect there at once and not on OK. Selecting a grid
 * row loads its value into the edit below, and leaving the edit checks the value and writes it
 * back. The radio buttons and the path's file type set the mode, which m_byName mirrors, and a
 * change of mode refills the grid.
 */
#include "basedata/securities/valuation/ValuationConfig.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "basedata/securities/SecurityPickers.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiDriver.h"

namespace {

// Returns the widget it names, so that creating, naming and assigning fit in one expression.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TValuationConfigForm::TValuationConfigForm(QWidget* owner, std::uint8_t mode, const QString& subtype,
                                           TValuationFields& fields, const QString& caption, const QString& title)
    : TQmImportDataConfigform(owner, mode, subtype, QStringLiteral("9")), Fields(fields) {
    setWindowTitle(caption);
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(title);
    buildControls();
    SetFileFilter(5);
    // The framework's memo stays in the layout but takes almost no room, since this dialog shows
    // its remarks in mmoReMarks.
    mmMain->setVisible(false);
    mmMain->setFixedHeight(1);
}

void TValuationConfigForm::buildControls() {
    // Requires the framework's dialog to have a QVBoxLayout at the top; the cast does not check
    // it.
    auto* form = static_cast<QVBoxLayout*>(layout());
    m_options = new QWidget(this);
    auto* options = new QVBoxLayout(m_options);
    options->setContentsMargins(0, 0, 0, 0);
    fmMarket = named(new TfmListFrame(m_options), "fmMarket");
    fmMarket->SetCaption(QStringLiteral("交易市场: "));
    fmMarket->SetMultiSelect(true);
    fmMarket->SetDataSource(
        MarketSource([](const QString& market) { return market == u"1" || market == u"2" || market == u"5"; }));
    fmMarket->Refresh();
    options->addWidget(fmMarket);
    ckUpdate = named(new QCheckBox(m_options), "ckUpdate");
    options->addWidget(ckUpdate);
    auto* modes = new QHBoxLayout();
    rbColIndex = named(new QRadioButton(QStringLiteral("按字段列号导入"), m_options), "rbColIndex");
    rbColName = named(new QRadioButton(QStringLiteral("按字段名称导入"), m_options), "rbColName");
    rbColIndex->setChecked(true);
    chkOnlyYesPrice = named(new QCheckBox(m_options), "chkOnlyYesPrice");
    modes->addWidget(rbColIndex);
    modes->addWidget(rbColName);
    modes->addWidget(chkOnlyYesPrice);
    modes->addStretch();
    options->addLayout(modes);

    pgcConfig = named(new QTabWidget(m_options), "pgcConfig");
    mmoReMarks = named(new QPlainTextEdit(pgcConfig), "mmoReMarks");
    mmoReMarks->setReadOnly(true);
    pgcConfig->addTab(mmoReMarks, QStringLiteral("配置说明"));
    auto* fieldPage = new QWidget(pgcConfig);
    auto* fieldLayout = new QVBoxLayout(fieldPage);
    // Row 0 stands in for the hidden header and column 0 is a narrow margin, so fields start at
    // row 1 with the caption in column 1 and the value in column 2. FillFieldGrid later fits the
    // number of rows.
    StrGridConfig = named(new QTableWidget(5, 3, fieldPage), "StrGridConfig");
    StrGridConfig->horizontalHeader()->setVisible(false);
    StrGridConfig->verticalHeader()->setVisible(false);
    StrGridConfig->setSelectionBehavior(QAbstractItemView::SelectRows);
    StrGridConfig->setSelectionMode(QAbstractItemView::SingleSelection);
    StrGridConfig->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StrGridConfig->setColumnWidth(0, 14);
    StrGridConfig->setRowHeight(0, 18);
    fieldLayout->addWidget(StrGridConfig, 1);
    auto* editRow = new QHBoxLayout();
    lblField = named(new QLabel(QStringLiteral("列号"), fieldPage), "lblField");
    qmedtColIndex = named(new TQmEdit(fieldPage), "qmedtColIndex");
    qmedtColIndex->installEventFilter(this);
    editRow->addWidget(lblField);
    editRow->addWidget(qmedtColIndex);
    editRow->addStretch();
    fieldLayout->addLayout(editRow);
    pgcConfig->addTab(fieldPage, QStringLiteral("字段配置"));
    options->addWidget(pgcConfig, 1);
    // Goes in before the last item of the framework's layout, which therefore stays at the bottom,
    // and takes the spare height.
    form->insertWidget(form->count() - 1, m_options, 1);

    connect(StrGridConfig, &QTableWidget::itemSelectionChanged, this, &TValuationConfigForm::StrGridConfigClick);
    // The clicked signal comes from the user alone; setChecked does not send it, so code that
    // switches a button must update the mode itself.
    connect(rbColIndex, &QRadioButton::clicked, this, &TValuationConfigForm::rgNameORColClick);
    connect(rbColName, &QRadioButton::clicked, this, &TValuationConfigForm::rgNameORColClick);
    connect(edtFilePath, &QLineEdit::textChanged, this, &TValuationConfigForm::UpdateModeByFileType);
    connect(edtSelfSetPath, &QLineEdit::textChanged, this, &TValuationConfigForm::UpdateModeByFileType);
}

void TValuationConfigForm::AddOptionRow(QWidget* label, QWidget* control) {
    auto* row = new QHBoxLayout();
    row->addWidget(label);
    row->addWidget(control, 1);
    // Index 1 is the place right below the market list, so a row added later appears above those
    // added earlier.
    static_cast<QVBoxLayout*>(m_options->layout())->insertLayout(1, row);
}

void TValuationConfigForm::SetRemarks(const char* const* lines, int count) {
    for (int i = 0; i < count; ++i) {
        mmoReMarks->appendPlainText(QString::fromUtf8(lines[i]));
    }
}

// The pointers lead into Fields itself and hold only as long as that list is neither resized nor
// replaced.
QList<TValuationFieldRec*> TValuationConfigForm::shownFields() {
    QList<TValuationFieldRec*> shown;
    for (TValuationFieldRec& field : Fields) {
        if (field.Selected) {
            shown.append(&field);
        }
    }
    return shown;
}

QString TValuationConfigForm::cellText(const TValuationFieldRec& field) const {
    // Column indexes count from 0 but are shown from 1: index 2 appears as "第3列".
    return m_byName ? field.FieldName : QStringLiteral("第%1列").arg(field.ColumnIndex + 1);
}

void TValuationConfigForm::SetGridHeader() {
    StrGridConfig->setItem(0, 1, new QTableWidgetItem(QStringLiteral("字段名称")));
    StrGridConfig->setItem(0, 2, new QTableWidgetItem(m_byName ? QStringLiteral("列名") : QStringLiteral("列号")));
}

void TValuationConfigForm::FillFieldGrid() {
    const QList<TValuationFieldRec*> shown = shownFields();
    // Holds back the selection signal while cells are replaced; the edit is brought up to date by
    // the explicit call at the end.
    const QSignalBlocker blocker(StrGridConfig);
    StrGridConfig->setRowCount(int(shown.size()) + 1);
    for (int row = 0; row < shown.size(); ++row) {
        StrGridConfig->setItem(row + 1, 1, new QTableWidgetItem(shown[row]->Caption));
        StrGridConfig->setItem(row + 1, 2, new QTableWidgetItem(cellText(*shown[row])));
    }
    SetGridHeader();
    // With no current row, or the header row, the first field becomes current so that the edit has
    // an entry to work on.
    if (StrGridConfig->currentRow() < 1 && !shown.isEmpty()) {
        StrGridConfig->setCurrentCell(1, 1);
    }
    StrGridConfigClick();
}

// Copies the current row's value into the edit. The header row, or no row at all, leaves the edit
// as it is.
void TValuationConfigForm::StrGridConfigClick() {
    const int row = StrGridConfig->currentRow();
    const QTableWidgetItem* cell = row < 1 ? nullptr : StrGridConfig->item(row, 2);
    if (!cell) {
        return;
    }
    QString text = cell->text();
    if (!m_byName) {
        // Cuts the first and last character off the shown column: "第12列" becomes "12".
        text = text.mid(1, text.size() - 2);
    }
    qmedtColIndex->setText(text);
}

// For setting the mode from code. setChecked sends no clicked signal, so the mode, the edit and
// the grid are updated here, and the grid is refilled even when the mode stays the same.
void TValuationConfigForm::SetByName(bool byName) {
    (byName ? rbColName : rbColIndex)->setChecked(true);
    m_byName = byName;
    PrepareColumnEdit();
    FillFieldGrid();
}

void TValuationConfigForm::rgNameORColClick() {
    const bool byName = !rbColIndex->isChecked();
    // UpdateModeByFileType calls this on each change of the path text, so an unchanged mode must
    // not refill the grid.
    if (byName == m_byName) {
        return;
    }
    m_byName = byName;
    SetGridHeader();
    FillFieldGrid();
    PrepareColumnEdit();
}

void TValuationConfigForm::PrepareColumnEdit() {
    const bool byName = !rbColIndex->isChecked();
    lblField->setText(byName ? QStringLiteral("列名:") : QStringLiteral("列号:"));
    qmedtColIndex->SetKind(byName ? heString : heInteger);
    qmedtColIndex->SetMin(1);
    qmedtColIndex->setToolTip(byName ? QStringLiteral("注意:列名中的英文字母不区分大小写")
                                     : QStringLiteral("注意:列号的起始下标从1开始"));
}

// A DBF path forces reading by name and locks both buttons; an Excel path unlocks them but keeps
// the mode, so going from DBF to Excel stays by name until the user switches. Other extensions,
// such as those of a half-typed path, leave the buttons untouched.
void TValuationConfigForm::UpdateModeByFileType() {
    const QString path = UseSelfPath() ? edtSelfSetPath->text() : edtFilePath->text();
    const QString extension = QFileInfo(path).suffix().toUpper();
    if (extension == u"XLS" || extension == u"XLSX") {
        rbColIndex->setEnabled(true);
        rbColName->setEnabled(true);
    } else if (extension == u"DBF") {
        rbColName->setChecked(true);
        rbColIndex->setEnabled(false);
        rbColName->setEnabled(false);
    }
    // setChecked sent no clicked signal, so the switch is carried out here.
    rgNameORColClick();
}

// Entering the edit prepares it for the current mode and leaving it commits the value. The event
// is still passed on, so the edit's own focus handling keeps working.
bool TValuationConfigForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qmedtColIndex) {
        if (event->type() == QEvent::FocusIn) {
            PrepareColumnEdit();
        } else if (event->type() == QEvent::FocusOut) {
            qmedtColIndexExit();
        }
    }
    return TQmImportDataConfigform::eventFilter(watched, event);
}

// Compares texts as the grid shows them, so the argument must already be in that form, such as
// "第3列" or an upper-case name. The current row is skipped, as a value may equal itself. On a clash
// the focus returns to the edit with its text selected.
bool TValuationConfigForm::ValidateColumnEdit(const QString& shown) {
    const int current = StrGridConfig->currentRow();
    for (int row = 1; row < StrGridConfig->rowCount(); ++row) {
        const QTableWidgetItem* cell = StrGridConfig->item(row, 2);
        if (row == current || !cell || cell->text() != shown) {
            continue;
        }
        // The edit's caption stays "列号" in both modes.
        const QString caption = QStringLiteral("列号");
        mavu::host::UiDriver::instance().messageBox(caption + QStringLiteral("的取值不能与[") +
                                                        StrGridConfig->item(row, 1)->text() +
                                                        QStringLiteral("]字段的") + caption + QStringLiteral("相同！"),
                                                    QStringLiteral("提示信息"), mavu::host::MbFlag::IconInformation);
        qmedtColIndex->setFocus();
        qmedtColIndex->selectAll();
        return false;
    }
    return true;
}

// Commits the edit to the current row's field. Blank input, or a column number below 1 (text that
// is no number reads as 0), is ignored and the entry keeps its value.
void TValuationConfigForm::qmedtColIndexExit() {
    const QString entered = qmedtColIndex->text().trimmed();
    const int row = StrGridConfig->currentRow();
    if (entered.isEmpty() || (!m_byName && entered.toInt() < 1)) {
        return;
    }
    const QString shown = m_byName ? entered.toUpper() : QStringLiteral("第%1列").arg(entered);
    if (!ValidateColumnEdit(shown) || row < 1) {
        return;
    }
    // The entry is found by the caption in the grid, so captions must be unique within the field
    // table.
    TValuationFieldRec* field = FindFieldRec(Fields, StrGridConfig->item(row, 1)->text());
    if (!field) {
        mavu::host::UiDriver::instance().messageBox(QStringLiteral("Can not find Index.. currentRow:") +
                                                        QString::number(row),
                                                    QStringLiteral("提示"), mavu::host::MbFlag::Ok);
        return;
    }
    QTableWidgetItem* cell = StrGridConfig->item(row, 2);
    if (cell->text() == shown) {
        return;
    }
    if (m_byName) {
        field->FieldName = shown;
    } else {
        // Back from the shown count to the stored one: an entered 3 is kept as index 2.
        field->ColumnIndex = entered.toInt() - 1;
    }
    cell->setText(shown);
}
