// The file dialog of the imports outside the parser framework.
#include "import/Import.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "import/FileFilter.h"
#include "platform/base/Settings.h"
#include "platform/host/UiDriver.h"

namespace {

// Hands back the widget it was given, so creation and naming fit in one expression and the
// concrete widget type is kept.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TImportForm::TImportForm(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("ImportForm"));
    setWindowTitle(QStringLiteral("导入文件路径设置"));
    auto* layout = new QVBoxLayout(this);
    auto* pathRow = new QHBoxLayout();
    edtFilePath = named(new QLineEdit(this), "edtFilePath");
    edtFilePath->setMaxLength(300);
    btnBrowse = named(new QPushButton(QStringLiteral("..."), this), "btnBrowse");
    pathRow->addWidget(new QLabel(QStringLiteral("导入文件:"), this));
    pathRow->addWidget(edtFilePath, 1);
    pathRow->addWidget(btnBrowse);
    layout->addLayout(pathRow);

    pnlImportType = named(new QWidget(this), "pnlImportType");
    auto* typeRow = new QHBoxLayout(pnlImportType);
    cbImportType = named(new QComboBox(pnlImportType), "cbImportType");
    // Each entry is cut at the bar: "1|追加模式" shows 追加模式 and carries "1" as its data, which is what
    // GetImportType returns.
    for (const QString& item : {QStringLiteral("1|追加模式"), QStringLiteral("2|覆盖模式")}) {
        cbImportType->addItem(item.section(u'|', 1), item.section(u'|', 0, 0));
    }
    typeRow->addWidget(new QLabel(QStringLiteral("导入模式:"), pnlImportType));
    typeRow->addWidget(cbImportType, 1);
    // The combo already stands on its first entry, so while this row stays hidden GetImportType
    // gives "1", append.
    pnlImportType->setVisible(false);
    layout->addWidget(pnlImportType);

    memDescription = named(new QPlainTextEdit(this), "memDescription");
    memDescription->setReadOnly(true);
    layout->addWidget(memDescription, 1);

    auto* buttons = new QHBoxLayout();
    btnDefaultHelp = named(new QPushButton(QStringLiteral("缺省说明"), this), "btnDefaultHelp");
    btnDefaultHelp->setVisible(false);
    btnImport = named(new QPushButton(QStringLiteral("导入"), this), "btnImport");
    btnImport->setDefault(true);
    btnCancel = named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");
    buttons->addWidget(btnDefaultHelp);
    buttons->addStretch();
    buttons->addWidget(btnImport);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnBrowse, &QPushButton::clicked, this, &TImportForm::btnBrowseClick);
    connect(btnImport, &QPushButton::clicked, this, &TImportForm::btnImportClick);
    connect(btnDefaultHelp, &QPushButton::clicked, this, &TImportForm::btnDefaultHelpClick);
    // Cancel closes the dialog directly, while the import button goes through the checks of
    // btnImportClick before it may accept.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TImportForm::SetDescription(const QStringList& lines) {
    memDescription->setPlainText(lines.join(u'\n'));
}

// Needed before the dialog can accept a file: with an empty filter btnImportClick finds no suffix
// in it and refuses every path. The text is kept as given, because that check searches it directly
// and only the file chooser gets the Qt form.
void TImportForm::SetFilter(const QString& filter) {
    m_filter = filter;
}

void TImportForm::SetFileName(const QString& name) {
    m_fileName = name;
    edtFilePath->setText(name);
}

QString TImportForm::GetFileName() const {
    return m_fileName.isEmpty() ? edtFilePath->text() : m_fileName;
}

void TImportForm::ShowImportType(bool show) {
    pnlImportType->setVisible(show);
}

QString TImportForm::GetImportType() const {
    return cbImportType->currentData().toString();
}

void TImportForm::FormShow() {
    TQMForm::FormShow();
    // -1 means that no width was preset and leaves the size alone; otherwise only the width
    // changes. It comes after the base form's show, so a size set there does not override it.
    if (PresetWidth != -1) {
        resize(PresetWidth, height());
    }
}

void TImportForm::btnBrowseClick() {
    const QString file =
        mavu::host::UiDriver::instance().openFileName(this, windowTitle(), QString(), QtFileFilter(m_filter));
    // An empty name means that nothing was chosen; the earlier path then stays as it was.
    if (!file.isEmpty()) {
        SetFileName(file);
    }
}

void TImportForm::btnImportClick() {
    const QString path = edtFilePath->text();
    const QString suffix = QFileInfo(path).suffix();
    // A filter holding ".*", such as "*.*", lets every name through, even one without a suffix.
    const bool anyType = m_filter.contains(QStringLiteral(".*"));
    // Both sides are put in upper case, so "a.XLS" passes a filter of "*.xls". A name without a
    // suffix is refused here, before the disk is looked at.
    if (!anyType && (suffix.isEmpty() || !m_filter.toUpper().contains(u'.' + suffix.toUpper()))) {
        ShowInfoBox(QStringLiteral("选定的文件不符合导入要求的文件类型！"));
        return;
    }
    // A folder fails this test as well as a missing file. Either refusal returns without closing
    // the dialog, so the operator can correct the path.
    if (!QFileInfo(path).isFile()) {
        ShowInfoBox(QStringLiteral("选定的文件不存在，无法进行导入!"));
        return;
    }
    accept();
}

void TImportForm::btnDefaultHelpClick() {
    QDesktopServices::openUrl(QUrl::fromLocalFile(mavu::Settings::besideHost(QStringLiteral("导入说明.txt"))));
}
