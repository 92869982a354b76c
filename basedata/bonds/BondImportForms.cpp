/*
 * Builds the memo text of a bond import's configuration dialog from column lines, file notes and a
 * TImportMemo, and puts it below the lines the dialog wrote itself.
 */
#include "basedata/bonds/BondImportForms.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

/// The memo lines the dialog fills itself (the source kind, the add mode) come first.
constexpr int kOwnMemoLines = 4;

} // namespace

// All texts go in by one arg call, so a "%1" inside a caption or content stays as it is and is not
// replaced in turn.
QString MemoColumn(int position, const QString& caption, const QString& name, bool required, const QString& content) {
    return QStringLiteral("      %1.%2(%3)  %4  %5")
        .arg(QString::number(position), caption, name, required ? QStringLiteral("必填") : QStringLiteral("可填"),
             content);
}

QStringList MemoFileNotes() {
    return {QStringLiteral("      1.DBF文件以【DBF】字段名匹配。"),
            QStringLiteral("      2.EXCEL文件以【XLS】对应的字段顺序匹配。              "),
            QStringLiteral("      3.EXCEL文件第一行：字段名称不能为空，第二行开始：具体数据。    "),
            QStringLiteral("      4.EXCEL文件数据中间不能有【空行】。")};
}

void SetUpBondImportConfig(TQmImportDataConfigform& form, const QString& caption, const QString& title,
                           const TImportMemo& memo) {
    form.setWindowTitle(caption);
    if (auto* label = form.findChild<QLabel*>(QStringLiteral("lblTitle"))) {
        label->setText(title);
    }
    form.SetFileFilter(5);
    // An empty memo splits into one empty line and is padded with three more, so that the heading
    // never lands within the first four lines.
    QStringList lines = form.mmMain->toPlainText().split(u'\n');
    while (lines.size() < kOwnMemoLines) {
        lines.append(QString());
    }
    lines.append(QStringLiteral("  ") + memo.Heading + QStringLiteral("："));
    lines.append(QStringLiteral("      EXCEL文件：*.xls  Tarnel自定义格式               文件名：") + memo.FileStem +
                 QStringLiteral("_YYYYMMDD.XLS     "));
    lines.append(QStringLiteral("      DBF文件  ：*.dbf  Tarnel自定义格式               文件名：") + memo.FileStem +
                 QStringLiteral("_YYYYMMDD.DBF "));
    lines.append(QStringLiteral("      ORACLE数据库表：ORACLE数据库表名                 表名：") + memo.Table);
    lines += memo.Columns;
    lines += memo.Notes;
    // Writes the whole text back, own lines included; a second call on the same form would add a
    // second memo after the first.
    form.mmMain->setPlainText(lines.join(u'\n'));
}

TBondImportProgressForm::TBondImportProgressForm(const QString& caption, QWidget* owner)
    : TQmImportDataProgressFrm(caption, owner) {}
