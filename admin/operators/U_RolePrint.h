#pragma once

#include <vector>

#include <QString>
#include <QStringList>

class QPainter;
class QPrinter;
class QWidget;

/// One column of a printed report: its head, the field it prints and its share of the page width.
struct TReportColumn {
    QString Head;
    QString Field;
    int Width = 1;
    int Left = -1; ///< the left edge in pixels of 96 per inch from the page's left margin; -1 after the column before
};

/// A printed report over the rows of one select: a title, column heads, a group band on a key field, the rows
/// and the page footer "第" n "页". An empty select still prints its frame.
class TReportForm {
public:
    QString Title;
    QString Caption;    ///< the preview's caption; the title when empty
    QString GroupLabel; ///< before the group band's name
    QString GroupKey;   ///< the field the group band breaks on; empty: no band
    QString GroupName;  ///< the field the band shows
    bool HideHeads = false;
    /// Fields whose value is left blank on a row that repeats the row before it within the same group.
    QStringList BlankRepeats;
    std::vector<TReportColumn> Columns;
    QString SQL;

    /// Runs SQL; raises a database failure.
    void Open();
    /// Previews the report through the UI driver.
    void Preview(QWidget* parent) const;
    /// Prints it on the default printer after the printer check; false (after the message) without a printer.
    bool Print(QWidget* parent) const;
    const std::vector<QStringList>& Rows() const { return m_rows; }
    /// Paints the pages on `printer`.
    void Paint(QPrinter* printer) const;

private:
    QStringList m_fields;
    std::vector<QStringList> m_rows;
};

/// "打印": the rights list grouped by role or operator: "系统名称", "菜单编号", "菜单名称", "附加权限" under
/// "角色名称：" and the owner's name, title "人员权限清单" unless the caller sets another.
class TFrmRolePrint : public TReportForm {
public:
    TFrmRolePrint();
};

/// Whether a printer is installed; shows "对不起，您的机器没有安装打印机。请安装打印机后重试！" when not.
bool PrinterInstalled();
