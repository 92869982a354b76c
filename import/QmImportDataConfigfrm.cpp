// The import configuration dialog: its layout and its events.
#include "import/QmImportDataConfigfrm.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/syspublic/QMADOQuery.h"
#include "import/FileFilter.h"
#include "import/QmImportPublic.h"
#include "platform/host/UiDriver.h"
#include "platform/middleware/ClsBase.h"

namespace {

const QString kPathHint = QStringLiteral(
    "提示:1、文件路径配置中若有宏（例如日期宏：YYYYMMDD），\r\n则需要自行在配置界面上设定文档的，文档名称请不要出现宏，"
    "\r\n转换机有隔天运行，最好能每天重启一次，\r\n前台接口路径中修改转换机任务的配置路径修改了也请重启转换机。\r\n2、"
    "前台导入时，路径变更为文件路径后，则只能导入文件！\r\n需要恢复原设置的，请重新导入！\r\n");
const QString kMenuSelectHint =
    QStringLiteral("路径变更为文件路径后，则只能导入文件！\r\n需要恢复原设置的，请重新打开导入配置界面！");

// Gives the widget back with its own type, so that it can be created, named and stored in one
// expression.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TQmImportDataConfigform::TQmImportDataConfigform(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                                                 const QString& interfaceType)
    : TCustomImportDataConfigfrm(owner), TImportSource(interfaceSubType, interfaceType), Mode(mode) {
    // The widgets must exist before LoadPath, since the source reaches them through overrides such
    // as SetPathText. During this constructor, overrides of a further derived dialog are not
    // called yet.
    buildLayout();
    LoadPath();
}

TQmImportDataConfigform::~TQmImportDataConfigform() = default;

void TQmImportDataConfigform::buildLayout() {
    setObjectName(QStringLiteral("QmImportDataConfigform"));
    setWindowTitle(QStringLiteral("导入配置"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(named(new QLabel(this), "lblTitle"));

    auto* pathRow = new QHBoxLayout();
    Label1 = named(new QLabel(QStringLiteral("导入文件路径:"), this), "Label1");
    edtFilePath = named(new QLineEdit(this), "edtFilePath");
    edtFilePath->setToolTip(kPathHint);
    btnView = named(new QPushButton(QStringLiteral("..."), this), "btnView");
    pathRow->addWidget(Label1);
    pathRow->addWidget(edtFilePath, 1);
    pathRow->addWidget(btnView);
    layout->addLayout(pathRow);

    auto* checks = new QHBoxLayout();
    chkMenuSelectFile = named(new QCheckBox(QStringLiteral("使用文件导入"), this), "chkMenuSelectFile");
    chkMenuSelectFile->setToolTip(kMenuSelectHint);
    chkBackUp = named(new QCheckBox(QStringLiteral("备份导入文件"), this), "chkBackUp");
    cbSelfSets = named(new QCheckBox(QStringLiteral("启用独立接口路径配置"), this), "cbSelfSets");
    // All three boxes start hidden. Visibility matters beyond the looks: btnOKClick stores the
    // self path settings only when `cbSelfSets` is visible.
    for (QCheckBox* box : {chkMenuSelectFile, chkBackUp, cbSelfSets}) {
        box->setVisible(false);
        checks->addWidget(box);
    }
    layout->addLayout(checks);

    pnlSelfSet = named(new QWidget(this), "pnlSelfSet");
    auto* selfRow = new QHBoxLayout(pnlSelfSet);
    edtSelfSetPath = named(new QLineEdit(pnlSelfSet), "edtSelfSetPath");
    btnSelfSetView = named(new QPushButton(QStringLiteral("..."), pnlSelfSet), "btnSelfSetView");
    selfRow->addWidget(new QLabel(QStringLiteral("独立接口路径:"), pnlSelfSet));
    selfRow->addWidget(edtSelfSetPath, 1);
    selfRow->addWidget(btnSelfSetView);
    pnlSelfSet->setVisible(false);
    layout->addWidget(pnlSelfSet);

    mmMain = named(new QPlainTextEdit(this), "mmMain");
    mmMain->setReadOnly(true);
    mmMain->setPlainText(QStringLiteral("\n  当前设置的导入模式："));
    layout->addWidget(mmMain, 1);

    auto* buttons = new QHBoxLayout();
    btnOK = named(new QPushButton(QStringLiteral("确定(&O)"), this), "btnOK");
    btnCancel = named(new QPushButton(QStringLiteral("取消(&C)"), this), "btnCancel");
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnView, &QPushButton::clicked, this, &TQmImportDataConfigform::btnViewClick);
    connect(chkMenuSelectFile, &QCheckBox::clicked, this, &TQmImportDataConfigform::chkMenuSelectFileClick);
    // The signal is `clicked`, which setChecked does not emit, so ticking the box from code, as
    // showEvent does, does not run cbSelfSetsClick.
    connect(cbSelfSets, &QCheckBox::clicked, this, &TQmImportDataConfigform::cbSelfSetsClick);
    connect(btnSelfSetView, &QPushButton::clicked, this, &TQmImportDataConfigform::btnSelfSetViewClick);
    // Unlike `clicked`, `textChanged` is also emitted when code sets a different text; showEvent
    // and btnSelfSetViewClick rely on this to pass the path on.
    connect(edtSelfSetPath, &QLineEdit::textChanged, this, &TQmImportDataConfigform::edtSelfSetPathChange);
    connect(btnOK, &QPushButton::clicked, this, &TQmImportDataConfigform::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TQmImportDataConfigform::btnCancelClick);
}

// Runs at each show, not just the first, so the path is resolved again for the current business
// date. The resolved path returned in `path` is not needed here.
void TQmImportDataConfigform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QString path;
    RefreshFilePath(QString(), QmImportPublic::GetInitDateStr(), path);
    GetSheetName(SheetName);
    // Done at show time so that text put into the memo after construction is covered as well. Once
    // replaced, the placeholder is gone and a later show changes nothing.
    mmMain->setPlainText(ReplaceFundWord(mmMain->toPlainText()));
    if (ReadOneTimeSelfFlag()) {
        // The box is ticked before the text is set, because edtSelfSetPathChange returns early
        // while it is unticked and the stored path would not reach `edtFilePath`.
        cbSelfSets->setChecked(true);
        edtSelfSetPath->setText(ReadOneTimePath());
    }
}

void TQmImportDataConfigform::RefreshFilePath(const QString& lastInitDate, const QString& businessDate, QString& path) {
    ResolvePath(lastInitDate, businessDate, path);
}

QString TQmImportDataConfigform::PathText() const {
    return edtFilePath->text();
}

void TQmImportDataConfigform::SetPathText(const QString& text) {
    edtFilePath->setText(text);
}

QString TQmImportDataConfigform::SelfPathText() const {
    return edtSelfSetPath->text();
}

bool TQmImportDataConfigform::SelfPathChecked() const {
    return cbSelfSets->isChecked();
}

void TQmImportDataConfigform::ShowSourceKind(bool table) {
    Label1->setText(table ? QStringLiteral("导入数据库表名:") : QStringLiteral("导入文件路径:"));
}

bool TQmImportDataConfigform::PathEditable() const {
    return edtFilePath->isEnabled();
}

void TQmImportDataConfigform::SetMemoLine(int index, const QString& text) {
    QStringList lines = mmMain->toPlainText().split(u'\n');
    while (lines.size() <= index) {
        lines.append(QString());
    }
    lines[index] = text;
    mmMain->setPlainText(lines.join(u'\n'));
}

void TQmImportDataConfigform::SetPathEditable(bool editable) {
    // The lock wins over the request: for a locked interface the edit and its button stay disabled
    // even when `editable` is true.
    const bool enabled = editable && !PathLocked();
    edtFilePath->setEnabled(enabled);
    btnView->setEnabled(enabled);
    QPalette palette = edtFilePath->palette();
    // The colours are taken from the Button and WindowText roles, which are not changed here, so
    // switching back and forth keeps finding the original ones.
    palette.setColor(QPalette::Base, editable ? QColor(Qt::white) : palette.color(QPalette::Button));
    palette.setColor(QPalette::Text, editable ? palette.color(QPalette::WindowText) : QColor(Qt::gray));
    edtFilePath->setPalette(palette);
}

QString TQmImportDataConfigform::chooseFile(const QString& current) {
    // The file dialog opens in the folder of the current path, or with no folder given when that
    // path is blank. Callers take an empty result as nothing picked.
    const QString dir = current.trimmed().isEmpty() ? QString() : QFileInfo(ImportFilePath(current)).absolutePath();
    return mavu::host::UiDriver::instance().openFileName(this, windowTitle(), dir, QtFileFilter(m_filter));
}

void TQmImportDataConfigform::ShowAddStockMode(bool add) {
    // Uses the fourth line of the memo, so a dialog that writes its own memo text must leave index
    // 3 to this.
    SetMemoLine(3, add ? QStringLiteral("      当证券代码不存在时,新增证券资料信息!")
                       : QStringLiteral("      当证券代码不存在时,不新增证券资料信息!"));
}

void TQmImportDataConfigform::SetFileFilter(int kind) {
    static const QString text = QStringLiteral("文本文件(*.txt)|*.txt");
    static const QString excel = QStringLiteral("EXCEL文件(*.xls;*.xlsx)|*.xls;*.xlsx");
    static const QString dbf = QStringLiteral("DBF文件(*.dbf)|*.dbf");
    static const QString csv = QStringLiteral("CSV文件(*.csv)|*.csv");
    // The position in the list is the kind, so entries must keep their order. Each filter is a
    // pair of description and pattern, and mixes join pairs with a bar: kind 3 is the text pair
    // followed by the Excel pair, kind 6 holds all four.
    static const QStringList filters{text,
                                     excel,
                                     dbf,
                                     text + u'|' + excel,
                                     text + u'|' + dbf,
                                     excel + u'|' + dbf,
                                     text + u'|' + excel + u'|' + dbf + u'|' + csv,
                                     csv};
    // A negative kind, or one from 8 up, falls back to any file.
    m_filter = kind >= 0 && kind < filters.size() ? filters.at(kind) : QStringLiteral("*.*");
}

QString TQmImportDataConfigform::ReplaceFundWord(const QString& text) const {
    return QString(text).replace(QStringLiteral("@JJ@"), QmImportPublic::GetFundCaption());
}

bool TQmImportDataConfigform::IsBackupChecked() const {
    return chkBackUp->isChecked();
}

void TQmImportDataConfigform::HideBackup() {
    chkBackUp->setVisible(false);
    // Hiding is not enough, because IsBackupChecked looks at the tick and not at the visibility: a
    // hidden ticked box would still ask for a backup.
    chkBackUp->setChecked(false);
}

bool TQmImportDataConfigform::UseSelfPath() const {
    // The tick alone does not count: without a positive task number the result is false. The same
    // number selects the configuration that btnOKClick writes to.
    return cbSelfSets->isChecked() && TaskNo > 0;
}

void TQmImportDataConfigform::LoadConfig(TTranConfig&) {}

// Called by btnOKClick only when `cbSelfSets` is visible and ticked, after the base has written
// its own two values.
void TQmImportDataConfigform::SaveConfig(TTranConfig&) {}

void TQmImportDataConfigform::btnViewClick() {
    const QString file = chooseFile(edtFilePath->text());
    if (file.isEmpty()) {
        return;
    }
    edtFilePath->setText(file);
    GetSheetName(SheetName);
    // The choice is saved at once, without waiting for OK, and from the edit, which therefore has
    // to be updated first.
    SaveOneTimePath(edtFilePath->text());
}

void TQmImportDataConfigform::chkMenuSelectFileClick() {
    if (!chkMenuSelectFile->isChecked()) {
        return;
    }
    SetPathEditable(true);
    // Ticking works one way: the box is disabled with its tick on, so the operator cannot return
    // to the configured source in this dialog, as its tooltip says.
    chkMenuSelectFile->setEnabled(false);
    IsDatabaseSource = false;
}

void TQmImportDataConfigform::cbSelfSetsClick() {
    const bool checked = cbSelfSets->isChecked();
    pnlSelfSet->setVisible(checked);
    // Unticking does not restore the earlier path here; the edit keeps its text until
    // RefreshFilePath, called below with `PathLoaded` false, deals with it.
    if (checked) {
        edtFilePath->setText(edtSelfSetPath->text());
    }
    PathLoaded = checked;
    QString path;
    RefreshFilePath(QString(), QString(), path);
}

void TQmImportDataConfigform::btnSelfSetViewClick() {
    const QString file = chooseFile(edtSelfSetPath->text());
    if (file.isEmpty()) {
        return;
    }
    // With the box ticked, a changed text runs edtSelfSetPathChange before this call returns,
    // which copies the file to `edtFilePath`. That is why the next line can save from that edit.
    edtSelfSetPath->setText(file);
    SaveOneTimePath(edtFilePath->text());
}

void TQmImportDataConfigform::edtSelfSetPathChange() {
    // While the box is unticked, the self path must not overwrite the main one. When ticked, this
    // runs for every typed character, not just for a picked file.
    if (!cbSelfSets->isChecked()) {
        return;
    }
    edtFilePath->setText(edtSelfSetPath->text());
    PathLoaded = false;
    IsDatabaseSource = false;
    QString path;
    RefreshFilePath(QString(), QString(), path);
}

void TQmImportDataConfigform::btnOKClick() {
    // A path of blanks counts as empty; the dialog then stays open and nothing is written.
    if (edtFilePath->text().trimmed().isEmpty()) {
        mavu::host::UiDriver::instance().messageBox(QStringLiteral("请配置导入文件路径信息！"), QStringLiteral("提示"),
                                                    mavu::host::MbFlag::TopMost | mavu::host::MbFlag::IconInformation);
        if (edtFilePath->isEnabled() && edtFilePath->isVisible()) {
            edtFilePath->setFocus();
        }
        return;
    }
    if (cbSelfSets->isVisible()) {
        TTranConfig config(GetConnectionString(), TaskNo);
        // The section is named after the dialog's runtime class, so a derived dialog declared with
        // Q_OBJECT gets a section of its own. Renaming such a class would leave its stored
        // settings under the old name.
        const QString section = QString::fromLatin1(metaObject()->className());
        // The flag is written when unticked too, so that switching the option off is remembered;
        // the stored path is then left as it was.
        config.WriteBool(section, QStringLiteral("cbSelfSets"), cbSelfSets->isChecked());
        if (cbSelfSets->isChecked()) {
            config.WriteString(section, QStringLiteral("edtSelfSetPath"), edtSelfSetPath->text());
            SaveConfig(config);
        }
    }
    if (Mode == 1) {
        // Gives the Accepted result that ShowConfig turns into true in mode 1. In mode 0 the
        // result is not used, so closing is enough.
        accept();
    } else {
        close();
    }
}

// Takes nothing back: a file picked with btnViewClick has already been saved as the one-time path.
void TQmImportDataConfigform::btnCancelClick() {
    if (Mode == 1) {
        reject();
    } else {
        close();
    }
}
